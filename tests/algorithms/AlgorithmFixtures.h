// Small graphs for the algorithms' tests and what a run shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "algorithms/Catalogue.h"
#include "model/Graph.h"
#include "model/Random.h"

// n vertices V0, V1, ... on a circle and the edges in the given order.
inline Graph Build(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges)
{
  Graph g;
  for (int32_t i = 0; i < n; ++i)
    g.vertices.Add("", std::make_shared<Vertex>(100.0 + 10 * i, 100.0 + (i % 2) * 30));
  for (const auto& [s, t] : edges)
    g.edges.Add("", s, t);
  return g;
}

// A random graph of n vertices and about m edges drawn at random, among them
// repeated edges and loops, which the algorithms leave out.
inline Graph RandomGraph(Random& rnd, int32_t n, int32_t m)
{
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (int32_t i = 0; i < m && n > 0; ++i)
    edges.push_back({rnd.Below(n), rnd.Below(n)});
  return Build(n, edges);
}

inline std::vector<std::string> Texts(const Recording& r)
{
  std::vector<std::string> out;
  for (int32_t i = 0; i < r.Count(); ++i)
    out.push_back(r.Text(i));
  return out;
}

inline Recording RunOn(std::string_view name, const Graph& g, const IndexList& picked, std::vector<double> weights = {})
{
  RunInput in;
  in.picked = picked;
  in.weights = std::move(weights);
  return FindAlgorithm(name)->record(g, in);
}
