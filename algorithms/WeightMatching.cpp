// A maximum-weight matching by branch and bound: the lowest free vertex is
// matched to each free neighbour, heaviest first, or left alone; a branch
// stops when even each free vertex's heaviest free edge, half counted, cannot
// beat the best matching found. Each better matching is a step.
#include <algorithm>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"

namespace {

class Search {
public:
  // best is copied from mate, which works because mate is declared before it and so is initialized
  // first.
  Search(const Adjacency& a, const std::vector<double>& w, Progress* progress, Recording& r, const Graph& g)
      : a(a), w(w), progress(progress), r(r), g(g), mate(static_cast<size_t>(a.Vertices()), -1), best(mate)
  {}

  // Explores the choices for the vertices from from on; those below it are already decided, and
  // weight is the sum of the pairs in mate. Each pair set here is cleared again after its branch,
  // so mate is unchanged on return.
  void Run(int32_t from, double weight)
  {
    if (++nodes % 256 == 0)
      Checkpoint(progress, 0);
    if (weight > bestWeight)
      Improve(weight);
    const int32_t n = a.Vertices();
    while (from < n && mate[static_cast<size_t>(from)] != -1)
      ++from;
    // With the path 0-1-2-3 and weights 3, 4 and 3, pairing 0-1 and 2-3 gives 6. Leaving 0 alone
    // then has tops 4, 4 and 3 for vertices 1 to 3, a bound of 5.5, so that branch ends here
    // without trying 1-2.
    if (from == n || weight + Bound(from) <= bestWeight)
      return;
    const int32_t v = from;
    std::vector<std::pair<double, int32_t>> options;  // weight, neighbour
    // Lower neighbours were decided earlier, so only u > v is tried and no pair comes up twice.
    // Edges of zero or negative weight cannot improve a matching.
    for (int32_t i = 0; i < a.Degree(v); ++i)
      if (const int32_t u = a.Neighbour(v, i); u > v && mate[static_cast<size_t>(u)] == -1 && Weight(v, i) > 0)
        options.push_back({-Weight(v, i), u});
    // The weights are stored negated, so an ascending sort puts the heaviest first and breaks ties
    // by lower neighbour; weight - minus adds the weight back.
    std::sort(options.begin(), options.end());
    for (const auto& [minus, u] : options) {
      mate[static_cast<size_t>(v)] = u;
      mate[static_cast<size_t>(u)] = v;
      Run(v + 1, weight - minus);
      mate[static_cast<size_t>(v)] = -1;
      mate[static_cast<size_t>(u)] = -1;
    }
    // Leaving v alone is tried last, when a good matching from the pairs above may already cut it
    // off.
    Run(v + 1, weight);
  }

  const Adjacency& a;
  const std::vector<double>& w;
  Progress* progress;
  Recording& r;
  const Graph& g;
  IndexList mate, best;
  double bestWeight = 0;
  int32_t steps = 0;
  int64_t nodes = 0;

private:
  double Weight(int32_t v, int32_t i) const { return w.empty() ? 1.0 : w[static_cast<size_t>(a.EdgeTo(v, i))]; }

  // Half the heaviest free edge of each free vertex from on: no matching of them weighs more.
  double Bound(int32_t from) const
  {
    double sum = 0;
    for (int32_t v = from; v < a.Vertices(); ++v) {
      if (mate[static_cast<size_t>(v)] != -1)
        continue;
      // Starts at 0 so that a vertex with only negative edges adds nothing instead of lowering the
      // bound.
      double top = 0;
      for (int32_t i = 0; i < a.Degree(v); ++i)
        if (const int32_t u = a.Neighbour(v, i); u >= from && mate[static_cast<size_t>(u)] == -1)
          top = std::max(top, Weight(v, i));
      sum += top;
    }
    return sum / 2;
  }

  void Improve(double weight)
  {
    // Saved before the cap on steps is checked, so the search keeps improving after the steps
    // stop.
    best = mate;
    bestWeight = weight;
    if (++steps > kMaxSearchSteps)
      return;
    std::vector<int32_t> edges;
    for (int32_t v = 0; v < a.Vertices(); ++v)
      if (const int32_t u = mate[static_cast<size_t>(v)]; u > v)
        edges.push_back(a.EdgeBetween(v, u));
    // binary_search below needs the edges in ascending order.
    std::sort(edges.begin(), edges.end());
    std::string names;
    for (int32_t k : edges)
      names += (names.empty() ? "" : ", ") + EdgeName(g, k);
    r.Step("a matching of weight " + Number(weight) + ": " + names);
    for (int32_t k : a.Edges())
      r.MarkEdge(k, std::binary_search(edges.begin(), edges.end(), k) ? Mark::Result : Mark::None);
    for (int32_t v = 0; v < a.Vertices(); ++v)
      r.MarkVertex(v, mate[static_cast<size_t>(v)] != -1 ? Mark::Visited : Mark::None);
  }
};

}  // namespace

namespace record {

Recording MaximumWeightMatching(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  if (n > kMaxWeightMatchingVertices)
    throw Exception("A maximum-weight matching is searched for up to " + std::to_string(kMaxWeightMatchingVertices) +
                    " vertices; this graph has " + std::to_string(n));
  Recording r(n, g.edges.size());
  r.Step("start with no matched edge");
  Search search(a, in.weights, in.progress, r, g);
  search.Run(0, 0);
  // mate links run both ways; u > v takes each pair once and skips vertices left alone, whose
  // entry is -1.
  for (int32_t v = 0; v < n; ++v)
    if (const int32_t u = search.best[static_cast<size_t>(v)]; u > v) {
      r.result.edges.push_back(a.EdgeBetween(v, u));
      r.result.vertices.push_back(v);
      r.result.vertices.push_back(u);
    }
  // Sorted for the binary_search that marks the last step. The vertices keep their order, two for
  // each pair.
  std::sort(r.result.edges.begin(), r.result.edges.end());
  const size_t size = r.result.edges.size();
  r.result.summary = "Maximum-weight matching of weight " + Number(search.bestWeight) + ": " + std::to_string(size) +
                     (size == 1 ? " edge" : " edges");
  r.Step(r.result.summary);
  // The steps stop after kMaxSearchSteps; the last one always shows the result.
  for (int32_t k : a.Edges())
    r.MarkEdge(k, std::binary_search(r.result.edges.begin(), r.result.edges.end(), k) ? Mark::Result : Mark::None);
  for (int32_t v = 0; v < n; ++v)
    r.MarkVertex(v, search.best[static_cast<size_t>(v)] != -1 ? Mark::Visited : Mark::None);
  return r;
}

}  // namespace record
