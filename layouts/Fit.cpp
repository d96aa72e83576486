/*
 * Plain geometry on vectors of points: makes a circle, measures and shrinks rectangles, and maps
 * points from one rectangle into another. BoundsOf supplies the measures, and its callers here
 * turn empty input away first. MapForeign judges the scale of given positions and may need
 * MedianNearest, which builds a NearestGrid so that a search looks at nearby cells first. FitInto
 * clamps its points to the box; MapForeign does not, so its points may reach beyond the area.
 */
#include "layouts/Fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// For k = 4 and first = 0 the points are (1, 0), (0, 1), (-1, 0), (0, -1), clockwise with y down.
// Each angle is computed from i, so rounding does not add up.
std::vector<Point> CirclePoints(size_t k, double first)
{
  std::vector<Point> out(k);
  for (size_t i = 0; i < k; ++i) {
    const double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(k) + first;
    out[i] = {std::cos(a), std::sin(a)};
  }
  return out;
}

// The margin is capped at half the extent so that the sides do not cross: 0 to 6 with a margin of
// 5 becomes 3 to 3.
Rect Inset(const Rect& r, double margin)
{
  Rect out = r;
  const double mx = std::min(margin, r.Width() / 2);
  const double my = std::min(margin, r.Height() / 2);
  out.left += mx;
  out.right -= mx;
  out.top += my;
  out.bottom -= my;
  return out;
}

Rect BoundsOf(const std::vector<Point>& points)
{
  Rect b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

void FitInto(std::vector<Point>& points, const Rect& box, bool keepAspect)
{
  if (points.empty())
    return;
  const Rect b = BoundsOf(points);
  const double minx = b.left, maxx = b.right, miny = b.top, maxy = b.bottom;
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double w = maxx - minx, h = maxy - miny;
  double sx = w > 0 ? box.Width() / w : inf;
  double sy = h > 0 ? box.Height() / h : inf;
  if (keepAspect)
    sx = sy = std::min(sx, sy);
  // A zero extent is multiplied by nothing: any factor serves.
  if (sx == inf)
    sx = 0;
  if (sy == inf)
    sy = 0;
  const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  const double mx = (minx + maxx) / 2, my = (miny + maxy) / 2;
  for (Point& p : points) {
    p.x = std::clamp(cx + (p.x - mx) * sx, box.left, box.right);
    p.y = std::clamp(cy + (p.y - my) * sy, box.top, box.bottom);
  }
}

namespace {

// Points in a grid of about one point a cell, searched ring by ring.
class NearestGrid {
public:
  // Keeps a reference, so the points must outlive the grid and stay unchanged.
  explicit NearestGrid(const std::vector<Point>& points) : p(points), box(BoundsOf(points))
  {
    const auto side = static_cast<int64_t>(std::max(1.0, std::floor(std::sqrt(static_cast<double>(p.size())))));
    columns = box.Width() > 0 ? side : 1;
    rows = box.Height() > 0 ? side : 1;
    cellWidth = box.Width() / static_cast<double>(columns);
    cellHeight = box.Height() / static_cast<double>(rows);
    start.assign(static_cast<size_t>(columns * rows + 1), 0);
    // A counting sort: points in cells 0, 2, 0 of three give counts 0, 2, 0, 1 and sums 0, 2, 2,
    // 3, so cell c owns order from start[c] up to start[c + 1].
    for (const Point& q : p)
      ++start[static_cast<size_t>(Cell(q) + 1)];
    for (size_t c = 1; c < start.size(); ++c)
      start[c] += start[c - 1];
    order.resize(p.size());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (size_t i = 0; i < p.size(); ++i)
      order[next[static_cast<size_t>(Cell(p[i]))]++] = i;
  }

  double Nearest(size_t i) const
  {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const int64_t cx = Column(p[i].x), cy = Row(p[i].y);
    // A point beyond ring r is at least r cells away in one direction.
    const double step = std::min(columns > 1 ? cellWidth : inf, rows > 1 ? cellHeight : inf);
    double best = inf;
    const auto visit = [&](int64_t x, int64_t y) {
      if (x < 0 || y < 0 || x >= columns || y >= rows)
        return;
      const auto c = static_cast<size_t>(y * columns + x);
      for (size_t k = start[c]; k < start[c + 1]; ++k)
        if (order[k] != i)
          best = std::min(best, std::hypot(p[order[k]].x - p[i].x, p[order[k]].y - p[i].y));
    };
    for (int64_t r = 0; r <= std::max(columns, rows); ++r) {
      // The ring of cells r away: its top and bottom rows, then its sides.
      for (int64_t x = cx - r; x <= cx + r; ++x) {
        visit(x, cy - r);
        if (r > 0)
          visit(x, cy + r);
      }
      for (int64_t y = cy - r + 1; y <= cy + r - 1; ++y) {
        visit(cx - r, y);
        visit(cx + r, y);
      }
      // With a step of 10 and a best of 12 after ring 1, ring 2 could still hold a nearer point,
      // so the search goes on. In a single cell step is infinite: ring 0 compares with NaN, which
      // is false, and ring 1 ends the loop.
      if (best <= static_cast<double>(r) * step)
        break;
    }
    return best;
  }

private:
  const std::vector<Point>& p;
  Rect box;
  int64_t columns = 1, rows = 1;
  double cellWidth = 0, cellHeight = 0;
  std::vector<size_t> start;  // the first of each cell's points in order
  std::vector<size_t> order;

  int64_t Column(double x) const
  {
    // A point on the right edge would fall one column too far, so it is clamped into the last.
    // More than one column implies a cell width above zero.
    return columns > 1 ? std::clamp(static_cast<int64_t>((x - box.left) / cellWidth), int64_t{0}, columns - 1) : 0;
  }
  int64_t Row(double y) const
  {
    return rows > 1 ? std::clamp(static_cast<int64_t>((y - box.top) / cellHeight), int64_t{0}, rows - 1) : 0;
  }
  int64_t Cell(const Point& q) const { return Row(q.y) * columns + Column(q.x); }
};

}  // namespace

double MedianNearest(const std::vector<Point>& points)
{
  if (points.size() < 2)
    return 0;
  const Rect b = BoundsOf(points);
  if (!(b.Width() > 0 || b.Height() > 0) || !std::isfinite(b.Width()) || !std::isfinite(b.Height()))
    return 0;
  const NearestGrid grid(points);
  constexpr size_t kSample = 1000;
  // 2500 points give a stride of 2 and 1250 samples, but each sample's neighbour is sought among
  // all the points.
  const size_t stride = std::max<size_t>(1, points.size() / kSample);
  std::vector<double> nearest;
  for (size_t i = 0; i < points.size(); i += stride)
    nearest.push_back(grid.Nearest(i));
  const auto middle = nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2);
  std::nth_element(nearest.begin(), middle, nearest.end());
  return *middle;
}

bool MapForeign(std::vector<Point>& points, const Rect& area, double width)
{
  if (points.empty())
    return false;
  const Rect b = BoundsOf(points);
  const double extent = std::max(b.Width(), b.Height());
  if (!std::isfinite(extent))
    return false;
  constexpr double kFarLarger = 64, kMostSpacing = 16;
  const bool ourScale =
      extent == 0 || (extent >= width && extent <= kFarLarger * std::max(area.Width(), area.Height()));
  if (ourScale && b.right >= 0 && b.bottom >= 0)
    return false;
  double s = 1;
  if (!ourScale) {
    const Rect inner = Inset(area, width);
    const double fit = std::min(b.Width() > 0 ? inner.Width() / b.Width() : std::numeric_limits<double>::infinity(),
                                b.Height() > 0 ? inner.Height() / b.Height() : std::numeric_limits<double>::infinity());
    const double nearest = MedianNearest(points);
    const double spaced = nearest > 0 ? width / nearest : fit;
    // With a fit of 2 and a width of 30, a median of 10 asks for 3 and gets it; 0.5 asks for 60
    // and is held to 32; 30 asks for 1 and gets the fit.
    s = std::max(fit, std::min(spaced, kMostSpacing * fit));
  }
  const double cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
  const double mx = (b.left + b.right) / 2, my = (b.top + b.bottom) / 2;
  for (Point& q : points)
    q = {cx + (q.x - mx) * s, cy + (q.y - my) * s};
  return true;
}
