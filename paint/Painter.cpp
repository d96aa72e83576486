// The cached painter's Draw, phase by phase (README.md), and what it records of each frame.
#include "paint/Painter.h"
#include "model/Labels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "base/Errors.h"
#include "model/GraphLib.h"
#include "paint/FrameDiff.h"
#include "paint/MarksPaint.h"
#include "paint/MaskCache.h"
#include "paint/PaintCache.h"
#include "paint/PaintParts.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/CairoPtr.h"
#include "render/Layer.h"
#include "render/Picture.h"

using namespace painting;

Painter::Painter(int threads)
{
  if (threads <= 0)
    threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 12u));
  pool = std::make_unique<BandPool>(threads);
  masks = std::make_unique<MaskCache>(threads);
  // Several thin bands per thread share uneven work out.
  bands = threads == 1 ? 1 : threads * 2;
}

Painter::~Painter() = default;

int Painter::Threads() const { return pool->Threads(); }

uint64_t Painter::Strokes() const
{
  uint64_t n = 0;
  for (const auto& w : works)
    n += w->canvas.Lines();
  return n + masks->Strokes();
}

void Painter::Forget()
{
  last.valid = false;
  last.overlays.clear();
  ground.valid = false;
  hasStatic = false;
  snapped = false;
}

void Painter::Layers(int32_t w, int32_t h, cairo_surface_t* pic)
{
  if (w != lw || h != lh || !edgesAll) {
    for (auto* l : {&edgesAll, &edgesStatic}) {
      l->reset();
      *l = std::make_unique<Layer>();
      (*l)->MakeOwn(w, h, bands);
    }
    // Every layer is painted on these, wide like a whole painting.
    works.clear();
    const int32_t rows = h / bands + 1;
    for (int t = 0; t < pool->Threads(); ++t)
      works.push_back(Band::Work(w, h, rows, Picture::GuardFor(w)));
    lw = w;
    lh = h;
  }
  if (!picture || picture->surface != pic) {
    picture = std::make_unique<Layer>();
    picture->Make(pic, bands);
  }
}

void Painter::Record(const Scene& sc)
{
  const Graph& g = sc.graph;
  last.valid = true;
  last.cfg = look;
  last.view = view;
  last.grid = sc.grid;
  last.lines = gridLines;
  last.pos.resize(g.vertices.vertices.size());
  last.exact.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i) {
    last.pos[i] = At(view, *g.vertices.vertices[i]);
    last.exact[i] = {g.vertices.vertices[i]->x, g.vertices.vertices[i]->y};
  }
  last.mid = mid;
  if (last.sel != g.selection)
    last.sel = g.selection;
  last.highlighted.reset();
  const int32_t n = g.vertices.size(), m = g.edges.size();
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (g.edges.EndsAreVertices(static_cast<size_t>(sc.highlightedEdge), n)) {
      const Pos a = last.pos[static_cast<size_t>(s)], z = last.pos[static_cast<size_t>(t)];
      last.highlighted = Line{a.first, a.second, z.first, z.second,
                              Clamp32(int64_t{2} * WidthOf(static_cast<size_t>(sc.highlightedEdge)))};
    }
  }
  auto mark = [&](const auto& v) {
    return v ? std::optional<VertexMark>{VertexMark{At(view, *v), LookOfMark(g, *v)}} : std::nullopt;
  };
  last.start = mark(sc.startVertex);
  last.hover = mark(sc.hoverVertex);
  if (last.vlook != vlook)
    last.vlook = vlook;
  if (last.elook != elook)
    last.elook = elook;
}

void Painter::SyncCanvas(const Scene& sc) const
{
  const Graph& g = sc.graph;
  // The canvas is left as the full repaint leaves it.
  const Appearance& c = look;
  Canvas& cv = sc.picture->canvas();
  cv.Dpi(view.Dpi());
  if ((c.showVertexLabels && g.vertices.size() > 0) || (ShowsEdgeLabels(c) && g.edges.size() > 0))
    cv.FontSize(c.fontSize);
  cv.PenColor(c.selectedOutlineColor);
  cv.BrushColor(c.selectedFillColor);
  cv.PenWidth(c.vertexSize);
}

bool Painter::Draw(const Scene& sc)
{
  // Layers and record may be half made: drop them (which also frees their
  // memory) and let the caller paint in full.
  auto drop = [&] {
    Forget();
    masks->Clear();
    edgesAll.reset();
    edgesStatic.reset();
    works.clear();
    picture.reset();
    snapshot.reset();
    ground = Ground{};
    lw = lh = 0;
    return false;
  };
  try {
    return DrawCached(sc);
  } catch (const std::bad_alloc&) {
    return drop();
  } catch (const EOutOfMemory&) {
    return drop();  // a surface that cairo could not make
  }
}

bool Painter::Begin(const Scene& sc)
{
  const Graph& g = sc.graph;
  view = sc.view;
  look = ScreenLook(g.appearance, view);
  snapped = false;
  // A negative width is ignored by the canvas, so the picture would depend on
  // what was drawn before: only the full repaint keeps that.
  if (look.edgeWidth < 0 || look.vertexSize < 0)
    return false;
  Picture& img = *sc.picture;
  img.FollowControl();
  img.canvas();
  cairo_surface_t* pic = img.Surface();
  const int32_t W = img.PictureWidth(), H = img.PictureHeight();
  if (!pic || W <= 0 || H <= 0)
    return false;
  Layers(W, H, pic);
  Place(g);
  if (ownNegative)  // as a negative width in the look
    return false;
  gridLines = LinesOf(sc.grid, view, W, H);
  for (Layer* l : {edgesAll.get(), edgesStatic.get(), picture.get()})
    l->Dpi(view.Dpi());
  for (auto& work : works)
    work->canvas.Dpi(view.Dpi());
  return true;
}

bool Painter::DrawCached(const Scene& sc)
{
  if (!Begin(sc)) {
    Forget();
    return false;
  }
  const FrameDiff diff = Difference(sc);
  Tiles strips;
  DrawResult result = Decide(sc, diff, strips);
  // The overlays now, stroked over the picture where it is painted under them.
  std::vector<OverlayLine> now = OverlayLines(sc.overlays, view, sc.graph.appearance, look.vertexSize);
  const std::vector<OverlayLine> pins = PinMarkLines(sc.graph, view, sc.PinsShown());
  now.insert(now.end(), pins.begin(), pins.end());
  // A shift under the grid, which stays: its pixels come from the ground,
  // painted with the whole repaint when there is none.
  groundStep = groundWanted = false;
  if (result == DrawResult::Shifted && now.empty() && last.overlays.empty()) {
    groundStep = ground.valid;  // (a pan moves the grid along: its lines are mended the same way)
    // (Asked once till the next whole repaint: the vertices cover the grid's lines, or not.)
    groundWanted = !ground.valid && !gridStrips.Empty() && !groundRefused && GroundPays(sc);
    groundRefused = !ground.valid && !gridStrips.Empty() && !groundWanted;
    if (groundWanted)
      result = DrawResult::Whole;
  }
  Tiles dirty;
  if (result != DrawResult::Whole && !MarkDirty(sc, result == DrawResult::Shifted, strips, dirty))
    result = DrawResult::Whole;
  if (result == DrawResult::Whole && groundStep)
    groundWanted = true;
  bool overlays = true;
  if (result == DrawResult::Whole) {
    groundStep = false;
    DrawWhole(sc);
    Record(sc);
    sc.picture->Changed(0, 0, lw, lh);
  } else {
    overlays = MarkOverlays(sc, dirty, now);
    result = DrawParts(sc, dirty, result == DrawResult::Shifted);
    if (!groundStep && (result != DrawResult::Nothing || overlays))
      ground.valid = false;
  }
  LastResult = result;
  Finish(sc, std::move(now), overlays);
  return true;
}
