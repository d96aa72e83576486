// Small routines shared by the full and the cached painting of the graph.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Geometry.h"
#include "Vertex.h"

namespace painting {

constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Red = 0x000000FF;

inline int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The circle of radius r around the truncated centre (cx, cy).
inline void Circle(Canvas& c, int64_t cx, int64_t cy, int32_t r)
{
  c.Ellipse(Clamp32(cx - r), Clamp32(cy - r), Clamp32(cx + r), Clamp32(cy + r));
}

inline void VertexCircle(Canvas& c, const Vertex& v, int32_t r) { Circle(c, TruncToPixel(v.x), TruncToPixel(v.y), r); }

}  // namespace painting
