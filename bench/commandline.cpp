// The command line's generate and convert to a graph file, as a script runs
// them: nothing is painted, so the time is the family's, the reading and the
// writing. The target: ten million edges in under ten seconds.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "app/CommandLine.h"

namespace {

void Run(benchmark::State& state, const std::vector<std::string>& args)
{
  std::ostringstream out, err;
  if (RunCommandLine(args, out, err) != 0)
    state.SkipWithError(err.str().c_str());
}

// generate random N M ... -o g.csv
void BM_GenerateRandomToGraphFile(benchmark::State& state)
{
  ScratchFolder scratch;
  const std::string n = std::to_string(state.range(0)), m = std::to_string(state.range(1));
  for (auto _ : state)
    Run(state, {"generate", "random", n, m, "1920", "1080", "--seed", "7", "-o", scratch.Path("g.csv")});
  state.counters["edges"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_GenerateRandomToGraphFile)
    ->Args({1000000, 10000000})
    ->Args({100000, 1000000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// generate complete N 400 -o k.csv
void BM_GenerateCompleteToGraphFile(benchmark::State& state)
{
  ScratchFolder scratch;
  for (auto _ : state)
    Run(state, {"generate", "complete", std::to_string(state.range(0)), "400", "-o", scratch.Path("k.csv")});
}
BENCHMARK(BM_GenerateCompleteToGraphFile)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// convert g.csv g2.csv of a graph file of N vertices and M edges, made untimed.
void BM_ConvertGraphFile(benchmark::State& state)
{
  ScratchFolder scratch;
  const std::string in = scratch.Path("g.csv");
  Run(state, {"generate", "random", std::to_string(state.range(0)), std::to_string(state.range(1)), "1920", "1080",
              "--seed", "7", "-o", in});
  for (auto _ : state)
    Run(state, {"convert", in, scratch.Path("g2.csv")});
}
BENCHMARK(BM_ConvertGraphFile)->Args({1000000, 10000000})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
