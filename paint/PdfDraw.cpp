// The graph drawn a second time, onto a PDF page: a title line, the vertices,
// then the edges over them; none of the interaction colours.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/Errors.h"
#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/DrawingBox.h"
#include "paint/Painting.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/PdfDocument.h"
#include "render/Picture.h"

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

using painting::DashOf;

void DrawPdfPage(const Graph& g, PdfDocument& pdf, const std::string& name, const View& view)
{
  // Graph units moved by the view's pan and scaled by its zoom.
  const double s = view.Scale();
  auto Px = [s](double v, double pan) { return ::Px((v - pan) * s); };
  const Appearance& config = g.appearance;
  const VertexList& vertices = g.vertices;
  const EdgeList& edges = g.edges;
  pdf.AddPage();
  Canvas& c = pdf.canvas();

  // The title stands on the page canvas's initial white brush, at the page's size.
  c.Dpi(pdf.Dpi());
  c.FontSize(PdfTitleFont);
  c.TextOut(PdfTitleAt, PdfTitleAt, name);
  c.Dpi(pdf.Dpi() * s);

  const int64_t r = view.Width(config.vertexSize);
  const int32_t edgeWidth = view.Width(config.edgeWidth);
  c.PenWidth(static_cast<int32_t>(r));
  c.PenColor(config.vertexOutlineColor);
  c.BrushColor(config.vertexFillColor);
  const bool styledVertices = AnyVertexStyle(vertices);
  for (const VertexPtr& v : vertices.vertices) {
    const int32_t cx = Px(v->x, view.PanX());
    const int32_t cy = Px(v->y, view.PanY());
    int64_t own = r;
    if (styledVertices) {
      // As the screen draws it: its own colours, size and shape.
      const VertexLook look = LookOf(config, *v);
      own = view.Width(look.size);
      c.PenColor(look.outline);
      c.BrushColor(look.fill);
      c.PenWidth(static_cast<int32_t>(own));
      painting::Shape(c, cx, cy, static_cast<int32_t>(own), look.shape);
    } else {
      c.Ellipse(Offset(cx, -r), Offset(cy, -r), Offset(cx, r), Offset(cy, r));
    }
    if (config.showVertexLabels) {
      c.FontSize(config.fontSize);
      c.TextOut(Offset(cx, own), Offset(cy, -own), v->label);
    }
  }

  c.PenColor(config.edgeColor);
  c.BrushColor(config.edgeColor);
  c.PenWidth(edgeWidth);
  if (vertices.size() == 0)
    return;
  const bool styledEdges = edges.HasAnyData();
  for (int32_t k = 0; k < edges.size(); ++k) {
    const Vertex& u = *vertices.Get(edges.sources[static_cast<size_t>(k)]);
    const Vertex& t = *vertices.Get(edges.targets[static_cast<size_t>(k)]);
    const EdgeLook look = styledEdges ? LookOf(config, edges, k) : EdgeLook{config.edgeColor, config.edgeWidth};
    c.PenColor(look.color);
    c.PenWidth(styledEdges ? view.Width(look.width) : edgeWidth);
    c.PenDash(DashOf(look.dash));
    if (look.dash == EdgeDash::Solid) {
      c.MoveTo(Px(t.x, view.PanX()), Px(t.y, view.PanY()));
      c.LineTo(Px(u.x, view.PanX()), Px(u.y, view.PanY()));
    } else {
      // Dashes start at the source, as on the screen.
      c.MoveTo(Px(u.x, view.PanX()), Px(u.y, view.PanY()));
      c.LineTo(Px(t.x, view.PanX()), Px(t.y, view.PanY()));
    }
    c.PenDash(LineDash::Solid);
    if (ShowsEdgeLabels(config)) {
      c.BrushColor(0x00FFFFFF);
      c.FontSize(config.fontSize);
      c.TextOut(Px((u.x + t.x) / 2, view.PanX()), Px((u.y + t.y) / 2, view.PanY()), ShownEdgeLabel(g, k));
    }
  }
}

void ExportPdf(const Scene& scene, const std::string& filename, double dpi, const View& placed)
{
  PdfDocument pdf(dpi);
  pdf.Info.Author = "Nodwright";
  pdf.Info.Creator = "Nodwright";
  pdf.Info.CreationDate = std::chrono::system_clock::now();
  if (scene.picture) {
    pdf.DefaultPageWidth = static_cast<uint32_t>(std::max(scene.picture->Width, 0));
    pdf.DefaultPageHeight = static_cast<uint32_t>(std::max(scene.picture->Height, 0));
  }
  DrawPdfPage(scene.graph, pdf, filename, placed);
  // A file that cannot be written is reported, not passed over in silence.
  if (!pdf.SaveToFile(filename))
    throw FileWriteError(pdf.ErrorMessage());
}

Rect FittedPage(const Graph& g, double margin, double dpi)
{
  const auto box = DrawingBox(g, dpi);
  if (!box)
    return {0, 0, 2 * margin, 2 * margin};
  const Rect page = Grown(*box, std::max(margin, 0.0));
  return {std::floor(page.left), std::floor(page.top), std::ceil(page.right), std::ceil(page.bottom)};
}

std::pair<double, double> PdfTitleBand(const std::string& name, double dpi)
{
  const auto [w, h] = TextExtent(name, PdfTitleFont, dpi);
  return {PdfTitleAt + w + PdfTitleAt, PdfTitleAt + h};
}

namespace {
// A page side in whole points, within what the documents take.
uint32_t Side(double v) { return static_cast<uint32_t>(std::clamp(v, 1.0, 200000.0)); }
}  // namespace

void ExportPdfFitted(const Graph& g, const std::string& filename, double dpi, double margin)
{
  const Rect box = FittedPage(g, margin, dpi);
  PdfDocument pdf(dpi);
  pdf.Info.Author = "Nodwright";
  pdf.Info.Creator = "Nodwright";
  pdf.Info.CreationDate = std::chrono::system_clock::now();
  // The title line above the drawing's box, the page as wide as the wider of
  // the two, the drawing centred across it; in points, as the canvas draws.
  const auto [titleWidth, band] = PdfTitleBand(filename, pdf.Dpi());
  const double width = std::max(box.Width(), titleWidth), height = band + box.Height();
  pdf.DefaultPageWidth = Side(std::ceil(width * 72 / pdf.Dpi()));
  pdf.DefaultPageHeight = Side(std::ceil(height * 72 / pdf.Dpi()));
  View at;
  at.SetPan(box.left - std::floor((width - box.Width()) / 2), box.top - band);
  DrawPdfPage(g, pdf, filename, at);
  if (!pdf.SaveToFile(filename))
    throw FileWriteError(pdf.ErrorMessage());
}

void ExportSvgFitted(const Graph& g, const std::string& filename, double margin)
{
  const Rect page = FittedPage(g, margin);
  View at;
  at.SetPan(page.left, page.top);
  SaveToSvg(g, filename, static_cast<int32_t>(Side(page.Width())), static_cast<int32_t>(Side(page.Height())), at);
}
