// Cost of drawing and exporting a three-vertex graph whose vertex size and edge
// width reach far beyond the picture, beside the same graph at default sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "formats/GraphFile.h"
#include "model/GraphLib.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/Picture.h"

namespace {

// The vertex centres lie inside an 800 x 600 picture in both cases, so the runs differ only in the
// two sizes.
Graph Small(bool huge)
{
  Graph g;
  // 2147483647 is the largest signed 32-bit integer, the extreme for a size held in that type.
  const std::string_view brush = huge ? "vertexbrushsize=2147483647" : "vertexbrushsize=50";
  const std::string_view edge = huge ? "edgesize=2147483647" : "edgesize=10";
  // Edges name their ends by zero-based vertex position: E0 joins V0 and V1, E1 joins V1 and V2.
  LoadLines(g, {brush, edge, "V:V0,100,100", "V:V1,300,200", "V:V2,200,400", "E:E0,0,1", "E:E1,1,2"});
  return g;
}

std::string Temp(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void BM_DrawFarSizes(benchmark::State& state)
{
  Picture img;
  img.Width = 800;
  img.Height = 600;
  Graph g = Small(state.range(0) != 0);
  Scene scene(g);
  scene.picture = &img;
  scene.fullRepaint = true;
  for (auto _ : state) {
    scene.Draw();
    // Makes the pixels count as used, so the compiler cannot drop the drawing as dead work.
    benchmark::DoNotOptimize(img.Data());
  }
}

void BM_PdfFarSizes(benchmark::State& state)
{
  Picture img;
  img.Width = 800;
  img.Height = 600;
  Graph g = Small(state.range(0) != 0);
  Scene scene(g);
  scene.picture = &img;
  const std::string name = Temp("nodwright-bench-far.pdf");
  for (auto _ : state)
    ExportPdf(scene, name, 96);
  // Every iteration writes to the same name, so one remove after the timed loop is enough.
  std::filesystem::remove(name);
}

void BM_SvgFarSizes(benchmark::State& state)
{
  Graph g = Small(state.range(0) != 0);
  const std::string name = Temp("nodwright-bench-far.svg");
  // Takes the graph and the size directly, so this case needs no scene or picture.
  for (auto _ : state)
    SaveToSvg(g, name, 800, 600);
  std::filesystem::remove(name);
}

// Argument 0 runs the default sizes and 1 the huge ones.
BENCHMARK(BM_DrawFarSizes)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfFarSizes)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgFarSizes)->ArgName("huge")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
