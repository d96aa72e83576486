// The fitted exports: the whole drawing, discs and labels, on a page of its
// own size with a margin, in graph units whatever the view, as the plain
// export of the graph moved onto the page; the PDF's title above it.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "GraphFixtures.h"
#include "Oracles.h"
#include "base/Errors.h"
#include "model/GraphLib.h"
#include "paint/DrawingBox.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/Picture.h"

namespace {

// The file's text, without the drawing's serial number (cairo counts its surfaces).
std::string Slurp(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  const std::string key = "id=\"surface";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const size_t digits = at + key.size();
    size_t end = digits;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
      ++end;
    text.erase(digits, end - digits);
  }
  return text;
}

Graph Sample(double dx, double dy)
{
  Graph g = Points({{-120.5 + dx, 40.25 + dy}, {300 + dx, -77 + dy}, {95.5 + dx, 210 + dy}});
  g.edges.Add("a", 0, 1);
  g.edges.Add("b", 1, 2);
  g.appearance.vertexSize = 12;
  g.appearance.showVertexLabels = g.appearance.showEdgeLabels = true;
  return g;
}

bool Has(const std::string& check)
{
  int status = -1;
  RunCommand(check + " >/dev/null 2>&1", &status);
  return status == 0;
}

// A page as the outside reader shows it at 96 dots per inch: one pixel per graph unit.
Ppm Rendered(const std::string& pdf, const std::string& stem)
{
  int status = 0;
  RunCommand("pdftoppm -r 96 -singlefile " + ShellQuote(pdf) + " " + ShellQuote(stem), &status);
  EXPECT_EQ(status, 0);
  return ReadPpm(stem + ".ppm");
}

// The box of every pixel that is not white, in rows from top on: [left, right) x [top, bottom).
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

InkBox InkOf(const Ppm& page, int top = 0)
{
  InkBox b;
  for (int y = top; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.At(x, y) != 0xFFFFFF) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

struct LabelCase {
  const char* name;
  bool vertexLabels, edgeLabels;
  const char* rightmost;  // the label of the vertex furthest right
  const char* edge;       // the label of the edge from the middle vertex
};

const LabelCase kLabelCases[] = {
    {"discs", false, false, "V1", "b"},
    {"vertex labels", true, false, "17", "b"},
    {"a long label", true, false, "a long label at the right", "b"},
    {"edge labels", false, true, "V1", "an edge label that runs far right"},
    {"both", true, true, "a long label at the right", "an edge label that runs far right"},
};

Graph Labelled(const LabelCase& c)
{
  Graph g = Sample(0, 0);
  g.appearance.showVertexLabels = c.vertexLabels;
  g.appearance.showEdgeLabels = c.edgeLabels;
  g.vertices.vertices[1]->label = c.rightmost;
  g.edges.labels[1] = c.edge;
  return g;
}

constexpr double kMargin = 8;

// Every disc and label lies inside the page with the margin; it is the
// drawing's box, so some ink comes near the margin across and down.
void ExpectFitted(const InkBox& ink, int left, int top, int right, int bottom, bool tightAcross)
{
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, left + kMargin - 1);
  EXPECT_LE(ink.right, right - kMargin + 1);
  EXPECT_GE(ink.top, top + kMargin - 1);
  EXPECT_LE(ink.bottom, bottom - kMargin + 1);
  if (tightAcross) {
    EXPECT_LE(std::min(ink.left - left, right - ink.right), kMargin + 3);
  }
  EXPECT_LE(std::min(ink.top - top, bottom - ink.bottom), kMargin + 3);
}

TEST(FittedExport, PageIsTheDrawingsBoxWithTheMargin)
{
  // Without labels: the discs with their outlines (half the radius beyond it).
  Graph g = Sample(0, 0);
  g.appearance.showVertexLabels = g.appearance.showEdgeLabels = false;
  const double reach = 12 + 6 + 8;
  const Rect page = FittedPage(g, 8);
  EXPECT_DOUBLE_EQ(page.left, std::floor(-120.5 - reach));
  EXPECT_DOUBLE_EQ(page.top, -77 - reach);
  EXPECT_DOUBLE_EQ(page.right, 300 + reach);
  EXPECT_DOUBLE_EQ(page.bottom, 210 + reach);
  const Rect none = FittedPage(Graph(), 8);
  EXPECT_DOUBLE_EQ(none.Width(), 16);
  // A label reaches right and down from its disc's top right corner, an edge's
  // from the edge's middle, as wide and high as pango sets it.
  g.appearance.showVertexLabels = g.appearance.showEdgeLabels = true;
  g.vertices.vertices[1]->label = "a long label at the right";
  const double w = TextExtent("a long label at the right", g.appearance.fontSize, 96).first;
  const double lowest = TextExtent(g.vertices.vertices[2]->label, g.appearance.fontSize, 96).second;
  const Rect labelled = FittedPage(g, 8);
  EXPECT_DOUBLE_EQ(labelled.right, std::ceil(300 + 12 + w + 8));
  EXPECT_DOUBLE_EQ(labelled.bottom, std::ceil(std::max(210 + 18.0, 210 - 12.0 + lowest) + 8));
  EXPECT_DOUBLE_EQ(labelled.left, page.left);
  // At another resolution the text takes other room.
  EXPECT_GT(FittedPage(g, 8, 192).right, labelled.right);
}

TEST(FittedExport, PageHoldsEachVertexsOwnSizeAndShape)
{
  // Vertex 1 (the top and right one) with a size and shape of its own: the
  // box follows its reach, a diamond's mitred corners half its pen times √2
  // beyond the box of its size; a label stands at its own box's corner.
  struct Case {
    VertexShape shape;
    double reach;
  };
  for (const Case c : {Case{VertexShape::Circle, 40 + 20}, Case{VertexShape::Square, 40 + 20},
                       Case{VertexShape::Diamond, 40 + 20 * std::sqrt(2.0)}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    Graph g = Sample(0, 0);
    g.appearance.showVertexLabels = g.appearance.showEdgeLabels = false;
    g.vertices.vertices[1]->EditData().style = VertexStyle{{}, {}, 40, c.shape};
    const Rect page = FittedPage(g, 8);
    EXPECT_DOUBLE_EQ(page.top, std::floor(-77 - c.reach - 8));
    EXPECT_DOUBLE_EQ(page.right, std::ceil(300 + c.reach + 8));
    EXPECT_DOUBLE_EQ(page.left, std::floor(-120.5 - 12 - 6 - 8));  // the others as before
    g.appearance.showVertexLabels = true;
    const double w = TextExtent(g.vertices.vertices[1]->label, g.appearance.fontSize, 96).first;
    EXPECT_DOUBLE_EQ(FittedPage(g, 8).right, std::ceil(std::max(300 + c.reach, 300 + 40 + w) + 8));
  }
}

TEST(FittedExport, SvgIsThePlainExportOfTheGraphMovedOntoThePage)
{
  TempDir dir;
  const Graph g = Sample(0, 0);
  const Rect page = FittedPage(g, 8);
  ExportSvgFitted(g, dir.Path("fitted.svg"), 8);
  const Graph moved = Sample(-page.left, -page.top);
  SaveToSvg(moved, dir.Path("plain.svg"), static_cast<int32_t>(page.Width()), static_cast<int32_t>(page.Height()));
  const std::string fitted = Slurp(dir.Path("fitted.svg"));
  ASSERT_FALSE(fitted.empty());
  EXPECT_EQ(fitted, Slurp(dir.Path("plain.svg")));
}

TEST(FittedExport, PdfPageShowsThePlainExportOfTheGraphMovedBelowTheTitle)
{
  TempDir dir;
  const Graph g = Sample(0, 0);
  const Rect page = FittedPage(g, 8);
  // One file name for both: the title line is the file's path.
  const std::string name = dir.Path("g.pdf");
  const auto [titleWidth, band] = PdfTitleBand(name, 96);
  const double width = std::max(page.Width(), titleWidth), height = band + page.Height();
  ExportPdfFitted(g, name, 96, 8);
  int status = 0;
  const std::string info = RunCommand("pdfinfo " + ShellQuote(name), &status);
  ASSERT_EQ(status, 0);
  // The page in points: a canvas pixel is 72 / 96 of a point.
  const std::string size = std::to_string(static_cast<int>(std::ceil(width * 0.75))) + " x " +
                           std::to_string(static_cast<int>(std::ceil(height * 0.75))) + " pts";
  EXPECT_NE(info.find(size), std::string::npos) << info;
  const Ppm fitted = Rendered(name, dir.Path("a"));
  // The plain export of the graph moved below the title band, from a drawing
  // area of the page's size (whose page is larger: the part the drawing covers).
  Graph moved = Sample(-page.left + std::floor((width - page.Width()) / 2), -page.top + band);
  Picture area;
  area.Width = static_cast<int32_t>(width);
  area.Height = static_cast<int32_t>(height);
  Scene scene(moved);
  scene.picture = &area;
  scene.view.SetZoom(3);
  ExportPdf(scene, name, 96);
  const Ppm plain = Rendered(name, dir.Path("b"));
  ASSERT_GE(plain.width, fitted.width);
  ASSERT_GE(plain.height, fitted.height);
  int64_t ink = 0, differ = 0;
  for (int y = 0; y < fitted.height; ++y)
    for (int x = 0; x < fitted.width; ++x) {
      ink += fitted.At(x, y) != 0xFFFFFF;
      differ += fitted.At(x, y) != plain.At(x, y);
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(ink, 100);
}

TEST(FittedExport, SvgPageHoldsEveryDiscAndLabelWithTheMargin)
{
  if (!Has("rsvg-convert --version") || !Has("pdftoppm -v"))
    GTEST_SKIP() << "rsvg-convert or pdftoppm is missing (scripts/install-deps installs them)";
  TempDir dir;
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(c.name);
    const Graph g = Labelled(c);
    const Rect page = FittedPage(g, kMargin);
    ExportSvgFitted(g, dir.Path("g.svg"), kMargin);
    int status = 0;
    RunCommand("rsvg-convert -f pdf -o " + ShellQuote(dir.Path("svg.pdf")) + " " + ShellQuote(dir.Path("g.svg")),
               &status);
    ASSERT_EQ(status, 0);
    const Ppm shown = Rendered(dir.Path("svg.pdf"), dir.Path("svg"));
    EXPECT_EQ(shown.width, static_cast<int>(page.Width()));
    EXPECT_EQ(shown.height, static_cast<int>(page.Height()));
    ExpectFitted(InkOf(shown), 0, 0, shown.width, shown.height, true);
  }
}

TEST(FittedExport, PdfTitleStandsAboveTheDrawingWhichHoldsEveryLabelWithTheMargin)
{
  if (!Has("pdftoppm -v"))
    GTEST_SKIP() << "pdftoppm is missing (scripts/install-deps installs it)";
  TempDir dir;
  for (const bool longTitle : {false, true}) {
    for (const LabelCase& c : kLabelCases) {
      SCOPED_TRACE(::testing::Message() << c.name << (longTitle ? ", a title wider than the drawing" : ""));
      const Graph g = Labelled(c);
      const std::string name = longTitle ? dir.Path(std::string(120, 't') + ".pdf") : dir.Path("g.pdf");
      ExportPdfFitted(g, name, 96, kMargin);
      const Ppm shown = Rendered(name, dir.Path("pdf"));
      const Rect page = FittedPage(g, kMargin);
      const int band = static_cast<int>(PdfTitleBand(name, 96).second);
      // The title's ink ends in its band, and the margin under it stays white.
      const InkBox title = InkOf(shown);
      ASSERT_FALSE(title.Empty());
      EXPECT_LT(title.top, band);
      const InkBox drawing = InkOf(shown, band);
      ASSERT_FALSE(drawing.Empty());
      EXPECT_GE(drawing.top, band + kMargin - 1);
      // The drawing is centred across a page as wide as the title needs.
      EXPECT_NEAR(shown.height, band + page.Height(), 1);
      EXPECT_GE(shown.width + 1, page.Width());
      const int side = (shown.width - static_cast<int>(page.Width())) / 2;
      ExpectFitted(drawing, side, band, shown.width - side, shown.height, !longTitle);
    }
  }
}

TEST(FittedExport, UnwritableFileIsReportedForBoth)
{
  const Graph g = Sample(0, 0);
  EXPECT_THROW(ExportSvgFitted(g, "/nonexistent-folder/x.svg", 8), FileWriteError);
  EXPECT_THROW(ExportPdfFitted(g, "/nonexistent-folder/x.pdf", 96, 8), FileWriteError);
}

}  // namespace
