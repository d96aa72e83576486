// A maximum independent set and a maximum clique, as the Select menu finds
// them, shown as one step.
#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"
#include "structure/SelectStructure.h"

namespace {

Recording Shown(const Graph& g, const SelectionChange& found, const std::string& what)
{
  const Adjacency a(g);
  Recording r(a.Vertices(), g.edges.size());
  r.result.vertices = found.selection;
  r.result.summary = what + ": " + std::to_string(found.selection.size()) +
                     (found.selection.size() == 1 ? " vertex (" : " vertices (") + Names(g, found.selection) + ")";
  r.Step(r.result.summary);
  std::vector<uint8_t> in(static_cast<size_t>(a.Vertices()), 0);
  for (int32_t v : found.selection) {
    in[static_cast<size_t>(v)] = 1;
    r.MarkVertex(v, Mark::Result);
  }
  for (int32_t k : a.Edges())
    if (in[static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)])] &&
        in[static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)])]) {
      r.MarkEdge(k, Mark::Result);
      r.result.edges.push_back(k);
    }
  return r;
}

// The search among the picked vertices, or all of them when fewer than two are picked.
Graph Part(const Graph& g, const RunInput& in)
{
  Graph part;
  part.vertices = g.vertices;
  part.edges.sources = g.edges.sources;
  part.edges.targets = g.edges.targets;
  part.edges.labels = g.edges.labels;
  if (in.picked.size() >= 2)
    part.selection = in.picked;
  return part;
}

}  // namespace

namespace record {

Recording MaximumIndependentSet(const Graph& g, const RunInput& in)
{
  return Shown(g, ::MaximumIndependentSet(Part(g, in), in.progress), "Maximum independent set");
}

Recording MaximumClique(const Graph& g, const RunInput& in)
{
  return Shown(g, ::MaximumClique(Part(g, in), in.progress), "Maximum clique");
}

}  // namespace record
