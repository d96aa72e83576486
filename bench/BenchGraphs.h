// Seeded random graphs for the benchmarks: vertices uniform over a 1920 x 1080
// picture, edges between random vertex pairs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "GraphLib.h"

// smallerFirst stores every edge smaller index first, as the editing operations do;
// otherwise ends are stored as drawn, loops included, as a file may hold them.
inline TGraph RandomPlane(int32_t n, int32_t m, uint32_t seed = 7, bool smallerFirst = false)
{
  TGraph g;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(0, 1920), y(0, 1080);
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(x(rng), y(rng));
  std::uniform_int_distribution<int32_t> pick(0, n - 1);
  for (int32_t i = 0; i < m; ++i) {
    const int32_t a = pick(rng), b = pick(rng);
    if (smallerFirst)
      g.edges.Add("", std::min(a, b), std::max(a, b));
    else
      g.edges.Add("", a, b);
  }
  return g;
}
