#include "editor/LongWork.h"

#include <algorithm>
#include <cmath>

namespace {

// Paces measured with the benchmarks (bench/generators, bench/selection,
// bench/file, bench/layouts) and halved: the window also paints the result
// and records the step.
constexpr double kMadePerSecond = 5e6;    // vertices and edges appended
constexpr double kPairsPerSecond = 30e6;  // pairs of the selection visited
constexpr double kEdgesPerSecond = 20e6;  // edges scanned or moved
constexpr double kOwnBytesPerSecond = 150e6;
constexpr double kForeignBytesPerSecond = 20e6;
// Force layouts: an iteration goes over every vertex and edge once.
constexpr double kForcePerSecond = 10e6;
constexpr double kForceIterations = 500;

double Pairs(double k) { return k > 1 ? k * (k - 1) / 2 : 0; }

double Count(const FamilyRequest& r, size_t i) { return i < r.counts.size() ? std::max<double>(r.counts[i], 0) : 0; }

double Switches(const FamilyRequest& r)
{
  return static_cast<double>(std::count(r.switches.begin(), r.switches.end(), true));
}

double Size(const FamilyRequest& r, size_t i) { return i < r.sizes.size() && r.sizes[i] >= 0 ? r.sizes[i] : 0; }

Work Forced(double vertices, double edges);
Work Drawn(double vertices, double edges);

}  // namespace

Work FamilyWork(const FamilyRequest& r)
{
  const double a = Count(r, 0), b = Count(r, 1);
  double items = 0;
  switch (r.kind) {
  case FamilyKind::Complete:
    items = a + Pairs(a);
    break;
  case FamilyKind::Edgeless:
    items = a;
    break;
  case FamilyKind::Cycle:
  case FamilyKind::Star:
    items = 2 * a + 1;
    break;
  case FamilyKind::CompleteBipartite:
    items = a + b + a * b;
    break;
  case FamilyKind::Grid:
  case FamilyKind::SpiderWeb:
    items = a * b * (1 + Switches(r)) + 1;
    break;
  case FamilyKind::Random: {
    // A dense request draws the pairs left out, then complements every pair.
    const double pairs = Pairs(a);
    items = a + (b > pairs / 2 ? pairs - b + 2 * pairs : b);
    break;
  }
  // igraph's families: drawn by a rule, or laid out by the force layout.
  case FamilyKind::Path:
    return Drawn(a, a - 1);
  case FamilyKind::Wheel:
    return Drawn(a, 2 * (a - 1));
  case FamilyKind::Hypercube: {
    const double n = std::pow(2.0, std::min(a, 62.0));
    return Drawn(n, a * n / 2);
  }
  case FamilyKind::KaryTree: {
    // 1 + k + k² + … + k^depth vertices, one edge fewer.
    double n = 1, level = 1;
    for (double d = 0; d < b && n < 1e18; ++d)
      n += level *= a;
    return Drawn(n, n - 1);
  }
  case FamilyKind::Famous:
    return Forced(100, 300);
  case FamilyKind::Gnp:
    return Forced(a, Pairs(a) * std::clamp(Size(r, 0), 0.0, 1.0));
  case FamilyKind::BarabasiAlbert:
    return Forced(a, a * b);
  case FamilyKind::WattsStrogatz:
    return Drawn(a, a * b / 2);
  case FamilyKind::Regular:
    return Forced(a, a * b / 2);
  case FamilyKind::Geometric: {
    // About πr² of the pairs of the unit square are joined.
    const double r2 = std::min(Size(r, 0) * Size(r, 0) * 3.141592653589793, 1.0);
    return Drawn(a, Pairs(a) * r2);
  }
  }
  return {items, kMadePerSecond};
}

namespace {

Work Forced(double vertices, double edges)
{
  const double size = std::max(vertices, 0.0) + std::max(edges, 0.0);
  return {size * kForceIterations * kMadePerSecond / kForcePerSecond + size, kMadePerSecond};
}

Work Drawn(double vertices, double edges) { return {std::max(vertices, 0.0) + std::max(edges, 0.0), kMadePerSecond}; }

}  // namespace

Work ForcedFamilyWork(int64_t vertices, int64_t edges)
{
  return Forced(static_cast<double>(vertices), static_cast<double>(edges));
}

Work DrawnFamilyWork(int64_t vertices, int64_t edges)
{
  return Drawn(static_cast<double>(vertices), static_cast<double>(edges));
}

Work OperationWork(const Graph& g, Operation operation)
{
  const double k = static_cast<double>(g.selection.size());
  const double m = g.edges.size();
  switch (operation) {
  case Operation::Clique:
    return {2 * Pairs(k) + m, kPairsPerSecond};
  case Operation::Complement:
    return {2 * Pairs(k) + 2 * m, kPairsPerSecond};
  case Operation::Stable:
    return {2 * m, kEdgesPerSecond};
  case Operation::DeleteSelected:
    return {3 * m + k, kEdgesPerSecond};
  case Operation::Paste: {
    const double pasted =
        (g.clipboardVertices ? g.clipboardVertices->size() : 0) + (g.clipboardEdges ? g.clipboardEdges->size() : 0);
    return {pasted, kMadePerSecond};
  }
  }
  return {};
}

Work OpenWork(uint64_t bytes, bool ownGraphFile)
{
  return {static_cast<double>(bytes), ownGraphFile ? kOwnBytesPerSecond : kForeignBytesPerSecond};
}

Work ArrangeWork(const Graph& g, Arrangement kind)
{
  const double n = g.selection.empty() ? g.vertices.size() : static_cast<double>(g.selection.size());
  const double m = g.edges.size();
  switch (kind) {
  case Arrangement::ForceDirected:
    return {kForceIterations * (n + m), kForcePerSecond};
  case Arrangement::KamadaKawai:
    // 50·n iterations over every vertex, after the distances between all pairs.
    return {50 * n * n + n * (n + m), kForcePerSecond};
  case Arrangement::Circle:
  case Arrangement::Grid:
  case Arrangement::Tree:
  case Arrangement::Bipartite:
    break;
  }
  return {n + m, kEdgesPerSecond};
}
