// The fitted exports: the whole graph on a page of its own size, in graph
// units whatever the view, as the plain export of the graph moved to the page.
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <sstream>

#include "GraphFixtures.h"
#include "Errors.h"
#include "GraphLib.h"
#include "Image.h"
#include "Oracles.h"
#include "PdfExport.h"
#include "Scene.h"
#include "SvgDraw.h"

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
  g.config.vertexSize = 12;
  g.config.showVertexLabels = g.config.showEdgeLabels = true;
  return g;
}

TEST(FittedExport, PageIsTheDiscsBoxWithTheMargin)
{
  const GraphRect page = FittedPage(Sample(0, 0), 8);
  EXPECT_DOUBLE_EQ(page.left, std::floor(-120.5 - 20));
  EXPECT_DOUBLE_EQ(page.top, -77 - 20);
  EXPECT_DOUBLE_EQ(page.right, 300 + 20);
  EXPECT_DOUBLE_EQ(page.bottom, 210 + 20);
  const GraphRect none = FittedPage(Graph(), 8);
  EXPECT_DOUBLE_EQ(none.Width(), 16);
}

TEST(FittedExport, SvgIsThePlainExportOfTheGraphMovedOntoThePage)
{
  TempDir dir;
  const Graph g = Sample(0, 0);
  const GraphRect page = FittedPage(g, 8);
  ExportSvgFitted(g, dir.Path("fitted.svg"), 8);
  const Graph moved = Sample(-page.left, -page.top);
  SaveToSvg(moved, dir.Path("plain.svg"), static_cast<int32_t>(page.Width()), static_cast<int32_t>(page.Height()));
  const std::string fitted = Slurp(dir.Path("fitted.svg"));
  ASSERT_FALSE(fitted.empty());
  EXPECT_EQ(fitted, Slurp(dir.Path("plain.svg")));
}

TEST(FittedExport, PdfPageShowsThePlainExportOfTheGraphMoved)
{
  TempDir dir;
  const Graph g = Sample(0, 0);
  const GraphRect page = FittedPage(g, 8);
  // One file name for both: the title line is the file's path.
  const std::string name = dir.Path("g.pdf");
  int status = 0;
  auto render = [&](const std::string& stem) {
    RunCommand("pdftoppm -r 72 -singlefile " + ShellQuote(name) + " " + ShellQuote(dir.Path(stem)), &status);
    EXPECT_EQ(status, 0);
    return ReadPpm(dir.Path(stem) + ".ppm");
  };
  ExportPdfFitted(g, name, 96, 8);
  const std::string info = RunCommand("pdfinfo " + ShellQuote(name), &status);
  ASSERT_EQ(status, 0);
  const int32_t w = static_cast<int32_t>(page.Width()), h = static_cast<int32_t>(page.Height());
  EXPECT_NE(info.find(std::to_string(w) + " x " + std::to_string(h) + " pts"), std::string::npos) << info;
  const Ppm fitted = render("a");
  // The plain export of the moved graph from a drawing area of the page's size;
  // its view does not matter either.
  Graph moved = Sample(-page.left, -page.top);
  Picture area;
  area.Width = w;
  area.Height = h;
  Scene scene(moved);
  scene.picture = &area;
  scene.view.SetZoom(3);
  ExportPdf(scene, name, 96);
  const Ppm plain = render("b");
  ASSERT_EQ(fitted.width, plain.width);
  ASSERT_EQ(fitted.height, plain.height);
  EXPECT_EQ(fitted.rgb, plain.rgb);
  int64_t ink = 0;
  for (int y = 0; y < fitted.height; ++y)
    for (int x = 0; x < fitted.width; ++x)
      ink += fitted.At(x, y) != 0xFFFFFF;
  EXPECT_GT(ink, 100);
}

TEST(FittedExport, UnwritableFileIsReportedForBoth)
{
  const Graph g = Sample(0, 0);
  EXPECT_THROW(ExportSvgFitted(g, "/nonexistent-folder/x.svg", 8), EFCreateError);
  EXPECT_THROW(ExportPdfFitted(g, "/nonexistent-folder/x.pdf", 96, 8), EFCreateError);
}

}  // namespace
