// Cost of the selection transforms, the group delete and the internal
// clipboard on large graphs. Each benchmark runs its operation at full size
// and at half the work (for the transforms, whose work is the number of
// pairs, 1414 selected vertices in place of 2000) and prints both times and
// their ratio: where the work doubles, the time should about double.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

#include "model/GraphLib.h"

namespace {

// glibc raises its mmap threshold after a large block is freed, so the
// smaller run would reuse warm memory while the larger one pays for fresh
// pages. A fixed threshold makes both runs pay for their pages alike.
const int fixedMmapThreshold = mallopt(M_MMAP_THRESHOLD, 64 << 10);

// n vertices spread over a 1920 x 1080 drawing area.
Graph Spread(int32_t n, uint32_t seed)
{
  Graph g;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(0, 1920), y(0, 1080);
  for (int32_t i = 0; i < n; ++i)
    g.AddVertex(x(rng), y(rng));
  return g;
}

// m random edges, smaller index first, as the generators store them.
void RandomEdges(Graph& g, int32_t m, uint32_t seed)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int32_t> pick(0, g.vertices.size() - 1);
  for (int32_t e = 0; e < m; ++e) {
    int32_t s = pick(rng), t = pick(rng);
    while (t == s)
      t = pick(rng);
    g.edges.Add("", std::min(s, t), std::max(s, t));
  }
}

double Seconds(const std::function<void()>& f)
{
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs op on graphs built by make(half) and make(full), best of the
// iterations; the benchmark's time is the full-size time.
void HalfAndFull(benchmark::State& state, int32_t full, int32_t half, const std::function<Graph(int32_t)>& make,
                 const std::function<void(Graph&)>& op, const char* what)
{
  double bestHalf = 1e300, bestFull = 1e300;
  int64_t items = 0;
  for (auto _ : state) {
    Graph small = make(half);
    const double h = Seconds([&] { op(small); });
    Graph whole = make(full);
    const int64_t before = whole.edges.size() + whole.vertices.size();
    const double f = Seconds([&] { op(whole); });
    items = std::max<int64_t>(before, whole.edges.size() + whole.vertices.size());
    benchmark::DoNotOptimize(whole.edges.sources.data());
    state.SetIterationTime(f);
    bestHalf = std::min(bestHalf, h);
    bestFull = std::min(bestFull, f);
  }
  state.counters["half_ms"] = bestHalf * 1e3;
  state.counters["full_ms"] = bestFull * 1e3;
  state.counters["ratio"] = bestFull / bestHalf;
  state.SetLabel(what);
  benchmark::DoNotOptimize(items);
}

void BM_MakeClique(benchmark::State& state)
{
  HalfAndFull(
      state, 2000, 1414,
      [](int32_t n) {
        Graph g = Spread(n, 1);
        g.SelectAll();
        return g;
      },
      [](Graph& g) { g.MakeClique(); }, "2000 selected, no edges: clique");
}
BENCHMARK(BM_MakeClique)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_Complement(benchmark::State& state)
{
  HalfAndFull(
      state, 2000, 1414,
      [](int32_t n) {
        // Half of all pairs joined: about 1,000,000 edges among 2000 vertices.
        Graph g = Spread(n, 2);
        std::mt19937 rng(3);
        const int64_t pairs = int64_t{n} * (n - 1) / 2, wanted = pairs / 2;
        std::bernoulli_distribution keep(static_cast<double>(wanted) / static_cast<double>(pairs));
        for (int32_t i = 0; i < n; ++i)
          for (int32_t j = i + 1; j < n; ++j)
            if (keep(rng))
              g.edges.Add("", i, j);
        g.SelectAll();
        return g;
      },
      [](Graph& g) { g.Complement(); }, "2000 selected, ~1,000,000 edges: complement");
}
BENCHMARK(BM_Complement)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MakeStable(benchmark::State& state)
{
  HalfAndFull(
      state, 200000, 100000,
      [](int32_t m) {
        // m random edges among 2000 vertices, the first 1000 selected.
        Graph g = Spread(2000, 6);
        RandomEdges(g, m, 7);
        for (int32_t i = 0; i < 1000; ++i)
          g.selection.push_back(i);
        return g;
      },
      [](Graph& g) { g.MakeStable(); }, "1000 of 2000 selected, 200000 edges: stable set");
}
BENCHMARK(BM_MakeStable)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DeleteSelected(benchmark::State& state)
{
  HalfAndFull(
      state, 20000, 10000,
      [](int32_t n) {
        Graph g = Spread(n, 4);
        RandomEdges(g, n * 10, 5);
        for (int32_t i = 0; i < n; i += 2)
          g.selection.push_back(i);
        return g;
      },
      [](Graph& g) { g.DeleteSelected(); }, "every other of 20000 vertices, 200000 edges: delete");
}
BENCHMARK(BM_DeleteSelected)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CopyPaste(benchmark::State& state)
{
  HalfAndFull(
      state, 10000, 5000,
      [](int32_t n) {
        Graph g = Spread(n, 6);
        RandomEdges(g, n * 10, 7);
        g.SelectAll();
        return g;
      },
      [](Graph& g) {
        g.CopySelection();
        g.Paste();
      },
      "10000 vertices, 100000 edges: copy, paste");
}
BENCHMARK(BM_CopyPaste)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
