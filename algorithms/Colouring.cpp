// Greedy colourings (each vertex takes the smallest colour its coloured
// neighbours leave free) in three orders, and the chromatic number by an
// exact search that improves on DSatur's colouring.
#include <algorithm>
#include <set>
#include <tuple>

#include "algorithms/Adjacency.h"
#include "algorithms/Recorders.h"
#include "base/Errors.h"

namespace {

// The smallest colour that no coloured neighbour of v has.
int32_t FreeColour(const Adjacency& a, int32_t v, const std::vector<int32_t>& colour, std::vector<int32_t>& seenAt)
{
  // Writing v into seenAt marks a colour as taken for this vertex only, so the array needs no
  // clearing between calls. This relies on each vertex being coloured at most once per array and
  // on the array starting at -1.
  for (int32_t i = 0; i < a.Degree(v); ++i)
    if (const int32_t c = colour[static_cast<size_t>(a.Neighbour(v, i))]; c >= 0)
      seenAt[static_cast<size_t>(c)] = v;
  int32_t c = 0;
  // v has at most n - 1 neighbours, so with n + 1 slots the scan meets an unmarked one before the
  // end. Neighbour colours 0, 1 and 3 give 2.
  while (seenAt[static_cast<size_t>(c)] == v)
    ++c;
  return c;
}

void Colour(const Graph& g, Recording& r, int32_t v, int32_t c, const std::string& why)
{
  r.Step(Name(g, v) + " takes colour " + std::to_string(c + 1) + why);
  r.MarkVertex(v, Mark::Visited, c);
  r.Label(v, std::to_string(c + 1));
}

std::string Colours(int32_t k) { return std::to_string(k) + (k == 1 ? " colour" : " colours"); }

std::string Summary(const std::vector<int32_t>& colour)
{
  return Colours(colour.empty() ? 0 : *std::max_element(colour.begin(), colour.end()) + 1);
}

// Sets the result: the colour classes, and as a selection the first class.
void Result(Recording& r, const std::vector<int32_t>& colour, std::string summary)
{
  r.result.colours = colour;
  r.result.vertices.clear();
  for (size_t v = 0; v < colour.size(); ++v)
    if (colour[v] == 0)
      r.result.vertices.push_back(static_cast<int32_t>(v));
  r.result.summary = std::move(summary);
}

// order must hold every vertex exactly once: a missing one would stay at -1 in the result, and a
// repeated one would take its own old stamps in seenAt for neighbours' colours.
Recording InOrder(const Graph& g, const RunInput& in, const IndexList& order, const std::string& how)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  Recording r(n, g.edges.size());
  std::vector<int32_t> colour(static_cast<size_t>(n), -1), seenAt(static_cast<size_t>(n) + 1, -1);
  ProgressCounter count(in.progress, n);
  r.Step("colour " + how);
  for (int32_t v : order) {
    count.Step();
    const int32_t c = FreeColour(a, v, colour, seenAt);
    colour[static_cast<size_t>(v)] = c;
    // c is the smallest free colour, so colours 0 to c - 1 all occur among the neighbours; counted
    // from 1, as the texts do, that is exactly 1 to c.
    Colour(g, r, v, c,
           c == 0   ? std::string()
           : c == 1 ? ": a neighbour has colour 1"
                    : ": its neighbours have colours 1 to " + std::to_string(c));
  }
  count.Finish();
  Result(r, colour, "Greedy colouring " + how + ": " + Summary(colour));
  r.Step(r.result.summary);
  return r;
}

// DSatur: next the vertex whose neighbours have the most distinct colours,
// then the one of largest degree, then the lowest index.
std::vector<int32_t> Dsatur(const Adjacency& a, Progress* progress, IndexList* order)
{
  const int32_t n = a.Vertices();
  std::vector<int32_t> colour(static_cast<size_t>(n), -1), seenAt(static_cast<size_t>(n) + 1, -1);
  std::vector<std::vector<int32_t>> near(static_cast<size_t>(n));  // the distinct colours of the neighbours
  // Saturation and degree are negated so that the set's first element is the most saturated vertex
  // of highest degree: {-2, -3, 7} comes before {-1, -5, 0}.
  std::set<std::tuple<int32_t, int32_t, int32_t>> queue;           // -saturation, -degree, vertex
  for (int32_t v = 0; v < n; ++v)
    queue.insert({0, -a.Degree(v), v});
  ProgressCounter count(progress, n);
  while (!queue.empty()) {
    const int32_t v = std::get<2>(*queue.begin());
    queue.erase(queue.begin());
    count.Step();
    const int32_t c = FreeColour(a, v, colour, seenAt);
    colour[static_cast<size_t>(v)] = c;
    order->push_back(v);
    for (int32_t i = 0; i < a.Degree(v); ++i) {
      const int32_t w = a.Neighbour(v, i);
      auto& cs = near[static_cast<size_t>(w)];
      if (colour[static_cast<size_t>(w)] >= 0 || std::find(cs.begin(), cs.end(), c) != cs.end())
        continue;
      // The entry has to be erased under its old key, before cs grows. With the new key nothing
      // would be found, and the stale entry would bring w up a second time.
      queue.erase({-static_cast<int32_t>(cs.size()), -a.Degree(w), w});
      cs.push_back(c);
      queue.insert({-static_cast<int32_t>(cs.size()), -a.Degree(w), w});
    }
  }
  count.Finish();
  return colour;
}

// The exact search: colours vertices most saturated first, trying only
// colourings with fewer colours than the best found.
class Exact {
public:
  // The parameter best has been moved from, so the loop must read this->best. bound starts as the
  // number of colours in the starting colouring, that is its highest colour plus one.
  Exact(const Adjacency& a, std::vector<int32_t> best, Progress* progress, Recording& r, const Graph& g)
      : a(a), best(std::move(best)), colour(static_cast<size_t>(a.Vertices()), -1), progress(progress), r(r), g(g)
  {
    bound = 0;
    for (int32_t c : this->best)
      bound = std::max(bound, c + 1);
  }
  // coloured counts the vertices set so far and used the colours among them, numbered 0 to used -
  // 1. Each call fixes one vertex and recurses; colour is shared by all levels, so every branch
  // must put -1 back before the next is tried.
  void Search(int32_t coloured, int32_t used)
  {
    if (++nodes % 256 == 0)
      Checkpoint(progress, 0);
    const int32_t n = a.Vertices();
    if (coloured == n) {
      best = colour;
      bound = used;
      r.Step("a colouring with " + Colours(used));
      for (int32_t v = 0; v < n; ++v) {
        r.MarkVertex(v, Mark::Visited, colour[static_cast<size_t>(v)]);
        r.Label(v, std::to_string(colour[static_cast<size_t>(v)] + 1));
      }
      return;
    }
    // The uncoloured vertex with the most distinct neighbour colours, then the largest degree.
    int32_t pick = -1, pickSat = -1;
    std::vector<uint8_t> seen(static_cast<size_t>(used) + 1);
    for (int32_t v = 0; v < n; ++v) {
      if (colour[static_cast<size_t>(v)] >= 0)
        continue;
      std::fill(seen.begin(), seen.end(), 0);
      int32_t sat = 0;
      for (int32_t i = 0; i < a.Degree(v); ++i)
        if (const int32_t c = colour[static_cast<size_t>(a.Neighbour(v, i))]; c >= 0 && !seen[static_cast<size_t>(c)]) {
          seen[static_cast<size_t>(c)] = 1;
          ++sat;
        }
      // pickSat starts at -1, so the first uncoloured vertex wins on saturation alone and Degree
      // is never asked about pick = -1.
      if (sat > pickSat || (sat == pickSat && a.Degree(v) > a.Degree(pick))) {
        pick = v;
        pickSat = sat;
      }
    }
    // c may go one past the colours in use but no further, since unused colours are
    // interchangeable. bound is read again on every turn because the recursion may have lowered
    // it: with bound 4 only colours 0 to 2 are tried, and once a 3-colouring is found only 0 and
    // 1.
    for (int32_t c = 0; c <= used && c + 1 < bound; ++c) {
      bool free = true;
      for (int32_t i = 0; i < a.Degree(pick) && free; ++i)
        free = colour[static_cast<size_t>(a.Neighbour(pick, i))] != c;
      if (!free)
        continue;
      colour[static_cast<size_t>(pick)] = c;
      Search(coloured + 1, std::max(used, c + 1));
      colour[static_cast<size_t>(pick)] = -1;
    }
  }
  const Adjacency& a;
  std::vector<int32_t> best;
  std::vector<int32_t> colour;
  Progress* progress;
  Recording& r;
  const Graph& g;
  int32_t bound = 0;
  int64_t nodes = 0;
};

}  // namespace

namespace record {

Recording ColourInSelectionOrder(const Graph& g, const RunInput& in)
{
  const int32_t n = g.vertices.size();
  IndexList order;
  std::vector<uint8_t> taken(static_cast<size_t>(n), 0);
  for (int32_t v : in.picked)
    if (v >= 0 && v < n && !taken[static_cast<size_t>(v)]) {
      taken[static_cast<size_t>(v)] = 1;
      order.push_back(v);
    }
  for (int32_t v = 0; v < n; ++v)
    if (!taken[static_cast<size_t>(v)])
      order.push_back(v);
  return InOrder(g, in, order, "in selection order");
}

Recording ColourLargestFirst(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  IndexList order(static_cast<size_t>(a.Vertices()));
  for (int32_t v = 0; v < a.Vertices(); ++v)
    order[static_cast<size_t>(v)] = v;
  // The stable sort leaves vertices of equal degree in index order, so the same graph gives the
  // same run.
  std::stable_sort(order.begin(), order.end(), [&a](int32_t x, int32_t y) { return a.Degree(x) > a.Degree(y); });
  return InOrder(g, in, order, "largest degree first");
}

Recording ColourDsatur(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  IndexList order;
  // Only the order is kept from this pass. InOrder repeats the same greedy choice in that order,
  // so it reaches the same colours while recording the steps.
  Dsatur(a, in.progress, &order);
  return InOrder(g, in, order, "by saturation (DSatur)");
}

Recording ChromaticNumber(const Graph& g, const RunInput& in)
{
  const Adjacency a(g);
  const int32_t n = a.Vertices();
  if (n > kMaxChromaticVertices)
    throw Exception("The chromatic number is searched for up to " + std::to_string(kMaxChromaticVertices) +
                    " vertices; this graph has " + std::to_string(n));
  Recording r(n, g.edges.size());
  IndexList order;
  const std::vector<int32_t> start = Dsatur(a, in.progress, &order);
  r.Step("DSatur colours with " + Summary(start));
  for (int32_t v = 0; v < n; ++v) {
    r.MarkVertex(v, Mark::Visited, start[static_cast<size_t>(v)]);
    r.Label(v, std::to_string(start[static_cast<size_t>(v)] + 1));
  }
  // The search starts from DSatur's colouring, so if nothing better turns up, best and bound still
  // describe that one.
  Exact search(a, start, in.progress, r, g);
  if (n > 0)
    search.Search(0, 0);
  Result(r, search.best,
         "Chromatic number " + std::to_string(search.bound) +
             (search.bound > 1 ? ": no colouring with " + Colours(search.bound - 1) + " exists" : std::string()));
  r.Step(r.result.summary);
  return r;
}

}  // namespace record
