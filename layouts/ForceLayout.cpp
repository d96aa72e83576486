/*
 * Runs igraph's two force layouts and converts between its matrices and Point lists. Both entry
 * points follow the same path: with a start, Prepare fills the matrix and the bounds and igraph is
 * told to use them as its seed; without one, igraph chooses the start itself. Points then copies
 * the result out.
 */
#include "ForceLayout.h"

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

}  // namespace

std::vector<Point> FruchtermanReingold(const igraph_t* graph, const ForceStart* start, Progress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  IgraphMatrix res = MakeIgraphMatrix(n, 2);
  IgraphRun run(progress, kFrIterations);
  // The largest move in the first iteration, growing with the layout's size: 100 vertices give
  // 1.0.
  const double temperature = std::sqrt(static_cast<double>(n)) / 10;
  if (!start) {
    IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), false, kFrIterations, temperature,
                                                   IGRAPH_LAYOUT_AUTOGRID, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr));
  } else {
    Bounds b = Prepare(*start, res);
    IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), true, kFrIterations, temperature,
                                                   IGRAPH_LAYOUT_AUTOGRID, nullptr, b.minx.get(),
                                                   b.maxx.get(), b.miny.get(), b.maxy.get()));
  }
  return Points(res);
}

std::vector<Point> KamadaKawai(const igraph_t* graph, const ForceStart* start, Progress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  IgraphMatrix res = MakeIgraphMatrix(n, 2);
  // The limit scales with the graph: 10 vertices give 500 iterations, and the run below then
  // expects 510 checks.
  const igraph_integer_t iterations = 50 * n;
  // A check for each vertex's distances, then one an iteration.
  IgraphRun run(progress, n + iterations);
  // igraph requires a positive constant, so an empty graph passes 1 instead of 0.
  const auto kkconst = static_cast<igraph_real_t>(n > 0 ? n : 1);
  if (!start) {
    IgraphCheck(igraph_layout_kamada_kawai(graph, res.get(), false, iterations, 0.0, kkconst, nullptr, nullptr,
                                           nullptr, nullptr, nullptr));
  } else {
    Bounds b = Prepare(*start, res);
    IgraphCheck(igraph_layout_kamada_kawai(graph, res.get(), true, iterations, 0.0, kkconst, nullptr,
                                           b.minx.get(), b.maxx.get(), b.miny.get(), b.maxy.get()));
  }
  return Points(res);
}

uint64_t KamadaKawaiBytes(int64_t n)
{
  // Two n by n matrices of 8-byte doubles: 1000 vertices need 16,000,000 bytes. Casting before
  // multiplying keeps the product out of signed arithmetic; n must not be negative.
  return static_cast<uint64_t>(n) * static_cast<uint64_t>(n) * 8 * 2;
}
