// Building, moving and deleting the selection of vertices.
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "base/Errors.h"
#include "model/Graph.h"

namespace {

// One flag per vertex: is it in the selection? Turns the membership scans of
// InvertSelection and SelectInRectangle into lookups.
std::vector<char> SelectedFlags(const IndexList& selection, int32_t count)
{
  std::vector<char> flags(static_cast<size_t>(count), 0);
  for (int32_t k : selection)
    if (k >= 0 && k < count)
      flags[static_cast<size_t>(k)] = 1;
  return flags;
}

}  // namespace

void Graph::Select(int32_t k)
try {
  if (std::find(selection.begin(), selection.end(), k) != selection.end())
    return;
  selection.push_back(k);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void Graph::SelectAll()
try {
  const int32_t n = vertices.size();
  selection.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    selection[static_cast<size_t>(i)] = i;
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void Graph::InvertSelection()
try {
  const int32_t n = vertices.size();
  const std::vector<char> was = SelectedFlags(selection, n);
  // Built aside: running out of memory midway keeps the old selection.
  IndexList inverse;
  inverse.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    if (!was[static_cast<size_t>(i)])
      inverse.push_back(i);
  selection.swap(inverse);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void Graph::MoveSelection(double dx, double dy)
{
  for (int32_t k : selection)
    vertices.vertices[static_cast<size_t>(k)]->move(dx, dy);
}

void Graph::SelectInRectangle(double X1, double Y1, double X2, double Y2)
try {
  const double left = std::min(X1, X2), right = std::max(X1, X2);
  const double top = std::min(Y1, Y2), bottom = std::max(Y1, Y2);
  const int32_t n = vertices.size();
  std::vector<char> selected = SelectedFlags(selection, n);
  IndexList grown = selection;  // built aside, kept only when complete
  for (int32_t i = 0; i < n; ++i) {
    const Vertex& v = *vertices.vertices[static_cast<size_t>(i)];
    // Inclusive bounds on the centre; a NaN coordinate is never inside.
    if (left <= v.x && v.x <= right && top <= v.y && v.y <= bottom && !selected[static_cast<size_t>(i)]) {
      selected[static_cast<size_t>(i)] = 1;
      grown.push_back(i);
    }
  }
  selection.swap(grown);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

// Everything is worked out beside the lists before the first change, so
// running out of memory (EOutOfMemory) or a cancel (ECancelled) deletes nothing.
GraphChange Graph::DeleteSelected(Progress* progress)
try {
  if (selection.empty())
    return {};
  const int32_t n = vertices.size();
  const int32_t ne = edges.size();
  GraphChange change;
  std::vector<char> gone(static_cast<size_t>(n), 0);
  bool plain = true;  // valid, duplicate-free selection and valid edge ends
  for (int32_t k : selection) {
    if (k < 0 || k >= n || gone[static_cast<size_t>(k)]) {
      plain = false;
      break;
    }
    gone[static_cast<size_t>(k)] = 1;
  }
  for (int32_t e = 0; plain && e < ne; ++e)
    plain = edges.EndsAreVertices(static_cast<size_t>(e), n);
  if (!plain) {
    // Nothing to index by: delete one by one, last position first. Only a
    // damaged graph gets here; it is small, and this runs to the end.
    for (size_t pos = selection.size(); pos-- > 0;)
      if (pos < selection.size() && selection[pos] >= 0 && selection[pos] < vertices.size())
        DeleteVertex(selection[pos]);
    change.verticesRemoved = n - vertices.size();
    change.edgesRemoved = ne - edges.size();
  } else {
    // The passes over the edges and the replay at the deleted vertices.
    ProgressCounter counter(progress, 3 * int64_t{ne} + static_cast<int64_t>(selection.size()));
    // Deleting the vertices one by one, last selection position first, each
    // DeleteVertex scans the edges downward and moves the last edge into every
    // slot it frees. Only the order of those moves matters; it is replayed on
    // the edges at the deleted vertices, and the ends are renumbered once.
    std::vector<int32_t> start(static_cast<size_t>(n) + 1, 0);
    for (int32_t e = 0; e < ne; ++e) {
      counter.Step();
      const int32_t s = edges.sources[static_cast<size_t>(e)], t = edges.targets[static_cast<size_t>(e)];
      if (gone[static_cast<size_t>(s)])
        ++start[static_cast<size_t>(s) + 1];
      if (gone[static_cast<size_t>(t)] && t != s)
        ++start[static_cast<size_t>(t) + 1];
    }
    for (int32_t v = 0; v < n; ++v)
      start[static_cast<size_t>(v) + 1] += start[static_cast<size_t>(v)];
    std::vector<int32_t> touching(static_cast<size_t>(start[static_cast<size_t>(n)]));
    {
      std::vector<int32_t> fill(start.begin(), start.end() - 1);
      for (int32_t e = 0; e < ne; ++e) {
        counter.Step();
        const int32_t s = edges.sources[static_cast<size_t>(e)], t = edges.targets[static_cast<size_t>(e)];
        if (gone[static_cast<size_t>(s)])
          touching[static_cast<size_t>(fill[static_cast<size_t>(s)]++)] = e;
        if (gone[static_cast<size_t>(t)] && t != s)
          touching[static_cast<size_t>(fill[static_cast<size_t>(t)]++)] = e;
      }
    }
    std::vector<int32_t> slot(static_cast<size_t>(ne)), where(static_cast<size_t>(ne));
    std::vector<char> alive(static_cast<size_t>(ne), 1);
    for (int32_t e = 0; e < ne; ++e)
      slot[static_cast<size_t>(e)] = where[static_cast<size_t>(e)] = e;
    int32_t live = ne;
    std::vector<int32_t> slots;
    for (size_t p = selection.size(); p-- > 0;) {
      counter.Step();
      const size_t v = static_cast<size_t>(selection[p]);
      slots.clear();
      for (int32_t i = start[v]; i < start[v + 1]; ++i) {
        const int32_t e = touching[static_cast<size_t>(i)];
        if (alive[static_cast<size_t>(e)])
          slots.push_back(where[static_cast<size_t>(e)]);
      }
      // The downward scan frees the highest slot first; the last edge then is
      // never one at v, since those above have been removed already.
      std::sort(slots.begin(), slots.end(), std::greater<int32_t>());
      for (int32_t t : slots) {
        alive[static_cast<size_t>(slot[static_cast<size_t>(t)])] = 0;
        const int32_t last = --live;
        if (t != last) {
          const int32_t moved = slot[static_cast<size_t>(last)];
          slot[static_cast<size_t>(t)] = moved;
          where[static_cast<size_t>(moved)] = t;
        }
      }
    }
    std::vector<int32_t> below(static_cast<size_t>(n));
    for (int32_t v = 0, c = 0; v < n; ++v) {
      below[static_cast<size_t>(v)] = c;
      c += gone[static_cast<size_t>(v)];
    }
    EdgeList kept;
    kept.sources.resize(static_cast<size_t>(live));
    kept.targets.resize(static_cast<size_t>(live));
    kept.labels.resize(static_cast<size_t>(live));
    for (int32_t i = 0; i < live; ++i) {
      counter.Step();
      const size_t e = static_cast<size_t>(slot[static_cast<size_t>(i)]);
      const int32_t s = edges.sources[e], t = edges.targets[e];
      kept.sources[static_cast<size_t>(i)] = s - below[static_cast<size_t>(s)];
      kept.targets[static_cast<size_t>(i)] = t - below[static_cast<size_t>(t)];
    }
    if (edges.HasAnyData())
      kept.data.resize(static_cast<size_t>(live));
    counter.Finish();
    // From here on nothing throws: the labels and data move over, the lists are replaced.
    for (int32_t i = 0; i < live; ++i)
      kept.labels[static_cast<size_t>(i)] = std::move(edges.labels[static_cast<size_t>(slot[static_cast<size_t>(i)])]);
    for (size_t i = 0; i < kept.data.size(); ++i)
      if (const size_t e = static_cast<size_t>(slot[i]); e < edges.data.size())
        kept.data[i] = std::move(edges.data[e]);
    kept.Truncate(kept.sources.size());  // drops the trailing edges without data
    change.verticesRemoved = static_cast<int64_t>(selection.size());
    change.edgesRemoved = ne - live;
    edges = std::move(kept);
    // The removed vertex objects live on for whoever still refers to them.
    auto& vs = vertices.vertices;
    size_t w = 0;
    for (size_t r = 0; r < vs.size(); ++r)
      if (!gone[r])
        vs[w++] = std::move(vs[r]);
    vs.resize(w);
  }
  selection.clear();
  return change;
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}
