// TikZ: one \node per vertex at its position in centimetres (pixels at 96 dpi,
// y upwards), one \draw per edge beneath them, in the colours and widths of
// the appearance settings, all to one scale so that the drawing has the width
// asked for or fits a page; optionally a whole LaTeX document whose page is
// the picture. Asked for grid units, and with every vertex on the grid, the
// picture's unit is a grid step and the vertices stand at whole numbers of it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Formats.h"
#include "Graph.h"
#include "Grid.h"

namespace {

constexpr double kCmPerPixel = 2.54 / 96;
// Without a width asked for, a drawing larger than this is made smaller: it
// then fits the text block of an article on A4 or letter paper.
constexpr double kFitWidthCm = 12.0;
constexpr double kFitHeightCm = 18.0;

std::string Number(double v)
{
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  return s == "-0.0000" ? "0.0000" : s;
}

// A coordinate: to so many places without the zeros after the last digit,
// so that a position on a round number of centimetres reads as just that.
std::string Decimal(double v, int places = 4)
{
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", places, v);
  std::string s = buf;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.')
    s.pop_back();
  return s == "-0" ? "0" : s;
}

// A whole number of grid steps.
std::string Whole(double v)
{
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
  return buf;
}

// Text as LaTeX typesets it literally.
std::string Escaped(std::string_view t)
{
  std::string out;
  for (const char c : t) {
    switch (c) {
    case '\\': out += "\\textbackslash{}"; break;
    case '{': out += "\\{"; break;
    case '}': out += "\\}"; break;
    case '#': out += "\\#"; break;
    case '$': out += "\\$"; break;
    case '%': out += "\\%"; break;
    case '&': out += "\\&"; break;
    case '_': out += "\\_"; break;
    case '~': out += "\\textasciitilde{}"; break;
    case '^': out += "\\textasciicircum{}"; break;
    case '\n':
    case '\r': out += ' '; break;
    default: out += c;
    }
  }
  return out;
}

// 0x00BBGGRR as \definecolor's RGB.
std::string Rgb(int32_t c)
{
  return std::to_string(c & 0xFF) + "," + std::to_string(c >> 8 & 0xFF) + "," + std::to_string(c >> 16 & 0xFF);
}

int32_t Stroke(int32_t w)
{
  return w <= 0 ? 1 : w;
}

// The picture's box in pixels: the vertices and their pens, and room for the
// labels at an average glyph width (they run right and down from their corner).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

Box BoxOf(const Graph& g)
{
  const Appearance& c = g.config;
  const auto& vs = g.vertices.vertices;
  const int32_t r = std::max(c.vertexSize, 0);
  double x0 = vs[0]->x, x1 = x0, y0 = vs[0]->y, y1 = y0;
  for (const VertexPtr& v : vs) {
    x0 = std::min(x0, v->x);
    x1 = std::max(x1, v->x);
    y0 = std::min(y0, v->y);
    y1 = std::max(y1, v->y);
  }
  const double reach = r + Stroke(r) / 2.0 + 2;
  Box b{x0 - reach, y0 - reach, x1 + reach, y1 + reach};
  const auto room = [&](double x, double y, const std::string& text) {
    b.right = std::max(b.right, x + 0.6 * c.fontSize * static_cast<double>(text.size()));
    b.bottom = std::max(b.bottom, y + 1.2 * c.fontSize);
  };
  if (c.showVertexLabels)
    for (const VertexPtr& v : vs)
      room(v->x + r, v->y - r, v->id);
  if (c.showEdgeLabels)
    for (size_t k = 0; k < g.edges.sources.size(); ++k) {
      const Vertex& a = *vs[static_cast<size_t>(g.edges.sources[k])];
      const Vertex& e = *vs[static_cast<size_t>(g.edges.targets[k])];
      room((a.x + e.x) / 2, (a.y + e.y) / 2, g.edges.ids[k]);
    }
  return b;
}

// Centimetres per pixel: the width asked for, or the picture's own size made
// smaller where it does not fit the page's text block, keeping its aspect.
double CmPerPixel(const Box& b, const WriteOptions& o)
{
  const double w = (b.right - b.left) * kCmPerPixel, h = (b.bottom - b.top) * kCmPerPixel;
  if (o.widthCm && *o.widthCm > 0)
    return w > 0 ? kCmPerPixel * *o.widthCm / w : kCmPerPixel;
  double s = 1;
  if (w > kFitWidthCm)
    s = std::min(s, kFitWidthCm / w);
  if (h > kFitHeightCm)
    s = std::min(s, kFitHeightCm / h);
  return kCmPerPixel * s;
}

std::string picture(const Graph& g, const WriteOptions& o)
{
  const Appearance& c = g.config;
  const auto& vs = g.vertices.vertices;
  const int32_t r = std::max(c.vertexSize, 0);
  const std::optional<Box> box = vs.empty() ? std::nullopt : std::optional<Box>(BoxOf(g));
  const double cm = box ? CmPerPixel(*box, o) : kCmPerPixel;
  const auto Cm = [cm](double px) { return Number(px * cm); };
  // In grid units the vertices stand at whole steps; what is not on the grid
  // (labels, the box) keeps its centimetres, named as such.
  const std::optional<double> step =
      o.gridUnits && TikzInGridUnits(g, *o.gridUnits) ? o.gridUnits : std::nullopt;
  const auto Place = [&](double x, double y) {
    if (step)
      return "(" + Decimal(x * cm) + "cm," + Decimal(-y * cm) + "cm)";
    return "(" + Decimal(x * cm) + "," + Decimal(-y * cm) + ")";
  };
  const auto At = [&](double x, double y) {
    if (step)
      return "(" + Whole(std::round(x / *step)) + "," + Whole(-std::round(y / *step)) + ")";
    return Place(x, y);
  };
  // The font size read as pixels, in points (0.75 a pixel at 1:1), to the drawing's scale.
  const double font = c.fontSize * 0.75 * cm / kCmPerPixel;
  std::string out;
  out += "\\definecolor{vertexpen}{RGB}{" + Rgb(c.vertexOutlineColor) + "}%\n";
  out += "\\definecolor{vertexbrush}{RGB}{" + Rgb(c.vertexFillColor) + "}%\n";
  out += "\\definecolor{edgecolor}{RGB}{" + Rgb(c.edgeColor) + "}%\n";
  out += "\\begin{tikzpicture}[\n";
  if (step) {
    const std::string unit = Decimal(*step * cm, 6);
    out += "  x=" + unit + "cm, y=" + unit + "cm,\n";
  }
  out += "  vertex/.style={circle, draw=vertexpen, fill=vertexbrush, inner sep=0pt, minimum size=" + Cm(2.0 * r) +
         "cm, line width=" + Cm(Stroke(r)) + "cm},\n";
  out += "  edge/.style={draw=edgecolor, line width=" + Cm(Stroke(c.edgeWidth)) + "cm},\n";
  out += "  label/.style={inner sep=0pt, anchor=north west, font=\\fontsize{" + Number(font) + "}{" +
         Number(font * 1.2) + "}\\selectfont}]\n";
  // The bounding box, so that a page made of the picture shows it at known places.
  if (box)
    out += "  \\useasboundingbox " + Place(box->left, box->top) + " rectangle " + Place(box->right, box->bottom) + ";\n";
  const EdgeList& es = g.edges;
  for (size_t k = 0; k < es.sources.size(); ++k) {
    const Vertex& a = *vs[static_cast<size_t>(es.sources[k])];
    const Vertex& b = *vs[static_cast<size_t>(es.targets[k])];
    out += "  \\draw[edge] " + At(a.x, a.y) + " -- " + At(b.x, b.y) + ";\n";
  }
  for (size_t i = 0; i < vs.size(); ++i)
    out += "  \\node[vertex] (v" + std::to_string(i) + ") at " + At(vs[i]->x, vs[i]->y) + " {};\n";
  if (c.showVertexLabels)
    for (const VertexPtr& v : vs)
      out += "  \\node[label] at " + Place(v->x + r, v->y - r) + " {" + Escaped(v->id) + "};\n";
  if (c.showEdgeLabels)
    for (size_t k = 0; k < es.sources.size(); ++k) {
      const Vertex& a = *vs[static_cast<size_t>(es.sources[k])];
      const Vertex& b = *vs[static_cast<size_t>(es.targets[k])];
      out += "  \\node[label] at " + Place((a.x + b.x) / 2, (a.y + b.y) / 2) + " {" + Escaped(es.ids[k]) + "};\n";
    }
  out += "\\end{tikzpicture}";
  return out;
}

std::string WriteTikz(const Graph& g, const WriteOptions& o)
{
  if (!o.standalone)
    return "% \\usepackage{tikz}\n" + picture(g, o) + "\n";
  // The page is the picture's box: no margins, no page number.
  return "\\documentclass{article}\n"
         "\\usepackage{tikz}\n"
         "\\begin{document}\n"
         "\\setbox0=\\hbox{%\n" +
         picture(g, o) +
         "}\n"
         "\\pdfpagewidth=\\wd0 \\pdfpageheight=\\dimexpr\\ht0+\\dp0\\relax\n"
         "\\hoffset=-1in \\voffset=-1in\n"
         "\\shipout\\box0\n"
         "\\end{document}\n";
}

}  // namespace

std::optional<double> TikzWidthOf(const Graph& g, const WriteOptions& o)
{
  if (g.vertices.vertices.empty())
    return std::nullopt;
  const Box b = BoxOf(g);
  return (b.right - b.left) * CmPerPixel(b, o);
}

bool TikzInGridUnits(const Graph& g, double spacing)
{
  const auto& vs = g.vertices.vertices;
  if (vs.empty() || !(spacing > 0) || !std::isfinite(spacing))
    return false;
  const Grid grid{spacing};
  return std::all_of(vs.begin(), vs.end(), [&grid](const VertexPtr& v) { return grid.OnGrid(v->x, v->y); });
}

const Format& TikzFormat()
{
  static const Format f{"TikZ", {".tex", ".tikz"}, nullptr, nullptr, WriteTikz, nullptr, nullptr};
  return f;
}
