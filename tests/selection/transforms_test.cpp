// Clique, stable set and complement of the selection.
#include <gtest/gtest.h>

#include <set>

#include "GraphFixtures.h"
#include "model/GraphLib.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;
using Edges = std::vector<Edge>;

// Each vertex has a position of its own, which matters because MakeClique and MakeStable tell
// vertices apart by position, as the last test shows.
Graph Row(int32_t n)
{
  Graph g;
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(100.0 * i, 50);
  return g;
}

// The joined pairs, orientation and order ignored.
std::set<std::pair<int32_t, int32_t>> Pairs(const Graph& g)
{
  std::set<std::pair<int32_t, int32_t>> out;
  for (const auto& [s, t, id] : EdgesOf(g))
    out.emplace(std::min(s, t), std::max(s, t));
  return out;
}

TEST(Transforms, MakeCliqueFollowsThePairOrderOfTheSelection)
{
  struct Case {
    IndexList selection;
    Edges edges;
  };
  // The pairs are taken as first with second, first with third, and so on: {2, 0, 1} gives 2-0,
  // 2-1, 0-1. Each edge is stored with the smaller index first, so only the numbering of the edges
  // reveals the order.
  const Case cases[] = {
      {{0, 1, 2}, {{0, 1, "E0"}, {0, 2, "E1"}, {1, 2, "E2"}}},
      {{2, 0, 1}, {{0, 2, "E0"}, {1, 2, "E1"}, {0, 1, "E2"}}},
      {{1}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    Graph g = Row(3);
    g.selection = c.selection;
    g.MakeClique();
    EXPECT_EQ(EdgesOf(g), c.edges);
    EXPECT_EQ(g.selection, c.selection);
  }
}

TEST(Transforms, MakeCliqueLeavesAnExistingCliqueAndRespectsStoredOrientation)
{
  Graph g = Row(4);
  g.edges.Add("a", 0, 1);
  g.edges.Add("b", 1, 2);
  g.edges.Add("c", 0, 2);
  g.edges.Add("out", 2, 3);
  // Reversed on purpose: the pairs come up as 2-1, 2-0 and 1-0 and must still match the edges
  // stored as 1-2, 0-2 and 0-1.
  g.selection = {2, 1, 0};
  g.MakeClique();
  EXPECT_EQ(EdgesOf(g), (Edges{{0, 1, "a"}, {1, 2, "b"}, {0, 2, "c"}, {2, 3, "out"}}));
  // An edge stored larger index first is not recognised and gets a twin.
  Graph h = Row(3);
  h.edges.Add("r", 2, 0);
  h.selection = {0, 2};
  h.MakeClique();
  EXPECT_EQ(EdgesOf(h), (Edges{{2, 0, "r"}, {0, 2, "E1"}}));
}

TEST(Transforms, MakeStableRemovesTheInsideEdgesOnly)
{
  Graph g = Row(5);
  g.edges.Add("t0", 0, 1);
  // This edge and "far" each have an end outside the selection, so they must survive.
  g.edges.Add("pend", 2, 4);
  g.edges.Add("t1", 1, 2);
  g.edges.Add("t2", 0, 2);
  g.edges.Add("far", 3, 4);
  g.selection = {2, 0, 1};
  g.MakeStable();
  // (2,0) removes t2 (the last edge), (2,1) moves "far" into t1's slot,
  // (0,1) moves "far" again into t0's slot.
  EXPECT_EQ(EdgesOf(g), (Edges{{3, 4, "far"}, {2, 4, "pend"}}));
}

TEST(Transforms, MakeStableRemovesParallelEdgesButNotReversedOnes)
{
  Graph g = Row(3);
  g.edges.Add("a", 0, 1);
  g.edges.Add("rev", 1, 0);
  g.edges.Add("b", 0, 1);
  g.edges.Add("loop", 1, 1);
  g.edges.Add("c", 0, 1);
  // Removing c, b and a in that order, with the last edge filling each gap, moves "loop" into b's
  // slot and then into a's, which gives the expected order.
  g.selection = {1, 0};
  g.MakeStable();
  EXPECT_EQ(EdgesOf(g), (Edges{{1, 1, "loop"}, {1, 0, "rev"}}));
}

TEST(Transforms, ComplementComplementsInsideAndRelabels)
{
  struct Case {
    const char* name;
    IndexList selection;
    Edges before, after;
  };
  // Edges with an unselected end are kept first, turned smaller index first and renumbered from
  // E0; loops and repeats drop out on the way. The missing pairs inside the selection follow. A
  // reversed edge counts as joined here, so selecting its two ends leaves nothing.
  const Case cases[] = {
      {"path", {0, 1, 2}, {{0, 1, "E0"}, {1, 2, "E1"}}, {{0, 2, "E0"}}},
      {"path, unsorted", {2, 0, 1}, {{0, 1, "E0"}, {1, 2, "E1"}}, {{0, 2, "E0"}}},
      {"reversed edge", {0, 1}, {{1, 0, "X"}}, {}},
      {"reversed edge unselected", {0, 1}, {{3, 2, "X"}}, {{2, 3, "E0"}, {0, 1, "E1"}}},
      {"empty selection", {}, {{1, 2, "E2"}, {0, 3, "E1"}}, {{1, 2, "E0"}, {0, 3, "E1"}}},
      {"loops and parallels collapse",
       {},
       {{2, 1, "a"}, {3, 3, "l"}, {1, 2, "b"}, {0, 1, "c"}},
       {{1, 2, "E0"}, {0, 1, "E1"}}},
      {"kept first, then new", {3, 1}, {{1, 2, "k"}, {0, 3, "m"}}, {{1, 2, "E0"}, {0, 3, "E1"}, {1, 3, "E2"}}},
      {"selected loop is kept then refused", {0, 1}, {{0, 0, "l"}, {0, 1, "x"}}, {}},
  };
  for (const Case& c : cases) {
    Graph g = Row(4);
    for (const auto& [s, t, id] : c.before)
      g.edges.Add(id, s, t);
    g.selection = c.selection;
    g.Complement();
    EXPECT_EQ(EdgesOf(g), c.after) << c.name;
  }
}

TEST(Transforms, ComplementTwiceGivesBackTheSamePairs)
{
  Graph g = Row(6);
  for (auto [s, t] : {std::pair{0, 1}, {3, 1}, {2, 5}, {4, 0}, {5, 4}})
    g.edges.Add("", s, t);
  const auto before = Pairs(g);
  // Inside the selection 0-1, 0-4 and 4-5 turn into 0-5, 1-4 and 1-5 and back, while 1-3 and 2-5
  // have an end outside and stay. Only pairs are compared, since labels and order change.
  g.selection = {4, 1, 5, 0};
  g.Complement();
  EXPECT_NE(Pairs(g), before);
  g.Complement();
  EXPECT_EQ(Pairs(g), before);
}

TEST(Transforms, TwoSelectedVerticesAtOnePositionActAsTheLowerOne)
{
  // Vertex 2 is less than one unit away from vertex 0 on both axes and counts as being at the same
  // position.
  Graph g = Points({{0, 0}, {100, 0}, {0.5, 0.75}, {200, 0}});
  g.selection = {2, 0, 1};
  g.MakeClique();
  // (2,0) is a loop by position; (2,1) joins 0 and 1; (0,1) is then refused.
  EXPECT_EQ(EdgesOf(g), (Edges{{0, 1, "E0"}}));
  g.selection = {2, 3};
  g.MakeClique();
  EXPECT_EQ(EdgesOf(g), (Edges{{0, 1, "E0"}, {0, 3, "E1"}}));
  // Vertex 2 is taken for vertex 0, so the stable set of 1 and 2 removes the edge 0-1.
  g.selection = {1, 2};
  g.MakeStable();
  EXPECT_EQ(EdgesOf(g), (Edges{{0, 3, "E1"}}));
  // Not joined by index, so the complement adds the pair, located at 0.
  g.selection = {2, 1, 0};
  // 0-3 has an end outside the selection, so it stays and becomes E0. Of the new pairs only 0-1
  // fits: 0-2 is a loop by position and 1-2 repeats 0-1.
  g.Complement();
  EXPECT_EQ(EdgesOf(g), (Edges{{0, 3, "E0"}, {0, 1, "E1"}}));
}

}  // namespace
