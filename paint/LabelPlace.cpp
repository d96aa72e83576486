#include "paint/LabelPlace.h"
#include "model/Labels.h"

#include <algorithm>

#include "geometry/Geometry.h"
#include "model/Graph.h"
#include "paint/DrawingBox.h"

namespace {

bool Inside(const Rect& r, double x, double y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// An edge whose ends are vertices the graph has.
bool Drawn(const Graph& g, int32_t k) { return g.edges.EndsAreVertices(static_cast<size_t>(k), g.vertices.size()); }

// The top left corner of the element's label.
std::pair<double, double> Corner(const Graph& g, ElementRef ref)
{
  const auto k = static_cast<size_t>(ref.index);
  double x = 0, y = 0;
  if (ref.kind == ElementKind::Vertex) {
    const Vertex& v = *g.vertices.vertices[k];
    x = v.x + g.appearance.vertexSize;
    y = v.y - g.appearance.vertexSize;
  } else {
    const Vertex& a = *g.vertices.vertices[static_cast<size_t>(g.edges.sources[k])];
    const Vertex& b = *g.vertices.vertices[static_cast<size_t>(g.edges.targets[k])];
    x = (a.x + b.x) / 2;
    y = (a.y + b.y) / 2;
  }
  return {x, y};
}

// Whether the label's box holds (x, y); only a label whose lines could reach
// the point is measured, so that a large graph's double click stays quick.
bool OnLabel(const Graph& g, ElementRef ref, double x, double y, double lineHeight)
{
  const auto [left, top] = Corner(g, ref);
  if (x < left || y < top)
    return false;
  // What is drawn there: an edge may show its weight instead of its label.
  const std::string text = ref.kind == ElementKind::Edge ? ShownEdgeLabel(g, ref.index) : LabelOf(g, ref).str();
  const auto lines = static_cast<double>(1 + std::count(text.begin(), text.end(), '\n'));
  if (y > top + 2 * lineHeight * lines)
    return false;
  const auto [w, h] = TextExtent(text, g.appearance.fontSize, 96.0);
  return Inside({left, top, left + w, top + h}, x, y);
}

}  // namespace

Rect LabelBox(const Graph& g, ElementRef ref)
{
  if (!Exists(g, ref) || (ref.kind == ElementKind::Edge && !Drawn(g, ref.index)))
    return {};
  const auto [w, h] = TextExtent(LabelOf(g, ref), g.appearance.fontSize, 96.0);
  const auto [x, y] = Corner(g, ref);
  return {x, y, x + w, y + h};
}

ElementRef ElementAt(const Graph& g, double x, double y, double lineReach)
{
  const int32_t v = g.vertices.VertexWithin(x, y, g.appearance.vertexSize);
  if (v >= 0)
    return {ElementKind::Vertex, v};
  const double lineHeight = g.appearance.showVertexLabels || ShowsEdgeLabels(g.appearance)
                                ? TextExtent("Ag", g.appearance.fontSize, 96.0).second
                                : 0;
  // The last painted lies on top.
  if (g.appearance.showVertexLabels)
    for (int32_t k = g.vertices.size() - 1; k >= 0; --k)
      if (OnLabel(g, {ElementKind::Vertex, k}, x, y, lineHeight))
        return {ElementKind::Vertex, k};
  if (ShowsEdgeLabels(g.appearance))
    for (int32_t k = g.edges.size() - 1; k >= 0; --k)
      if (Drawn(g, k) && OnLabel(g, {ElementKind::Edge, k}, x, y, lineHeight))
        return {ElementKind::Edge, k};
  const int32_t e = g.NearestEdge(x, y);
  if (e < 0 || !Drawn(g, e))
    return {};
  const auto i = static_cast<size_t>(e);
  const Vertex& a = *g.vertices.vertices[static_cast<size_t>(g.edges.sources[i])];
  const Vertex& b = *g.vertices.vertices[static_cast<size_t>(g.edges.targets[i])];
  const double reach = std::max(lineReach, g.appearance.edgeWidth / 2.0);
  if (SegmentDistance(a.x, b.x, x, a.y, b.y, y) <= reach)
    return {ElementKind::Edge, e};
  return {};
}
