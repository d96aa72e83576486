// Painting the graph into the drawing area's picture: background, grid, edges with
// their labels, the highlighted edge, vertices with their labels, the start and
// end vertices, the selection on top, then the overlays over all of it.
#include <algorithm>
#include <cmath>

#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/GridLines.h"
#include "paint/MarksPaint.h"
#include "paint/Paint.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/Picture.h"

using namespace painting;

// Lines go down in list order, with the label straight after its own line, so a later edge can
// cross an earlier edge's label.
void PaintEdges(const Graph& g, Canvas& c, const View& view)
{
  // Sizes are scaled here once. The font size stays in points, because the canvas dpi that
  // Scene::Pen sets carries the zoom.
  const Appearance config = ScreenLook(g.appearance, view);
  c.PenColor(config.edgeColor);
  c.BrushColor(config.edgeColor);
  c.PenWidth(config.edgeWidth);
  const auto& vs = g.vertices.vertices;
  const int32_t n = g.vertices.size();
  const int32_t m = g.edges.size();
  const bool styled = g.edges.HasAnyData();
  for (int32_t k = 0; k < m; ++k) {
    if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
      continue;  // an end that names no vertex cannot be drawn
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    const Vertex& u = *vs[static_cast<size_t>(s)];
    const Vertex& w = *vs[static_cast<size_t>(t)];
    const auto a = At(view, u), z = At(view, w);
    if (styled) {
      // Looked up in the graph's own appearance, not the scaled copy: view.Width scales the result
      // below, and a width scaled twice at zoom 2 would come out about four times as wide.
      const EdgeLook e = LookOf(g.appearance, g.edges, k);
      c.PenColor(e.color);
      c.PenWidth(view.Width(e.width));
      c.PenDash(DashOf(e.dash));
    } else {
      c.PenColor(config.edgeColor);
      c.PenWidth(config.edgeWidth);
    }
    c.MoveTo(a.first, a.second);
    c.LineTo(z.first, z.second);
    if (ShowsEdgeLabels(config)) {
      const auto mid = view.Pixel((u.x + w.x) / 2, (u.y + w.y) / 2);
      // The label stands on white. The brush stays white afterwards, which the lines don't mind,
      // and PaintVertices sets its own.
      c.BrushColor(White);
      c.FontSize(config.fontSize);
      c.TextOut(mid.first, mid.second, ShownEdgeLabel(g, k));
    }
  }
  c.PenDash(LineDash::Solid);  // the rubber band and the selector are whole lines
}

void PaintVertices(const Graph& g, Canvas& c, const View& view)
{
  const Appearance config = ScreenLook(g.appearance, view);
  const int32_t r = config.vertexSize;
  c.PenColor(config.vertexOutlineColor);
  c.BrushColor(config.vertexFillColor);
  // The pen is as wide as the radius and straddles the outline, so a circle of radius 10 reaches
  // 15 from its centre (see ShapeReach).
  c.PenWidth(r);
  const bool styled = AnyVertexStyle(g.vertices);
  for (const VertexPtr& v : g.vertices.vertices) {
    const auto p = At(view, *v);
    int32_t own = r;
    if (styled) {
      // Every vertex sets its own look: the one before may have had another.
      const VertexLook look = LookOf(g.appearance, *v);
      own = view.Width(look.size);
      c.PenColor(look.outline);
      c.BrushColor(look.fill);
      c.PenWidth(own);
      Shape(c, p.first, p.second, own, look.shape);
    } else {
      Circle(c, p.first, p.second, r);
    }
    if (config.showVertexLabels) {
      c.FontSize(config.fontSize);
      // The text starts at the top right corner of the vertex's box. The sums are made in 64 bits
      // and clamped, so a centre at 2147483640 with size 20 gives 2147483647 instead of
      // overflowing.
      c.TextOut(Clamp32(int64_t{p.first} + own), Clamp32(int64_t{p.second} - own), v->label);
    }
  }
}

// A vertex in the given colours with its own size and shape.
void PaintMarked(const Graph& g, Canvas& c, const View& view, const Vertex& v, int32_t outline, int32_t fill)
{
  // Only the size and shape are taken from the look; its colours give way to the arguments. The
  // pen and brush stay changed on return.
  const VertexLook look = LookOf(g.appearance, v);
  const int32_t r = view.Width(look.size);
  const auto p = At(view, v);
  c.PenColor(outline);
  c.BrushColor(fill);
  c.PenWidth(r);
  Shape(c, p.first, p.second, r, look.shape);
}

// Needs a picture: the callers test for null first.
Canvas& Scene::Pen()
{
  Canvas& c = picture->canvas();
  c.Dpi(view.Dpi());
  return c;
}

void Scene::ClearImage()
{
  paint.Forget();  // painted from outside the cache
  if (!picture)
    return;
  // A picture that kept an old size would leave part of a larger window unpainted.
  picture->Ratio = view.Ratio();
  picture->FollowControl();
  Canvas& c = Pen();
  // Pen and brush are both white, so the rectangle's outline leaves no border in another colour.
  c.BrushColor(White);
  c.PenColor(White);
  if (view.Ratio() == 1.0)
    c.Rectangle(0, 0, picture->Width, picture->Height);
  else
    c.Rectangle(0, 0, picture->PictureWidth(), picture->PictureHeight());
}

void Scene::DrawEdges()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = Pen();
  PaintEdges(graph, c, view);
  const auto& vs = graph.vertices.vertices;
  const int32_t n = graph.vertices.size();
  const int32_t m = graph.edges.size();
  // The index is checked before the lists are read, since -1 means none and the edge list may have
  // shrunk.
  if (highlightedEdge >= 0 && highlightedEdge < m) {
    const int32_t s = graph.edges.sources[static_cast<size_t>(highlightedEdge)];
    const int32_t t = graph.edges.targets[static_cast<size_t>(highlightedEdge)];
    if (graph.edges.EndsAreVertices(static_cast<size_t>(highlightedEdge), n)) {
      const auto a = At(view, *vs[static_cast<size_t>(s)]), z = At(view, *vs[static_cast<size_t>(t)]);
      c.PenColor(Red);
      // Twice the edge's own width, doubled in 64 bits and clamped. The line is whole even for a
      // dashed edge, as PaintEdges leaves the dash solid.
      c.PenWidth(Clamp32(int64_t{2} * view.Width(LookOf(graph.appearance, graph.edges, highlightedEdge).width)));
      c.MoveTo(a.first, a.second);
      c.LineTo(z.first, z.second);
    }
  }
}

void Scene::DrawVertices()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = Pen();
  PaintVertices(graph, c, view);
  // The hover vertex comes second, so a vertex that is both start and hover shows the end colours.
  if (startVertex)
    PaintMarked(graph, c, view, *startVertex, graph.appearance.startOutlineColor, graph.appearance.startFillColor);
  if (hoverVertex)
    PaintMarked(graph, c, view, *hoverVertex, graph.appearance.endOutlineColor, graph.appearance.endFillColor);
}

void Scene::DrawSelection()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = Pen();
  // The general size, set even when nothing is selected, because Draw later hands the canvas's pen
  // width to OverlayLines.
  const int32_t r = view.Width(graph.appearance.vertexSize);
  c.PenColor(graph.appearance.selectedOutlineColor);
  c.BrushColor(graph.appearance.selectedFillColor);
  c.PenWidth(r);
  const int32_t n = graph.vertices.size();
  // Indices outside the vertex list are skipped.
  for (int32_t k : graph.selection)
    if (k >= 0 && k < n)
      PaintMarked(graph, c, view, *graph.vertices.vertices[static_cast<size_t>(k)],
                  graph.appearance.selectedOutlineColor, graph.appearance.selectedFillColor);
  c.PenWidth(r);  // the pen the overlays find, whatever size the last one had
}

// The band starts in graph units and ends in view pixels. Nothing is painted until the next Draw.
void Scene::SetRubberBand(const Vertex* v, int32_t x, int32_t y)
{
  if (v)
    overlays.SetBand({v->x, v->y, x, y});
  else
    overlays.ClearBand();
}

void Scene::SetSelector(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { overlays.SetSelector({x1, y1, x2, y2}); }

void Scene::Draw()
{
  if (!picture)
    return;
  picture->Ratio = view.Ratio();
  // The cached painting strokes the marks and overlays itself (Painter::Finish), so success ends
  // here; false falls through to the full painting.
  if (!fullRepaint && paint.Get().Draw(*this))
    return;
  picture->FollowControl();
  // Back to front: a selected start vertex ends up in the selection's colours. These steps also
  // forget the cache, which therefore can't build on this picture.
  picture->DrawWide([this] {
    ClearImage();
    PaintGrid(Pen(), LinesOf(grid, view, picture->PictureWidth(), picture->PictureHeight()), picture->PictureWidth(),
              picture->PictureHeight());
    DrawEdges();
    DrawVertices();
    DrawSelection();
  });
  Canvas& c = Pen();
  if (marks)
    PaintMarks(c, graph, view, *marks);
  std::vector<OverlayLine> lines = OverlayLines(overlays, view, graph.appearance, c.PenWidth());
  // Pins are appended last, so they are stroked after the band and selector, and the marks lie
  // beneath them all.
  const std::vector<OverlayLine> pins = PinMarkLines(graph, view, PinsShown());
  lines.insert(lines.end(), pins.begin(), pins.end());
  StrokeOverlays(c, lines);
}

void Scene::Repaint() noexcept
{
  // Forgotten first, so that Draw can't reuse layers left half painted by the failure.
  paint.Forget();
  try {
    Draw();
  } catch (...) {
    paint.Forget();  // the next paint starts afresh
  }
}
