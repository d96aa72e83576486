// Euler trails and circuits by Hierholzer's walk, and Hamiltonian paths and
// cycles by backtracking.
#include <algorithm>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"
#include "base/Errors.h"

namespace {

// Whether the vertices with edges lie in one component.
bool EdgesConnected(const Adjacency& a, int32_t from)
{
  std::vector<uint8_t> seen(static_cast<size_t>(a.Vertices()), 0);
  IndexList queue = {from};
  seen[static_cast<size_t>(from)] = 1;
  // The queue is never popped: head moves along it while new vertices are appended, and the loop
  // ends when none is left to expand.
  for (size_t head = 0; head < queue.size(); ++head)
    for (int32_t i = 0; i < a.Degree(queue[head]); ++i)
      if (const int32_t v = a.Neighbour(queue[head], i); !seen[static_cast<size_t>(v)]) {
        seen[static_cast<size_t>(v)] = 1;
        queue.push_back(v);
      }
  // Isolated vertices are passed over, since a trail over the edges has no need to reach them.
  for (int32_t v = 0; v < a.Vertices(); ++v)
    if (a.Degree(v) > 0 && !seen[static_cast<size_t>(v)])
      return false;
  return true;
}

// The backtracking search for a path through every vertex (a cycle: one that
// also closes). It shows its first steps, then only what it finds.
class Hamilton {
public:
  Hamilton(const Graph& g, const Adjacency& a, Recording& r, bool cycle, Progress* progress)
      : g(g), a(a), r(r), cycle(cycle), progress(progress), on(static_cast<size_t>(a.Vertices()), 0)
  {}
  // Searches from s and leaves path complete on success. On failure Extend has undone its own
  // entries and on[s] is cleared here, so the next start begins with no vertex in use.
  bool From(int32_t s)
  {
    path = {s};
    on[static_cast<size_t>(s)] = 1;
    Show("start at " + Name(g, s), [&] {
      r.MarkVertex(s, Mark::Current);
      r.Label(s, "1");
    });
    const bool found = Extend();
    if (!found) {
      on[static_cast<size_t>(s)] = 0;
      Show("no path from " + Name(g, s), [&] { r.MarkVertex(s, Mark::Refused); });
    }
    return found;
  }
  IndexList path;

private:
  template <class F>
  void Show(const std::string& text, F marks)
  {
    // Caps the recorded steps, not the search. With a cap of 3, the first two steps carry their
    // own text and marks, the third says that the search goes on and gets no marks, and later
    // calls return here.
    if (r.Count() >= kMaxSearchSteps)
      return;
    r.Step(r.Count() + 1 == kMaxSearchSteps ? "… the search goes on without showing its steps" : text);
    if (r.Count() < kMaxSearchSteps)
      marks();
  }
  // Tries to complete path from its last vertex. On success the recursion returns without undoing
  // anything, so path holds the answer; on failure path and on are as they were at the call.
  bool Extend()
  {
    if (++nodes % 4096 == 0)
      Checkpoint(progress, 0);
    const int32_t u = path.back();
    // A cycle needs at least three vertices: with two, EdgeBetween would find the edge that the
    // path has just used and count it as the way back.
    if (static_cast<int32_t>(path.size()) == a.Vertices())
      return !cycle || (a.Vertices() >= 3 && a.EdgeBetween(u, path.front()) >= 0);
    for (int32_t i = 0; i < a.Degree(u); ++i) {
      const int32_t v = a.Neighbour(u, i), k = a.EdgeTo(u, i);
      if (on[static_cast<size_t>(v)])
        continue;
      on[static_cast<size_t>(v)] = 1;
      path.push_back(v);
      Show("go to " + Name(g, v) + " from " + Name(g, u), [&] {
        r.MarkVertex(u, Mark::Visited);
        r.MarkVertex(v, Mark::Current);
        r.MarkEdge(k, Mark::Result);
        r.Label(v, std::to_string(path.size()));
      });
      if (Extend())
        return true;
      path.pop_back();
      on[static_cast<size_t>(v)] = 0;
      Show("back from " + Name(g, v) + " to " + Name(g, u), [&] {
        r.MarkVertex(v, Mark::None);
        r.Label(v, "");
        r.MarkEdge(k, Mark::None);
        r.MarkVertex(u, Mark::Current);
      });
    }
    return false;
  }

  const Graph& g;
  const Adjacency& a;
  Recording& r;
  bool cycle;
  Progress* progress;
  std::vector<uint8_t> on;
  int64_t nodes = 0;
};

Recording HamiltonSearch(const Graph& g, const RunInput& in, bool cycle)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  const std::string what = cycle ? "Hamiltonian cycle" : "Hamiltonian path";
  if (n > kMaxHamiltonVertices)
    throw Exception("A " + what + " is searched for up to " + std::to_string(kMaxHamiltonVertices) +
                    " vertices; this graph has " + std::to_string(n));
  Recording r(n, g.edges.size());
  Hamilton search(g, a, r, cycle, in.progress);
  IndexList starts;
  // The picked vertex only goes first. With n = 5 and vertex 2 picked, a path is tried from 2, 0,
  // 1, 3 and 4 in turn, a cycle from 2 alone.
  if (!in.picked.empty() && in.picked[0] >= 0 && in.picked[0] < n)
    starts.push_back(in.picked[0]);
  // A cycle passes every vertex: one start is enough.
  for (int32_t v = 0; v < n && !(cycle && !starts.empty()); ++v)
    if (std::find(starts.begin(), starts.end(), v) == starts.end())
      starts.push_back(v);
  bool found = false;
  for (int32_t s : starts)
    if ((found = search.From(s)))
      break;
  if (n == 0)
    r.Step("no vertices");
  if (!found) {
    r.result.summary = "No " + what + " exists";
    r.Step(r.result.summary);
    // Once the steps are capped, the marks that undo a branch are no longer recorded, and a failed
    // start stays refused with its label, so the leftovers are wiped here.
    for (int32_t v = 0; v < n; ++v) {
      r.MarkVertex(v, Mark::None);
      r.Label(v, "");
    }
    for (int32_t k = 0; k < g.edges.size(); ++k)
      r.MarkEdge(k, Mark::None);
    return r;
  }
  const IndexList& p = search.path;
  r.result.vertices = p;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    r.result.edges.push_back(a.EdgeBetween(p[i], p[i + 1]));
  if (cycle && p.size() > 2)
    r.result.edges.push_back(a.EdgeBetween(p.back(), p.front()));
  r.result.summary = what + ": " + Names(g, p);
  r.Step(r.result.summary);
  // The marks of the search as it was cut short are replaced by the result.
  std::vector<uint8_t> onPath(static_cast<size_t>(g.edges.size()), 0);
  for (int32_t k : r.result.edges)
    onPath[static_cast<size_t>(k)] = 1;
  for (int32_t k = 0; k < g.edges.size(); ++k)
    r.MarkEdge(k, onPath[static_cast<size_t>(k)] ? Mark::Result : Mark::None);
  // The path holds every vertex, so this overwrites each vertex mark and label that the search
  // left, including the 1 on a failed start. Positions count from 1.
  for (size_t i = 0; i < p.size(); ++i) {
    r.MarkVertex(p[i], Mark::Result);
    r.Label(p[i], std::to_string(i + 1));
  }
  return r;
}

}  // namespace

namespace record {

Recording EulerTrail(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  IndexList odd;
  int32_t first = -1;
  for (int32_t v = 0; v < n; ++v) {
    if (a.Degree(v) % 2 == 1)
      odd.push_back(v);
    if (first < 0 && a.Degree(v) > 0)
      first = v;
  }
  if (first < 0) {
    r.result.summary = "No Euler trail: the graph has no edges";
    r.Step(r.result.summary);
    return r;
  }
  if (!EdgesConnected(a, first)) {
    r.result.summary = "No Euler trail: the edges do not all lie in one component";
    r.Step(r.result.summary);
    return r;
  }
  // The number of vertices of odd degree is even, so a graph that gets past this has none (a
  // circuit) or two (the ends of the trail).
  if (odd.size() > 2) {
    r.result.summary =
        "No Euler trail: " + std::to_string(odd.size()) + " vertices have odd degree (" + Names(g, odd) + ")";
    r.Step(r.result.summary);
    for (int32_t v : odd)
      r.MarkVertex(v, Mark::Refused);
    return r;
  }
  int32_t s = odd.empty() ? first : odd[0];
  // A picked vertex is used only where a trail can begin: it needs an edge, and odd degree if
  // there are odd vertices. With odd vertices 2 and 5, picking 5 starts there, while picking an
  // even vertex falls back to 2.
  if (!in.picked.empty() && in.picked[0] >= 0 && in.picked[0] < n && a.Degree(in.picked[0]) > 0 &&
      (odd.empty() || a.Degree(in.picked[0]) % 2 == 1))
    s = in.picked[0];
  const bool circuit = odd.empty();
  r.Step(circuit ? "every degree is even: walk a circuit from " + Name(g, s)
                 : "two vertices have odd degree: walk from " + Name(g, s));
  r.MarkVertex(s, Mark::Current);
  std::vector<uint8_t> usedEdge(static_cast<size_t>(g.edges.size()), 0);
  // Each vertex keeps its own position in its edge list, which only moves forward, so edges
  // already walked are not scanned again whenever the walk returns to it.
  std::vector<int32_t> next(static_cast<size_t>(n), 0);
  struct Frame {
    int32_t v, via;
  };
  std::vector<Frame> stack = {{s, -1}};
  IndexList trail;
  std::vector<int32_t> trailEdges;
  ProgressCounter count(in.progress, static_cast<int64_t>(a.Edges().size()));
  // Walks unused edges until stuck, then adds vertices to the trail as they leave the stack, which
  // splices detours in. With edges 0-1, 1-2, 2-3 and 3-1, start 1 and 0 visited first, 0 is stuck
  // and leaves at once; the walk goes on from 1 over 2 and 3 back to 1. The vertices leave as 0,
  // 1, 3, 2, 1, which reversed is the trail 1, 2, 3, 1, 0.
  while (!stack.empty()) {
    const int32_t v = stack.back().v;
    int32_t& i = next[static_cast<size_t>(v)];
    while (i < a.Degree(v) && usedEdge[static_cast<size_t>(a.EdgeTo(v, i))])
      ++i;
    if (i < a.Degree(v)) {
      const int32_t k = a.EdgeTo(v, i), w = a.Neighbour(v, i);
      usedEdge[static_cast<size_t>(k)] = 1;
      count.Step();
      r.Step("walk " + Name(g, v) + "–" + Name(g, w));
      r.MarkVertex(v, Mark::Visited);
      r.MarkVertex(w, Mark::Current);
      r.MarkEdge(k, Mark::Considered);
      stack.push_back({w, k});
      continue;
    }
    const Frame f = stack.back();
    stack.pop_back();
    trail.push_back(f.v);
    // The start has no edge leading to it (via is -1), so the trail ends up with one vertex more
    // than it has edges.
    if (f.via >= 0) {
      trailEdges.push_back(f.via);
      r.Step(Name(g, f.v) + " has no unused edge: " + EdgeName(g, f.via) + " joins the trail (" +
             std::to_string(trailEdges.size()) + " of " + std::to_string(a.Edges().size()) + ")");
      r.MarkEdge(f.via, Mark::Result);
      r.MarkVertex(f.v, Mark::Visited);
      if (!stack.empty())
        r.MarkVertex(stack.back().v, Mark::Current);
    }
  }
  count.Finish();
  // Both lists were filled from the end of the trail backwards; reversing both keeps edge i
  // between vertices i and i + 1.
  std::reverse(trail.begin(), trail.end());
  std::reverse(trailEdges.begin(), trailEdges.end());
  r.result.vertices = trail;
  r.result.edges = trailEdges;
  r.result.summary = std::string(circuit ? "Euler circuit: " : "Euler trail: ") + Names(g, trail, 40);
  r.Step(r.result.summary);
  r.MarkVertex(s, Mark::Result);
  r.Label(trail.front(), "start");
  // A circuit ends where it starts, so an end label there would overwrite the start label.
  if (!circuit) {
    r.MarkVertex(trail.back(), Mark::Result);
    r.Label(trail.back(), "end");
  }
  return r;
}

Recording HamiltonPath(const Graph& g, const RunInput& in) { return HamiltonSearch(g, in, false); }

Recording HamiltonCycle(const Graph& g, const RunInput& in) { return HamiltonSearch(g, in, true); }

}  // namespace record
