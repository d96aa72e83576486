// Random graphs from fixed draws, and the program's random source.
#include <algorithm>
#include <cmath>

#include "GeneratorFixtures.h"
#include "generators/Generators.h"

using P = std::vector<std::pair<int32_t, int32_t>>;

namespace {

// The largest double below 1, standing for the upper end of a draw from [0, 1).
const double kBelowOne = std::nextafter(1.0, 0.0);

// Two reals per vertex for five vertices well apart in an 800 x 600 rectangle.
const std::vector<double> kFive{0.0, 0.0, 0.25, 0.5, 0.5, 0.25, 0.75, 0.75, kBelowOne, kBelowOne};

// A 1000 x 700 area, so the 800 x 600 rectangle spans [100, 900) x [50, 650).
struct RandomArea : Area {
  ScriptedRandom draws;
  RandomArea(std::vector<double> reals, std::vector<int32_t> ints) : Area(1000, 700), draws(reals, ints)
  {
    // The pointer refers to this object's own member. A copy of the struct would go on drawing
    // from the original's script.
    random = &draws;
  }
  void Run(int32_t n, int32_t m) { generators::RandomGnm(g, site(), n, m, 800, 600); }
  // True once the whole script is used up, which shows that the generator did not draw fewer
  // numbers than the test laid out.
  bool Spent() const { return draws.reals.empty() && draws.ints.empty(); }
};

// Lists the pairs row by row with the smaller index first. From 2 with n = 3 this gives {2, 3},
// {2, 4}, {3, 4}.
P AllPairs(int32_t from, int32_t n)
{
  P out;
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i + 1; j < n; ++j)
      out.emplace_back(from + i, from + j);
  return out;
}

}  // namespace

TEST(RandomGnm, SparseRequestDrawsDistinctPairs)
{
  // Threshold n(n - 1) / 4 = 5, so m = 5 is drawn directly.
  RandomArea a(kFive, {0, 1, /*loop*/ 1, 1, /*again*/ 1, 0, 3, 2, 4, 0, 2, 4, 0, 3});
  // The old vertices lie far outside the rectangle and take up indices 0 and 1, so new vertex i is
  // i + 2.
  a.g.AddVertex(-500, -500);
  a.g.AddVertex(-900, -900);
  a.g.edges.Add("keep", 0, 1);
  a.g.selection = {1};
  // The script holds seven pairs. (1, 1) is dropped as a loop and (1, 0) as a repeat of (0, 1),
  // which leaves five edges in the order drawn.
  a.Run(5, 5);
  EXPECT_TRUE(a.Spent());
  // All 14 draws are bounded by the 5 new vertices, not by the 7 now in the graph, so old vertices
  // are never joined.
  EXPECT_EQ(a.draws.bounds, std::vector<int32_t>(14, 5));
  const auto p = Positions(a.g);
  // Reals are used in x, y order: 0.25 and 0.5 give (100 + 0.25 · 800, 50 + 0.5 · 600) = (300,
  // 350).
  EXPECT_EQ(
      std::vector<Pos>(p.begin() + 2, p.end()),
      (std::vector<Pos>{{100, 50}, {300, 350}, {500, 200}, {700, 500}, {100 + kBelowOne * 800, 50 + kBelowOne * 600}}));
  EXPECT_EQ(EdgesOf(a.g),
            (std::vector<Edge>{{0, 1, "keep"}, {2, 3, "E1"}, {4, 5, "E2"}, {2, 6, "E3"}, {4, 6, "E4"}, {2, 5, "E5"}}));
  EXPECT_EQ(a.g.selection, (IndexList{2, 3, 4, 5, 6}));
  EXPECT_EQ(Labels(a.g).back(), "V6");
}

TEST(RandomGnm, RectangleBounds)
{
  RandomArea a({0.0, 0.0, kBelowOne, kBelowOne}, {});
  a.Run(2, 0);
  EXPECT_EQ(Positions(a.g)[0], (Pos{100, 50}));
  // The right and lower borders are excluded, so even the largest possible draw must stay strictly
  // below 900 and 650.
  EXPECT_LT(Positions(a.g)[1].first, 900);
  EXPECT_LT(Positions(a.g)[1].second, 650);

  Area b(1000, 700);
  Random seeded(42);
  b.random = &seeded;
  generators::RandomGnm(b.g, b.site(), 300, 400, 800, 600);
  for (const auto& [x, y] : Positions(b.g)) {
    EXPECT_GE(x, 100);
    EXPECT_LT(x, 900);
    EXPECT_GE(y, 50);
    EXPECT_LT(y, 650);
  }
  EXPECT_EQ(b.g.edges.size(), 400);
}

TEST(RandomGnm, SeededRunsJoinDistinctNewPairs)
{
  // Sparse (a hash of pairs) and half dense (a bit per pair), after an existing graph.
  for (auto [n, m] : {std::pair{2000, 5000}, {60, 885}}) {
    // With n = 60 there are 1770 pairs, and 885 is exactly half. The threshold itself still
    // belongs to direct drawing, making this the densest request handled that way.
    SCOPED_TRACE(testing::Message() << n << ", " << m);
    struct {
      Graph g;  // no drawing area, so no painting
    } a;
    a.g.AddVertex(0, 0);
    a.g.edges.Add("", 0, 0);
    Random seeded(static_cast<uint64_t>(n));
    Site site;
    site.random = &seeded;
    generators::RandomGnm(a.g, site, n, m, 800, 600);
    ASSERT_EQ(a.g.edges.size(), 1 + m);
    auto pairs = Pairs(a.g);
    // The first pair is the old loop {0, 0}, which would break the lo < hi rule checked for new
    // edges.
    pairs.erase(pairs.begin());
    for (auto [lo, hi] : pairs) {
      // The old vertex has index 0, so the new ones are 1..n and no new edge may touch 0.
      EXPECT_GE(lo, 1);
      EXPECT_LT(lo, hi);
      EXPECT_LE(hi, n);
    }
    // Sorting brings equal pairs together, so looking at neighbours is enough to find a duplicate.
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end()), pairs.end());
  }
}

TEST(RandomGnm, DenseRequestDrawsTheMissingPairsAndComplements)
{
  // m = 6 > 5: the 10 - 6 = 4 drawn pairs are the ones left out.
  RandomArea a(kFive, {0, 1, 2, 0, 1, 3, /*again*/ 3, 1, 4, 2});
  // The script leaves out {0, 1}, {0, 2}, {1, 3} and {2, 4}, with (3, 1) ignored as a repeat. The
  // six remaining pairs are added in index order, not in the order of any draw.
  a.Run(5, 6);
  EXPECT_TRUE(a.Spent());
  EXPECT_EQ(EdgesOf(a.g),
            (std::vector<Edge>{{0, 3, "E0"}, {0, 4, "E1"}, {1, 2, "E2"}, {1, 4, "E3"}, {2, 3, "E4"}, {3, 4, "E5"}}));
  EXPECT_EQ(a.g.selection, (IndexList{0, 1, 2, 3, 4}));
}

TEST(RandomGnm, DenseRequestKeepsTheOtherEdges)
{
  RandomArea a({0.0, 0.0, kBelowOne, kBelowOne, 0.5, 0.5}, {1, 2});
  a.g.AddVertex(-500, -500);
  a.g.AddVertex(-900, -900);
  a.g.edges.Add("keep", 1, 0);
  // n = 3, m = 2 > 1.5: one pair drawn, then complemented; every edge relabelled.
  a.Run(3, 2);
  // The single draw (1, 2) stands for vertices 3 and 4, so {2, 3} and {2, 4} remain. The
  // complement covers the new vertices only: the old edge survives, though its label changes from
  // keep to E0.
  EXPECT_TRUE(a.Spent());
  EXPECT_EQ(EdgesOf(a.g), (std::vector<Edge>{{0, 1, "E0"}, {2, 3, "E1"}, {2, 4, "E2"}}));
}

TEST(RandomGnm, EdgeBudget)
{
  // Above half of all pairs the complement is used, and a request beyond the maximum, such as 50
  // of 10, gives every pair without a single integer draw. A negative m counts as no edges. For n
  // = 1, m = 7 there is nothing to add, but 7 > 0 still takes that path, so the old edge is
  // relabelled.
  const struct {
    int32_t n, m;
    std::vector<int32_t> ints;
    P edges;            // the new ones, after the old edge (0, 1)
    bool complemented;  // the old edge is relabelled by the complement
  } cases[] = {
      {5, 10, {}, AllPairs(2, 5), true},
      {5, 50, {}, AllPairs(2, 5), true},
      {3, 1, {2, 0}, {{2, 4}}, false},
      {4, 0, {}, {}, false},
      {4, -3, {}, {}, false},
      {1, 0, {}, {}, false},
      {1, 7, {}, {}, true},
      {0, 0, {}, {}, false},
      {0, 5, {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = " << c.n << ", m = " << c.m);
    // Exactly two reals per vertex are supplied, so Spent also checks that positions take no more
    // and no fewer. kFive limits n to 5.
    std::vector<double> reals(kFive.begin(), kFive.begin() + 2 * c.n);
    RandomArea a(reals, c.ints);
    a.g.AddVertex(-500, -500);
    a.g.AddVertex(-900, -900);
    a.g.edges.Add("keep", 0, 1);
    a.g.selection = {0, 1};
    a.Run(c.n, c.m);
    EXPECT_TRUE(a.Spent());
    P want{{0, 1}};
    want.insert(want.end(), c.edges.begin(), c.edges.end());
    EXPECT_EQ(Pairs(a.g), want);
    EXPECT_EQ(a.g.edges.labels[0], c.complemented ? "E0" : "keep");
    EXPECT_EQ(a.g.vertices.size(), 2 + c.n);
    IndexList sel;
    // For n = 0 the expected selection is empty, so the old {0, 1} must be gone.
    for (int32_t j = 0; j < c.n; ++j)
      sel.push_back(2 + j);
    EXPECT_EQ(a.g.selection, sel);
  }
}

TEST(RandomGnm, ReversedDrawIsTheSamePair)
{
  // Every pair of three vertices drawn once, then each reversed: only three edges.
  Area a(1000, 700);
  // With n = 4 the threshold is 12 / 4 = 3, so m = 3 is drawn directly. (1, 0) and (3, 2) repeat
  // earlier pairs the other way round, and the fifth draw (0, 3) completes the request.
  ScriptedRandom draws({0, 0, 0.5, 0.5, 0.9, 0.9, 0.1, 0.9}, {0, 1, 1, 0, 2, 3, 3, 2, 0, 3});
  a.random = &draws;
  generators::RandomGnm(a.g, a.site(), 4, 3, 800, 600);
  EXPECT_EQ(Pairs(a.g), (P{{0, 1}, {2, 3}, {0, 3}}));
  EXPECT_TRUE(draws.ints.empty());
}

TEST(RandomGnm, ProgramSourceKeepsItsState)
{
  // Without an injected source two calls give different graphs.
  Area a(1000, 700);
  generators::RandomGnm(a.g, a.site(), 20, 30, 800, 600);
  generators::RandomGnm(a.g, a.site(), 20, 30, 800, 600);
  const auto p = Positions(a.g);
  EXPECT_NE(std::vector<Pos>(p.begin(), p.begin() + 20), std::vector<Pos>(p.begin() + 20, p.end()));
  // Each call adds its full 30 edges, because the second works on its own 20 vertices.
  EXPECT_EQ(a.g.edges.size(), 60);
}

TEST(Random, DrawsStayInRangeAndRepeatFromASeed)
{
  // Both generators start from the same seed and must be asked for the same things in the same
  // order, or their sequences drift apart.
  Random a(7), b(7);
  bool sawHigh = false, sawLow = false;
  for (int i = 0; i < 10000; ++i) {
    const double r = a.Real();
    EXPECT_EQ(r, b.Real());
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    const int32_t k = a.Below(3);
    EXPECT_EQ(k, b.Below(3));
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 3);
    // Range checks alone would pass a source that always returns 1, so both ends of 0..2 have to
    // turn up in the 10000 rounds.
    sawLow |= k == 0;
    sawHigh |= k == 2;
    EXPECT_EQ(a.Below(1), 0);
    // The result does not matter. The call keeps b in step with a for the next round.
    b.Below(1);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // The largest bound an int32_t can hold: a result that overflowed into the negative would show
  // here.
  const int32_t big = a.Below(2147483647);
  EXPECT_GE(big, 0);
  // Both calls must return one shared object, otherwise its state could not carry over between
  // generator calls.
  EXPECT_EQ(&Random::Program(), &Random::Program());
}
