// Interactive painting on a 1920 x 1080 drawing area, with the cached Draw:
// an Edges-mode mouse move, a drag step of a 20-vertex selection, a move of the
// selection rectangle, a whole Draw beside the same cairo calls made directly,
// and the view: a drag of the whole graph, a pan step, a wheel zoom's preview
// and its exact picture (at a font size seen lately, and at a new one). Each runs at 2,000 vertices / 20,000 edges and 200 / 2,000, labels
// off and on; at 2,000 / 20,000 also with the grid shown (spacing 50), beside
// the same run without it. The guides of a 20-vertex drag are timed alone and
// in the drag step that the Select tool makes. The graph is what the random generator makes: vertices uniform
// over the whole area, distinct random pairs, default appearance (vertex size
// 50, edge width 10), so the picture is covered by vertices many times over.
// The gestures run again (named ...Styled) with every vertex and edge styled
// differently: random colours, sizes 20 to 60, shapes, widths 2 to 14, dashes.
// The gestures run again (named ...Spread) at 2,000 / 20,000 and 20,000 /
// 200,000 on today's scene (spread 1) and on the scene a user meets after
// View -> Fit on a large graph (spread 10): the same graph ten times wider,
// fitted to the area, so that discs are 5 px and edges 1 px, and every edge
// shows; their counter "strokes_per_edge" is how many lines the painting
// threads stroked per edge and event.
// Counter "ms" is the time of one event, what its handler does included
// (hit tests, selection move, Draw and overlay); "cpu_ms" the CPU time of all
// threads for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <time.h>

#include "BenchGraphs.h"
#include "DirectDraw.h"
#include "editor/Snapping.h"
#include "editor/Tools.h"
#include "model/ElementLook.h"
#include "model/GraphLib.h"
#include "paint/Painter.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

constexpr int32_t W = 1920, H = 1080;

// The count vertices nearest to (x, y): what a small rectangle there selects.
IndexList Nearest(const Graph& g, double x, double y, size_t count)
{
  std::vector<std::pair<double, int32_t>> d;
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    d.push_back({std::hypot(v.x - x, v.y - y), i});
  }
  std::sort(d.begin(), d.end());
  IndexList near;
  for (size_t k = 0; k < count && k < d.size(); ++k)
    near.push_back(d[k].second);
  return near;
}

// Every vertex and edge its own random style.
void StyleAll(Graph& g)
{
  std::mt19937 rng(11);
  auto colour = [&] { return static_cast<int32_t>(rng() & 0x00FFFFFF); };
  std::uniform_int_distribution<int32_t> size(20, 60), width(2, 14);
  for (const VertexPtr& v : g.vertices.vertices)
    v->EditData().style = VertexStyle{colour(), colour(), size(rng), static_cast<VertexShape>(rng() % 3)};
  for (int32_t k = 0; k < g.edges.size(); ++k)
    g.edges.EditData(k).style = EdgeStyle{colour(), width(rng), static_cast<EdgeDash>(rng() % 3)};
}

// The margin of View -> Fit.
constexpr double FitMargin = 20;

struct Shown {
  Picture img;
  Graph g;
  Scene scene{g};
  // Graph units per picture pixel of today's scene: a spread scene is fitted.
  double spread;

  Shown(int32_t n, int32_t m, bool labels, bool grid = false, bool styled = false, int32_t spreadBy = 1)
      : spread(spreadBy)
  {
    img.Width = W;
    img.Height = H;
    scene.picture = &img;
    scene.grid.shown = grid;
    AddSimpleRandomGraph(g, n, m);
    for (const VertexPtr& v : g.vertices.vertices) {
      v->x *= spread;
      v->y *= spread;
    }
    if (styled)
      StyleAll(g);
    g.appearance.showVertexLabels = labels;
    g.appearance.showEdgeLabels = labels;
    // Twenty vertices left of the centre.
    g.selection = Nearest(g, 700 * spread, 500 * spread, 20);
    if (spreadBy > 1)
      scene.Fit(FitMargin);
    scene.Draw();
  }
  // The lines stroked so far, by the cached painter or the full repaint.
  uint64_t Strokes() { return scene.paint.Get().Strokes() + img.canvas().Lines(); }
};

int32_t Vertices(const benchmark::State& s) { return static_cast<int32_t>(s.range(0)); }
bool Labels(const benchmark::State& s) { return s.range(1) != 0; }
bool Gridded(const benchmark::State& s) { return s.range(2) != 0; }

double ProcessSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The wall and CPU time (of all threads) spent in what it times.
struct Spent {
  double wall = 0, cpu = 0;
  template <class F>
  void In(F&& f)
  {
    const auto start = std::chrono::steady_clock::now();
    const double used = ProcessSeconds();
    f();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += ProcessSeconds() - used;
  }
  // Milliseconds per event of the benchmark.
  static double PerEvent(const benchmark::State& state, double seconds)
  {
    return seconds * 1e3 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  }
};

// Counters: "ms", the time of one event, and "cpu_ms", what all threads spent
// on it (the work done, which a busy machine varies less).
void Report(benchmark::State& state, const Spent& s)
{
  state.counters["ms"] = Spent::PerEvent(state, s.wall);
  state.counters["cpu_ms"] = Spent::PerEvent(state, s.cpu);
}

template <class F>
void Time(benchmark::State& state, F&& event)
{
  Spent s;
  s.In([&] {
    for (auto _ : state)
      event();
  });
  Report(state, s);
}

// Times the events as Time does, with the lines stroked per edge and event.
template <class F>
void TimeStrokes(benchmark::State& state, Shown& shown, F&& event)
{
  const uint64_t before = shown.Strokes();
  Time(state, event);
  const double events = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["strokes_per_edge"] =
      static_cast<double>(shown.Strokes() - before) / events / std::max(shown.g.edges.size(), 1);
}

// A pointer path of small steps back and forth over the area.
struct Path {
  int i = 0;
  std::pair<int32_t, int32_t> Next()
  {
    ++i;
    const int32_t x = 200 + (i * 7) % 1500, y = 150 + (i * 3) % 800;
    return {x, y};
  }
};

void EdgesMove(benchmark::State& state, bool styled, int32_t spread = 1)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state), styled, spread);
  Graph& g = s.g;
  Scene& scene = s.scene;
  Path p;
  // The window's move handler in Edges mode.
  TimeStrokes(state, s, [&] {
    auto [X, Y] = p.Next();
    const auto [gx, gy] = scene.view.ToGraph(X, Y);
    const int32_t k = g.NearestEdge(gx, gy);
    scene.highlightedEdge = k;
    if (k >= 0) {
      const int32_t n = VertexUnder(g.vertices, g.appearance, gx, gy);
      scene.hoverVertex = n >= 0 ? g.vertices.Get(n) : nullptr;
    }
    scene.SetRubberBand(scene.startVertex.get(), X, Y);
    scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  });
}

void BM_EdgesMove(benchmark::State& state) { EdgesMove(state, false); }
void BM_EdgesMoveStyled(benchmark::State& state) { EdgesMove(state, true); }
void BM_EdgesMoveSpread(benchmark::State& state) { EdgesMove(state, false, static_cast<int32_t>(state.range(3))); }

void DragStep(benchmark::State& state, bool styled, int32_t spread = 1)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state), styled, spread);
  Graph& g = s.g;
  Scene& scene = s.scene;
  scene.startVertex = g.vertices.Get(g.selection[0]);
  // The window's move handler in Select mode with the left button held.
  Path p;
  auto step = [&] {
    auto [X, Y] = p.Next();
    X = 500 + (X % 400);
    Y = 350 + (Y % 300);
    // Every selected vertex by the grabbed one's step, as the Select tool does.
    const auto [gx, gy] = scene.view.ToGraph(X, Y);
    g.MoveSelection(gx - scene.startVertex->x, gy - scene.startVertex->y);
    scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  };
  step();  // the first step of a drag sets the still edges aside
  TimeStrokes(state, s, step);
}

void BM_DragStep(benchmark::State& state) { DragStep(state, false); }
void BM_DragStepStyled(benchmark::State& state) { DragStep(state, true); }
void BM_DragStepSpread(benchmark::State& state) { DragStep(state, false, static_cast<int32_t>(state.range(3))); }

// The first step of a drag: a click selects one of two groups of twenty and
// moves it, so that every step starts a drag of another group.
void BM_DragStart(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  Graph& g = s.g;
  const IndexList left = g.selection, right = Nearest(g, 1300, 500, 20);
  int i = 0;
  Time(state, [&] {
    g.selection = i % 2 ? right : left;
    const int32_t step = (i++ / 2) % 2 ? -3 : 3;
    g.MoveSelection(step, step);
    s.scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  });
}

void BM_SelectorMove(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  Scene& scene = s.scene;
  Path p;
  Time(state, [&] {
    auto [X, Y] = p.Next();
    scene.SetSelector(100, 80, X, Y);
    scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  });
}

// A whole repaint (a setting changes each time, as with Apply in the appearance
// dialog), beside the same cairo calls made directly and the full-repaint path.
void BM_WholeDraw(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  Graph& g = s.g;
  Scene& scene = s.scene;
  scene.highlightedEdge = 5;
  const int mode = static_cast<int>(state.range(3));
  scene.fullRepaint = mode == 1;
  bench::Direct direct(s.img.canvas().Context(), g, scene.highlightedEdge);
  int flip = 0;
  Time(state, [&] {
    if (mode == 2) {
      direct.Draw();
      cairo_surface_flush(s.img.Surface());
    } else {
      g.appearance.edgeColor = (++flip & 1) ? 0x00FF0000 : 0x00FE0000;
      scene.Draw();
    }
    benchmark::DoNotOptimize(s.img.Data());
  });
  state.SetLabel(mode == 0 ? "cached Draw" : mode == 1 ? "full-repaint Draw" : "direct cairo");
  state.counters["threads"] = scene.paint.Get().Threads();
}

// A whole repaint as BM_WholeDraw's, on today's or the spread scene, by the
// cached painter with its threads (kind 0) or one thread (3), or the full
// repaint (1); "cpu_per_wall" is how many threads' time it took.
void BM_WholeDrawSpread(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state), false,
          static_cast<int32_t>(state.range(3)));
  Scene& scene = s.scene;
  const int mode = static_cast<int>(state.range(4));
  if (mode == 3)
    scene.paint.Use(1);
  scene.highlightedEdge = 5;
  scene.fullRepaint = mode == 1;
  scene.Draw();
  int flip = 0;
  Spent spent;
  const uint64_t before = s.Strokes();
  spent.In([&] {
    for (auto _ : state) {
      s.g.appearance.edgeColor = (++flip & 1) ? 0x00FF0000 : 0x00FE0000;
      scene.Draw();
      benchmark::DoNotOptimize(s.img.Data());
    }
  });
  Report(state, spent);
  const double events = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["strokes_per_edge"] =
      static_cast<double>(s.Strokes() - before) / events / std::max(s.g.edges.size(), 1);
  state.counters["cpu_per_wall"] = spent.wall > 0 ? spent.cpu / spent.wall : 0;
  state.counters["threads"] = mode == 1 ? 1 : scene.paint.Get().Threads();
  state.SetLabel(mode == 0 ? "cached Draw" : mode == 1 ? "full-repaint Draw" : "cached Draw, one thread");
}

// A drag of the whole graph (all selected) through the Select tool, by a few
// whole pixels per move, back and forth, after its first move. The graph fills
// the picture to its sides, or (Fitted) lies within it as after Fit with a
// margin wider than the drag.
void WholeGraphDrag(benchmark::State& state, bool fitted, bool styled = false, int32_t spread = 1)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state), styled, spread);
  if (fitted)
    s.scene.Fit(250);
  s.g.SelectAll();
  s.scene.Draw();
  SelectTool tool;
  const Vertex& grab = *s.g.vertices.vertices[0];
  const auto [gx, gy] = s.scene.view.ToScreen(grab.x, grab.y);
  int32_t x = TruncToPixel(gx), y = TruncToPixel(gy);
  tool.Press(s.g, s.scene, Button::Left, Modifier::Left, x, y);
  // The first move puts the grabbed vertex on the pointer: a step of a
  // fraction of a unit, painted whole. The steps after it are whole pixels.
  tool.Move(s.g, s.scene, Modifier::Left, x, y);
  int i = 0;
  TimeStrokes(state, s, [&] {
    const int dir = (i++ / 40) % 2 ? -1 : 1;
    x += 5 * dir;
    y += 2 * dir;
    tool.Move(s.g, s.scene, Modifier::Left, x, y);
    benchmark::DoNotOptimize(s.img.Data());
  });
  state.counters["shifted"] = s.scene.paint.Get().LastResult == DrawResult::Shifted;
}

void BM_WholeGraphDrag(benchmark::State& state) { WholeGraphDrag(state, false); }
void BM_WholeGraphDragFitted(benchmark::State& state) { WholeGraphDrag(state, true); }
void BM_WholeGraphDragStyled(benchmark::State& state) { WholeGraphDrag(state, false, true); }
void BM_WholeGraphDragSpread(benchmark::State& state)
{
  WholeGraphDrag(state, false, false, static_cast<int32_t>(state.range(3)));
}

// A pan step of a few view pixels (the scrollbars, a drag with Space held).
void PanStep(benchmark::State& state, bool fitted, bool styled = false, int32_t spread = 1)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state), styled, spread);
  if (fitted) {
    s.scene.Fit(250);
    s.scene.Draw();
  }
  int i = 0;
  TimeStrokes(state, s, [&] {
    const int dir = (i++ / 40) % 2 ? -1 : 1;
    s.scene.view.PanBy(6 * dir, -3 * dir);
    s.scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  });
  state.counters["shifted"] = s.scene.paint.Get().LastResult == DrawResult::Shifted;
}

void BM_PanStep(benchmark::State& state) { PanStep(state, false); }
void BM_PanStepFitted(benchmark::State& state) { PanStep(state, true); }
void BM_PanStepStyled(benchmark::State& state) { PanStep(state, false, true); }
void BM_PanStepSpread(benchmark::State& state) { PanStep(state, false, false, static_cast<int32_t>(state.range(3))); }

// One wheel step: the scaled preview of the last exact picture.
void BM_ZoomPreview(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  int i = 0;
  Time(state, [&] {
    const double z = s.scene.view.Zoom() * ((i++ / 5) % 2 ? 1 / 1.1 : 1.1);
    s.scene.PreviewZoom(z, 900, 500);
    benchmark::DoNotOptimize(s.img.Data());
  });
}

// The exact picture once the wheel stops: a whole threaded repaint at the new
// zoom. After each one, a whole repaint at that zoom for a setting's change
// (BM_WholeDraw's) is timed apart, so that "ratio" compares the two under the
// same load: "ms" and "cpu_ms" are the zoom's, "whole_ms" the other's.
void BM_ZoomExact(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  int i = 0, flip = 0;
  Spent zoom, whole;
  // Both zooms have been seen (their label sizes are known; ZoomExactNewFontSize
  // measures them anew each time).
  for (int k = 0; k < 2; ++k) {
    s.scene.view.ZoomAbout(s.scene.view.Zoom() * (i++ % 2 ? 1 / 1.1 : 1.1), 900, 500);
    s.scene.Draw();
  }
  for (auto _ : state) {
    zoom.In([&] {
      s.scene.view.ZoomAbout(s.scene.view.Zoom() * (i++ % 2 ? 1 / 1.1 : 1.1), 900, 500);
      s.scene.Draw();
    });
    whole.In([&] {
      s.g.appearance.edgeColor = (++flip & 1) ? 0x00FF0000 : 0x00FE0000;
      s.scene.Draw();
    });
    benchmark::DoNotOptimize(s.img.Data());
  }
  Report(state, zoom);
  state.counters["whole_ms"] = Spent::PerEvent(state, whole.wall);
  state.counters["ratio"] = whole.wall > 0 ? zoom.wall / whole.wall : 0;
}

// The same, each step to a zoom whose font size in pixels is none of the last
// few (27 to 37 px at the default 20 pt): every label is measured anew.
void BM_ZoomExactNewFontSize(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  const double zooms[] = {1.0, 1.08, 1.16, 1.24, 1.32, 1.40};
  int i = 0;
  Time(state, [&] {
    s.scene.view.ZoomAbout(zooms[++i % 6], 900, 500);
    s.scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  });
}

// A drag step of the twenty selected vertices as the Select tool makes it:
// the guides found among the other vertices and set as overlays, then the
// move and the Draw; beside BM_DragStep, which moves without them.
void BM_DragStepWithGuides(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, Labels(state), Gridded(state));
  Graph& g = s.g;
  Scene& scene = s.scene;
  scene.startVertex = g.vertices.Get(g.selection[0]);
  Path p;
  int guided = 0, steps = 0;
  auto step = [&] {
    auto [X, Y] = p.Next();
    X = 500 + (X % 400);
    Y = 350 + (Y % 300);
    const DragPlace to = PlaceDrag(g, *scene.startVertex, X, Y, scene.grid, GuideReach / scene.view.Zoom());
    scene.overlays.SetGuides(to.guides);
    guided += !to.guides.empty();
    ++steps;
    g.MoveSelection(to.x - scene.startVertex->x, to.y - scene.startVertex->y);
    scene.Draw();
    benchmark::DoNotOptimize(s.img.Data());
  };
  step();
  Time(state, step);
  state.counters["guided"] = steps > 0 ? static_cast<double>(guided) / steps : 0;
}

// The guides alone: where a drag step of twenty vertices among the others
// lands and what it lines up with, without painting.
void BM_Guides(benchmark::State& state)
{
  Shown s(Vertices(state), Vertices(state) * 10, false);
  const Vertex& grab = *s.g.vertices.Get(s.g.selection[0]);
  Path p;
  Time(state, [&] {
    auto [X, Y] = p.Next();
    benchmark::DoNotOptimize(PlaceDrag(s.g, grab, 500 + (X % 400), 350 + (Y % 300), s.scene.grid, GuideReach));
  });
}

void Sizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({"vertices", "labels", "grid"});
  for (int64_t n : {2000, 200})
    for (int64_t labels : {0, 1})
      for (int64_t grid : {0, 1}) {
        if (grid && n != 2000)
          continue;
        b->Args({n, labels, grid});
      }
  b->Unit(benchmark::kMillisecond);
}

// The styled gestures: both sizes, labels off and on, without the grid.
void StyledSizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({"vertices", "labels", "grid"});
  for (int64_t n : {2000, 200})
    for (int64_t labels : {0, 1})
      b->Args({n, labels, 0});
  b->Unit(benchmark::kMillisecond);
}

void WholeSizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({"vertices", "labels", "grid", "kind"});
  for (int64_t n : {2000, 200})
    for (int64_t labels : {0, 1})
      for (int64_t grid : {0, 1})
        for (int64_t kind : {2, 0, 1}) {
          if (grid && (n != 2000 || kind == 2))
            continue;
          b->Args({n, labels, grid, kind});
        }
  b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

// Today's scene and the spread one at 2,000 / 20,000 and 20,000 / 200,000.
void SpreadSizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({"vertices", "labels", "grid", "spread"});
  for (int64_t n : {2000, 20000})
    for (int64_t labels : {0, 1})
      for (int64_t spread : {1, 10})
        b->Args({n, labels, 0, spread});
  // (By wall time: the painting threads' work does not show in the caller's CPU time.)
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3);
}

void WholeSpreadSizes(benchmark::internal::Benchmark* b)
{
  b->ArgNames({"vertices", "labels", "grid", "spread", "kind"});
  for (int64_t n : {2000, 20000})
    for (int64_t labels : {0, 1})
      for (int64_t spread : {1, 10})
        for (int64_t kind : {0, 3, 1})
          b->Args({n, labels, 0, spread, kind});
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3);
}

BENCHMARK(BM_EdgesMove)->Apply(Sizes);
BENCHMARK(BM_DragStep)->Apply(Sizes);
BENCHMARK(BM_DragStepWithGuides)->Apply(Sizes);
BENCHMARK(BM_Guides)->ArgName("vertices")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStart)->Apply(Sizes);
BENCHMARK(BM_SelectorMove)->Apply(Sizes);
BENCHMARK(BM_WholeDraw)->Apply(WholeSizes);
BENCHMARK(BM_WholeGraphDrag)->Name("WholeGraphDrag")->Apply(Sizes);
BENCHMARK(BM_PanStep)->Name("PanStep")->Apply(Sizes);
BENCHMARK(BM_WholeGraphDragFitted)->Name("WholeGraphDragFitted")->Apply(Sizes);
BENCHMARK(BM_PanStepFitted)->Name("PanStepFitted")->Apply(Sizes);
BENCHMARK(BM_EdgesMoveStyled)->Apply(StyledSizes);
BENCHMARK(BM_DragStepStyled)->Apply(StyledSizes);
BENCHMARK(BM_WholeGraphDragStyled)->Name("WholeGraphDragStyled")->Apply(StyledSizes);
BENCHMARK(BM_PanStepStyled)->Name("PanStepStyled")->Apply(StyledSizes);
BENCHMARK(BM_DragStepSpread)->Name("DragStepSpread")->Apply(SpreadSizes);
BENCHMARK(BM_WholeDrawSpread)->Name("WholeDrawSpread")->Apply(WholeSpreadSizes);
BENCHMARK(BM_PanStepSpread)->Name("PanStepSpread")->Apply(SpreadSizes);
BENCHMARK(BM_WholeGraphDragSpread)->Name("WholeGraphDragSpread")->Apply(SpreadSizes);
BENCHMARK(BM_EdgesMoveSpread)->Name("EdgesMoveSpread")->Apply(SpreadSizes);
BENCHMARK(BM_ZoomPreview)->Name("ZoomPreview")->Apply(Sizes);
BENCHMARK(BM_ZoomExact)->Name("ZoomExact")->Apply(Sizes)->MinTime(2);
BENCHMARK(BM_ZoomExactNewFontSize)->Name("ZoomExactNewFontSize")->Apply(Sizes);

}  // namespace
