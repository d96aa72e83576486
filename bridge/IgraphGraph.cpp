/*
 * Turns a graph, or the part of it on chosen vertices, into an undirected igraph graph. Both
 * conversions check for room, lay the edge ends out as a flat vector of pairs and hand it to
 * Create. The rest prepares what igraph's algorithms take beside the graph: weights, a vertex
 * choice and a seed.
 */
#include "bridge/IgraphGraph.h"

#include <numeric>

#include "base/Convert.h"
#include "base/Errors.h"
#include "model/Random.h"
#include "model/Room.h"
#include "model/Weight.h"

namespace {

// Bytes that igraph takes for a graph of n vertices and m edges: the edge
// list, its two orderings and the index vectors, 8-byte integers each.
uint64_t IgraphBytes(int64_t n, int64_t m) { return static_cast<uint64_t>(n + 1) * 16 + static_cast<uint64_t>(m) * 48; }

Igraph Create(igraph_integer_t n, const IgraphIntVector& edges, bool simple)
{
  Igraph graph([&](igraph_t* t) { return igraph_create(t, edges.get(), n, IGRAPH_UNDIRECTED); });
  // The graph is already owned here, so a throw still destroys it. Simplifying can renumber edges,
  // so weights by edge index fit only the unsimplified graph.
  if (simple)
    IgraphCheck(igraph_simplify(graph.get(), true, true, nullptr));
  return graph;
}

}  // namespace

Igraph ToIgraph(const Graph& g, bool simple)
{
  // The extra 16 bytes an edge are the vector of ends, alive while igraph builds its own: 1000
  // vertices and 20000 edges ask for 16016 + 960000 + 320000 bytes.
  CheckRoom(g, 0, 0, IgraphBytes(g.vertices.size(), g.edges.size()) + static_cast<uint64_t>(g.edges.size()) * 16);
  const int32_t m = g.edges.size();
  IgraphIntVector edges = MakeIgraphIntVector(2 * igraph_integer_t{m});
  for (int32_t k = 0; k < m; ++k) {
    VECTOR(*edges.get())[2 * k] = g.edges.sources[static_cast<size_t>(k)];
    VECTOR(*edges.get())[2 * k + 1] = g.edges.targets[static_cast<size_t>(k)];
  }
  return Create(g.vertices.size(), edges, simple);
}

IgraphVector PathWeights(const Graph& g)
{
  const std::vector<double> w = EdgeWeights(g);
  IgraphVector weights = MakeIgraphVector(static_cast<igraph_integer_t>(w.size()));
  for (size_t k = 0; k < w.size(); ++k) {
    if (w[k] < 0) {
      const auto name = [&](int32_t v) { return g.vertices.vertices[static_cast<size_t>(v)]->label.str(); };
      throw Exception("Shortest paths need weights of 0 or more: the edge " + name(g.edges.sources[k]) + "\u2013" +
                      name(g.edges.targets[k]) + " weighs " + FloatToStr(w[k]));
    }
    VECTOR(*weights.get())[k] = w[k];
  }
  return weights;
}

IgraphPart InducedIgraph(const Graph& g, const IndexList& vertices)
{
  CheckRoom(g, 0, 0,
            IgraphBytes(static_cast<int64_t>(vertices.size()), g.edges.size()) +
                static_cast<uint64_t>(g.vertices.size()) * 4);
  // Maps an index of g to its position in vertices, -1 when outside: for {7, 2}, place[7] is 0 and
  // place[2] is 1, so edge 2–7 becomes 1–0.
  std::vector<int32_t> place(static_cast<size_t>(g.vertices.size()), -1);
  for (size_t i = 0; i < vertices.size(); ++i)
    place[static_cast<size_t>(vertices[i])] = static_cast<int32_t>(i);
  IgraphIntVector edges = MakeIgraphIntVector(0);
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t u = place[static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)])];
    const int32_t v = place[static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)])];
    if (u >= 0 && v >= 0) {
      IgraphCheck(igraph_vector_int_push_back(edges.get(), u));
      IgraphCheck(igraph_vector_int_push_back(edges.get(), v));
    }
  }
  return {vertices, Create(static_cast<igraph_integer_t>(vertices.size()), edges, true)};
}

IndexList SelectedOrAll(const Graph& g)
{
  if (!g.selection.empty())
    return g.selection;
  IndexList all(static_cast<size_t>(g.vertices.size()));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void SeedIgraph(Random& rnd)
{
  IgraphSetup();
  // Drawn in separate statements, so that their order is fixed and the same state of rnd gives the
  // same seed.
  const auto high = static_cast<uint64_t>(rnd.Below(1 << 30));
  const auto low = static_cast<uint64_t>(rnd.Below(1 << 30));
  IgraphCheck(igraph_rng_seed(igraph_rng_default(), static_cast<igraph_uint_t>((high << 30) | low)));
}
