// Reading and writing GraphML whose every vertex and edge carries three
// attributes (a text, a whole number and a real or a truth value), beside
// python-igraph's reader and writer of the same file, run by
// bench/igraph_graphml.py (the best of three runs each).
//
// "vs_python_igraph" is the time of one of ours over python-igraph's; the
// target is at most 2. "igraph_s" is python-igraph's time in seconds. Without
// python3 and python-igraph the comparison is left out and the label says so.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "BenchGraphs.h"
#include "ScratchFolder.h"
#include "formats/Formats.h"
#include "formats/GraphML.h"
#include "formats/Imported.h"
#include "model/GraphLib.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kVertices = 20000;
constexpr int32_t kEdges = 100000;

double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

Graph WithAttributes()
{
  Graph g;
  AddSimpleRandomGraph(g, kVertices, kEdges, 11);
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    Attributes& a = g.vertices.vertices[static_cast<size_t>(i)]->EditData().attributes;
    a.Set("club", AttributeType::String, i % 2 ? "Mr. Hi" : "Officer");
    a.Set("rank", AttributeType::Int, std::to_string(i % 97));
    a.Set("score", AttributeType::Double, std::to_string(i * 0.125));
  }
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    Attributes& a = g.edges.EditData(k).attributes;
    a.Set("weight", AttributeType::Double, std::to_string(1 + k % 13 * 0.5));
    a.Set("kind", AttributeType::String, k % 3 ? "friend" : "rival, \"old\"");
    a.Set("strong", AttributeType::Boolean, k % 2 ? "true" : "false");
  }
  return g;
}

struct Fixture {
  ScratchFolder folder;
  std::string file = folder.Path("attributes.graphml");
  Graph g = WithAttributes();
  double readSeconds = 0, writeSeconds = 0;  // python-igraph's; 0: not measured
  std::string missing;

  Fixture()
  {
    ExportGraph(g, file, GraphMLFormat());
    const std::string script = std::string(NODWRIGHT_BENCH_DIR) + "/igraph_graphml.py";
    const std::string command =
        "/usr/bin/python3 '" + script + "' '" + file + "' '" + folder.Path("igraph.graphml") + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p.get()))
      out += buf;
    std::istringstream lines(out);
    std::string word;
    double value = 0;
    while (lines >> word >> value) {
      if (word == "read")
        readSeconds = value;
      else if (word == "write")
        writeSeconds = value;
    }
    if (readSeconds <= 0 || writeSeconds <= 0)
      missing = "python3 with python-igraph is missing: no comparison";
  }
};

Fixture& Shared()
{
  static Fixture f;
  return f;
}

void Report(benchmark::State& state, double seconds, double igraph)
{
  const Fixture& f = Shared();
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(f.file)) / 1e6;
  if (igraph <= 0) {
    state.SetLabel(f.missing);
    return;
  }
  state.counters["igraph_s"] = igraph;
  state.counters["vs_python_igraph"] = seconds / static_cast<double>(state.iterations()) / igraph;
}

void BM_ReadGraphMLWithAttributes(benchmark::State& state)
{
  const Fixture& f = Shared();
  double seconds = 0;
  for (auto _ : state) {
    auto g = std::make_unique<Graph>();
    const auto t0 = Clock::now();
    AddImported(*g, GraphMLFormat().read(f.file), Placement::AsInFile);
    seconds += Seconds(t0);
    state.PauseTiming();
    if (g->edges.size() != f.g.edges.size() || !g->edges.Data(0) || g->edges.Data(0)->attributes.items.size() != 3) {
      state.SkipWithError("the attributes were not read");
      break;
    }
    g.reset();
    state.ResumeTiming();
  }
  Report(state, seconds, f.readSeconds);
}
BENCHMARK(BM_ReadGraphMLWithAttributes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_WriteGraphMLWithAttributes(benchmark::State& state)
{
  const Fixture& f = Shared();
  const std::string out = f.folder.Path("ours.graphml");
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ExportGraph(f.g, out, GraphMLFormat());
    seconds += Seconds(t0);
  }
  Report(state, seconds, f.writeSeconds);
}
BENCHMARK(BM_WriteGraphMLWithAttributes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
