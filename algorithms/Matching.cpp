// A maximum matching by Edmonds' augmenting paths, shrinking odd cycles
// (blossoms) while it searches; each augmenting path is a step.
#include <algorithm>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"

namespace {

// match lives across calls and is changed only by Augment, while parent, base and used are rebuilt
// by each FindPath. Augment must therefore follow the FindPath that returned its end, before
// another search starts.
class Blossoms {
public:
  explicit Blossoms(const Adjacency& a)
      : a(a), n(a.Vertices()), match(static_cast<size_t>(n), -1), parent(static_cast<size_t>(n)),
        base(static_cast<size_t>(n)), used(static_cast<size_t>(n)), blossom(static_cast<size_t>(n))
  {}

  // The end of an augmenting path from the unmatched root, -1 when none;
  // parent leads back from it.
  int32_t FindPath(int32_t root)
  {
    std::fill(used.begin(), used.end(), 0);
    std::fill(parent.begin(), parent.end(), -1);
    for (int32_t i = 0; i < n; ++i)
      base[static_cast<size_t>(i)] = i;
    used[static_cast<size_t>(root)] = 1;
    IndexList queue = {root};
    // The queue holds the vertices at even distance from root along alternating paths, the ones
    // that may be left by an unmatched edge; used keeps them from being queued again.
    for (size_t head = 0; head < queue.size(); ++head) {
      const int32_t v = queue[head];
      for (int32_t i = 0; i < a.Degree(v); ++i) {
        const int32_t to = a.Neighbour(v, i);
        if (base[static_cast<size_t>(v)] == base[static_cast<size_t>(to)] || match[static_cast<size_t>(v)] == to)
          continue;
        // to is at even distance as well: it is the root, or its partner already has a parent. The
        // edge from v to it closes an odd cycle, which is shrunk by giving its members one base.
        // Its odd-distance vertices can now also be left by an unmatched edge, so they join the
        // queue.
        if (to == root || (match[static_cast<size_t>(to)] != -1 &&
                           parent[static_cast<size_t>(match[static_cast<size_t>(to)])] != -1)) {
          const int32_t b = CommonBase(v, to);
          std::fill(blossom.begin(), blossom.end(), 0);
          MarkPath(v, b, to);
          MarkPath(to, b, v);
          for (int32_t j = 0; j < n; ++j)
            if (blossom[static_cast<size_t>(base[static_cast<size_t>(j)])]) {
              base[static_cast<size_t>(j)] = b;
              if (!used[static_cast<size_t>(j)]) {
                used[static_cast<size_t>(j)] = 1;
                queue.push_back(j);
              }
            }
        } else if (parent[static_cast<size_t>(to)] == -1) {
          parent[static_cast<size_t>(to)] = v;
          if (match[static_cast<size_t>(to)] == -1)
            return to;
          used[static_cast<size_t>(match[static_cast<size_t>(to)])] = 1;
          queue.push_back(match[static_cast<size_t>(to)]);
        }
      }
    }
    return -1;
  }

  // Flips the path ending at end; its vertices from the root to end.
  IndexList Augment(int32_t end)
  {
    IndexList path;
    for (int32_t u = end; u != -1;) {
      // next has to be read before match[pv] is overwritten; it is -1 only at the root. With root
      // A, matched pair B–C and end D, the loop handles D and C, then B and A, and leaves A–B and
      // C–D matched.
      const int32_t pv = parent[static_cast<size_t>(u)], next = match[static_cast<size_t>(pv)];
      path.push_back(u);
      path.push_back(pv);
      match[static_cast<size_t>(u)] = pv;
      match[static_cast<size_t>(pv)] = u;
      u = next;
    }
    std::reverse(path.begin(), path.end());
    return path;
  }

  const Adjacency& a;
  int32_t n;
  IndexList match, parent, base;
  std::vector<uint8_t> used, blossom;

private:
  int32_t CommonBase(int32_t x, int32_t y)
  {
    // The first loop marks the bases from x up to the root, whose missing partner ends the climb.
    // The first marked base met from y is then the nearest shared one, and the marked root
    // guarantees that the second loop ends.
    std::vector<uint8_t> onPath(static_cast<size_t>(n), 0);
    while (true) {
      x = base[static_cast<size_t>(x)];
      onPath[static_cast<size_t>(x)] = 1;
      if (match[static_cast<size_t>(x)] == -1)
        break;
      x = parent[static_cast<size_t>(match[static_cast<size_t>(x)])];
    }
    while (true) {
      y = base[static_cast<size_t>(y)];
      if (onPath[static_cast<size_t>(y)])
        return y;
      y = parent[static_cast<size_t>(match[static_cast<size_t>(y)])];
    }
  }
  void MarkPath(int32_t v, int32_t b, int32_t child)
  {
    // Sets parents across the cycle so that Augment can walk it in either direction. FindPath
    // calls this from both ends before it changes base, because the climb goes by the old bases.
    while (base[static_cast<size_t>(v)] != b) {
      blossom[static_cast<size_t>(base[static_cast<size_t>(v)])] = 1;
      blossom[static_cast<size_t>(base[static_cast<size_t>(match[static_cast<size_t>(v)])])] = 1;
      parent[static_cast<size_t>(v)] = child;
      child = match[static_cast<size_t>(v)];
      v = parent[static_cast<size_t>(match[static_cast<size_t>(v)])];
    }
  }
};

}  // namespace

namespace record {

Recording MaximumMatching(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  Blossoms b(a);
  ProgressCounter count(in.progress, n);
  int32_t size = 0;
  r.Step("start with no matched edge");
  // One try per vertex is enough: a vertex without an augmenting path does not gain one as the
  // matching grows, and a matched vertex stays matched.
  for (int32_t v = 0; v < n; ++v) {
    count.Step();
    if (b.match[static_cast<size_t>(v)] != -1)
      continue;
    const int32_t end = b.FindPath(v);
    if (end == -1)
      continue;
    const IndexList path = b.Augment(end);
    ++size;
    r.Step("augmenting path " + Names(g, path) + ": the matching grows to " + std::to_string(size));
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const int32_t k = a.EdgeBetween(path[i], path[i + 1]);
      // The path joins two vertices that were unmatched, so after the flip its edges 0, 2, 4 and
      // so on are the matched ones.
      r.MarkEdge(k, i % 2 == 0 ? Mark::Result : Mark::None);
    }
    for (int32_t u : path)
      r.MarkVertex(u, Mark::Visited);
  }
  count.Finish();
  for (int32_t v = 0; v < n; ++v)
    if (const int32_t w = b.match[static_cast<size_t>(v)]; w > v) {
      r.result.edges.push_back(a.EdgeBetween(v, w));
      r.result.vertices.push_back(v);
      r.result.vertices.push_back(w);
    }
  std::sort(r.result.edges.begin(), r.result.edges.end());
  r.result.summary = "Maximum matching: " + std::to_string(size) + (size == 1 ? " edge" : " edges");
  r.Step(r.result.summary);
  return r;
}

}  // namespace record
