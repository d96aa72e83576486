/*
 * Builds a graph from bare coordinates, with vertices in the order given, and flattens an edge
 * list kept as parallel arrays into tuples that compare whole.
 */
#include "GraphFixtures.h"

Graph Points(const std::vector<std::pair<double, double>>& pts)
{
  Graph g;
  for (auto [x, y] : pts)
    g.AddVertex(x, y);
  return g;
}

std::vector<std::tuple<int32_t, int32_t, std::string>> EdgesOf(const Graph& g)
{
  std::vector<std::tuple<int32_t, int32_t, std::string>> out;
  for (int32_t i = 0; i < g.edges.size(); ++i)
    out.emplace_back(g.edges.sources[static_cast<size_t>(i)], g.edges.targets[static_cast<size_t>(i)],
                     g.edges.labels[static_cast<size_t>(i)]);
  return out;
}
