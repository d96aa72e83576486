// Connected components, and from one depth-first search with low points the
// bridges, the cut vertices and the blocks (biconnected components).
#include <algorithm>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"

namespace {

// The roots in the order searched: the first picked vertex, then by index.
IndexList Roots(int32_t n, const RunInput& in)
{
  // A valid picked vertex appears twice, first and again at its index; the callers skip a root
  // that has already been reached.
  IndexList roots;
  if (!in.picked.empty() && in.picked[0] >= 0 && in.picked[0] < n)
    roots.push_back(in.picked[0]);
  for (int32_t v = 0; v < n; ++v)
    roots.push_back(v);
  return roots;
}

// The search both runs share; blocks: record the blocks, else the bridges and cut vertices.
Recording LowPoints(const Graph& g, const RunInput& in, bool blocks)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  // order numbers the vertices from 1 as they are reached, with 0 meaning not reached yet. low is
  // the smallest order that a vertex's subtree touches by a back edge, or the vertex's own order
  // when that is smaller.
  std::vector<int32_t> order(static_cast<size_t>(n), 0), low(static_cast<size_t>(n), 0);
  std::vector<uint8_t> cut(static_cast<size_t>(n), 0);
  // One level of the depth-first search, kept on an explicit stack so that its depth is not bound
  // by the call stack. via is the edge by which v was entered (-1 for a root), next the position
  // in its neighbour list, children the number of tree edges leaving it.
  struct Frame {
    int32_t v, via, next, children;
  };
  std::vector<int32_t> edgeStack;
  int32_t counter = 0, blockCount = 0;
  size_t largest = 0;
  ProgressCounter count(in.progress, n);
  auto label = [&](int32_t v) {
    r.Label(v, std::to_string(order[static_cast<size_t>(v)]) + "/" + std::to_string(low[static_cast<size_t>(v)]));
  };
  for (int32_t root : Roots(n, in)) {
    if (order[static_cast<size_t>(root)] != 0)
      continue;
    order[static_cast<size_t>(root)] = low[static_cast<size_t>(root)] = ++counter;
    r.Step("start at " + Name(g, root) + ", order " + std::to_string(counter));
    r.MarkVertex(root, Mark::Current);
    label(root);
    std::vector<Frame> stack = {{root, -1, 0, 0}};
    while (!stack.empty()) {
      Frame& f = stack.back();
      const int32_t u = f.v;
      if (f.next < a.Degree(u)) {
        const int32_t i = f.next++;
        const int32_t v = a.Neighbour(u, i), k = a.EdgeTo(u, i);
        // The tree edge to the parent is not a back edge; following it would pull low of u down to
        // the parent's order and hide every bridge.
        if (k == f.via)
          continue;
        if (order[static_cast<size_t>(v)] == 0) {
          ++f.children;
          count.Step();
          edgeStack.push_back(k);
          order[static_cast<size_t>(v)] = low[static_cast<size_t>(v)] = ++counter;
          r.Step("visit " + Name(g, v) + " from " + Name(g, u) + ", order " + std::to_string(counter));
          r.MarkVertex(u, Mark::Frontier);
          r.MarkVertex(v, Mark::Current);
          r.MarkEdge(k, Mark::Visited);
          label(v);
          // push_back may move the frames, so f must not be used after it; children was raised
          // beforehand for that reason.
          stack.push_back({v, k, 0, 0});
        } else if (order[static_cast<size_t>(v)] < order[static_cast<size_t>(u)]) {
          // v is an ancestor of u here. Seen from the ancestor's side the same edge leads to a
          // higher order and is passed over, so it goes on edgeStack only once.
          edgeStack.push_back(k);
          if (order[static_cast<size_t>(v)] < low[static_cast<size_t>(u)]) {
            low[static_cast<size_t>(u)] = order[static_cast<size_t>(v)];
            r.Step("back edge " + EdgeName(g, k) + ": low of " + Name(g, u) + " is " +
                   std::to_string(low[static_cast<size_t>(u)]));
            label(u);
          } else {
            r.Step("back edge " + EdgeName(g, k));
          }
          r.MarkEdge(k, Mark::Considered);
        }
        continue;
      }
      // f refers into the stack, so the frame is copied before pop_back ends its life.
      const Frame done = f;
      stack.pop_back();
      if (stack.empty()) {
        // A root has nothing above it, so the low test cannot judge it. It cuts its component
        // exactly when the search had to leave it for two or more separate subtrees.
        if (!blocks && done.children >= 2 && !cut[static_cast<size_t>(u)]) {
          cut[static_cast<size_t>(u)] = 1;
          r.Step(Name(g, u) + " is a cut vertex: the search left it " + std::to_string(done.children) + " times");
          r.MarkVertex(u, Mark::Result);
          r.result.vertices.push_back(u);
        } else if (!cut[static_cast<size_t>(u)]) {
          r.Step("back at " + Name(g, u) + ": this component is done");
          r.MarkVertex(u, Mark::Visited);
        }
        break;
      }
      const int32_t p = stack.back().v;
      // u is finished, so its low is final and can be passed on to its parent p.
      low[static_cast<size_t>(p)] = std::min(low[static_cast<size_t>(p)], low[static_cast<size_t>(u)]);
      r.Step("back to " + Name(g, p) + " from " + Name(g, u) + ", low of " + Name(g, p) + " is " +
             std::to_string(low[static_cast<size_t>(p)]));
      if (!cut[static_cast<size_t>(u)] || blocks)
        r.MarkVertex(u, Mark::Visited);
      r.MarkVertex(p, Mark::Current);
      label(p);
      // Something below u reaches above p, so p does not separate u's subtree. In a triangle
      // reached in orders 1, 2, 3 the back edge gives the third vertex low 1, less than its
      // parent's order 2, and nothing closes; one level up low 1 equals order 1, and all three
      // edges form one block.
      if (low[static_cast<size_t>(u)] < order[static_cast<size_t>(p)])
        continue;
      if (blocks) {
        IndexList members;
        std::vector<int32_t> edges;
        // Blocks further down have already taken their edges off, so what was pushed from done.via
        // onwards is exactly this block; done.via itself is the last to be popped.
        while (true) {
          const int32_t k = edgeStack.back();
          edgeStack.pop_back();
          edges.push_back(k);
          for (int32_t v : {g.edges.sources[static_cast<size_t>(k)], g.edges.targets[static_cast<size_t>(k)]})
            if (std::find(members.begin(), members.end(), v) == members.end())
              members.push_back(v);
          if (k == done.via)
            break;
        }
        std::sort(members.begin(), members.end());
        r.Step("block " + std::to_string(blockCount + 1) + ": " + Names(g, members));
        for (int32_t k : edges)
          r.MarkEdge(k, Mark::Result, blockCount);
        if (edges.size() > largest) {
          largest = edges.size();
          r.result.vertices = members;
          r.result.edges = edges;
        }
        ++blockCount;
        continue;
      }
      // The test is strict: when low equals the order of p, a second way leads back to p itself,
      // so p may be a cut vertex but the edge is no bridge.
      if (low[static_cast<size_t>(u)] > order[static_cast<size_t>(p)]) {
        r.Step(EdgeName(g, done.via) + " is a bridge: nothing below " + Name(g, u) + " reaches above it");
        r.MarkEdge(done.via, Mark::Result);
        r.result.edges.push_back(done.via);
      }
      // A stack of one frame means p is the root, which is judged by its child count when its own
      // frame is popped.
      if (stack.size() > 1 && !cut[static_cast<size_t>(p)]) {
        cut[static_cast<size_t>(p)] = 1;
        r.Step(Name(g, p) + " is a cut vertex: nothing below " + Name(g, u) + " reaches above " + Name(g, p));
        r.MarkVertex(p, Mark::Result);
        r.result.vertices.push_back(p);
      }
    }
  }
  count.Finish();
  if (r.Count() == 0)
    r.Step("no vertices");
  if (blocks) {
    r.result.summary = std::to_string(blockCount) + (blockCount == 1 ? " block" : " blocks");
  } else {
    std::sort(r.result.vertices.begin(), r.result.vertices.end());
    std::sort(r.result.edges.begin(), r.result.edges.end());
    r.result.summary =
        std::to_string(r.result.edges.size()) + (r.result.edges.size() == 1 ? " bridge, " : " bridges, ") +
        std::to_string(r.result.vertices.size()) + (r.result.vertices.size() == 1 ? " cut vertex" : " cut vertices");
  }
  r.Step(r.result.summary);
  return r;
}

}  // namespace

namespace record {

Recording Components(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  std::vector<int32_t> part(static_cast<size_t>(n), -1);
  r.result.colours.assign(static_cast<size_t>(n), -1);
  ProgressCounter count(in.progress, n);
  int32_t parts = 0;
  for (int32_t root : Roots(n, in)) {
    if (part[static_cast<size_t>(root)] >= 0)
      continue;
    IndexList members = {root};
    part[static_cast<size_t>(root)] = parts;
    // members doubles as the queue of a breadth-first search: it grows while head moves along it,
    // so it can be sorted only after this loop.
    for (size_t head = 0; head < members.size(); ++head) {
      const int32_t u = members[head];
      count.Step();
      for (int32_t i = 0; i < a.Degree(u); ++i)
        if (const int32_t v = a.Neighbour(u, i); part[static_cast<size_t>(v)] < 0) {
          part[static_cast<size_t>(v)] = parts;
          members.push_back(v);
        }
    }
    std::sort(members.begin(), members.end());
    r.Step("component " + std::to_string(parts + 1) + ": " + Names(g, members) + " (" + std::to_string(members.size()) +
           (members.size() == 1 ? " vertex)" : " vertices)"));
    for (int32_t v : members) {
      r.MarkVertex(v, Mark::Visited, parts);
      r.result.colours[static_cast<size_t>(v)] = parts;
      // An edge is listed at both of its ends; taking it from the lower one marks it once.
      for (int32_t i = 0; i < a.Degree(v); ++i)
        if (a.Neighbour(v, i) > v)
          r.MarkEdge(a.EdgeTo(v, i), Mark::Visited, parts);
    }
    // The lasting result: the component of the start vertex, else the largest.
    if (r.result.vertices.empty() || (in.picked.empty() && members.size() > r.result.vertices.size()))
      r.result.vertices = members;
    ++parts;
  }
  count.Finish();
  r.result.summary = std::to_string(parts) + (parts == 1 ? " component" : " components");
  if (r.Count() == 0)
    r.Step("no vertices");
  r.Step(r.result.summary);
  return r;
}

Recording BridgesAndCutVertices(const Graph& g, const RunInput& in) { return LowPoints(g, in, false); }

Recording Blocks(const Graph& g, const RunInput& in) { return LowPoints(g, in, true); }

}  // namespace record
