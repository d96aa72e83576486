/*
 * Writes a run as one LaTeX string: a preamble that defines a colour and TikZ styles for each mark
 * and colour class, then a frame per step that redraws the whole graph. Style picks from those
 * definitions by name, so the names it builds must match the ones BeamerSteps writes into the
 * preamble. Positions and scale are worked out once before the frames, so vertices stay put from
 * slide to slide and only marks and texts change.
 */
#include "formats/StepSlides.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "formats/LatexText.h"

namespace {

// The drawing's room on a frame, in centimetres.
constexpr double kWidthCm = 10.0, kHeightCm = 6.0;

// Paired by index with kNames, so both must change together; the names end up inside the colour
// and style names.
constexpr Mark kMarks[] = {Mark::Visited, Mark::Current, Mark::Frontier, Mark::Result, Mark::Refused, Mark::Considered};
constexpr const char* kNames[] = {"visited", "current", "frontier", "result", "refused", "considered"};
constexpr int32_t kClasses = 12;  // the colour classes that MarkFill tells apart

const char* NameOf(Mark m)
{
  for (size_t i = 0; i < std::size(kMarks); ++i)
    if (kMarks[i] == m)
      return kNames[i];
  return "";
}

// Red is the lowest byte: 0xFF8000 gives "0,128,255".
std::string Rgb(int32_t c)
{
  return std::to_string(c & 0xFF) + "," + std::to_string(c >> 8 & 0xFF) + "," + std::to_string(c >> 16 & 0xFF);
}

std::string Cm(double v)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

std::string Escaped(const std::string& t) { return LatexLiteral(t); }

// The style of a vertex's or an edge's marks: "mresult", "mclass3", both.
std::string Style(const MarkCell& cell, const char* prefix)
{
  std::string s;
  if (cell.mark != Mark::None)
    s += std::string(prefix) + NameOf(cell.mark);
  // The class comes last because TikZ lets later keys win: its fill replaces the mark's, while a
  // marked vertex keeps the mark's outline. Colours wrap round, so 14 becomes class 2.
  if (cell.colour >= 0)
    s += (s.empty() ? "" : ",") + std::string(prefix) + "class" + std::to_string(cell.colour % kClasses);
  return s;
}

}  // namespace

std::string BeamerSteps(const Graph& g, const std::string& title, int32_t count,
                        const std::function<StepSlide(int32_t)>& step)
{
  std::string out = "% Written by Nodwright: one frame per step of the run.\n"
                    "\\documentclass{beamer}\n"
                    "\\usepackage[utf8]{inputenc}\n"
                    "\\usepackage{tikz}\n"
                    "\\setbeamertemplate{navigation symbols}{}\n";
  // The marks' colours, as the drawing area shows them.
  for (size_t i = 0; i < std::size(kMarks); ++i) {
    // Colour -1 means no class, as in Style.
    out += "\\definecolor{fill" + std::string(kNames[i]) + "}{RGB}{" + Rgb(MarkFill({kMarks[i], -1})) + "}\n";
    out += "\\definecolor{line" + std::string(kNames[i]) + "}{RGB}{" + Rgb(MarkLine({kMarks[i], -1})) + "}\n";
  }
  for (int32_t c = 0; c < kClasses; ++c)
    out += "\\definecolor{class" + std::to_string(c) + "}{RGB}{" + Rgb(MarkFill({Mark::None, c})) + "}\n";
  out += "\\tikzset{vertex/.style={circle,draw,fill=white,inner sep=0pt,minimum size=2.5mm},\n"
         "  edge/.style={draw,black!60},\n"
         "  marktext/.style={font=\\tiny,fill=yellow!30,inner sep=1pt,below right}";
  // Each style starts with its own comma, so the list can grow until the closing brace below.
  for (size_t i = 0; i < std::size(kMarks); ++i) {
    const std::string n = kNames[i];
    out += ",\n  v" + n + "/.style={fill=fill" + n + ",draw=line" + n + ",thick}";
    out += ",\n  e" + n + "/.style={draw=line" + n +
           (kMarks[i] == Mark::Refused || kMarks[i] == Mark::Considered ? ",dashed,thick}" : ",ultra thick}");
  }
  for (int32_t c = 0; c < kClasses; ++c) {
    const std::string n = "class" + std::to_string(c);
    out += ",\n  v" + n + "/.style={fill=" + n + "},\n  e" + n + "/.style={draw=" + n + ",ultra thick}";
  }
  out += "}\n\\begin{document}\n";

  // One scale for the whole drawing, y downwards as on the screen.
  const auto& vs = g.vertices.vertices;
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (!vs.empty()) {
    x0 = x1 = vs[0]->x;
    y0 = y1 = vs[0]->y;
    for (const VertexPtr& v : vs) {
      x0 = std::min(x0, v->x);
      x1 = std::max(x1, v->x);
      y0 = std::min(y0, v->y);
      y1 = std::max(y1, v->y);
    }
  }
  // The floor of 1 avoids dividing by zero when the vertices share an x or a y. A 500 by 200
  // drawing gets min(0.02, 0.03) = 0.02 and comes out 10 by 4 cm.
  const double scale = std::min(kWidthCm / std::max(x1 - x0, 1.0), kHeightCm / std::max(y1 - y0, 1.0));
  // TikZ's y grows upwards, so the topmost vertex gets 0 and lower ones negative values.
  auto at = [&](const Vertex& v) { return "(" + Cm((v.x - x0) * scale) + "," + Cm((y0 - v.y) * scale) + ")"; };
  const int32_t n = g.vertices.size(), m = g.edges.size();
  for (int32_t i = 0; i < count; ++i) {
    const StepSlide s = step(i);
    out += "\\begin{frame}{" + Escaped(title) + "}\n";
    out += "\\centering\n\\begin{tikzpicture}\n";
    // Edges go first so that the filled vertices cover their ends.
    for (int32_t k = 0; k < m; ++k) {
      const int32_t a = g.edges.sources[static_cast<size_t>(k)], b = g.edges.targets[static_cast<size_t>(k)];
      if (a < 0 || a >= n || b < 0 || b >= n)
        continue;
      std::string style = "edge";
      // Marks may be absent or shorter than the edge list; edges beyond them are drawn plain.
      if (s.marks && static_cast<size_t>(k) < s.marks->edges.size())
        if (const std::string own = Style(s.marks->edges[static_cast<size_t>(k)], "e"); !own.empty())
          style += "," + own;
      out +=
          "\\draw[" + style + "] " + at(*vs[static_cast<size_t>(a)]) + " -- " + at(*vs[static_cast<size_t>(b)]) + ";\n";
    }
    for (int32_t v = 0; v < n; ++v) {
      std::string style = "vertex";
      if (s.marks && static_cast<size_t>(v) < s.marks->vertices.size())
        if (const std::string own = Style(s.marks->vertices[static_cast<size_t>(v)], "v"); !own.empty())
          style += "," + own;
      // The braces round the label's value keep a comma or bracket in the text from ending the
      // option.
      out += "\\node[" + style + ",label={[font=\\tiny]above right:" + Escaped(vs[static_cast<size_t>(v)]->label) +
             "}] at " + at(*vs[static_cast<size_t>(v)]) + " {};\n";
      // Set below right of the vertex, clear of the label above right.
      if (s.marks && static_cast<size_t>(v) < s.marks->texts.size() && !s.marks->texts[static_cast<size_t>(v)].empty())
        out += "\\node[marktext] at " + at(*vs[static_cast<size_t>(v)]) + " {" +
               Escaped(s.marks->texts[static_cast<size_t>(v)]) + "};\n";
    }
    out += "\\end{tikzpicture}\n\n\\medskip\n";
    out += "{\\small Step " + std::to_string(i + 1) + " of " + std::to_string(count) + ": " + Escaped(s.text) + "}\n";
    out += "\\end{frame}\n";
  }
  out += "\\end{document}\n";
  return out;
}
