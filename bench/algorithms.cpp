// The algorithm runner: recording a run's steps on 20,000 vertices and
// 200,000 edges (target: at most 1 s), and moving between its steps on 2,000
// vertices and 20,000 edges (target: at most 16 ms a move, a frame).
#include <benchmark/benchmark.h>

#include <random>

#include "BenchGraphs.h"
#include "algorithms/Catalogue.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

const Graph& Large()
{
  static const Graph g = RandomPlane(20000, 200000);
  return g;
}

const Graph& Medium()
{
  static const Graph g = RandomPlane(2000, 20000);
  return g;
}

void Recorded(benchmark::State& state, const char* name)
{
  const Graph& g = Large();
  const Algorithm& a = *FindAlgorithm(name);
  for (auto _ : state) {
    Recording r = Record(a, g, {0});
    benchmark::DoNotOptimize(r.Count());
    state.counters["steps"] = r.Count();
    state.counters["changes"] = static_cast<double>(r.Changes());
  }
}

void BM_RecordBfs(benchmark::State& state) { Recorded(state, "bfs"); }
void BM_RecordDijkstra(benchmark::State& state) { Recorded(state, "distances"); }
void BM_RecordKruskal(benchmark::State& state) { Recorded(state, "kruskal"); }
void BM_RecordPrim(benchmark::State& state) { Recorded(state, "prim"); }

// Jumps to random steps, far and near, as a slider or First and Last do;
// and single steps back, the dearest single move without kept states.
void Moves(benchmark::State& state, const char* name, bool single)
{
  Recording r = Record(*FindAlgorithm(name), Medium(), {0});
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> pick(0, r.Count() - 1);
  r.Show(r.Count() - 1);
  for (auto _ : state) {
    r.Show(single ? (r.At() == 0 ? r.Count() - 1 : r.At() - 1) : pick(rng));
    benchmark::DoNotOptimize(r.Shown().vertices.data());
  }
  state.counters["steps"] = r.Count();
}

void BM_JumpBfs(benchmark::State& state) { Moves(state, "bfs", false); }
void BM_JumpDijkstra(benchmark::State& state) { Moves(state, "distances", false); }
void BM_JumpKruskal(benchmark::State& state) { Moves(state, "kruskal", false); }
void BM_StepBackDijkstra(benchmark::State& state) { Moves(state, "distances", true); }

// A step forward shown on the drawing area's picture: the move and the
// cached painter's whole repaint with the marks over it.
void BM_StepAndRepaintBfs(benchmark::State& state)
{
  Graph g = RandomPlane(2000, 20000);
  Recording r = Record(*FindAlgorithm("bfs"), g, {0});
  Picture img;
  img.Width = 1280;
  img.Height = 720;
  Scene scene(g);
  scene.picture = &img;
  scene.marks = &r.Shown();
  r.Show(0);
  scene.Draw();
  for (auto _ : state) {
    r.Show(r.At() + 1 == r.Count() ? 0 : r.At() + 1);
    scene.Draw();
  }
}

}  // namespace

BENCHMARK(BM_StepAndRepaintBfs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordBfs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordDijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordKruskal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordPrim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpBfs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JumpDijkstra)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JumpKruskal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepBackDijkstra)->Unit(benchmark::kMicrosecond);
