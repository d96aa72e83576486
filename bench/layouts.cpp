// Fruchterman–Reingold of a 2,000-vertex, 20,000-edge graph (target: at most
// 1 s), beside python-igraph's layout_fruchterman_reingold of the same graph
// in the same run: both figures and their ratio are printed as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "BenchGraphs.h"
#include "formats/Layout.h"
#include "layouts/Arrange.h"
#include "model/Random.h"

namespace {

constexpr int32_t kVertices = 2000;
constexpr int32_t kEdges = 20000;

Graph Hairball()
{
  Graph g;
  AddSimpleRandomGraph(g, kVertices, kEdges);
  return g;
}

// Seconds that python-igraph takes for one layout of g (the best of three),
// or a negative number when it cannot run.
double PythonIgraphSeconds(const Graph& g)
{
  char dir[] = "/tmp/nodwright-bench-XXXXXX";
  if (!mkdtemp(dir))
    return -1;
  const std::string edges = std::string(dir) + "/edges.txt";
  {
    std::ofstream out(edges);
    for (int32_t k = 0; k < g.edges.size(); ++k)
      out << g.edges.sources[static_cast<size_t>(k)] << " " << g.edges.targets[static_cast<size_t>(k)] << "\n";
  }
  const std::string command =
      "/usr/bin/python3 -c \"import igraph, time\n"
      "g = igraph.Graph(n=" +
      std::to_string(g.vertices.size()) + ", edges=[tuple(map(int, l.split())) for l in open('" + edges +
      "')])\n"
      "best = 1e9\n"
      "for _ in range(3):\n"
      "    t = time.perf_counter(); g.layout_fruchterman_reingold(); best = min(best, time.perf_counter() - t)\n"
      "print(best)\" 2>/dev/null";
  double seconds = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    if (std::fscanf(p, "%lf", &seconds) != 1)
      seconds = -1;
    pclose(p);
  }
  std::remove(edges.c_str());
  std::remove(dir);
  return seconds;
}

void BM_FruchtermanReingold(benchmark::State& state)
{
  Graph g = Hairball();
  Random rnd(1);
  const Rect area{0, 0, 1920, 1080};
  double ours = 1e9;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Arrange(g, Arrangement::ForceDirected, area, nullptr, &rnd);
    ours = std::min(ours, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  const double python = PythonIgraphSeconds(g);
  state.counters["ours_s"] = ours;
  state.counters["python_igraph_s"] = python;
  if (python > 0)
    state.counters["ours_over_python"] = ours / python;
}
BENCHMARK(BM_FruchtermanReingold)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FruchtermanReingoldOfAPart(benchmark::State& state)
{
  Graph g = Hairball();
  for (int32_t v = 0; v < kVertices / 10; ++v)
    g.selection.push_back(v * 10);
  const Rect area{0, 0, 1920, 1080};
  for (auto _ : state)
    Arrange(g, Arrangement::ForceDirected, area);
}
BENCHMARK(BM_FruchtermanReingoldOfAPart)->Unit(benchmark::kMillisecond)->Iterations(3);

// Open's layout of a file without positions (a 10,000-vertex random graph and
// a few isolated vertices, in several components), and Arrange's force layout
// of the same graph: each component is laid out on its own and packed.
Graph Sparse()
{
  Graph g;
  AddSimpleRandomGraph(g, 10000, 15000);
  for (int i = 0; i < 5; ++i)
    g.AddVertex(0, 0);
  return g;
}

void BM_FruchtermanReingoldInComponents(benchmark::State& state)
{
  Graph g = Sparse();
  Random rnd(1);
  const Rect area{0, 0, 1920, 1080};
  for (auto _ : state)
    Arrange(g, Arrangement::ForceDirected, area, nullptr, &rnd);
}
BENCHMARK(BM_FruchtermanReingoldInComponents)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenWithoutPositionsInComponents(benchmark::State& state)
{
  const Graph g = Sparse();
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (int32_t k = 0; k < g.edges.size(); ++k)
    edges.emplace_back(g.edges.sources[static_cast<size_t>(k)], g.edges.targets[static_cast<size_t>(k)]);
  for (auto _ : state)
    benchmark::DoNotOptimize(LayOut(g.vertices.size(), edges, 1920, 1080));
}
BENCHMARK(BM_OpenWithoutPositionsInComponents)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
