// The graph drawn a second time, onto a PDF page: a title line, the vertices,
// then the edges over them; none of the interaction colours.
#include <algorithm>
#include <cmath>

#include "GraphLib.h"
#include "Image.h"
#include "Errors.h"
#include "PdfDocument.h"
#include "PdfExport.h"
#include "Scene.h"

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
  const Graph& g = graph;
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
    const int32_t cx = Px(v->x);
    const int32_t cy = Px(v->y);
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
    c.MoveTo(Px(t.x), Px(t.y));
    c.LineTo(Px(u.x), Px(u.y));
    if (config.showEdgeLabels) {
      c.BrushColor(0x00FFFFFF);
      c.FontSize(config.fontSize);
      c.TextOut(Px((u.x + t.x) / 2), Px((u.y + t.y) / 2), edges.ids[static_cast<size_t>(k)]);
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
