// Clique, stable set and complement of the selection.
#include <gtest/gtest.h>

#include <set>

#include "GraphFixtures.h"
#include "GraphLib.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;
using Edges = std::vector<Edge>;

TGraph Row(int32_t n)
{
  TGraph g;
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(100.0 * i, 50);
  return g;
}

// The joined pairs, orientation and order ignored.
std::set<std::pair<int32_t, int32_t>> Pairs(const TGraph& g)
{
  std::set<std::pair<int32_t, int32_t>> out;
  for (const auto& [s, t, id] : EdgeList(g))
    out.emplace(std::min(s, t), std::max(s, t));
  return out;
}

TEST(Transforms, SelectToQFollowsThePairOrderOfTheSelection)
{
  struct Case {
    arrint selection;
    Edges edges;
  };
  const Case cases[] = {
      {{0, 1, 2}, {{0, 1, "E0"}, {0, 2, "E1"}, {1, 2, "E2"}}},
      {{2, 0, 1}, {{0, 2, "E0"}, {1, 2, "E1"}, {0, 1, "E2"}}},
      {{1}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    TGraph g = Row(3);
    g.vertexSelection = c.selection;
    g.SelectToQ();
    EXPECT_EQ(EdgeList(g), c.edges);
    EXPECT_EQ(g.vertexSelection, c.selection);
  }
}

TEST(Transforms, SelectToQLeavesAnExistingCliqueAndRespectsStoredOrientation)
{
  TGraph g = Row(4);
  g.edges.Add("a", 0, 1);
  g.edges.Add("b", 1, 2);
  g.edges.Add("c", 0, 2);
  g.edges.Add("out", 2, 3);
  g.vertexSelection = {2, 1, 0};
  g.SelectToQ();
  EXPECT_EQ(EdgeList(g), (Edges{{0, 1, "a"}, {1, 2, "b"}, {0, 2, "c"}, {2, 3, "out"}}));
  // An edge stored larger index first is not recognised and gets a twin.
  TGraph h = Row(3);
  h.edges.Add("r", 2, 0);
  h.vertexSelection = {0, 2};
  h.SelectToQ();
  EXPECT_EQ(EdgeList(h), (Edges{{2, 0, "r"}, {0, 2, "E1"}}));
}

TEST(Transforms, SelectToSRemovesTheInsideEdgesOnly)
{
  TGraph g = Row(5);
  g.edges.Add("t0", 0, 1);
  g.edges.Add("pend", 2, 4);
  g.edges.Add("t1", 1, 2);
  g.edges.Add("t2", 0, 2);
  g.edges.Add("far", 3, 4);
  g.vertexSelection = {2, 0, 1};
  g.SelectToS();
  // (2,0) removes t2 (the last edge), (2,1) moves "far" into t1's slot,
  // (0,1) moves "far" again into t0's slot.
  EXPECT_EQ(EdgeList(g), (Edges{{3, 4, "far"}, {2, 4, "pend"}}));
}

TEST(Transforms, SelectToSRemovesParallelEdgesButNotReversedOnes)
{
  TGraph g = Row(3);
  g.edges.Add("a", 0, 1);
  g.edges.Add("rev", 1, 0);
  g.edges.Add("b", 0, 1);
  g.edges.Add("loop", 1, 1);
  g.edges.Add("c", 0, 1);
  g.vertexSelection = {1, 0};
  g.SelectToS();
  EXPECT_EQ(EdgeList(g), (Edges{{1, 1, "loop"}, {1, 0, "rev"}}));
}

TEST(Transforms, SelectToCComplementsInsideAndRelabels)
{
  struct Case {
    const char* name;
    arrint selection;
    Edges before, after;
  };
  const Case cases[] = {
      {"path", {0, 1, 2}, {{0, 1, "E0"}, {1, 2, "E1"}}, {{0, 2, "E0"}}},
      {"path, unsorted", {2, 0, 1}, {{0, 1, "E0"}, {1, 2, "E1"}}, {{0, 2, "E0"}}},
      {"reversed edge", {0, 1}, {{1, 0, "X"}}, {}},
      {"reversed edge unselected", {0, 1}, {{3, 2, "X"}}, {{2, 3, "E0"}, {0, 1, "E1"}}},
      {"empty selection", {}, {{1, 2, "E2"}, {0, 3, "E1"}}, {{1, 2, "E0"}, {0, 3, "E1"}}},
      {"loops and parallels collapse", {}, {{2, 1, "a"}, {3, 3, "l"}, {1, 2, "b"}, {0, 1, "c"}}, {{1, 2, "E0"}, {0, 1, "E1"}}},
      {"kept first, then new", {3, 1}, {{1, 2, "k"}, {0, 3, "m"}}, {{1, 2, "E0"}, {0, 3, "E1"}, {1, 3, "E2"}}},
      {"selected loop is kept then refused", {0, 1}, {{0, 0, "l"}, {0, 1, "x"}}, {}},
  };
  for (const Case& c : cases) {
    TGraph g = Row(4);
    for (const auto& [s, t, id] : c.before)
      g.edges.Add(id, s, t);
    g.vertexSelection = c.selection;
    g.SelectToC();
    EXPECT_EQ(EdgeList(g), c.after) << c.name;
  }
}

TEST(Transforms, SelectToCTwiceGivesBackTheSamePairs)
{
  TGraph g = Row(6);
  for (auto [s, t] : {std::pair{0, 1}, {3, 1}, {2, 5}, {4, 0}, {5, 4}})
    g.edges.Add("", s, t);
  const auto before = Pairs(g);
  g.vertexSelection = {4, 1, 5, 0};
  g.SelectToC();
  EXPECT_NE(Pairs(g), before);
  g.SelectToC();
  EXPECT_EQ(Pairs(g), before);
}

TEST(Transforms, TwoSelectedVerticesAtOnePositionActAsTheLowerOne)
{
  TGraph g = Points({{0, 0}, {100, 0}, {0.5, 0.75}, {200, 0}});
  g.vertexSelection = {2, 0, 1};
  g.SelectToQ();
  // (2,0) is a loop by position; (2,1) joins 0 and 1; (0,1) is then refused.
  EXPECT_EQ(EdgeList(g), (Edges{{0, 1, "E0"}}));
  g.vertexSelection = {2, 3};
  g.SelectToQ();
  EXPECT_EQ(EdgeList(g), (Edges{{0, 1, "E0"}, {0, 3, "E1"}}));
  g.vertexSelection = {1, 2};
  g.SelectToS();
  EXPECT_EQ(EdgeList(g), (Edges{{0, 3, "E1"}}));
  // Not joined by index, so the complement adds the pair, located at 0.
  g.vertexSelection = {2, 1, 0};
  g.SelectToC();
  EXPECT_EQ(EdgeList(g), (Edges{{0, 3, "E0"}, {0, 1, "E1"}}));
}

}  // namespace
