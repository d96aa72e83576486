// The final result of every algorithm against networkx on seeded random
// graphs of up to a few hundred vertices (with repeated edges and loops, which
// the algorithms leave out) and random weights.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AlgorithmFixtures.h"
#include "Networkx.h"
#include "algorithms/Adjacency.h"

namespace {

// Checks over the graph g (networkx, weights in "w") that each set ok.
const char* kPreamble = R"(
import itertools
def W(n, edges):
    g = nx.Graph()
    g.add_nodes_from(range(n))
    # By their ends, so that networkx keeps every vertex's neighbours in index order.
    for s, t, w in sorted((min(s, t), max(s, t), w) for s, t, w in edges):
        g.add_edge(s, t, w=w)
    return g
def colouring_ok(g, c):
    return len(c) == len(g) and all(c[u] != c[v] for u, v in g.edges())
def k_colourable(g, k):
    nodes = list(g)
    return any(all(c[u] != c[v] for u, v in g.edges()) for c in
               (dict(zip(nodes, p)) for p in itertools.product(range(k), repeat=len(nodes))))
def hamilton(g, cycle):
    n = len(g)
    if n == 0 or (cycle and n < 3):
        return False
    adj = [0] * n
    for u, v in g.edges():
        adj[u] |= 1 << v
        adj[v] |= 1 << u
    starts = [0] if cycle else range(n)
    for s in starts:
        reach = {(1 << s, s)}
        frontier = [(1 << s, s)]
        for _ in range(n - 1):
            nxt = []
            for mask, v in frontier:
                for w in range(n):
                    if adj[v] >> w & 1 and not mask >> w & 1 and (mask | 1 << w, w) not in reach:
                        reach.add((mask | 1 << w, w))
                        nxt.append((mask | 1 << w, w))
            frontier = nxt
        full = (1 << n) - 1
        if any(m == full and (not cycle or adj[v] >> s & 1) for m, v in frontier):
            return True
    return False
def euler_exists(g):
    h = g.subgraph([v for v in g if g.degree(v) > 0])
    return len(h) > 0 and nx.is_connected(h) and sum(d % 2 for _, d in h.degree()) in (0, 2)
def trail_ok(g, trail, circuit):
    pairs = [frozenset(p) for p in zip(trail, trail[1:])]
    return (len(pairs) == g.number_of_edges() and set(pairs) == {frozenset(e) for e in g.edges()}
            and (trail[0] == trail[-1]) == circuit)
def path_ok(g, p, cycle):
    return (sorted(p) == list(range(len(g))) and all(g.has_edge(a, b) for a, b in zip(p, p[1:]))
            and (not cycle or g.has_edge(p[-1], p[0])))
)";

// Turns edge indices into a python list of end pairs, such as [(0,1),(2,3),]. Python accepts the
// trailing comma, and no edges give [].
std::string Pairs(const Graph& g, const std::vector<int32_t>& edges)
{
  std::string s = "[";
  for (int32_t k : edges)
    s += "(" + std::to_string(g.edges.sources[static_cast<size_t>(k)]) + "," +
         std::to_string(g.edges.targets[static_cast<size_t>(k)]) + "),";
  return s + "]";
}

// The graph as the algorithms see it, with the weights.
std::string Py(const Graph& g, const std::vector<double>& w)
{
  // The edges are taken from Adjacency, not straight from g, so that networkx is given the ones
  // the algorithms work on. Their numbers are still indices into g.edges and w.
  const Adjacency a(g);
  std::string s = "W(" + std::to_string(g.vertices.size()) + ", [";
  for (int32_t k : a.Edges())
    s += "(" + std::to_string(g.edges.sources[static_cast<size_t>(k)]) + "," +
         std::to_string(g.edges.targets[static_cast<size_t>(k)]) + "," +
         (w.empty() ? std::string("1") : Number(w[static_cast<size_t>(k)])) + "),";
  return s + "])";
}

// The texts beside the vertices at the last step, as a python dict.
std::string Labels(const Recording& r)
{
  // The texts go in without quotes, so python reads them as numbers: "0", "1" and an empty text
  // give {0:0,1:1,}. A vertex without a text gets no entry, which matches networkx leaving
  // unreached vertices out of its distances.
  std::string s = "{";
  const Marks& m = r.Shown();
  for (size_t v = 0; v < m.texts.size(); ++v)
    if (!m.texts[v].empty())
      s += std::to_string(v) + ":" + m.texts[v] + ",";
  return s + "}";
}

// Unlike Labels this gives an entry for each vertex, keyed by its place: the colours 0, 1, 0
// become {0:0,1:1,2:0,}.
std::string Dict(const std::vector<int32_t>& values)
{
  std::string s = "{";
  for (size_t v = 0; v < values.size(); ++v)
    s += std::to_string(v) + ":" + std::to_string(values[v]) + ",";
  return s + "}";
}

// With {300, 1.5} a graph of 300 vertices gets between 0 and 450 drawn edges.
struct Sized {
  int32_t maxVertices;
  double density;  // edges drawn per vertex, at most
};

// Runs each case's python with g the graph; every case must print True.
void ExpectOracle(const std::vector<std::string>& cases)
{
  // All cases go into one script, so python and networkx are started once per test. A case has to
  // leave its verdict in ok; bool turns it into a plain True or False.
  std::string script = kPreamble;
  for (size_t i = 0; i < cases.size(); ++i)
    script += cases[i] + "print(" + std::to_string(i) + ", bool(ok))\n";
  const std::vector<std::string> lines = RunNetworkx(script);
  // An exception in one case ends the script and leaves too few lines. The assertion then leaves
  // this function before the loop below reads past the end, and shows the last line that did come.
  ASSERT_EQ(lines.size(), cases.size()) << (lines.empty() ? "" : lines.back());
  // The number in front ties a line to its case, and a failure prints the python of that case,
  // graph included.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(lines[i], std::to_string(i) + " True") << cases[i];
}

// count random graphs of up to maxVertices vertices; each gives a case.
template <class F>
std::vector<std::string> Cases(uint64_t seed, int count, Sized size, bool weighted, F make)
{
  // The seed fixes the graphs of a test. Size, edge count, edges, weights and the two vertices are
  // drawn from this one sequence, so adding or moving a draw changes all the cases after it.
  Random rnd(seed);
  std::vector<std::string> cases;
  for (int i = 0; i < count; ++i) {
    // At least one vertex, so that s and t below can be drawn.
    const int32_t n = 1 + rnd.Below(size.maxVertices);
    const int32_t m = rnd.Below(static_cast<int32_t>(n * size.density) + 1);
    const Graph g = RandomGraph(rnd, n, m);
    std::vector<double> w;
    // One weight per edge of g, loops and repeats included, to keep w indexed by edge. Whole
    // weights from 1 to 9 add up exactly in a double, which lets the scripts compare sums with ==.
    if (weighted)
      for (int32_t k = 0; k < g.edges.size(); ++k)
        w.push_back(1 + rnd.Below(9));
    // Drawn for all tests, whether make uses them or not. The two may be the same vertex.
    const int32_t s = rnd.Below(n), t = rnd.Below(n);
    // make returns the lines that follow the definition of g; they must set ok and end with a line
    // break.
    cases.push_back("g = " + Py(g, w) + "\n" + make(g, w, s, t));
  }
  return cases;
}

// GTEST_SKIP returns from the function it stands in, so this belongs in the test body itself; in a
// helper the test would carry on.
#define SKIP_WITHOUT_NETWORKX()                                                                                        \
  if (const std::string why = NetworkxMissing(); !why.empty())                                                         \
  GTEST_SKIP() << why

}  // namespace

TEST(AlgorithmOracle, TraversalsReachWhatNetworkxReaches)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(1, 120, {300, 1.5}, false, [](const Graph& g, auto&, int32_t s, int32_t) {
    // Breadth-first search is compared by distances and visiting order, depth-first search by its
    // preorder and by its edges forming a tree. If s has no neighbours there are no edges, and
    // networkx refuses to judge an empty graph. The script then uses the single loop (s, s), which
    // is no tree, and expects False.
    const Recording bfs = RunOn("bfs", g, {s}), dfs = RunOn("dfs", g, {s});
    // The neighbours come in index order, as networkx keeps them for this graph.
    return "ok = (" + Labels(bfs) + " == dict(nx.single_source_shortest_path_length(g, " + std::to_string(s) +
           ")) and " + PyList(bfs.result.vertices) + " == [" + std::to_string(s) +
           "] + [v for _, v in nx.bfs_edges(g, " + std::to_string(s) + ", sort_neighbors=sorted)] and " +
           PyList(dfs.result.vertices) + " == list(nx.dfs_preorder_nodes(g, " + std::to_string(s) +
           ")) and nx.is_tree(nx.Graph(" + Pairs(g, dfs.result.edges) + " or [(" + std::to_string(s) + ", " +
           std::to_string(s) + ")])) == " + (dfs.result.edges.empty() ? "False" : "True") + ")\n";
  }));
}

TEST(AlgorithmOracle, DijkstraDistancesAndPathsAreNetworkxs)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(2, 120, {300, 2.0}, true, [](const Graph& g, const std::vector<double>& w, int32_t s, int32_t t) {
    // The distances must agree for all vertices. The path is checked by its ends, its edges and
    // its length, since several shortest paths can tie. An empty path is right just when t is
    // missing from the distances.
    const Recording all = RunOn("distances", g, {s}, w), one = RunOn("shortest-path", g, {s, t}, w);
    const std::string S = std::to_string(s), T = std::to_string(t);
    return "d = nx.single_source_dijkstra_path_length(g, " + S + ", weight='w')\np = " + PyList(one.result.vertices) +
           "\nok = " + Labels(all) + " == d and ((p == [] and " + T + " not in d) or (p[0] == " + S +
           " and p[-1] == " + T +
           " and all(g.has_edge(a, b) for a, b in zip(p, p[1:])) and sum(g[a][b]['w'] for a, b in zip(p, p[1:])) == "
           "d[" +
           T + "]))\n";
  }));
}

TEST(AlgorithmOracle, SpanningForestsWeighWhatNetworkxsWeigh)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(3, 120, {300, 2.0}, true, [](const Graph& g, const std::vector<double>& w, int32_t s, int32_t) {
    std::string check;
    // With equal weights the two algorithms may choose different edges, so the edges are not
    // compared with those of networkx. What must hold is that they form a forest, weigh the same,
    // and number the vertices less the components: 10 vertices in 3 components need 7 edges.
    for (const Recording& r : {RunOn("kruskal", g, {}, w), RunOn("prim", g, {s}, w)}) {
      double total = 0;
      for (int32_t k : r.result.edges)
        total += w[static_cast<size_t>(k)];
      // networkx raises an error for a forest test on an empty graph, so no edges count as True
      // here; the edge count still has to be right.
      check +=
          " and (" +
          std::string(r.result.edges.empty() ? "True" : "nx.is_forest(nx.Graph(" + Pairs(g, r.result.edges) + "))") +
          ") and " + std::to_string(r.result.edges.size()) + " == len(g) - nx.number_connected_components(g) and " +
          Number(total) + " == sum(d['w'] for _, _, d in nx.minimum_spanning_edges(g, weight='w'))";
    }
    return "ok = True" + check + "\n";
  }));
}

TEST(AlgorithmOracle, ComponentsBridgesAndBlocksAreNetworkxs)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(4, 120, {250, 1.3}, false, [](const Graph& g, auto&, int32_t, int32_t) {
    // Compared as sets of sets, so neither the numbering of the components and blocks nor the
    // order inside them matters. The vertices of the bridges result are the cut vertices.
    const Recording parts = RunOn("components", g, {}), bridges = RunOn("bridges", g, {}),
                    blocks = RunOn("blocks", g, {});
    // The blocks as the marks colour their edges.
    std::map<int32_t, std::vector<int32_t>> byColour;
    const Adjacency a(g);
    // Goes over all edges of the adjacency, so an edge coloured into the wrong block, or left
    // without one, shows up as a wrong group.
    for (int32_t k : a.Edges())
      byColour[blocks.Shown().edges[static_cast<size_t>(k)].colour].push_back(k);
    // Written as set([...]) because empty braces would be a dict in python, and a graph without
    // edges has no groups.
    std::string blockSets = "set([";
    for (const auto& [c, edges] : byColour)
      blockSets += "frozenset(frozenset(e) for e in " + Pairs(g, edges) + "),";
    blockSets += "])";
    return "c = " + Dict(parts.result.colours) +
           "\nok = {frozenset(v for v in c if c[v] == k) for k in set(c.values())} == {frozenset(x) for x in "
           "nx.connected_components(g)} and {frozenset(e) for e in " +
           Pairs(g, bridges.result.edges) + "} == {frozenset(e) for e in nx.bridges(g)} and set(" +
           PyList(bridges.result.vertices) + ") == set(nx.articulation_points(g)) and " + blockSets +
           " - {frozenset()} == {frozenset(frozenset(e) for e in b) for b in nx.biconnected_component_edges(g)}\n";
  }));
}

TEST(AlgorithmOracle, GreedyColouringsAreProperAndFollowTheirOrder)
{
  SKIP_WITHOUT_NETWORKX();
  // A generator of its own, captured by reference: it moves on from case to case without
  // disturbing the draws of the graphs.
  Random pick(50);
  ExpectOracle(Cases(5, 120, {200, 3.0}, false, [&pick](const Graph& g, auto&, int32_t, int32_t) {
    // The five picks can repeat. The dict.fromkeys below keeps the first of each and then adds the
    // rest in index order: picks 3, 0, 3 in a graph of five vertices give 3, 0, 1, 2, 4.
    IndexList chosen;
    for (int32_t i = 0; i < 5; ++i)
      chosen.push_back(pick.Below(g.vertices.size()));
    const Recording order = RunOn("colour-selection", g, chosen), largest = RunOn("colour-largest", g, {}),
                    dsatur = RunOn("colour-dsatur", g, {});
    std::string sel = "list(dict.fromkeys(" + PyList(chosen) + " + list(range(len(g)))))";
    // The first two colourings must match networkx colour for colour, ties included. DSatur may
    // break ties its own way, so it must just be proper and stay within the greedy bound: with a
    // largest degree of 3, colours 0 to 3.
    return "ok = " + Dict(order.result.colours) + " == nx.greedy_color(g, lambda g, c: " + sel + ") and " +
           Dict(largest.result.colours) + " == nx.greedy_color(g, 'largest_first') and colouring_ok(g, " +
           Dict(dsatur.result.colours) + ") and max(" + Dict(dsatur.result.colours) +
           ".values()) <= max((d for _, d in g.degree()), default=0)\n";
  }));
}

TEST(AlgorithmOracle, ChromaticNumberIsTheLeastColourCount)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(6, 110, {8, 2.5}, false, [](const Graph& g, auto&, int32_t, int32_t) {
    const Recording r = RunOn("chromatic", g, {});
    // Colours count from 0, so a highest colour of 2 means k = 3, and the script then shows that 2
    // do not suffice. That check tries (k - 1)^n colourings, 3^8 = 6561 for k = 4, hence the small
    // graphs.
    const int32_t k =
        r.result.colours.empty() ? 0 : *std::max_element(r.result.colours.begin(), r.result.colours.end()) + 1;
    return "ok = colouring_ok(g, " + Dict(r.result.colours) + ") and not k_colourable(g, " + std::to_string(k - 1) +
           ")\n";
  }));
}

TEST(AlgorithmOracle, MatchingsAreMaximum)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(7, 110, {150, 1.5}, false, [](const Graph& g, auto&, int32_t, int32_t) {
    const Recording r = RunOn("matching", g, {});
    // Maximum matchings are seldom unique, so validity and size are compared, not the edges.
    return "m = " + Pairs(g, r.result.edges) +
           "\nok = nx.is_matching(g, set(m)) and len(m) == len(nx.max_weight_matching(g, maxcardinality=True))\n";
  }));
}

TEST(AlgorithmOracle, WeightMatchingsWeighWhatNetworkxsWeigh)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(12, 120, {14, 2.0}, true, [](const Graph& g, const std::vector<double>& w, int32_t, int32_t) {
    const Recording r = RunOn("weight-matching", g, {}, w);
    // The weight decides here, not the number of edges: a matching with fewer edges may be the
    // heavier one. Different matchings of equal weight are both accepted.
    double total = 0;
    for (int32_t k : r.result.edges)
      total += w[static_cast<size_t>(k)];
    return "m = " + Pairs(g, r.result.edges) + "\nok = nx.is_matching(g, set(m)) and " + Number(total) +
           " == sum(g[a][b]['w'] for a, b in nx.max_weight_matching(g, weight='w'))\n";
  }));
}

TEST(AlgorithmOracle, CliquesAndIndependentSetsAreMaximum)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(8, 110, {40, 4.0}, false, [](const Graph& g, auto&, int32_t, int32_t) {
    // The two answers are checked for being a clique and an independent set, then for their size.
    // The largest independent set is as large as the largest clique of the complement.
    const Recording clique = RunOn("clique", g, {}), stable = RunOn("independent-set", g, {});
    return "c = " + PyList(clique.result.vertices) + "\ns = " + PyList(stable.result.vertices) +
           "\nok = all(g.has_edge(a, b) for a, b in itertools.combinations(c, 2)) and len(c) == max(len(x) for x in "
           "nx.find_cliques(g)) and not any(g.has_edge(a, b) for a, b in itertools.combinations(s, 2)) and len(s) == "
           "max(len(x) for x in nx.find_cliques(nx.complement(g)))\n";
  }));
}

TEST(AlgorithmOracle, EulerTrailsExistWhereNetworkxFindsThem)
{
  SKIP_WITHOUT_NETWORKX();
  // Sparse graphs, many of them cycles and paths with a few chords, so that
  // trails exist as often as not.
  ExpectOracle(Cases(9, 140, {30, 1.1}, false, [](const Graph& g, auto&, int32_t s, int32_t) {
    const Recording r = RunOn("euler", g, {s});
    // An empty edge list is how the run says that no trail exists; euler_exists must then agree.
    const bool found = !r.result.edges.empty();
    // The start of the summary says whether a circuit is claimed. trail_ok wants the trail to use
    // all edges once and to close just in that case.
    return "t = " + PyList(r.result.vertices) + "\nok = euler_exists(g) == " + (found ? "True" : "False") +
           (found ? " and trail_ok(g, t, " +
                        std::string(r.result.summary.starts_with("Euler circuit") ? "True" : "False") + ")"
                  : "") +
           "\n";
  }));
}

TEST(AlgorithmOracle, HamiltonianSearchesAgreeWithAnExhaustiveOne)
{
  SKIP_WITHOUT_NETWORKX();
  ExpectOracle(Cases(10, 120, {10, 2.2}, false, [](const Graph& g, auto&, int32_t s, int32_t) {
    std::string check = "ok = True";
    // An answer is checked on its own by path_ok. An empty one is checked against hamilton, which
    // tries all pairs of visited set and last vertex: for 10 vertices at most 1024 * 10 for one
    // start.
    for (const bool cycle : {false, true}) {
      const Recording r = RunOn(cycle ? "hamilton-cycle" : "hamilton-path", g, {s});
      const std::string C = cycle ? "True" : "False";
      check += r.result.vertices.empty() ? " and not hamilton(g, " + C + ")"
                                         : " and path_ok(g, " + PyList(r.result.vertices) + ", " + C + ")";
    }
    return check + "\n";
  }));
}
