#include "paint/DrawingBox.h"
#include "model/Labels.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "model/GraphLib.h"
#include "paint/Painting.h"
#include "render/Canvas.h"
#include "render/Picture.h"

namespace {

// A scratch canvas that measures text as the painters' canvases set it.
class Measure {
public:
  Measure(int32_t fontSize, double dpi)
  {
    scratch.Width = scratch.Height = 1;
    Canvas& c = scratch.canvas();
    c.Dpi(dpi);
    c.FontSize(fontSize);
  }
  // A text shared by many labels is measured once.
  std::pair<int32_t, int32_t> operator()(const std::string& text)
  {
    const auto [at, fresh] = sizes.try_emplace(text);
    if (fresh)
      at->second = scratch.canvas().TextSize(text);
    return at->second;
  }

private:
  Picture scratch;
  std::unordered_map<std::string_view, std::pair<int32_t, int32_t>> sizes;
};

void Add(std::optional<Rect>& box, double l, double t, double r, double b)
{
  if (!box) {
    box = Rect{l, t, r, b};
    return;
  }
  box->left = std::min(box->left, l);
  box->top = std::min(box->top, t);
  box->right = std::max(box->right, r);
  box->bottom = std::max(box->bottom, b);
}

bool Finite(const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::optional<Rect> DrawingBox(const Graph& g, double dpi)
{
  const Appearance& c = g.appearance;
  // The outline is stroked with a pen as wide as the radius (one pixel for 0),
  // half of it outside the shape; an edge's round cap reaches half its width.
  int32_t widest = c.edgeWidth;
  if (g.edges.HasAnyData())
    for (int32_t k = 0; k < g.edges.size(); ++k)
      widest = std::max(widest, LookOf(c, g.edges, k).width);
  const double ends = g.edges.size() > 0 ? std::max(widest, 1) / 2.0 : 0.0;
  const bool styled = AnyVertexStyle(g.vertices);
  std::optional<Rect> box;
  std::optional<Measure> measure;
  if (c.showVertexLabels || ShowsEdgeLabels(c))
    measure.emplace(c.fontSize, dpi);
  for (const VertexPtr& v : g.vertices.vertices) {
    if (!Finite(*v))
      continue;
    const VertexLook look = styled ? LookOf(c, *v) : VertexLook{0, 0, c.vertexSize, VertexShape::Circle};
    const double r = std::max(look.size, 0);
    const double reach = std::max(painting::ShapeReach(look.size, look.shape), ends);
    Add(box, v->x - reach, v->y - reach, v->x + reach, v->y + reach);
    if (c.showVertexLabels) {
      // The label's top left corner is the disc's top right corner.
      const auto [w, h] = (*measure)(v->label);
      Add(box, v->x + r, v->y - r, v->x + r + w, v->y - r + h);
    }
  }
  if (box && ShowsEdgeLabels(c)) {
    const auto& vs = g.vertices.vertices;
    const int32_t n = g.vertices.size();
    for (int32_t k = 0; k < g.edges.size(); ++k) {
      if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
        continue;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      const Vertex& a = *vs[static_cast<size_t>(s)];
      const Vertex& b = *vs[static_cast<size_t>(t)];
      if (!Finite(a) || !Finite(b))
        continue;
      // The label's top left corner is the edge's midpoint.
      const double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
      const auto [w, h] = (*measure)(ShownEdgeLabel(g, k));
      Add(box, x, y, x + w, y + h);
    }
  }
  return box;
}

Rect Grown(const Rect& box, double margin)
{
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

std::pair<int32_t, int32_t> TextExtent(const std::string& text, int32_t fontSize, double dpi)
{
  Measure measure(fontSize, dpi);
  return measure(text);
}
