// Align, distribute, stack, turn and mirror: exact positions on small sets,
// and quarter turns and mirrors that never drift.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "GraphFixtures.h"
#include "layouts/Placement.h"

namespace {

using Spots = std::vector<Point>;

std::string Text(const Spots& points)
{
  std::string s;
  for (const Point& p : points)
    s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
  return s;
}

bool Same(const Spots& a, const Spots& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y)
      return false;
  return true;
}

// Box 10..40 x 5..25: centre (25, 15). Selection order is not x order.
const Spots kFour = {{40, 5}, {10, 25}, {20, 10}, {30, 20}};

struct PlaceCase {
  const char* what;
  PlaceCommand how;
  Spots in;
  Spots out;
};

const PlaceCase kPlaceCases[] = {
    {"left", PlaceCommand::AlignLeft, kFour, {{10, 5}, {10, 25}, {10, 10}, {10, 20}}},
    {"centre", PlaceCommand::AlignCentre, kFour, {{25, 5}, {25, 25}, {25, 10}, {25, 20}}},
    {"right", PlaceCommand::AlignRight, kFour, {{40, 5}, {40, 25}, {40, 10}, {40, 20}}},
    {"top", PlaceCommand::AlignTop, kFour, {{40, 5}, {10, 5}, {20, 5}, {30, 5}}},
    {"middle", PlaceCommand::AlignMiddle, kFour, {{40, 15}, {10, 15}, {20, 15}, {30, 15}}},
    {"bottom", PlaceCommand::AlignBottom, kFour, {{40, 25}, {10, 25}, {20, 25}, {30, 25}}},
    {"centre of a half", PlaceCommand::AlignCentre, {{0, 0}, {3, 1}}, {{1.5, 0}, {1.5, 1}}},
    // x order 10, 20, 30, 40 already even; uneven ones are spread out.
    {"distribute even", PlaceCommand::DistributeHorizontally, kFour, kFour},
    {"distribute x",
     PlaceCommand::DistributeHorizontally,
     {{90, 1}, {0, 2}, {10, 3}, {80, 4}},
     {{90, 1}, {0, 2}, {30, 3}, {60, 4}}},
    {"distribute y",
     PlaceCommand::DistributeVertically,
     {{1, 0}, {2, 5}, {3, 7}, {4, 90}},
     {{1, 0}, {2, 30}, {3, 60}, {4, 90}}},
    // Equal x: the selection order decides which is first.
    {"distribute ties",
     PlaceCommand::DistributeHorizontally,
     {{0, 0}, {0, 1}, {0, 2}, {9, 3}},
     {{0, 0}, {3, 1}, {6, 2}, {9, 3}}},
    {"distribute two", PlaceCommand::DistributeHorizontally, {{5, 0}, {1, 1}}, {{5, 0}, {1, 1}}},
    // Centre (25, 15): (40, 5) is (15, -10) from it.
    {"rotate left", PlaceCommand::RotateLeft, kFour, {{15, 0}, {35, 30}, {20, 20}, {30, 10}}},
    {"rotate right", PlaceCommand::RotateRight, kFour, {{35, 30}, {15, 0}, {30, 10}, {20, 20}}},
    {"reflect horizontally", PlaceCommand::ReflectHorizontally, kFour, {{10, 5}, {40, 25}, {30, 10}, {20, 20}}},
    {"reflect vertically", PlaceCommand::ReflectVertically, kFour, {{40, 25}, {10, 5}, {20, 20}, {30, 10}}},
    // Box 0..3 x 0..2: centre (1.5, 1), one coordinate a half: turns give halves.
    {"rotate about a half", PlaceCommand::RotateLeft, {{0, 0}, {3, 2}}, {{0.5, 2.5}, {2.5, -0.5}}},
    {"one point", PlaceCommand::RotateLeft, {{7, 9}}, {{7, 9}}},
    {"none", PlaceCommand::AlignLeft, {}, {}},
};

TEST(Placement, EachCommandGivesExactPositions)
{
  for (const PlaceCase& c : kPlaceCases) {
    SCOPED_TRACE(c.what);
    const Spots out = Placed(c.in, c.how);
    EXPECT_TRUE(Same(out, c.out)) << Text(out);
  }
}

TEST(Placement, StacksFollowTheFirstInSelectionOrder)
{
  const struct {
    Stacking how;
    double spacing;
    Spots out;
  } cases[] = {
      {Stacking::Row, 100, {{40, 5}, {140, 5}, {240, 5}, {340, 5}}},
      {Stacking::Column, 100, {{40, 5}, {40, 105}, {40, 205}, {40, 305}}},
      {Stacking::Row, 2.5, {{40, 5}, {42.5, 5}, {45, 5}, {47.5, 5}}},
  };
  for (const auto& c : cases) {
    const Spots out = Stacked(kFour, c.how, c.spacing);
    EXPECT_TRUE(Same(out, c.out)) << Text(out);
  }
}

TEST(Placement, TypedAnglesOfQuarterTurnsAreExactOthersTurnAboutTheCentre)
{
  for (const auto& [degrees, how] :
       {std::pair(90.0, PlaceCommand::RotateLeft), std::pair(-90.0, PlaceCommand::RotateRight),
        std::pair(450.0, PlaceCommand::RotateLeft), std::pair(270.0, PlaceCommand::RotateRight),
        std::pair(-270.0, PlaceCommand::RotateLeft)}) {
    SCOPED_TRACE(degrees);
    EXPECT_TRUE(Same(Rotated(kFour, degrees), Placed(kFour, how)));
  }
  EXPECT_TRUE(Same(Rotated(kFour, 360), kFour));
  EXPECT_TRUE(Same(Rotated(kFour, 180), Placed(Placed(kFour, PlaceCommand::RotateLeft), PlaceCommand::RotateLeft)));
  // 45° anticlockwise on screen: (1, 0) from the centre goes up and right.
  const Spots turned = Rotated({{0, 0}, {2, 0}}, 45);
  const double h = std::sqrt(0.5);
  EXPECT_NEAR(turned[0].x, 1 - h, 1e-12);
  EXPECT_NEAR(turned[0].y, h, 1e-12);
  EXPECT_NEAR(turned[1].x, 1 + h, 1e-12);
  EXPECT_NEAR(turned[1].y, -h, 1e-12);
  EXPECT_TRUE(Same(Rotated(kFour, std::nan("")), kFour));
}

// The eight symmetries of the square as integer matrices acting on the offset
// from the centre, which none of them moves: the oracle composes the steps
// and applies them once.
using Matrix = std::array<int, 4>;  // row by row, y downwards

Matrix MatrixOf(PlaceCommand how)
{
  switch (how) {
  case PlaceCommand::RotateLeft:
    return {0, 1, -1, 0};
  case PlaceCommand::RotateRight:
    return {0, -1, 1, 0};
  case PlaceCommand::ReflectHorizontally:
    return {-1, 0, 0, 1};
  default:
    return {1, 0, 0, -1};
  }
}

Matrix Times(const Matrix& a, const Matrix& b)
{
  return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3]};
}

TEST(Placement, QuarterTurnsAndMirrorsNeverDrift)
{
  // Grid points with a box centre on integers in x and halves in y, far from the origin.
  const Spots start = {{1000003, -2000001}, {1000017, -1999990}, {1000010, -1999995}, {999999, -2000000}};
  const Rect b = BoundsOf(start);
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;

  for (const auto& [how, period] :
       {std::pair(PlaceCommand::RotateLeft, 4), std::pair(PlaceCommand::RotateRight, 4),
        std::pair(PlaceCommand::ReflectHorizontally, 2), std::pair(PlaceCommand::ReflectVertically, 2)}) {
    Spots p = start;
    for (int i = 0; i < 1000; ++i) {
      p = Placed(p, how);
      if ((i + 1) % period == 0) {
        ASSERT_TRUE(Same(p, start)) << i << ": " << Text(p);
      }
    }
  }

  const PlaceCommand steps[] = {PlaceCommand::RotateLeft, PlaceCommand::RotateRight, PlaceCommand::ReflectHorizontally,
                                PlaceCommand::ReflectVertically};
  std::mt19937 random(31);
  Spots p = start;
  Matrix m = {1, 0, 0, 1};
  for (int i = 0; i < 1000; ++i) {
    const PlaceCommand how = steps[random() % 4];
    p = Placed(p, how);
    m = Times(MatrixOf(how), m);
  }
  Spots expected;
  for (const Point& q : start) {
    const double dx = q.x - cx, dy = q.y - cy;
    expected.push_back({cx + m[0] * dx + m[1] * dy, cy + m[2] * dx + m[3] * dy});
  }
  EXPECT_TRUE(Same(p, expected)) << Text(p) << "\n" << Text(expected);
}

TEST(Placement, TheSelectionMovesInItsOrderAndNothingElse)
{
  Graph g = Points({{0, 0}, {10, 20}, {30, 40}, {50, 60}});
  g.selection = {3, 1};
  const std::vector<Point> selected = SelectedPoints(g);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[0].x, 50);
  EXPECT_EQ(selected[1].y, 20);
  PlaceSelection(g, Placed(selected, PlaceCommand::AlignLeft));
  EXPECT_EQ(g.vertices.Get(3)->x, 10);
  EXPECT_EQ(g.vertices.Get(3)->y, 60);
  EXPECT_EQ(g.vertices.Get(1)->x, 10);
  EXPECT_EQ(g.vertices.Get(0)->x, 0);
  EXPECT_EQ(g.vertices.Get(2)->x, 30);
}

}  // namespace

namespace {

bool AllOnGrid(const Spots& points, const Grid& grid)
{
  for (const Point& p : points)
    if (!grid.OnGrid(p.x, p.y))
      return false;
  return true;
}

Point BoxCentre(const Spots& points)
{
  const Rect b = BoundsOf(points);
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

struct GridShape {
  const char* what;
  double spacing;
  Spots start;
  Spots left;  // after one quarter turn to the left
};

// A box an odd number of steps across one way and even the other has its
// centre half a step off in one coordinate: about it, grid points would turn
// to half steps. With the grid on they turn about a point half a step away.
const GridShape kGridShapes[] = {
    // Centre (25, 0): turned about (0, 0).
    {"a pair", 50, {{0, 0}, {50, 0}}, {{0, 0}, {0, -50}}},
    // Centre (50, 75): turned about (50, 50).
    {"odd high", 50, {{0, 0}, {0, 150}, {100, 100}}, {{0, 100}, {150, 100}, {100, 0}}},
    // Centre (50, 50) keeps grid points on the grid: the box's centre, as without the grid.
    {"even", 50, {{0, 0}, {100, 50}, {50, 100}}, {{0, 100}, {50, 0}, {100, 50}}},
    // The middle of a grid square keeps them too: centre (75, 25).
    {"odd both ways", 50, {{0, 0}, {150, 50}}, {{50, 100}, {100, -50}}},
    {"far and negative", 12.5, {{-1000000, 2000000}, {-999962.5, 2000025}, {-999975, 2000100}}, {}},
};

}  // namespace

TEST(Placement, OnTheGridQuarterTurnsKeepGridPointsAndNeverWander)
{
  const PlaceCommand steps[] = {PlaceCommand::RotateLeft, PlaceCommand::RotateRight, PlaceCommand::ReflectHorizontally,
                                PlaceCommand::ReflectVertically};
  for (const GridShape& shape : kGridShapes) {
    SCOPED_TRACE(shape.what);
    const Grid grid{shape.spacing, true, false};
    ASSERT_TRUE(AllOnGrid(shape.start, grid));
    const Spots left = Placed(shape.start, PlaceCommand::RotateLeft, &grid);
    if (!shape.left.empty()) {
      EXPECT_TRUE(Same(left, shape.left)) << Text(left);
    }
    EXPECT_TRUE(Same(Rotated(shape.start, 90, &grid), left));
    // Back exactly: four turns either way, and a turn each way.
    for (const PlaceCommand how : {PlaceCommand::RotateLeft, PlaceCommand::RotateRight}) {
      Spots p = shape.start;
      for (int i = 0; i < 4; ++i)
        p = Placed(p, how, &grid);
      EXPECT_TRUE(Same(p, shape.start)) << Text(p);
    }
    EXPECT_TRUE(Same(Placed(left, PlaceCommand::RotateRight, &grid), shape.start));

    // 1,000 steps at random: on the grid after every one, the shape as the
    // composed symmetries make it about its box's centre, and that centre
    // never more than one step (across) from where it was.
    const Point c0 = BoxCentre(shape.start);
    std::mt19937 random(7);
    Spots p = shape.start;
    Matrix m = {1, 0, 0, 1};
    for (int i = 0; i < 1000; ++i) {
      const PlaceCommand how = steps[random() % 4];
      p = Placed(p, how, &grid);
      m = Times(MatrixOf(how), m);
      ASSERT_TRUE(AllOnGrid(p, grid)) << i << ": " << Text(p);
      const Point c = BoxCentre(p);
      ASSERT_LE(std::abs(c.x - c0.x) + std::abs(c.y - c0.y), shape.spacing) << i;
      for (size_t k = 0; k < p.size(); ++k) {
        const double dx = shape.start[k].x - c0.x, dy = shape.start[k].y - c0.y;
        ASSERT_EQ(p[k].x - c.x, m[0] * dx + m[1] * dy) << i;
        ASSERT_EQ(p[k].y - c.y, m[2] * dx + m[3] * dy) << i;
      }
    }
  }
  // Off the grid, or with the grid off, the box's centre as ever.
  const Grid grid{50, true, false};
  EXPECT_TRUE(Same(Placed({{0, 0}, {50, 0}}, PlaceCommand::RotateLeft), Spots{{25, 25}, {25, -25}}));
  EXPECT_TRUE(Same(Placed({{0, 0}, {50, 1}}, PlaceCommand::RotateLeft, &grid),
                   Placed({{0, 0}, {50, 1}}, PlaceCommand::RotateLeft)));
}
