#include "layouts/ForceLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr igraph_integer_t kFrIterations = 500;

// One entry per vertex in each vector. They must outlive the igraph call, which receives raw
// pointers to them.
struct Bounds {
  IgraphVector minx, maxx, miny, maxy;
};

// The start positions in the matrix, and each vertex's bounds: its own place
// for a fixed vertex, the free area for the others.
Bounds Prepare(const ForceStart& start, IgraphMatrix& res)
{
  const auto n = static_cast<igraph_integer_t>(start.positions.size());
  Bounds b{MakeIgraphVector(n), MakeIgraphVector(n), MakeIgraphVector(n), MakeIgraphVector(n)};
  for (igraph_integer_t i = 0; i < n; ++i) {
    const Point& p = start.positions[static_cast<size_t>(i)];
    MATRIX(*res.get(), i, 0) = p.x;
    MATRIX(*res.get(), i, 1) = p.y;
    const bool fixed = start.fixed[static_cast<size_t>(i)] != 0;
    // Equal lower and upper bounds are what hold a vertex: igraph has no separate notion of a
    // fixed one here. A held vertex may therefore lie outside the free area.
    VECTOR(*b.minx.get())[i] = fixed ? p.x : start.bounds.left;
    VECTOR(*b.maxx.get())[i] = fixed ? p.x : start.bounds.right;
    VECTOR(*b.miny.get())[i] = fixed ? p.y : start.bounds.top;
    VECTOR(*b.maxy.get())[i] = fixed ? p.y : start.bounds.bottom;
  }
  return b;
}

std::vector<Point> Points(const IgraphMatrix& res)
{
  const igraph_integer_t n = igraph_matrix_nrow(res.get());
  std::vector<Point> out(static_cast<size_t>(n));
  for (igraph_integer_t i = 0; i < n; ++i)
    out[static_cast<size_t>(i)] = {MATRIX(*res.get(), i, 0), MATRIX(*res.get(), i, 1)};
  return out;
}

// Kamada–Kawai with vertices held: igraph's, given bounds, lets a held
// vertex (or one at its bound) whose pull is the strongest take every later
// iteration without moving, so the others never move. The same energy as
// igraph's (springs of L times the graph distance, L making the longest
// distance the area's shorter side, stiffness n / d^2), one Newton step of the
// free vertex pulled hardest at a time; a step its bounds stop is not tried
// again until another vertex has moved.
std::vector<Point> HeldKamadaKawai(const igraph_t* graph, const ForceStart& start, Progress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  const auto k = static_cast<size_t>(n);
  IgraphMatrix distances = MakeIgraphMatrix(n, n);
  {
    IgraphRun run(progress);
    IgraphCheck(igraph_distances(graph, distances.get(), igraph_vss_all(), igraph_vss_all(), IGRAPH_ALL));
  }
  double longest = 0;
  for (igraph_integer_t i = 0; i < n; ++i)
    for (igraph_integer_t j = 0; j < n; ++j)
      if (std::isfinite(MATRIX(*distances.get(), i, j)))
        longest = std::max(longest, MATRIX(*distances.get(), i, j));
  longest = std::max(longest, 1.0);
  const double side = std::max(std::min(start.bounds.Width(), start.bounds.Height()), 1e-9);
  const double unit = side / longest;
  const double stiffness = static_cast<double>(n);
  // Springs between parts of different components are as long as the longest and one.
  const auto D = [&](size_t i, size_t j) {
    const double d = MATRIX(*distances.get(), static_cast<igraph_integer_t>(i), static_cast<igraph_integer_t>(j));
    return std::isfinite(d) ? d : longest + 1;
  };

  std::vector<Point> p = start.positions;
  // The pull on each vertex: the energy's gradient, and its part from each other vertex.
  const auto pull = [&](size_t m, size_t i) {
    const double dx = p[m].x - p[i].x, dy = p[m].y - p[i].y;
    const double dist = std::hypot(dx, dy);
    if (i == m || dist == 0)
      return Point{0, 0};
    const double d = D(m, i);
    const double kmi = stiffness / (d * d), lmi = unit * d;
    return Point{kmi * (dx - lmi * dx / dist), kmi * (dy - lmi * dy / dist)};
  };
  std::vector<Point> grad(k, Point{0, 0});
  for (size_t m = 0; m < k; ++m)
    for (size_t i = 0; i < k; ++i) {
      const Point q = pull(m, i);
      grad[m].x += q.x;
      grad[m].y += q.y;
    }
  std::vector<char> stopped(k, 0);
  const int64_t iterations = 50 * static_cast<int64_t>(n);
  for (int64_t it = 0; it < iterations; ++it) {
    Checkpoint(progress, static_cast<double>(it) / static_cast<double>(iterations));
    size_t m = k;
    double most = 1e-9;
    for (size_t i = 0; i < k; ++i) {
      const double delta = std::hypot(grad[i].x, grad[i].y);
      if (!start.fixed[i] && !stopped[i] && delta > most) {
        most = delta;
        m = i;
      }
    }
    if (m == k)
      break;
    double hxx = 0, hyy = 0, hxy = 0;
    for (size_t i = 0; i < k; ++i) {
      const double dx = p[m].x - p[i].x, dy = p[m].y - p[i].y;
      const double dist = std::hypot(dx, dy);
      if (i == m || dist == 0)
        continue;
      const double d = D(m, i);
      const double kmi = stiffness / (d * d), lmi = unit * d, cube = dist * dist * dist;
      hxx += kmi * (1 - lmi * dy * dy / cube);
      hyy += kmi * (1 - lmi * dx * dx / cube);
      hxy += kmi * lmi * dx * dy / cube;
    }
    const double det = hxx * hyy - hxy * hxy;
    Point to = p[m];
    if (det != 0 && std::isfinite(det)) {
      to.x = std::clamp(p[m].x + (-grad[m].x * hyy + grad[m].y * hxy) / det, start.bounds.left, start.bounds.right);
      to.y = std::clamp(p[m].y + (grad[m].x * hxy - grad[m].y * hxx) / det, start.bounds.top, start.bounds.bottom);
    }
    if (to.x == p[m].x && to.y == p[m].y) {
      stopped[m] = 1;
      continue;
    }
    // The others' pulls from m, before and after its step; m's own anew.
    for (size_t i = 0; i < k; ++i) {
      if (i == m)
        continue;
      const Point before = pull(i, m);
      grad[i].x -= before.x;
      grad[i].y -= before.y;
    }
    p[m] = to;
    grad[m] = {0, 0};
    for (size_t i = 0; i < k; ++i) {
      if (i == m)
        continue;
      const Point after = pull(i, m);
      grad[i].x += after.x;
      grad[i].y += after.y;
      const Point own = pull(m, i);
      grad[m].x += own.x;
      grad[m].y += own.y;
    }
    std::fill(stopped.begin(), stopped.end(), 0);
  }
  if (progress && progress->Cancelled())
    throw ECancelled();
  return p;
}

}  // namespace

std::vector<Point> FruchtermanReingold(const igraph_t* graph, int64_t iterations, double temperature,
                                       Progress* progress)
{
  IgraphMatrix res = MakeIgraphMatrix(igraph_vcount(graph), 2);
  IgraphRun run(progress, iterations);
  IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), false, iterations, temperature,
                                                 IGRAPH_LAYOUT_AUTOGRID, nullptr, nullptr, nullptr, nullptr, nullptr));
  return Points(res);
}

std::vector<Point> FruchtermanReingold(const igraph_t* graph, const ForceStart* start, Progress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  const double temperature = std::sqrt(static_cast<double>(n)) / 10;
  if (!start)
    return FruchtermanReingold(graph, kFrIterations, temperature, progress);
  IgraphMatrix res = MakeIgraphMatrix(n, 2);
  IgraphRun run(progress, kFrIterations);
  Bounds b = Prepare(*start, res);
  IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), true, kFrIterations, temperature,
                                                 IGRAPH_LAYOUT_AUTOGRID, nullptr, b.minx.get(), b.maxx.get(),
                                                 b.miny.get(), b.maxy.get()));
  return Points(res);
}

std::vector<Point> KamadaKawai(const igraph_t* graph, const ForceStart* start, Progress* progress)
{
  if (start)
    return HeldKamadaKawai(graph, *start, progress);
  const igraph_integer_t n = igraph_vcount(graph);
  IgraphMatrix res = MakeIgraphMatrix(n, 2);
  const igraph_integer_t iterations = 50 * n;
  // A check for each vertex's distances, then one an iteration.
  IgraphRun run(progress, n + iterations);
  const auto kkconst = static_cast<igraph_real_t>(n > 0 ? n : 1);
  IgraphCheck(igraph_layout_kamada_kawai(graph, res.get(), false, iterations, 0.0, kkconst, nullptr, nullptr, nullptr,
                                         nullptr, nullptr));
  return Points(res);
}

uint64_t KamadaKawaiBytes(int64_t n) { return static_cast<uint64_t>(n) * static_cast<uint64_t>(n) * 8 * 2; }
