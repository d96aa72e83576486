// What a vertex or an edge is drawn with: its own style's values where it has
// them, the graph's Appearance for the rest. Sizes and widths in graph units.
#pragma once

#include <cstdint>

#include "model/Appearance.h"
#include "model/ElementData.h"
#include "model/Graph.h"

struct VertexLook {
  int32_t fill = 0, outline = 0, size = 0;
  VertexShape shape = VertexShape::Circle;
  bool operator==(const VertexLook&) const = default;
};

struct EdgeLook {
  int32_t color = 0, width = 0;
  EdgeDash dash = EdgeDash::Solid;
  bool operator==(const EdgeLook&) const = default;
};

inline VertexLook LookOf(const Appearance& a, const VertexData* d)
{
  if (!d)
    return {a.vertexFillColor, a.vertexOutlineColor, a.vertexSize, VertexShape::Circle};
  const VertexStyle& s = d->style;
  return {s.fillColor.value_or(a.vertexFillColor), s.outlineColor.value_or(a.vertexOutlineColor),
          s.size.value_or(a.vertexSize), s.shape.value_or(VertexShape::Circle)};
}

inline VertexLook LookOf(const Appearance& a, const Vertex& v) { return LookOf(a, v.Data()); }

inline EdgeLook LookOf(const Appearance& a, const EdgeData* d)
{
  if (!d)
    return {a.edgeColor, a.edgeWidth, EdgeDash::Solid};
  const EdgeStyle& s = d->style;
  return {s.color.value_or(a.edgeColor), s.width.value_or(a.edgeWidth), s.dash.value_or(EdgeDash::Solid)};
}

inline EdgeLook LookOf(const Appearance& a, const EdgeList& edges, int32_t k) { return LookOf(a, edges.Data(k)); }

// Whether some vertex has a style value of its own (painters and hit tests
// take the plain road otherwise).
bool AnyVertexStyle(const VertexList& vertices);
bool AnyEdgeStyle(const EdgeList& edges);

// The vertex within reach of (x, y): of the vertices whose distance is below
// max(own size, 20), the nearest (the lowest index on ties); -1 for none. With
// no size of their own this is VertexWithin with the appearance's size.
int32_t VertexUnder(const VertexList& vertices, const Appearance& a, double x, double y);
