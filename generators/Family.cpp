#include "generators/Family.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Capacity a list grows to when it must hold need elements: amortised growth,
// so that many small families on a large graph do not copy it every time.
size_t Grown(size_t capacity, size_t need)
{
  return need <= capacity ? capacity : std::max(need, capacity + capacity / 2);
}

template <class T>
void Grow(std::vector<T>& v, size_t extra)
{
  v.reserve(Grown(v.capacity(), v.size() + extra));
}

}  // namespace

Family::Family(Graph& graph, const Site& where, int64_t newVertices, int64_t newEdges, uint64_t extraBytes,
               Progress* progress)
    : cx(where.cx), cy(where.cy), g(graph), site(where), frame(graph),
      counter(progress, std::max<int64_t>(newVertices, 0) + std::max<int64_t>(newEdges, 0))
{
  if (newVertices < 0)
    throw RangeError();
  CheckRoom(g, newVertices, newEdges, extraBytes);
  vertexCount = static_cast<size_t>(newVertices);
  edgeCount = static_cast<size_t>(std::max<int64_t>(newEdges, 0));
  b = g.vertices.size();
}

void Family::Begin()
{
  // Room first, so that running out here changes nothing that anyone sees.
  if (keepEdges)
    frame.KeepEdges();
  Grow(g.vertices.vertices, vertexCount);
  Grow(g.edges.sources, edgeCount);
  Grow(g.edges.targets, edgeCount);
  Grow(g.edges.labels, edgeCount);
  IndexList selection(vertexCount);
  frame.SwapSelection(selection);
}

void Family::RollBack() noexcept
{
  frame.RollBack();
  // A part-painted picture is painted again from the graph as it was.
  if (drawing && site.showAgain)
    site.showAgain();
}
