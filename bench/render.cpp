// Cost of Draw for a large graph on a full-HD picture, beside a baseline that
// makes the same cairo and pango calls directly. The "ratio" counter of each
// Draw run is its time over the baseline's with the same labels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "BenchGraphs.h"
#include "DirectDraw.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

using bench::Direct;

constexpr int32_t N = 2000, M = 20000;
constexpr int32_t kHighlighted = 5;

Graph Sample(bool labels)
{
  Graph g = RandomPlane(N, M);
  g.appearance.showVertexLabels = labels;
  g.appearance.showEdgeLabels = labels;
  g.selection = {1, 2, 3};
  return g;
}

// Seconds per iteration of each baseline, by labels on or off.
std::map<bool, double> baseline;

template <class F>
double Run(benchmark::State& state, F&& draw)
{
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    draw();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.SetItemsProcessed(state.iterations() * (N + M));
  return spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_DirectCairo(benchmark::State& state)
{
  const bool labels = state.range(0) != 0;
  Picture img;
  img.Width = 1920;
  img.Height = 1080;
  Graph g = Sample(labels);
  Direct d(img.canvas().Context(), g, kHighlighted);
  baseline[labels] = Run(state, [&] {
    d.Draw();
    cairo_surface_flush(img.Surface());
  });
  state.counters["ms"] = baseline[labels] * 1e3;
}

void BM_Draw(benchmark::State& state)
{
  const bool labels = state.range(0) != 0;
  Picture img;
  img.Width = 1920;
  img.Height = 1080;
  Graph g = Sample(labels);
  Scene scene(g);
  scene.picture = &img;
  scene.highlightedEdge = kHighlighted;
  scene.fullRepaint = true;  // every element painted anew (the cached painting is measured in bench_paint)
  const double t = Run(state, [&] {
    scene.Draw();
    benchmark::DoNotOptimize(img.Data());
  });
  state.counters["ms"] = t * 1e3;
  if (baseline.count(labels))
    state.counters["ratio"] = t / baseline[labels];
}

BENCHMARK(BM_DirectCairo)->ArgName("labels")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->ArgName("labels")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectCairo)->ArgName("labels")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw)->ArgName("labels")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
