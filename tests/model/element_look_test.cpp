// What an element draws with (its own values over the appearance) and the
// vertex under the pointer, which follows each vertex's own size.
#include <gtest/gtest.h>

#include <random>

#include "GraphFixtures.h"
#include "model/ElementLook.h"
#include "model/GraphLib.h"

TEST(ElementLook, OwnValuesOverTheAppearanceOneByOne)
{
  Appearance a;
  struct Case {
    const char* what;
    VertexStyle style;
    VertexLook look;
  };
  const Case cases[] = {
      {"none", {}, {a.vertexFillColor, a.vertexOutlineColor, a.vertexSize, VertexShape::Circle}},
      {"fill", {0x123456, {}, {}, {}}, {0x123456, a.vertexOutlineColor, a.vertexSize, VertexShape::Circle}},
      {"outline", {{}, 0x654321, {}, {}}, {a.vertexFillColor, 0x654321, a.vertexSize, VertexShape::Circle}},
      {"size", {{}, {}, 7, {}}, {a.vertexFillColor, a.vertexOutlineColor, 7, VertexShape::Circle}},
      {"shape",
       {{}, {}, {}, VertexShape::Diamond},
       {a.vertexFillColor, a.vertexOutlineColor, a.vertexSize, VertexShape::Diamond}},
      {"all", {1, 2, 3, VertexShape::Square}, {1, 2, 3, VertexShape::Square}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vertex v;
    if (!c.style.empty())
      v.EditData().style = c.style;
    EXPECT_EQ(LookOf(a, v), c.look);
  }
  EdgeList edges;
  edges.Add("", 0, 1);
  edges.Add("", 1, 2);
  edges.EditData(1).style = EdgeStyle{0x00AABBCC, {}, EdgeDash::Dotted};
  EXPECT_EQ(LookOf(a, edges, 0), (EdgeLook{a.edgeColor, a.edgeWidth, EdgeDash::Solid}));
  EXPECT_EQ(LookOf(a, edges, 1), (EdgeLook{0x00AABBCC, a.edgeWidth, EdgeDash::Dotted}));
  EXPECT_FALSE(AnyVertexStyle(Points({{0, 0}}).vertices));
  EXPECT_TRUE(AnyEdgeStyle(edges));
}

TEST(VertexUnder, WithoutOwnSizesItIsTheVertexWithinTheAppearancesReach)
{
  for (int32_t size : {5, 20, 50}) {
    Graph g = Points({{0, 0}, {30, 0}, {30, 0}, {-40, 25}, {100, 100}});
    g.appearance.vertexSize = size;
    g.vertices.vertices[1]->EditData().style.fillColor = 0x00FF0000;  // a style, but no size of its own
    std::mt19937 rng(size);
    std::uniform_real_distribution<double> u(-150, 150);
    for (int i = 0; i < 2000; ++i) {
      const double x = u(rng), y = u(rng);
      ASSERT_EQ(VertexUnder(g.vertices, g.appearance, x, y), g.vertices.VertexWithin(x, y, size)) << x << "," << y;
    }
  }
}

TEST(VertexUnder, EachVertexReachesAsFarAsItsOwnSize)
{
  // A large vertex at 0, a small one at 60 and one of the appearance's size
  // (10) at 200.
  Graph g = Points({{0, 0}, {60, 0}, {200, 0}, {200, 0}});
  g.appearance.vertexSize = 10;
  g.vertices.vertices[0]->EditData().style.size = 100;
  g.vertices.vertices[1]->EditData().style.size = 5;
  struct Case {
    double x, y;
    int32_t hit;
  };
  for (const Case c : {Case{40, 0, 0},     // nearer to the small one, but beyond its reach of 20
                       Case{45, 0, 1},     // within the small one's reach: the nearer wins
                       Case{99.9, 0, 0},   // beyond the small one, within the large one
                       Case{-99.9, 0, 0},  // the large one's own reach
                       Case{-100, 0, -1},  // not below it
                       Case{0, 100, -1}, Case{60, 19.9, 1}, Case{60, -20, 0},
                       Case{219.9, 0, 2},  // the appearance's size is below 20: reach 20, lower index of a pair
                       Case{220, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(VertexUnder(g.vertices, g.appearance, c.x, c.y), c.hit);
  }
  EXPECT_EQ(VertexUnder(VertexList{}, g.appearance, 0, 0), -1);
}
