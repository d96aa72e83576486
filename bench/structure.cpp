// Selections by structure and the properties on large graphs: the components
// touching the selection of a 100,000-edge graph (target: at most 20 ms).
#include <benchmark/benchmark.h>

#include "BenchGraphs.h"
#include "structure/Properties.h"
#include "structure/SelectStructure.h"

namespace {

Graph Large(int32_t n, int32_t m)
{
  Graph g;
  AddSimpleRandomGraph(g, n, m);
  g.selection = {0, n / 2, n - 1};
  return g;
}

void BM_ComponentsOfSelection(benchmark::State& state)
{
  // Sparse enough to have many components.
  const Graph g = Large(120000, 100000);
  size_t selected = 0;
  for (auto _ : state)
    selected = ComponentsOfSelection(g).selection.size();
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_ComponentsOfSelection)->Unit(benchmark::kMillisecond);

void BM_NeighboursOfSelection(benchmark::State& state)
{
  const Graph g = Large(50000, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(NeighboursOfSelection(g));
}
BENCHMARK(BM_NeighboursOfSelection)->Unit(benchmark::kMillisecond);

void BM_ShortestPath(benchmark::State& state)
{
  const Graph g = Large(50000, 100000);
  for (auto _ : state)
    benchmark::DoNotOptimize(ShortestPathOfSelection(g));
}
BENCHMARK(BM_ShortestPath)->Unit(benchmark::kMillisecond);

// What the properties panel computes after each change, for 20,000 edges:
// with diameter and girth (1,000 vertices, the most that has them) and
// without (20,000 vertices).
void BM_Properties(benchmark::State& state)
{
  const Graph g = Large(static_cast<int32_t>(state.range(0)), 20000);
  for (auto _ : state)
    benchmark::DoNotOptimize(PropertiesOf(g));
}
BENCHMARK(BM_Properties)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
