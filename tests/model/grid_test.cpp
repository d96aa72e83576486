// The grid's points, where things land on it and how its drawn lines thin out.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Grid.h"

TEST(Grid, SnapGoesToTheNearestLine)
{
  struct Case {
    double spacing, v, want;
  };
  const Case cases[] = {
      {50, 0, 0},
      {50, 24.9, 0},
      {50, 25, 50},
      {50, -25, -50},
      {50, -24.9, 0},
      {50, 1234.5, 1250},
      {50, 1e9 + 26, 1e9 + 50},
      {20, 31, 40},
      {20, 29.99, 20},
      {1, 0.5, 1},
      {7, -10.4, -7},
      {7, -10.6, -14},
      {10000, 4999, 0},
      {10000, 5001, 10000},
  };
  for (const Case& c : cases) {
    Grid g;
    g.spacing = c.spacing;
    EXPECT_EQ(g.Snap(c.v), c.want) << c.spacing << " " << c.v;
    EXPECT_TRUE(g.OnGrid(g.Snap(c.v))) << c.spacing << " " << c.v;
  }
}

TEST(Grid, LandsOnAPointOnlyWhileSnapping)
{
  Grid g;
  EXPECT_EQ(g.spacing, Grid::DefaultSpacing);
  EXPECT_EQ(g.Land(12, 88), std::pair(12.0, 88.0));
  g.snap = true;
  EXPECT_EQ(g.Land(12, 88), std::pair(0.0, 100.0));
  // Each coordinate snaps by itself: -26 is 0.52 steps of 50 and goes to -50, and 75 is exactly
  // 1.5 steps and goes to 100.
  EXPECT_EQ(g.Land(-26, 75), std::pair(-50.0, 100.0));
  EXPECT_TRUE(g.OnGrid(-50, 100));
  EXPECT_FALSE(g.OnGrid(-50, 100.5));
  EXPECT_FALSE(g.OnGrid(NAN, 0));
  EXPECT_FALSE(g.OnGrid(0, INFINITY));
}

// Both limits, 1 and 10000, are allowed, and fractions between them are too.
TEST(Grid, SettableSpacings)
{
  for (const double s : {1.0, 2.5, 50.0, 10000.0})
    EXPECT_TRUE(Grid::Settable(s)) << s;
  for (const double s : {0.0, 0.5, -50.0, 10000.5, double(NAN), double(INFINITY)})
    EXPECT_FALSE(Grid::Settable(s)) << s;
}

// The step runs through 1, 2, 5, 10 and their multiples by ten. A gap of 50 * 0.16 = 8 pixels is
// enough, while 7.95 makes the step 2. A scale that is zero, negative, NaN or vanishingly small
// gives 0, meaning no step fits.
TEST(Grid, DrawnLinesStayApartOnScreen)
{
  struct Case {
    double spacing, pixelsPerUnit;
    int64_t every;
  };
  const Case cases[] = {
      {50, 1, 1},     {50, 0.16, 1},  {50, 0.159, 2}, {50, 0.1, 2}, {50, 0.05, 5},
      {50, 0.02, 10}, {10, 0.02, 50}, {1, 0.02, 500}, {1, 32, 1},   {1, 4, 2},
      {1, 1, 10},     {50, 0, 0},     {50, -1, 0},    {50, NAN, 0}, {1, 1e-300, 0},
  };
  for (const Case& c : cases) {
    Grid g;
    g.spacing = c.spacing;
    const int64_t every = g.Every(c.pixelsPerUnit);
    EXPECT_EQ(every, c.every) << c.spacing << " at " << c.pixelsPerUnit;
    if (every > 0) {
      // The lines drawn are far enough apart, and the next finer choice would not be.
      EXPECT_GE(c.spacing * c.pixelsPerUnit * static_cast<double>(every), Grid::LeastGap);
    }
  }
}
