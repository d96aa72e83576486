// Weights: an edge's "weight" makes Shortest Path and the properties go by
// weight, checked against networkx's Dijkstra on seeded random weighted graphs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GeneratorFixtures.h"
#include "GraphFixtures.h"
#include "Networkx.h"
#include "base/Convert.h"
#include "base/Errors.h"
#include "model/AttributeEdit.h"
#include "model/Weight.h"
#include "structure/Properties.h"
#include "structure/SelectStructure.h"

namespace {

void Weigh(Graph& g, int32_t k, const std::string& w) { SetAttribute(g, {ElementKind::Edge, k}, "weight", w); }

// A random graph whose edges weigh 1 to 20 in halves, one in five without a
// weight (it weighs 1), with two vertices selected.
Graph RandomWeighted(uint64_t seed, int32_t n, int32_t m)
{
  Random rnd(seed);
  Graph g;
  Site site;
  site.random = &rnd;
  generators::RandomGnm(g, site, n, m, 500, 500);
  // One draw in five is 0 and leaves the edge without a weight. For the others Below(39) / 2.0
  // runs from 0 to 19 in halves, so the weights run from 1 to 20, and halves add up without
  // rounding.
  for (int32_t k = 0; k < g.edges.size(); ++k)
    if (rnd.Below(5) != 0)
      Weigh(g, k, FloatToStr(1 + rnd.Below(39) / 2.0));
  g.selection.clear();
  // Draws again while the second vertex equals the first, so n must be at least 2.
  while (g.selection.size() < 2) {
    const int32_t v = rnd.Below(n);
    if (g.selection.empty() || g.selection[0] != v)
      g.selection.push_back(v);
  }
  return g;
}

// The graph as a weighted networkx graph, edges without a weight weighing 1.
std::string PyWeighted(const Graph& g)
{
  std::string s = "W(" + std::to_string(g.vertices.size()) + ", [";
  // The weights come from EdgeWeights, one for each edge in list order, so Python adds up the same
  // numbers as the code under test.
  const std::vector<double> w = EdgeWeights(g);
  for (int32_t k = 0; k < g.edges.size(); ++k)
    s += "(" + std::to_string(g.edges.sources[static_cast<size_t>(k)]) + "," +
         std::to_string(g.edges.targets[static_cast<size_t>(k)]) + "," + FloatToStr(w[static_cast<size_t>(k)]) + "),";
  return s + "])";
}

// W adds all n vertices before the edges, as a vertex without edges would otherwise be absent from
// the graph. cost adds the weights between neighbours on the path p; a path of one vertex costs 0.
const char* kWeightedPreamble = "def W(n, edges):\n"
                                "    g = nx.Graph()\n"
                                "    g.add_nodes_from(range(n))\n"
                                "    g.add_weighted_edges_from(edges)\n"
                                "    return g\n"
                                "def cost(g, p):\n"
                                "    return sum(g[u][v]['weight'] for u, v in zip(p, p[1:]))\n";

// A triangle whose direct edge 0-1 weighs more than the way round by 2.
Graph Triangle(const std::string& direct)
{
  Graph g = Points({{0, 0}, {100, 0}, {50, 80}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(1));
  // Edge 0 is the first one added, 0-1. The other two get no weight and count 1 each, which makes
  // the way round 2.
  Weigh(g, 0, direct);
  return g;
}

std::vector<std::string> WeightLines(const Graph& g)
{
  std::vector<std::string> lines = PropertyLines(PropertiesOf(g));
  std::vector<std::string> r;
  // Picks out both the "total weight" and the "weighted diameter" line; the result is empty when
  // the properties have neither.
  for (const std::string& l : lines)
    if (l.find("weight") != std::string::npos)
      r.push_back(l);
  return r;
}

}  // namespace

TEST(Weights, AShortestPathGoesByWeightWhenEdgesHaveOne)
{
  struct Case {
    const char* direct;  // the weight of 0-1; the way round weighs 2
    IndexList path;
  };
  // 10 and 2.5 exceed the 2 of the way round, 1.5 does not. A weight of 0 is allowed. "heavy" is
  // not a number and weighs 1, so the direct edge wins again.
  const Case cases[] = {{"10", {0, 2, 1}}, {"2.5", {0, 2, 1}}, {"1.5", {0, 1}}, {"0", {0, 1}}, {"heavy", {0, 1}}};
  for (const Case& c : cases) {
    Graph g = Triangle(c.direct);
    g.selection = {0, 1};
    EXPECT_EQ(ShortestPathOfSelection(g).selection, c.path) << c.direct;
  }
  // Nothing selected: a longest of the shortest paths by weight.
  Graph g = Triangle("10");
  // 0 and 1 are farthest apart, at 2 by way of vertex 2, while the other pairs are at 1. The path
  // may be reported from either end.
  EXPECT_THAT(ShortestPathOfSelection(g).selection, ::testing::AnyOf(IndexList{0, 2, 1}, IndexList{1, 2, 0}));
}

TEST(Weights, ANegativeWeightIsRefusedWithItsEdge)
{
  Graph g = Triangle("-3");
  g.selection = {0, 1};
  try {
    ShortestPathOfSelection(g);
    FAIL() << "no refusal";
  } catch (const Exception& e) {
    // The message names the edge by the labels of its ends, joined by an en dash, and repeats the
    // weight.
    EXPECT_STREQ(e.what(), "Shortest paths need weights of 0 or more: the edge V0\u2013V1 weighs -3");
  }
}

TEST(Weights, ShortestPathsWeighAsLittleAsNetworkxsDijkstra)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::string script = kWeightedPreamble;
  int checks = 0;
  for (uint64_t seed = 40; seed < 60; ++seed) {
    const Graph g = RandomWeighted(seed, 30, 45);
    const std::string G = PyWeighted(g);
    const std::string a = std::to_string(g.selection[0]), b = std::to_string(g.selection[1]);
    try {
      const std::string P = PyList(ShortestPathOfSelection(g).selection);
      // Only the cost is compared, since different paths may weigh the same; the ends and their
      // order are fixed by the selection.
      script += "g = " + G + "\nprint(nx.is_path(g, " + P + ") and " + P + "[0] == " + a + " and " + P +
                "[-1] == " + b + " and abs(cost(g, " + P + ") - nx.dijkstra_path_length(g, " + a + ", " + b +
                ")) < 1e-9)\n";
    } catch (const Exception&) {
      // Any refusal is taken to mean that there is no path, and networkx has to confirm it. Either
      // way the seed prints exactly one line here, which the count relies on.
      script += "print(not nx.has_path(" + G + ", " + a + ", " + b + "))\n";
    }
    ++checks;
    // The whole graph: its path is a longest shortest one by weight.
    Graph all = RandomWeighted(seed, 12, 20);
    // RandomWeighted selects two vertices; without them the whole graph is taken.
    all.selection.clear();
    const std::string Q = PyList(ShortestPathOfSelection(all).selection);
    // d is the largest distance between vertices that can reach each other, so the graph need not
    // be connected. The second condition is needed because a detour between two closer vertices
    // could happen to weigh d as well.
    script += "g = " + PyWeighted(all) +
              "\nd = max(l for _, ls in nx.all_pairs_dijkstra_path_length(g) for l in "
              "ls.values())\nprint(abs(cost(g, " +
              Q + ") - d) < 1e-9 and abs(cost(g, " + Q + ") - nx.dijkstra_path_length(g, " + Q + "[0], " + Q +
              "[-1])) < 1e-9)\n";
    ++checks;
  }
  const std::vector<std::string> lines = RunNetworkx(script);
  // Two lines for each of the 20 seeds, every one of them "True".
  EXPECT_EQ(lines, std::vector<std::string>(static_cast<size_t>(checks), "True"));
}

TEST(Weights, PropertiesAddTheTotalWeightAndTheWeightedDiameter)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::string script = std::string(kWeightedPreamble) + "def lines(g):\n"
                                                        "    print('total weight: %.9f' % g.size(weight='weight'))\n"
                                                        "    if not nx.is_connected(g):\n"
                                                        "        print('weighted diameter: infinite')\n"
                                                        "    else:\n"
                                                        "        print('weighted diameter: %.9f' % max(l for _, ls in "
                                                        "nx.all_pairs_dijkstra_path_length(g) for l in ls.values()))\n";
  std::vector<std::string> ours;
  // The last graph has 28 = 8 * 7 / 2 edges and is complete, so at least one case has a finite
  // diameter.
  for (const auto& [seed, n, m] : {std::tuple<uint64_t, int32_t, int32_t>{1, 20, 40}, {2, 30, 30}, {3, 8, 28}}) {
    const Graph g = RandomWeighted(seed, n, m);
    script += "lines(" + PyWeighted(g) + ")\n";
    const Properties p = PropertiesOf(g);
    // Both are dereferenced below, so the test stops here if either is unset.
    ASSERT_TRUE(p.totalWeight && p.weightedDiameter);
    char text[128];
    std::snprintf(text, sizeof text, "total weight: %.9f", *p.totalWeight);
    ours.push_back(text);
    // A negative value stands for a graph that is not connected, where the distance is infinite.
    if (*p.weightedDiameter < 0)
      std::snprintf(text, sizeof text, "weighted diameter: infinite");
    else
      std::snprintf(text, sizeof text, "weighted diameter: %.9f", *p.weightedDiameter);
    ours.push_back(text);
  }
  EXPECT_EQ(ours, RunNetworkx(script));
}

TEST(Weights, ThePropertiesLinesSayWhatWasNotComputed)
{
  struct Case {
    const char* what;
    std::function<Graph()> make;
    std::vector<std::string> lines;
  };
  // The direct edge adds its weight to the 2 of the other edges: 10 gives 12, -0.5 gives 1.5, 2.5
  // gives 4.5. When the only weight is text, the graph counts as unweighted and has no weight
  // lines. A negative weight rules out the diameter but not the total.
  const Case cases[] = {
      {"no weights",
       [] {
         return Points({{0, 0}, {1, 1}});
       },
       {}},
      {"a triangle", [] { return Triangle("10"); }, {"total weight: 12", "weighted diameter: 2"}},
      {"a text weight weighs 1", [] { return Triangle("heavy"); }, {}},
      {"negative",
       [] { return Triangle("-0.5"); },
       {"total weight: 1.5", "weighted diameter: not computed with negative weights"}},
      {"disconnected",
       [] {
         Graph g = Triangle("2.5");
         g.AddVertex(500, 500);
         return g;
       },
       {"total weight: 4.5", "weighted diameter: infinite"}},
      {"above the limit",
       [] {
         Graph g = Triangle("2");
         // Adds vertices 3 to 1000, which makes 1001 in all, one above the limit. They have no
         // edges, so the graph is not connected either, but the line about the limit takes
         // precedence over "infinite".
         for (int32_t k = 3; k <= kMaxDistanceVertices; ++k)
           g.AddVertex(10.0 * k, 1000);
         return g;
       },
       {"total weight: 4", "weighted diameter: not computed above 1000 vertices"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WeightLines(c.make()), c.lines) << c.what;
  // Not asked for, the weights are not weighed.
  const Properties p = PropertiesOf(Triangle("10"), false);
  EXPECT_FALSE(p.totalWeight || p.weightedDiameter);
}
