// How far a layout spreads its vertices over the area it was given: the
// median distance from a vertex to its nearest other vertex, over the area's
// shorter side. A layout that squeezes most vertices into a corner scores a
// fraction of an even one.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/Graph.h"

inline double MedianNearest(const Graph& g)
{
  const auto& vs = g.vertices.vertices;
  std::vector<double> nearest;
  for (size_t i = 0; i < vs.size(); ++i) {
    double best = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < vs.size(); ++j)
      if (j != i)
        best = std::min(best, std::hypot(vs[i]->x - vs[j]->x, vs[i]->y - vs[j]->y));
    nearest.push_back(best);
  }
  if (nearest.empty())
    return 0;
  std::nth_element(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2), nearest.end());
  return nearest[nearest.size() / 2];
}

inline double SpreadOver(const Graph& g, double width, double height)
{
  return MedianNearest(g) / std::min(width, height);
}
