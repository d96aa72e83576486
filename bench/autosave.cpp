// The pause the window's thread sees per autosave of a graph of 200,000
// vertices and 2,000,000 edges: the snapshot taken and the writer started
// (target: at most 50 ms), beside the write that the writer's thread does.
// The first autosave also maps the copy's memory; the later ones reuse it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "BenchGraphs.h"
#include "ScratchFolder.h"
#include "editor/Recovery.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Fixture {
  ScratchFolder folder;
  Graph graph = RandomPlane(200000, 2000000, 5, true);
};

Fixture& Big()
{
  static Fixture f;
  return f;
}

void BM_AutosavePause(benchmark::State& state)
{
  Fixture& f = Big();
  RecoveryStore store((f.folder.path() / "nodwright").string());
  double pause = 0, longest = 0, write = 0;
  for (auto _ : state) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    Clock::time_point end;
    const auto t0 = Clock::now();
    store.Write(f.graph, {"/home/u/net.csv", "", 0}, [&](const std::string&) {
      std::lock_guard lock(m);
      end = Clock::now();
      done = true;
      cv.notify_one();
    });
    const auto t1 = Clock::now();
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
    pause += std::chrono::duration<double>(t1 - t0).count();
    longest = std::max(longest, std::chrono::duration<double>(t1 - t0).count());
    write += std::chrono::duration<double>(end - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pause_ms"] = 1e3 * pause / n;
  state.counters["pause_longest_ms"] = 1e3 * longest;
  state.counters["background_write_ms"] = 1e3 * write / n;
  store.Remove();
}
BENCHMARK(BM_AutosavePause)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
