// Saving and loading a graph file of 100,000 vertices and 1,000,000 edges,
// beside reading the same file's lines without parsing them.
//
// "vs_read" is the time of one operation over the time of that reading
// (targets: load within 5x, save within 3x). Load is measured without the
// repaint that Graph::load ends with: that is the picture's cost, not the
// file's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "BenchGraphs.h"
#include "ScratchFolder.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"

namespace {

using Clock = std::chrono::steady_clock;

Graph BigGraph() { return RandomPlane(100000, 1000000, 3, true); }

// The graph, its file in a scratch folder, and the time to read its lines.
struct Fixture {
  ScratchFolder folder;
  std::string file;
  Graph graph;
  double bytes = 0;
  double readSeconds = 0;

  Fixture()
  {
    file = folder.Path("big.csv");
    graph = BigGraph();
    WriteGraphFile(graph, file);
    bytes = static_cast<double>(std::filesystem::file_size(file));
    readSeconds = 1e30;
    for (int k = 0; k < 5; ++k) {
      const auto t0 = Clock::now();
      const TextLines lines = ReadLines(file);
      benchmark::DoNotOptimize(lines.lines.data());
      readSeconds = std::min(readSeconds, std::chrono::duration<double>(Clock::now() - t0).count());
    }
  }
};

Fixture& Big()
{
  static Fixture f;
  return f;
}

void Report(benchmark::State& state, double seconds)
{
  const Fixture& f = Big();
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(f.bytes) * state.iterations());
  state.counters["file_MB"] = f.bytes / 1e6;
  state.counters["vs_read"] = perRun / f.readSeconds;
}

void BM_ReadLines(benchmark::State& state)
{
  const Fixture& f = Big();
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const TextLines lines = ReadLines(f.file);
    benchmark::DoNotOptimize(lines.lines.data());
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
  }
  Report(state, seconds);
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load(benchmark::State& state)
{
  const Fixture& f = Big();
  double seconds = 0;
  for (auto _ : state) {
    auto g = std::make_unique<Graph>();
    const auto t0 = Clock::now();
    const TextLines lines = ReadLines(f.file);
    LoadLines(*g, lines.lines);
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    if (g->edges.size() != 1000000)
      state.SkipWithError("wrong edge count");
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  Report(state, seconds);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save(benchmark::State& state)
{
  Fixture& f = Big();
  const std::string file = f.folder.Path("saved.csv");
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    WriteGraphFile(f.graph, file);
    seconds += std::chrono::duration<double>(Clock::now() - t0).count();
  }
  Report(state, seconds);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file whose vertex line holds a number of the given size in bytes: the
// time of the refused load and the size of its message.
void BM_HugeNumber(benchmark::State& state)
{
  const std::string text = "V:a,1,2\r\nV:b," + std::string(static_cast<size_t>(state.range(0)), '9') + ",1\r\n";
  const TextLines lines = DecodeLines(std::string_view(text));
  size_t messageBytes = 0;
  for (auto _ : state) {
    Graph g;
    try {
      LoadLines(g, lines.lines);
      state.SkipWithError("loaded");
    } catch (const NumberFormatError& e) {
      messageBytes = std::strlen(e.what());
    }
  }
  state.counters["number_MB"] = static_cast<double>(state.range(0)) / (1 << 20);
  state.counters["message_bytes"] = static_cast<double>(messageBytes);
}
BENCHMARK(BM_HugeNumber)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
