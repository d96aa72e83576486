// The history on a graph of four million edges: a hundred clique, stable set
// and complement steps of a few hundred selected vertices all fit in the
// default bounds, and undoing and redoing them all brings back every state.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "Shots.h"
#include "editor/History.h"
#include "model/GraphLib.h"

namespace {

constexpr int32_t Width = 500;  // vertices per row of the grid they stand on
constexpr int32_t Reach = 20;   // vertex i is joined to i+1 .. i+Reach
constexpr int32_t EdgeCount = 4'000'000;

// Vertices on a grid three pixels apart (so that every position resolves to its
// own vertex), labelled V0, V1, ...; edges labelled E0, E1, ... in index order.
Graph Big()
{
  Graph g;
  const int32_t n = EdgeCount / Reach + Reach;
  g.vertices.vertices.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    g.vertices.Add("", std::make_shared<Vertex>(3.0 * (i % Width), 3.0 * (i / Width)));
  g.edges.sources.reserve(EdgeCount);
  g.edges.targets.reserve(EdgeCount);
  g.edges.labels.reserve(EdgeCount);
  for (int32_t i = 0; g.edges.size() < EdgeCount; ++i)
    for (int32_t k = 1; k <= Reach && g.edges.size() < EdgeCount; ++k)
      g.edges.Add("", i, i + k);
  return g;
}

// A few hundred vertices: a run of neighbours (many edges among them) or
// vertices from all over the graph (hardly any).
void Select(Graph& g, std::mt19937& rng, bool run)
{
  const int32_t n = g.vertices.size();
  const int32_t count = std::uniform_int_distribution<int32_t>(200, 320)(rng);
  g.selection.clear();
  if (run) {
    const int32_t first = std::uniform_int_distribution<int32_t>(0, n - count)(rng);
    for (int32_t i = 0; i < count; ++i)
      g.selection.push_back(first + i);
  } else {
    std::uniform_int_distribution<int32_t> v(0, n - 1);
    while (g.selection.size() < static_cast<size_t>(count))
      g.Select(v(rng));
  }
}

}  // namespace

TEST(HistoryBig, HundredTransformStepsOfFourMillionEdgesFitAndComeBackExactly)
{
  Graph g = Big();
  std::mt19937 rng(7);
  History h;
  const Shot first = Take(g);
  std::vector<uint64_t> states{Fingerprint(g)};
  for (int i = 0; i < 100; ++i) {
    h.Begin(g);
    Select(g, rng, i % 3 != 2);
    // The complement rebuilds the whole edge list, and takes its time: two steps in 25.
    switch (i % 25) {
    case 12:
      g.Complement();
      break;
    case 24:
      g.MakeClique();
      g.Complement();
      break;
    default:
      i % 2 == 0 ? g.MakeClique() : g.MakeStable();
    }
    ASSERT_TRUE(h.Commit(g)) << i;
    EXPECT_LE(h.Bytes(), h.MaxBytes()) << i;
    states.push_back(Fingerprint(g));
  }
  EXPECT_EQ(h.Steps(), 100u);
  const Shot last = Take(g);

  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(h.Undo(g)) << i;
    ASSERT_EQ(Fingerprint(g), states[i - 1]) << i;
  }
  EXPECT_FALSE(h.CanUndo());
  EXPECT_TRUE(Take(g) == first);
  for (size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(h.Redo(g)) << i;
    ASSERT_EQ(Fingerprint(g), states[i]) << i;
  }
  EXPECT_FALSE(h.CanRedo());
  EXPECT_TRUE(Take(g) == last);
  EXPECT_LE(h.Bytes(), h.MaxBytes());
}
