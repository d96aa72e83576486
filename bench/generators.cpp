// The generators' own work, without painting (no drawing area, so Draw does
// nothing). Each figure comes with its ratio to the same family at half the size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "generators/Generators.h"
#include "model/GraphLib.h"
#include "model/Random.h"

namespace {

using Generator = std::function<void(Graph&, const Site&, int32_t)>;

// Seconds that one call on a new graph takes; the graph is freed afterwards, untimed.
double Once(const Generator& gen, int32_t n)
{
  Graph g;
  Random seeded(12345);
  Site site;
  site.random = &seeded;
  const auto start = std::chrono::steady_clock::now();
  gen(g, site, n);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(g.edges.size());
  return took.count();
}

void Measure(benchmark::State& state, const Generator& gen, int32_t n)
{
  double full = 0, half = 0;
  for (auto _ : state) {
    const double t = Once(gen, n);
    full += t;
    half += Once(gen, n / 2);
    state.SetIterationTime(t);
  }
  Graph g;
  gen(g, Site{}, n);
  state.counters["edges"] = static_cast<double>(g.edges.size());
  state.counters["half_size_s"] = half / static_cast<double>(state.iterations());
  state.counters["ratio_to_half"] = full / half;
}

int64_t Pairs(int64_t n) { return n * (n - 1) / 2; }

void BM_RandomGnmQuarter(benchmark::State& state)
{
  // A quarter of the pairs: drawn directly.
  Measure(
      state,
      [](Graph& g, const Site& site, int32_t n) {
        generators::RandomGnm(g, site, n, static_cast<int32_t>(Pairs(n) / 4), 800, 600);
      },
      static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_RandomGnmQuarter)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RandomGnmNineTenths(benchmark::State& state)
{
  // Nine tenths of the pairs: the missing tenth is drawn, then complemented.
  // The complement finds vertices by position; in a wide rectangle no two lie
  // within a pixel or two, so every wanted pair gets its edge.
  Measure(
      state,
      [](Graph& g, const Site& site, int32_t n) {
        generators::RandomGnm(g, site, n, static_cast<int32_t>(Pairs(n) * 9 / 10), 100000, 100000);
      },
      static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_RandomGnmNineTenths)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Complete(benchmark::State& state)
{
  Measure(
      state, [](Graph& g, const Site& site, int32_t n) { generators::Complete(g, site, n, 500); },
      static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_Complete)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
