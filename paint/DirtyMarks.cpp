// The dirty marks: the tiles that a Draw in parts paints again, each with the
// highest stacking level that changed in it.
#include <algorithm>

#include "model/GraphLib.h"
#include "paint/Level.h"
#include "paint/Overlays.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"

using namespace painting;

bool Painter::MarkDirty(const Scene& sc, bool shifted, const Tiles& strips, Tiles& dirty)
{
  const Graph& g = sc.graph;
  Tiles edgesDirty, vertsDirty, selDirty;
  for (Tiles* t : {&dirty, &edgesDirty, &vertsDirty, &selDirty})
    t->Reset(lw, lh);
  const std::vector<int32_t> moved = Moved(g);
  if (!moved.empty() && !MarkMoved(g, moved, shifted, edgesDirty, vertsDirty))
    return false;
  MarkSelection(g, selDirty);
  dirty.Add(edgesDirty, Level::Edges);
  dirty.Add(vertsDirty);
  dirty.Add(selDirty);
  if (shifted) {
    dirty.Add(strips);
    if (!groundStep)
      dirty.Add(gridStrips);
  }
  MarkHighlights(sc, dirty);
  return true;
}

bool Painter::MarkMoved(const Graph& g, const std::vector<int32_t>& moved, bool shifted, Tiles& edgesDirty,
                        Tiles& vertsDirty)
{
  const size_t n = g.vertices.vertices.size();
  const bool inside = hasStatic && std::all_of(moved.begin(), moved.end(),
                                               [&](int32_t i) { return detached[static_cast<size_t>(i)] != 0; });
  const bool inOrder = edgeLabelsShow || shifted || edgeColours;
  if (inOrder) {
    // After a shift the few vertices that stepped otherwise are painted in
    // stacking order too: the layer of still edges is gone with the shift.
    if (!MarkMovedWithLabels(g, moved, edgesDirty))
      return false;
  } else if (!inside) {
    if (!Detach(g, moved, edgesDirty))
      return false;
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
  if (!inOrder)
    stale.Add(edgesDirty);
  // A moved vertex changes at its place in the list and, when selected, at
  // its place in the selection.
  std::vector<int32_t> level(n);
  for (size_t i = 0; i < n; ++i)
    level[i] = Level::Vertex(i);
  for (size_t j = 0; j < g.selection.size(); ++j) {
    const int32_t k = g.selection[j];
    if (k >= 0 && static_cast<size_t>(k) < n)
      level[static_cast<size_t>(k)] = Level::Selected(n, j);
  }
  for (int32_t i : moved) {
    const auto at = static_cast<size_t>(i);
    MarkVertex(vertsDirty, at, last.pos[at], level[at]);
    MarkVertex(vertsDirty, at, At(view, *g.vertices.vertices[at]), level[at]);
  }
  return true;
}

bool Painter::Detach(const Graph& g, const std::vector<int32_t>& moved, Tiles& edgesDirty)
{
  // A new group starts to move: the moved vertices, with the whole selection
  // when they belong to it (a drag moves the selection step by step).
  const size_t n = g.vertices.vertices.size();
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
  const int32_t m = g.edges.size();
  for (int32_t k = 0; k < m; ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (g.edges.EndsAreVertices(static_cast<size_t>(k), g.vertices.size()) &&
        (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]))
      moving.push_back(k);
  }
  if (moving.size() * 4 > static_cast<size_t>(m) + 4)
    return false;  // most edges move: the whole repaint costs the same
  // The still edges' layer is painted where it comes to show (see Refresh).
  hasStatic = true;
  staticStale.Reset(lw, lh);
  staticStale.All();
  edgesDirty.All();
  return true;
}

void Painter::MarkSelection(const Graph& g, Tiles& selDirty) const
{
  if (g.selection == last.sel)
    return;
  const size_t n = g.vertices.vertices.size();
  for (int32_t k : last.sel)
    if (k >= 0 && static_cast<size_t>(k) < n)
      MarkVertex(selDirty, -1, last.pos[static_cast<size_t>(k)], SizeOf(static_cast<size_t>(k)),
                 ShapeOf(static_cast<size_t>(k)), Level::Top);
  for (int32_t k : g.selection)
    if (k >= 0 && static_cast<size_t>(k) < n)
      MarkVertex(selDirty, -1, At(view, *g.vertices.vertices[static_cast<size_t>(k)]), SizeOf(static_cast<size_t>(k)),
                 ShapeOf(static_cast<size_t>(k)), Level::Top);
}

void Painter::MarkHighlights(const Scene& sc, Tiles& dirty)
{
  const size_t n = sc.graph.vertices.vertices.size();
  const std::optional<Line> highlighted = last.highlighted;
  const std::optional<VertexMark> start = last.start, hover = last.hover;
  Record(sc);
  if (highlighted != last.highlighted)
    for (const std::optional<Line>& h : {highlighted, last.highlighted})
      if (h)
        dirty.Line(h->x1, h->y1, h->x2, h->y2, h->w, Level::Edges);
  auto mark = [&](const std::optional<VertexMark>& was, const std::optional<VertexMark>& now, int32_t level) {
    if (was != now)
      for (const std::optional<VertexMark>& v : {was, now})
        if (v)
          MarkVertex(dirty, -1, v->at, v->look.size, v->look.shape, level);
  };
  mark(start, last.start, Level::Start(n));
  mark(hover, last.hover, Level::Hover(n));
}

bool Painter::MarkOverlays(const Scene& sc, Tiles& dirty, const std::vector<OverlayLine>& now) const
{
  if (now.empty() && last.overlays.empty())
    return false;
  const bool changed = sc.overlays.Shapes() != last.shapes || now != last.overlays;
  if (!changed && dirty.Empty())
    return false;
  Tiles under;
  under.Reset(lw, lh);
  for (const auto* lines : {&last.overlays, &now})
    for (const OverlayLine& l : *lines)
      under.Line(l.x1, l.y1, l.x2, l.y2, l.width);
  // Where the picture is painted under an overlay it is painted under all of
  // them, so that no stroke lands twice on a pixel.
  if (!changed && !dirty.Meets(under))
    return false;
  dirty.Add(under);
  return true;
}
