// Editing the graph one element at a time, and the nearest-edge hit test.
#include <algorithm>
#include <cmath>
#include <new>

#include "base/Errors.h"
#include "model/Graph.h"
#include "model/PositionIndex.h"

namespace {

// The vertex pair (lo, hi) that AddEdge and RemoveEdge act on, found by the
// positions of u and v; false when both resolve to one vertex (or none).
bool ResolvePair(const VertexList& vs, const Vertex& u, const Vertex& v, int32_t& lo, int32_t& hi)
{
  const int32_t a = LocateByPosition(vs, u);
  const int32_t b = LocateByPosition(vs, v);
  lo = std::min(a, b);
  hi = std::max(a, b);
  return a != b;
}

}  // namespace

void Graph::AddVertex(double x, double y)
try {
  vertices.Add(std::string(), std::make_shared<Vertex>(x, y));
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void Graph::AddEdge(const Vertex& u, const Vertex& v)
try {
  int32_t lo, hi;
  if (!ResolvePair(vertices, u, v, lo, hi))
    return;
  if (edges.find(lo, hi) >= 0)
    return;
  // Room in all three lists first, so that they never disagree in length.
  const size_t need = edges.sources.size() + 1;
  for (auto* ends : {&edges.sources, &edges.targets})
    if (ends->capacity() < need)
      ends->reserve(2 * need);
  if (edges.labels.capacity() < need)
    edges.labels.reserve(2 * need);
  edges.Add(std::string(), lo, hi);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

void Graph::DeleteEdge(int32_t k)
{
  if (k < 0 || k >= edges.size())
    return;
  const size_t i = static_cast<size_t>(k);
  const size_t last = edges.sources.size() - 1;
  if (i != last)
    edges.MoveRow(last, i);
  edges.PopBack();
}

void Graph::RemoveEdge(const Vertex& u, const Vertex& v)
{
  int32_t lo, hi;
  if (!ResolvePair(vertices, u, v, lo, hi))
    return;
  int32_t i = 0;
  while (i < edges.size()) {
    if (edges.sources[static_cast<size_t>(i)] == lo && edges.targets[static_cast<size_t>(i)] == hi)
      DeleteEdge(i);  // slot i now holds the former last edge: test it again
    else
      ++i;
  }
}

void Graph::DeleteVertex(int32_t k)
{
  // Edges, downward: a removed edge's slot takes the last edge, already visited.
  for (int32_t i = edges.size() - 1; i >= 0; --i) {
    const size_t e = static_cast<size_t>(i);
    if (edges.sources[e] == k || edges.targets[e] == k) {
      DeleteEdge(i);
    } else {
      if (edges.sources[e] > k)
        --edges.sources[e];
      if (edges.targets[e] > k)
        --edges.targets[e];
    }
  }
  // Selection, downward, keeping the order of the others.
  for (int32_t i = static_cast<int32_t>(selection.size()) - 1; i >= 0; --i) {
    const size_t s = static_cast<size_t>(i);
    if (selection[s] == k)
      selection.erase(selection.begin() + i);
    else if (selection[s] > k)
      --selection[s];
  }
  // The vertex object lives on while startVertex or hoverVertex refers to it.
  if (vertices.vertices.empty())
    return;
  vertices.vertices.erase(vertices.vertices.begin() + k);
}

int32_t Graph::NearestEdge(double x, double y) const
{
  const int32_t n = edges.size();
  if (n == 0)
    return -1;
  const auto& vs = vertices.vertices;
  auto midDistance = [&](int32_t k) {
    const Vertex& a = *vs[static_cast<size_t>(edges.sources[static_cast<size_t>(k)])];
    const Vertex& b = *vs[static_cast<size_t>(edges.targets[static_cast<size_t>(k)])];
    const double mx = (a.x + b.x) / 2 - x;
    const double my = (a.y + b.y) / 2 - y;
    return std::sqrt(mx * mx + my * my);
  };
  int32_t best = 0;
  double bestd = 0.0;
  for (int32_t k = 0; k < n; ++k) {
    const Vertex& a = *vs[static_cast<size_t>(edges.sources[static_cast<size_t>(k)])];
    const Vertex& b = *vs[static_cast<size_t>(edges.targets[static_cast<size_t>(k)])];
    const double d = SegmentDistance(a.x, b.x, x, a.y, b.y, y);
    if (k == 0 || d < bestd) {
      best = k;
      bestd = d;
    } else if (d == bestd && midDistance(best) > midDistance(k)) {
      best = k;
    }
  }
  return best;
}
