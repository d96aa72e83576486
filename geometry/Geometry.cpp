/*
 * Measures from point to segment by projecting onto the line and clamping to its ends.
 */
#include "geometry/Geometry.h"

#include <algorithm>

double SegmentDistance(double x1, double x2, double px, double y1, double y2, double py)
{
  const double ex = x2 - x1;
  const double ey = y2 - y1;
  const double len = ex * ex + ey * ey;
  double t = 0.0;
  // When both ends coincide, t stays 0 and the distance is to A.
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
