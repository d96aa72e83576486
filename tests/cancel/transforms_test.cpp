// Cancelling the selection transforms and the group delete on big selections,
// and the counts each returns against the graph's change.
#include <gtest/gtest.h>

#include <numeric>

#include "Cancelling.h"

namespace {

// 1500 vertices, about 8000 edges, 300 selected in a shuffled order, a
// clipboard, and a repeated edge and a loop that a complement drops.
void BigDrawn(Graph& g)
{
  std::mt19937 rng(21);
  std::uniform_real_distribution<double> x(20, 780), y(20, 580);
  for (int i = 0; i < 1500; ++i)
    g.AddVertex(x(rng), y(rng));
  std::uniform_int_distribution<int32_t> pick(0, 1499);
  for (int e = 0; e < 8000; ++e) {
    const int32_t u = pick(rng), v = pick(rng);
    if (u != v)
      g.edges.Add("", std::min(u, v), std::max(u, v));
  }
  g.edges.Add("", 5, 5);
  g.edges.Add("", g.edges.sources[0], g.edges.targets[0]);
  g.selection = {0, 1, 2};
  g.CopySelection();
  IndexList all(1500);
  std::iota(all.begin(), all.end(), 0);
  std::shuffle(all.begin(), all.end(), rng);
  g.selection.assign(all.begin(), all.begin() + 300);
}

struct TransformCase {
  const char* name;
  std::function<GraphChange(Graph&, Progress*)> run;
};

const TransformCase kTransforms[] = {
    {"clique", [](Graph& g, Progress* p) { return g.MakeClique(p); }},
    {"stable", [](Graph& g, Progress* p) { return g.MakeStable(p); }},
    {"complement", [](Graph& g, Progress* p) { return g.Complement(p); }},
    {"delete selected", [](Graph& g, Progress* p) { return g.DeleteSelected(p); }},
};

}  // namespace

TEST(CancelTransform, EachStopsAtEveryStageAndChangesNothing)
{
  for (const TransformCase& c : kTransforms) {
    SCOPED_TRACE(c.name);
    ExpectCancellable(
        BigDrawn, [&](Subject& s, Progress* p) { c.run(s.g, p); }, 2);
  }
}

TEST(CancelTransform, TheCountsAreTheGraphsChange)
{
  for (const TransformCase& c : kTransforms) {
    SCOPED_TRACE(c.name);
    Graph g;
    BigDrawn(g);
    const int64_t vertices = g.vertices.size(), edges = g.edges.size();
    const GraphChange change = c.run(g, nullptr);
    EXPECT_EQ(change.verticesAdded - change.verticesRemoved, g.vertices.size() - vertices);
    EXPECT_EQ(change.edgesAdded - change.edgesRemoved, g.edges.size() - edges);
    EXPECT_GE(change.edgesAdded, 0);
    EXPECT_GE(change.edgesRemoved, 0);
  }
}

TEST(CancelTransform, EachCountsWhatItDid)
{
  // Four vertices, the selection 0, 1, 2 joined by 0-1 only; 2-3 outside it.
  const auto small = [] {
    Graph g = Points({{0, 0}, {100, 0}, {0, 100}, {100, 100}});
    g.edges.Add("", 0, 1);
    g.edges.Add("", 2, 3);
    g.selection = {0, 1, 2};
    return g;
  };
  struct Case {
    const char* name;
    std::function<GraphChange(Graph&)> run;
    GraphChange expected;
  };
  const Case cases[] = {
      {"clique", [](Graph& g) { return g.MakeClique(); }, {0, 0, 2, 0}},
      {"stable", [](Graph& g) { return g.MakeStable(); }, {0, 0, 0, 1}},
      {"complement", [](Graph& g) { return g.Complement(); }, {0, 0, 2, 1}},
      {"delete selected", [](Graph& g) { return g.DeleteSelected(); }, {0, 3, 0, 2}},
      {"clique of one",
       [](Graph& g) {
         g.selection = {3};
         return g.MakeClique();
       },
       {}},
      {"paste",
       [](Graph& g) {
         g.CopySelection();
         return g.Paste();
       },
       {3, 0, 1, 0}},
      {"paste of nothing copied", [](Graph& g) { return g.Paste(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g = small();
    EXPECT_EQ(c.run(g), c.expected);
  }
}

TEST(CancelTransform, AStableSetCancelledAfterItsQueueKeepsTheEdgeOrder)
{
  // Many edges inside the selection, so that removing them moves others into
  // their slots: the order and the labels must come back exactly.
  const auto setup = [](Graph& g) {
    BigDrawn(g);
    g.MakeClique();
  };
  ExpectCancellable(
      setup, [](Subject& s, Progress* p) { s.g.MakeStable(p); }, 5);
}
