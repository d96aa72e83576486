/*
 * Tries drawing steps in rising order, so the first that fits is the least.
 */
#include "geometry/Grid.h"

int64_t Grid::Every(double pixelsPerUnit) const
{
  const double gap = spacing * pixelsPerUnit;
  if (!(gap > 0) || !std::isfinite(gap))
    return 0;
  constexpr int64_t Most = int64_t{1} << 52;
  for (int64_t decade = 1; decade <= Most / 10; decade *= 10)
    for (const int64_t m : {1, 2, 5}) {
      const int64_t every = decade * m;
      // With gap 2.5, step 2 gives 5 pixels and step 5 gives 12.5, so 5.
      if (gap * static_cast<double>(every) >= LeastGap)
        return every;
    }
  return 0;
}
