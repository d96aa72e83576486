/*
 * Turns a graph's edge list into a compressed neighbour table and formats vertices, edges and
 * numbers for the step texts. The constructor writes each usable edge as two arcs, sorts them and
 * packs them into shared arrays, where start[v] to start[v + 1] delimits the slice of v in both to
 * and edge. EdgeBetween depends on the order that sort leaves.
 */
#include "algorithms/Adjacency.h"

#include <algorithm>
#include <numeric>

#include "base/Convert.h"
#include "model/Weight.h"

Adjacency::Adjacency(const Graph& g) : n(g.vertices.size())
{
  const int32_t m = g.edges.size();
  struct Arc {
    int32_t from, to, edge;
  };
  std::vector<Arc> arcs;
  arcs.reserve(static_cast<size_t>(m) * 2);
  for (int32_t k = 0; k < m; ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (s < 0 || s >= n || t < 0 || t >= n || s == t)
      continue;
    arcs.push_back({s, t, k});
    arcs.push_back({t, s, k});
  }
  // Breaking ties on the edge index puts the lowest-numbered of parallel edges first, which is the
  // one the loop below keeps.
  std::sort(arcs.begin(), arcs.end(), [](const Arc& a, const Arc& b) {
    return a.from != b.from ? a.from < b.from : a.to != b.to ? a.to < b.to : a.edge < b.edge;
  });
  start.assign(static_cast<size_t>(n) + 1, 0);
  to.reserve(arcs.size());
  edge.reserve(arcs.size());
  for (size_t i = 0; i < arcs.size(); ++i) {
    if (i > 0 && arcs[i].from == arcs[i - 1].from && arcs[i].to == arcs[i - 1].to)
      continue;  // a repeated edge: the first one stands for the pair
    to.push_back(arcs[i].to);
    edge.push_back(arcs[i].edge);
    ++start[static_cast<size_t>(arcs[i].from) + 1];
    if (arcs[i].from < arcs[i].to)
      kept.push_back(arcs[i].edge);
  }
  // Until here start[v + 1] holds only the degree of v; degrees 2, 1, 1 become offsets 0, 2, 3, 4.
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::sort(kept.begin(), kept.end());
}

int32_t Adjacency::EdgeBetween(int32_t u, int32_t v) const
{
  const auto first = to.begin() + start[static_cast<size_t>(u)], last = to.begin() + start[static_cast<size_t>(u) + 1];
  const auto i = std::lower_bound(first, last, v);
  return i != last && *i == v ? edge[static_cast<size_t>(i - to.begin())] : -1;
}

std::string EdgeName(const Graph& g, int32_t k)
{
  return Name(g, g.edges.sources[static_cast<size_t>(k)]) + "–" + Name(g, g.edges.targets[static_cast<size_t>(k)]);
}

std::string Number(double v) { return FloatToStr(v); }

std::string Names(const Graph& g, const IndexList& vertices, size_t limit)
{
  std::string s;
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (i == limit)
      return s + ", …";
    if (i > 0)
      s += ", ";
    s += Name(g, vertices[i]);
  }
  return s;
}
