// Breadth-first and depth-first search, and Dijkstra's shortest paths.
#include <cmath>
#include <limits>
#include <queue>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"
#include "base/Errors.h"

namespace {

// Rejects a missing pick and one outside the graph's vertices with the same message, so callers
// can index by the result.
int32_t Start(const Graph& g, const RunInput& in, size_t i, const char* what)
{
  if (in.picked.size() <= i)
    throw Exception(what);
  const int32_t v = in.picked[i];
  if (v < 0 || v >= g.vertices.size())
    throw Exception(what);
  return v;
}

// Without weights each edge counts as 1; otherwise the weights are indexed by edge.
double WeightOf(const RunInput& in, int32_t k) { return in.weights.empty() ? 1.0 : in.weights[static_cast<size_t>(k)]; }

// Dijkstra from s; to >= 0 stops once it is settled and shows the path.
Recording Dijkstra(const Graph& g, const RunInput& in, int32_t s, int32_t to)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  // Written as !(w >= 0) so that NaN is refused along with negative weights; isfinite then refuses
  // infinity. Settling a vertex for good is right only without negative weights.
  for (int32_t k : a.Edges())
    if (const double w = WeightOf(in, k); !(w >= 0) || !std::isfinite(w))
      throw Exception("Shortest paths need weights of zero or more: " + EdgeName(g, k) + " weighs " + Number(w));
  Recording r(n, g.edges.size());
  constexpr double kFar = std::numeric_limits<double>::infinity();
  std::vector<double> dist(static_cast<size_t>(n), kFar);
  std::vector<int32_t> via(static_cast<size_t>(n), -1);  // the edge a vertex is reached by
  std::vector<uint8_t> settled(static_cast<size_t>(n), 0);
  using Entry = std::pair<double, int32_t>;
  // std::greater puts the smallest distance on top; equal distances are taken by lower vertex
  // index.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
  ProgressCounter count(in.progress, n);
  IndexList order;
  dist[static_cast<size_t>(s)] = 0;
  heap.push({0, s});
  r.Step("start at " + Name(g, s) + ", distance 0");
  r.MarkVertex(s, Mark::Frontier);
  r.Label(s, "0");
  int32_t current = -1;
  while (!heap.empty()) {
    const auto [d, u] = heap.top();
    heap.pop();
    // Heap entries are not updated in place, so outdated ones are dropped here. With 0-1 of weight
    // 4, 0-2 of 1 and 2-1 of 2, vertex 1 is pushed at 4 from 0 and again at 3 from 2; it settles
    // at 3 and the entry at 4 is skipped.
    if (settled[static_cast<size_t>(u)] || d > dist[static_cast<size_t>(u)])
      continue;
    settled[static_cast<size_t>(u)] = 1;
    order.push_back(u);
    count.Step();
    const int32_t e = via[static_cast<size_t>(u)];
    r.Step("settle " + Name(g, u) + " at distance " + Number(d) +
           (e >= 0 ? " from " + Name(g, g.edges.sources[static_cast<size_t>(e)] == u
                                            ? g.edges.targets[static_cast<size_t>(e)]
                                            : g.edges.sources[static_cast<size_t>(e)])
                   : std::string()));
    if (current >= 0)
      r.MarkVertex(current, Mark::Visited);
    r.MarkVertex(u, Mark::Current);
    current = u;
    if (e >= 0)
      r.MarkEdge(e, Mark::Result);
    // The distance of a settled vertex is final, so the search can end here, after the step that
    // shows the target being settled.
    if (u == to)
      break;
    for (int32_t i = 0; i < a.Degree(u); ++i) {
      const int32_t v = a.Neighbour(u, i), k = a.EdgeTo(u, i);
      if (settled[static_cast<size_t>(v)])
        continue;
      const double nd = d + WeightOf(in, k);
      // On a tie the edge found earlier stays, and no step is recorded.
      if (!(nd < dist[static_cast<size_t>(v)]))
        continue;
      r.Step(Name(g, v) + ": distance " + Number(nd) + " via " + Name(g, u));
      // A shorter way replaces the edge that reached v so far, so that edge loses its mark before
      // the new one is considered.
      if (via[static_cast<size_t>(v)] >= 0)
        r.MarkEdge(via[static_cast<size_t>(v)], Mark::None);
      dist[static_cast<size_t>(v)] = nd;
      via[static_cast<size_t>(v)] = k;
      r.MarkEdge(k, Mark::Considered);
      r.MarkVertex(v, Mark::Frontier);
      r.Label(v, Number(nd));
      heap.push({nd, v});
    }
  }
  count.Finish();
  if (to < 0) {
    r.result.vertices = order;
    // Each reached vertex but the start adds the one edge it was settled by, so the edges form a
    // tree in order of settling.
    for (int32_t v : order)
      if (via[static_cast<size_t>(v)] >= 0)
        r.result.edges.push_back(via[static_cast<size_t>(v)]);
    r.result.summary = "Distances from " + Name(g, s) + ": " + std::to_string(order.size()) + " of " +
                       std::to_string(n) + " vertices reached";
    r.Step(r.result.summary);
    r.MarkVertex(current, Mark::Visited);
    return r;
  }
  // The heap ran empty before the target was settled, so it lies in another component.
  if (!settled[static_cast<size_t>(to)]) {
    r.result.summary = "No path from " + Name(g, s) + " to " + Name(g, to);
    r.Step(r.result.summary);
    r.MarkVertex(to, Mark::Refused);
    return r;
  }
  IndexList path = {to};
  // Follows the edges back from the target; the start ends the loop because its via stays -1.
  // Edges have no direction here, so the next vertex is whichever end is not v. When start and
  // target are the same, the path is that vertex alone, with no edges.
  for (int32_t v = to; via[static_cast<size_t>(v)] >= 0;) {
    const int32_t k = via[static_cast<size_t>(v)];
    r.result.edges.push_back(k);
    v = g.edges.sources[static_cast<size_t>(k)] == v ? g.edges.targets[static_cast<size_t>(k)]
                                                     : g.edges.sources[static_cast<size_t>(k)];
    path.push_back(v);
  }
  std::reverse(path.begin(), path.end());
  std::reverse(r.result.edges.begin(), r.result.edges.end());
  r.result.vertices = path;
  r.result.summary = "Shortest path from " + Name(g, s) + " to " + Name(g, to) + ", length " +
                     Number(dist[static_cast<size_t>(to)]) + ": " + Names(g, path);
  r.Step(r.result.summary);
  // The search marked the edge of each settled vertex as a result. They are all set back to
  // considered first, then the path is marked over them, so only its edges stand out.
  for (int32_t v : order)
    if (const int32_t k = via[static_cast<size_t>(v)]; k >= 0)
      r.MarkEdge(k, Mark::Considered);
  for (int32_t v : path)
    r.MarkVertex(v, Mark::Result);
  for (int32_t k : r.result.edges)
    r.MarkEdge(k, Mark::Result);
  return r;
}

}  // namespace

namespace record {

Recording BreadthFirst(const Graph& g, const RunInput& in)
{
  const int32_t s = Start(g, in, 0, "Breadth-first search needs a start vertex: select one");
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  std::vector<int32_t> dist(static_cast<size_t>(n), -1);
  ProgressCounter count(in.progress, n);
  IndexList queue = {s};
  dist[static_cast<size_t>(s)] = 0;
  r.Step("start at " + Name(g, s) + ", distance 0");
  r.MarkVertex(s, Mark::Frontier);
  r.Label(s, "0");
  int32_t current = -1, depth = 0;
  // The queue is never popped: head moves along it, and at the end it is the order of visiting.
  // Vertices get their distance when appended, not when taken, so none is appended twice.
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t u = queue[head];
    count.Step();
    r.Step("take " + Name(g, u) + " from the queue");
    if (current >= 0)
      r.MarkVertex(current, Mark::Visited);
    r.MarkVertex(u, Mark::Current);
    current = u;
    for (int32_t i = 0; i < a.Degree(u); ++i) {
      const int32_t v = a.Neighbour(u, i);
      if (dist[static_cast<size_t>(v)] >= 0)
        continue;
      const int32_t d = dist[static_cast<size_t>(u)] + 1;
      // Vertices are found in order of distance, so the last one assigned is also the greatest
      // depth.
      dist[static_cast<size_t>(v)] = depth = d;
      queue.push_back(v);
      r.result.edges.push_back(a.EdgeTo(u, i));
      r.Step("visit " + Name(g, v) + " from " + Name(g, u) + ", distance " + std::to_string(d));
      r.MarkVertex(v, Mark::Frontier);
      r.MarkEdge(a.EdgeTo(u, i), Mark::Result);
      r.Label(v, std::to_string(d));
    }
  }
  count.Finish();
  r.result.vertices = queue;
  r.result.summary = "Breadth-first search from " + Name(g, s) + ": " + std::to_string(queue.size()) + " of " +
                     std::to_string(n) + " vertices reached, depth " + std::to_string(depth);
  r.Step(r.result.summary);
  r.MarkVertex(current, Mark::Visited);
  return r;
}

// Keeps its own stack instead of recursing, so a long path does not use up the call stack. Each
// frame remembers which neighbour to try next, and a vertex is resumed from there after its branch
// is done.
Recording DepthFirst(const Graph& g, const RunInput& in)
{
  const int32_t s = Start(g, in, 0, "Depth-first search needs a start vertex: select one");
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  std::vector<uint8_t> seen(static_cast<size_t>(n), 0);
  ProgressCounter count(in.progress, n);
  struct Frame {
    int32_t v, next;
  };
  std::vector<Frame> stack = {{s, 0}};
  seen[static_cast<size_t>(s)] = 1;
  r.result.vertices = {s};
  r.Step("start at " + Name(g, s) + ", order 1");
  r.MarkVertex(s, Mark::Current);
  r.Label(s, "1");
  while (!stack.empty()) {
    Frame& f = stack.back();
    const int32_t u = f.v;
    if (f.next < a.Degree(u)) {
      // The position moves on before the push below, because push_back may move the frames and
      // leave f dangling; u is a copy for the same reason.
      const int32_t i = f.next++;
      const int32_t v = a.Neighbour(u, i);
      if (seen[static_cast<size_t>(v)])
        continue;
      seen[static_cast<size_t>(v)] = 1;
      count.Step();
      r.result.vertices.push_back(v);
      r.result.edges.push_back(a.EdgeTo(u, i));
      // Taken after v was appended, so the start has order 1 and the first vertex found has order
      // 2.
      const std::string order = std::to_string(r.result.vertices.size());
      r.Step("visit " + Name(g, v) + " from " + Name(g, u) + ", order " + order);
      r.MarkVertex(u, Mark::Frontier);
      r.MarkVertex(v, Mark::Current);
      r.MarkEdge(a.EdgeTo(u, i), Mark::Result);
      r.Label(v, order);
      stack.push_back({v, 0});
      continue;
    }
    stack.pop_back();
    // The start has nothing to go back to; it gets its visited mark with the summary step.
    if (stack.empty())
      break;
    r.Step("back to " + Name(g, stack.back().v) + " from " + Name(g, u));
    r.MarkVertex(u, Mark::Visited);
    r.MarkVertex(stack.back().v, Mark::Current);
  }
  count.Finish();
  r.result.summary = "Depth-first search from " + Name(g, s) + ": " + std::to_string(r.result.vertices.size()) +
                     " of " + std::to_string(n) + " vertices reached";
  r.Step(r.result.summary);
  r.MarkVertex(s, Mark::Visited);
  return r;
}

Recording ShortestPath(const Graph& g, const RunInput& in)
{
  const char* why = "A shortest path needs two vertices: select the start, then the end";
  // The order of picking decides the direction: the first pick is the start, the second the end.
  const int32_t s = Start(g, in, 0, why), t = Start(g, in, 1, why);
  return Dijkstra(g, in, s, t);
}

Recording Distances(const Graph& g, const RunInput& in)
{
  return Dijkstra(g, in, Start(g, in, 0, "Shortest paths need a start vertex: select one"), -1);
}

}  // namespace record
