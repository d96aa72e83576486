#include "Geometry.h"

#include <algorithm>

double SegmentDistance(double x1, double x2, double px, double y1, double y2, double py)
{
  const double ex = x2 - x1;
  const double ey = y2 - y1;
  const double len = ex * ex + ey * ey;
  double t = 0.0;
  if (len != 0.0) {
    t = (ex * (px - x1) + ey * (py - y1)) / len;
    if (t < 0.0)
      t = 0.0;
    if (t > 1.0)
      t = 1.0;
  }
  const double cx = (1.0 - t) * x1 + t * x2;
  const double cy = (1.0 - t) * y1 + t * y2;
  return std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
}

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
                 double right, double bottom)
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
