// Positions that another tool wrote, mapped onto the picture: other scales
// scaled and centred, drawings at our scale but out of our quadrant centred,
// our own drawings left exactly where they are.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "layouts/Fit.h"

namespace {

const Rect kArea{100, 50, 1220, 914};  // 1,120 x 864
constexpr double kWidth = 150;         // a vertex of size 50 with its outline

std::vector<Point> Scattered(int n, double x0, double y0, double w, double h, unsigned seed)
{
  std::mt19937 rnd(seed);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Point> out;
  for (int i = 0; i < n; ++i)
    out.push_back({x0 + w * u(rnd), y0 + h * u(rnd)});
  return out;
}

enum class Expect { Kept, Moved, Scaled };

struct MapCase {
  const char* name;
  std::vector<Point> points;
  Expect expect;
};

}  // namespace

TEST(MapForeign, KeepsOurDrawingsMovesOthersAtOurScaleAndScalesTheRest)
{
  const MapCase kCases[] = {
      {"a networkx unit square", Scattered(200, 0, 0, 1, 1, 1), Expect::Scaled},
      {"an igraph layout in [-2, 2]", Scattered(60, -2, -2, 4, 4, 2), Expect::Scaled},
      {"a wide networkx layout", Scattered(100, -1, -0.2, 2, 0.4, 3), Expect::Scaled},
      {"coordinates in metres of a map", Scattered(80, 4e6, 5e6, 3e5, 2e5, 4), Expect::Scaled},
      {"Graphviz's y up, read as y down", Scattered(40, 0, -700, 900, 700, 5), Expect::Moved},
      {"far left of the origin", Scattered(40, -5000, 100, 800, 600, 6), Expect::Moved},
      {"our drawing", Scattered(300, 20, 30, 1800, 1000, 7), Expect::Kept},
      {"our drawing, partly left of and above the origin", Scattered(30, -400, -300, 900, 700, 8), Expect::Kept},
      {"our small drawing", {{120.5, 80}, {300, 95.25}, {210, 260}, {400, 300}}, Expect::Kept},
      {"our drawing far out", Scattered(30, 20000, 15000, 1900, 1000, 9), Expect::Kept},
      {"one vertex of ours", {{300, 200}}, Expect::Kept},
      {"one vertex above the view", {{300, -200}}, Expect::Moved},
  };
  for (const MapCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Point> p = c.points;
    const bool moved = MapForeign(p, kArea, kWidth);
    ASSERT_EQ(moved, c.expect != Expect::Kept);
    const Rect before = BoundsOf(c.points), after = BoundsOf(p);
    if (c.expect == Expect::Kept) {
      for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].x, c.points[i].x);
        EXPECT_EQ(p[i].y, c.points[i].y);
      }
      continue;
    }
    // Centred on the area, by one factor in both directions (none when moved
    // only), the order of the points in x and in y kept.
    EXPECT_NEAR((after.left + after.right) / 2, (kArea.left + kArea.right) / 2, 1e-6);
    EXPECT_NEAR((after.top + after.bottom) / 2, (kArea.top + kArea.bottom) / 2, 1e-6);
    const double extent = std::max(before.Width(), before.Height());
    const double s = extent > 0 ? std::max(after.Width(), after.Height()) / extent : 1;
    if (c.expect == Expect::Moved) {
      EXPECT_NEAR(s, 1, 1e-9);
    }
    for (size_t i = 0; i < p.size(); ++i) {
      const Point& q = c.points[i];
      EXPECT_NEAR(p[i].x - after.left, (q.x - before.left) * s, 1e-6 * std::max(1.0, after.Width()));
      EXPECT_NEAR(p[i].y - after.top, (q.y - before.top) * s, 1e-6 * std::max(1.0, after.Height()));
    }
    if (c.expect == Expect::Scaled) {
      // The area less a vertex on every side filled in one direction, or more
      // where the vertices would be nearer, at the median, than a vertex is
      // wide; but no more than sixteen times that.
      const Rect inner = Inset(kArea, kWidth);
      const double fit = std::min(inner.Width() / before.Width(), inner.Height() / before.Height());
      EXPECT_GE(s, fit * (1 - 1e-9));
      EXPECT_LE(s, 16 * fit * (1 + 1e-9));
      const double apart = MedianNearest(p);
      if (s > fit * (1 + 1e-9) && s < 16 * fit * (1 - 1e-9)) {
        EXPECT_NEAR(apart, kWidth, 1e-6 * kWidth);
      }
      if (s <= fit * (1 + 1e-9)) {
        EXPECT_GE(apart, kWidth * (1 - 1e-9));
      }
    }
  }
}

// The grid's answer against every pair, for spread, clustered and lined-up points.
TEST(MapForeign, MedianNearestIsThatOfEveryPair)
{
  std::vector<std::vector<Point>> sets = {Scattered(500, 0, 0, 1, 1, 11), Scattered(300, 0, 0, 1000, 0, 12),
                                          Scattered(300, 5, 0, 0, 3, 13)};
  std::vector<Point> clustered = Scattered(400, 0, 0, 0.01, 0.01, 14);
  clustered.push_back({100, 100});
  sets.push_back(clustered);
  for (const std::vector<Point>& p : sets) {
    std::vector<double> nearest;
    for (size_t i = 0; i < p.size(); ++i) {
      double best = INFINITY;
      for (size_t j = 0; j < p.size(); ++j)
        if (j != i)
          best = std::min(best, std::hypot(p[i].x - p[j].x, p[i].y - p[j].y));
      nearest.push_back(best);
    }
    std::nth_element(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(nearest.size() / 2), nearest.end());
    EXPECT_DOUBLE_EQ(MedianNearest(p), nearest[nearest.size() / 2]);
  }
  EXPECT_EQ(MedianNearest({{1, 1}}), 0);
  EXPECT_EQ(MedianNearest({{1, 1}, {1, 1}}), 0);
}
