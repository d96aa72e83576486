// Small routines shared by the full and the cached painting of the graph.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "geometry/Geometry.h"
#include "model/Appearance.h"
#include "model/ElementLook.h"
#include "model/Vertex.h"
#include "paint/View.h"
#include "render/Canvas.h"

namespace painting {

constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Red = 0x000000FF;

inline int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The circle of radius r around the truncated centre (cx, cy).
inline void Circle(Canvas& c, int64_t cx, int64_t cy, int32_t r)
{
  c.Ellipse(Clamp32(cx - r), Clamp32(cy - r), Clamp32(cx + r), Clamp32(cy + r));
}

// A vertex's shape of radius r around the truncated centre (cx, cy), with the
// canvas's pen and brush: the circle, the square or the diamond in its box.
inline void Shape(Canvas& c, int64_t cx, int64_t cy, int32_t r, VertexShape shape)
{
  const int32_t l = Clamp32(cx - r), t = Clamp32(cy - r), rr = Clamp32(cx + r), b = Clamp32(cy + r);
  switch (shape) {
  case VertexShape::Circle:
    c.Ellipse(l, t, rr, b);
    return;
  case VertexShape::Square:
    c.Rectangle(l, t, rr, b);
    return;
  case VertexShape::Diamond:
    c.Diamond(l, t, rr, b);
    return;
  }
}

// How far a vertex's shape of radius r, outlined with a pen r wide, reaches
// from its centre across or down: half the pen beyond the box, and for the
// diamond the mitred corner's half pen times the square root of two.
inline double ShapeReach(int32_t r, VertexShape shape)
{
  const double half = std::max(r, 1) / 2.0;
  return std::max(r, 0) + (shape == VertexShape::Diamond ? half * 1.4142135623730951 : half);
}

inline LineDash DashOf(EdgeDash d)
{
  return d == EdgeDash::Dashed ? LineDash::Dashed : d == EdgeDash::Dotted ? LineDash::Dotted : LineDash::Solid;
}

// A vertex's centre in the picture's pixels.
inline std::pair<int32_t, int32_t> At(const View& view, const Vertex& v) { return view.Pixel(v.x, v.y); }

inline void VertexCircle(Canvas& c, const View& view, const Vertex& v, int32_t r)
{
  const auto [x, y] = At(view, v);
  Circle(c, x, y, r);
}

// The sizes as the view draws them; font points become pixels by the view's dpi.
inline Appearance ScreenLook(const Appearance& c, const View& view)
{
  if (view.Scale() == 1.0)
    return c;
  Appearance a = c;
  a.vertexSize = view.Width(c.vertexSize);
  a.edgeWidth = view.Width(c.edgeWidth);
  return a;
}

}  // namespace painting
