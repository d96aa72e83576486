/*
 * Carries out each edit directly on the arrays of the Graph it is given, which holds all the
 * state, selection and clipboard included. Edge operations that take vertices first turn them into
 * indices by position, so a vertex can resolve to another one that lies nearer to its truncated
 * point. The group operations are loops over the single ones: clique, stable set and complement go
 * through AddEdge and RemoveEdge, group deletion through DeleteVertex. The order of vertices,
 * edges and selection follows from the order of these steps, so reordering a loop changes the
 * result.
 */
#include "Reference.h"

#include <cmath>
#include <limits>

namespace ref {

namespace {

double Dist(int32_t x, int32_t y, const Vertex& v)
{
  // A coordinate like 1e300 makes the square overflow to infinity, and NaN makes the distance NaN.
  // Neither is less than an earlier distance, so such a vertex never displaces one before it.
  const double dx = static_cast<double>(x) - v.x;
  const double dy = static_cast<double>(y) - v.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Toward zero; values beyond the 32-bit range saturate, NaN gives 0.
int32_t Trunc(double v)
{
  if (std::isnan(v))
    return 0;
  const double t = std::trunc(v);
  // The limits are tested before the cast, because converting a double outside the range of
  // int32_t is undefined.
  if (t > 2147483647.0)
    return std::numeric_limits<int32_t>::max();
  if (t < -2147483648.0)
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

// With vertices at (10.2, 5) and (10.4, 5) both are looked up from (10, 5), so the second resolves
// to index 0.
int32_t Locate(const Graph& g, const Vertex& v) { return NearestVertex(g, Trunc(v.x), Trunc(v.y)); }

bool Contains(const IndexList& a, int32_t k)
{
  for (int32_t e : a)
    if (e == k)
      return true;
  return false;
}

const Vertex& At(const Graph& g, int32_t k) { return *g.vertices.vertices[static_cast<size_t>(k)]; }

}  // namespace

// Returns -1 for an empty graph. The strict comparison lets the lowest index win a tie, and a NaN
// distance at index 0 stays the best since nothing compares less than it.
int32_t NearestVertex(const Graph& g, int32_t x, int32_t y)
{
  const auto& vs = g.vertices.vertices;
  if (vs.empty())
    return -1;
  int32_t best = 0;
  double bestd = Dist(x, y, *vs[0]);
  for (size_t i = 1; i < vs.size(); ++i) {
    const double d = Dist(x, y, *vs[i]);
    if (d < bestd) {
      best = static_cast<int32_t>(i);
      bestd = d;
    }
  }
  return best;
}

// Stores the lower index as source. Ends that resolve to the same vertex add nothing, and neither
// does a pair already stored in that orientation; one stored as (5, 2) does not stop (2, 5) from
// being added.
void AddEdge(Graph& g, const Vertex& u, const Vertex& v)
{
  const int32_t a = Locate(g, u), b = Locate(g, v);
  if (a == b)
    return;
  const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
  for (size_t i = 0; i < g.edges.sources.size(); ++i)
    if (g.edges.sources[i] == lo && g.edges.targets[i] == hi)
      return;
  g.edges.labels.push_back("E" + std::to_string(g.edges.labels.size()));
  g.edges.sources.push_back(lo);
  g.edges.targets.push_back(hi);
}

// Fills the gap with the last edge, so order is not kept: deleting index 1 of a, b, c, d leaves a,
// d, c. An index out of range is ignored.
void DeleteEdge(Graph& g, int32_t k)
{
  EdgeList& e = g.edges;
  if (k < 0 || k >= static_cast<int32_t>(e.sources.size()))
    return;
  const size_t last = e.sources.size() - 1, i = static_cast<size_t>(k);
  e.sources[i] = e.sources[last];
  e.targets[i] = e.targets[last];
  e.labels[i] = e.labels[last];
  e.sources.resize(last);
  e.targets.resize(last);
  e.labels.resize(last);
}

void RemoveEdge(Graph& g, const Vertex& u, const Vertex& v)
{
  const int32_t a = Locate(g, u), b = Locate(g, v);
  if (a == b)
    return;
  const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
  int32_t i = 0;
  while (i < static_cast<int32_t>(g.edges.sources.size())) {
    // After a deletion i stays put, because the edge moved into this slot has not been looked at
    // yet. This way every repeat goes.
    if (g.edges.sources[static_cast<size_t>(i)] == lo && g.edges.targets[static_cast<size_t>(i)] == hi)
      DeleteEdge(g, i);
    else
      ++i;
  }
}

void DeleteVertex(Graph& g, int32_t k)
{
  EdgeList& e = g.edges;
  // Runs downwards because DeleteEdge moves the last edge into slot i. That edge has already been
  // visited and renumbered; going upwards would lower its ends twice or skip it.
  for (int32_t i = static_cast<int32_t>(e.sources.size()) - 1; i >= 0; --i) {
    const size_t j = static_cast<size_t>(i);
    if (e.sources[j] == k || e.targets[j] == k) {
      DeleteEdge(g, i);
    } else {
      if (e.sources[j] > k)
        e.sources[j] = e.sources[j] - 1;
      if (e.targets[j] > k)
        e.targets[j] = e.targets[j] - 1;
    }
  }
  // Unlike the edges, the remaining entries are shifted and so keep their order.
  IndexList& s = g.selection;
  for (int32_t i = static_cast<int32_t>(s.size()) - 1; i >= 0; --i) {
    if (s[static_cast<size_t>(i)] == k) {
      for (size_t j = static_cast<size_t>(i); j + 1 < s.size(); ++j)
        s[j] = s[j + 1];
      s.resize(s.size() - 1);
    } else if (s[static_cast<size_t>(i)] > k) {
      s[static_cast<size_t>(i)] = s[static_cast<size_t>(i)] - 1;
    }
  }
  auto& vs = g.vertices.vertices;
  if (vs.empty())
    return;
  for (size_t j = static_cast<size_t>(k); j + 1 < vs.size(); ++j)
    vs[j] = vs[j + 1];
  vs.resize(vs.size() - 1);
}

void Select(Graph& g, int32_t k)
{
  for (int32_t e : g.selection)
    if (e == k)
      return;
  g.selection.push_back(k);
}

void SelectAll(Graph& g)
{
  g.selection.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.selection.size(); ++i)
    g.selection[i] = static_cast<int32_t>(i);
}

void InvertSelection(Graph& g)
{
  // The old selection is needed while the new one is built in ascending order. An empty one turns
  // into all vertices.
  const IndexList copy = IndexList(g.selection);
  g.selection.clear();
  const int32_t n = g.vertices.size();
  for (int32_t i = 0; i < n; ++i)
    if (copy.empty() || !Contains(copy, i))
      g.selection.push_back(i);
}

void MoveSelection(Graph& g, double dx, double dy)
{
  for (int32_t k : g.selection)
    g.vertices.vertices[static_cast<size_t>(k)]->move(dx, dy);
}

void SelectInRectangle(Graph& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  const int32_t left = X1 < X2 ? X1 : X2, right = X1 < X2 ? X2 : X1;
  const int32_t top = Y1 < Y2 ? Y1 : Y2, bottom = Y1 < Y2 ? Y2 : Y1;
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    const Vertex& v = At(g, i);
    // Borders count as inside, and the coordinates are compared untruncated: with right = 10 a
    // vertex at 10.5 stays out. Hits are added to the existing selection.
    if (left <= v.x && v.x <= right && top <= v.y && v.y <= bottom)
      Select(g, i);
  }
}

void DeleteSelected(Graph& g)
{
  if (g.selection.empty())
    return;
  // DeleteVertex drops the entry and renumbers those before it, so they still name the same
  // vertices: from {5, 2}, deleting 2 leaves {4}, the former 5.
  for (int32_t pos = static_cast<int32_t>(g.selection.size()) - 1; pos >= 0; --pos)
    DeleteVertex(g, g.selection[static_cast<size_t>(pos)]);
  g.selection.clear();
}

void MakeClique(Graph& g)
{
  const IndexList& s = g.selection;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    for (size_t j = i + 1; j < s.size(); ++j)
      AddEdge(g, At(g, s[i]), At(g, s[j]));
}

void MakeStable(Graph& g)
{
  const IndexList& s = g.selection;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    for (size_t j = i + 1; j < s.size(); ++j)
      RemoveEdge(g, At(g, s[i]), At(g, s[j]));
}

void Complement(Graph& g)
{
  // The old edges decide both loops while AddEdge refills the list. Edges that are kept pass
  // through it too, so they get new labels, and loops and repeats vanish.
  const EdgeList old = g.edges;
  g.edges = EdgeList();
  const IndexList& s = g.selection;
  for (size_t e = 0; e < old.sources.size(); ++e) {
    const int32_t a = old.sources[e], b = old.targets[e];
    if (a != b && Contains(s, a) && Contains(s, b))
      continue;
    AddEdge(g, At(g, a), At(g, b));
  }
  for (size_t i = 0; i + 1 < s.size(); ++i)
    for (size_t j = i + 1; j < s.size(); ++j) {
      // Searches the old edges in both orientations, since a stored edge may have its higher index
      // first.
      bool joined = false;
      for (size_t e = 0; e < old.sources.size(); ++e)
        if ((old.sources[e] == s[i] && old.targets[e] == s[j]) || (old.sources[e] == s[j] && old.targets[e] == s[i]))
          joined = true;
      if (!joined)
        AddEdge(g, At(g, s[i]), At(g, s[j]));
    }
}

void CopySelection(Graph& g)
{
  g.clipboardVertices = std::make_unique<VertexList>();
  g.clipboardEdges = std::make_unique<EdgeList>();
  // Maps a vertex index to its place in the clipboard, -1 if unselected. Selection {5, 2} turns
  // edge (2, 5) into (1, 0).
  IndexList map(g.vertices.vertices.size(), -1);
  for (size_t j = 0; j < g.selection.size(); ++j) {
    const int32_t k = g.selection[j];
    map[static_cast<size_t>(k)] = static_cast<int32_t>(j);
    VertexPtr c = At(g, k).clone();
    const std::string label = c->label;
    g.clipboardVertices->Add(label, c);
  }
  for (size_t e = 0; e < g.edges.sources.size(); ++e) {
    const int32_t a = map[static_cast<size_t>(g.edges.sources[e])], b = map[static_cast<size_t>(g.edges.targets[e])];
    if (a >= 0 && b >= 0)
      g.clipboardEdges->Add(g.edges.labels[e], a, b);
  }
}

void Paste(Graph& g)
{
  if (!g.clipboardVertices)
    return;
  // Taken before anything is added, so that base + i is the index of pasted vertex i.
  const int32_t n = g.clipboardVertices->size(), base = g.vertices.size();
  g.selection.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    // A second clone keeps the offset out of the clipboard, so each paste starts from the copied
    // position.
    VertexPtr c = g.clipboardVertices->vertices[static_cast<size_t>(i)]->clone();
    c->x = c->x + static_cast<double>(g.appearance.vertexSize);
    c->y = c->y + static_cast<double>(g.appearance.vertexSize);
    const std::string label = c->label;
    g.vertices.Add(label, c);
    g.selection[static_cast<size_t>(i)] = base + i;
  }
  for (size_t e = 0; e < g.clipboardEdges->sources.size(); ++e)
    g.edges.Add(g.clipboardEdges->labels[e], base + g.clipboardEdges->sources[e], base + g.clipboardEdges->targets[e]);
}

}  // namespace ref
