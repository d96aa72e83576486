// Selections by structure and the graph's properties, checked by networkx on
// seeded random graphs with seeded random selections.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GeneratorFixtures.h"
#include "Networkx.h"
#include "structure/Properties.h"
#include "structure/SelectStructure.h"

namespace {

// A random graph of n vertices and m edges (several components when sparse),
// with k vertices selected at random in a random order.
Graph RandomSelected(uint64_t seed, int32_t n, int32_t m, int32_t k)
{
  // The graph and the selection draw from the same generator, one after the other, so a seed fixes
  // both. The site only points to it, and it lives until the function returns.
  Random rnd(seed);
  Graph g;
  Site site;
  site.random = &rnd;
  generators::RandomGnm(g, site, n, m, 500, 500);
  // Whatever the generator left selected is dropped, so that exactly k entries result; with k = 0
  // the selection stays empty.
  g.selection.clear();
  std::set<int32_t> chosen;
  // Draws until k different vertices are found and skips repeats. k must not exceed n, or the loop
  // would not end.
  while (static_cast<int32_t>(g.selection.size()) < k) {
    const int32_t v = rnd.Below(n);
    if (chosen.insert(v).second)
      g.selection.push_back(v);
  }
  return g;
}

// The arguments of RandomSelected, in its order.
struct Sample {
  uint64_t seed;
  int32_t n, m, k;
};

// Samples 1 and 5 have 10 more vertices than edges and so at least 10 components each; the last
// has no edges at all, so every vertex is its own component.
const Sample kSamples[] = {
    {1, 40, 30, 3}, {2, 40, 45, 1}, {3, 60, 70, 5}, {4, 25, 60, 2}, {5, 30, 20, 6}, {6, 50, 49, 2}, {7, 12, 0, 2},
};

// The line that the script prints for a case, or a failure.
std::vector<std::string> Check(const std::vector<std::string>& pythonChecks)
{
  std::string script;
  // Each check becomes one numbered line such as "0 True", so a single run of the script answers
  // them all and each answer can be matched to its question. A check must be a Python expression
  // without a line break.
  for (size_t i = 0; i < pythonChecks.size(); ++i)
    script += "print(" + std::to_string(i) + ", bool(" + pythonChecks[i] + "))\n";
  return RunNetworkx(script);
}

// The sizes are asserted first because the loop indexes both lists; a script that stopped early
// would otherwise be read past its end. On a failure the Python expression is printed, so it can
// be rerun by hand.
void ExpectAllTrue(const std::vector<std::string>& checks)
{
  const std::vector<std::string> lines = Check(checks);
  ASSERT_EQ(lines.size(), checks.size());
  for (size_t i = 0; i < checks.size(); ++i)
    EXPECT_EQ(lines[i], std::to_string(i) + " True") << checks[i];
}

// The new selection is the old followed by the rest, in index order.
void ExpectExtends(const Graph& g, const SelectionChange& c)
{
  EXPECT_TRUE(c.extends);
  // Asserted, not just expected: std::equal below reads as many entries from c.selection as
  // g.selection has.
  ASSERT_GE(c.selection.size(), g.selection.size());
  EXPECT_TRUE(std::equal(g.selection.begin(), g.selection.end(), c.selection.begin()));
  // Only the added part has to be sorted. The old entries in front keep the random order in which
  // they were drawn.
  EXPECT_TRUE(std::is_sorted(c.selection.begin() + static_cast<long>(g.selection.size()), c.selection.end()));
}

}  // namespace

TEST(SelectStructure, ComponentsAndNeighboursAreNetworkxs)
{
  // NetworkxMissing gives the reason why the comparison cannot run, or an empty string when it
  // can.
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::vector<std::string> checks;
  for (const Sample& s : kSamples) {
    const Graph g = RandomSelected(s.seed, s.n, s.m, s.k);
    const std::string G = PyGraph(g), S = PyList(g.selection);
    const SelectionChange components = ComponentsOfSelection(g);
    ExpectExtends(g, components);
    // Our list is sorted but not turned into a set, so a vertex selected twice fails the
    // comparison as well. The expected side is the union of the components of all selected
    // vertices.
    checks.push_back("sorted(" + PyList(components.selection) +
                     ") == sorted(set().union(*(nx.node_connected_component(" + G + ", v) for v in " + S + ")))");
    const SelectionChange neighbours = NeighboursOfSelection(g);
    ExpectExtends(g, neighbours);
    // The selected vertices themselves belong to the expected set, as the result extends the
    // selection and does not replace it.
    checks.push_back("sorted(" + PyList(neighbours.selection) + ") == sorted(set(" + S + ").union(*(" + G +
                     ".neighbors(v) for v in " + S + ")))");
  }
  ExpectAllTrue(checks);
}

TEST(SelectStructure, ShortestPathsAreAsShortAsNetworkxs)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::vector<std::string> checks;
  int found = 0;
  for (uint64_t seed = 10; seed < 30; ++seed) {
    // 35 edges on 30 vertices are sparse enough that some seeds leave the two selected vertices in
    // different components, so both outcomes below occur.
    const Graph g = RandomSelected(seed, 30, 35, 2);
    const std::string G = PyGraph(g);
    const int32_t a = g.selection[0], b = g.selection[1];
    try {
      const SelectionChange path = ShortestPathOfSelection(g);
      EXPECT_FALSE(path.extends);
      const std::string P = PyList(path.selection);
      // Several shortest paths may exist, so the path itself is not compared. It has to be a path
      // in the graph, run from the first selected vertex to the second, and have as many edges as
      // the distance that networkx finds.
      checks.push_back("nx.is_path(" + G + ", " + P + ") and " + P + "[0] == " + std::to_string(a) + " and " + P +
                       "[-1] == " + std::to_string(b) + " and len(" + P + ") - 1 == nx.shortest_path_length(" + G +
                       ", " + std::to_string(a) + ", " + std::to_string(b) + ")");
      ++found;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "No path joins the first two selected vertices");
      // A refusal is checked too: networkx must agree that the two vertices are not connected.
      checks.push_back("not nx.has_path(" + G + ", " + std::to_string(a) + ", " + std::to_string(b) + ")");
    }
  }
  // Both branches must have been taken at least once in the 20 seeds, or half of the test would
  // pass without having checked anything.
  EXPECT_GT(found, 0);
  EXPECT_LT(found, 20);
  ExpectAllTrue(checks);
}

TEST(SelectStructure, CliquesAndIndependentSetsAreMaximumAsNetworkxFinds)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::vector<std::string> checks;
  struct Part {
    uint64_t seed;
    int32_t n, m, k;  // k = 0: the whole graph
  };
  // Part 5 has no edges: its largest clique is one vertex and its largest independent set all 8.
  // Part 6 has 190 = 20 * 19 / 2 edges and is complete, so the 12 selected vertices form the
  // clique and a single one the independent set.
  const Part parts[] = {{1, 30, 200, 0}, {2, 40, 300, 20}, {3, 25, 100, 0},
                        {4, 50, 80, 30}, {5, 8, 0, 0},     {6, 20, 190, 12}};
  for (const Part& p : parts) {
    const Graph g = RandomSelected(p.seed, p.n, p.m, p.k);
    // The functions take the whole graph when nothing is selected, so the Python side needs the
    // same vertices written out.
    IndexList part = g.selection;
    if (part.empty())
      for (int32_t v = 0; v < g.vertices.size(); ++v)
        part.push_back(v);
    // The subgraph on these vertices with all edges between them; every check below is asked of it
    // and not of the whole graph.
    const std::string H = PyGraph(g) + ".subgraph(" + PyList(part) + ")";
    const SelectionChange clique = MaximumClique(g);
    const SelectionChange independent = MaximumIndependentSet(g);
    EXPECT_FALSE(clique.extends);
    EXPECT_FALSE(independent.extends);
    const std::string C = PyList(clique.selection), I = PyList(independent.selection);
    // The result stays within the part and names no vertex twice; a repeated vertex would make the
    // length in the size check too large.
    checks.push_back("set(" + C + ") <= set(" + PyList(part) + ") and len(set(" + C + ")) == len(" + C + ")");
    // u != v is needed because a vertex has no edge to itself. The check for the independent set
    // can do without it for the same reason.
    checks.push_back("all(" + H + ".has_edge(u, v) for u in " + C + " for v in " + C + " if u != v)");
    // find_cliques lists the maximal cliques, and the longest of them is a maximum one. Only the
    // size is compared, since several cliques may share it.
    checks.push_back("len(" + C + ") == max(len(c) for c in nx.find_cliques(" + H + "))");
    checks.push_back("set(" + I + ") <= set(" + PyList(part) + ") and len(set(" + I + ")) == len(" + I + ")");
    checks.push_back("not any(" + H + ".has_edge(u, v) for u in " + I + " for v in " + I + ")");
    // An independent set is a clique of the complement, so the same search gives the expected
    // size.
    checks.push_back("len(" + I + ") == max(len(c) for c in nx.find_cliques(nx.complement(" + H + ")))");
  }
  ExpectAllTrue(checks);
}

TEST(SelectStructure, SidesAreATwoColouringOfTheSelection)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::vector<std::string> checks;
  int split = 0;
  for (uint64_t seed = 40; seed < 60; ++seed) {
    const Graph g = RandomSelected(seed, 30, 25, 15);
    const std::string H = PyGraph(g) + ".subgraph(" + PyList(g.selection) + ")";
    try {
      const Sides sides = SidesOfSelection(g);
      // Both sides come in one list, the first side before the second, and sides.first is the
      // length of the first.
      const IndexList& s = sides.change.selection;
      const IndexList a(s.begin(), s.begin() + sides.first), b(s.begin() + sides.first, s.end());
      // The side of the first selected vertex comes first, which makes the order of the two sides
      // predictable.
      EXPECT_EQ(a.front(), g.selection.front());
      // Together the sides hold every selected vertex exactly once; the next check makes sure that
      // no edge runs within either of them.
      checks.push_back("sorted(" + PyList(s) + ") == sorted(" + PyList(g.selection) + ")");
      checks.push_back("not any(" + H + ".has_edge(u, v) for side in (" + PyList(a) + ", " + PyList(b) +
                       ") for u in side for v in side)");
      ++split;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "The selection is not bipartite");
      checks.push_back("not nx.is_bipartite(" + H + ")");
    }
  }
  // As with the paths, the 20 seeds must contain bipartite selections and others.
  EXPECT_GT(split, 0);
  EXPECT_LT(split, 20);
  ExpectAllTrue(checks);
}

// Nothing selected: each command takes the whole graph. Components and
// Neighbours select every vertex, Shortest Path a longest shortest path,
// Bipartite Sides the two sides of the graph (or says it has none).
TEST(SelectStructure, NothingSelectedTakesTheWholeGraph)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  std::vector<std::string> checks;
  int split = 0;
  for (uint64_t seed = 60; seed < 76; ++seed) {
    // 8, 13, 18 or 23 edges in turn, so with 24 vertices there are both graphs of many small
    // components and denser ones where an odd cycle is likelier.
    const Graph g = RandomSelected(seed, 24, 8 + static_cast<int32_t>(seed % 4) * 5, 0);
    const std::string G = PyGraph(g);
    const std::string all = "list(range(" + std::to_string(g.vertices.size()) + "))";
    // Unlike in the tests with a selection, nothing is sorted here: the vertices must already come
    // in index order.
    checks.push_back(PyList(ComponentsOfSelection(g).selection) + " == " + all);
    checks.push_back(PyList(NeighboursOfSelection(g).selection) + " == " + all);
    const std::string P = PyList(ShortestPathOfSelection(g).selection);
    // The path is as long as the distance between its ends, and that distance is the largest in
    // any component. The eccentricity is taken per component because networkx refuses it for a
    // graph that is not connected.
    checks.push_back("nx.is_path(" + G + ", " + P + ") and len(" + P + ") - 1 == nx.shortest_path_length(" + G + ", " +
                     P + "[0], " + P + "[-1]) == max(max(nx.eccentricity(" + G + ".subgraph(c)).values()) for c in " +
                     "nx.connected_components(" + G + "))");
    try {
      const Sides sides = SidesOfSelection(g);
      const IndexList& s = sides.change.selection;
      const IndexList a(s.begin(), s.begin() + sides.first), b(s.begin() + sides.first, s.end());
      // With no selection to start from, the first side begins with vertex 0.
      EXPECT_EQ(a.front(), 0);
      checks.push_back("sorted(" + PyList(s) + ") == " + all);
      checks.push_back("not any(" + G + ".has_edge(u, v) for side in (" + PyList(a) + ", " + PyList(b) +
                       ") for u in side for v in side)");
      ++split;
    } catch (const Exception& e) {
      // The message speaks of the graph here, and of the selection when there is one.
      EXPECT_STREQ(e.what(), "The graph is not bipartite");
      checks.push_back("not nx.is_bipartite(" + G + ")");
    }
  }
  EXPECT_GT(split, 0);
  EXPECT_LT(split, 16);
  ExpectAllTrue(checks);
  // The empty graph: nothing to select, nothing refused.
  for (const SelectionChange& c : {ComponentsOfSelection(Graph()), NeighboursOfSelection(Graph()),
                                   ShortestPathOfSelection(Graph()), SidesOfSelection(Graph()).change})
    EXPECT_TRUE(c.selection.empty());
}

TEST(SelectStructure, RefusalsSayWhy)
{
  // message is only the beginning of the expected text, so what follows it, as after the limits,
  // is not fixed by the test.
  struct Case {
    const char* name;
    Graph g;
    std::function<void(const Graph&)> run;
    std::string message;
  };
  std::vector<Case> cases;
  cases.push_back({"path of one", RandomSelected(1, 10, 10, 1), [](const Graph& g) { ShortestPathOfSelection(g); },
                   "Select two vertices"});
  // A bipartite graph on 10 vertices has at most 5 * 5 = 25 edges, so 30 edges guarantee an odd
  // cycle whatever the seed.
  cases.push_back({"odd cycle in the whole graph", RandomSelected(1, 10, 30, 0),
                   [](const Graph& g) { SidesOfSelection(g); }, "The graph is not bipartite"});
  // One vertex above the limit, with nothing selected, so that the whole graph counts.
  cases.push_back({"clique too large", RandomSelected(1, kMaxCliqueVertices + 1, 10, 0),
                   [](const Graph& g) { MaximumClique(g); },
                   "A maximum clique is searched among at most " + std::to_string(kMaxCliqueVertices)});
  // Here the selection, not the graph, is one above the limit. The limit must stay below the 100
  // vertices, or RandomSelected could not draw enough of them.
  cases.push_back({"independent set too large", RandomSelected(1, 100, 10, kMaxIndependentVertices + 1),
                   [](const Graph& g) { MaximumIndependentSet(g); },
                   "A maximum independent set is searched among at most " + std::to_string(kMaxIndependentVertices)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.run(c.g);
      // Reached only when the call returned normally; the test then goes on with the next case.
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      // rfind with position 0 can match only at the start, so this is a test for the prefix.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(SelectStructure, ACancelledCliqueSearchRaises)
{
  class Cancel : public Progress {
  public:
    // Cancelled from the first time it is asked, so the search has to ask at least once before it
    // finishes.
    bool Cancelled() override { return true; }
  } cancel;
  const Graph g = RandomSelected(3, 150, 5000, 0);
  EXPECT_THROW(MaximumClique(g, &cancel), ECancelled);
}

TEST(SelectStructure, ApplyReplacesTheSelection)
{
  Graph g = RandomSelected(2, 20, 19, 3);
  SelectionChange c = NeighboursOfSelection(g);
  // Copied before the move, as c.selection must not be relied on after it.
  const IndexList expected = c.selection;
  Apply(g, std::move(c));
  EXPECT_EQ(g.selection, expected);
}

TEST(Properties, AreNetworkxs)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  // Graphs of every kind: several components, a forest, complete, bipartite, empty.
  std::vector<Graph> graphs;
  for (const Sample& s : kSamples)
    graphs.push_back(RandomSelected(s.seed, s.n, s.m, 0));
  // Fixed shapes that random samples hardly produce. The single vertex is the smallest graph the
  // script can take: info calls min and max on the degrees, which fail on an empty list, so the
  // empty graph has a test of its own.
  const std::vector<std::function<void(Graph&)>> families = {
      [](Graph& g) { generators::CompleteBipartite(g, Site{}, 4, 5, 100, 100); },
      [](Graph& g) { generators::Complete(g, Site{}, 7, 100); }, [](Graph& g) { generators::Star(g, Site{}, 6, 100); },
      [](Graph& g) { generators::Edgeless(g, Site{}, 1, 100); }};
  for (const auto& build : families) {
    Graph g;
    build(g);
    graphs.push_back(std::move(g));
  }
  // networkx 2.8 has no girth: the shortest cycle through breadth-first search.
  std::string script = "def girth(g):\n"
                       "    best = float('inf')\n"
                       "    for s in g:\n"
                       "        dist, parent, queue = {s: 0}, {s: None}, [s]\n"
                       "        for u in queue:\n"
                       "            for v in g[u]:\n"
                       "                if v not in dist:\n"
                       "                    dist[v], parent[v] = dist[u] + 1, u\n"
                       "                    queue.append(v)\n"
                       "                elif parent[u] != v:\n"
                       "                    best = min(best, dist[u] + dist[v] + 1)\n"
                       "    return 'infinite' if best == float('inf') else best\n"
                       "def info(g):\n"
                       "    d = [k for _, k in g.degree()]\n"
                       "    c = nx.number_connected_components(g)\n"
                       "    for line in ['vertices: %d' % len(g), 'edges: %d' % g.number_of_edges(),\n"
                       "                 'degree min: %d' % min(d), 'degree max: %d' % max(d), 'degree mean: %.6g' % "
                       "(sum(d) / len(d)),\n"
                       "                 'components: %d' % c, 'connected: ' + ('yes' if c == 1 else 'no'),\n"
                       "                 'bipartite: ' + ('yes' if nx.is_bipartite(g) else 'no'),\n"
                       "                 'diameter: ' + (str(nx.diameter(g)) if c == 1 else 'infinite'),\n"
                       "                 'girth: ' + str(girth(g)),\n"
                       "                 'clique number: %d' % max(len(q) for q in nx.find_cliques(g))]:\n"
                       "        print(line)\n";
  // info prints its lines in the wording and order of PropertyLines, so the two outputs can be
  // compared as text. girth searches from every vertex, and an edge to a vertex already reached,
  // other than the parent, closes a cycle: in a triangle both neighbours of the start are at
  // distance 1, which gives 1 + 1 + 1 = 3.
  std::vector<std::string> ours;
  for (const Graph& g : graphs) {
    // Script and expected lines grow in the same loop, which keeps the graphs in the same order on
    // both sides.
    script += "info(" + PyGraph(g) + ")\n";
    for (const std::string& line : PropertyLines(PropertiesOf(g)))
      ours.push_back(line);
  }
  EXPECT_EQ(ours, RunNetworkx(script));
}

TEST(Properties, OfTheEmptyGraphAndAboveTheLimits)
{
  const Properties empty = PropertiesOf(Graph());
  EXPECT_EQ(empty.vertices, 0);
  EXPECT_EQ(empty.components, 0);
  // No components, so not connected either.
  EXPECT_FALSE(empty.connected);
  EXPECT_EQ(empty.degreeMax, 0);
  // One vertex above the limit: the costly values are left unset instead of being computed.
  const Properties large = PropertiesOf(RandomSelected(1, kMaxDistanceVertices + 1, 3000, 0));
  EXPECT_FALSE(large.diameter);
  EXPECT_FALSE(large.girth);
  EXPECT_FALSE(large.cliqueNumber);
  const std::vector<std::string> lines = PropertyLines(large);
  // The diameter is the ninth line, after vertices, edges, the three degree lines, components,
  // connected and bipartite.
  EXPECT_EQ(lines[8], "diameter: not computed above " + std::to_string(kMaxDistanceVertices) + " vertices");
}

TEST(Properties, CountTheEdgeListButAskTheSimpleGraph)
{
  // A repeated edge and a loop, as a graph file may hold them.
  Graph g = Points({{0, 0}, {1, 0}, {2, 0}});
  // Added straight to the edge list, which takes the repeated edge and the loop as they are.
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 0);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 2, 2);
  const Properties p = PropertiesOf(g);
  // All four entries count as edges, but the rest is asked of the path 0-1-2. Vertex 1 has the two
  // neighbours 0 and 2, although three entries touch it. Neither the double edge nor the loop is a
  // cycle, so the girth is -1, and the loop does not spoil bipartiteness.
  EXPECT_EQ(p.edges, 4);
  EXPECT_EQ(p.degreeMax, 2);
  EXPECT_EQ(p.girth, -1);
  EXPECT_TRUE(p.bipartite);
}
