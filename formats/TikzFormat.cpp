// TikZ: one \node per vertex at its position in centimetres (pixels at 96 dpi,
// y upwards), one \draw per edge beneath them, in the colours and widths of
// the appearance settings, all to one scale so that the drawing has the width
// asked for or fits a page; optionally a whole LaTeX document whose page is
// the picture. Asked for grid units, and with every vertex on the grid, the
// picture's unit is a grid step and the vertices stand at whole numbers of it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "formats/Formats.h"
#include "formats/LatexText.h"
#include "geometry/Grid.h"
#include "model/Graph.h"
#include "model/Labels.h"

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

// A label that is mathematics, "$v_1$": written as it is.
bool IsMath(std::string_view t)
{
  return t.size() >= 2 && t.front() == '$' && t.back() == '$' && std::count(t.begin(), t.end(), '$') % 2 == 0 &&
         t.find_first_of("\n\r") == std::string_view::npos;
}

// Text as LaTeX typesets it literally; mathematics as it is.
std::string Escaped(std::string_view t)
{
  if (IsMath(t))
    return std::string(t);
  return LatexLiteral(t);
}

// 0x00BBGGRR as \definecolor's RGB.
std::string Rgb(int32_t c)
{
  return std::to_string(c & 0xFF) + "," + std::to_string(c >> 8 & 0xFF) + "," + std::to_string(c >> 16 & 0xFF);
}

int32_t Stroke(int32_t w) { return w <= 0 ? 1 : w; }

// A colour as xcolor reads it inside TikZ's options.
std::string Color(int32_t c)
{
  return "{rgb,255:red," + std::to_string(c & 0xFF) + ";green," + std::to_string(c >> 8 & 0xFF) + ";blue," +
         std::to_string(c >> 16 & 0xFF) + "}";
}

// A style's name as a TikZ key can hold it.
std::string KeyName(std::string_view name)
{
  std::string out;
  for (const char c : name)
    out += std::string_view(",={}/\\%#[]$&^_~\n\r").find(c) == std::string_view::npos ? c : '-';
  return out.empty() ? "-" : out;
}

// The distinct styles of the vertices and of the edges, each under one name:
// a named style's own where it is the same, else "vertex style 1", ...
class StyleNames {
public:
  explicit StyleNames(const Graph& g)
  {
    for (const VertexPtr& v : g.vertices.vertices)
      if (const VertexData* d = v->Data(); d && !d->style.empty())
        Name(vertexStyles, d->style, g, "vertex style ");
    if (g.edges.HasAnyData())
      for (int32_t k = 0; k < g.edges.size(); ++k)
        if (const EdgeData* d = g.edges.Data(k); d && !d->style.empty())
          Name(edgeStyles, d->style, g, "edge style ");
  }

  // ", NAME" for the element's style; "" when it has none.
  std::string Of(const VertexData* d) const
  {
    return d && !d->style.empty() ? ", " + Find(vertexStyles, d->style) : "";
  }
  std::string Of(const EdgeData* d) const { return d && !d->style.empty() ? ", " + Find(edgeStyles, d->style) : ""; }

  bool Diamonds() const
  {
    return std::any_of(vertexStyles.begin(), vertexStyles.end(),
                       [](const auto& s) { return s.first.shape == VertexShape::Diamond; });
  }

  // The \tikzset lines: each style's own values over the vertex's or edge's of the appearance.
  std::string Definitions(const std::function<std::string(double)>& cm) const
  {
    std::string out;
    for (const auto& [st, name] : vertexStyles) {
      std::vector<std::string> keys;
      if (st.shape)
        keys.push_back(*st.shape == VertexShape::Square    ? "rectangle"
                       : *st.shape == VertexShape::Diamond ? "diamond"
                                                           : "circle");
      if (st.fillColor)
        keys.push_back("fill=" + Color(*st.fillColor));
      if (st.outlineColor)
        keys.push_back("draw=" + Color(*st.outlineColor));
      if (st.size) {
        const int32_t r = std::max(*st.size, 0);
        keys.push_back("minimum size=" + cm(2.0 * r) + "cm");
        keys.push_back("line width=" + cm(Stroke(r)) + "cm");
      }
      out += Set(name, keys);
    }
    for (const auto& [st, name] : edgeStyles) {
      std::vector<std::string> keys;
      if (st.color)
        keys.push_back("draw=" + Color(*st.color));
      if (st.width)
        keys.push_back("line width=" + cm(Stroke(*st.width)) + "cm");
      if (st.dash)
        keys.push_back(*st.dash == EdgeDash::Dashed ? "dashed" : *st.dash == EdgeDash::Dotted ? "dotted" : "solid");
      out += Set(name, keys);
    }
    return out;
  }

private:
  std::vector<std::pair<VertexStyle, std::string>> vertexStyles;
  std::vector<std::pair<EdgeStyle, std::string>> edgeStyles;
  std::vector<std::string> taken;

  static std::string Set(const std::string& name, const std::vector<std::string>& keys)
  {
    std::string list;
    for (const std::string& k : keys)
      list += (list.empty() ? "" : ", ") + k;
    return "\\tikzset{" + name + "/.style={" + list + "}}%\n";
  }

  template <class Style>
  static const std::string& Find(const std::vector<std::pair<Style, std::string>>& styles, const Style& st)
  {
    return std::find_if(styles.begin(), styles.end(), [&](const auto& s) { return s.first == st; })->second;
  }

  template <class Style>
  void Name(std::vector<std::pair<Style, std::string>>& styles, const Style& st, const Graph& g, const char* prefix)
  {
    if (std::any_of(styles.begin(), styles.end(), [&](const auto& s) { return s.first == st; }))
      return;
    std::string name;
    for (const NamedStyle& n : g.namedStyles) {
      if constexpr (std::is_same_v<Style, VertexStyle>) {
        if (n.vertex == st)
          name = KeyName(n.name);
      } else if (n.edge == st) {
        name = KeyName(n.name);
      }
      if (!name.empty())
        break;
    }
    for (int k = static_cast<int>(styles.size()) + 1; name.empty() || Taken(name); ++k)
      name = prefix + std::to_string(k);
    taken.push_back(name);
    styles.emplace_back(st, name);
  }

  bool Taken(const std::string& name) const
  {
    static const char* const ours[] = {"vertex", "edge", "label"};
    return std::find(taken.begin(), taken.end(), name) != taken.end() ||
           std::find(std::begin(ours), std::end(ours), name) != std::end(ours);
  }
};

// An edge's text as the window draws it: its weight while weights are shown,
// its label while edge labels are; none for nothing drawn.
std::optional<std::string> EdgeText(const Graph& g, int32_t k)
{
  if (!ShowsEdgeLabels(g.appearance))
    return std::nullopt;
  const std::string& text = ShownEdgeLabel(g, k);
  if (text.empty() && !g.appearance.showEdgeLabels)
    return std::nullopt;
  return text;
}

// The picture's box in pixels: the vertices and their pens, and room for the
// labels at an average glyph width (they run right and down from their corner).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A vertex's radius: its own size, else the appearance's.
int32_t Radius(const Vertex& v, const Appearance& c)
{
  const VertexData* d = v.Data();
  return std::max(d && d->style.size ? *d->style.size : c.vertexSize, 0);
}

Box BoxOf(const Graph& g)
{
  const Appearance& c = g.appearance;
  const auto& vs = g.vertices.vertices;
  Box b{vs[0]->x, vs[0]->y, vs[0]->x, vs[0]->y};
  for (const VertexPtr& v : vs) {
    const int32_t r = Radius(*v, c);
    const double reach = r + Stroke(r) / 2.0 + 2;
    b.left = std::min(b.left, v->x - reach);
    b.right = std::max(b.right, v->x + reach);
    b.top = std::min(b.top, v->y - reach);
    b.bottom = std::max(b.bottom, v->y + reach);
  }
  const auto room = [&](double x, double y, const std::string& text) {
    b.right = std::max(b.right, x + 0.6 * c.fontSize * static_cast<double>(text.size()));
    b.bottom = std::max(b.bottom, y + 1.2 * c.fontSize);
  };
  if (c.showVertexLabels)
    for (const VertexPtr& v : vs)
      room(v->x + Radius(*v, c), v->y - Radius(*v, c), v->label);
  for (size_t k = 0; k < g.edges.sources.size(); ++k)
    if (const auto text = EdgeText(g, static_cast<int32_t>(k))) {
      const Vertex& a = *vs[static_cast<size_t>(g.edges.sources[k])];
      const Vertex& e = *vs[static_cast<size_t>(g.edges.targets[k])];
      room((a.x + e.x) / 2, (a.y + e.y) / 2, *text);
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
  const Appearance& c = g.appearance;
  const auto& vs = g.vertices.vertices;
  const int32_t r = std::max(c.vertexSize, 0);
  const std::optional<Box> box = vs.empty() ? std::nullopt : std::optional<Box>(BoxOf(g));
  const double cm = box ? CmPerPixel(*box, o) : kCmPerPixel;
  const auto Cm = [cm](double px) { return Number(px * cm); };
  // In grid units the vertices stand at whole steps; what is not on the grid
  // (labels, the box) keeps its centimetres, named as such.
  const std::optional<double> step = o.gridUnits && TikzInGridUnits(g, *o.gridUnits) ? o.gridUnits : std::nullopt;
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
  const StyleNames styles(g);
  std::string out = styles.Definitions(Cm);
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
    out +=
        "  \\useasboundingbox " + Place(box->left, box->top) + " rectangle " + Place(box->right, box->bottom) + ";\n";
  const EdgeList& es = g.edges;
  for (size_t k = 0; k < es.sources.size(); ++k) {
    const Vertex& a = *vs[static_cast<size_t>(es.sources[k])];
    const Vertex& b = *vs[static_cast<size_t>(es.targets[k])];
    out += "  \\draw[edge" + styles.Of(es.Data(static_cast<int32_t>(k))) + "] " + At(a.x, a.y) + " -- " + At(b.x, b.y) +
           ";\n";
  }
  for (size_t i = 0; i < vs.size(); ++i)
    out += "  \\node[vertex" + styles.Of(vs[i]->Data()) + "] (v" + std::to_string(i) + ") at " +
           At(vs[i]->x, vs[i]->y) + " {};\n";
  if (c.showVertexLabels)
    for (const VertexPtr& v : vs)
      out += "  \\node[label] at " + Place(v->x + Radius(*v, c), v->y - Radius(*v, c)) + " {" +
             Escaped(v->label.str()) + "};\n";
  for (size_t k = 0; k < es.sources.size(); ++k)
    if (const auto text = EdgeText(g, static_cast<int32_t>(k))) {
      const Vertex& a = *vs[static_cast<size_t>(es.sources[k])];
      const Vertex& b = *vs[static_cast<size_t>(es.targets[k])];
      out += "  \\node[label] at " + Place((a.x + b.x) / 2, (a.y + b.y) / 2) + " {" + Escaped(*text) + "};\n";
    }
  out += "\\end{tikzpicture}";
  return out;
}

std::string WriteTikz(const Graph& g, const WriteOptions& o)
{
  // Diamonds are a shape of TikZ's geometric shapes.
  const bool diamonds = StyleNames(g).Diamonds();
  if (!o.standalone)
    return std::string("% \\usepackage{tikz}\n") + (diamonds ? "% \\usetikzlibrary{shapes.geometric}\n" : "") +
           picture(g, o) + "\n";
  // The page is the picture's box: no margins, no page number.
  return "\\documentclass{article}\n"
         "\\usepackage{tikz}\n" +
         std::string(diamonds ? "\\usetikzlibrary{shapes.geometric}\n" : "") +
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
  static const Format f{"TikZ", {".tex", ".tikz"}, nullptr, nullptr, WriteTikz, nullptr, nullptr, nullptr, nullptr};
  return f;
}
