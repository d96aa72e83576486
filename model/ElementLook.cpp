/*
 * Tells whether elements carry style values of their own and finds the vertex under a point. The
 * two style queries stop at the first element that has one. The hit test uses the plain search
 * with the common size unless some vertex sets its own size, and only then measures vertices one
 * by one.
 */
#include "model/ElementLook.h"

#include <algorithm>

bool AnyVertexStyle(const VertexList& vertices)
{
  return std::any_of(vertices.vertices.begin(), vertices.vertices.end(), [](const VertexPtr& v) {
    const VertexData* d = v->Data();
    return d && !d->style.empty();
  });
}

bool AnyEdgeStyle(const EdgeList& edges)
{
  if (!edges.HasAnyData())
    return false;
  for (int32_t k = 0; k < edges.size(); ++k)
    if (const EdgeData* d = edges.Data(k); d && !d->style.empty())
      return true;
  return false;
}

int32_t VertexUnder(const VertexList& vertices, const Appearance& a, double x, double y)
{
  const bool own = std::any_of(vertices.vertices.begin(), vertices.vertices.end(), [](const VertexPtr& v) {
    const VertexData* d = v->Data();
    return d && d->style.size;
  });
  if (!own)
    return vertices.VertexWithin(x, y, a.vertexSize);
  int32_t best = -1;
  double bestd = 0;
  for (int32_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = *vertices.vertices[static_cast<size_t>(i)];
    const int32_t r = LookOf(a, v).size;
    // Small vertices stay easy to hit: size 8 reaches 20, size 35 reaches 35.
    const double reach = r < 20 ? 20.0 : static_cast<double>(r);
    const double d = Distance(x, y, v.x, v.y);
    // Both comparisons are strict, so a point exactly at the reach misses and the lower index
    // keeps a tie.
    if (d < reach && (best < 0 || d < bestd)) {
      best = i;
      bestd = d;
    }
  }
  return best;
}
