/*
 * Rectangle arithmetic for the layouts: BoundsOf measures a set of points, and FitInto uses that
 * to map them onto a target box in place.
 */
#include "Fit.h"

#include <algorithm>
#include <limits>

Rect Inset(const Rect& r, double margin)
{
  Rect out = r;
  // Capping at half the width stops the edges from crossing: a margin of 25 on a width of 30
  // becomes 15, and left meets right.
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
  // Starts from the first point, since a start at zero would wrongly pull the origin into the box.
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
  // Infinity marks a flat axis so that the minimum below picks the other one: extent 2 by 0 in a
  // 100 by 60 box gives 50 for both.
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
