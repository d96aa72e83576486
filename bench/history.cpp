// Cost of one undo step on a graph of 2,000 vertices and 20,000 edges, next to
// the cost of one plain copy of that graph ("copies") and a 60 Hz frame ("frame_pct");
// and on a graph of 4,000,000 edges, the bytes that a transform step of a few
// hundred selected vertices holds and the time of its Commit, Undo and Redo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "BenchGraphs.h"
#include "editor/History.h"
#include "model/GraphLib.h"

namespace {

constexpr int32_t N = 2000;
constexpr int32_t M = 20000;
constexpr double FrameNs = 1e9 / 60;

Graph Big()
{
  Graph g = RandomPlane(N, M, 11, true);
  for (int32_t i = 0; i < N; i += 2)
    g.selection.push_back(i);
  return g;
}

// Nanoseconds of one copy of the vertices (as values), edges and selection: the
// least that any snapshot of the whole graph costs.
double CopyNs(const Graph& g)
{
  double best = 1e300;
  for (int r = 0; r < 30; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<Vertex> vs;
    vs.reserve(g.vertices.vertices.size());
    for (const VertexPtr& v : g.vertices.vertices)
      vs.push_back(*v);
    EdgeList es = g.edges;
    IndexList sel = g.selection;
    benchmark::DoNotOptimize(vs.data());
    benchmark::DoNotOptimize(es.labels.data());
    benchmark::DoNotOptimize(sel.data());
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  return best;
}

template <class F>
void RunSteps(benchmark::State& state, F action)
{
  Graph g = Big();
  const double copy = CopyNs(g);
  History h;
  int64_t i = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    h.Begin(g);
    action(g, i++);
    benchmark::DoNotOptimize(h.Commit(g));
  }
  const auto t1 = std::chrono::steady_clock::now();
  const double per =
      std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(state.iterations());
  state.counters["step_us"] = per / 1000;
  state.counters["copy_us"] = copy / 1000;
  state.counters["copies"] = per / copy;
  state.counters["frame_pct"] = 100 * per / FrameNs;
  state.counters["history_MB"] = static_cast<double>(h.Bytes()) / (1 << 20);
}

// A click that changes nothing (Edges mode on empty space with nothing pending).
void BM_StepUnchanged(benchmark::State& state)
{
  RunSteps(state, [](Graph&, int64_t) {});
}
BENCHMARK(BM_StepUnchanged);

// A click in Select mode that adds a vertex to the selection.
void BM_StepSelect(benchmark::State& state)
{
  RunSteps(state, [](Graph& g, int64_t i) {
    if (i % 2 == 0)
      g.selection.push_back(1);
    else
      g.selection.pop_back();
  });
}
BENCHMARK(BM_StepSelect);

// An edge drawn between two vertices.
void BM_StepAddEdge(benchmark::State& state)
{
  RunSteps(state, [](Graph& g, int64_t i) { g.edges.Add("", static_cast<int32_t>(i % N), N - 1); });
}
BENCHMARK(BM_StepAddEdge);

// A drag of half the vertices.
void BM_StepDrag(benchmark::State& state)
{
  RunSteps(state, [](Graph& g, int64_t i) {
    const double d = i % 2 == 0 ? 3 : -3;
    for (int32_t k : g.selection)
      g.vertices.Get(k)->move(d, d);
  });
}
BENCHMARK(BM_StepDrag);

// A vertex placed and its label changed, everything else kept: vertices copied once.
void BM_StepAddVertex(benchmark::State& state)
{
  RunSteps(state, [](Graph& g, int64_t i) { g.AddVertex(static_cast<double>(i % 1000), 5); });
}
BENCHMARK(BM_StepAddVertex);

// Undo and redo of a step that changed the edges.
void BM_UndoThenRedo(benchmark::State& state)
{
  Graph g = Big();
  const double copy = CopyNs(g);
  History h;
  h.Begin(g);
  g.edges.Add("", 0, 1);
  h.Commit(g);
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    h.Undo(g);
    h.Redo(g);
  }
  const auto t1 = std::chrono::steady_clock::now();
  const double per =
      std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(state.iterations()) / 2;
  state.counters["restore_us"] = per / 1000;
  state.counters["copies"] = per / copy;
  state.counters["frame_pct"] = 100 * per / FrameNs;
}
BENCHMARK(BM_UndoThenRedo);

// 200,020 vertices on a grid, each joined to the next twenty: 4,000,000 edges.
Graph Huge()
{
  constexpr int32_t reach = 20, edges = 4'000'000, n = edges / reach + reach;
  Graph g;
  g.vertices.vertices.reserve(n);
  for (int32_t i = 0; i < n; ++i)
    g.vertices.Add("", std::make_shared<Vertex>(3.0 * (i % 500), 3.0 * (i / 500)));
  for (int32_t i = 0; g.edges.size() < edges; ++i)
    for (int32_t k = 1; k <= reach && g.edges.size() < edges; ++k)
      g.edges.Add("", i, i + k);
  return g;
}

// A run of 300 neighbours, chosen afresh for each step.
void SelectRun(Graph& g, std::mt19937& rng)
{
  const int32_t first = std::uniform_int_distribution<int32_t>(0, g.vertices.size() - 300)(rng);
  g.selection.clear();
  for (int32_t i = 0; i < 300; ++i)
    g.selection.push_back(first + i);
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Clique and stable-set steps in turn (argument 0), or complement steps (1),
// on the huge graph: the time of Begin + Commit alone, the bytes held per step,
// and the steps that the default bounds keep (of 100, or 20 complements); then the time of one Undo
// and one Redo, averaged over undoing and redoing all of them.
void BM_HugeTransformSteps(benchmark::State& state)
{
  const bool complement = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    Graph g = Huge();
    std::mt19937 rng(3);
    History h;
    double commitMs = 0;
    const int steps = complement ? 20 : 100;  // a complement rebuilds the whole edge list: slow
    for (int i = 0; i < steps; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      h.Begin(g);
      const auto t1 = std::chrono::steady_clock::now();
      SelectRun(g, rng);
      if (complement)
        g.Complement();
      else if (i % 2 == 0)
        g.MakeClique();
      else
        g.MakeStable();
      const auto t2 = std::chrono::steady_clock::now();
      h.Commit(g);
      commitMs += Ms(t0, t1) + Ms(t2, std::chrono::steady_clock::now());
    }
    const size_t kept = h.Steps();
    const double bytes = static_cast<double>(h.Bytes());
    const auto u0 = std::chrono::steady_clock::now();
    while (h.Undo(g)) {
    }
    const auto u1 = std::chrono::steady_clock::now();
    while (h.Redo(g)) {
    }
    const auto u2 = std::chrono::steady_clock::now();
    state.counters["steps_kept"] = static_cast<double>(kept);
    state.counters["history_MB"] = bytes / (1 << 20);
    state.counters["MB_per_step"] = bytes / (1 << 20) / static_cast<double>(std::max<size_t>(kept, 1));
    state.counters["commit_ms"] = commitMs / steps;
    state.counters["undo_ms"] = Ms(u0, u1) / static_cast<double>(std::max<size_t>(kept, 1));
    state.counters["redo_ms"] = Ms(u1, u2) / static_cast<double>(std::max<size_t>(kept, 1));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HugeTransformSteps)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
