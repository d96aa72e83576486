// The internal clipboard: copying the selected subgraph and pasting a
// shifted duplicate of it.
#include <algorithm>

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

}  // namespace

void TGraph::toClipboard()
{
  clpVertices = std::make_unique<TVertices>();
  clpEdges = std::make_unique<TEdges>();
  const int32_t n = vertices.size();
  // Vertex index -> selection position, -1 when not selected.
  arrint map(static_cast<size_t>(n), -1);
  for (size_t j = 0; j < vertexSelection.size(); ++j) {
    const int32_t k = vertexSelection[j];
    map[static_cast<size_t>(k)] = static_cast<int32_t>(j);
    PVertex copy = vertices.vertices[static_cast<size_t>(k)]->clone();
    const std::string label = copy->id;
    clpVertices->Add(label, std::move(copy));
  }
  auto at = [&](int32_t v) { return v >= 0 && v < n ? map[static_cast<size_t>(v)] : -1; };
  size_t inside = 0;
  for (size_t e = 0; e < edges.sources.size(); ++e)
    inside += at(edges.sources[e]) >= 0 && at(edges.targets[e]) >= 0;
  clpEdges->sources.reserve(inside);
  clpEdges->targets.reserve(inside);
  clpEdges->ids.reserve(inside);
  for (size_t e = 0; e < edges.sources.size(); ++e) {
    const int32_t s = at(edges.sources[e]), t = at(edges.targets[e]);
    if (s >= 0 && t >= 0)
      clpEdges->Add(edges.ids[e], s, t);
  }
}

void TGraph::fromClipboard()
{
  if (!clpVertices)
    return;
  const int32_t count = clpVertices->size();
  const int32_t base = vertices.size();
  vertexSelection.resize(static_cast<size_t>(count));
  // The offset is read now, at paste time.
  const double offset = static_cast<double>(config.vertexbrushsize);
  Grow(vertices.vertices, static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    PVertex copy = clpVertices->vertices[static_cast<size_t>(i)]->clone();
    copy->move(offset, offset);
    const std::string label = copy->id;
    vertices.Add(label, std::move(copy));
    vertexSelection[static_cast<size_t>(i)] = base + i;
  }
  if (!clpEdges)
    return;
  const size_t ne = clpEdges->sources.size();
  Grow(edges.sources, ne);
  Grow(edges.targets, ne);
  Grow(edges.ids, ne);
  for (size_t e = 0; e < ne; ++e)
    edges.Add(clpEdges->ids[e], base + clpEdges->sources[e], base + clpEdges->targets[e]);
}
