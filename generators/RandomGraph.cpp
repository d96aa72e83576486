// n vertices at random in a rectangle around the centre, joined by m distinct
// random pairs; a dense request draws the pairs to leave out and complements.
#include <algorithm>
#include <new>
#include <optional>

#include "generators/Family.h"
#include "generators/Generators.h"
#include "model/PairSet.h"
#include "model/Random.h"

namespace generators {

GraphChange RandomGnm(Graph& g, const Site& site, int32_t n, int32_t m, double width, double height, Progress* progress)
{
  if (n < 0)
    throw RangeError();
  Random& rnd = site.random ? *site.random : Random::Program();
  const int64_t twice = int64_t{n} * (n - 1);  // n(n - 1), in integers
  const int64_t pairs = twice / 2;
  const bool complement = !(m <= static_cast<double>(twice) / 4);
  const int64_t target = complement ? pairs - m : m;
  const int64_t drawn = std::max<int64_t>(target, 0);
  const uint64_t setBytes = drawn > 0 ? PairSet::Bytes(n, drawn) : 0;
  if (complement) {
    // The complement rebuilds the edge list beside the old one, ending with
    // every old edge and all pairs not drawn; a copy of the old list is kept
    // for the rollback.
    const int64_t wanted = std::clamp<int64_t>(m, 0, pairs);
    CheckRoom(g, n, wanted, setBytes + static_cast<uint64_t>(2 * int64_t{g.edges.size()} + drawn) * kEdgeBytes);
  }
  // A complement's pass over every pair is most of a dense request's work.
  ProgressShare drawing(progress, 0, complement ? 0.3 : 1), complementing(progress, 0.3, 1);
  Family f(g, site, n, drawn, setBytes, drawing.get());
  if (complement)
    f.KeepEdges();
  // Edges from before this call end below b, so only the pairs drawn here can
  // be found again: the set answers as the edge list's find would.
  std::optional<PairSet> joined;
  try {
    joined.emplace(n, drawn);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  return f.Build([&] {
    const double left = f.cx - width / 2;
    const double top = f.cy - height / 2;
    for (int32_t j = 0; j < n; ++j) {
      const double r1 = rnd.Real();
      const double r2 = rnd.Real();
      f.NewVertex(left + r1 * width, top + r2 * height);
    }
    for (int64_t k = 0; k < drawn;) {
      const int32_t u = rnd.Below(n);
      const int32_t w = rnd.Below(n);
      if (u == w)
        continue;
      const int32_t lo = std::min(u, w), hi = std::max(u, w);
      if (joined->Insert(lo, hi)) {
        f.Edge(f.b + lo, f.b + hi);
        ++k;
      }
    }
    if (complement) {
      // The net growth counts as added; what the complement removed beyond
      // the drawn pairs were old edges (loops, repeats), added back and removed.
      const int64_t old = g.Complement(complementing.get()).edgesRemoved - drawn;
      f.Changed({0, 0, old, old});
    }
  });
}

}  // namespace generators
