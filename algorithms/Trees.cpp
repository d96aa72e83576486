// Minimum spanning forests: Kruskal (edges by weight, refused when they close
// a cycle) and Prim (trees grown from a vertex by their lightest leaving edge).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <tuple>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"
#include "base/Errors.h"

namespace {

// Disjoint sets as a forest of parent links, where a root is its own parent. Join hangs the larger
// root under the smaller, so the root is the lowest vertex of its set.
class Sets {
public:
  explicit Sets(int32_t n) : up(static_cast<size_t>(n)) { std::iota(up.begin(), up.end(), 0); }
  int32_t Find(int32_t v)
  {
    // Shortens the way while climbing by linking v to its grandparent. With links 3 to 2 to 1 to
    // 0, Find(3) links 3 to 1 and continues from 1, then reaches 0.
    while (up[static_cast<size_t>(v)] != v)
      v = up[static_cast<size_t>(v)] = up[static_cast<size_t>(up[static_cast<size_t>(v)])];
    return v;
  }
  bool Join(int32_t a, int32_t b)
  {
    a = Find(a);
    b = Find(b);
    if (a == b)
      return false;
    up[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    return true;
  }

private:
  std::vector<int32_t> up;
};

std::vector<double> Checked(const Graph& g, const Adjacency& a, const RunInput& in)
{
  // Missing weights become 1 for each edge. Negative weights are accepted, since only the order
  // and the sum of weights matter to a spanning tree.
  std::vector<double> w =
      in.weights.empty() ? std::vector<double>(static_cast<size_t>(g.edges.size()), 1.0) : in.weights;
  for (int32_t k : a.Edges())
    if (!std::isfinite(w[static_cast<size_t>(k)]))
      throw Exception("A spanning tree needs finite weights: " + EdgeName(g, k) + " weighs " +
                      Number(w[static_cast<size_t>(k)]));
  return w;
}

std::string Weighed(const Graph& g, int32_t k, const std::vector<double>& w)
{
  return EdgeName(g, k) + ", weight " + Number(w[static_cast<size_t>(k)]);
}

void Finish(Recording& r, int32_t trees, const std::vector<double>& w)
{
  double total = 0;
  for (int32_t k : r.result.edges)
    total += w[static_cast<size_t>(k)];
  // Only the vertices are sorted; the edges stay in the order they were taken.
  std::sort(r.result.vertices.begin(), r.result.vertices.end());
  r.result.summary = std::string(trees > 1 ? "Minimum spanning forest (" + std::to_string(trees) + " trees): "
                                           : "Minimum spanning tree: ") +
                     std::to_string(r.result.edges.size()) + " edges, weight " + Number(total);
  r.Step(r.result.summary);
}

}  // namespace

namespace record {

Recording Kruskal(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  const std::vector<double> w = Checked(g, a, in);
  Recording r(n, g.edges.size());
  // Edges to take: one fewer than the vertices in each component.
  Sets parts(n);
  // Each successful join counts 1, whatever the order of the edges, so the sum is the size of a
  // spanning forest.
  int32_t need = 0;
  for (int32_t k : a.Edges())
    need += parts.Join(g.edges.sources[static_cast<size_t>(k)], g.edges.targets[static_cast<size_t>(k)]);
  std::vector<int32_t> order = a.Edges();
  // Stable, so edges of equal weight keep their order from a.Edges() and the run is repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [&w](int32_t x, int32_t y) { return w[static_cast<size_t>(x)] < w[static_cast<size_t>(y)]; });
  r.Step("sort the " + std::to_string(order.size()) + " edges by weight");
  Sets forest(n);
  std::vector<uint8_t> touched(static_cast<size_t>(n), 0);
  ProgressCounter count(in.progress, static_cast<int64_t>(order.size()));
  for (int32_t k : order) {
    // Stops as soon as the forest is complete. In a triangle with weights 1, 2 and 3, need is 2,
    // so the third edge is neither taken nor refused.
    if (static_cast<int32_t>(r.result.edges.size()) == need)
      break;
    count.Step();
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (!forest.Join(s, t)) {
      r.Step("refuse " + Weighed(g, k, w) + ": it closes a cycle");
      r.MarkEdge(k, Mark::Refused);
      continue;
    }
    r.Step("take " + Weighed(g, k, w));
    r.MarkEdge(k, Mark::Result);
    r.result.edges.push_back(k);
    for (int32_t v : {s, t}) {
      r.MarkVertex(v, Mark::Visited);
      if (!touched[static_cast<size_t>(v)]) {
        touched[static_cast<size_t>(v)] = 1;
        r.result.vertices.push_back(v);
      }
    }
  }
  count.Finish();
  // Each set has exactly one root, so counting roots counts trees; touched leaves out isolated
  // vertices, which are sets of their own.
  int32_t trees = 0;
  for (int32_t v = 0; v < n; ++v)
    trees += touched[static_cast<size_t>(v)] && forest.Find(v) == v;
  Finish(r, trees, w);
  return r;
}

Recording Prim(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  const std::vector<double> w = Checked(g, a, in);
  Recording r(n, g.edges.size());
  std::vector<uint8_t> inTree(static_cast<size_t>(n), 0);
  using Entry = std::tuple<double, int32_t, int32_t>;  // weight, edge, far end
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
  ProgressCounter count(in.progress, n);
  // Brings u into the tree and offers its edges to vertices still outside. A vertex may be offered
  // by several edges, so the heap can hold more than one entry for it.
  auto add = [&](int32_t u) {
    inTree[static_cast<size_t>(u)] = 1;
    r.MarkVertex(u, Mark::Visited);
    r.result.vertices.push_back(u);
    for (int32_t i = 0; i < a.Degree(u); ++i)
      if (const int32_t v = a.Neighbour(u, i); !inTree[static_cast<size_t>(v)]) {
        heap.push({w[static_cast<size_t>(a.EdgeTo(u, i))], a.EdgeTo(u, i), v});
        r.MarkEdge(a.EdgeTo(u, i), Mark::Considered);
      }
  };
  IndexList roots;
  if (!in.picked.empty() && in.picked[0] >= 0 && in.picked[0] < n)
    roots.push_back(in.picked[0]);
  // The picked vertex appears a second time here; it is skipped below, like other vertices already
  // in a tree or without edges.
  for (int32_t v = 0; v < n; ++v)
    roots.push_back(v);
  int32_t trees = 0;
  for (int32_t root : roots) {
    if (inTree[static_cast<size_t>(root)] || a.Degree(root) == 0)
      continue;
    ++trees;
    r.Step("start a tree at " + Name(g, root));
    add(root);
    // Runs until the heap is empty, so the next root starts without entries from this tree.
    while (!heap.empty()) {
      const auto [weight, k, v] = heap.top();
      heap.pop();
      // The far end joined after this edge was pushed. With 0-1 of weight 1, 1-2 of 2, 0-2 of 3
      // and root 0, vertex 2 joins over 1-2, and 0-2 is refused when it comes up.
      if (inTree[static_cast<size_t>(v)]) {
        r.Step("refuse " + Weighed(g, k, w) + ": both ends are in the tree");
        r.MarkEdge(k, Mark::Refused);
        continue;
      }
      count.Step();
      r.Step("take " + Weighed(g, k, w) + ", the lightest edge leaving the tree");
      r.MarkEdge(k, Mark::Result);
      r.result.edges.push_back(k);
      add(v);
    }
  }
  count.Finish();
  if (r.Count() == 0)
    r.Step("no edges");
  Finish(r, trees, w);
  return r;
}

}  // namespace record
