// The graph drawn a second time, onto a PDF page: a title line, the vertices,
// then the edges over them; none of the interaction colours.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "GraphLib.h"
#include "Image.h"
#include "Errors.h"
#include "PdfDocument.h"
#include "PdfExport.h"
#include "Scene.h"
#include "SvgDraw.h"

namespace {

// A coordinate truncated toward zero; values beyond 32 bits are clamped rather
// than left to an undefined conversion.
int32_t Px(double v)
{
  if (!(v > -2147483648.0))
    return v != v ? 0 : INT32_MIN;
  if (!(v < 2147483648.0))
    return INT32_MAX;
  return static_cast<int32_t>(std::trunc(v));
}

// A vertex's box corner; the sum stays within 32 bits for any size setting.
int32_t Offset(int32_t c, int64_t d)
{
  const int64_t v = static_cast<int64_t>(c) + d;
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void Scene::SaveToPdf(PdfDocument& pdf, const std::string& name) const
{
  if (picture) {
    pdf.DefaultPageWidth = static_cast<uint32_t>(std::max(picture->Width, 0));
    pdf.DefaultPageHeight = static_cast<uint32_t>(std::max(picture->Height, 0));
  }
  DrawPdfPage(graph, pdf, name, View());
}

void DrawPdfPage(const Graph& g, PdfDocument& pdf, const std::string& name, const View& view)
{
  // Graph units as they are, moved by the view's pan (which is all it may have).
  auto Px = [](double v, double pan) { return ::Px(v - pan); };
  const Appearance& config = g.config;
  const VertexList& vertices = g.vertices;
  const EdgeList& edges = g.edges;
  pdf.AddPage();
  Canvas& c = pdf.canvas();

  // The title stands on the page canvas's initial white brush.
  c.FontSize(20);
  c.TextOut(10, 10, name);

  const int64_t r = config.vertexSize;
  c.PenWidth(config.vertexSize);
  c.PenColor(config.vertexOutlineColor);
  c.BrushColor(config.vertexFillColor);
  for (const VertexPtr& v : vertices.vertices) {
    const int32_t cx = Px(v->x, view.PanX());
    const int32_t cy = Px(v->y, view.PanY());
    c.Ellipse(Offset(cx, -r), Offset(cy, -r), Offset(cx, r), Offset(cy, r));
    if (config.showVertexLabels) {
      c.FontSize(config.fontSize);
      c.TextOut(Offset(cx, r), Offset(cy, -r), v->id);
    }
  }

  c.PenColor(config.edgeColor);
  c.BrushColor(config.edgeColor);
  c.PenWidth(config.edgeWidth);
  if (vertices.size() == 0)
    return;
  for (int32_t k = 0; k < edges.size(); ++k) {
    const Vertex& u = *vertices.Get(edges.sources[static_cast<size_t>(k)]);
    const Vertex& t = *vertices.Get(edges.targets[static_cast<size_t>(k)]);
    c.PenColor(config.edgeColor);
    c.PenWidth(config.edgeWidth);
    c.MoveTo(Px(t.x, view.PanX()), Px(t.y, view.PanY()));
    c.LineTo(Px(u.x, view.PanX()), Px(u.y, view.PanY()));
    if (config.showEdgeLabels) {
      c.BrushColor(0x00FFFFFF);
      c.FontSize(config.fontSize);
      c.TextOut(Px((u.x + t.x) / 2, view.PanX()), Px((u.y + t.y) / 2, view.PanY()), edges.ids[static_cast<size_t>(k)]);
    }
  }
}

void ExportPdf(const Scene& scene, const std::string& filename, double dpi)
{
  PdfDocument pdf(dpi);
  pdf.Info.Author = "Nodwright";
  pdf.Info.Creator = "Nodwright";
  pdf.Info.CreationDate = std::chrono::system_clock::now();
  if (scene.picture) {
    pdf.DefaultPageWidth = static_cast<uint32_t>(std::max(scene.picture->Width, 0));
    pdf.DefaultPageHeight = static_cast<uint32_t>(std::max(scene.picture->Height, 0));
  }
  scene.SaveToPdf(pdf, filename);
  // A file that cannot be written is reported, not passed over in silence.
  if (!pdf.SaveToFile(filename))
    throw EFCreateError(pdf.ErrorMessage());
}

GraphRect FittedPage(const Graph& g, double margin)
{
  const auto box = Bounds(g);
  if (!box)
    return {0, 0, 2 * margin, 2 * margin};
  // The vertices' discs and the margin around their centres' box.
  const double m = std::max(margin, 0.0) + std::max(g.config.vertexSize, 0);
  return {std::floor(box->left - m), std::floor(box->top - m), std::ceil(box->right + m), std::ceil(box->bottom + m)};
}

namespace {
// A page side in whole points, within what the documents take.
uint32_t Side(double v) { return static_cast<uint32_t>(std::clamp(v, 1.0, 200000.0)); }
}  // namespace

void ExportPdfFitted(const Graph& g, const std::string& filename, double dpi, double margin)
{
  const GraphRect page = FittedPage(g, margin);
  PdfDocument pdf(dpi);
  pdf.Info.Author = "Nodwright";
  pdf.Info.Creator = "Nodwright";
  pdf.Info.CreationDate = std::chrono::system_clock::now();
  pdf.DefaultPageWidth = Side(page.Width());
  pdf.DefaultPageHeight = Side(page.Height());
  View at;
  at.SetPan(page.left, page.top);
  DrawPdfPage(g, pdf, filename, at);
  if (!pdf.SaveToFile(filename))
    throw EFCreateError(pdf.ErrorMessage());
}

void ExportSvgFitted(const Graph& g, const std::string& filename, double margin)
{
  const GraphRect page = FittedPage(g, margin);
  View at;
  at.SetPan(page.left, page.top);
  SaveToSvg(g, filename, static_cast<int32_t>(Side(page.Width())), static_cast<int32_t>(Side(page.Height())), at);
}
