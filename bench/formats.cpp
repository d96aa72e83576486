// Reading a GraphML file of 100,000 vertices and 1,000,000 edges (the
// program's own export) into a graph, beside igraph's own GraphML reader on
// the same file (what the library alone costs) and the program's graph file
// of the same graph.
//
// "vs_igraph" is the time of one reading over igraph_read_graph_graphml's
// with its attribute handler (labels, x and y read too); "vs_graph_file"
// over the graph file's load. The repaint after a load is left out.
//
// BM_RefuseBillionLaughs: the time to refuse an entity-expansion bomb, and
// the peak memory of the process after it ("peak_MB", run it alone to see
// the refusal's own).
//
// BM_ManyAttributes/N: one element with N attributes, refused before libxml2
// spends time on them that grows with their square; BM_AttributesAtTheBound:
// about 10 MB of elements of 255 attributes each, read.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchGraphs.h"
#include "ScratchFolder.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "bridge/Igraph.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "formats/Imported.h"
#include "model/GraphLib.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Fixture {
  ScratchFolder folder;
  std::string graphml, csv;
  double bytes = 0;
  double igraphSeconds = 0, graphFileSeconds = 0;

  Fixture()
  {
    graphml = folder.Path("big.graphml");
    csv = folder.Path("big.csv");
    const Graph g = RandomPlane(100000, 1000000, 3, true);
    ExportGraph(g, graphml, GraphMLFormat());
    WriteGraphFile(g, csv);
    bytes = static_cast<double>(std::filesystem::file_size(graphml));
    igraphSeconds = IgraphRead();
    graphFileSeconds = GraphFileLoad();
  }

  double IgraphRead() const
  {
    // igraph reads the labels and positions too only with its attribute handler.
    static const bool attributes = [] {
      igraph_set_attribute_table(&igraph_cattribute_table);
      return true;
    }();
    (void)attributes;
    IgraphSetup();
    const auto t0 = Clock::now();
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(graphml.c_str(), "rb"), std::fclose);
    igraph_t g;
    if (igraph_read_graph_graphml(&g, in.get(), 0) != IGRAPH_SUCCESS)
      std::abort();
    const double s = Seconds(t0);
    if (igraph_ecount(&g) != 1000000)
      std::abort();
    igraph_destroy(&g);
    return s;
  }

  double GraphFileLoad() const
  {
    auto g = std::make_unique<Graph>();
    const auto t0 = Clock::now();
    const TextLines lines = ReadLines(csv);
    LoadLines(*g, lines.lines);
    return Seconds(t0);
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
  state.counters["vs_igraph"] = perRun / f.igraphSeconds;
  state.counters["vs_graph_file"] = perRun / f.graphFileSeconds;
}

void BM_OpenGraphML(benchmark::State& state)
{
  const Fixture& f = Big();
  double seconds = 0;
  for (auto _ : state) {
    auto g = std::make_unique<Graph>();
    const auto t0 = Clock::now();
    Imported r = GraphMLFormat().read(f.graphml);
    const int64_t read = static_cast<int64_t>(r.edges.size()) + r.loops + r.parallel;
    AddImported(*g, std::move(r), Placement::AsInFile);
    seconds += Seconds(t0);
    state.PauseTiming();
    if (read != 1000000) {
      state.SkipWithError("wrong edge count");
      break;
    }
    g.reset();
    state.ResumeTiming();
  }
  Report(state, seconds);
}
BENCHMARK(BM_OpenGraphML)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_IgraphReadGraphML(benchmark::State& state)
{
  double seconds = 0;
  for (auto _ : state)
    seconds += Big().IgraphRead();
  Report(state, seconds);
}
BENCHMARK(BM_IgraphReadGraphML)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LoadGraphFile(benchmark::State& state)
{
  double seconds = 0;
  for (auto _ : state)
    seconds += Big().GraphFileLoad();
  Report(state, seconds);
}
BENCHMARK(BM_LoadGraphFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RefuseBillionLaughs(benchmark::State& state)
{
  std::string d = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n <!ENTITY l0 \"lol\">\n";
  for (int i = 1; i <= 9; ++i) {
    d += " <!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      d += "&l" + std::to_string(i - 1) + ";";
    d += "\">\n";
  }
  d += "]>\n<graphml><graph><node id=\"a\"><data key=\"l\">&l9;</data></node></graph></graphml>\n";
  const std::string file = (std::filesystem::temp_directory_path() / "nodwright-bench-laughs.graphml").string();
  std::ofstream(file) << d;
  for (auto _ : state) {
    try {
      GraphMLFormat().read(file);
      state.SkipWithError("read");
      break;
    } catch (const NumberFormatError&) {
    }
  }
  std::filesystem::remove(file);
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024;
}
BENCHMARK(BM_RefuseBillionLaughs)->Unit(benchmark::kMicrosecond);

std::string AttributesText(int n)
{
  std::string s;
  for (int i = 0; i < n; ++i)
    s += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  return s;
}

void ReadAll(benchmark::State& state, const std::string& text, bool refused)
{
  const std::string file = (std::filesystem::temp_directory_path() / "nodwright-bench-attributes.graphml").string();
  std::ofstream(file) << text;
  for (auto _ : state) {
    try {
      GraphMLFormat().read(file);
      if (refused) {
        state.SkipWithError("read");
        break;
      }
    } catch (const NumberFormatError&) {
      if (!refused) {
        state.SkipWithError("refused");
        break;
      }
    }
  }
  std::filesystem::remove(file);
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

void BM_ManyAttributes(benchmark::State& state)
{
  ReadAll(state,
          "<graphml><graph>\n<node id=\"a\"" + AttributesText(static_cast<int>(state.range(0))) +
              "/>\n</graph></graphml>\n",
          true);
}
BENCHMARK(BM_ManyAttributes)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AttributesAtTheBound(benchmark::State& state)
{
  const std::string attributes = AttributesText(255);
  std::string text = "<graphml><graph>\n";
  for (int k = 0; text.size() < 10'000'000; ++k)
    text += "<node id=\"n" + std::to_string(k) + "\"" + attributes + "/>\n";
  ReadAll(state, text + "</graph></graphml>\n", false);
}
BENCHMARK(BM_AttributesAtTheBound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
