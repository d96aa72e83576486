// The internal clipboard: copying the selected subgraph and pasting a
// shifted duplicate of it.
#include <algorithm>
#include <new>

#include "Errors.h"
#include "Graph.h"

namespace {

// Room for `extra` more elements in one step, keeping the doubling growth so
// that many small pastes stay cheap.
template <class T>
void Grow(std::vector<T>& v, size_t extra)
{
  const size_t need = v.size() + extra;
  if (need > v.capacity())
    v.reserve(std::max(need, 2 * v.capacity()));
}

// Cuts the lists back to their first vertices and edges; allocates nothing.
void Truncate(TGraph& g, size_t vertices, size_t edges)
{
  auto& vs = g.vertices.vertices;
  vs.erase(vs.begin() + static_cast<std::ptrdiff_t>(std::min(vertices, vs.size())), vs.end());
  g.edges.sources.resize(std::min(edges, g.edges.sources.size()));
  g.edges.targets.resize(std::min(edges, g.edges.targets.size()));
  g.edges.ids.erase(g.edges.ids.begin() + static_cast<std::ptrdiff_t>(std::min(edges, g.edges.ids.size())),
                    g.edges.ids.end());
}

}  // namespace

void TGraph::toClipboard()
try {
  // Built aside and put in place at the end: running out of memory midway
  // keeps the clipboard as it was.
  auto vs = std::make_unique<TVertices>();
  auto es = std::make_unique<TEdges>();
  const int32_t n = vertices.size();
  // Vertex index -> selection position, -1 when not selected.
  arrint map(static_cast<size_t>(n), -1);
  vs->vertices.reserve(vertexSelection.size());
  for (size_t j = 0; j < vertexSelection.size(); ++j) {
    const int32_t k = vertexSelection[j];
    map[static_cast<size_t>(k)] = static_cast<int32_t>(j);
    PVertex copy = vertices.vertices[static_cast<size_t>(k)]->clone();
    const std::string label = copy->id;
    vs->Add(label, std::move(copy));
  }
  auto at = [&](int32_t v) { return v >= 0 && v < n ? map[static_cast<size_t>(v)] : -1; };
  size_t inside = 0;
  for (size_t e = 0; e < edges.sources.size(); ++e)
    inside += at(edges.sources[e]) >= 0 && at(edges.targets[e]) >= 0;
  es->sources.reserve(inside);
  es->targets.reserve(inside);
  es->ids.reserve(inside);
  for (size_t e = 0; e < edges.sources.size(); ++e) {
    const int32_t s = at(edges.sources[e]), t = at(edges.targets[e]);
    if (s >= 0 && t >= 0)
      es->Add(edges.ids[e], s, t);
  }
  clpVertices = std::move(vs);
  clpEdges = std::move(es);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void TGraph::fromClipboard()
{
  if (!clpVertices)
    return;
  const int32_t count = clpVertices->size();
  const int32_t base = vertices.size();
  const size_t oldEdges = edges.sources.size();
  const size_t ne = clpEdges ? clpEdges->sources.size() : 0;
  // The new selection and all room first; what is appended after that is cut
  // off again if memory runs out, and the old selection comes back.
  arrint selection;
  try {
    selection.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
      selection[static_cast<size_t>(i)] = base + i;
    Grow(vertices.vertices, static_cast<size_t>(count));
    Grow(edges.sources, ne);
    Grow(edges.targets, ne);
    Grow(edges.ids, ne);
    // The offset is read now, at paste time.
    const double offset = static_cast<double>(config.vertexbrushsize);
    for (int32_t i = 0; i < count; ++i) {
      PVertex copy = clpVertices->vertices[static_cast<size_t>(i)]->clone();
      copy->move(offset, offset);
      const std::string label = copy->id;
      vertices.Add(label, std::move(copy));
    }
    for (size_t e = 0; e < ne; ++e)
      edges.Add(clpEdges->ids[e], base + clpEdges->sources[e], base + clpEdges->targets[e]);
  } catch (const std::bad_alloc&) {
    Truncate(*this, static_cast<size_t>(base), oldEdges);
    throw EOutOfMemory();
  }
  vertexSelection.swap(selection);
}
