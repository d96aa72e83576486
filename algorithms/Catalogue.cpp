/*
 * Holds a fixed table that ties each algorithm's command-line name and menu caption to its input
 * needs and the function that records it. A caller lists the table or looks up an entry by name,
 * then passes that entry to Record, which gathers the picked vertices, edge weights and progress
 * into one RunInput and calls through the entry's function pointer. The entries have static
 * storage, so spans and pointers handed out stay valid for the whole run.
 */
#include "algorithms/Catalogue.h"

#include "algorithms/Adjacency.h"

namespace {

constexpr Algorithm kAlgorithms[] = {
    {"bfs", "Breadth-First Search", Needs::StartVertex, false, record::BreadthFirst},
    {"dfs", "Depth-First Search", Needs::StartVertex, false, record::DepthFirst},
    {"shortest-path", "Shortest Path (Dijkstra)", Needs::TwoVertices, true, record::ShortestPath},
    {"distances", "All Shortest Paths from a Vertex", Needs::StartVertex, true, record::Distances},
    {"kruskal", "Minimum Spanning Tree (Kruskal)", Needs::Nothing, true, record::Kruskal},
    {"prim", "Minimum Spanning Tree (Prim)", Needs::Nothing, true, record::Prim},
    {"components", "Connected Components", Needs::Nothing, false, record::Components},
    {"bridges", "Bridges and Cut Vertices", Needs::Nothing, false, record::BridgesAndCutVertices},
    {"blocks", "Biconnected Components", Needs::Nothing, false, record::Blocks},
    {"colour-selection", "Greedy Colouring in Selection Order", Needs::Nothing, false, record::ColourInSelectionOrder},
    {"colour-largest", "Greedy Colouring, Largest First", Needs::Nothing, false, record::ColourLargestFirst},
    {"colour-dsatur", "Greedy Colouring, DSatur", Needs::Nothing, false, record::ColourDsatur},
    {"chromatic", "Chromatic Number", Needs::Nothing, false, record::ChromaticNumber},
    {"matching", "Maximum Matching", Needs::Nothing, false, record::MaximumMatching},
    {"weight-matching", "Maximum-Weight Matching", Needs::Nothing, true, record::MaximumWeightMatching},
    {"independent-set", "Maximum Independent Set", Needs::Nothing, false, record::MaximumIndependentSet},
    {"clique", "Maximum Clique", Needs::Nothing, false, record::MaximumClique},
    {"euler", "Euler Trail or Circuit", Needs::Nothing, false, record::EulerTrail},
    {"hamilton-path", "Hamiltonian Path", Needs::Nothing, false, record::HamiltonPath},
    {"hamilton-cycle", "Hamiltonian Cycle", Needs::Nothing, false, record::HamiltonCycle},
};

}  // namespace

std::span<const Algorithm> Algorithms() { return kAlgorithms; }

const Algorithm* FindAlgorithm(std::string_view name)
{
  for (const Algorithm& a : kAlgorithms)
    if (a.name == name)
      return &a;
  return nullptr;
}

// The size caps are matched by name and replace the text chosen from needs, so renaming such an
// entry in the table without changing the test here silently drops its cap from the menu. For
// "weight-matching" the result is "up to 40 vertices; uses edge weights when present".
std::string NeedsText(const Algorithm& a)
{
  std::string s;
  switch (a.needs) {
  case Needs::Nothing:
    break;
  case Needs::StartVertex:
    s = "select a start vertex";
    break;
  case Needs::TwoVertices:
    s = "select two vertices";
    break;
  }
  if (a.name == "chromatic")
    s = "up to " + std::to_string(kMaxChromaticVertices) + " vertices";
  if (a.name == "hamilton-path" || a.name == "hamilton-cycle")
    s = "up to " + std::to_string(kMaxHamiltonVertices) + " vertices";
  if (a.name == "weight-matching")
    s = "up to " + std::to_string(kMaxWeightMatchingVertices) + " vertices";
  if (a.weighted)
    s += std::string(s.empty() ? "" : "; ") + "uses edge weights when present";
  return s;
}

// Weights are read for every algorithm, whether or not its weighted flag is set; an exception
// raised by the recorder passes through to the caller.
Recording Record(const Algorithm& a, const Graph& g, const IndexList& picked, Progress* progress)
{
  RunInput in;
  in.picked = picked;
  in.weights = EdgeWeights(g);
  in.progress = progress;
  return a.record(g, in);
}
