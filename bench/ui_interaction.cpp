// Cost of the mouse paths: one Edges-mode move (nearest
// edge, vertex within reach, Draw, rubber band, the widget showing the picture)
// and one Select-mode drag step (MoveSelection, Draw, the widget) of the whole
// graph and of a 20-vertex selection, on a 1920 x 1080 drawing area. The widget
// shows what changed, as after every handler in the window. At 2,000 vertices /
// 20,000 edges each also runs with the grid shown (spacing 50), beside the
// same run without it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "BenchGraphs.h"
#include "editor/Document.h"
#include "ui/DrawingArea.h"
#include "ui/MainWindow.h"
#include "ui/Panels.h"

namespace {

// The window's document, drawing area and mode switch, found once.
Document* document = nullptr;
DrawingArea* area = nullptr;
RadioGroup* modes = nullptr;

void Fill(Graph& g, int32_t n, int32_t m, bool grid)
{
  document->scene().grid.shown = grid;
  g.vertices.vertices.clear();
  g.edges = EdgeList();
  g.selection.clear();
  document->scene().ClearMarks();
  AddSimpleRandomGraph(g, n, m);  // the graph that bench_paint draws
}

void Report(benchmark::State& state, int gridArg = -1)
{
  state.counters["vertices"] = static_cast<double>(state.range(0));
  state.counters["edges"] = static_cast<double>(state.range(1));
  if (gridArg >= 0)
    state.counters["grid"] = static_cast<double>(state.range(gridArg));
}

void BM_EdgesModeMove(benchmark::State& state)
{
  Graph& g = document->graph();
  Scene& scene = document->scene();
  Fill(g, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), state.range(2) != 0);
  modes->setCheckedIndex(1);
  scene.startVertex = g.vertices.Get(0);  // a pending edge: the rubber band is drawn too
  int32_t step = 0;
  for (auto _ : state) {
    const int32_t X = (step * 37) % 1920, Y = (step * 23) % 1080;
    ++step;
    document->tools().edges.Move(g, scene, {}, X, Y);
    area->ShowChangesNow();
  }
  Report(state, 2);
}

void BM_SelectModeDragStep(benchmark::State& state)
{
  Graph& g = document->graph();
  Fill(g, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), state.range(2) != 0);
  modes->setCheckedIndex(2);
  // A family just generated is wholly selected; drag it by the vertex nearest
  // the centre, back and forth, so that the whole graph stays on the picture.
  const VertexPtr grab = g.vertices.Get(g.vertices.NearestVertex(960, 540));
  const int32_t gx = static_cast<int32_t>(grab->x), gy = static_cast<int32_t>(grab->y);
  document->tools().select.Press(g, document->scene(), Button::Left, Modifier::Left, gx, gy);
  g.SelectAll();
  int32_t step = 0;
  for (auto _ : state) {
    const int32_t X = gx + (step % 2 ? 20 : -20), Y = gy;
    ++step;
    document->tools().select.Move(g, document->scene(), Modifier::Left, X, Y);
    area->ShowChangesNow();
  }
  Report(state, 2);
}

// A drag step of twenty vertices (the nearest to a point left of the centre,
// what a small rectangle there selects), labels off and on.
void BM_SelectModeDragOf20(benchmark::State& state)
{
  Graph& g = document->graph();
  Fill(g, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), state.range(3) != 0);
  g.appearance.showVertexLabels = g.appearance.showEdgeLabels = state.range(2) != 0;
  modes->setCheckedIndex(2);
  std::vector<std::pair<double, int32_t>> d;
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    d.push_back({std::hypot(v.x - 700, v.y - 500), i});
  }
  std::sort(d.begin(), d.end());
  const VertexPtr grab = g.vertices.Get(d[0].second);
  const int32_t gx = static_cast<int32_t>(grab->x), gy = static_cast<int32_t>(grab->y);
  document->tools().select.Press(g, document->scene(), Button::Left, Modifier::Left, gx, gy);
  g.selection.clear();
  for (size_t k = 0; k < 20 && k < d.size(); ++k)
    g.selection.push_back(d[k].second);
  int32_t step = 0;
  auto move = [&] {
    const int32_t X = gx + (step * 7) % 200 - 100, Y = gy + (step * 3) % 120 - 60;
    ++step;
    document->tools().select.Move(g, document->scene(), Modifier::Left, X, Y);
    area->ShowChangesNow();
  };
  move();  // the first step of a drag sets the still edges aside
  for (auto _ : state)
    move();
  document->tools().select.Release(g, document->scene());
  g.appearance.showVertexLabels = g.appearance.showEdgeLabels = false;
  Report(state, 3);
  state.counters["labels"] = static_cast<double>(state.range(2));
}

// The widget's share alone: showing the finished picture.
void BM_WidgetShowsPicture(benchmark::State& state)
{
  Graph& g = document->graph();
  Scene& scene = document->scene();
  Fill(g, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), false);
  scene.Draw();
  for (auto _ : state)
    area->repaint();
  Report(state);
}

BENCHMARK(BM_WidgetShowsPicture)->Args({200, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesModeMove)
    ->ArgsProduct({{200}, {2000}, {0}})
    ->ArgsProduct({{2000}, {20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectModeDragStep)
    ->ArgsProduct({{200}, {2000}, {0}})
    ->ArgsProduct({{2000}, {20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectModeDragOf20)
    ->ArgsProduct({{200}, {2000}, {0, 1}, {0}})
    ->ArgsProduct({{2000}, {20000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto doc = std::make_unique<Document>();
  auto w = std::make_unique<MainWindow>(*doc);
  w->show();
  area = w->findChild<DrawingArea*>("drawingArea");
  modes = w->findChild<RadioGroup*>("modeSwitch");
  area->setFixedSize(1920, 1080);
  w->adjustSize();
  QApplication::processEvents();
  document = doc.get();
  if (area->picture.Width != 1920 || area->picture.Height != 1080) {
    fprintf(stderr, "drawing area is %dx%d, not 1920x1080\n", area->picture.Width, area->picture.Height);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
