// Distances and hit tests: reach, ties and the midpoint rule.
#include <gtest/gtest.h>

#include "model/GraphLib.h"

TEST(Geometry, SegmentDistanceClampsToTheEnds)
{
  // Segment (0,0)-(10,0).
  EXPECT_DOUBLE_EQ(SegmentDistance(0, 10, -3, 0, 0, 4), 5.0);  // before the first end
  EXPECT_DOUBLE_EQ(SegmentDistance(0, 10, 13, 0, 0, 4), 5.0);  // beyond the second end
  EXPECT_DOUBLE_EQ(SegmentDistance(0, 10, 5, 0, 0, 4), 4.0);   // projection inside
  EXPECT_DOUBLE_EQ(SegmentDistance(2, 2, 5, 3, 3, 7), 5.0);    // zero-length segment
}

TEST(Geometry, DistanceConvertsBeforeArithmetic)
{
  Vertex v(0, 0);
  // 2^31-1 squared overflows 32-bit arithmetic; in floating point it does not.
  EXPECT_DOUBLE_EQ(Distance(2147483647, 0, v.x, v.y), 2147483647.0);
  EXPECT_DOUBLE_EQ(Distance(3, 4, v.x, v.y), 5.0);
}

TEST(Geometry, NearestVertex)
{
  VertexList vs;
  EXPECT_EQ(vs.NearestVertex(0, 0), -1);
  vs.Add("", std::make_shared<Vertex>(100, 100));
  EXPECT_EQ(vs.NearestVertex(-100000, 500000), 0);
  vs.Add("", std::make_shared<Vertex>(120, 100));  // 1: tie with 0 at x = 110
  vs.Add("", std::make_shared<Vertex>(100, 100));  // 2: on top of 0
  EXPECT_EQ(vs.NearestVertex(110, 100), 0);
  EXPECT_EQ(vs.NearestVertex(100, 100), 0);
  EXPECT_EQ(vs.NearestVertex(119, 100), 1);
  EXPECT_EQ(vs.VertexWithin(110, 100, 50), 0);
}

TEST(Geometry, VertexWithinReach)
{
  struct Case {
    double vx;
    int32_t r;
    int32_t expect;
  };
  const Case cases[] = {
      {19, 5, 0},   // reach raised to 20
      {20, 5, -1},  // exactly at the reach: missed
      {49.9, 50, 0}, {50, 50, -1}, {19.99, -7, 0},
  };
  for (const Case& c : cases) {
    VertexList vs;
    vs.Add("", std::make_shared<Vertex>(c.vx, 0));
    EXPECT_EQ(vs.VertexWithin(0, 0, c.r), c.expect) << "vx=" << c.vx << " r=" << c.r;
  }
  VertexList empty;
  EXPECT_EQ(empty.VertexWithin(0, 0, 1000), -1);
}

TEST(Geometry, NearestEdge)
{
  Graph g;
  EXPECT_EQ(g.NearestEdge(0, 0), -1);
  g.AddVertex(0, 0);
  g.AddVertex(100, 0);
  g.edges.Add("", 0, 1);
  EXPECT_EQ(g.NearestEdge(5000, -9000), 0);
  g.AddVertex(0, 100);
  g.edges.Add("", 0, 2);
  EXPECT_EQ(g.NearestEdge(10, 80), 1);
  EXPECT_EQ(g.NearestEdge(80, 10), 0);
}

TEST(Geometry, NearestEdgeExactTieUsesMidpoints)
{
  // Both edges end at vertex 0 = (0,0); the point (-10,-10) lies beyond it, so
  // both distances equal the distance to (0,0).
  Graph g;
  g.AddVertex(0, 0);
  g.AddVertex(100, 0);  // long edge, midpoint (50,0)
  g.AddVertex(0, 40);   // short edge, midpoint (0,20)
  g.edges.Add("", 0, 1);
  g.edges.Add("", 0, 2);
  EXPECT_EQ(g.NearestEdge(-10, -10), 1);  // the nearer midpoint wins although later
  // Equal midpoints: the lower index stays.
  Graph h;
  h.AddVertex(0, 0);
  h.AddVertex(40, 0);
  h.AddVertex(0, 40);
  h.edges.Add("", 0, 1);
  h.edges.Add("", 0, 2);
  EXPECT_EQ(h.NearestEdge(-10, -10), 0);
}

TEST(Geometry, ClipSegmentToABox)
{
  struct Case {
    double x1, y1, x2, y2;
    bool kept;
    double ex1, ey1, ex2, ey2;
  };
  const Case cases[] = {
      {1, 1, 9, 9, true, 1, 1, 9, 9},       // inside: unchanged
      {-10, 5, 20, 5, true, 0, 5, 10, 5},   // through: cut at both sides
      {5, -5, 5, 5, true, 5, 0, 5, 5},      // enters from the top
      {-5, -5, -1, 20, false, 0, 0, 0, 0},  // left of the box
      {12, 0, 20, 10, false, 0, 0, 0, 0},   // right of the box
      {3, 3, 3, 3, true, 3, 3, 3, 3},       // a point inside
  };
  for (const Case& c : cases) {
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(ClipSegment(x1, y1, x2, y2, 0, 0, 10, 10), c.kept) << c.x1 << "," << c.y1;
    if (c.kept) {
      EXPECT_DOUBLE_EQ(x1, c.ex1);
      EXPECT_DOUBLE_EQ(y1, c.ey1);
      EXPECT_DOUBLE_EQ(x2, c.ex2);
      EXPECT_DOUBLE_EQ(y2, c.ey2);
    }
  }
}
