// The algorithms, each recording its run as steps. They change nothing in the
// graph; one that cannot run (a missing vertex, a graph too large for an exact
// search) raises an Exception whose message says why, and a cancel through the
// progress raises ECancelled.
#pragma once

#include <cstdint>
#include <vector>

#include "algorithms/Recording.h"
#include "base/Progress.h"
#include "geometry/Geometry.h"
#include "model/Graph.h"

struct RunInput {
  IndexList picked;             // the selected vertices, in selection order
  std::vector<double> weights;  // by edge index; empty: every edge weighs 1
  Progress* progress = nullptr;
};

// The exact searches are refused above these vertex counts.
constexpr int32_t kMaxChromaticVertices = 40;
constexpr int32_t kMaxHamiltonVertices = 40;
constexpr int32_t kMaxWeightMatchingVertices = 40;
// A backtracking search shows this many steps, then only its result.
constexpr int32_t kMaxSearchSteps = 2000;

namespace record {

Recording BreadthFirst(const Graph& g, const RunInput& in);  // from picked[0]
Recording DepthFirst(const Graph& g, const RunInput& in);    // from picked[0]
Recording ShortestPath(const Graph& g, const RunInput& in);  // picked[0] to picked[1]
Recording Distances(const Graph& g, const RunInput& in);     // from picked[0]
Recording Kruskal(const Graph& g, const RunInput& in);
Recording Prim(const Graph& g, const RunInput& in);  // first tree from picked[0] when given
Recording Components(const Graph& g, const RunInput& in);
Recording BridgesAndCutVertices(const Graph& g, const RunInput& in);
Recording Blocks(const Graph& g, const RunInput& in);
Recording ColourInSelectionOrder(const Graph& g, const RunInput& in);
Recording ColourLargestFirst(const Graph& g, const RunInput& in);
Recording ColourDsatur(const Graph& g, const RunInput& in);
Recording ChromaticNumber(const Graph& g, const RunInput& in);
Recording MaximumMatching(const Graph& g, const RunInput& in);
Recording MaximumWeightMatching(const Graph& g, const RunInput& in);
Recording MaximumIndependentSet(const Graph& g, const RunInput& in);
Recording MaximumClique(const Graph& g, const RunInput& in);
Recording EulerTrail(const Graph& g, const RunInput& in);
Recording HamiltonPath(const Graph& g, const RunInput& in);
Recording HamiltonCycle(const Graph& g, const RunInput& in);

}  // namespace record
