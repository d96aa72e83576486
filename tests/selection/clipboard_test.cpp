// Copying the selected subgraph and pasting it back.
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "model/GraphLib.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;
using Edges = std::vector<Edge>;

// Vertex i lies at (10 * i, 100) and is labelled V followed by i, which lets the tests recognise a
// pasted vertex by label and x.
Graph Row(int32_t n)
{
  Graph g;
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(10.0 * i, 100);
  return g;
}

TEST(Clipboard, PasteBeforeAnyCopyChangesNothing)
{
  Graph g = Row(3);
  g.selection = {2, 0};
  g.Paste();
  EXPECT_EQ(g.vertices.size(), 3);
  // With no clipboard at all the selection stays, whereas pasting an empty copy clears it.
  EXPECT_EQ(g.selection, (IndexList{2, 0}));
}

TEST(Clipboard, EmptyCopyPastesNothingAndClearsTheSelection)
{
  Graph g = Row(3);
  g.CopySelection();
  ASSERT_NE(g.clipboardVertices, nullptr);
  g.selection = {1};
  g.Paste();
  EXPECT_EQ(g.vertices.size(), 3);
  EXPECT_TRUE(g.selection.empty());
}

TEST(Clipboard, CopiesTheSubgraphInSelectionOrderAndStoredOrientation)
{
  Graph g = Row(8);
  g.edges.Add("e25", 2, 5);
  g.edges.Add("out", 5, 7);
  g.edges.Add("e52", 5, 2);
  g.selection = {5, 2};
  g.CopySelection();
  ASSERT_EQ(g.clipboardVertices->size(), 2);
  EXPECT_EQ(g.clipboardVertices->Get(0)->label, "V5");
  EXPECT_EQ(g.clipboardVertices->Get(1)->label, "V2");
  // Selection {5, 2} puts vertex 5 at place 0 and vertex 2 at place 1, so e25 becomes (1, 0) and
  // e52 becomes (0, 1). The edge to vertex 7 is dropped because that end is not selected.
  EXPECT_EQ(g.clipboardEdges->sources, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(g.clipboardEdges->targets, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(g.clipboardEdges->labels, (std::vector<Label>{"e25", "e52"}));
  g.Paste();
  EXPECT_EQ(g.vertices.size(), 10);
  EXPECT_EQ(g.vertices.Get(8)->label, "V5");
  EXPECT_EQ(g.vertices.Get(9)->label, "V2");
  EXPECT_EQ(g.selection, (IndexList{8, 9}));
  const Edges all = EdgesOf(g);
  // The first three edges are the originals. The pasted vertices begin at index 8, so (1, 0) turns
  // into (9, 8).
  EXPECT_EQ(Edges(all.begin() + 3, all.end()), (Edges{{9, 8, "e25"}, {8, 9, "e52"}}));
}

TEST(Clipboard, OffsetIsTheVertexSizeAtPasteTime)
{
  Graph g = Points({{100, 100}});
  g.selection = {0};
  g.CopySelection();
  g.Paste();
  EXPECT_EQ(g.vertices.Get(1)->x, 150);
  EXPECT_EQ(g.vertices.Get(1)->y, 150);
  g.appearance.vertexSize = 30;
  g.Paste();
  EXPECT_EQ(g.vertices.Get(2)->x, 130);
  EXPECT_EQ(g.vertices.Get(2)->y, 130);
  g.Paste();
  EXPECT_EQ(g.vertices.Get(3)->x, 130);  // not cumulative: on top of the previous paste
  EXPECT_EQ(g.selection, (IndexList{3}));
}

TEST(Clipboard, CopyIsIndependentOfTheGraph)
{
  Graph g = Row(5);
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 0, 2);
  g.edges.Add("", 2, 4);
  g.selection = {0, 1, 2};
  g.CopySelection();
  EXPECT_EQ(g.clipboardVertices->size(), 3);
  EXPECT_EQ(g.clipboardEdges->size(), 3);
  // The move, the new label and the deletion all come after the copy, and none of them may reach
  // the clipboard.
  g.MoveSelection(1000, 1000);
  g.vertices.Get(0)->label = "moved";
  g.DeleteSelected();
  g.Paste();
  ASSERT_EQ(g.vertices.size(), 5);
  EXPECT_EQ(g.vertices.Get(2)->label, "V0");
  // Two vertices remain after the deletion, so the pasted ones are 2 to 4. V0 was copied at x = 0
  // and lands at 0 + 50, V2 at 20 + 50.
  EXPECT_EQ(g.vertices.Get(2)->x, 50);
  EXPECT_EQ(g.vertices.Get(4)->x, 70);
  EXPECT_EQ(EdgesOf(g), (Edges{{2, 3, "E0"}, {3, 4, "E1"}, {2, 4, "E2"}}));
  EXPECT_EQ(g.selection, (IndexList{2, 3, 4}));
}

TEST(Clipboard, SecondCopyReplacesTheFirst)
{
  Graph g = Row(5);
  g.edges.Add("", 0, 1);
  g.selection = {0, 1, 3};
  g.CopySelection();
  g.selection = {4};
  g.CopySelection();
  EXPECT_EQ(g.clipboardVertices->size(), 1);
  // Vertex 4 has no edges, so the edge 0-1 of the first copy must be gone as well.
  EXPECT_EQ(g.clipboardEdges->size(), 0);
  g.Paste();
  EXPECT_EQ(g.vertices.size(), 6);
  EXPECT_EQ(g.vertices.Get(5)->label, "V4");
}

}  // namespace
