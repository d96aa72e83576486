/*
 * Computes new selections from the structure of a graph: components, neighbours, a shortest path,
 * a maximum clique or independent set, and the two sides of a bipartition. The searches read the
 * current selection as their input and return the result, so the graph keeps its old selection
 * until Apply stores the new one. Components and neighbours are found on the edge list itself and
 * pass through Extended, which keeps the old selection in front. The others hand igraph a graph
 * and replace the selection. Where that graph holds just a part, igraph answers with places in the
 * part, and these must be mapped back through it to vertex indices.
 */
#include "structure/SelectStructure.h"

#include <algorithm>
#include <optional>
#include <string>

#include "bridge/IgraphGraph.h"
#include "model/Weight.h"

namespace {

// The list {2, 0} with n = 4 gives 1, 0, 1, 0. Repeats in the list do no harm, but its indices
// must lie in 0..n-1, as nothing checks them here.
std::vector<char> Flags(const IndexList& list, int32_t n)
{
  std::vector<char> flags(static_cast<size_t>(n), 0);
  for (int32_t v : list)
    flags[static_cast<size_t>(v)] = 1;
  return flags;
}

// The selection followed by the flagged vertices not in it, in index order
// (with nothing selected: the flagged vertices).
SelectionChange Extended(const Graph& g, const std::vector<char>& add)
{
  const std::vector<char> selected = Flags(g.selection, g.vertices.size());
  SelectionChange change{g.selection, true};
  // Skipping the selected vertices keeps the result free of new duplicates: the selection {3, 1}
  // with 0, 1, 3 and 4 flagged becomes {3, 1, 0, 4}.
  for (size_t v = 0; v < add.size(); ++v)
    if (add[v] && !selected[v])
      change.selection.push_back(static_cast<int32_t>(v));
  return change;
}

// The largest cliques of the part (in its numbering) as igraph lists them:
// the one first in the part's order.
IndexList FirstLargestClique(const igraph_t* graph, const IndexList& part, Progress* progress)
{
  IgraphIntList cliques = MakeIgraphIntList();
  {
    // The block ends the run as soon as the search is over, before its results are read.
    IgraphRun run(progress);
    IgraphCheck(igraph_largest_cliques(graph, cliques.get()));
  }
  std::vector<IndexList> found;
  for (igraph_integer_t c = 0; c < igraph_vector_int_list_size(cliques.get()); ++c) {
    const igraph_vector_int_t* members = igraph_vector_int_list_get_ptr(cliques.get(), c);
    IndexList places;
    for (igraph_integer_t i = 0; i < igraph_vector_int_size(members); ++i)
      places.push_back(static_cast<int32_t>(VECTOR(*members)[i]));
    // With sorted places, comparing two cliques no longer depends on the order in which igraph
    // lists their members.
    std::sort(places.begin(), places.end());
    found.push_back(std::move(places));
  }
  IndexList out;
  if (found.empty())
    return out;
  // The lexicographic minimum: of the places {0, 2, 3} and {0, 1, 4} the second wins, and the part
  // {7, 3, 9, 5, 2} turns it into vertices 7, 3, 2.
  for (int32_t i : *std::min_element(found.begin(), found.end()))
    out.push_back(part[static_cast<size_t>(i)]);
  return out;
}

// The limit itself is still allowed: with 200, a count of 200 passes and 201 throws.
void Limit(size_t count, int32_t most, const char* what)
{
  if (count > static_cast<size_t>(most))
    throw Exception(std::string("A maximum ") + what + " is searched among at most " + std::to_string(most) +
                    " vertices: select fewer");
}

}  // namespace

SelectionChange ComponentsOfSelection(const Graph& g)
{
  // Union-find over the edge list: handing a large graph to igraph alone takes
  // longer than this whole search.
  const auto n = static_cast<size_t>(g.vertices.size());
  std::vector<int32_t> parent(n);
  for (size_t v = 0; v < n; ++v)
    parent[v] = static_cast<int32_t>(v);
  auto root = [&](int32_t v) {
    while (parent[static_cast<size_t>(v)] != v) {
      // Links v to its grandparent while climbing, which shortens later searches: on the chain 3,
      // 2, 1, 0 vertex 3 is linked to 1, and the climb goes on from there to 0.
      parent[static_cast<size_t>(v)] = parent[static_cast<size_t>(parent[static_cast<size_t>(v)])];
      v = parent[static_cast<size_t>(v)];
    }
    return v;
  };
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t a = root(g.edges.sources[static_cast<size_t>(k)]);
    const int32_t b = root(g.edges.targets[static_cast<size_t>(k)]);
    // The smaller root becomes the parent, so a link never leads to a higher index and no cycle
    // can form. Loops and repeated edges find equal roots and change nothing.
    if (a != b)
      parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
  }
  // Indexed by root, not by vertex; the pass below looks up the root of each vertex to spread the
  // flag over its component.
  std::vector<char> touched(n, 0);
  for (int32_t v : SelectedOrAll(g))
    touched[static_cast<size_t>(root(v))] = 1;
  std::vector<char> add(n, 0);
  for (size_t v = 0; v < n; ++v)
    add[v] = touched[static_cast<size_t>(root(static_cast<int32_t>(v)))];
  return Extended(g, add);
}

SelectionChange NeighboursOfSelection(const Graph& g)
{
  const std::vector<char> selected = Flags(SelectedOrAll(g), g.vertices.size());
  // A copy, so that vertices flagged in the loop do not pass the flag on: on the path 0, 1, 2 with
  // 0 selected, 1 is added and 2 is not.
  std::vector<char> add = selected;
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const auto u = static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)]);
    const auto v = static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)]);
    if (selected[u])
      add[v] = 1;
    if (selected[v])
      add[u] = 1;
  }
  return Extended(g, add);
}

SelectionChange ShortestPathOfSelection(const Graph& g)
{
  if (g.selection.size() == 1)
    throw Exception("Select two vertices: the path runs from the first selected to the second");
  Igraph graph = ToIgraph(g, false);
  IgraphIntVector path = MakeIgraphIntVector(0);
  // Weighted edges make the paths shortest by weight (Dijkstra), else by edge count.
  std::optional<IgraphVector> weights;
  if (HasWeights(g))
    weights.emplace(PathWeights(g));
  // Two or more are selected in the branches further down; those after the second are ignored.
  if (g.selection.empty()) {
    // The whole graph: a longest of its shortest paths, inside a component.
    if (g.vertices.size() == 0)
      return {{}, false};
    igraph_real_t length = 0;
    igraph_integer_t from = 0, to = 0;
    // The last two arguments ignore edge directions and, in a disconnected graph, take the longest
    // path found within a component.
    if (weights)
      IgraphCheck(
          igraph_diameter_dijkstra(graph.get(), weights->get(), &length, &from, &to, path.get(), nullptr, false, true));
    else
      IgraphCheck(igraph_diameter(graph.get(), &length, &from, &to, path.get(), nullptr, false, true));
  } else if (weights) {
    IgraphCheck(igraph_get_shortest_path_dijkstra(graph.get(), path.get(), nullptr, g.selection[0], g.selection[1],
                                                  weights->get(), IGRAPH_ALL));
  } else {
    IgraphCheck(igraph_get_shortest_path(graph.get(), path.get(), nullptr, g.selection[0], g.selection[1], IGRAPH_ALL));
  }
  if (igraph_vector_int_size(path.get()) == 0)
    throw Exception("No path joins the first two selected vertices");
  SelectionChange change{{}, false};
  // The igraph graph holds all of g under the same indices, so the path needs no mapping.
  for (igraph_integer_t i = 0; i < igraph_vector_int_size(path.get()); ++i)
    change.selection.push_back(static_cast<int32_t>(VECTOR(*path.get())[i]));
  return change;
}

SelectionChange MaximumClique(const Graph& g, Progress* progress)
{
  const IndexList part = SelectedOrAll(g);
  // Counts the part, not the graph, and comes before igraph is given anything: a small selection
  // in a huge graph is still searched.
  Limit(part.size(), kMaxCliqueVertices, "clique");
  if (part.empty())
    return {{}, false};
  IgraphPart induced = InducedIgraph(g, part);
  return {FirstLargestClique(induced.graph.get(), part, progress), false};
}

SelectionChange MaximumIndependentSet(const Graph& g, Progress* progress)
{
  const IndexList part = SelectedOrAll(g);
  Limit(part.size(), kMaxIndependentVertices, "independent set");
  if (part.empty())
    return {{}, false};
  // Just the part is complemented below: 60 vertices give at most 60 * 59 / 2 = 1770 edges.
  IgraphPart induced = InducedIgraph(g, part);
  // The independent sets are the cliques of the complement.
  Igraph complement([&](igraph_t* t) { return igraph_complementer(t, induced.graph.get(), false); });
  return {FirstLargestClique(complement.get(), part, progress), false};
}

Sides SidesOfSelection(const Graph& g)
{
  const IndexList part = SelectedOrAll(g);
  if (part.empty())
    return {{{}, false}, 0};
  IgraphPart induced = InducedIgraph(g, part);
  const auto k = static_cast<igraph_integer_t>(part.size());
  IgraphBoolVector types = MakeIgraphBoolVector(k);
  igraph_bool_t bipartite = false;
  IgraphCheck(igraph_is_bipartite(induced.graph.get(), &bipartite, types.get()));
  if (!bipartite)
    throw Exception(g.selection.empty() ? "The graph is not bipartite" : "The selection is not bipartite");
  // igraph colours each component from its lowest vertex, which is the
  // component's first selected one.
  const bool firstSide = VECTOR(*types.get())[0];
  Sides sides{{{}, false}, 0};
  // With part {5, 2, 8, 3} and types 1, 0, 1, 0 the first round takes 5 and 8, the second 2 and 3,
  // and first is 2.
  for (bool side : {true, false}) {
    for (igraph_integer_t i = 0; i < k; ++i)
      if ((VECTOR(*types.get())[i] == firstSide) == side)
        sides.change.selection.push_back(part[static_cast<size_t>(i)]);
    if (side)
      sides.first = static_cast<int32_t>(sides.change.selection.size());
  }
  return sides;
}

void Apply(Graph& g, SelectionChange change) { g.selection = std::move(change.selection); }
