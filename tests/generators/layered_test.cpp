// Complete bipartite graphs, grids and spider webs.
#include <cmath>
#include <numbers>

#include "GeneratorFixtures.h"
#include "generators/Generators.h"

using P = std::vector<std::pair<int32_t, int32_t>>;

TEST(CompleteBipartite, TwoAndThree)
{
  Area a(1000, 700);
  // The height comes before the width here, while Grid takes the width first. With 500 and 800
  // around (500, 350), the columns stand at x = 100 and x = 900 and run from y = 100 to y = 600.
  // Swapped arguments would still give a valid but different layout.
  generators::CompleteBipartite(a.g, a.site(), 2, 3, 500, 800);
  EXPECT_EQ(Positions(a.g), (std::vector<Pos>{{100, 100}, {100, 600}, {900, 100}, {900, 350}, {900, 600}}));
  // Edges go left vertex by left vertex, each joined to the right column from top to bottom. Right
  // indices start at n = 2.
  EXPECT_EQ(EdgesOf(a.g),
            (std::vector<Edge>{{0, 2, "E0"}, {0, 3, "E1"}, {0, 4, "E2"}, {1, 2, "E3"}, {1, 3, "E4"}, {1, 4, "E5"}}));
  EXPECT_EQ(a.g.selection, (IndexList{0, 1, 2, 3, 4}));
}

TEST(CompleteBipartite, SingleAndEmptyColumns)
{
  // A column with a single vertex puts it at the top, y = 100, not in the middle. Four vertices
  // are spaced 500 / 3 apart. If the left column is empty, the right one keeps its place at x =
  // 900 and its indices start at 0.
  const struct {
    int32_t n, m;
    std::vector<Pos> positions;
    P edges;
  } cases[] = {
      {1,
       4,
       {{100, 100}, {900, 100}, {900, 100 + 500.0 / 3}, {900, 100 + 2 * (500.0 / 3)}, {900, 600}},
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {1, 1, {{100, 100}, {900, 100}}, {{0, 1}}},
      {0, 3, {{900, 100}, {900, 350}, {900, 600}}, {}},
      {0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << ", " << c.m);
    Area a(1000, 700);
    // Cleared first, so the count below shows that the generator selected just what it added,
    // including nothing for 0, 0.
    a.g.selection = {};
    generators::CompleteBipartite(a.g, a.site(), c.n, c.m, 500, 800);
    EXPECT_EQ(Positions(a.g), c.positions);
    EXPECT_EQ(Pairs(a.g), c.edges);
    EXPECT_EQ(a.g.selection.size(), c.positions.size());
  }
}

TEST(Grid, ThreeRowsTwoColumnsAllKinds)
{
  Area a(800, 600);
  generators::Grid(a.g, a.site(), 3, 2, 200, 100, true, true, true, true);
  // Vertices are numbered down each column, so index = column · rows + row. With three rows,
  // vertex 4 is column 1, row 1 at (500, 300).
  EXPECT_EQ(Positions(a.g), (std::vector<Pos>{{300, 250}, {300, 300}, {300, 350}, {500, 250}, {500, 300}, {500, 350}}));
  // The kinds follow one another as blocks: 3 horizontal, 4 vertical, 2 falling diagonals such as
  // {0, 4}, then 2 rising ones such as {1, 3}. That makes 11 edges, the last being E10.
  EXPECT_EQ(Pairs(a.g), (P{{0, 3}, {1, 4}, {2, 5}, {0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 4}, {1, 5}, {1, 3}, {2, 4}}));
  EXPECT_EQ(a.g.edges.labels.back(), "E10");
  EXPECT_EQ(a.g.selection, (IndexList{0, 1, 2, 3, 4, 5}));
}

TEST(Grid, EachKindAlone)
{
  // The flags have the order of the generator's last four arguments. Each row must give the
  // matching block of the full grid above, with no gaps left for the kinds switched off.
  const struct {
    bool h, v, d1, d2;
    P edges;
  } cases[] = {
      {true, false, false, false, {{0, 3}, {1, 4}, {2, 5}}},
      {false, true, false, false, {{0, 1}, {1, 2}, {3, 4}, {4, 5}}},
      {false, false, true, false, {{0, 4}, {1, 5}}},
      {false, false, false, true, {{1, 3}, {2, 4}}},
      {false, false, false, false, {}},
  };
  for (const auto& c : cases) {
    Area a(800, 600);
    generators::Grid(a.g, a.site(), 3, 2, 200, 100, c.h, c.v, c.d1, c.d2);
    EXPECT_EQ(Pairs(a.g), c.edges);
  }
}

TEST(Grid, PanelDefaults)
{
  Area a(1200, 900);
  generators::Grid(a.g, a.site(), 5, 5, 800, 600, true, true, false, false);
  const auto p = Positions(a.g);
  ASSERT_EQ(p.size(), 25u);
  // Here i is the column and j the row. Steps are 800 / 4 = 200 and 600 / 4 = 150, starting from
  // (600 - 400, 450 - 300) = (200, 150).
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t j = 0; j < 5; ++j)
      EXPECT_EQ(p[static_cast<size_t>(i * 5 + j)], (Pos{200.0 + i * 200, 150.0 + j * 150}));
  // The horizontal block must come first: 4 · 5 = 20 edges across, then 5 · 4 = 20 down, so the
  // last label is E39. Swapping the two loops gives the same set in the wrong order.
  P want;
  for (int32_t i = 0; i < 4; ++i)
    for (int32_t j = 0; j < 5; ++j)
      want.emplace_back(i * 5 + j, (i + 1) * 5 + j);
  for (int32_t i = 0; i < 5; ++i)
    for (int32_t j = 0; j < 4; ++j)
      want.emplace_back(i * 5 + j, i * 5 + j + 1);
  EXPECT_EQ(Pairs(a.g), want);
  EXPECT_EQ(a.g.edges.labels.back(), "E39");
}

TEST(Grid, OneRowOneColumnAndEmpty)
{
  {
    Area a(1000, 700);
    // A single row lies at the top edge, y = 350 - 300 = 50, instead of being centred. All four
    // kinds are asked for, but only horizontal neighbours exist.
    generators::Grid(a.g, a.site(), 1, 4, 800, 600, true, true, true, true);
    EXPECT_EQ(Positions(a.g),
              (std::vector<Pos>{{100, 50}, {100 + 800.0 / 3, 50}, {100 + 2 * (800.0 / 3), 50}, {900, 50}}));
    EXPECT_EQ(Pairs(a.g), (P{{0, 1}, {1, 2}, {2, 3}}));
  }
  {
    Area a(1000, 700);
    // The mirrored case: a single column stays at the left edge, x = 100, and only vertical edges
    // are possible.
    generators::Grid(a.g, a.site(), 4, 1, 800, 600, true, true, true, true);
    EXPECT_EQ(Positions(a.g), (std::vector<Pos>{{100, 50}, {100, 250}, {100, 450}, {100, 650}}));
    EXPECT_EQ(Pairs(a.g), (P{{0, 1}, {1, 2}, {2, 3}}));
  }
  // A zero in either place makes the grid empty, even when the other number is negative. That
  // differs from -1 x 3, which is refused as a range error.
  for (auto [m, n] : {std::pair{0, 3}, {3, 0}, {0, 0}, {0, -3}, {-3, 0}}) {
    SCOPED_TRACE(testing::Message() << m << ", " << n);
    Area a(1000, 700);
    a.g.AddVertex(1, 1);
    a.g.selection = {0};
    generators::Grid(a.g, a.site(), m, n, 800, 600, true, true, true, true);
    EXPECT_EQ(a.g.vertices.size(), 1);
    EXPECT_EQ(a.g.edges.size(), 0);
    // An empty grid still counts as a completed request, so the old selection goes while the old
    // vertex stays.
    EXPECT_TRUE(a.g.selection.empty());
  }
}

TEST(Grid, AppendsFromTheFirstNewIndex)
{
  Area a(800, 600);
  a.g.AddVertex(0, 0);
  a.g.AddVertex(0, 0);
  a.g.edges.Add("", 0, 1);
  // New indices start at 2: column 0 holds 2 and 3, column 1 holds 4 and 5. The rising diagonal
  // therefore joins 3 to 4, and edge labels go on from E1.
  generators::Grid(a.g, a.site(), 2, 2, 100, 100, true, false, false, true);
  EXPECT_EQ(EdgesOf(a.g), (std::vector<Edge>{{0, 1, "E0"}, {2, 4, "E1"}, {3, 5, "E2"}, {3, 4, "E3"}}));
  EXPECT_EQ(Labels(a.g).back(), "V5");
  EXPECT_EQ(a.g.selection, (IndexList{2, 3, 4, 5}));
}

namespace {

// Spider vertex on spike g of m at ring r of n, as placed.
Pos OnSpike(double cx, double cy, int32_t g, int32_t m, int32_t r, int32_t n, double radius)
{
  // The step is divided out once and then multiplied by g, and the ring spacing is likewise
  // divided before it is multiplied by r. Positions are compared exactly, so this order matters.
  // For radius 100 and n = 2, ring 1 is at 100 / 2 · 1 = 50.
  const double step = 6.283185307179586 / m;
  const double d = (radius / n) * r;
  return {cx + d * std::cos(g * step), cy + d * std::sin(g * step)};
}

}  // namespace

TEST(SpiderWeb, ThreeSpikesTwoRingsAllKinds)
{
  Area a(800, 600);
  generators::SpiderWeb(a.g, a.site(), 3, 2, 100, true, true, true, true);
  // The centre has index 0. After it come the spikes one by one, each from the inside out, so ring
  // r of spike g has index 1 + g · n + (r - 1). Spike 1 holds 3 and 4 here.
  std::vector<Pos> want{{400, 300}};
  for (int32_t g = 0; g < 3; ++g)
    for (int32_t r = 1; r <= 2; ++r)
      want.push_back(OnSpike(400, 300, g, 3, r, 2, 100));
  EXPECT_EQ(Positions(a.g), want);
  EXPECT_EQ(want[1], (Pos{450, 300}));
  EXPECT_EQ(want[2], (Pos{500, 300}));
  // The order is 6 spike edges, 6 ring edges, then 3 of each diagonal, 18 in all, so the last is
  // E17. Edges from the last spike back to the first are listed with the smaller index first, such
  // as {1, 5}.
  EXPECT_EQ(Pairs(a.g), (P{{0, 1},
                           {1, 2},
                           {0, 3},
                           {3, 4},
                           {0, 5},
                           {5, 6},
                           {1, 3},
                           {2, 4},
                           {3, 5},
                           {4, 6},
                           {1, 5},
                           {2, 6},
                           {1, 4},
                           {3, 6},
                           {2, 5},
                           {2, 3},
                           {4, 5},
                           {1, 6}}));
  EXPECT_EQ(a.g.edges.labels.back(), "E17");
  EXPECT_EQ(a.g.selection, (IndexList{0, 1, 2, 3, 4, 5, 6}));
}

TEST(SpiderWeb, SmallCounts)
{
  // The four flags choose spike edges, ring edges and the two diagonals. With n = 0 only the
  // centre is placed, and no flag can add an edge to it.
  const struct {
    const char* name;
    int32_t m, n;
    bool s, c, d1, d2;
    P edges;
  } cases[] = {
      // One ring: no spike edges; the ring is a cycle and the centre stays isolated.
      {"n = 1", 4, 1, true, true, true, true, {{1, 2}, {2, 3}, {3, 4}, {1, 4}}},
      // One spike: a path from the centre; no spike to go round to.
      {"m = 1", 1, 3, true, true, true, true, {{0, 1}, {1, 2}, {2, 3}}},
      // Two spikes: every ring edge twice, and the second diagonal repeats the first.
      {"m = 2", 2, 2, false, true, true, true, {{1, 3}, {2, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}, {2, 3}, {1, 4}}},
      {"n = 0", 5, 0, true, true, true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Area a(800, 600);
    generators::SpiderWeb(a.g, a.site(), c.m, c.n, 120, c.s, c.c, c.d1, c.d2);
    std::vector<Pos> want{{400, 300}};
    // For n = 0 the inner loop never runs, so OnSpike does not divide the radius by zero.
    for (int32_t g = 0; g < c.m; ++g)
      for (int32_t r = 1; r <= c.n; ++r)
        want.push_back(OnSpike(400, 300, g, c.m, r, c.n, 120));
    EXPECT_EQ(Positions(a.g), want);
    EXPECT_EQ(Pairs(a.g), c.edges);
    // Repeated pairs, as with two spikes, are separate edges and each takes its own number.
    for (int32_t i = 0; i < a.g.edges.size(); ++i)
      EXPECT_EQ(a.g.edges.labels[static_cast<size_t>(i)], "E" + std::to_string(i));
    EXPECT_EQ(a.g.selection.size(), want.size());
  }
}

TEST(SpiderWeb, OnAnExistingGraph)
{
  Area a(800, 600);
  a.g.AddVertex(5, 5);
  a.g.edges.Add("mine", 0, 0);
  a.g.selection = {0};
  // The new centre is vertex 1. With one ring it gets no spike edge even though they are
  // requested, and two spikes give the ring edge {2, 3} twice. The old loop keeps its label.
  generators::SpiderWeb(a.g, a.site(), 2, 1, 100, true, true, false, false);
  EXPECT_EQ(Labels(a.g), (std::vector<std::string>{"V0", "V1", "V2", "V3"}));
  EXPECT_EQ(EdgesOf(a.g), (std::vector<Edge>{{0, 0, "mine"}, {2, 3, "E1"}, {2, 3, "E2"}}));
  EXPECT_EQ(a.g.selection, (IndexList{1, 2, 3}));
  EXPECT_EQ(Positions(a.g)[2], (Pos{500, 300}));
}
