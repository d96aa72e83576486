// The exact steps of each algorithm on small graphs, written out by hand, and
// the marks a few of those steps show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AlgorithmFixtures.h"

namespace {

using Steps = std::vector<std::string>;

// A triangle V0 V1 V2 with V3 hanging from V2.
Graph Kite() { return Build(4, {{0, 1}, {0, 2}, {1, 2}, {2, 3}}); }
// The same with weights 4, 1, 2, 5 on edges V0–V1, V0–V2, V2–V1, V1–V3.
Graph Weighted() { return Build(4, {{0, 1}, {0, 2}, {2, 1}, {1, 3}}); }
// Entry k belongs to edge k, so the order must follow Weighted. The way V0, V2, V1 weighs 1 + 2 =
// 3 and beats the direct edge V0–V1 of 4, which makes the algorithms change their first choice.
const std::vector<double> kWeights = {4, 1, 2, 5};

// One run and all the texts it must record, in order, the last being the outcome.
struct Case {
  const char* name;
  const char* algorithm;
  // A function, not a graph, so the table holds no graphs and the test builds one per case. As a
  // plain pointer it takes lambdas without captures.
  Graph (*graph)();
  // The order counts: a shortest path runs from the first to the second, and a colouring in
  // selection order starts with the first.
  IndexList picked;
  // Indexed by edge. When empty, the expected texts count an edge as 1.
  std::vector<double> weights;
  Steps steps;
};

// The texts also pin down how ties are broken, mostly by lower index, so a change to the wording,
// the order or the number of steps breaks the case concerned.
const Case kCases[] = {
    {"bfs kite",
     "bfs",
     Kite,
     {0},
     {},
     {"start at V0, distance 0", "take V0 from the queue", "visit V1 from V0, distance 1",
      "visit V2 from V0, distance 1", "take V1 from the queue", "take V2 from the queue",
      "visit V3 from V2, distance 2", "take V3 from the queue",
      "Breadth-first search from V0: 4 of 4 vertices reached, depth 2"}},
    {"bfs in one of two components",
     "bfs",
     [] {
       // V0, V1 and V2 cannot be reached from V3, so the search ends after two vertices and still
       // counts all five.
       return Build(5, {{0, 1}, {3, 4}});
     },
     {3},
     {},
     {"start at V3, distance 0", "take V3 from the queue", "visit V4 from V3, distance 1", "take V4 from the queue",
      "Breadth-first search from V3: 2 of 5 vertices reached, depth 1"}},
    {"bfs past a loop and a repeated edge",
     "bfs",
     [] {
       // Edge 1 repeats edge 0 the other way round and edge 2 is a loop at the start vertex.
       // Neither adds a step: V0 is visited once.
       return Build(2, {{0, 1}, {1, 0}, {1, 1}});
     },
     {1},
     {},
     {"start at V1, distance 0", "take V1 from the queue", "visit V0 from V1, distance 1", "take V0 from the queue",
      "Breadth-first search from V1: 2 of 2 vertices reached, depth 1"}},
    {"bfs alone",
     "bfs",
     [] { return Build(1, {}); },
     {0},
     {},
     {"start at V0, distance 0", "take V0 from the queue",
      "Breadth-first search from V0: 1 of 1 vertices reached, depth 0"}},
    {"dfs kite",
     "dfs",
     Kite,
     {0},
     {},
     {"start at V0, order 1", "visit V1 from V0, order 2", "visit V2 from V1, order 3", "visit V3 from V2, order 4",
      "back to V2 from V3", "back to V1 from V2", "back to V0 from V1",
      "Depth-first search from V0: 4 of 4 vertices reached"}},
    {"dfs star from a leaf",
     "dfs",
     [] {
       // The search passes through the centre and has to back out of both V2 and V0 before it ends
       // at the leaf it came from.
       return Build(3, {{0, 1}, {0, 2}});
     },
     {1},
     {},
     {"start at V1, order 1", "visit V0 from V1, order 2", "visit V2 from V0, order 3", "back to V0 from V2",
      "back to V1 from V0", "Depth-first search from V1: 3 of 3 vertices reached"}},
    {"dfs alone",
     "dfs",
     [] { return Build(2, {}); },
     {1},
     {},
     {"start at V1, order 1", "Depth-first search from V1: 1 of 2 vertices reached"}},
    {"dijkstra weighted",
     "shortest-path",
     Weighted,
     {0, 3},
     kWeights,
     {"start at V0, distance 0", "settle V0 at distance 0", "V1: distance 4 via V0", "V2: distance 1 via V0",
      "settle V2 at distance 1 from V0", "V1: distance 3 via V2", "settle V1 at distance 3 from V2",
      "V3: distance 8 via V1", "settle V3 at distance 8 from V1",
      "Shortest path from V0 to V3, length 8: V0, V2, V1, V3"}},
    {"dijkstra without weights is breadth first",
     "shortest-path",
     Weighted,
     {0, 3},
     {},
     {"start at V0, distance 0", "settle V0 at distance 0", "V1: distance 1 via V0", "V2: distance 1 via V0",
      "settle V1 at distance 1 from V0", "V3: distance 2 via V1", "settle V2 at distance 1 from V0",
      "settle V3 at distance 2 from V1", "Shortest path from V0 to V3, length 2: V0, V1, V3"}},
    {"dijkstra no path",
     "shortest-path",
     [] {
       // V2 has no edge. The search settles all it can reach and then reports the failure as its
       // last step; it does not throw.
       return Build(3, {{0, 1}});
     },
     {0, 2},
     {},
     {"start at V0, distance 0", "settle V0 at distance 0", "V1: distance 1 via V0", "settle V1 at distance 1 from V0",
      "No path from V0 to V2"}},
    {"distances weighted",
     "distances",
     Weighted,
     {3},
     kWeights,
     {"start at V3, distance 0", "settle V3 at distance 0", "V1: distance 5 via V3", "settle V1 at distance 5 from V3",
      "V0: distance 9 via V1", "V2: distance 7 via V1", "settle V2 at distance 7 from V1", "V0: distance 8 via V2",
      "settle V0 at distance 8 from V2", "Distances from V3: 4 of 4 vertices reached"}},
    {"kruskal weighted",
     "kruskal",
     Weighted,
     {},
     kWeights,
     {"sort the 4 edges by weight", "take V0–V2, weight 1", "take V2–V1, weight 2",
      "refuse V0–V1, weight 4: it closes a cycle", "take V1–V3, weight 5", "Minimum spanning tree: 3 edges, weight 8"}},
    {"kruskal forest",
     "kruskal",
     [] {
       // The third edge repeats the first, so 2 edges are sorted and no cycle has to be refused.
       // V2 has no edge and is not counted among the 2 trees.
       return Build(5, {{0, 1}, {3, 4}, {1, 0}});
     },
     {},
     {},
     {"sort the 2 edges by weight", "take V0–V1, weight 1", "take V3–V4, weight 1",
      "Minimum spanning forest (2 trees): 2 edges, weight 2"}},
    {"prim weighted",
     "prim",
     Weighted,
     {},
     kWeights,
     {"start a tree at V0", "take V0–V2, weight 1, the lightest edge leaving the tree",
      "take V2–V1, weight 2, the lightest edge leaving the tree", "refuse V0–V1, weight 4: both ends are in the tree",
      "take V1–V3, weight 5, the lightest edge leaving the tree", "Minimum spanning tree: 3 edges, weight 8"}},
    {"prim from the selected vertex",
     "prim",
     Weighted,
     {3},
     kWeights,
     {"start a tree at V3", "take V1–V3, weight 5, the lightest edge leaving the tree",
      "take V2–V1, weight 2, the lightest edge leaving the tree",
      "take V0–V2, weight 1, the lightest edge leaving the tree", "refuse V0–V1, weight 4: both ends are in the tree",
      "Minimum spanning tree: 3 edges, weight 8"}},
    {"prim no edges",
     "prim",
     [] { return Build(2, {}); },
     {},
     {},
     {"no edges", "Minimum spanning tree: 0 edges, weight 0"}},
    {"components",
     "components",
     [] {
       // Components are numbered in the order of their lowest vertices, and V2, which has no edge,
       // is one by itself.
       return Build(5, {{0, 1}, {3, 4}});
     },
     {},
     {},
     {"component 1: V0, V1 (2 vertices)", "component 2: V2 (1 vertex)", "component 3: V3, V4 (2 vertices)",
      "3 components"}},
    {"components from the selected vertex",
     "components",
     [] {
       // The picked V2 makes its component number 1 although V0 has a lower index. Inside the
       // component the vertices are still listed by index.
       return Build(3, {{1, 2}});
     },
     {2},
     {},
     {"component 1: V1, V2 (2 vertices)", "component 2: V0 (1 vertex)", "2 components"}},
    {"bridges kite",
     "bridges",
     Kite,
     {},
     {},
     {"start at V0, order 1", "visit V1 from V0, order 2", "visit V2 from V1, order 3",
      "back edge V0–V2: low of V2 is 1", "visit V3 from V2, order 4", "back to V2 from V3, low of V2 is 1",
      "V2–V3 is a bridge: nothing below V3 reaches above it", "V2 is a cut vertex: nothing below V3 reaches above V2",
      "back to V1 from V2, low of V1 is 1", "back to V0 from V1, low of V0 is 1", "back at V0: this component is done",
      "1 bridge, 1 cut vertex"}},
    {"bridges path from its middle",
     "bridges",
     [] {
       // The start V1 has nothing above it, so comparing low values cannot show that it is a cut
       // vertex. What counts is that the search left it twice, once for V0 and once for V2.
       return Build(3, {{0, 1}, {1, 2}});
     },
     {1},
     {},
     {"start at V1, order 1", "visit V0 from V1, order 2", "back to V1 from V0, low of V1 is 1",
      "V0–V1 is a bridge: nothing below V0 reaches above it", "visit V2 from V1, order 3",
      "back to V1 from V2, low of V1 is 1", "V1–V2 is a bridge: nothing below V2 reaches above it",
      "V1 is a cut vertex: the search left it 2 times", "2 bridges, 1 cut vertex"}},
    {"bridges triangle",
     "bridges",
     [] {
       // The back edge to V0 gives V2 the low value 1, which is handed up to V1, whose own order
       // is 2. So both tree edges are bypassed by the cycle and nothing is cut.
       return Build(3, {{0, 1}, {1, 2}, {2, 0}});
     },
     {},
     {},
     {"start at V0, order 1", "visit V1 from V0, order 2", "visit V2 from V1, order 3",
      "back edge V2–V0: low of V2 is 1", "back to V1 from V2, low of V1 is 1", "back to V0 from V1, low of V0 is 1",
      "back at V0: this component is done", "0 bridges, 0 cut vertices"}},
    {"blocks kite",
     "blocks",
     Kite,
     {},
     {},
     {"start at V0, order 1", "visit V1 from V0, order 2", "visit V2 from V1, order 3",
      "back edge V0–V2: low of V2 is 1", "visit V3 from V2, order 4", "back to V2 from V3, low of V2 is 1",
      "block 1: V2, V3", "back to V1 from V2, low of V1 is 1", "back to V0 from V1, low of V0 is 1",
      "block 2: V0, V1, V2", "back at V0: this component is done", "2 blocks"}},
    {"blocks of an isolated vertex",
     "blocks",
     [] { return Build(1, {}); },
     {},
     {},
     {"start at V0, order 1", "back at V0: this component is done", "0 blocks"}},
    {"colour in selection order",
     "colour-selection",
     Kite,
     {3, 0},
     {},
     {"colour in selection order", "V3 takes colour 1", "V0 takes colour 1",
      "V1 takes colour 2: a neighbour has colour 1", "V2 takes colour 3: its neighbours have colours 1 to 2",
      "Greedy colouring in selection order: 3 colours"}},
    {"colour largest first",
     "colour-largest",
     Kite,
     {},
     {},
     {"colour largest degree first", "V2 takes colour 1", "V0 takes colour 2: a neighbour has colour 1",
      "V1 takes colour 3: its neighbours have colours 1 to 2", "V3 takes colour 2: a neighbour has colour 1",
      "Greedy colouring largest degree first: 3 colours"}},
    {"colour by saturation on a five-cycle",
     "colour-dsatur",
     [] {
       // After V0, its neighbours V1 and V4 tie in saturation and the lower index goes first; the
       // same holds for V2 and V3 against V4. V4 comes last, between colours 1 and 2, and needs a
       // third.
       return Build(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}});
     },
     {},
     {},
     {"colour by saturation (DSatur)", "V0 takes colour 1", "V1 takes colour 2: a neighbour has colour 1",
      "V2 takes colour 1", "V3 takes colour 2: a neighbour has colour 1",
      "V4 takes colour 3: its neighbours have colours 1 to 2", "Greedy colouring by saturation (DSatur): 3 colours"}},
    {"chromatic five-cycle",
     "chromatic",
     [] {
       // An odd cycle: the heuristic already needs 3 colours, and the exact search has to rule out
       // 2.
       return Build(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}});
     },
     {},
     {},
     {"DSatur colours with 3 colours", "Chromatic number 3: no colouring with 2 colours exists"}},
    {"chromatic four-cycle",
     "chromatic",
     [] {
       // An even cycle alternates between 2 colours, and its edges rule out 1. The text must then
       // say colour, not colours.
       return Build(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
     },
     {},
     {},
     {"DSatur colours with 2 colours", "Chromatic number 2: no colouring with 1 colour exists"}},
    {"matching grows along a longer path",
     "matching",
     [] {
       // V0 is first matched with V1, which leaves V2 and V3 without a partner. The second path
       // swaps this: V0–V1 leaves the matching, V2–V0 and V1–V3 enter it.
       return Build(4, {{2, 0}, {0, 1}, {1, 3}});
     },
     {},
     {},
     {"start with no matched edge", "augmenting path V0, V1: the matching grows to 1",
      "augmenting path V2, V0, V1, V3: the matching grows to 2", "Maximum matching: 2 edges"}},
    {"matching five-cycle",
     "matching",
     [] {
       // Five vertices allow at most two disjoint edges, so V4 stays free and the search ends
       // without another path.
       return Build(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}});
     },
     {},
     {},
     {"start with no matched edge", "augmenting path V0, V1: the matching grows to 1",
      "augmenting path V2, V3: the matching grows to 2", "Maximum matching: 2 edges"}},
    {"weight matching gives up a heavy edge for two lighter ones",
     "weight-matching",
     Weighted,
     {},
     kWeights,
     {"start with no matched edge", "a matching of weight 4: V0–V1", "a matching of weight 6: V0–V2, V1–V3",
      "Maximum-weight matching of weight 6: 2 edges"}},
    {"weight matching gives up two light edges for a heavy one",
     "weight-matching",
     [] {
       // The outer edges weigh 2 + 2 = 4 and the middle one 5, so the best matching has fewer
       // edges than the one before it.
       return Build(4, {{0, 1}, {1, 2}, {2, 3}});
     },
     {},
     {2, 5, 2},
     {"start with no matched edge", "a matching of weight 2: V0–V1", "a matching of weight 4: V0–V1, V2–V3",
      "a matching of weight 5: V1–V2", "Maximum-weight matching of weight 5: 1 edge"}},
    {"weight matching without weights past a loop and a repeated edge",
     "weight-matching",
     [] {
       // The repeated edge and the loop on V2 cannot add to a matching. Without weights the total
       // is the number of edges.
       return Build(4, {{0, 1}, {1, 0}, {1, 2}, {2, 2}, {2, 3}});
     },
     {},
     {},
     {"start with no matched edge", "a matching of weight 1: V0–V1", "a matching of weight 2: V0–V1, V2–V3",
      "Maximum-weight matching of weight 2: 2 edges"}},
    {"weight matching leaves out edges of no weight",
     "weight-matching",
     [] {
       // Weights of 0 and -3 cannot raise the total above that of the empty matching, so no
       // improvement is recorded.
       return Build(3, {{0, 1}, {1, 2}});
     },
     {},
     {0, -3},
     {"start with no matched edge", "Maximum-weight matching of weight 0: 0 edges"}},
    {"clique kite", "clique", Kite, {}, {}, {"Maximum clique: 3 vertices (V0, V1, V2)"}},
    {"independent set kite", "independent-set", Kite, {}, {}, {"Maximum independent set: 2 vertices (V0, V3)"}},
    {"euler trail kite",
     "euler",
     Kite,
     {},
     {},
     {"two vertices have odd degree: walk from V2", "walk V2–V0", "walk V0–V1", "walk V1–V2", "walk V2–V3",
      "V3 has no unused edge: V2–V3 joins the trail (1 of 4)", "V2 has no unused edge: V1–V2 joins the trail (2 of 4)",
      "V1 has no unused edge: V0–V1 joins the trail (3 of 4)", "V0 has no unused edge: V0–V2 joins the trail (4 of 4)",
      "Euler trail: V2, V0, V1, V2, V3"}},
    {"euler circuit triangle",
     "euler",
     [] {
       // Edges join the trail as the walk is undone, last walked first: V2–V0, V1–V2, V0–V1. The
       // trail is then read from the start vertex.
       return Build(3, {{0, 1}, {1, 2}, {2, 0}});
     },
     {},
     {},
     {"every degree is even: walk a circuit from V0", "walk V0–V1", "walk V1–V2", "walk V2–V0",
      "V0 has no unused edge: V2–V0 joins the trail (1 of 3)", "V2 has no unused edge: V1–V2 joins the trail (2 of 3)",
      "V1 has no unused edge: V0–V1 joins the trail (3 of 3)", "Euler circuit: V0, V1, V2, V0"}},
    {"euler none: odd degrees",
     "euler",
     [] {
       // The centre has degree 3 and the three leaves degree 1. That makes four odd vertices,
       // where a trail can have at most two.
       return Build(4, {{0, 1}, {0, 2}, {0, 3}});
     },
     {},
     {},
     {"No Euler trail: 4 vertices have odd degree (V0, V1, V2, V3)"}},
    {"euler none: apart",
     "euler",
     [] {
       // All four vertices have odd degree here as well, so the expected text also fixes which
       // reason is given first: the separate components.
       return Build(4, {{0, 1}, {2, 3}});
     },
     {},
     {},
     {"No Euler trail: the edges do not all lie in one component"}},
    {"euler none: no edges", "euler", [] { return Build(2, {}); }, {}, {}, {"No Euler trail: the graph has no edges"}},
    {"hamilton path",
     "hamilton-path",
     [] {
       // V0 is the start when nothing is picked, and from there the path is found without turning
       // back.
       return Build(3, {{0, 1}, {1, 2}});
     },
     {},
     {},
     {"start at V0", "go to V1 from V0", "go to V2 from V1", "Hamiltonian path: V0, V1, V2"}},
    {"hamilton cycle none on a path",
     "hamilton-cycle",
     [] {
       // All vertices are reached, but V2 has no edge to close the cycle with V0, so the search
       // backs out to the start. One start is enough, since a cycle passes through all vertices.
       return Build(3, {{0, 1}, {1, 2}});
     },
     {},
     {},
     {"start at V0", "go to V1 from V0", "go to V2 from V1", "back from V2 to V1", "back from V1 to V0",
      "no path from V0", "No Hamiltonian cycle exists"}},
    {"hamilton cycle square",
     "hamilton-cycle",
     [] {
       // From V2 both V1 and V3 are open and the lower index is taken. The edge V3–V2 closes the
       // cycle, and the text does not repeat V2.
       return Build(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
     },
     {2},
     {},
     {"start at V2", "go to V1 from V2", "go to V0 from V1", "go to V3 from V0", "Hamiltonian cycle: V2, V1, V0, V3"}},
};

}  // namespace

TEST(AlgorithmSteps, EachStepAsWrittenOut)
{
  for (const Case& c : kCases) {
    // Names the case in a failure, as all of them share the line below.
    SCOPED_TRACE(c.name);
    // Compares the number of texts as well as their wording. A mismatch does not end the loop, so
    // the remaining cases still run.
    EXPECT_THAT(Texts(RunOn(c.algorithm, c.graph(), c.picked, c.weights)), ::testing::ElementsAreArray(c.steps));
  }
}

TEST(AlgorithmSteps, WeightsComeFromTheEdgesWeightAttribute)
{
  // As the weighted cases above, the weights now written on the edges; one
  // that is no number weighs 1.
  Graph g = Weighted();
  // In edge order, with the word in the place of the 5 of edge V1–V3.
  const char* written[] = {"4", "1", "2", "five"};
  for (int32_t k = 0; k < 4; ++k)
    g.edges.EditData(k).attributes.Set("weight", AttributeType::String, written[k]);
  // Record is called directly, without weights passed in as RunOn does. V1–V3 now weighs 1 and
  // ties with V0–V2, which comes first by edge index. Three edges join the four vertices, so V0–V1
  // is never looked at and the total is 1 + 1 + 2 = 4.
  EXPECT_THAT(Texts(Record(*FindAlgorithm("kruskal"), g, {})),
              ::testing::ElementsAre("sort the 4 edges by weight", "take V0–V2, weight 1", "take V1–V3, weight 1",
                                     "take V2–V1, weight 2", "Minimum spanning tree: 3 edges, weight 4"));
}

TEST(AlgorithmSteps, MarksOfBreadthFirstStepByStep)
{
  ::Recording r = RunOn("bfs", Kite(), {0});
  // The marks after one step, counted from 0 as in the list of the case "bfs kite". Edges are in
  // the order of Kite: V0–V1, V0–V2, V1–V2, V2–V3.
  struct Shown {
    int32_t step;
    std::vector<Mark> vertices, edges;
    std::vector<std::string> texts;
  };
  using M = Mark;
  // Step 2 visits V1, step 4 takes it from the queue and step 8 is the outcome. V1–V2 stays
  // unmarked to the end, because V2 was already reached from V0. The last row must stay behind a
  // later step, or nothing would be replayed backwards.
  const Shown expected[] = {
      {0, {M::Frontier, M::None, M::None, M::None}, {M::None, M::None, M::None, M::None}, {"0", "", "", ""}},
      {2, {M::Current, M::Frontier, M::None, M::None}, {M::Result, M::None, M::None, M::None}, {"0", "1", "", ""}},
      {4,
       {M::Visited, M::Current, M::Frontier, M::None},
       {M::Result, M::Result, M::None, M::None},
       {"0", "1", "1", ""}},
      {8,
       {M::Visited, M::Visited, M::Visited, M::Visited},
       {M::Result, M::Result, M::None, M::Result},
       {"0", "1", "1", "2"}},
      // Back again to an earlier step.
      {1, {M::Current, M::None, M::None, M::None}, {M::None, M::None, M::None, M::None}, {"0", "", "", ""}},
  };
  for (const Shown& s : expected) {
    SCOPED_TRACE(s.step);
    r.Show(s.step);
    // The cells also hold a colour, so the marks are picked out for the comparison.
    std::vector<Mark> vertices, edges;
    for (const MarkCell& c : r.Shown().vertices)
      vertices.push_back(c.mark);
    for (const MarkCell& c : r.Shown().edges)
      edges.push_back(c.mark);
    EXPECT_EQ(vertices, s.vertices);
    EXPECT_EQ(edges, s.edges);
    EXPECT_EQ(r.Shown().texts, s.texts);
  }
}

TEST(AlgorithmSteps, ColouringsMarkTheirClasses)
{
  const ::Recording r = RunOn("colour-largest", Kite(), {});
  std::vector<int32_t> colours;
  for (const MarkCell& c : r.Shown().vertices)
    colours.push_back(c.colour);
  // Marks number the colours from 0 and the texts from 1: V2, of the largest degree, has colour 0
  // and the text "1". V3 touches just V2 and shares colour 1 with V0.
  EXPECT_EQ(colours, std::vector<int32_t>({1, 2, 0, 1}));
  // The result must carry the same numbering as the marks, since other tests read the colours from
  // it.
  EXPECT_EQ(r.result.colours, colours);
  EXPECT_EQ(r.Shown().texts, std::vector<std::string>({"2", "3", "1", "2"}));
}

TEST(AlgorithmSteps, LongSearchesStopWhenCancelled)
{
  // Asked to stop at the search's first report (the quick phases before it report nothing).
  struct Stop : Progress {
    int reports = 0;
    void Report(double) override { ++reports; }
    // Turns true with the first report and stays so. Without a report a search would never be
    // stopped here, and the test would hang instead of failing.
    bool Cancelled() override { return reports > 0; }
  };
  // K(19, 21): no Hamiltonian cycle or path, and a search tree far too large
  // to finish. The Mycielski graph of 23 vertices: triangle-free with
  // chromatic number 5, which the exact colouring takes a while to prove.
  std::vector<std::pair<int32_t, int32_t>> sides, mycielski = {{0, 1}};
  // Joins the vertices 0 to 18 with 19 to 39, 19 * 21 = 399 edges. A path alternates between the
  // sides, so they could differ by one vertex at most, and here they differ by two.
  for (int32_t a = 0; a < 19; ++a)
    for (int32_t b = 19; b < 40; ++b)
      sides.push_back({a, b});
  int32_t n = 2;
  // One round turns n vertices into 2n + 1 and raises the chromatic number by one without making a
  // triangle: 2, 5, 11, 23 vertices need 2, 3, 4, 5 colours.
  while (n < 23) {
    // A copy, as the loop below appends to mycielski, which would invalidate the iterators of a
    // loop over it.
    const auto edges = mycielski;
    for (const auto& [a, b] : edges) {
      // Vertex n + b stands beside b and gets the neighbours of b, but no edge to b itself. With n
      // = 2 the edge 0–1 adds 0–3 and 1–2.
      mycielski.push_back({a, n + b});
      mycielski.push_back({b, n + a});
    }
    // The new vertex 2n is joined to all the added ones; with n = 2 that completes a five-cycle.
    for (int32_t i = 0; i < n; ++i)
      mycielski.push_back({n + i, 2 * n});
    n = 2 * n + 1;
  }
  // K40 with uneven weights: far too many matchings to weigh them all.
  std::vector<std::pair<int32_t, int32_t>> complete;
  // Filled together with complete, so that entry k weighs edge k of the graph built from it.
  std::vector<double> uneven;
  for (int32_t a = 0; a < 40; ++a)
    for (int32_t b = a + 1; b < 40; ++b) {
      complete.push_back({a, b});
      // Gives weights from 1 to 17 that vary from edge to edge, 14 for the edge 0–1, so the order
      // of the edges says little about the best matching. There are 40 * 39 / 2 = 780 of them.
      uneven.push_back(1 + (a * 7 + b * 13) % 17);
    }
  struct Case {
    const char* algorithm;
    Graph graph;
    std::vector<double> weights;
  };
  const Case cases[] = {{"hamilton-cycle", Build(40, sides), {}},
                        {"hamilton-path", Build(40, sides), {}},
                        {"chromatic", Build(n, mycielski), {}},
                        {"weight-matching", Build(40, complete), uneven}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.algorithm);
    // A new one per case: reports left over from the case before would cancel this one before its
    // search began.
    Stop stop;
    // Filled by hand because RunOn has no parameter for the progress. Nothing is picked, so the
    // searches choose their own start.
    RunInput in;
    in.weights = c.weights;
    in.progress = &stop;
    EXPECT_THROW(FindAlgorithm(c.algorithm)->record(c.graph, in), ECancelled);
    // Shows that the search got as far as reporting and was stopped from there.
    EXPECT_GT(stop.reports, 0);
  }
  // Left to finish, the exact colouring proves what is known of the Mycielski graph.
  EXPECT_EQ(RunOn("chromatic", Build(n, mycielski), {}).result.summary,
            "Chromatic number 5: no colouring with 4 colours exists");
}

TEST(AlgorithmSteps, MissingVerticesAndLargeSearchesAreRefused)
{
  struct Refusal {
    const char* algorithm;
    int32_t vertices;
    IndexList picked;
    const char* message;
  };
  // The graphs have no edges, so they would be quick to search: what refuses them is the missing
  // pick or the vertex count alone, with 41 being one above the limit of 40.
  const Refusal cases[] = {
      {"bfs", 3, {}, "Breadth-first search needs a start vertex: select one"},
      {"dfs", 3, {}, "Depth-first search needs a start vertex: select one"},
      {"shortest-path", 3, {1}, "A shortest path needs two vertices: select the start, then the end"},
      {"distances", 3, {}, "Shortest paths need a start vertex: select one"},
      {"chromatic", 41, {}, "The chromatic number is searched for up to 40 vertices; this graph has 41"},
      {"hamilton-path", 41, {}, "A Hamiltonian path is searched for up to 40 vertices; this graph has 41"},
      {"weight-matching", 41, {}, "A maximum-weight matching is searched for up to 40 vertices; this graph has 41"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.algorithm);
    // Caught by hand, not with EXPECT_THROW, because the message is what the user reads and has to
    // match word for word.
    try {
      RunOn(c.algorithm, Build(c.vertices, {}), c.picked);
      // Reached when nothing was thrown. It records a failure without ending the loop, so the
      // other refusals are still tried.
      ADD_FAILURE() << "ran";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  try {
    // The weight -2 belongs to edge 1, and the message must name it by its ends, V0–V2. Dijkstra
    // settles a vertex for good, which a negative edge found later could prove wrong.
    RunOn("shortest-path", Weighted(), {0, 3}, {1, -2, 1, 1});
    ADD_FAILURE() << "ran";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Shortest paths need weights of zero or more: V0–V2 weighs -2");
  }
}
