// Cost of the exports: the PDF of a large graph and the JPEG of a full-screen picture.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <random>

#include "BenchGraphs.h"
#include "model/GraphLib.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"

namespace {

// Puts the process id in the name, so that two runs at the same time write different files; ext
// brings its own dot.
std::string TempName(const char* ext)
{
  return (std::filesystem::temp_directory_path() / ("nodwright-bench-" + std::to_string(getpid()) + ext)).string();
}

// Target: under 1 s for 2,000 vertices and 20,000 edges.
void BM_PdfExport(benchmark::State& state)
{
  // The scene gets only a pointer to this picture, so the picture is declared first and outlives
  // the scene.
  Picture image;
  image.Width = 1920;
  image.Height = 1080;
  Graph g = RandomPlane(2000, 20000);
  Scene scene(g);
  scene.picture = &image;
  g.appearance.showVertexLabels = state.range(0) != 0;
  g.appearance.showEdgeLabels = state.range(0) != 0;
  const std::string name = TempName(".pdf");
  for (auto _ : state)
    ExportPdf(scene, name, 96);
  // Reads the size of the last export, so it has to come before the remove.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(name));
  // Rate with invert gives seconds per iteration; with a target of 1 s that is also the share of
  // it used, so 0.25 means 250 ms.
  state.counters["of_target"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::remove(name);
}
BENCHMARK(BM_PdfExport)->ArgName("labels")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Target: under 60 ms for a 1920 x 1080 picture.
void BM_JpegExport(benchmark::State& state)
{
  Picture image;
  image.Width = 1920;
  image.Height = 1080;
  Graph g = RandomPlane(300, 600);
  Scene scene(g);
  scene.picture = &image;
  // Painted once before the loop, so that the timing covers only SaveImageJpeg.
  scene.Draw();
  const std::string name = TempName(".jpg");
  for (auto _ : state)
    SaveImageJpeg(image, name);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(name));
  // Scaling the iterations by 0.060 makes 1 the target: 100 runs in 3 s give 3 / (100 * 0.060) =
  // 0.5.
  state.counters["of_target"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.060,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::remove(name);
}
BENCHMARK(BM_JpegExport)->Unit(benchmark::kMillisecond);

}  // namespace
