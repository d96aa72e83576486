// Arranging the selection: the invariants every arrangement keeps, and the
// shape that each one promises.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <tuple>

#include "GeneratorFixtures.h"
#include "Spread.h"
#include "generators/Families.h"
#include "layouts/Arrange.h"

namespace {

const Arrangement kAll[] = {Arrangement::ForceDirected, Arrangement::KamadaKawai, Arrangement::Circle,
                            Arrangement::Grid,          Arrangement::Tree,        Arrangement::Bipartite};

const char* Name(Arrangement a)
{
  switch (a) {
  case Arrangement::ForceDirected:
    return "fr";
  case Arrangement::KamadaKawai:
    return "kk";
  case Arrangement::Circle:
    return "circle";
  case Arrangement::Grid:
    return "grid";
  case Arrangement::Tree:
    return "tree";
  case Arrangement::Bipartite:
    return "bipartite";
  }
  return "";
}

// A seeded random graph: 30 vertices scattered far
// outside the area, with edges only between even and odd indices (so that
// every part of it is bipartite).
Graph Scattered()
{
  Graph g;
  // The fixed seed makes each call build the same graph, which lets a test call Scattered() again
  // to learn the original edge count.
  Random rnd(5);
  for (int i = 0; i < 30; ++i)
    g.AddVertex(-3000 + 9000 * rnd.Real(), -2000 + 6000 * rnd.Real());
  for (int i = 0; i < 60; ++i) {
    // Doubling gives an even u and doubling plus one an odd v, so draws of 4 and 4 join 8 to 9.
    // The ends can't coincide, so no loop arises.
    const int32_t u = rnd.Below(15) * 2, v = rnd.Below(15) * 2 + 1;
    // A pair drawn twice is skipped, so the graph may end up with fewer than 60 edges.
    if (g.edges.find(u, v) < 0)
      g.AddEdge(*g.vertices.Get(u), *g.vertices.Get(v));
  }
  return g;
}

// Left, top, right, bottom: 600 wide and 400 high, with its centre at (400, 250). The expected
// numbers in the Spread test are worked out from these values.
const Rect kArea{100, 50, 700, 450};

// The area less half a vertex: where arranged centres may go.
bool Inside(const Graph& g, const Vertex& v)
{
  const double r = g.appearance.vertexSize / 2.0;
  return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= kArea.left + r - 1e-9 && v.x <= kArea.right - r + 1e-9 &&
         v.y >= kArea.top + r - 1e-9 && v.y <= kArea.bottom - r + 1e-9;
}

// Asks for cancellation once the given number of reports has come in, and keeps the reported
// values so that a test can check their order and the last one.
class CancelAfter : public Progress {
public:
  explicit CancelAfter(int reports) : left(reports) {}
  std::vector<double> reported;
  void Report(double done) override
  {
    reported.push_back(done);
    --left;
  }
  // Reads the count without changing it, so how often a layout polls makes no difference; only
  // Report brings the cancellation nearer.
  bool Cancelled() override { return left <= 0; }

private:
  int left;
};

}  // namespace

// The circle that Arrange and a file without positions share: evenly spaced
// on the unit circle from the angle given, in increasing angle.
TEST(Arrange, CirclePointsStartWhereAskedAndGoRoundEvenly)
{
  // (what, count, first angle)
  const std::tuple<const char*, size_t, double> cases[] = {{"none", 0, 0.0},
                                                           {"one", 1, 0.0},
                                                           {"Arrange's, to the right", 7, 0.0},
                                                           {"a file's, from the top", 12, -std::numbers::pi / 2}};
  for (const auto& [what, k, first] : cases) {
    SCOPED_TRACE(what);
    const std::vector<Point> p = CirclePoints(k, first);
    ASSERT_EQ(p.size(), k);
    if (k == 0)
      continue;
    EXPECT_NEAR(p[0].x, std::cos(first), 1e-12);
    EXPECT_NEAR(p[0].y, std::sin(first), 1e-12);
    for (size_t i = 0; i < k; ++i) {
      const Point& u = p[i];
      const Point& v = p[(i + 1) % k];
      EXPECT_NEAR(std::hypot(u.x, u.y), 1.0, 1e-12);
      if (k < 3)
        continue;
      // Each step turns the same way (y down: clockwise on screen) by the same chord.
      EXPECT_GT(u.x * v.y - u.y * v.x, 0) << i;
      EXPECT_NEAR(std::hypot(v.x - u.x, v.y - u.y), 2 * std::sin(std::numbers::pi / static_cast<double>(k)), 1e-12);
    }
  }
}

TEST(Arrange, MovesOnlyTheSelectionAndKeepsItFiniteAndInsideTheArea)
{
  // An empty selection stands for the whole graph. The second list is out of index order, so that
  // mixing up a position in the selection with a vertex index shows.
  const std::vector<IndexList> selections = {{}, {3, 7, 1, 12, 20, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  for (Arrangement kind : kAll) {
    for (const IndexList& selection : selections) {
      SCOPED_TRACE(std::string(Name(kind)) + " of " + std::to_string(selection.size()) + " selected");
      Graph g = Scattered();
      g.selection = selection;
      const std::vector<Pos> before = Positions(g);
      Arrange(g, kind, kArea);
      std::set<int32_t> moved(selection.begin(), selection.end());
      for (int32_t i = 0; i < g.vertices.size(); ++i) {
        const Vertex& v = *g.vertices.Get(i);
        if (selection.empty() || moved.count(i)) {
          EXPECT_TRUE(Inside(g, v)) << i << " at " << v.x << "," << v.y;
        } else {
          // Compared exactly, without tolerance: an unselected vertex must not be pulled into the
          // area, even though it starts far outside it.
          EXPECT_EQ(Positions(g)[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
        }
      }
      // The order counts as well as the members, since several arrangements place vertices by it.
      EXPECT_EQ(g.selection, selection);
      EXPECT_EQ(g.edges.size(), Scattered().edges.size());
    }
  }
}

// A seeded source repeats a force layout, of the whole graph and of
// a part held by its anchors alike, whatever igraph drew in between.
TEST(Arrange, ASeededSourceRepeatsTheForceLayout)
{
  for (const IndexList& selection : {IndexList{}, IndexList{3, 7, 1, 12, 20, 9}}) {
    SCOPED_TRACE(std::to_string(selection.size()) + " selected");
    std::vector<std::vector<Pos>> runs;
    for (int run = 0; run < 2; ++run) {
      Graph g = Scattered();
      g.selection = selection;
      // Made anew in each run so that both start from the same draws; one source shared by the
      // runs would carry on where the first left off.
      Random seeded(21);
      Arrange(g, Arrangement::ForceDirected, kArea, nullptr, &seeded);
      runs.push_back(Positions(g));
      // igraph's numbers move on between the runs.
      Graph other = Scattered();
      Arrange(other, Arrangement::ForceDirected, kArea);
    }
    EXPECT_EQ(runs[0], runs[1]);
  }
}

TEST(Arrange, ForceLayoutsSpreadTheVerticesApart)
{
  for (Arrangement kind : {Arrangement::ForceDirected, Arrangement::KamadaKawai}) {
    SCOPED_TRACE(Name(kind));
    Graph g = Scattered();
    // Coinciding vertices give no direction to push them apart in, so the layout has to break the
    // tie itself.
    for (const VertexPtr& v : g.vertices.vertices)
      *v = Vertex(400, 250);  // all on one spot
    Arrange(g, kind, kArea);
    std::set<std::pair<double, double>> distinct;
    for (const Pos& p : Positions(g))
      distinct.insert(p);
    // Exact coordinates are compared, so this shows that no two vertices coincide, not that they
    // keep a minimum distance.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(g.vertices.size()));
  }
}

// Random graphs in several components: a random graph of a given density on
// the first vertices, then more of the same on the next, then isolated ones.
struct Components {
  const char* name;
  Arrangement kind;
  std::vector<int32_t> parts;  // vertices of each random part
  double degree;               // mean degree inside a part
  int32_t isolated;
  double least;  // the spread the layout must reach
};

Graph InComponents(const Components& c)
{
  Graph g;
  Random rnd(11);
  for (int32_t k : c.parts) {
    const int32_t b = g.vertices.size();
    // Apart, as the edges find their ends by position.
    for (int32_t i = 0; i < k; ++i)
      g.AddVertex(b + i, 0);
    for (int64_t e = 0; e < static_cast<int64_t>(c.degree * k / 2); ++e) {
      const int32_t u = b + rnd.Below(k), v = b + rnd.Below(k);
      if (u != v && g.edges.find(u, v) < 0 && g.edges.find(v, u) < 0)
        g.AddEdge(*g.vertices.Get(u), *g.vertices.Get(v));
    }
  }
  for (int32_t i = 0; i < c.isolated; ++i)
    g.AddVertex(g.vertices.size(), 0);
  return g;
}

// Each component is laid out on its own: a few isolated vertices, which the
// forces push far out, no longer squeeze the rest into a corner.
TEST(Arrange, ForceLayoutsSpreadAGraphInSeveralComponentsOverTheArea)
{
  const Components kCases[] = {
      {"fr, 1,995 and 5 isolated", Arrangement::ForceDirected, {1995}, 6, 5, 0.005},
      {"kk, 295 and 5 isolated", Arrangement::KamadaKawai, {295}, 4, 5, 0.02},
      {"fr, 400, three pairs and 10 isolated", Arrangement::ForceDirected, {400, 2, 2, 2}, 5, 10, 0.012},
      {"kk, 200, 20, 5 and 3 isolated", Arrangement::KamadaKawai, {200, 20, 5}, 4, 3, 0.02},
  };
  const Rect area{0, 0, 1120, 864};
  for (const Components& c : kCases) {
    SCOPED_TRACE(c.name);
    Graph g = InComponents(c);
    Random seeded(3);
    Arrange(g, c.kind, area, nullptr, &seeded);
    EXPECT_GE(SpreadOver(g, area.Width(), area.Height()), c.least);
    for (const VertexPtr& v : g.vertices.vertices)
      ASSERT_TRUE(v->x >= 25 && v->x <= 1095 && v->y >= 25 && v->y <= 839) << v->x << "," << v->y;
  }
}

TEST(Arrange, APathAsATreeRootedAtAnEndIsAStraightChain)
{
  // The path's order differs from the index order: 4-0-3-1-5-2, rooted at 4.
  const IndexList order = {4, 0, 3, 1, 5, 2};
  Graph g;
  Random rnd(2);
  for (int i = 0; i < 6; ++i)
    g.AddVertex(800 * rnd.Real(), 800 * rnd.Real());
  for (size_t i = 0; i + 1 < order.size(); ++i)
    g.AddEdge(*g.vertices.Get(order[i]), *g.vertices.Get(order[i + 1]));
  // Both selections begin with 4, which makes it the root, and differ in the rest, which must not
  // affect the chain.
  for (const IndexList& selection : {IndexList{4, 0, 1, 2, 3, 5}, IndexList{4, 5, 3, 2, 1, 0}}) {
    g.selection = selection;
    Arrange(g, Arrangement::Tree, kArea);
    for (size_t i = 1; i < order.size(); ++i) {
      const Vertex& above = *g.vertices.Get(order[i - 1]);
      const Vertex& below = *g.vertices.Get(order[i]);
      EXPECT_DOUBLE_EQ(below.x, above.x) << i;
      EXPECT_GT(below.y, above.y) << i;
    }
  }
}

TEST(Arrange, CircleGoesClockwiseInSelectionOrderFromTheRight)
{
  Graph g = Scattered();
  const IndexList selection = {17, 2, 25, 8, 11, 0, 29};
  g.selection = selection;
  Arrange(g, Arrangement::Circle, kArea);
  double cx = 0, cy = 0;
  for (int32_t v : selection) {
    cx += g.vertices.Get(v)->x / static_cast<double>(selection.size());
    cy += g.vertices.Get(v)->y / static_cast<double>(selection.size());
  }
  const Vertex& first = *g.vertices.Get(selection[0]);
  const double radius = std::hypot(first.x - cx, first.y - cy);
  EXPECT_GT(radius, 100);
  for (size_t i = 0; i < selection.size(); ++i) {
    const Vertex& v = *g.vertices.Get(selection[i]);
    EXPECT_NEAR(std::hypot(v.x - cx, v.y - cy), radius, 1e-6 * radius) << i;
    // y grows downwards: clockwise on screen is a growing atan2(y, x).
    double a = std::atan2(v.y - cy, v.x - cx);
    if (a < -1e-9)
      a += 2 * std::numbers::pi;
    EXPECT_NEAR(a, 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(selection.size()), 1e-6) << i;
  }
}

TEST(Arrange, GridFillsRowsInSelectionOrder)
{
  Graph g = Scattered();
  const IndexList selection = {5, 4, 3, 2, 1, 0, 29, 28, 27, 26};  // 10: four columns
  g.selection = selection;
  Arrange(g, Arrangement::Grid, kArea);
  for (size_t i = 1; i < selection.size(); ++i) {
    const Vertex& a = *g.vertices.Get(selection[i - 1]);
    const Vertex& b = *g.vertices.Get(selection[i]);
    // With four columns, i = 4 and i = 8 (vertices 1 and 27) begin new rows and must line up with
    // the first vertex; the last row holds only two.
    if (i % 4 == 0) {
      EXPECT_GT(b.y, a.y) << i;
      EXPECT_DOUBLE_EQ(b.x, g.vertices.Get(selection[0])->x) << i;
    } else {
      EXPECT_DOUBLE_EQ(b.y, a.y) << i;
      EXPECT_GT(b.x, a.x) << i;
    }
  }
}

TEST(Arrange, BipartiteMakesTwoRowsWithTheFirstSelectedOnTop)
{
  Graph g = Scattered();
  // Vertex 3 leads, so the odd side must be on top although 0 has the lower index.
  g.selection = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  Arrange(g, Arrangement::Bipartite, kArea);
  std::set<double> rows;
  for (int32_t v : g.selection)
    rows.insert(g.vertices.Get(v)->y);
  // The set holds exact y values, so vertices of one row must share the very same y, those without
  // a selected neighbour included.
  ASSERT_EQ(rows.size(), 2u);
  // The set is sorted and y grows downwards, so its first value is the top row.
  EXPECT_EQ(g.vertices.Get(3)->y, *rows.begin());
  std::set<int32_t> selected(g.selection.begin(), g.selection.end());
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t u = g.edges.sources[static_cast<size_t>(k)], v = g.edges.targets[static_cast<size_t>(k)];
    // An edge leaving the selection says nothing about the rows, as its other end isn't arranged.
    if (selected.count(u) && selected.count(v)) {
      EXPECT_NE(g.vertices.Get(u)->y, g.vertices.Get(v)->y) << u << "-" << v;
    }
  }
}

TEST(Arrange, RefusalsAndCancelsChangeNothing)
{
  // An odd cycle is not bipartite.
  {
    Area area(800, 600);
    generators::Cycle(area.g, area.site(), 5, 100);
    // An extra vertex outside the cycle, so that the selected cycle and the whole graph differ and
    // each of the two messages can be provoked.
    area.g.AddVertex(1, 1);
    const std::string messages[] = {"The selection is not bipartite", "The graph is not bipartite"};
    for (const std::string& message : messages) {
      // The second pass drops the selection, which turns the same request into one for the whole
      // graph.
      if (message == messages[1])
        area.g.selection.clear();
      const State before(area.g);
      try {
        Arrange(area.g, Arrangement::Bipartite, kArea);
        ADD_FAILURE() << "not refused";
      } catch (const Exception& e) {
        EXPECT_EQ(e.what(), message);
      }
      EXPECT_EQ(State(area.g), before);
    }
  }
  // A cancelled force layout, on a graph and on a part of one.
  for (Arrangement kind : {Arrangement::ForceDirected, Arrangement::KamadaKawai}) {
    for (bool part : {false, true}) {
      SCOPED_TRACE(std::string(Name(kind)) + (part ? " of a part" : ""));
      Graph g = Scattered();
      if (part)
        g.selection = {1, 2, 3, 4};
      const State before(g);
      CancelAfter progress(5);
      EXPECT_THROW(Arrange(g, kind, kArea, &progress), ECancelled);
      EXPECT_EQ(State(g), before);
      ASSERT_FALSE(progress.reported.empty());
      for (size_t i = 1; i < progress.reported.size(); ++i)
        EXPECT_GT(progress.reported[i], progress.reported[i - 1]);
      // The last report stays short of 1, which shows that the run stopped early instead of
      // finishing and then throwing.
      EXPECT_LT(progress.reported.back(), 1.0);
    }
  }
  // Too little memory for igraph's copy of the graph.
  for (Arrangement kind :
       {Arrangement::ForceDirected, Arrangement::KamadaKawai, Arrangement::Tree, Arrangement::Bipartite}) {
    SCOPED_TRACE(Name(kind));
    Graph g = Scattered();
    const State before(g);
    FakeMemory memory(1000);
    EXPECT_THROW(Arrange(g, kind, kArea), EOutOfMemory);
    EXPECT_EQ(State(g), before);
  }
  // Room for the graph but not for Kamada–Kawai's distances between all pairs.
  {
    Graph g;
    // 3000 vertices make 9,000,000 ordered pairs; at eight bytes a distance that is 72,000,000
    // bytes, more than the 52,428,800 allowed below.
    for (int i = 0; i < 3000; ++i)
      g.AddVertex(i, i);
    const State before(g);
    FakeMemory memory(50 << 20);
    EXPECT_THROW(Arrange(g, Arrangement::KamadaKawai, kArea), EOutOfMemory);
    EXPECT_EQ(State(g), before);
    // Still under the same limit: the grid needs no such table and must go through, so the refusal
    // belongs to the layout and not to the graph's size.
    Arrange(g, Arrangement::Grid, kArea);
    EXPECT_NE(State(g), before);
  }
  // An area that is not a rectangle.
  {
    Graph g = Scattered();
    const State before(g);
    EXPECT_THROW(Arrange(g, Arrangement::Grid, Rect{10, 10, 5, 20}), Exception);
    // Comparisons with NaN are false, so a check that only asks whether right is less than left
    // would let this one through.
    EXPECT_THROW(Arrange(g, Arrangement::Grid, Rect{0, 0, std::nan(""), 20}), Exception);
    EXPECT_EQ(State(g), before);
  }
}

TEST(Arrange, AnUncancelledRunReportsItsProgressToTheEnd)
{
  Graph g = Scattered();
  // A count too large to run out, so this object only records.
  CancelAfter progress(1 << 30);
  Arrange(g, Arrangement::ForceDirected, kArea, &progress);
  ASSERT_FALSE(progress.reported.empty());
  EXPECT_DOUBLE_EQ(progress.reported.back(), 1.0);
}

TEST(Spread, ScalesAboutTheCentreAndStaysInsideTheArea)
{
  struct Case {
    double size;
    double expectedSide;  // the longer side after spreading
  };
  // The selection spans 100 x 50 around (400, 250); the area less half a vertex
  // is 550 x 350.
  const Case cases[] = {{200, 200}, {40, 40}, {1000, 550}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The third point is the centre of the span and must stay put. The fourth is unselected and
    // lies outside the area, where it has to remain.
    Graph g = Points({{350, 225}, {450, 275}, {400, 250}, {10, 10}});
    g.selection = {0, 1, 2};
    Spread(g, c.size, kArea);
    const Vertex &a = *g.vertices.Get(0), &b = *g.vertices.Get(1), &m = *g.vertices.Get(2);
    EXPECT_NEAR(b.x - a.x, c.expectedSide, 1e-9);
    EXPECT_NEAR(b.y - a.y, c.expectedSide / 2, 1e-9);
    EXPECT_NEAR(m.x, 400, 1e-9);
    EXPECT_NEAR(m.y, 250, 1e-9);
    EXPECT_EQ(g.vertices.Get(3)->x, 10);
    EXPECT_EQ(g.vertices.Get(3)->y, 10);
  }
  // Near the edge of the area, the spread selection is shifted back inside.
  Graph g = Points({{640, 400}, {680, 420}});
  // With nothing selected both vertices are spread, from 40 x 20 to 200 x 100 about (660, 410).
  // That would reach x = 760 and y = 460, so the pair has to move at least 85 left and 35 up to
  // respect 675 and 425.
  Spread(g, 200, kArea);
  for (const VertexPtr& v : g.vertices.vertices)
    EXPECT_TRUE(Inside(g, *v)) << v->x << "," << v->y;
  EXPECT_NEAR(g.vertices.Get(1)->x - g.vertices.Get(0)->x, 200, 1e-9);
  // Infinity is refused like the other bad sizes, not cut down to the area as 1000 is above.
  for (double bad : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    Graph h = Points({{1, 1}, {2, 2}});
    EXPECT_THROW(Spread(h, bad, kArea), Exception) << bad;
    EXPECT_EQ(Positions(h), Positions(Points({{1, 1}, {2, 2}})));
  }
}
