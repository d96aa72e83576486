// Seeded random graphs for the benchmarks: vertices uniform over a 1920 x 1080
// picture, edges between random vertex pairs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "model/GraphLib.h"

// smallerFirst stores every edge smaller index first, as the editing operations do;
// otherwise ends are stored as drawn, loops included, as a file may hold them.
inline Graph RandomPlane(int32_t n, int32_t m, uint32_t seed = 7, bool smallerFirst = false)
{
  Graph g;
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

// Appends n vertices uniform over a 1920 x 1080 picture and m distinct edges
// (no loops, no parallel edges, smaller index first): what the painting and
// window benchmarks draw.
inline void AddSimpleRandomGraph(Graph& g, int32_t n, int32_t m, uint32_t seed = 7)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  const int32_t base = g.vertices.size();
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(u(rng) * 1920, u(rng) * 1080);
  std::uniform_int_distribution<int32_t> pick(0, n - 1);
  std::set<std::pair<int32_t, int32_t>> pairs;
  while (static_cast<int32_t>(pairs.size()) < m) {
    int32_t a = pick(rng), b = pick(rng);
    if (a == b)
      continue;
    if (a > b)
      std::swap(a, b);
    if (pairs.insert({a, b}).second)
      g.edges.Add("", base + a, base + b);
  }
}
