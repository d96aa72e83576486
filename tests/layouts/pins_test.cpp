// Pinned vertices stay where they are, to the bit, in every layout and in
// Spread, of the whole graph or of the selection; the others are laid out
// around them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <string>

#include "GeneratorFixtures.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "formats/Open.h"
#include "layouts/Arrange.h"
#include "model/Random.h"

namespace {

const Arrangement kAll[] = {Arrangement::ForceDirected, Arrangement::KamadaKawai, Arrangement::Circle,
                            Arrangement::Grid,          Arrangement::Tree,        Arrangement::Bipartite};

const Rect kArea{100, 50, 700, 450};

// 24 vertices, some inside the area and most far outside, at positions with
// every bit of the mantissa used; edges only between even and odd indices, so
// that every part is bipartite.
Graph Scattered()
{
  Graph g;
  Random rnd(11);
  for (int i = 0; i < 24; ++i)
    g.AddVertex(-2000 + 6000 * rnd.Real(), -1500 + 4000 * rnd.Real());
  for (int i = 0; i < 40; ++i) {
    const int32_t u = rnd.Below(12) * 2, v = rnd.Below(12) * 2 + 1;
    if (g.edges.find(u, v) < 0)
      g.AddEdge(*g.vertices.Get(u), *g.vertices.Get(v));
  }
  return g;
}

void Pin(Graph& g, const std::set<int32_t>& pins)
{
  for (int32_t i : pins)
    g.vertices.Get(i)->EditData().pinned = true;
}

// Bit for bit, so that -0 and 0 or a rounding in the last place differ.
bool Same(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Applies one layout: an arrangement, or Spread (no arrangement).
void LayOut(Graph& g, std::optional<Arrangement> kind)
{
  if (kind) {
    Random seeded(3);
    Arrange(g, *kind, kArea, nullptr, &seeded);
  } else {
    Spread(g, 300, kArea);
  }
}

std::string Name(std::optional<Arrangement> kind) { return kind ? std::to_string(static_cast<int>(*kind)) : "spread"; }

}  // namespace

TEST(Pins, EveryLayoutLeavesPinnedVerticesBitExactAndMovesTheOthers)
{
  std::vector<std::optional<Arrangement>> kinds(std::begin(kAll), std::end(kAll));
  kinds.push_back(std::nullopt);
  const struct {
    const char* what;
    IndexList selection;
    std::set<int32_t> pins;
  } cases[] = {
      {"whole graph", {}, {0, 5, 13, 22}},
      {"selection with pins in and out of it", {4, 5, 8, 1, 13, 17, 2, 9}, {5, 13, 20}},
      {"one pin", {}, {7}},
  };
  for (const auto kind : kinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(Name(kind) + ", " + c.what);
      Graph g = Scattered();
      g.selection = c.selection;
      Pin(g, c.pins);
      const std::vector<Pos> before = Positions(g);
      LayOut(g, kind);
      const std::set<int32_t> part(c.selection.begin(), c.selection.end());
      int moved = 0, free = 0;
      for (int32_t i = 0; i < g.vertices.size(); ++i) {
        const Vertex& now = *g.vertices.Get(i);
        const auto [x, y] = before[static_cast<size_t>(i)];
        const bool stays = c.pins.count(i) || (!part.empty() && !part.count(i));
        if (stays) {
          EXPECT_TRUE(Same(now.x, x) && Same(now.y, y)) << i << ": " << now.x << "," << now.y;
          continue;
        }
        ++free;
        moved += !(now.x == x && now.y == y);
      }
      EXPECT_EQ(moved, free);
      EXPECT_GT(free, 0);
      // The pins are still pins.
      for (int32_t i : c.pins)
        EXPECT_TRUE(g.vertices.Get(i)->Data() && g.vertices.Get(i)->Data()->pinned) << i;
    }
  }
}

TEST(Pins, AllPinnedNothingMoves)
{
  for (const auto kind :
       {std::optional(Arrangement::ForceDirected), std::optional(Arrangement::Circle), std::optional<Arrangement>()}) {
    SCOPED_TRACE(Name(kind));
    Graph g = Scattered();
    g.selection = {1, 2, 3};
    Pin(g, {1, 2, 3});
    const std::vector<Pos> before = Positions(g);
    LayOut(g, kind);
    EXPECT_EQ(Positions(g), before);
  }
}

// A star pinned at its hub, its leaves far out of the area: the force
// layouts draw the leaves round the hub wherever it is pinned; a circle is of
// the free vertices alone, evenly round.
TEST(Pins, TheOthersAreLaidOutAroundThePins)
{
  for (const Arrangement kind : {Arrangement::ForceDirected, Arrangement::KamadaKawai}) {
    SCOPED_TRACE(static_cast<int>(kind));
    std::vector<Point> means;
    for (const double hub : {220.0, 580.0}) {
      Graph star = Points({{hub, 250}, {900, -400}, {-300, 800}, {1200, 1200}, {-650, 250}, {2000, 0}, {0, 2000}});
      for (int32_t i = 1; i < 7; ++i)
        star.AddEdge(*star.vertices.Get(0), *star.vertices.Get(i));
      Pin(star, {0});
      Random seeded(3);
      Arrange(star, kind, kArea, nullptr, &seeded);
      Point mean{0, 0};
      for (int32_t i = 1; i < 7; ++i) {
        mean.x += star.vertices.Get(i)->x / 6;
        mean.y += star.vertices.Get(i)->y / 6;
      }
      // Nearer to the hub than to where the other hub would be.
      EXPECT_LT(std::abs(mean.x - hub), std::abs(mean.x - (800 - hub))) << mean.x;
      means.push_back(mean);
    }
    EXPECT_GT(means[1].x - means[0].x, 100);
  }
  Graph g = Points({{400, 250}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  Pin(g, {0});
  Arrange(g, Arrangement::Circle, kArea);
  EXPECT_EQ(g.vertices.Get(0)->x, 400);
  const auto distance = [&](int32_t a, int32_t b) {
    const Vertex &p = *g.vertices.Get(a), &q = *g.vertices.Get(b);
    return std::hypot(p.x - q.x, p.y - q.y);
  };
  // Five free vertices on a regular pentagon, in order.
  for (int32_t i = 1; i <= 5; ++i)
    EXPECT_NEAR(distance(i, i % 5 + 1), distance(1, 2), 1e-9) << i;
}

// Pins travel with the graph file and with GraphML: read back, the same
// vertices are pinned, and a layout of what was read leaves them where the
// file put them.
TEST(Pins, TravelWithTheGraphFileAndGraphMLAndHoldInTheLayoutAfter)
{
  Graph g = Scattered();
  Pin(g, {1, 6, 17});
  g.vertices.Get(6)->EditData().attributes.Set("kind", AttributeType::String, "hub");
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"g.csv", GraphFileText(g)}, {"g.graphml", GraphMLText(g)}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    Graph read;
    const Opened opened = OpenGraphText(read, f.name, f.text, Placement::AsInFile);
    ASSERT_EQ(read.vertices.size(), g.vertices.size()) << opened.line;
    for (int32_t i = 0; i < g.vertices.size(); ++i) {
      const VertexData* d = read.vertices.Get(i)->Data();
      EXPECT_EQ(d && d->pinned, i == 1 || i == 6 || i == 17) << i;
    }
    const std::vector<Pos> before = Positions(read);
    Arrange(read, Arrangement::KamadaKawai, kArea);
    for (int32_t i : {1, 6, 17}) {
      EXPECT_TRUE(Same(read.vertices.Get(i)->x, before[static_cast<size_t>(i)].first)) << i;
      EXPECT_TRUE(Same(read.vertices.Get(i)->y, before[static_cast<size_t>(i)].second)) << i;
    }
    EXPECT_NE(Positions(read), before);
  }
}
