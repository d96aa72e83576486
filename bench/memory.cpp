// Memory per vertex and per edge of the graph, at 1 M edges: as the elements
// were laid out before they carried data of their own ("before": a vertex of
// position and label, three parallel edge arrays), as they are now without
// data, and now with data on every element (for information). Counted with
// glibc's allocator statistics, so the allocator's rounding is included. The
// ratios now / before show whether carrying nothing still costs nothing.
// BM_OpenedBesideIgraph: the graph as the graph file's reader leaves it, at
// 1 M and 10 M edges, beside igraph_t of the same edges.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "bridge/Igraph.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"

namespace {

constexpr int32_t kVertices = 100000;
constexpr int32_t kEdges = 1000000;

// The layout before per-element data.
struct PlainVertex {
  double x = 0.0, y = 0.0;
  std::string label;
};
struct PlainGraph {
  std::vector<std::shared_ptr<PlainVertex>> vertices;
  std::vector<int32_t> sources, targets;
  std::vector<std::string> labels;
};

// A fixed mmap threshold, so that every run places its arrays alike (glibc
// raises the threshold after a large block is freed).
const int fixedMmapThreshold = mallopt(M_MMAP_THRESHOLD, 64 << 10);

// Bytes in use: heap blocks and mapped ones.
int64_t Held()
{
  const struct mallinfo2 m = mallinfo2();
  return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

// Bytes that make leaves held, over count elements.
template <class T>
double PerElement(const std::function<std::unique_ptr<T>()>& make, int64_t count)
{
  malloc_trim(0);
  const int64_t before = Held();
  std::unique_ptr<T> held = make();
  const int64_t after = Held();
  benchmark::DoNotOptimize(held.get());
  return static_cast<double>(after - before) / static_cast<double>(count);
}

std::unique_ptr<PlainGraph> PlainVertices()
{
  auto g = std::make_unique<PlainGraph>();
  for (int32_t i = 0; i < kVertices; ++i) {
    auto v = std::make_shared<PlainVertex>();
    v->x = i;
    v->y = i;
    v->label = "V" + std::to_string(i);
    g->vertices.push_back(std::move(v));
  }
  return g;
}

std::unique_ptr<PlainGraph> PlainEdges()
{
  auto g = std::make_unique<PlainGraph>();
  for (int32_t k = 0; k < kEdges; ++k) {
    g->labels.push_back("E" + std::to_string(k));
    g->sources.push_back(k % kVertices);
    g->targets.push_back((k * 7 + 1) % kVertices);
  }
  return g;
}

std::unique_ptr<Graph> Vertices(bool withData)
{
  auto g = std::make_unique<Graph>();
  for (int32_t i = 0; i < kVertices; ++i) {
    g->AddVertex(i, i);
    if (withData) {
      VertexData& d = g->vertices.vertices.back()->EditData();
      d.style.fillColor = i;
      d.style.shape = VertexShape::Square;
      d.attributes.Set("club", AttributeType::String, "Mr. Hi");
    }
  }
  return g;
}

std::unique_ptr<Graph> Edges(bool withData)
{
  auto g = std::make_unique<Graph>();
  for (int32_t k = 0; k < kEdges; ++k) {
    g->edges.Add("", k % kVertices, (k * 7 + 1) % kVertices);
    if (withData) {
      EdgeData& d = g->edges.EditData(k);
      d.style.width = 3;
      d.attributes.Set("weight", AttributeType::Double, "1.5");
    }
  }
  return g;
}

void BM_MemoryPerElement(benchmark::State& state)
{
  benchmark::DoNotOptimize(fixedMmapThreshold);
  double vBefore = 0, vNow = 0, vData = 0, eBefore = 0, eNow = 0, eData = 0;
  for (auto _ : state) {
    vBefore = PerElement<PlainGraph>(PlainVertices, kVertices);
    vNow = PerElement<Graph>([] { return Vertices(false); }, kVertices);
    vData = PerElement<Graph>([] { return Vertices(true); }, kVertices);
    eBefore = PerElement<PlainGraph>(PlainEdges, kEdges);
    eNow = PerElement<Graph>([] { return Edges(false); }, kEdges);
    eData = PerElement<Graph>([] { return Edges(true); }, kEdges);
  }
  state.counters["vertex_B_before"] = vBefore;
  state.counters["vertex_B_now"] = vNow;
  state.counters["vertex_now/before"] = vNow / vBefore;
  state.counters["vertex_B_with_data"] = vData;
  state.counters["edge_B_before"] = eBefore;
  state.counters["edge_B_now"] = eNow;
  state.counters["edge_now/before"] = eNow / eBefore;
  state.counters["edge_B_with_data"] = eData;
}
BENCHMARK(BM_MemoryPerElement)->Iterations(1)->Unit(benchmark::kMillisecond);

// The graph as Open leaves it, at 1 M and 10 M edges with one vertex to ten
// edges and default labels, beside igraph_t of the same ends in the same run:
// bytes per edge of the edge list, per vertex of the vertex list, and of the
// whole graph per edge for both.
void BM_OpenedBesideIgraph(benchmark::State& state)
{
  benchmark::DoNotOptimize(fixedMmapThreshold);
  const auto edges = static_cast<int32_t>(state.range(0));
  const int32_t vertices = edges / 10;
  std::string text;
  {
    Graph g;
    for (int32_t i = 0; i < vertices; ++i)
      g.AddVertex(i % 1000, i / 1000);
    for (int32_t k = 0; k < edges; ++k)
      g.edges.Add("", k % vertices, static_cast<int32_t>((int64_t{k} * 7 + 1) % vertices));
    text = GraphFileText(g);
  }
  const TextLines lines = DecodeLines(std::string_view(text));
  std::vector<std::string_view> vertexLines;  // and the settings: all but the edges
  for (const std::string_view line : lines.lines)
    if (!line.starts_with("E:"))
      vertexLines.push_back(line);
  double whole = 0, vertex = 0, edge = 0, igraph = 0;
  for (auto _ : state) {
    whole = PerElement<Graph>(
        [&] {
          auto g = std::make_unique<Graph>();
          LoadLines(*g, lines.lines);
          return g;
        },
        edges);
    vertex = PerElement<Graph>(
        [&] {
          auto g = std::make_unique<Graph>();
          LoadLines(*g, vertexLines);
          return g;
        },
        vertices);
    edge = (whole * edges - vertex * vertices) / edges;
    malloc_trim(0);
    const int64_t before = Held();
    igraph_vector_int_t ends;
    igraph_vector_int_init(&ends, 2 * int64_t{edges});
    for (int32_t k = 0; k < edges; ++k) {
      VECTOR(ends)[2 * k] = k % vertices;
      VECTOR(ends)[2 * k + 1] = static_cast<igraph_integer_t>((int64_t{k} * 7 + 1) % vertices);
    }
    igraph_t ig;
    igraph_create(&ig, &ends, vertices, IGRAPH_UNDIRECTED);
    igraph_vector_int_destroy(&ends);
    igraph = static_cast<double>(Held() - before) / edges;
    igraph_destroy(&ig);
  }
  state.counters["edge_B"] = edge;
  state.counters["vertex_B"] = vertex;
  state.counters["graph_B_per_edge"] = whole;
  state.counters["igraph_t_B_per_edge"] = igraph;
  state.counters["graph/igraph_t"] = whole / igraph;
}
BENCHMARK(BM_OpenedBesideIgraph)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
