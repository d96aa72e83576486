// The graph objects: defaults, labels, vertex sharing.
#include <gtest/gtest.h>

#include "GraphLib.h"

TEST(Model, NewGraphIsEmptyWithDefaults)
{
  TGraph g;
  EXPECT_EQ(g.vertices.size(), 0);
  EXPECT_EQ(g.edges.size(), 0);
  EXPECT_TRUE(g.vertexSelection.empty());
  EXPECT_EQ(g.SelectedEdge, -1);
  EXPECT_EQ(g.initvertex, nullptr);
  EXPECT_EQ(g.finalvertex, nullptr);
  EXPECT_EQ(g.clpVertices, nullptr);
  EXPECT_EQ(g.clpEdges, nullptr);
  EXPECT_EQ(g.Image, nullptr);
  const TConfig& c = g.config;
  EXPECT_EQ(c.vertexpencolor, 7798844);
  EXPECT_EQ(c.vertexbrushcolor, 16777088);
  EXPECT_EQ(c.vertexbrushsize, 50);
  EXPECT_EQ(c.initvertexpencolor, 255);
  EXPECT_EQ(c.initvertexbrushcolor, 65535);
  EXPECT_EQ(c.finalvertexpencolor, 65535);
  EXPECT_EQ(c.finalvertexbrushcolor, 8388736);
  EXPECT_EQ(c.selectvertexpencolor, 65280);
  EXPECT_EQ(c.selectvertexbrushcolor, 8421504);
  EXPECT_EQ(c.edgecolor, 16711680);
  EXPECT_EQ(c.edgesize, 10);
  EXPECT_EQ(c.selectorcolor, 0);
  EXPECT_EQ(c.selectorsize, 0);
  EXPECT_FALSE(c.showvertexlabels);
  EXPECT_FALSE(c.showedgelabels);
  EXPECT_EQ(c.fontsize, 20);
  EXPECT_TRUE(c.id.empty());
}

TEST(Model, VertexLabelsFollowTheCurrentCount)
{
  TGraph g;
  for (int i = 0; i < 3; ++i)
    g.AddVertex(i, i);
  EXPECT_EQ(g.vertices.Get(0)->id, "V0");
  EXPECT_EQ(g.vertices.Get(2)->id, "V2");
  g.DeleteVertex(0);
  g.AddVertex(9, 9);
  EXPECT_EQ(g.vertices.Get(2)->id, "V2");
  EXPECT_EQ(g.vertices.Get(0)->id, "V1");
}

TEST(Model, AddWithLabelReplacesTheVertexLabel)
{
  TVertices vs;
  auto v = std::make_shared<TVertex>(1, 2);
  v->id = "old";
  vs.Add("mine", v);
  EXPECT_EQ(vs.Get(0)->id, "mine");
  vs.Add("", std::make_shared<TVertex>(0, 0));
  EXPECT_EQ(vs.Get(1)->id, "V1");
}

TEST(Model, EdgeLabelsAndGetOnEmptyList)
{
  TEdges es;
  es.Add("", 0, 1);
  es.Add("x", 1, 2);
  es.Add("", 2, 3);
  EXPECT_EQ(es.ids, (std::vector<std::string>{"E0", "x", "E2"}));
  TVertices vs;
  EXPECT_EQ(vs.Get(0), nullptr);
}

TEST(Model, CloneAndMoveKeepFractionsAndIndependence)
{
  TVertex v(1.25, -3.5);
  v.id = "A";
  auto c = v.clone();
  c->move(0.5, 0.25);
  EXPECT_DOUBLE_EQ(c->x, 1.75);
  EXPECT_DOUBLE_EQ(c->y, -3.25);
  EXPECT_EQ(c->id, "A");
  EXPECT_DOUBLE_EQ(v.x, 1.25);
  EXPECT_DOUBLE_EQ(v.y, -3.5);
}

TEST(Model, CopyArrIsIndependent)
{
  arrint a{5, 2, 7};
  arrint b = CopyArr(a);
  b[0] = 1;
  EXPECT_EQ(a, (arrint{5, 2, 7}));
  EXPECT_EQ(b, (arrint{1, 2, 7}));
}

TEST(Model, RemovedVertexStaysValidThroughInitvertex)
{
  TGraph g;
  g.AddVertex(10, 20);
  g.AddVertex(30, 40);
  g.initvertex = g.vertices.Get(0);
  std::weak_ptr<TVertex> watch = g.initvertex;
  g.DeleteVertex(0);
  ASSERT_NE(g.initvertex, nullptr);
  EXPECT_DOUBLE_EQ(g.initvertex->x, 10);
  EXPECT_EQ(g.initvertex->id, "V0");
  g.initvertex.reset();
  EXPECT_TRUE(watch.expired());  // released once nobody refers to it
}
