// Painting the graph into the drawing area's picture: background, g.edges with
// their labels, the highlighted edge, g.vertices with their labels, the start and
// end g.vertices, then the g.selection on top.
#include <algorithm>
#include <cmath>

#include "GraphLib.h"
#include "Image.h"
#include "Paint.h"
#include "Painter.h"
#include "Painting.h"
#include "Scene.h"

using namespace painting;

void PaintEdges(const Graph& g, Canvas& c)
{
  const Appearance& config = g.config;
  c.PenColor(config.edgeColor);
  c.BrushColor(config.edgeColor);
  c.PenWidth(config.edgeWidth);
  const auto& vs = g.vertices.vertices;
  const int32_t n = g.vertices.size();
  const int32_t m = g.edges.size();
  for (int32_t k = 0; k < m; ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (s < 0 || s >= n || t < 0 || t >= n)
      continue;  // an end that names no vertex cannot be drawn
    const Vertex& u = *vs[static_cast<size_t>(s)];
    const Vertex& w = *vs[static_cast<size_t>(t)];
    // As DrawEdge(&u, trunc(w.x), trunc(w.y)).
    c.PenColor(config.edgeColor);
    c.PenWidth(config.edgeWidth);
    c.MoveTo(TruncToPixel(u.x), TruncToPixel(u.y));
    c.LineTo(TruncToPixel(w.x), TruncToPixel(w.y));
    if (config.showEdgeLabels) {
      c.BrushColor(White);
      c.FontSize(config.fontSize);
      c.TextOut(TruncToPixel((u.x + w.x) / 2), TruncToPixel((u.y + w.y) / 2), g.edges.ids[static_cast<size_t>(k)]);
    }
  }
}

void PaintVertices(const Graph& g, Canvas& c)
{
  const Appearance& config = g.config;
  const int32_t r = config.vertexSize;
  c.PenColor(config.vertexOutlineColor);
  c.BrushColor(config.vertexFillColor);
  c.PenWidth(r);
  for (const VertexPtr& v : g.vertices.vertices) {
    VertexCircle(c, *v, r);
    if (config.showVertexLabels) {
      c.FontSize(config.fontSize);
      c.TextOut(Clamp32(int64_t{TruncToPixel(v->x)} + r), Clamp32(int64_t{TruncToPixel(v->y)} - r), v->id);
    }
  }
}

void Scene::ClearImage()
{
  paint.Forget();  // painted from outside the cache
  if (!picture)
    return;
  // A picture that kept an old size would leave part of a larger window unpainted.
  picture->FollowControl();
  Canvas& c = picture->canvas();
  c.BrushColor(White);
  c.PenColor(White);
  c.Rectangle(0, 0, picture->Width, picture->Height);
}

void Scene::DrawEdge(const Vertex* v, int32_t x, int32_t y)
{
  if (!v || !picture)
    return;
  Canvas& c = picture->canvas();
  const uint64_t before = c.Painted();
  c.PenColor(graph.config.edgeColor);
  c.PenWidth(graph.config.edgeWidth);
  c.MoveTo(TruncToPixel(v->x), TruncToPixel(v->y));
  c.LineTo(x, y);
  picture->ChangedLine(TruncToPixel(v->x), TruncToPixel(v->y), x, y, c.PenWidth());
  picture->Accounted(before);
  paint.Overlay(TruncToPixel(v->x), TruncToPixel(v->y), x, y, c.PenWidth(), c.Painted());
}

void Scene::DrawEdges()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = picture->canvas();
  PaintEdges(graph, c);
  const auto& vs = graph.vertices.vertices;
  const int32_t n = graph.vertices.size();
  const int32_t m = graph.edges.size();
  if (highlightedEdge >= 0 && highlightedEdge < m) {
    const int32_t s = graph.edges.sources[static_cast<size_t>(highlightedEdge)];
    const int32_t t = graph.edges.targets[static_cast<size_t>(highlightedEdge)];
    if (s >= 0 && s < n && t >= 0 && t < n) {
      const Vertex& u = *vs[static_cast<size_t>(s)];
      const Vertex& w = *vs[static_cast<size_t>(t)];
      c.PenColor(Red);
      c.PenWidth(Clamp32(int64_t{2} * graph.config.edgeWidth));
      c.MoveTo(TruncToPixel(u.x), TruncToPixel(u.y));
      c.LineTo(TruncToPixel(w.x), TruncToPixel(w.y));
    }
  }
}

void Scene::DrawVertices()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = picture->canvas();
  const int32_t r = graph.config.vertexSize;
  PaintVertices(graph, c);
  if (startVertex) {
    c.PenColor(graph.config.startOutlineColor);
    c.BrushColor(graph.config.startFillColor);
    VertexCircle(c, *startVertex, r);
  }
  if (hoverVertex) {
    c.PenColor(graph.config.endOutlineColor);
    c.BrushColor(graph.config.endFillColor);
    VertexCircle(c, *hoverVertex, r);
  }
}

void Scene::DrawSelection()
{
  paint.Forget();
  if (!picture)
    return;
  Canvas& c = picture->canvas();
  const int32_t r = graph.config.vertexSize;
  c.PenColor(graph.config.selectedOutlineColor);
  c.BrushColor(graph.config.selectedFillColor);
  c.PenWidth(r);
  const int32_t n = graph.vertices.size();
  for (int32_t k : graph.selection)
    if (k >= 0 && k < n)
      VertexCircle(c, *graph.vertices.vertices[static_cast<size_t>(k)], r);
}

void Scene::DrawSelector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  if (!picture)
    return;
  Canvas& c = picture->canvas();
  const int32_t left = std::min(X1, X2), right = std::max(X1, X2);
  const int32_t top = std::min(Y1, Y2), bottom = std::max(Y1, Y2);
  const uint64_t before = c.Painted();
  c.PenColor(graph.config.selectorColor);
  c.PenWidth(graph.config.selectorWidth);
  c.MoveTo(left, top);
  c.LineTo(left, bottom);
  c.LineTo(right, bottom);
  c.LineTo(right, top);
  c.LineTo(left, top);
  const int32_t w = c.PenWidth();
  picture->ChangedLine(left, top, left, bottom, w);
  picture->ChangedLine(left, bottom, right, bottom, w);
  picture->ChangedLine(right, bottom, right, top, w);
  picture->ChangedLine(right, top, left, top, w);
  picture->Accounted(before);
  paint.Overlay(left, top, left, bottom, w, c.Painted());
  paint.Overlay(left, bottom, right, bottom, w, c.Painted());
  paint.Overlay(right, bottom, right, top, w, c.Painted());
  paint.Overlay(right, top, left, top, w, c.Painted());
}

void Scene::Draw()
{
  if (!picture)
    return;
  if (!fullRepaint && paint.Get().Draw(*this))
    return;
  ClearImage();
  DrawEdges();
  DrawVertices();
  DrawSelection();
}

void Scene::Repaint() noexcept
{
  paint.Forget();
  try {
    Draw();
  } catch (...) {
    paint.Forget();  // the next paint starts afresh
  }
}

Site Scene::FamilySite()
{
  Site site;
  if (picture) {
    site.cx = static_cast<double>(picture->Width) / 2;
    site.cy = static_cast<double>(picture->Height) / 2;
  }
  site.show = [this] { Draw(); };
  site.showAgain = [this] { Repaint(); };
  return site;
}
