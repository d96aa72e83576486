// Edge weights read from the edges' attributes.
#include "model/Weight.h"

#include "model/Graph.h"

namespace {
// Reads edge weights from the attribute named here; EdgeWeights asks HasWeights first and skips
// the per-edge loop when no edge has one.
constexpr const char* WeightKey = "weight";
}

std::optional<double> EdgeWeight(const Graph& g, int32_t k)
{
  const EdgeData* d = g.edges.Data(k);
  if (!d)
    return std::nullopt;
  return d->attributes.Number(WeightKey);
}

bool HasWeights(const Graph& g)
{
  if (!g.edges.HasAnyData())
    return false;
  // Bounded by the data list, not the edge count, since an edge without a data slot cannot carry a
  // weight.
  const int32_t n = static_cast<int32_t>(g.edges.data.size());
  for (int32_t k = 0; k < n; ++k)
    if (EdgeWeight(g, k))
      return true;
  return false;
}

std::vector<double> EdgeWeights(const Graph& g)
{
  std::vector<double> w(static_cast<size_t>(g.edges.size()), 1.0);
  if (!HasWeights(g))
    return w;
  for (int32_t k = 0; k < g.edges.size(); ++k)
    if (const std::optional<double> x = EdgeWeight(g, k))
      w[static_cast<size_t>(k)] = *x;
  return w;
}
