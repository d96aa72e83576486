// The igraph families: the graph each builds, checked by networkx against its
// own generator of the family, and how each is placed and selected.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GeneratorFixtures.h"
#include "Networkx.h"
#include "generators/Families.h"

namespace {

// One call of a family generator paired with the Python expression that its graph must satisfy.
// The networkx test evaluates check, while the placement test runs the same builds and ignores it,
// so a case added to Cases() is covered by both.
struct Case {
  const char* name;
  // The family's parameters are fixed inside the lambda, so the tests can run every family through
  // the same call.
  std::function<void(Graph&, const Site&)> build;
  // A python condition on the built graph g.
  std::string check;
};

// Side of the square that a family is laid out in. Around the centre (400, 300) of an 800 by 600
// area it spans 250 to 550 across and 150 to 450 down.
const double kSize = 300;

// The names and checks are pasted into a Python script, the names between single quotes, so a name
// must hold no quote or backslash.
std::vector<Case> Cases()
{
  // Left open on purpose: each case appends the expected graph and the closing parenthesis, as in
  // "nx.is_isomorphic(g, nx.path_graph(6))".
  const std::string iso = "nx.is_isomorphic(g, ";
  // Random families: simple (no loop, no repeated pair: the list and the set agree).
  const std::string simple = "len(E) == g.number_of_edges() and nx.number_of_selfloops(g) == 0";
  // Fixed families are compared by isomorphism, so vertex numbering does not matter. Random ones
  // are compared that way only where the parameters leave no choice, such as probability 0 or 1.
  // Elsewhere the counts are checked: gnp 40 0.2 has 780 possible pairs and about 156 expected
  // edges, well inside 40 to 270; ws 30 6 keeps 30 * 6 / 2 = 90 edges when rewired; ba 60 3 has 0
  // + 1 + 2 + 57 * 3 = 174.
  return {
      {"path 6", [](Graph& g, const Site& s) { PathFamily(g, s, 6, kSize); }, iso + "nx.path_graph(6))"},
      {"path 1", [](Graph& g, const Site& s) { PathFamily(g, s, 1, kSize); }, iso + "nx.path_graph(1))"},
      {"path 0", [](Graph& g, const Site& s) { PathFamily(g, s, 0, kSize); }, iso + "nx.empty_graph(0))"},
      {"wheel 7", [](Graph& g, const Site& s) { WheelFamily(g, s, 7, kSize); }, iso + "nx.wheel_graph(7))"},
      {"wheel 4", [](Graph& g, const Site& s) { WheelFamily(g, s, 4, kSize); }, iso + "nx.wheel_graph(4))"},
      {"wheel 3", [](Graph& g, const Site& s) { WheelFamily(g, s, 3, kSize); }, iso + "nx.wheel_graph(3))"},
      {"wheel 2", [](Graph& g, const Site& s) { WheelFamily(g, s, 2, kSize); }, iso + "nx.wheel_graph(2))"},
      {"wheel 1", [](Graph& g, const Site& s) { WheelFamily(g, s, 1, kSize); }, iso + "nx.wheel_graph(1))"},
      {"hypercube 4", [](Graph& g, const Site& s) { HypercubeFamily(g, s, 4, kSize); }, iso + "nx.hypercube_graph(4))"},
      {"hypercube 3", [](Graph& g, const Site& s) { HypercubeFamily(g, s, 3, kSize); }, iso + "nx.hypercube_graph(3))"},
      {"hypercube 1", [](Graph& g, const Site& s) { HypercubeFamily(g, s, 1, kSize); }, iso + "nx.hypercube_graph(1))"},
      {"hypercube 0", [](Graph& g, const Site& s) { HypercubeFamily(g, s, 0, kSize); }, iso + "nx.empty_graph(1))"},
      {"tree 2 4", [](Graph& g, const Site& s) { TreeFamily(g, s, 2, 4, kSize); }, iso + "nx.balanced_tree(2, 4))"},
      {"tree 3 3", [](Graph& g, const Site& s) { TreeFamily(g, s, 3, 3, kSize); }, iso + "nx.balanced_tree(3, 3))"},
      {"tree 1 4", [](Graph& g, const Site& s) { TreeFamily(g, s, 1, 4, kSize); }, iso + "nx.path_graph(5))"},
      {"tree 4 0", [](Graph& g, const Site& s) { TreeFamily(g, s, 4, 0, kSize); }, iso + "nx.empty_graph(1))"},
      {"tree 0 3", [](Graph& g, const Site& s) { TreeFamily(g, s, 0, 3, kSize); }, iso + "nx.empty_graph(1))"},
      {"famous petersen", [](Graph& g, const Site& s) { FamousFamily(g, s, "petersen", kSize); },
       iso + "nx.petersen_graph())"},
      {"famous Heawood", [](Graph& g, const Site& s) { FamousFamily(g, s, "Heawood", kSize); },
       iso + "nx.heawood_graph())"},
      {"famous ZACHARY", [](Graph& g, const Site& s) { FamousFamily(g, s, "ZACHARY", kSize); },
       iso + "nx.karate_club_graph())"},
      {"famous Dodecahedral", [](Graph& g, const Site& s) { FamousFamily(g, s, "Dodecahedral", kSize); },
       iso + "nx.dodecahedral_graph())"},
      {"famous Tutte", [](Graph& g, const Site& s) { FamousFamily(g, s, "Tutte", kSize); }, iso + "nx.tutte_graph())"},
      {"famous Octahedral", [](Graph& g, const Site& s) { FamousFamily(g, s, "Octahedral", kSize); },
       iso + "nx.octahedral_graph())"},
      {"gnp 12 1", [](Graph& g, const Site& s) { GnpFamily(g, s, 12, 1.0, kSize); }, iso + "nx.complete_graph(12))"},
      {"gnp 12 0", [](Graph& g, const Site& s) { GnpFamily(g, s, 12, 0.0, kSize); }, iso + "nx.empty_graph(12))"},
      {"gnp 40 0.2", [](Graph& g, const Site& s) { GnpFamily(g, s, 40, 0.2, kSize); },
       simple + " and g.number_of_nodes() == 40 and 40 < len(E) < 270"},
      {"ws 20 4 0", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 20, 4, 0.0, kSize); },
       iso + "nx.watts_strogatz_graph(20, 4, 0))"},
      {"ws 9 2 0", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 9, 2, 0.0, kSize); },
       iso + "nx.cycle_graph(9))"},
      {"ws 30 6 0.3", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 30, 6, 0.3, kSize); },
       simple + " and g.number_of_nodes() == 30 and len(E) == 90 and not nx.is_isomorphic(g, "
                "nx.watts_strogatz_graph(30, 6, 0))"},
      {"ba 60 3", [](Graph& g, const Site& s) { BarabasiAlbertFamily(g, s, 60, 3, kSize); },
       simple + " and g.number_of_nodes() == 60 and len(E) == sum(min(i, 3) for i in range(60)) and "
                "nx.is_connected(g)"},
      {"ba 10 1", [](Graph& g, const Site& s) { BarabasiAlbertFamily(g, s, 10, 1, kSize); },
       simple + " and nx.is_tree(g) and g.number_of_nodes() == 10"},
      {"regular 30 3", [](Graph& g, const Site& s) { RegularFamily(g, s, 30, 3, kSize); },
       simple + " and sorted(d for _, d in g.degree()) == [3] * 30"},
      {"regular 11 4", [](Graph& g, const Site& s) { RegularFamily(g, s, 11, 4, kSize); },
       simple + " and sorted(d for _, d in g.degree()) == [4] * 11"},
      {"regular 6 5", [](Graph& g, const Site& s) { RegularFamily(g, s, 6, 5, kSize); }, iso + "nx.complete_graph(6))"},
      {"geometric 15 2", [](Graph& g, const Site& s) { GeometricFamily(g, s, 15, 2.0, kSize); },
       iso + "nx.complete_graph(15))"},
      {"geometric 15 0", [](Graph& g, const Site& s) { GeometricFamily(g, s, 15, 0.0, kSize); },
       iso + "nx.empty_graph(15))"},
      {"geometric 50 0.25", [](Graph& g, const Site& s) { GeometricFamily(g, s, 50, 0.25, kSize); },
       simple + " and g.number_of_nodes() == 50"},
  };
}

// The family as built on an empty graph with a seeded source.
struct Built {
  Area area{800, 600};
  // A fixed seed gives the random families the same graph on each run, so a failure can be
  // repeated.
  Random rnd{7};
  // The area keeps a pointer to the rnd member beside it, so a Built has to stay where it was
  // constructed: a copy's area would still point at the first object's source.
  explicit Built(const Case& c)
  {
    // Set before site() is called, so that the family draws from the seeded source.
    area.random = &rnd;
    c.build(area.g, area.site());
  }
};

}  // namespace

// All cases go into one script, so Python and networkx start only once. Each case prints exactly
// one line, and the lines are matched to the cases by position.
TEST(Families, EachIsItsFamilyAsNetworkxBuildsIt)
{
  // The returned text is the reason networkx cannot be used; empty means that it can.
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  const std::vector<Case> cases = Cases();
  std::string script;
  for (const Case& c : cases) {
    Built b(c);
    std::string edges = "[";
    // The comma after the last pair is harmless, as Python accepts both "[(0,1),(1,2),]" and "[]".
    for (auto [u, v] : Pairs(b.area.g))
      edges += "(" + std::to_string(u) + "," + std::to_string(v) + "),";
    // The vertex count is passed apart from the edges because isolated vertices appear in no pair:
    // "path 1" becomes E = [] and G(1, E). In Python % binds tighter than the conditional, so only
    // the 'wrong' text is formatted. print puts a space between its arguments, which gives "path 1
    // ok".
    script += "E = " + edges + "]\ng = G(" + std::to_string(b.area.g.vertices.size()) + ", E)\n" + "print('" + c.name +
              "', 'ok' if (" + c.check +
              ") else 'wrong: %d vertices, %d edges, degrees %s' % "
              "(g.number_of_nodes(), len(E), sorted(d for _, d in g.degree())))\n";
  }
  const std::vector<std::string> lines = RunNetworkx(script);
  // Must stop the test here: a script that breaks off early prints fewer lines, and the loop below
  // would index past their end.
  ASSERT_EQ(lines.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(lines[i], std::string(cases[i].name) + " ok");
}

// Each family is added to a graph that already has two vertices, an edge and a selection. This
// shows whether new edges are numbered from the right vertex and whether old content survives.
TEST(Families, PlacedInTheSquareAroundTheCentreAndSelectedInOrder)
{
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Area area(800, 600);
    Random rnd(3);
    area.random = &rnd;
    // Both old vertices lie outside the square from (250, 150) to (550, 450), away from the new
    // ones.
    area.g.AddVertex(5, 5);
    area.g.AddVertex(9, 9);
    area.g.AddEdge(*area.g.vertices.Get(0), *area.g.vertices.Get(1));
    // An old vertex is selected so that the test can see the selection being replaced, not
    // extended.
    area.g.Select(0);
    const std::vector<Pos> before = Positions(area.g);
    c.build(area.g, area.site());
    const Graph& g = area.g;
    // What was there stays, and only the new vertices are selected, in order.
    ASSERT_GE(g.vertices.size(), 2);
    EXPECT_EQ(Positions(g)[0], before[0]);
    EXPECT_EQ(Positions(g)[1], before[1]);
    EXPECT_EQ(g.edges.sources[0], 0);
    EXPECT_EQ(g.edges.targets[0], 1);
    // New vertices follow the two old ones, so "path 6" expects 2 to 7. "path 0" expects an empty
    // list: even a family without vertices clears the old selection.
    IndexList expected;
    for (int32_t i = 2; i < g.vertices.size(); ++i)
      expected.push_back(i);
    EXPECT_EQ(g.selection, expected);
    // Edge 0 was there before. The smaller end of every later edge must be at least 2, or the
    // family would be joined to an old vertex.
    for (int32_t k = 1; k < g.edges.size(); ++k) {
      EXPECT_GE(std::min(g.edges.sources[static_cast<size_t>(k)], g.edges.targets[static_cast<size_t>(k)]), 2);
      EXPECT_NE(g.edges.sources[static_cast<size_t>(k)], g.edges.targets[static_cast<size_t>(k)]);
    }
    for (int32_t i = 2; i < g.vertices.size(); ++i) {
      const Vertex& v = *g.vertices.Get(i);
      // Catches a division by zero in the layout of very small families, such as those with a
      // single vertex.
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
      // Half the side is 150 on either side of the centre; the 1e-9 only allows for rounding.
      EXPECT_LE(std::abs(v.x - 400), kSize / 2 + 1e-9) << i;
      EXPECT_LE(std::abs(v.y - 300), kSize / 2 + 1e-9) << i;
    }
  }
}

TEST(Families, TheSameSeedRepeatsARandomFamilyAndAnotherDoesNot)
{
  const std::vector<std::pair<const char*, std::function<void(Graph&, const Site&)>>> random = {
      {"gnp", [](Graph& g, const Site& s) { GnpFamily(g, s, 40, 0.2, kSize); }},
      {"ba", [](Graph& g, const Site& s) { BarabasiAlbertFamily(g, s, 40, 2, kSize); }},
      {"ws", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 40, 4, 0.5, kSize); }},
      {"regular", [](Graph& g, const Site& s) { RegularFamily(g, s, 40, 3, kSize); }},
      {"geometric", [](Graph& g, const Site& s) { GeometricFamily(g, s, 40, 0.3, kSize); }},
  };
  for (const auto& [name, build] : random) {
    SCOPED_TRACE(name);
    // Returns edges and positions together, so two runs are equal only if both agree, and a
    // difference in either one is enough to tell two seeds apart. Each run has its own area and
    // source, so nothing carries over from the run before.
    auto run = [&](uint64_t seed) {
      Area area(800, 600);
      Random rnd(seed);
      area.random = &rnd;
      build(area.g, area.site());
      return std::pair{Pairs(area.g), Positions(area.g)};
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
  }
}

TEST(Families, ShapesWithAnObviousDrawing)
{
  // A path is a horizontal line through the centre, in order.
  {
    Area area(800, 600);
    PathFamily(area.g, area.site(), 5, 200);
    const std::vector<Pos> p = Positions(area.g);
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_DOUBLE_EQ(p[i].second, 300);
      if (i > 0) {
        EXPECT_GT(p[i].first, p[i - 1].first);
      }
    }
    // The line takes up the whole size: 400 - 100 to 400 + 100.
    EXPECT_DOUBLE_EQ(p.front().first, 300);
    EXPECT_DOUBLE_EQ(p.back().first, 500);
  }
  // A wheel has its hub at the centre and its rim at one distance.
  {
    Area area(800, 600);
    // The 9 counts the hub, which is vertex 0 and leaves 8 on the rim. The radius is half the
    // size, 100.
    WheelFamily(area.g, area.site(), 9, 200);
    const std::vector<Pos> p = Positions(area.g);
    EXPECT_NEAR(p[0].first, 400, 1e-9);
    EXPECT_NEAR(p[0].second, 300, 1e-9);
    for (size_t i = 1; i < p.size(); ++i)
      EXPECT_NEAR(std::hypot(p[i].first - 400, p[i].second - 300), 100, 1e-9) << i;
  }
  // A tree has every child below its parent, the root on top.
  {
    Area area(800, 600);
    TreeFamily(area.g, area.site(), 3, 3, 240);
    const Graph& g = area.g;
    // Relies on tree edges running from parent to child. Since y grows downwards, a larger y means
    // lower on the screen. Three children over three levels give 1 + 3 + 9 + 27 = 40 vertices and
    // so 39 edges to check.
    for (int32_t k = 0; k < g.edges.size(); ++k) {
      const Vertex& parent = *g.vertices.Get(g.edges.sources[static_cast<size_t>(k)]);
      const Vertex& child = *g.vertices.Get(g.edges.targets[static_cast<size_t>(k)]);
      EXPECT_GT(child.y, parent.y);
    }
    // The loop includes the root itself, hence at least and not greater.
    for (const VertexPtr& v : g.vertices.vertices)
      EXPECT_GE(v->y, g.vertices.Get(0)->y);
  }
}

TEST(Families, BadArgumentsAreRefusedBeforeAnyChange)
{
  struct Bad {
    const char* name;
    std::function<void(Graph&, const Site&)> build;
    // Looked for anywhere in the exception's text, so a telling fragment such as "even number" is
    // enough.
    std::string message;
  };
  // Taken from the exceptions themselves, so that rewording these two messages does not break the
  // test.
  const std::string range = RangeError().what(), memory = EOutOfMemory().what();
  // Counts too large to hold are expected as out of memory, not as a range error: a hypercube of
  // dimension 31 has 2^31 vertices, one more than int32_t can hold, and tree 10 12 has over 10^12.
  // NaN has its own case because it compares false with both bounds and would pass a test for p <
  // 0 or p > 1. A 3-regular graph on 5 vertices cannot exist, as its degrees would add up to the
  // odd number 15.
  const Bad cases[] = {
      {"path -1", [](Graph& g, const Site& s) { PathFamily(g, s, -1, kSize); }, range},
      {"wheel -3", [](Graph& g, const Site& s) { WheelFamily(g, s, -3, kSize); }, range},
      {"hypercube -1", [](Graph& g, const Site& s) { HypercubeFamily(g, s, -1, kSize); }, range},
      {"hypercube 31", [](Graph& g, const Site& s) { HypercubeFamily(g, s, 31, kSize); }, memory},
      {"tree -2 3", [](Graph& g, const Site& s) { TreeFamily(g, s, -2, 3, kSize); }, range},
      {"tree 2 -1", [](Graph& g, const Site& s) { TreeFamily(g, s, 2, -1, kSize); }, range},
      {"tree 10 12", [](Graph& g, const Site& s) { TreeFamily(g, s, 10, 12, kSize); }, memory},
      {"famous nosuch", [](Graph& g, const Site& s) { FamousFamily(g, s, "nosuch", kSize); },
       "Unknown graph \"nosuch\""},
      {"gnp p 1.5", [](Graph& g, const Site& s) { GnpFamily(g, s, 10, 1.5, kSize); },
       "The probability must be between 0 and 1"},
      {"gnp p NaN", [](Graph& g, const Site& s) { GnpFamily(g, s, 10, std::nan(""), kSize); },
       "The probability must be between 0 and 1"},
      {"gnp too many", [](Graph& g, const Site& s) { GnpFamily(g, s, 2000000000, 1.0, kSize); }, memory},
      {"ba m 0", [](Graph& g, const Site& s) { BarabasiAlbertFamily(g, s, 10, 0, kSize); }, "at least 1"},
      {"ws odd k", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 10, 3, 0.1, kSize); }, "even number"},
      {"ws k = n", [](Graph& g, const Site& s) { WattsStrogatzFamily(g, s, 10, 10, 0.1, kSize); }, "even number"},
      {"regular odd", [](Graph& g, const Site& s) { RegularFamily(g, s, 5, 3, kSize); }, "regular graph"},
      {"regular k = n", [](Graph& g, const Site& s) { RegularFamily(g, s, 5, 5, kSize); }, "regular graph"},
      {"geometric r < 0", [](Graph& g, const Site& s) { GeometricFamily(g, s, 5, -0.1, kSize); }, "radius"},
      {"size < 0", [](Graph& g, const Site& s) { PathFamily(g, s, 5, -1); }, "size"},
      {"size inf", [](Graph& g, const Site& s) { RegularFamily(g, s, 6, 2, INFINITY); }, "size"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    Area area(800, 600);
    // A vertex and a selection give a refused call something to disturb; on an empty graph a
    // cleared selection would go unnoticed.
    area.g.AddVertex(10, 10);
    area.g.Select(0);
    const State before(area.g);
    try {
      c.build(area.g, area.site());
      // Records the failure without leaving the loop, so the state is still compared and the
      // remaining cases still run.
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Compared after the exception, which shows that the arguments were checked before the graph
    // was touched.
    EXPECT_EQ(State(area.g), before);
  }
}

TEST(Families, TooLittleMemoryIsRefusedBeforeAnyChange)
{
  // Leaves 65536 bytes available for the whole test. The requests below are ones an ordinary
  // machine could meet, so the refusal has to come from this limit.
  FakeMemory memory(1 << 16);
  // Each needs more than the limit by far: 100000 vertices exceed it at one byte apiece, the
  // hypercube has 65536 vertices and 524288 edges, and gnp expects about 2.2 million edges from
  // only 3000 vertices, so there the edges have to be counted too.
  const std::vector<std::function<void(Graph&, const Site&)>> builds = {
      [](Graph& g, const Site& s) { PathFamily(g, s, 100000, kSize); },
      [](Graph& g, const Site& s) { HypercubeFamily(g, s, 16, kSize); },
      [](Graph& g, const Site& s) { GnpFamily(g, s, 3000, 0.5, kSize); },
      [](Graph& g, const Site& s) { RegularFamily(g, s, 100000, 4, kSize); },
  };
  for (const auto& build : builds) {
    Area area(800, 600);
    const State before(area.g);
    EXPECT_THROW(build(area.g, area.site()), EOutOfMemory);
    EXPECT_EQ(State(area.g), before);
  }
}
