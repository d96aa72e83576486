/*
 * Measures a graph with igraph and turns the results into text lines. PropertiesOf fills the plain
 * properties first and then lets Weigh add the weighted ones, which rely on the vertex count and
 * connectedness already found. Costly values are left unset above their limits, and -1 stands for
 * infinite; PropertyLines puts both into words.
 */
#include "structure/Properties.h"

#include <cmath>
#include <cstdio>

#include "base/Convert.h"
#include "bridge/IgraphGraph.h"
#include "model/Weight.h"

namespace {

// Infinity, NaN and zero all become -1, so a true zero has to be handled by the caller.
int32_t Finite(igraph_real_t v) { return std::isfinite(v) && v > 0 ? static_cast<int32_t>(v) : -1; }

std::string Optional(const std::optional<int32_t>& v, int32_t limit)
{
  if (!v)
    return "not computed above " + std::to_string(limit) + " vertices";
  return *v < 0 ? "infinite" : std::to_string(*v);
}

// The sum and the negative flag are found at any size; only the distances are subject to the
// limit.
void Weigh(const Graph& g, Properties& p)
{
  const std::vector<double> w = EdgeWeights(g);
  double total = 0;
  for (const double x : w) {
    total += x;
    p.negativeWeight = p.negativeWeight || x < 0;
  }
  p.totalWeight = total;
  // Dijkstra's method needs weights that are not negative.
  if (p.vertices > kMaxDistanceVertices || p.negativeWeight)
    return;
  if (!p.connected) {
    p.weightedDiameter = -1;
    return;
  }
  Igraph graph = ToIgraph(g, false);
  // igraph pairs weights with edges by index, so the vector and the graph must list the same edges
  // in the same order.
  const IgraphVector weights = PathWeights(g);
  igraph_real_t diameter = 0;
  IgraphCheck(igraph_diameter_dijkstra(graph.get(), weights.get(), &diameter, nullptr, nullptr, nullptr, nullptr, false,
                                       false));
  p.weightedDiameter = diameter;
}

}  // namespace

Properties PropertiesOf(const Graph& g, bool weights)
{
  Properties p;
  p.vertices = g.vertices.size();
  p.edges = g.edges.size();
  Igraph graph = ToIgraph(g, true);
  const igraph_t* t = graph.get();
  // An empty vector has no minimum or maximum, and the mean would divide by zero.
  if (p.vertices > 0) {
    IgraphIntVector degrees = MakeIgraphIntVector(0);
    IgraphCheck(igraph_degree(t, degrees.get(), igraph_vss_all(), IGRAPH_ALL, false));
    p.degreeMin = static_cast<int32_t>(igraph_vector_int_min(degrees.get()));
    p.degreeMax = static_cast<int32_t>(igraph_vector_int_max(degrees.get()));
    p.degreeMean = static_cast<double>(igraph_vector_int_sum(degrees.get())) / p.vertices;
  }
  igraph_integer_t components = 0;
  IgraphCheck(igraph_connected_components(t, nullptr, nullptr, &components, IGRAPH_WEAK));
  p.components = static_cast<int32_t>(components);
  // No vertices means 0 components, so an empty graph is not connected and its diameter becomes
  // -1.
  p.connected = p.components == 1;
  igraph_bool_t bipartite = false;
  IgraphCheck(igraph_is_bipartite(t, &bipartite, nullptr));
  p.bipartite = bipartite;
  if (p.vertices <= kMaxDistanceVertices) {
    if (p.connected) {
      igraph_real_t diameter = 0;
      IgraphCheck(igraph_diameter(t, &diameter, nullptr, nullptr, nullptr, nullptr, false, false));
      // A single vertex has diameter 0, which Finite would turn into -1.
      p.diameter = p.vertices == 1 ? 0 : Finite(diameter);
    } else {
      p.diameter = -1;
    }
    igraph_real_t girth = 0;
    IgraphCheck(igraph_girth(t, &girth, nullptr));
    p.girth = Finite(girth);
  }
  if (p.vertices <= kMaxCliqueNumberVertices) {
    igraph_integer_t clique = 0;
    if (p.vertices > 0)
      IgraphCheck(igraph_clique_number(t, &clique));
    p.cliqueNumber = static_cast<int32_t>(clique);
  }
  // Must come after connected is set, which Weigh reads.
  if (weights && HasWeights(g))
    Weigh(g, p);
  return p;
}

std::vector<std::string> PropertyLines(const Properties& p)
{
  char mean[64];
  std::snprintf(mean, sizeof mean, "%.6g", p.degreeMean);
  std::vector<std::string> lines = {
      "vertices: " + std::to_string(p.vertices),
      "edges: " + std::to_string(p.edges),
      "degree min: " + std::to_string(p.degreeMin),
      "degree max: " + std::to_string(p.degreeMax),
      std::string("degree mean: ") + mean,
      "components: " + std::to_string(p.components),
      std::string("connected: ") + (p.connected ? "yes" : "no"),
      std::string("bipartite: ") + (p.bipartite ? "yes" : "no"),
      "diameter: " + Optional(p.diameter, kMaxDistanceVertices),
      "girth: " + Optional(p.girth, kMaxDistanceVertices),
      "clique number: " + Optional(p.cliqueNumber, kMaxCliqueNumberVertices),
  };
  // Weigh always sets the total, so its absence means the weights were not examined.
  if (!p.totalWeight)
    return lines;
  lines.push_back("total weight: " + FloatToStr(*p.totalWeight));
  std::string diameter = "not computed above " + std::to_string(kMaxDistanceVertices) + " vertices";
  // Tested before the diameter, so negative weights are given as the reason even above the vertex
  // limit.
  if (p.negativeWeight)
    diameter = "not computed with negative weights";
  else if (p.weightedDiameter)
    diameter = *p.weightedDiameter < 0 ? "infinite" : FloatToStr(*p.weightedDiameter);
  lines.push_back("weighted diameter: " + diameter);
  return lines;
}
