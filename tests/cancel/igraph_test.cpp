// Cancelling the layouts and the structure searches through igraph's hooks:
// at every stage, nothing moves and the selection stays.
#include <gtest/gtest.h>

#include <numeric>

#include "Cancelling.h"
#include "layouts/Arrange.h"
#include "structure/SelectStructure.h"

TEST(CancelIgraph, ForceLayoutsStopAtEveryStageAndMoveNothing)
{
  const Rect area{0, 0, 800, 600};
  for (Arrangement kind : {Arrangement::ForceDirected, Arrangement::KamadaKawai}) {
    SCOPED_TRACE(kind == Arrangement::ForceDirected ? "fr" : "kk");
    // A part of the graph (the outside neighbours held) and the whole of it.
    ExpectCancellable(
        SmallDrawn, [&](Subject& s, Progress* p) { Arrange(s.g, kind, area, p, &s.draws); }, 100);
    const auto whole = [](Graph& g) {
      SmallDrawn(g);
      g.selection.clear();
    };
    ExpectCancellable(
        whole, [&](Subject& s, Progress* p) { Arrange(s.g, kind, area, p, &s.draws); }, 100);
  }
}

TEST(CancelIgraph, MaximumCliqueAndIndependentSetSearchesStopAndChangeNothing)
{
  // The searches change nothing even when they finish; a cancel raises.
  const auto dense = [](Graph& g) {
    std::mt19937 rng(41);
    for (int i = 0; i < 120; ++i)
      g.AddVertex(5 * i, 5 * i);
    std::bernoulli_distribution join(0.5);
    for (int32_t i = 0; i < 120; ++i)
      for (int32_t j = i + 1; j < 120; ++j)
        if (join(rng))
          g.edges.Add("", i, j);
  };
  for (bool clique : {true, false}) {
    SCOPED_TRACE(clique ? "clique" : "independent set");
    const auto search = [clique](const Graph& g, Progress* p) {
      if (clique)
        return MaximumClique(g, p);
      // The first 50 vertices: within the independent set's limit.
      Graph part = CopyGraph(g);
      part.selection.resize(50);
      std::iota(part.selection.begin(), part.selection.end(), 0);
      return MaximumIndependentSet(part, p);
    };
    Subject s(dense, false);
    const Graph before = CopyGraph(s.g);
    const IndexList found = search(s.g, nullptr).selection;
    CancelAfter never;
    EXPECT_EQ(search(s.g, &never).selection, found);
    EXPECT_TRUE(Monotone(never.reported));
    for (size_t k : {size_t{0}, never.reported.size() / 2}) {
      CancelAfter cancel(k);
      EXPECT_THROW(search(s.g, &cancel), ECancelled) << k;
    }
    EXPECT_TRUE(SameState(s.g, before));
  }
}
