// The SVG export parsed back with Qt's XML reader: size, circles, lines, labels,
// and what it leaves out.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GraphFixtures.h"
#include "base/Errors.h"
#include "model/GraphLib.h"
#include "paint/SvgDraw.h"
#include "render/SvgDocument.h"

namespace fs = std::filesystem;

namespace {

// A colour 0x00BBGGRR from cairo's "rgb(50.196078%,100%,0%)", "rgb(128,255,0)" or "#80ff00".
int32_t ParseColor(const QString& s)
{
  const QString t = s.trimmed();
  if (t.startsWith('#') && t.size() == 7) {
    const uint32_t v = t.mid(1).toUInt(nullptr, 16);
    // Red and blue change places: "#80ff00" reads as 0x80FF00 and becomes 0x0000FF80, with red in
    // the low byte as in the model's colours.
    return static_cast<int32_t>(((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16));
  }
  static const QRegularExpression rgb(R"(rgb\(\s*([\d.]+)(%?)\s*,\s*([\d.]+)(%?)\s*,\s*([\d.]+)(%?)\s*\))");
  const auto m = rgb.match(t);
  // -1 equals no colour, as those fit in 24 bits, so an unreadable or absent colour fails the
  // comparison instead of passing as black.
  if (!m.hasMatch())
    return -1;
  // Channel i is captures 2i-1 and 2i, the number and its optional percent sign. 50.196078% comes
  // to just under 128, which rounding makes 128; cutting it off would give 127.
  auto channel = [&](int i) {
    const double v = m.captured(2 * i - 1).toDouble();
    return static_cast<int32_t>(std::lround(m.captured(2 * i) == "%" ? v * 255 / 100 : v));
  };
  return channel(1) | channel(2) << 8 | channel(3) << 16;
}

// One <path> outside <defs>, with its drawing properties from style or attributes.
struct Shape {
  QString fill, stroke;
  double strokeWidth = 0;
  std::vector<QString> commands;  // the letters of d, in order
  std::vector<double> numbers;    // the numbers of d, in order

  bool Filled() const { return !fill.isEmpty() && fill != "none"; }
  bool Stroked() const { return !stroke.isEmpty() && stroke != "none"; }
  // A closed run of curves: how cairo writes a circle.
  bool IsCurve() const
  {
    return !commands.empty() && commands[0] == "M" && std::count(commands.begin(), commands.end(), "C") >= 4;
  }
  bool IsLine() const { return commands == std::vector<QString>{"M", "L"}; }
  // Centre and radius from the extreme points of the curve.
  void Circle(double& cx, double& cy, double& r) const
  {
    // Numbers are taken as x, y pairs, which holds for M, L and C but not for H or V. The control
    // points count too: next to the leftmost, rightmost, top and bottom points of a circle they
    // lie on the tangent, so they do not widen the box. An x range of 50 to 150 gives centre 100
    // and radius 50.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
      x0 = std::min(x0, numbers[i]);
      x1 = std::max(x1, numbers[i]);
      y0 = std::min(y0, numbers[i + 1]);
      y1 = std::max(y1, numbers[i + 1]);
    }
    cx = (x0 + x1) / 2;
    cy = (y0 + y1) / 2;
    r = (x1 - x0) / 2;
  }
};

struct Svg {
  double width = -1, height = -1;
  QString viewBox;
  std::vector<Shape> shapes;  // in document order
  int glyphUses = 0;          // <use> of glyphs, or <text>, outside <defs>
};

// Drops a unit after the number: "640pt" gives 640. Text with no number in front gives -1.
double LeadingNumber(const QString& s)
{
  static const QRegularExpression num(R"(^\s*([-\d.eE+]+))");
  const auto m = num.match(s);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Reads the file once from front to back and keeps only what is drawn directly. Both a file that
// cannot be opened and broken XML throw, which fails the calling test.
Svg Parse(const fs::path& file)
{
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot open " + file.string());
  QXmlStreamReader xml(&f);
  Svg svg;
  // How many defs elements are open. Glyph outlines inside them can be paths too and would be
  // counted as shapes without this.
  int defs = 0;
  // A number takes its exponent with it, so the e of "1e-5" is not mistaken for a command, and a
  // minus sign starts a new number: "10-5" is 10 and -5.
  static const QRegularExpression token(R"([A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"defs")
      --defs;
    if (!xml.isStartElement())
      continue;
    const auto a = xml.attributes();
    if (xml.name() == u"svg") {
      svg.width = LeadingNumber(a.value("width").toString());
      svg.height = LeadingNumber(a.value("height").toString());
      svg.viewBox = a.value("viewBox").toString().simplified();
    } else if (xml.name() == u"defs") {
      ++defs;
    } else if (defs == 0 && (xml.name() == u"use" || xml.name() == u"text")) {
      ++svg.glyphUses;
    } else if (defs == 0 && xml.name() == u"path") {
      Shape s;
      s.fill = a.value("fill").toString();
      s.stroke = a.value("stroke").toString();
      s.strokeWidth = a.hasAttribute("stroke-width") ? a.value("stroke-width").toDouble() : 0;
      // Read after the attributes, so a property in style overrides the attribute of the same
      // name, as in SVG itself.
      for (const QString& prop : a.value("style").toString().split(';', Qt::SkipEmptyParts)) {
        const QString k = prop.section(':', 0, 0).trimmed(), v = prop.section(':', 1).trimmed();
        if (k == "fill")
          s.fill = v;
        else if (k == "stroke")
          s.stroke = v;
        else if (k == "stroke-width")
          s.strokeWidth = v.toDouble();
      }
      auto it = token.globalMatch(a.value("d").toString());
      while (it.hasNext()) {
        const QString t = it.next().captured();
        if (t[0].isLetter())
          s.commands.push_back(t.toUpper());
        else
          s.numbers.push_back(t.toDouble());
      }
      // cairo repeats the start point after a closing Z; that adds no command here.
      svg.shapes.push_back(s);
    }
  }
  // atEnd is also true after a parse error, so without this check a cut-off file would pass as a
  // shorter drawing.
  if (xml.hasError())
    throw std::runtime_error("bad XML: " + xml.errorString().toStdString());
  return svg;
}

fs::path TempDir(const std::string& name)
{
  // The process id keeps test programs running at the same time apart, and the name does so for
  // the tests of one program. Remains under the same path are cleared first.
  const fs::path d = fs::temp_directory_path() / ("nodwright-svg-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Three vertices, two edges and a selection.
Graph Busy()
{
  // The fractions tell cutting off from rounding, the edge from 2 to 1 shows whether direction is
  // kept, and the selected vertex must leave no trace in the drawing.
  Graph g = Points({{100.9, 100.2}, {300, 150}, {200, 260.7}});
  g.edges.Add("", 0, 1);
  g.edges.Add("", 2, 1);
  g.selection = {1};
  return g;
}

}  // namespace

TEST(Svg, SizeCirclesAndLinesAsTheScreenDrawsThem)
{
  const fs::path dir = TempDir("plain");
  const Graph g = Busy();
  SaveToSvg(g, (dir / "g.svg").string(), 640, 480);
  const Svg svg = Parse(dir / "g.svg");
  EXPECT_EQ(svg.width, 640);
  EXPECT_EQ(svg.height, 480);
  EXPECT_EQ(svg.viewBox, "0 0 640 480");

  std::vector<const Shape*> circles, lines;
  size_t lastLine = 0, firstCircle = svg.shapes.size();
  for (size_t i = 0; i < svg.shapes.size(); ++i) {
    const Shape& s = svg.shapes[i];
    if (s.IsCurve()) {
      circles.push_back(&s);
      firstCircle = std::min(firstCircle, i);
    } else if (s.IsLine()) {
      lines.push_back(&s);
      lastLine = i;
    } else {
      ADD_FAILURE() << "unexpected shape: background, overlay or label";
    }
  }
  // Only the graph's own elements: no highlight, no start, end or selected vertex.
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_LT(lastLine, firstCircle);  // edges under vertices
  EXPECT_EQ(svg.glyphUses, 0);

  const double centres[3][2] = {{100, 100}, {300, 150}, {200, 260}};  // truncated
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    double cx, cy, r;
    circles[i]->Circle(cx, cy, r);
    EXPECT_NEAR(cx, centres[i][0], 0.01);
    EXPECT_NEAR(cy, centres[i][1], 0.01);
    EXPECT_NEAR(r, 50, 0.01);
    EXPECT_EQ(circles[i]->strokeWidth, 50);
    EXPECT_EQ(ParseColor(circles[i]->fill), g.appearance.vertexFillColor);
    EXPECT_EQ(ParseColor(circles[i]->stroke), g.appearance.vertexOutlineColor);
  }
  const double ends[2][4] = {{100, 100, 300, 150}, {200, 260, 300, 150}};  // source to target
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(lines[k]->numbers.size(), 4u);
    for (size_t j = 0; j < 4; ++j)
      EXPECT_NEAR(lines[k]->numbers[j], ends[k][j], 0.01);
    EXPECT_FALSE(lines[k]->Filled());
    EXPECT_EQ(lines[k]->strokeWidth, 10);
    EXPECT_EQ(ParseColor(lines[k]->stroke), g.appearance.edgeColor);
  }
  fs::remove_all(dir);
}

TEST(Svg, LabelsFollowTheirElementsWhenSwitchedOn)
{
  const fs::path dir = TempDir("labels");
  Graph g = Busy();
  g.appearance.showEdgeLabels = true;
  g.appearance.showVertexLabels = true;
  // 3 is odd, so the line's ends move by half a pixel and the first one lands on 100.5. The
  // default width of 10 is even and leaves it at 100.
  g.appearance.edgeWidth = 3;
  g.appearance.vertexSize = 20;
  SaveToSvg(g, (dir / "g.svg").string(), 500, 400);
  const Svg svg = Parse(dir / "g.svg");
  // Per edge: line, white label box; per vertex: circle, label box of the fill colour.
  std::vector<std::string> kinds;
  // The white test comes before the vertex fill, so the two kinds of box can be told apart only
  // while the vertex fill is not white.
  for (const Shape& s : svg.shapes) {
    if (s.IsLine())
      kinds.push_back("line");
    else if (s.IsCurve())
      kinds.push_back("circle");
    else if (s.Filled() && !s.Stroked())
      kinds.push_back(ParseColor(s.fill) == 0xFFFFFF                       ? "white box"
                      : ParseColor(s.fill) == g.appearance.vertexFillColor ? "vertex box"
                                                                           : "other box");
    else
      kinds.push_back("other");
  }
  const std::vector<std::string> expected = {"line",       "white box", "line",       "white box", "circle",
                                             "vertex box", "circle",    "vertex box", "circle",    "vertex box"};
  EXPECT_EQ(kinds, expected);
  EXPECT_GT(svg.glyphUses, 0);
  // A vertex label box starts at the top-right corner of the circle's box.
  const Shape& box = svg.shapes[5];
  // Shape 5 belongs to the first vertex, whose centre is cut to (100, 100). With size 20 as the
  // radius its circle spans 80 to 120 both ways, so the box starts at (120, 80).
  ASSERT_GE(box.numbers.size(), 2u);
  EXPECT_EQ(box.numbers[0], 100 + 20);
  EXPECT_EQ(box.numbers[1], 100 - 20);
  // An odd edge width runs through pixel centres, as on the screen.
  EXPECT_NEAR(svg.shapes[0].numbers[0], 100.5, 0.01);
  fs::remove_all(dir);
}

TEST(Svg, EmptyGraphGivesAnEmptyDrawingOfTheAreaSize)
{
  const fs::path dir = TempDir("empty");
  Graph g;
  SaveToSvg(g, (dir / "e.svg").string(), 831, 560);
  const Svg svg = Parse(dir / "e.svg");
  EXPECT_EQ(svg.width, 831);
  EXPECT_EQ(svg.height, 560);
  EXPECT_TRUE(svg.shapes.empty());
  fs::remove_all(dir);
}

TEST(Svg, FailureNamesTheFileAndLeavesAnOldFileAlone)
{
  const fs::path dir = TempDir("fail");
  Graph g = Busy();
  // The directory "no" is never made, so creating the file fails with the system's own text for a
  // missing path.
  const std::string missing = (dir / "no" / "g.svg").string();
  try {
    SaveToSvg(g, missing, 100, 100);
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + missing + "\". No such file or directory");
  }
  // A drawing that is abandoned half way (an error while drawing) replaces nothing.
  const fs::path old = dir / "old.svg";
  {
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the document opens.
    std::ofstream(old) << "previous";
  }
  {
    // Nothing but drawing is done to the document before the closing brace destroys it, which is
    // also what an exception thrown while drawing would lead to.
    SvgDocument doc(old.string(), 100, 100);
    DrawSvg(g, doc.canvas());
  }
  std::ifstream in(old);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "previous");
  // Only old.svg may remain: a leftover temporary file would make this 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}
