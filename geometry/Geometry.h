// Small shared routines and types of Nodwright.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// A growable array of vertex indices: the selection and temporary index maps.
using IndexList = std::vector<int32_t>;

// Distance from the point (x, y) to the point (px, py).
inline double Distance(double x, double y, double px, double py)
{
  const double dx = x - px;
  const double dy = y - py;
  return std::sqrt(dx * dx + dy * dy);
}

// Distance from the point P to the segment A-B; the x coordinates of A, B and P
// come first, then their y coordinates.
double SegmentDistance(double x1, double x2, double px, double y1, double y2, double py);

// Toward zero, held inside the 32-bit range (NaN gives 0): the pixel of a
// coordinate, for painting and for hit tests alike.
inline int32_t TruncToPixel(double v)
{
  if (!(v == v))
    return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// Clips the segment (x1, y1)-(x2, y2) to the box [left, right] x [top, bottom]
// (Liang-Barsky); the ends are moved onto the box. False when nothing is left.
// Inline: the painter asks it for every long edge and changed box.
inline bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                        double bottom)
{
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1)
      return false;
  }
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// The columns [x0, x1] that the segment (ax, ay)-(zx, zy), with ay <= zy,
// takes within the rows [y0, y1]: what the painter walks, row by row, of a
// long line.
inline std::pair<double, double> SlabColumns(double ax, double ay, double zx, double zy, double y0, double y1)
{
  double x0 = ax, x1 = zx;
  if (zy > ay) {
    const double u0 = std::clamp((y0 - ay) / (zy - ay), 0.0, 1.0);
    const double u1 = std::clamp((y1 - ay) / (zy - ay), 0.0, 1.0);
    x0 = ax + u0 * (zx - ax);
    x1 = ax + u1 * (zx - ax);
  }
  return {std::min(x0, x1), std::max(x0, x1)};
}

// Splits s at the first occurrence of sep: head before it, tail after it.
// Without a separator the head is empty and the tail is the whole of s.
// The results are views into s.
// Inline, with a plain scan for one-character separators: the graph file
// splits every line of a file with millions of lines this way.
inline std::pair<std::string_view, std::string_view> Split(std::string_view s, std::string_view sep)
{
  size_t p = std::string_view::npos;
  if (sep.size() == 1) {
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i] == sep[0]) {
        p = i;
        break;
      }
  } else {
    p = s.find(sep);
  }
  if (p == std::string_view::npos)
    return {std::string_view(), s};
  return {s.substr(0, p), s.substr(p + sep.size())};
}
