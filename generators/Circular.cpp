// Families on a circle around the centre: complete, edgeless, cycle and star.
#include <cmath>
#include <numbers>

#include "generators/Family.h"
#include "generators/Generators.h"

namespace {

// k vertices on the circle, vertex i at the angle (2i)·π / k: vertex 0 to the
// right of the centre, the others clockwise on screen.
void Ring(Family& f, int32_t k, double radius)
{
  for (int32_t i = 0; i < k; ++i) {
    const double a = static_cast<double>(2 * static_cast<int64_t>(i)) * std::numbers::pi / k;
    f.NewVertex(f.cx + radius * std::cos(a), f.cy + radius * std::sin(a));
  }
}

int64_t Pairs(int64_t k) { return k > 1 ? k * (k - 1) / 2 : 0; }

}  // namespace

namespace generators {

GraphChange Complete(Graph& g, const Site& site, int32_t k, double radius, Progress* progress)
{
  Family f(g, site, k, Pairs(k), 0, progress);
  return f.Build([&] {
    Ring(f, k, radius);
    for (int32_t i = 0; i < k - 1; ++i)
      for (int32_t j = i + 1; j < k; ++j)
        f.Edge(f.b + i, f.b + j);
  });
}

GraphChange Edgeless(Graph& g, const Site& site, int32_t k, double radius, Progress* progress)
{
  Family f(g, site, k, 0, 0, progress);
  return f.Build([&] { Ring(f, k, radius); });
}

GraphChange Cycle(Graph& g, const Site& site, int32_t k, double radius, Progress* progress)
{
  Family f(g, site, k, k > 2 ? k : k - 1, 0, progress);
  return f.Build([&] {
    Ring(f, k, radius);
    for (int32_t i = 0; i < k - 1; ++i)
      f.Edge(f.b + i, f.b + i + 1);
    if (k > 2)
      f.Edge(f.b, f.b + k - 1);
  });
}

GraphChange Star(Graph& g, const Site& site, int32_t k, double radius, Progress* progress)
{
  // k = -1 would leave no selection entry for the centre: refused like any negative count.
  if (k < 0)
    throw RangeError();
  Family f(g, site, static_cast<int64_t>(k) + 1, k, 0, progress);
  return f.Build([&] {
    f.NewVertex(f.cx, f.cy);
    Ring(f, k, radius);
    for (int32_t i = 0; i < k; ++i)
      f.Edge(f.b, f.b + 1 + i);
  });
}

}  // namespace generators
