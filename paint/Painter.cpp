// The cached painter's Draw: the difference from the last frame and the choice of what to repaint; see Painter.h.
#include "Labels.h"
#include "Painter.h"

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

#include "CairoPtr.h"
#include "Errors.h"
#include "GraphLib.h"
#include "Image.h"
#include "Inks.h"
#include "Layer.h"
#include "MarksPaint.h"
#include "PaintCache.h"
#include "PaintParts.h"
#include "Painting.h"
#include "Scene.h"

using namespace painting;

Painter::Painter(int threads)
{
  if (threads <= 0)
    threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 12u));
  pool = std::make_unique<BandPool>(threads);
  inks = std::make_unique<Inks>(threads);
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
  return n + inks->Strokes();
}

void Painter::Forget()
{
  last.valid = false;
  last.overlays.clear();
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
  if (last.sel != g.selection)
    last.sel = g.selection;
  last.hasH = false;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (s >= 0 && s < n && t >= 0 && t < n) {
      const Pos a = last.pos[static_cast<size_t>(s)], z = last.pos[static_cast<size_t>(t)];
      last.hasH = true;
      last.hl = {a.first, a.second, z.first, z.second,
                 Clamp32(int64_t{2} * WidthOf(static_cast<size_t>(sc.highlightedEdge)))};
    }
  }
  last.hasI = sc.startVertex != nullptr;
  if (last.hasI) {
    last.ip = At(view, *sc.startVertex);
    last.il = LookOfMark(g, *sc.startVertex);
  }
  last.hasF = sc.hoverVertex != nullptr;
  if (last.hasF) {
    last.fp = At(view, *sc.hoverVertex);
    last.fl = LookOfMark(g, *sc.hoverVertex);
  }
  if (last.vlook != vlook)
    last.vlook = vlook;
  if (last.elook != elook)
    last.elook = elook;
}

void Painter::DrawWhole(const Scene& sc)
{
  const Graph& g = sc.graph;
  Tiles all;
  all.Reset(lw, lh);
  all.All();
  hasStatic = false;
  detached.clear();
  moving.clear();
  MeasureLabels(g);
  // The edges layer is painted only where no opaque vertex covers it (with
  // many vertices that is little of the picture); the rest stays stale.
  stale.Reset(lw, lh);
  stale.All();
  Covers(sc, all);
  // Label inks serve a whole painting at a size painted lately (zooming back,
  // a setting changed); at another size they would only fill the store.
  inks->Prepare(look.vertexSize, view.Dpi(), look.fontSize, labelsSeen && inks->Seen(view.Dpi(), look.fontSize));
  Refresh(g, all, false);
  Compose(sc, all);
  last.vids.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i)
    last.vids[i] = g.vertices.vertices[i]->id;
  last.src = g.edges.sources;
  last.tgt = g.edges.targets;
  last.eids = ShownEdgeLabels(g);
  LastWork = 2;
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
    inks->Clear();
    edgesAll.reset();
    edgesStatic.reset();
    works.clear();
    picture.reset();
    snapshot.reset();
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

bool Painter::DrawCached(const Scene& sc)
{
  const Graph& g = sc.graph;
  view = sc.view;
  look = ScreenLook(g.config, view);
  snapped = false;
  const Appearance& c = look;
  // A negative width is ignored by the canvas, so the picture would depend on
  // what was drawn before: only the full repaint keeps that.
  if (c.edgeWidth < 0 || c.vertexSize < 0) {
    Forget();
    return false;
  }
  Picture& img = *sc.picture;
  img.FollowControl();
  img.canvas();
  cairo_surface_t* pic = img.Surface();
  const int32_t W = img.PictureWidth(), H = img.PictureHeight();
  if (!pic || W <= 0 || H <= 0) {
    Forget();
    return false;
  }
  Layers(W, H, pic);
  Place(g);
  if (ownNegative) {  // as a negative width in the look
    Forget();
    return false;
  }
  gridLines = LinesOf(sc.grid, view, W, H);
  for (Layer* l : {edgesAll.get(), edgesStatic.get(), picture.get()})
    l->Dpi(view.Dpi());
  for (auto& work : works)
    work->canvas.Dpi(view.Dpi());
  const size_t n = g.vertices.vertices.size();

  // Drawing on the picture that went neither through Draw nor the overlays.
  const bool foreign = img.canvas().Painted() != painted;
  // An algorithm's marks lie over everything: the picture is painted whole while
  // they show and once when they go.
  bool whole = foreign || !last.valid || sc.marks || last.marked || pic != last.surface || W != last.w || H != last.h || !SameLook(c, last.cfg) ||
               view.Zoom() != last.view.Zoom() || view.Ratio() != last.view.Ratio() || n != last.pos.size() ||
               g.edges.sources != last.src || g.edges.targets != last.tgt || !SameShownEdgeLabels(g, last.eids) ||
               sc.grid.shown != last.grid.shown || (sc.grid.shown && sc.grid.spacing != last.grid.spacing) ||
               vlook != last.vlook || elook != last.elook;
  for (size_t i = 0; i < n && !whole; ++i)
    whole = g.vertices.vertices[i]->id != last.vids[i];

  // Everything moved by one step (a pan, a drag of the whole graph): the
  // picture moves along, and only what comes into view is painted.
  Tiles strips;
  const bool panned = view.PanX() != last.view.PanX() || view.PanY() != last.view.PanY();
  bool shifted = false;
  if (!whole && (panned || n > 0)) {
    strips.Reset(W, H);
    shifted = Shift(sc, strips);
    whole = panned && !shifted;
  }

  Tiles dirty, edgesDirty, vertsDirty, selDirty;
  std::vector<int32_t> moved;
  // The overlays now, and whether they are to be stroked over the picture.
  std::vector<OverlayLine> now = OverlayLines(sc.overlays, view, g.config, c.vertexSize);
  const std::vector<OverlayLine> pins = PinMarkLines(g, view, sc.PinsShown());
  now.insert(now.end(), pins.begin(), pins.end());
  bool overlays = whole;
  if (!whole) {
    for (size_t i = 0; i < n; ++i) {
      const Vertex& v = *g.vertices.vertices[i];
      if (At(view, v) != last.pos[i] || (edgeLabelsShow && std::make_pair(v.x, v.y) != last.exact[i]))
        moved.push_back(static_cast<int32_t>(i));
    }
  }
  if (!whole && !moved.empty()) {
    for (Tiles* t : {&dirty, &edgesDirty, &vertsDirty, &selDirty})
      t->Reset(W, H);
    const int32_t m = g.edges.size();
    const bool inside = hasStatic && std::all_of(moved.begin(), moved.end(), [&](int32_t i) {
                          return detached[static_cast<size_t>(i)] != 0;
                        });
    if (edgeLabelsShow || shifted || edgeColours) {
      // After a shift the few vertices that stepped otherwise are painted in
      // stacking order too: the layer of still edges is gone with the shift.
      whole = !MarkMovedWithLabels(g, moved, edgesDirty);
    } else if (!inside) {
      // A new group starts to move: the moved vertices, with the whole selection
      // when they belong to it (a drag moves the selection step by step).
      detached.assign(n, 0);
      for (int32_t i : moved)
        detached[static_cast<size_t>(i)] = 1;
      const bool allSelected = std::all_of(moved.begin(), moved.end(), [&](int32_t i) {
        return std::find(g.selection.begin(), g.selection.end(), i) != g.selection.end();
      });
      if (allSelected)
        for (int32_t k : g.selection)
          if (k >= 0 && static_cast<size_t>(k) < n)
            detached[static_cast<size_t>(k)] = 1;
      moving.clear();
      for (int32_t k = 0; k < m; ++k) {
        const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
        if (s >= 0 && static_cast<size_t>(s) < n && t >= 0 && static_cast<size_t>(t) < n &&
            (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]))
          moving.push_back(k);
      }
      if (moving.size() * 4 > static_cast<size_t>(m) + 4) {
        whole = true;  // most edges move: the whole repaint costs the same
      } else {
        // The still edges' layer is painted where it comes to show (see Refresh).
        hasStatic = true;
        staticStale.Reset(W, H);
        staticStale.All();
        edgesDirty.All();
      }
    } else {
      std::vector<uint8_t> now(n, 0);
      for (int32_t i : moved)
        now[static_cast<size_t>(i)] = 1;
      std::vector<int32_t> touched;
      for (int32_t k : moving)
        if (now[static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)])] ||
            now[static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)])])
          touched.push_back(k);
      MarkEdges(g, touched, edgesDirty);
    }
    // The edges layer is painted where it shows, after the covers are known.
    if (!whole && !edgeLabelsShow && !shifted && !edgeColours)
      stale.Add(edgesDirty);
    if (!whole) {
      // A moved vertex changes at its place in the list and, when selected, at
      // its place in the selection.
      std::vector<int32_t> level(n);
      for (size_t i = 0; i < n; ++i)
        level[i] = static_cast<int32_t>(i) + 1;
      for (size_t j = 0; j < g.selection.size(); ++j) {
        const int32_t k = g.selection[j];
        if (k >= 0 && static_cast<size_t>(k) < n)
          level[static_cast<size_t>(k)] = static_cast<int32_t>(n + 3 + j);
      }
      for (int32_t i : moved) {
        const auto at = static_cast<size_t>(i);
        MarkVertex(vertsDirty, at, last.pos[at], level[at]);
        MarkVertex(vertsDirty, at, At(view, *g.vertices.vertices[at]), level[at]);
      }
    }
  }
  if (whole) {
    DrawWhole(sc);
    overlays = true;
  } else {
    if (moved.empty())
      for (Tiles* t : {&dirty, &edgesDirty, &vertsDirty, &selDirty})
        t->Reset(W, H);
    if (g.selection != last.sel) {
      for (int32_t k : last.sel)
        if (k >= 0 && static_cast<size_t>(k) < n)
          MarkVertex(selDirty, -1, last.pos[static_cast<size_t>(k)], SizeOf(static_cast<size_t>(k)),
                     ShapeOf(static_cast<size_t>(k)), Tiles::Top);
      for (int32_t k : g.selection)
        if (k >= 0 && static_cast<size_t>(k) < n)
          MarkVertex(selDirty, -1, At(view, *g.vertices.vertices[static_cast<size_t>(k)]), SizeOf(static_cast<size_t>(k)),
                     ShapeOf(static_cast<size_t>(k)), Tiles::Top);
    }
    dirty.Add(edgesDirty, 0);
    dirty.Add(vertsDirty);
    dirty.Add(selDirty);
    if (shifted) {
      dirty.Add(strips);
      dirty.Add(gridStrips);
    }
    // The highlighted edge and the start and end vertices.
    const bool hadH = last.hasH;
    const Line oldH = last.hl;
    const bool hadI = last.hasI, hadF = last.hasF;
    const Pos oldI = last.ip, oldF = last.fp;
    const VertexLook oldIl = last.il, oldFl = last.fl;
    Record(sc);
    if (hadH != last.hasH || (hadH && (oldH.x1 != last.hl.x1 || oldH.y1 != last.hl.y1 || oldH.x2 != last.hl.x2 ||
                                       oldH.y2 != last.hl.y2 || oldH.w != last.hl.w))) {
      if (hadH)
        dirty.Line(oldH.x1, oldH.y1, oldH.x2, oldH.y2, oldH.w, 0);
      if (last.hasH)
        dirty.Line(last.hl.x1, last.hl.y1, last.hl.x2, last.hl.y2, last.hl.w, 0);
    }
    if (hadI != last.hasI || oldI != last.ip || (hadI && oldIl != last.il)) {
      if (hadI)
        MarkVertex(dirty, -1, oldI, oldIl.size, oldIl.shape, static_cast<int32_t>(n) + 1);
      if (last.hasI)
        MarkVertex(dirty, -1, last.ip, last.il.size, last.il.shape, static_cast<int32_t>(n) + 1);
    }
    if (hadF != last.hasF || oldF != last.fp || (hadF && oldFl != last.fl)) {
      if (hadF)
        MarkVertex(dirty, -1, oldF, oldFl.size, oldFl.shape, static_cast<int32_t>(n) + 2);
      if (last.hasF)
        MarkVertex(dirty, -1, last.fp, last.fl.size, last.fl.shape, static_cast<int32_t>(n) + 2);
    }
    overlays = MarkOverlays(sc, dirty, now);
    if (!dirty.Empty()) {
      // Labels are inked but where all of the picture is painted anew.
      inks->Prepare(c.vertexSize, view.Dpi(), c.fontSize, !dirty.Full());
      Covers(sc, dirty);
      // Lines are inked while they stay in place from frame to frame, not after a shift.
      Refresh(g, dirty, !shifted);
      Compose(sc, dirty);
    }
    LastWork = shifted ? 3 : dirty.Empty() ? 0 : 1;
    if (shifted) {
      img.Changed(0, 0, W, H);
    } else {
      std::vector<int32_t> boxes;
      dirty.Boxes(0, H, boxes);
      for (size_t i = 0; i + 3 < boxes.size(); i += 4)
        img.Changed(boxes[i], boxes[i + 1], int64_t{boxes[i]} + boxes[i + 2], int64_t{boxes[i + 1]} + boxes[i + 3]);
    }
  }
  if (whole) {
    Record(sc);
    img.Changed(0, 0, W, H);
  }
  last.surface = pic;
  last.w = W;
  last.h = H;
  SyncCanvas(sc);
  // The overlays over the finished picture, where it was painted under them.
  Canvas& cv = img.canvas();
  const uint64_t before = cv.Painted();
  if (sc.marks)
    PaintMarks(cv, g, view, *sc.marks);
  last.marked = sc.marks != nullptr;
  if (overlays)
    StrokeOverlays(cv, now);
  img.Accounted(before);
  last.overlays = std::move(now);
  last.shapes = sc.overlays.Shapes();
  painted = cv.Painted();
  return true;
}
