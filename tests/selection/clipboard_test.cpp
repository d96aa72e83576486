// Copying the selected subgraph and pasting it back.
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "GraphLib.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;
using Edges = std::vector<Edge>;

TGraph Row(int32_t n)
{
  TGraph g;
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(10.0 * i, 100);
  return g;
}

TEST(Clipboard, PasteBeforeAnyCopyChangesNothing)
{
  TGraph g = Row(3);
  g.vertexSelection = {2, 0};
  g.fromClipboard();
  EXPECT_EQ(g.vertices.size(), 3);
  EXPECT_EQ(g.vertexSelection, (arrint{2, 0}));
}

TEST(Clipboard, EmptyCopyPastesNothingAndClearsTheSelection)
{
  TGraph g = Row(3);
  g.toClipboard();
  ASSERT_NE(g.clpVertices, nullptr);
  g.vertexSelection = {1};
  g.fromClipboard();
  EXPECT_EQ(g.vertices.size(), 3);
  EXPECT_TRUE(g.vertexSelection.empty());
}

TEST(Clipboard, CopiesTheSubgraphInSelectionOrderAndStoredOrientation)
{
  TGraph g = Row(8);
  g.edges.Add("e25", 2, 5);
  g.edges.Add("out", 5, 7);
  g.edges.Add("e52", 5, 2);
  g.vertexSelection = {5, 2};
  g.toClipboard();
  ASSERT_EQ(g.clpVertices->size(), 2);
  EXPECT_EQ(g.clpVertices->Get(0)->id, "V5");
  EXPECT_EQ(g.clpVertices->Get(1)->id, "V2");
  EXPECT_EQ(g.clpEdges->sources, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(g.clpEdges->targets, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(g.clpEdges->ids, (std::vector<std::string>{"e25", "e52"}));
  g.fromClipboard();
  EXPECT_EQ(g.vertices.size(), 10);
  EXPECT_EQ(g.vertices.Get(8)->id, "V5");
  EXPECT_EQ(g.vertices.Get(9)->id, "V2");
  EXPECT_EQ(g.vertexSelection, (arrint{8, 9}));
  const Edges all = EdgeList(g);
  EXPECT_EQ(Edges(all.begin() + 3, all.end()), (Edges{{9, 8, "e25"}, {8, 9, "e52"}}));
}

TEST(Clipboard, OffsetIsTheVertexSizeAtPasteTime)
{
  TGraph g = Points({{100, 100}});
  g.vertexSelection = {0};
  g.toClipboard();
  g.fromClipboard();
  EXPECT_EQ(g.vertices.Get(1)->x, 150);
  EXPECT_EQ(g.vertices.Get(1)->y, 150);
  g.config.vertexbrushsize = 30;
  g.fromClipboard();
  EXPECT_EQ(g.vertices.Get(2)->x, 130);
  EXPECT_EQ(g.vertices.Get(2)->y, 130);
  g.fromClipboard();
  EXPECT_EQ(g.vertices.Get(3)->x, 130);  // not cumulative: on top of the previous paste
  EXPECT_EQ(g.vertexSelection, (arrint{3}));
}

TEST(Clipboard, CopyIsIndependentOfTheGraph)
{
  TGraph g = Row(5);
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 0, 2);
  g.edges.Add("", 2, 4);
  g.vertexSelection = {0, 1, 2};
  g.toClipboard();
  EXPECT_EQ(g.clpVertices->size(), 3);
  EXPECT_EQ(g.clpEdges->size(), 3);
  g.selectionmove(1000, 1000);
  g.vertices.Get(0)->id = "moved";
  g.SelectToEmpty();
  g.fromClipboard();
  ASSERT_EQ(g.vertices.size(), 5);
  EXPECT_EQ(g.vertices.Get(2)->id, "V0");
  EXPECT_EQ(g.vertices.Get(2)->x, 50);
  EXPECT_EQ(g.vertices.Get(4)->x, 70);
  EXPECT_EQ(EdgeList(g), (Edges{{2, 3, "E0"}, {3, 4, "E1"}, {2, 4, "E2"}}));
  EXPECT_EQ(g.vertexSelection, (arrint{2, 3, 4}));
}

TEST(Clipboard, SecondCopyReplacesTheFirst)
{
  TGraph g = Row(5);
  g.edges.Add("", 0, 1);
  g.vertexSelection = {0, 1, 3};
  g.toClipboard();
  g.vertexSelection = {4};
  g.toClipboard();
  EXPECT_EQ(g.clpVertices->size(), 1);
  EXPECT_EQ(g.clpEdges->size(), 0);
  g.fromClipboard();
  EXPECT_EQ(g.vertices.size(), 6);
  EXPECT_EQ(g.vertices.Get(5)->id, "V4");
}

}  // namespace
