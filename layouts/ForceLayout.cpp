#include "ForceLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr igraph_integer_t kFrIterations = 500;

struct TBounds {
  TIgraphVector minx, maxx, miny, maxy;
};

// The start positions in the matrix, and each vertex's bounds: its own place
// for a fixed vertex, the free area for the others.
TBounds Prepare(const TForceStart& start, TIgraphMatrix& res)
{
  const auto n = static_cast<igraph_integer_t>(start.positions.size());
  TBounds b{IgraphVector(n), IgraphVector(n), IgraphVector(n), IgraphVector(n)};
  for (igraph_integer_t i = 0; i < n; ++i) {
    const TPoint& p = start.positions[static_cast<size_t>(i)];
    MATRIX(*res.get(), i, 0) = p.x;
    MATRIX(*res.get(), i, 1) = p.y;
    const bool fixed = start.fixed[static_cast<size_t>(i)] != 0;
    VECTOR(*b.minx.get())[i] = fixed ? p.x : start.bounds.left;
    VECTOR(*b.maxx.get())[i] = fixed ? p.x : start.bounds.right;
    VECTOR(*b.miny.get())[i] = fixed ? p.y : start.bounds.top;
    VECTOR(*b.maxy.get())[i] = fixed ? p.y : start.bounds.bottom;
  }
  return b;
}

std::vector<TPoint> Points(const TIgraphMatrix& res)
{
  const igraph_integer_t n = igraph_matrix_nrow(res.get());
  std::vector<TPoint> out(static_cast<size_t>(n));
  for (igraph_integer_t i = 0; i < n; ++i)
    out[static_cast<size_t>(i)] = {MATRIX(*res.get(), i, 0), MATRIX(*res.get(), i, 1)};
  return out;
}

}  // namespace

std::vector<TPoint> FruchtermanReingold(const igraph_t* graph, const TForceStart* start, TProgress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  TIgraphMatrix res = IgraphMatrix(n, 2);
  TIgraphRun run(progress, kFrIterations);
  const double temperature = std::sqrt(static_cast<double>(n)) / 10;
  if (!start) {
    IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), false, kFrIterations, temperature,
                                                   IGRAPH_LAYOUT_AUTOGRID, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr));
  } else {
    TBounds b = Prepare(*start, res);
    IgraphCheck(igraph_layout_fruchterman_reingold(graph, res.get(), true, kFrIterations, temperature,
                                                   IGRAPH_LAYOUT_AUTOGRID, nullptr, b.minx.get(),
                                                   b.maxx.get(), b.miny.get(), b.maxy.get()));
  }
  return Points(res);
}

std::vector<TPoint> KamadaKawai(const igraph_t* graph, const TForceStart* start, TProgress* progress)
{
  const igraph_integer_t n = igraph_vcount(graph);
  TIgraphMatrix res = IgraphMatrix(n, 2);
  const auto kkconst = static_cast<igraph_real_t>(n > 0 ? n : 1);
  // igraph 0.10.2 frees stray pointers when Kamada–Kawai is interrupted, so it
  // runs uninterrupted in parts, each going on from where the last stopped
  // (the method keeps no state between iterations but the positions), with
  // the cancel checked between them.
  constexpr int kParts = 10;
  const igraph_integer_t part = std::max<igraph_integer_t>(5 * n, 1);
  TIgraphRun run(nullptr);
  std::optional<TBounds> b;
  if (start)
    b = Prepare(*start, res);
  for (int i = 0; i < kParts; ++i) {
    if (progress && progress->Cancelled())
      throw ECancelled();
    IgraphCheck(igraph_layout_kamada_kawai(graph, res.get(), start || i > 0, part, 0.0, kkconst, nullptr,
                                           b ? b->minx.get() : nullptr, b ? b->maxx.get() : nullptr,
                                           b ? b->miny.get() : nullptr, b ? b->maxy.get() : nullptr));
    if (progress)
      progress->Report(static_cast<double>(i + 1) / kParts);
  }
  return Points(res);
}

uint64_t KamadaKawaiBytes(int64_t n)
{
  return static_cast<uint64_t>(n) * static_cast<uint64_t>(n) * 8 * 2;
}
