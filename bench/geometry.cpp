// Cost of the hit tests that every Edges-mode mouse move runs.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchGraphs.h"
#include "model/GraphLib.h"

namespace {

void BM_VertexWithin(benchmark::State& state)
{
  Graph g = RandomPlane(static_cast<int32_t>(state.range(0)), 0);
  int32_t x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.vertices.VertexWithin(x % 1920, 500, 50));
    // 37 shares no factor with 1920, so the query visits all 1920 columns before one repeats.
    x += 37;
  }
  // An item is one vertex, which makes the rates for 200 and 2000 vertices comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VertexWithin)->Arg(200)->Arg(2000);

void BM_NearestEdge(benchmark::State& state)
{
  Graph g = RandomPlane(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(0) * 10));
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.NearestEdge(x, 500));
    x += 37;
    // Wraps on reaching 52 * 37 = 1924, so the same 52 positions from 0 to 1887 repeat.
    if (x > 1920)
      x = 0;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_NearestEdge)->Arg(200)->Arg(2000);

}  // namespace
