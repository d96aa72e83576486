// PDF and SVG of a graph whose sizes reach far beyond the page: the page shows
// what they cover, and the file holds nothing much larger than the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "Oracles.h"
#include "Pixels.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/Picture.h"

namespace {

constexpr int32_t W = 400, H = 300;

// Three vertices and two edges on a 400 x 300 drawing area, with the given settings.
struct Drawing {
  Picture image;
  Graph g;
  Scene scene{g};
  Drawing(std::string_view brushSize, std::string_view edgeSize)
  {
    LoadLines(g, {brushSize, edgeSize, "V:V0,100,100", "V:V1,300,200", "V:V2,200,250", "E:E0,0,1", "E:E1,1,2"});
    image.Width = W;
    image.Height = H;
    scene.picture = &image;
  }
};

constexpr std::string_view HugeBrush = "vertexbrushsize=2147483647";
constexpr std::string_view HugeEdge = "edgesize=2147483647";

// The page draws the vertices, then the edges over them.
TEST(FarSizes, PdfPageShowsWhatTheSizesCover)
{
  struct Case {
    std::string_view brush, edge;
    int32_t Appearance::*shown;
    int others;  // pixels that may show something else
  };
  // Two 10-pixel edges about 340 pixels long in all, with their round ends.
  const int edges = 12 * 340 + 2 * 144;
  for (const Case& k : {Case{HugeBrush, HugeEdge, &Appearance::edgeColor, 0},
                        Case{"vertexbrushsize=50", HugeEdge, &Appearance::edgeColor, 0},
                        Case{HugeBrush, "edgesize=10", &Appearance::vertexFillColor, edges}}) {
    SCOPED_TRACE(std::string(k.brush) + " " + std::string(k.edge));
    TempDir dir;
    Drawing d(k.brush, k.edge);
    const std::string name = dir.Path("far.pdf");
    ExportPdf(d.scene, name, 96);
    int status = 0;
    RunCommand("pdftoppm -r 72 -singlefile " + ShellQuote(name) + " " + ShellQuote(dir.Path("page")), &status);
    ASSERT_EQ(status, 0);
    const Ppm p = ReadPpm(dir.Path("page.ppm"));
    ASSERT_EQ(p.width, W);
    ASSERT_EQ(p.height, H);
    const uint32_t want = Rgb(d.g.appearance.*k.shown);
    int shown = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        shown += ColorDistance(static_cast<int32_t>(p.At(x, y)), static_cast<int32_t>(want)) <= 6;
    EXPECT_GE(shown, W * H - k.others);
  }
}

// Every number of the SVG's shapes: path coordinates, pen widths, boxes.
std::vector<double> ShapeNumbers(const std::string& svg)
{
  std::vector<double> out;
  const size_t body = svg.find("<g");  // after the document's own width and height
  for (std::string_view key : {" d=\"", " x=\"", " y=\"", " width=\"", " height=\"", "stroke-width:"}) {
    for (size_t at = svg.find(key, body); at != std::string::npos; at = svg.find(key, at + 1)) {
      const size_t from = at + key.size(), to = svg.find_first_of("\";", from);
      const std::string value = svg.substr(from, to - from);
      for (const char* p = value.c_str(); *p;) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) {
          ++p;  // a path command or a separator
        } else {
          out.push_back(v);
          p = end;
        }
      }
    }
  }
  return out;
}

TEST(FarSizes, SvgHoldsNothingFarBeyondThePage)
{
  struct Case {
    std::string_view brush, edge;
  };
  for (const Case& k : {Case{HugeBrush, HugeEdge}, Case{"vertexbrushsize=50", HugeEdge}, Case{HugeBrush, "edgesize=10"},
                        Case{"vertexbrushsize=1000000000", "edgesize=10"}}) {
    SCOPED_TRACE(std::string(k.brush) + " " + std::string(k.edge));
    TempDir dir;
    Drawing d(k.brush, k.edge);
    const std::string name = dir.Path("far.svg");
    SaveToSvg(d.g, name, W, H);
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<double> numbers = ShapeNumbers(text.str());
    ASSERT_FALSE(numbers.empty());
    const auto [least, most] = std::minmax_element(numbers.begin(), numbers.end());
    EXPECT_GE(*least, -2.0 * W);
    EXPECT_LE(*most, 3.0 * W);
  }
}

}  // namespace
