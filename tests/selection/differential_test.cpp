// The graph's selection operations against the step-by-step reference on
// many small seeded random graphs, after every operation of random sequences.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

#include "Reference.h"
#include "State.h"
#include "model/GraphLib.h"
#include "model/PositionIndex.h"

namespace {

using Rng = std::mt19937;

// Both ends are included, so callers pass size - 1 to pick an element.
int32_t Uniform(Rng& rng, int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }

bool Chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// A coordinate near one of a few base values: equal to it, within a pixel of
// it, or fractional and negative; now and then far out or not finite.
double Coordinate(Rng& rng, const std::vector<double>& bases, bool wild)
{
  // When wild is false no random number is drawn here, so the flag also changes everything
  // generated after this point for the same seed.
  if (wild && Chance(rng, 0.03)) {
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          1e300,
                          -3e9,
                          5e12};
    return odd[Uniform(rng, 0, 5)];
  }
  const double base = bases[static_cast<size_t>(Uniform(rng, 0, static_cast<int32_t>(bases.size()) - 1))];
  // The repeated 0.0 makes exact coincidence twice as likely as any other offset. The fractions
  // test truncation: around base 3, 3.999 goes to pixel 3 and 2.001 to pixel 2.
  const double offsets[] = {0.0, 0.0, 0.5, -0.5, 0.999, -0.999, 1.0, -1.0, 0.25, 1e-9, 2.5, -7.75};
  return base + offsets[Uniform(rng, 0, 11)];
}

Graph RandomGnm(Rng& rng, int32_t maxVertices, bool wild)
{
  Graph g;
  const int32_t n = Uniform(rng, 0, maxVertices);
  std::vector<double> bases;
  // At most n / 2 + 1 base values serve all n vertices, so many share a position or a pixel. That
  // brings out ties and vertices that resolve to a different index.
  const int32_t nb = Uniform(rng, 1, std::max(1, n / 2 + 1));
  const int32_t spread = Uniform(rng, 2, 60);
  for (int32_t i = 0; i < nb; ++i)
    bases.push_back(Uniform(rng, -spread, spread) + (Chance(rng, 0.3) ? 0.5 : 0.0));
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(Coordinate(rng, bases, wild), Coordinate(rng, bases, wild));
  if (n > 0) {
    // Edges as a file can store them: either orientation, loops, repeats.
    const int32_t m = Uniform(rng, 0, n * 3);
    for (int32_t e = 0; e < m; ++e) {
      if (e > 0 && Chance(rng, 0.15)) {
        // Each pass stores exactly one edge, so e edges exist by now and 0 to e - 1 are valid. The
        // copy may be flipped, which gives repeats in both orientations.
        const size_t r = static_cast<size_t>(Uniform(rng, 0, e - 1));
        const bool flip = Chance(rng, 0.5);
        g.edges.Add("P" + std::to_string(e), flip ? g.edges.targets[r] : g.edges.sources[r],
                    flip ? g.edges.sources[r] : g.edges.targets[r]);
        continue;
      }
      const int32_t s = Uniform(rng, 0, n - 1);
      // Loops are forced now and then, since in larger graphs two independent draws would rarely
      // agree.
      const int32_t t = Chance(rng, 0.08) ? s : Uniform(rng, 0, n - 1);
      g.edges.Add(Chance(rng, 0.5) ? std::string() : "L" + std::to_string(Uniform(rng, 0, 9)), s, t);
    }
    // An unsorted, duplicate-free selection.
    std::vector<int32_t> all(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
      all[static_cast<size_t>(i)] = i;
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<size_t>(Uniform(rng, 0, n)));
    g.selection = all;
  }
  // The size is the offset of Paste, so a negative one moves the copies up and to the left, and 0
  // puts them right on the originals.
  g.appearance.vertexSize = Uniform(rng, -5, 60);
  return g;
}

// One operation with its arguments, run on both graphs.
struct Step {
  std::string name;
  // The first runs the graph's own method, the second the reference. Both capture the same
  // arguments by value, so nothing random is drawn while they run.
  std::function<void(Graph&)> fast, literal;
};

// Arguments are drawn for the size of g, so a step has to run before either graph changes again.
// Clique, stable set, complement and group deletion each own two of the 18 numbers and come up
// twice as often.
Step RandomStep(Rng& rng, const Graph& g)
{
  const int32_t n = g.vertices.size();
  switch (Uniform(rng, 0, 17)) {
  case 0:
  case 1:
    return {"MakeClique", [](Graph& h) { h.MakeClique(); }, ref::MakeClique};
  case 2:
  case 3:
    return {"MakeStable", [](Graph& h) { h.MakeStable(); }, ref::MakeStable};
  case 4:
  case 5:
    return {"Complement", [](Graph& h) { h.Complement(); }, ref::Complement};
  case 6:
  case 7:
    return {"DeleteSelected", [](Graph& h) { h.DeleteSelected(); }, ref::DeleteSelected};
  case 8:
    return {"CopySelection", [](Graph& h) { h.CopySelection(); }, ref::CopySelection};
  case 9:
    return {"Paste", [](Graph& h) { h.Paste(); }, ref::Paste};
  case 10:
    return {"SelectAll", [](Graph& h) { h.SelectAll(); }, ref::SelectAll};
  case 11:
    return {"InvertSelection", [](Graph& h) { h.InvertSelection(); }, ref::InvertSelection};
  case 12: {
    const int32_t x1 = Uniform(rng, -70, 70), y1 = Uniform(rng, -70, 70);
    const int32_t x2 = Uniform(rng, -70, 70), y2 = Uniform(rng, -70, 70);
    return {"SelectInRectangle", [=](Graph& h) { h.SelectInRectangle(x1, y1, x2, y2); },
            [=](Graph& h) { ref::SelectInRectangle(h, x1, y1, x2, y2); }};
  }
  case 13: {
    // Shifts are multiples of a quarter, up to 2 across and 4 down, small enough to bring vertices
    // onto or off each other's pixels.
    const double dx = Uniform(rng, -8, 8) * 0.25, dy = Uniform(rng, -8, 8) * 0.5;
    return {"MoveSelection", [=](Graph& h) { h.MoveSelection(dx, dy); },
            [=](Graph& h) { ref::MoveSelection(h, dx, dy); }};
  }
  case 14:
    // Without vertices there is no index to draw, so this case and the next two fall through to
    // AddVertex, which also lets an emptied graph grow again.
    if (n > 0) {
      const int32_t k = Uniform(rng, 0, n - 1);
      return {"Select", [=](Graph& h) { h.Select(k); }, [=](Graph& h) { ref::Select(h, k); }};
    }
    [[fallthrough]];
  case 15:
    if (n > 0) {
      const int32_t k = Uniform(rng, 0, n - 1);
      return {"DeleteVertex", [=](Graph& h) { h.DeleteVertex(k); }, [=](Graph& h) { ref::DeleteVertex(h, k); }};
    }
    [[fallthrough]];
  case 16:
    if (n > 0) {
      const int32_t a = Uniform(rng, 0, n - 1), b = Uniform(rng, 0, n - 1);
      const bool add = Chance(rng, 0.6);
      auto run = [=](Graph& h, bool fast) {
        // The ends are handed over as copies taken from the graph being changed, so they can be
        // found only by position, which need not lead back to a or b.
        const Vertex u = *h.vertices.Get(a), v = *h.vertices.Get(b);
        if (add)
          fast ? h.AddEdge(u, v) : ref::AddEdge(h, u, v);
        else
          fast ? h.RemoveEdge(u, v) : ref::RemoveEdge(h, u, v);
      };
      return {add ? "AddEdge" : "RemoveEdge", [=](Graph& h) { run(h, true); }, [=](Graph& h) { run(h, false); }};
    }
    [[fallthrough]];
  default: {
    const double x = Uniform(rng, -40, 40) + 0.5 * Uniform(rng, 0, 1);
    // Both sides call the same method, as there is no reference for adding a vertex. The step only
    // supplies new positions for the operations that follow.
    return {"AddVertex", [=](Graph& h) { h.AddVertex(x, x / 2); }, [=](Graph& h) { h.AddVertex(x, x / 2); }};
  }
  }
}

// Runs seeded sequences of operations; stops at the first difference.
void RunSequences(uint32_t seed, int32_t graphs, int32_t maxVertices, int32_t steps, bool wild)
{
  for (int32_t c = 0; c < graphs; ++c) {
    // Each graph has a generator of its own, so a failure can be repeated alone by passing the
    // reported seed with a graph count of 1 and the other arguments unchanged.
    Rng rng(seed + static_cast<uint32_t>(c));
    Graph fast = RandomGnm(rng, maxVertices, wild);
    Graph literal = CopyGraph(fast);
    std::string history;
    for (int32_t s = 0; s < steps; ++s) {
      // The step is drawn from fast alone. Its indices are valid in literal too, because the check
      // after the previous step found both in the same state.
      const Step step = RandomStep(rng, fast);
      history += step.name + " ";
      step.fast(fast);
      step.literal(literal);
      // A failed ASSERT_TRUE returns from this function, which is why it returns void. The history
      // names the operations up to and including the one that differed.
      ASSERT_TRUE(SameState(fast, literal)) << "seed " << seed + static_cast<uint32_t>(c) << " after " << history;
    }
  }
}

TEST(SelectionDifferential, SmallGraphs) { RunSequences(1000, 20000, 12, 12, false); }

// Seeds run from 200000 to 204999 here and from 1000 to 20999 above. The ranges of all the tests
// are kept apart so that no seed is used twice.
TEST(SelectionDifferential, SmallGraphsWithOddCoordinates) { RunSequences(200000, 5000, 12, 10, true); }

// Enough vertices and lookups for the position grid to take over.
TEST(SelectionDifferential, GraphsLargeEnoughForTheGrid)
{
  RunSequences(300000, 1500, 60, 8, false);
  RunSequences(400000, 700, 60, 8, true);
  RunSequences(500000, 12, 400, 5, true);
}

// Edge ends that name no vertex (a file may hold them): the group delete
// still deletes one by one as DeleteVertex would.
TEST(SelectionDifferential, GroupDeleteWithEdgesNamingNoVertex)
{
  for (uint32_t seed = 0; seed < 300; ++seed) {
    Rng rng(600000 + seed);
    Graph fast = RandomGnm(rng, 10, false);
    const int32_t n = fast.vertices.size();
    // The target is at least n and names no vertex. Each deletion lowers both it and the vertex
    // count by one, so it stays beyond the end throughout.
    fast.edges.Add("bad", Uniform(rng, -3, n + 3), n + Uniform(rng, 0, 3));
    // An end of -1 is never above a deleted index, so renumbering must leave it alone.
    fast.edges.Add("neg", -1, Uniform(rng, -1, n));
    Graph literal = CopyGraph(fast);
    fast.DeleteSelected();
    ref::DeleteSelected(literal);
    ASSERT_TRUE(SameState(fast, literal)) << "seed " << 600000 + seed;
  }
}

// The grid alone: same answer as the plain scan for points in and around
// clusters of close and coinciding positions, far away and at the extremes.
TEST(PositionIndex, MatchesTheLinearScan)
{
  Rng rng(4242);
  for (int32_t c = 0; c < 300; ++c) {
    // The last 50 graphs may have up to 600 vertices, and every third one has odd coordinates. A
    // graph may also come out empty, so the index must agree there too.
    Graph g = RandomGnm(rng, c < 250 ? 80 : 600, c % 3 == 0);
    const PositionIndex index(g.vertices);
    const int32_t n = g.vertices.size();
    // A failed assertion leaves only this lambda, so the remaining points are still checked and
    // reported.
    auto check = [&](int32_t x, int32_t y) {
      ASSERT_EQ(index.NearestVertex(x, y), g.vertices.NearestVertex(x, y)) << "case " << c << " at " << x << "," << y;
    };
    for (int32_t q = 0; q < 60; ++q)
      check(Uniform(rng, -80, 80), Uniform(rng, -80, 80));
    for (int32_t k = 0; k < n; ++k) {
      const Vertex& v = *g.vertices.vertices[static_cast<size_t>(k)];
      // These are the lookups that adding or removing an edge makes for its ends, and where
      // vertices share a pixel they show which index wins.
      check(TruncToPixel(v.x), TruncToPixel(v.y));
    }
    const int32_t big = std::numeric_limits<int32_t>::max(), small = std::numeric_limits<int32_t>::min();
    // At the limits of int32_t a difference or cell number worked out in 32 bits would overflow.
    check(big, big);
    check(small, 0);
    check(100000, -3);
  }
}

}  // namespace
