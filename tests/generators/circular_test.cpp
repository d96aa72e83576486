// Complete, edgeless, cycle and star families on a circle.
#include <cmath>
#include <functional>
#include <numbers>

#include "GeneratorFixtures.h"
#include "generators/Generators.h"

namespace {

// Ring vertex i of k, as placed: angle (2i)·π / k in this order.
Pos OnRing(double cx, double cy, int32_t i, int32_t k, double r)
{
  // The integer product 2i is multiplied by π before the division by k. The tests compare these
  // coordinates with exact equality, so another order of operations could differ in the last bit.
  // For i = 1, k = 4 the angle is 2π / 4 = π / 2.
  const double a = static_cast<double>(2 * i) * std::numbers::pi / k;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// With k = 0 the loop does not run, so the result is empty and OnRing never divides by zero. A
// negative r is passed through as it is.
std::vector<Pos> Ring(double cx, double cy, int32_t k, double r)
{
  std::vector<Pos> out;
  for (int32_t i = 0; i < k; ++i)
    out.push_back(OnRing(cx, cy, i, k, r));
  return out;
}

using Gen = std::function<void(Graph&, const Site&, int32_t, double)>;
const Gen clique = [](Graph& g, const Site& site, int32_t k, double r) { generators::Complete(g, site, k, r); };
const Gen stable = [](Graph& g, const Site& site, int32_t k, double r) { generators::Edgeless(g, site, k, r); };
const Gen cycle = [](Graph& g, const Site& site, int32_t k, double r) { generators::Cycle(g, site, k, r); };
const Gen star = [](Graph& g, const Site& site, int32_t k, double r) { generators::Star(g, site, k, r); };

}  // namespace

TEST(Circular, FiveVertices)
{
  using P = std::vector<std::pair<int32_t, int32_t>>;
  // The centre flag marks a family that puts a hub at index 0 ahead of the ring. Star 5 therefore
  // has six vertices, and its edges run from 0 to 1..5. The cycle's closing edge is expected last
  // and with the smaller index first, as {0, 4}.
  const struct {
    const char* name;
    Gen gen;
    bool centre;
    P edges;
  } cases[] = {
      {"Clique", clique, false, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
      {"Stable", stable, false, {}},
      {"Cycle", cycle, false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 4}}},
      {"Star", star, true, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Area a(1000, 700);
    c.gen(a.g, a.site(), 5, 300);
    // The middle of the 1000 x 700 area is (500, 350). The expected ring is computed by the same
    // formula, so the comparison needs no tolerance.
    std::vector<Pos> want = Ring(500, 350, 5, 300);
    if (c.centre)
      want.insert(want.begin(), Pos{500, 350});
    EXPECT_EQ(Positions(a.g), want);
    EXPECT_EQ(Pairs(a.g), c.edges);
    // The graph started empty, so edge labels must match list positions from E0 on.
    for (int32_t i = 0; i < a.g.edges.size(); ++i)
      EXPECT_EQ(a.g.edges.labels[static_cast<size_t>(i)], "E" + std::to_string(i));
    const int32_t nv = static_cast<int32_t>(want.size());
    // The selection must hold the new vertices in ascending order: 0..4 for the ring families,
    // 0..5 for the star with its hub.
    IndexList all(static_cast<size_t>(nv));
    for (int32_t i = 0; i < nv; ++i)
      all[static_cast<size_t>(i)] = i;
    EXPECT_EQ(a.g.selection, all);
    EXPECT_EQ(Labels(a.g).back(), "V" + std::to_string(nv - 1));
  }
}

TEST(Circular, RingStartsRightOfCentreAndTurnsClockwise)
{
  // The odd height puts the centre at y = 250.5, which a centre rounded to whole units would miss.
  Area a(800, 501);
  generators::Edgeless(a.g, a.site(), 4, 100);
  // Centre (400, 250.5); angle 0 to the right, then down the screen (y grows).
  const auto p = Positions(a.g);
  EXPECT_EQ(p[0], (Pos{500, 250.5}));
  // The cosine of π / 2 is not exactly zero in doubles, hence the tolerance on x here.
  EXPECT_NEAR(p[1].first, 400, 1e-12);
  EXPECT_DOUBLE_EQ(p[1].second, 350.5);
  EXPECT_DOUBLE_EQ(p[2].first, 300);
  EXPECT_DOUBLE_EQ(p[3].second, 150.5);
}

TEST(Circular, SmallCounts)
{
  // At k = 2 the second vertex sits at angle π. Its offset 50 · sinPi is about 6e-15, less than
  // the spacing of doubles near 300, so beside the centre (400, 300) it rounds away.
  const double sinPi = std::sin(std::numbers::pi);  // about 1.2e-16, kept in the coordinate
  // If the sine came out as plain zero, the last check of this test would prove nothing.
  ASSERT_GT(sinPi, 1e-16);
  using P = std::vector<std::pair<int32_t, int32_t>>;
  // The edge cases differ by family: a star of 0 still places its centre, a cycle of 1 gets no
  // loop, and a cycle of 2 gets one edge instead of the same pair twice.
  const struct {
    const char* name;
    Gen gen;
    int32_t k;
    std::vector<Pos> positions;
    P edges;
  } cases[] = {
      {"Clique 0", clique, 0, {}, {}},
      {"Stable 0", stable, 0, {}, {}},
      {"Cycle 0", cycle, 0, {}, {}},
      {"Star 0", star, 0, {{400, 300}}, {}},
      {"Clique 1", clique, 1, {{450, 300}}, {}},
      {"Stable 1", stable, 1, {{450, 300}}, {}},
      {"Cycle 1", cycle, 1, {{450, 300}}, {}},
      {"Star 1", star, 1, {{400, 300}, {450, 300}}, {{0, 1}}},
      {"Clique 2", clique, 2, {{450, 300}, {350, 300 + 50 * sinPi}}, {{0, 1}}},
      {"Stable 2", stable, 2, {{450, 300}, {350, 300 + 50 * sinPi}}, {}},
      {"Cycle 2", cycle, 2, {{450, 300}, {350, 300 + 50 * sinPi}}, {{0, 1}}},
      {"Cycle 3", cycle, 3, Ring(400, 300, 3, 50), {{0, 1}, {1, 2}, {0, 2}}},
      {"Star 2", star, 2, {{400, 300}, {450, 300}, {350, 300 + 50 * sinPi}}, {{0, 1}, {0, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Area a(800, 600);
    // Starting from an empty selection, the size checked below can only come from the generator.
    a.g.selection = {};
    c.gen(a.g, a.site(), c.k, 50);
    EXPECT_EQ(Positions(a.g), c.positions);
    EXPECT_EQ(Pairs(a.g), c.edges);
    EXPECT_EQ(a.g.selection.size(), c.positions.size());
  }
  // Around (0, 0) the offset is not lost in the centre's digits: it is stored as computed.
  Area a(0, 0);
  generators::Cycle(a.g, a.site(), 2, 50);
  EXPECT_EQ(a.g.vertices.Get(1)->y, 50 * sinPi);
}

TEST(Circular, AppendsAfterAnExistingGraph)
{
  Area a(800, 600);
  for (int i = 0; i < 10; ++i)
    a.g.AddVertex(i * 10, 5);
  // Four unlabelled edges form a path 0-1-2-3-4, so the next free edge number is 4 and the next
  // free vertex is 10.
  for (int i = 0; i < 4; ++i)
    a.g.edges.Add("", i, i + 1);
  // The old selection must be replaced by the new vertices, not extended by them.
  a.g.selection = {3, 1};
  a.scene.highlightedEdge = 2;
  a.scene.startVertex = a.g.vertices.Get(0);
  const State before(a.g);
  // The raw pointer lets the end of the test check identity: the start vertex must still be the
  // same object, not an equal one.
  const Vertex* start = a.scene.startVertex.get();

  generators::Complete(a.g, a.site(), 4, 100);

  EXPECT_EQ(a.g.selection, (IndexList{10, 11, 12, 13}));
  const auto labels = Labels(a.g);
  EXPECT_EQ(std::vector<std::string>(labels.begin() + 10, labels.end()),
            (std::vector<std::string>{"V10", "V11", "V12", "V13"}));
  const auto edges = EdgesOf(a.g);
  // Four new vertices give 4 · 3 / 2 = 6 edges, numbered E4 to E9, with endpoints shifted by the
  // ten old vertices.
  EXPECT_EQ(std::vector<Edge>(edges.begin() + 4, edges.end()),
            (std::vector<Edge>{
                {10, 11, "E4"}, {10, 12, "E5"}, {10, 13, "E6"}, {11, 12, "E7"}, {11, 13, "E8"}, {12, 13, "E9"}}));
  // The old part is untouched.
  EXPECT_EQ(std::vector<Edge>(edges.begin(), edges.begin() + 4), before.edges);
  const auto p = Positions(a.g);
  EXPECT_EQ(std::vector<Pos>(p.begin(), p.begin() + 10), before.positions);
  EXPECT_EQ(a.scene.highlightedEdge, 2);
  EXPECT_EQ(a.scene.startVertex.get(), start);
}

TEST(Circular, SecondCallLiesOnTopOfTheFirst)
{
  Area a(800, 600);
  // Each star of 3 adds four vertices and three edges. The second hub gets index 4, so its last
  // spoke is {4, 7} with label E5, at the same coordinates as the first star.
  generators::Star(a.g, a.site(), 3, 80);
  generators::Star(a.g, a.site(), 3, 80);
  const auto p = Positions(a.g);
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(std::vector<Pos>(p.begin(), p.begin() + 4), std::vector<Pos>(p.begin() + 4, p.end()));
  EXPECT_EQ(a.g.selection, (IndexList{4, 5, 6, 7}));
  EXPECT_EQ(EdgesOf(a.g).back(), (Edge{4, 7, "E5"}));
}

TEST(Circular, NegativeRadiusMirrorsThroughTheCentre)
{
  Area a(800, 600);
  // A negative radius is accepted, unlike a negative count. Vertex 0 at angle 0 lands at 400 - 50
  // = 350, left of the centre.
  generators::Cycle(a.g, a.site(), 3, -50);
  EXPECT_EQ(Positions(a.g), Ring(400, 300, 3, -50));
  EXPECT_EQ(Positions(a.g)[0], (Pos{350, 300}));
}
