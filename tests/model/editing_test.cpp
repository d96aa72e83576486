// Adding and removing edges and vertices, with the renumbering rules.
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"

using Edge = std::tuple<int32_t, int32_t, std::string>;

// The ends are stored with the lower index first, so adding (1, 0) gives edge 0-1, and the next
// two calls find it whichever way round they name it. In a graph without vertices the ends resolve
// to nothing and no edge is made.
TEST(Editing, AddEdgeRefusesLoopsAndDuplicates)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  auto v0 = *g.vertices.Get(0), v1 = *g.vertices.Get(1);
  g.AddEdge(v0, v0);
  EXPECT_EQ(g.edges.size(), 0);
  g.AddEdge(v1, v0);
  g.AddEdge(v0, v1);
  g.AddEdge(v1, v0);
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{0, 1, "E0"}}));
  Graph empty;
  empty.AddEdge(v0, v1);
  EXPECT_EQ(empty.edges.size(), 0);
}

TEST(Editing, AddEdgeLocatesEndsByTruncatedPosition)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  // Objects outside the list at the positions of vertices 0 and 2.
  g.AddEdge(Vertex(0.9, -0.9), Vertex(200.7, 0.2));
  // A vertex on top of vertex 0 resolves to 0.
  g.AddVertex(0, 0);
  g.AddEdge(*g.vertices.Get(4), *g.vertices.Get(3));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{0, 2, "E0"}, {0, 3, "E1"}}));
}

// Add stores the ends as given, while AddEdge and RemoveEdge put the lower index first. The stored
// 3-1 is thus no duplicate of 1-3, and removing by ends takes 1-3 and leaves 3-1.
TEST(Editing, ReversedStoredEdgeIsNotRecognised)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  g.edges.Add("X", 3, 1);
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(3));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{3, 1, "X"}, {1, 3, "E1"}}));
  EXPECT_EQ(g.edges.find(1, 3), 1);
  g.RemoveEdge(*g.vertices.Get(3), *g.vertices.Get(1));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{3, 1, "X"}}));
  EXPECT_EQ(g.edges.find(1, 3), -1);
  EXPECT_EQ(g.edges.find(3, 1), 0);
}

TEST(Editing, DeleteEdgeMovesTheLastEdgeIntoTheSlot)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 2, 3);
  // Both indices lie just outside the three edges, and neither call changes the list.
  g.DeleteEdge(-1);
  g.DeleteEdge(3);
  EXPECT_EQ(g.edges.size(), 3);
  g.DeleteEdge(0);
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{2, 3, "E2"}, {1, 2, "E1"}}));
  g.edges.Add("", 0, 3);
  // An empty label is replaced by one made from the new edge's slot, here 2. Slot 0 already holds
  // an "E2", so labels can't serve as unique keys.
  EXPECT_EQ(g.edges.labels.back(), "E2");
  g.DeleteEdge(2);  // the last slot itself
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{2, 3, "E2"}, {1, 2, "E1"}}));
}

// Removing "a" brings "e" into slot 0, which matches as well; its removal brings in "d", whose
// reversed ends do not match. The scan then passes "b" and drops "c". Moving on without testing
// the slot again would leave "e" behind.
TEST(Editing, RemoveEdgeRemovesEveryCopyAndRetestsTheSlot)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  g.edges.Add("a", 0, 1);
  g.edges.Add("b", 1, 2);
  g.edges.Add("c", 0, 1);
  g.edges.Add("d", 1, 0);
  g.edges.Add("e", 0, 1);  // moved into slot 0, must be removed too
  g.RemoveEdge(*g.vertices.Get(1), *g.vertices.Get(0));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{1, 0, "d"}, {1, 2, "b"}}));
  g.RemoveEdge(*g.vertices.Get(2), *g.vertices.Get(2));
  EXPECT_EQ(g.edges.size(), 2);
}

// Edges touching the vertex go first, each slot being refilled from the end, and higher vertex
// indices then drop by one. In "path, middle" E0 goes, E2 moves into slot 0, E1 goes, and 2-3
// becomes 1-2.
TEST(Editing, DeleteVertexRenumbersEdges)
{
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> edges;
    int32_t k;
    std::vector<Edge> expect;
  };
  const Case cases[] = {
      {"path, middle", {{0, 1}, {1, 2}, {2, 3}}, 1, {{1, 2, "E2"}}},
      {"path, first", {{0, 1}, {1, 2}, {2, 3}}, 0, {{1, 2, "E2"}, {0, 1, "E1"}}},
      {"star at 0", {{0, 1}, {0, 2}, {0, 3}}, 0, {}},
      {"reversed and parallel", {{3, 1}, {2, 0}, {1, 3}, {2, 3}}, 2, {{2, 1, "E0"}, {1, 2, "E2"}}},
      {"last vertex touched by last edge", {{0, 1}, {2, 3}, {1, 2}}, 3, {{0, 1, "E0"}, {1, 2, "E2"}}},
  };
  for (const Case& c : cases) {
    Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    for (auto [s, t] : c.edges)
      g.edges.Add("", s, t);
    g.DeleteVertex(c.k);
    EXPECT_EQ(g.vertices.size(), 3) << c.name;
    EXPECT_EQ(EdgesOf(g), c.expect) << c.name;
  }
}

TEST(Editing, DeleteVertexRenumbersTheSelectionInOrder)
{
  Graph g = Points({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
  // The deleted vertex leaves the selection and 5 becomes 4.
  g.selection = {5, 2};
  g.DeleteVertex(2);
  EXPECT_EQ(g.selection, (IndexList{4}));
  EXPECT_EQ(g.vertices.Get(2)->label, "V3");

  Graph h = Points({{0, 0}, {1, 0}, {2, 0}});
  h.selection = {0, 1, 2};
  // Going from the back keeps the remaining entries valid: each deletion removes the last selected
  // entry, and the smaller indices before it do not shift.
  for (int32_t i = 2; i >= 0; --i)
    h.DeleteVertex(h.selection[static_cast<size_t>(i)]);
  EXPECT_TRUE(h.selection.empty());
  EXPECT_EQ(h.vertices.size(), 0);
}

TEST(Editing, DeleteVertexLeavesInteractionStateAlone)
{
  Graph g = Points({{0, 0}, {100, 0}});
  Scene s(g);
  // The scene's vertex must stay readable after the graph has dropped it, so "V1" can still be
  // read below. Code that deletes vertices has to reset such state itself.
  s.startVertex = g.vertices.Get(1);
  s.hoverVertex = g.vertices.Get(0);
  s.highlightedEdge = 7;
  g.DeleteVertex(1);
  EXPECT_EQ(s.startVertex->label, "V1");
  EXPECT_EQ(s.hoverVertex->label, "V0");
  EXPECT_EQ(s.highlightedEdge, 7);
}
