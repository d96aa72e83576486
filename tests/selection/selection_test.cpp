// Building, moving and deleting the selection.
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;

// The vertices stand 100 apart on the x axis, so index i is at x = 100 * i; the append test below
// counts on these positions.
Graph Row(int32_t n)
{
  Graph g;
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(100.0 * i, 0);
  return g;
}

std::vector<std::string> Labels(const Graph& g)
{
  std::vector<std::string> out;
  for (const VertexPtr& v : g.vertices.vertices)
    out.push_back(v->label);
  return out;
}

TEST(Selection, SelectKeepsOrderAndRefusesDuplicates)
{
  Graph g = Row(6);
  // The second 4 and the second 1 are dropped, and the first of each keeps its place: 4, 1, 5.
  for (int32_t k : {4, 1, 4, 5, 1})
    g.Select(k);
  EXPECT_EQ(g.selection, (IndexList{4, 1, 5}));
}

TEST(Selection, SelectAllDiscardsThePreviousSelection)
{
  Graph empty;
  empty.SelectAll();
  EXPECT_TRUE(empty.selection.empty());
  Graph g = Row(4);
  // Out of order and partial on purpose: appending to it would give 3, 1, 0, 2 instead of index
  // order.
  g.selection = {3, 1};
  g.SelectAll();
  EXPECT_EQ(g.selection, (IndexList{0, 1, 2, 3}));
}

TEST(Selection, InvertSelectionIsAscending)
{
  struct Case {
    IndexList before, after;
  };
  // The order of the old selection has no influence on the result; {5, 2} and {3, 0, 5, 1} both
  // give ascending indices.
  const Case cases[] = {
      {{}, {0, 1, 2, 3, 4, 5}},
      {{0, 1, 2, 3, 4, 5}, {}},
      {{5, 2}, {0, 1, 3, 4}},
      {{3, 0, 5, 1}, {2, 4}},
  };
  for (const Case& c : cases) {
    Graph g = Row(6);
    g.selection = c.before;
    g.InvertSelection();
    EXPECT_EQ(g.selection, c.after);
  }
  // Inverting twice restores the set but not its order: {5, 2} becomes {0, 1, 3, 4} and then {2,
  // 5}.
  Graph g = Row(6);
  g.selection = {5, 2};
  g.InvertSelection();
  g.InvertSelection();
  EXPECT_EQ(g.selection, (IndexList{2, 5}));
}

TEST(Selection, SelectInRectangleNormalisesCornersAndIncludesTheBounds)
{
  // Points 0 and 2 lie exactly on corners of the rectangle 10..100 by 5..50, and 3 lies inside.
  // Points 1, 4 and 5 miss one bound narrowly (9.5, 100.01 and 4.99), so a tolerance in the
  // comparison would show up here.
  const std::vector<std::pair<double, double>> pts = {{10, 50},     {9.5, 20},  {100, 5}, {55.5, 30.25},
                                                      {100.01, 20}, {50, 4.99}, {-20, 30}};
  // The same rectangle given from three different pairs of opposite corners.
  for (auto [x1, y1, x2, y2] : {std::tuple{100, 50, 10, 5}, std::tuple{10, 5, 100, 50}, std::tuple{10, 50, 100, 5}}) {
    Graph g = Points(pts);
    g.SelectInRectangle(x1, y1, x2, y2);
    EXPECT_EQ(g.selection, (IndexList{0, 2, 3}));
  }
  Graph neg = Points(pts);
  neg.SelectInRectangle(-30, 0, 0, 40);
  EXPECT_EQ(neg.selection, (IndexList{6}));
}

TEST(Selection, SelectInRectangleAppendsAfterTheExistingEntries)
{
  Graph g = Row(5);
  g.selection = {3};
  // The rectangle covers all five vertices. 3 is already selected and stays in front, the others
  // follow by index, and the second call finds nothing to add.
  g.SelectInRectangle(-10, -10, 500, 10);
  EXPECT_EQ(g.selection, (IndexList{3, 0, 1, 2, 4}));
  g.SelectInRectangle(-10, -10, 500, 10);
  EXPECT_EQ(g.selection, (IndexList{3, 0, 1, 2, 4}));
}

TEST(Selection, MoveSelectionKeepsFractionsAndLeavesOthers)
{
  // The fractions used here are exact in binary, so the sums can be compared with EXPECT_EQ,
  // without a tolerance.
  Graph g = Points({{1, 1}, {10, 20}, {-3.25, 0.5}});
  g.selection = {2, 1};
  g.MoveSelection(2.5, -1);
  EXPECT_EQ(g.vertices.Get(0)->x, 1);
  EXPECT_EQ(g.vertices.Get(0)->y, 1);
  EXPECT_EQ(g.vertices.Get(1)->x, 12.5);
  EXPECT_EQ(g.vertices.Get(1)->y, 19);
  EXPECT_EQ(g.vertices.Get(2)->x, -0.75);
  EXPECT_EQ(g.vertices.Get(2)->y, -0.5);
}

TEST(Selection, DeleteSelectedWithNothingSelectedChangesNothing)
{
  Graph g = Row(3);
  g.edges.Add("", 0, 1);
  Scene s(g);
  s.startVertex = g.vertices.Get(1);
  s.hoverVertex = g.vertices.Get(2);
  s.DeleteSelected();
  EXPECT_EQ(g.vertices.size(), 3);
  EXPECT_EQ(g.edges.size(), 1);
  EXPECT_EQ(s.startVertex, g.vertices.Get(1));
  EXPECT_EQ(s.hoverVertex, g.vertices.Get(2));
}

TEST(Selection, DeleteSelectedDeletesExactlyTheSelectedWhateverTheOrder)
{
  // Both orders must give the same graph. Were the indices simply used in the order given,
  // removing 1 first would shift V3 to index 2, and index 3 would then hit V4.
  for (const IndexList& sel : {IndexList{1, 3}, IndexList{3, 1}}) {
    Graph g = Row(5);
    for (int32_t i = 0; i < 4; ++i)
      g.edges.Add("", i, i + 1);
    g.selection = sel;
    Scene s(g);
    s.startVertex = g.vertices.Get(3);
    const VertexPtr removed = s.startVertex;
    // V0 is not deleted, yet hoverVertex must be null afterwards as well.
    s.hoverVertex = g.vertices.Get(0);
    s.DeleteSelected();
    EXPECT_EQ(Labels(g), (std::vector<std::string>{"V0", "V2", "V4"}));
    EXPECT_EQ(g.edges.size(), 0);
    EXPECT_TRUE(g.selection.empty());
    EXPECT_EQ(s.startVertex, nullptr);
    EXPECT_EQ(s.hoverVertex, nullptr);
    EXPECT_EQ(removed->label, "V3");  // still a valid object
  }
}

TEST(Selection, DeleteSelectedReplaysTheLastEdgeMoves)
{
  struct Case {
    IndexList selection;
    std::vector<Edge> edges;
  };
  // Edges A(0,1) B(2,3) C(1,2) D(3,4) F(2,4). Deleting vertex 1 scans down:
  // C's slot takes F, then A's slot takes D.
  const Case cases[] = {
      {{1}, {{2, 3, "D"}, {1, 2, "B"}, {1, 3, "F"}}},
      {{4}, {{0, 1, "A"}, {2, 3, "B"}, {1, 2, "C"}}},
      {{1, 4}, {{1, 2, "B"}}},
      {{4, 1}, {{1, 2, "B"}}},
      {{0, 4, 2}, {}},
      {{3}, {{0, 1, "A"}, {2, 3, "F"}, {1, 2, "C"}}},
  };
  for (const Case& c : cases) {
    Graph g = Row(5);
    g.edges.Add("A", 0, 1);
    g.edges.Add("B", 2, 3);
    g.edges.Add("C", 1, 2);
    g.edges.Add("D", 3, 4);
    g.edges.Add("F", 2, 4);
    g.selection = c.selection;
    g.DeleteSelected();
    EXPECT_EQ(EdgesOf(g), c.edges) << "selection of " << c.selection.size();
    EXPECT_EQ(g.vertices.size(), 5 - static_cast<int32_t>(c.selection.size()));
  }
}

TEST(Selection, DeleteSelectedAfterSelectAllEmptiesTheGraph)
{
  Graph g = Row(6);
  g.edges.Add("", 5, 0);
  // A loop has the same vertex at both ends and must still be removed just once.
  g.edges.Add("", 2, 2);
  g.edges.Add("", 1, 4);
  g.SelectAll();
  g.DeleteSelected();
  EXPECT_EQ(g.vertices.size(), 0);
  EXPECT_EQ(g.edges.size(), 0);
  EXPECT_TRUE(g.selection.empty());
}

}  // namespace
