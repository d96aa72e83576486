// The graph's properties as the properties panel and `info` show them.
// Counted on the graph without loops and repeated edges, except the edge count,
// which is the edge list's. Linear in the graph's size except the optional ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Graph.h"

// Diameter and girth are found for graphs up to this many vertices, the clique
// number up to the second (its search is exponential).
constexpr int32_t kMaxDistanceVertices = 1000;
constexpr int32_t kMaxCliqueNumberVertices = 100;

struct Properties {
  int32_t vertices = 0;
  int32_t edges = 0;
  int32_t degreeMin = 0;  // 0 for a graph without vertices
  int32_t degreeMax = 0;
  double degreeMean = 0.0;
  int32_t components = 0;
  bool connected = false;  // a graph without vertices is not
  bool bipartite = false;
  // Absent above the limits. A disconnected graph's diameter and a forest's
  // girth are infinite: -1.
  std::optional<int32_t> diameter;
  std::optional<int32_t> girth;
  std::optional<int32_t> cliqueNumber;
  // Only when some edge has a weight (an edge without one weighs 1): the sum
  // of the weights, and the largest distance by weight, -1 for infinite,
  // absent above the limit or with a negative weight (negativeWeight).
  std::optional<double> totalWeight;
  std::optional<double> weightedDiameter;
  bool negativeWeight = false;
};

// weights: also the weights' properties (a Dijkstra from every vertex), when
// the graph has weights.
Properties PropertiesOf(const Graph& g, bool weights = true);

// The properties as "key: value" lines, in the order of Properties; the
// weights' two lines only when the graph has weights.
std::vector<std::string> PropertyLines(const Properties& p);
