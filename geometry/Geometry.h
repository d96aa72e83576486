// Small shared routines and types of Nodwright.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// A growable array of vertex indices: the selection and temporary index maps.
using IndexList = std::vector<int32_t>;

// Distance from the point (x, y) to the centre of a vertex (anything with x and y).
template <class V>
double Distance(int32_t x, int32_t y, const V& v)
{
  const double dx = static_cast<double>(x) - v.x;
  const double dy = static_cast<double>(y) - v.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Distance from the point P to the segment A-B; the x coordinates of A, B and P
// come first, then their y coordinates.
double SegmentDistance(double x1, double x2, double px, double y1, double y2, double py);

// Clips the segment (x1, y1)-(x2, y2) to the box [left, right] x [top, bottom]
// (Liang-Barsky); the ends are moved onto the box. False when nothing is left.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                 double right, double bottom);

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
