// The composition: the picture painted whole or in its dirty parts, then the
// algorithm's marks and the overlays over the finished picture.
#include <utility>
#include <vector>

#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/MarksPaint.h"
#include "paint/MaskCache.h"
#include "paint/Painter.h"
#include "paint/Scene.h"
#include "render/Canvas.h"
#include "render/Layer.h"
#include "render/Picture.h"

namespace {
bool AllSelected(const Graph& g)
{
  const size_t n = g.vertices.vertices.size();
  if (n == 0 || g.selection.size() < n)
    return false;
  std::vector<uint8_t> in(n, 0);
  size_t count = 0;
  for (const int32_t k : g.selection)
    if (k >= 0 && static_cast<size_t>(k) < n && !in[static_cast<size_t>(k)]) {
      in[static_cast<size_t>(k)] = 1;
      ++count;
    }
  return count == n;
}
}  // namespace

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
  // Label masks serve a whole painting at a size painted lately (zooming back,
  // a setting changed); at another size they would only fill the store.
  masks->Prepare(look.vertexSize, view.Dpi(), look.fontSize, labelsSeen && masks->Seen(view.Dpi(), look.fontSize));
  groundRefused = false;
  if (groundWanted || (!gridLines.Empty() && AllSelected(g) && GroundPays(sc))) {
    DrawGround(sc, all);  // (a drag of the whole graph comes next, most likely)
  } else {
    ground.valid = false;
    Refresh(g, all, false);
    Compose(sc, all);
  }
  last.vids.resize(g.vertices.vertices.size());
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i)
    last.vids[i] = g.vertices.vertices[i]->label;
  last.src = g.edges.sources;
  last.tgt = g.edges.targets;
  last.eids = ShownEdgeLabels(g);
}

DrawResult Painter::DrawParts(const Scene& sc, Tiles& dirty, bool shifted)
{
  if (groundStep) {
    GroundParts(sc, dirty);
  } else if (!dirty.Empty()) {
    // Labels are masked but where all of the picture is painted anew.
    masks->Prepare(look.vertexSize, view.Dpi(), look.fontSize, !dirty.Full());
    Covers(sc, dirty);
    // Lines are masked while they stay in place from frame to frame, not after a shift.
    Refresh(sc.graph, dirty, !shifted);
    Compose(sc, dirty);
  }
  Picture& img = *sc.picture;
  if (shifted) {
    img.Changed(0, 0, lw, lh);
    return DrawResult::Shifted;
  }
  std::vector<int32_t> boxes;
  dirty.Boxes(0, lh, boxes);
  for (size_t i = 0; i + 3 < boxes.size(); i += 4)
    img.Changed(boxes[i], boxes[i + 1], int64_t{boxes[i]} + boxes[i + 2], int64_t{boxes[i + 1]} + boxes[i + 3]);
  return dirty.Empty() ? DrawResult::Nothing : DrawResult::Parts;
}

void Painter::Finish(const Scene& sc, std::vector<OverlayLine> now, bool overlays)
{
  Picture& img = *sc.picture;
  last.surface = picture->surface;
  last.w = lw;
  last.h = lh;
  SyncCanvas(sc);
  // The overlays over the finished picture, where it was painted under them.
  Canvas& cv = img.canvas();
  const uint64_t before = cv.Painted();
  if (sc.marks)
    PaintMarks(cv, sc.graph, view, *sc.marks);
  last.marked = sc.marks != nullptr;
  if (overlays)
    StrokeOverlays(cv, now);
  img.Accounted(before);
  last.overlays = std::move(now);
  last.shapes = sc.overlays.Shapes();
  painted = cv.Painted();
}
