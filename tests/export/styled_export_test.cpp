// Vertices and edges with styles of their own, read back where each shape,
// size, colour, width and dash shows: on the screen (full and cached
// painting), in the PDF (pdftoppm), the SVG (rsvg-convert) and the JPEG.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GraphFixtures.h"
#include "Oracles.h"
#include "Pixels.h"
#include "model/GraphLib.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"

namespace {

constexpr int32_t W = 400, H = 340;
constexpr int32_t Red = 0x000000FF, Green = 0x0000AA00, Blue = 0x00FF0000, Violet = 0x00FF00FF, Teal = 0x00808000,
                  Olive = 0x00008080;

// Three styled vertices above, two plain ones below; a dashed edge along the
// bottom, a dotted one down the left, a plain one along the top.
Graph Sample()
{
  Graph g = Points({{80, 120}, {200, 120}, {320, 120}, {80, 270}, {320, 270}});
  g.appearance.vertexSize = 12;
  g.appearance.edgeWidth = 4;
  g.vertices.vertices[0]->EditData().style = VertexStyle{Red, Green, 30, VertexShape::Square};
  g.vertices.vertices[1]->EditData().style = VertexStyle{Blue, Teal, 24, VertexShape::Diamond};
  g.vertices.vertices[2]->EditData().style.outlineColor = Violet;
  g.vertices.vertices[2]->EditData().style.size = 10;
  g.edges.Add("", 3, 4);
  g.edges.Add("", 0, 3);
  g.edges.Add("", 1, 2);
  g.edges.EditData(0).style = EdgeStyle{Olive, 8, EdgeDash::Dashed};
  g.edges.EditData(1).style = EdgeStyle{Green, 14, EdgeDash::Dotted};
  return g;
}

struct Probe {
  const char* what;
  int32_t x, y;
  bool outline;  // the colour: 0x00BBGGRR, or -1 for the appearance's (below)
  int32_t color;
};

std::vector<Probe> Probes(const Appearance& c)
{
  return {
      {"square fill", 91, 109, false, Red},
      {"square corner", 122, 162, false, Green},      // beyond a circle's reach
      {"diamond tip", 200, 82, false, Teal},          // beyond a circle's reach
      {"beside the diamond", 224, 96, false, White},  // a circle's outline there
      {"own size outline", 320, 108, false, Violet},
      {"beyond the own size", 320, 103, false, White},  // the appearance's size reaches here
      {"plain vertex outline", 320, 255, false, c.vertexOutlineColor},
      {"dash", 172, 268, false, Olive},
      {"gap between dashes", 192, 270, false, White},
      {"beside the wide dash", 172, 276, false, White},
      {"dot", 80, 204, false, Green},
      {"between dots", 80, 190, false, White},
      {"plain edge", 260, 120, false, c.edgeColor},
  };
}

// Colours as read: 0x00BBGGRR at (x, y).
using Reader = std::function<int32_t(int32_t, int32_t)>;

int32_t FromRgb(uint32_t rgb) { return static_cast<int32_t>(Rgb(static_cast<int32_t>(rgb))); }

void Check(const std::string& where, const Reader& at, int tolerance, const Appearance& c)
{
  SCOPED_TRACE(where);
  for (const Probe& p : Probes(c))
    EXPECT_LE(ColorDistance(at(p.x, p.y), p.color), tolerance)
        << p.what << " at " << p.x << "," << p.y << ": " << std::hex << at(p.x, p.y) << " for " << p.color;
}

struct Shown {
  Picture img;
  Graph g = Sample();
  Scene scene{g};
  explicit Shown(bool full)
  {
    img.Width = W;
    img.Height = H;
    scene.picture = &img;
    scene.fullRepaint = full;
    scene.Draw();
  }
};

TEST(StyledExports, TheScreenShowsEachElementsOwnStyle)
{
  for (bool full : {true, false}) {
    Shown s(full);
    Check(
        full ? "full repaint" : "cached painting", [&](int32_t x, int32_t y) { return Pixel(s.img, x, y); }, 0,
        s.g.appearance);
  }
}

TEST(StyledExports, PdfSvgAndJpegDrawTheStylesAsTheScreen)
{
  TempDir dir;
  Shown s(false);
  const Appearance& c = s.g.appearance;

  const std::string pdf = dir.Path("g.pdf");
  ExportPdf(s.scene, pdf, 96);
  int status = 0;
  RunCommand("pdftoppm -r 96 -singlefile " + ShellQuote(pdf) + " " + ShellQuote(dir.Path("page")), &status);
  ASSERT_EQ(status, 0);
  // The page holds the picture's width in points: at 96 dpi one pixel per pixel.
  const Ppm page = ReadPpm(dir.Path("page.ppm"));
  ASSERT_GE(page.width, W);
  Check(
      "pdf", [&](int32_t x, int32_t y) { return FromRgb(page.At(x, y)); }, 40, c);

  const std::string svg = dir.Path("g.svg");
  SaveToSvg(s.g, svg, W, H);
  RunCommand("rsvg-convert -b white -o " + ShellQuote(dir.Path("svg.png")) + " " + ShellQuote(svg), &status);
  ASSERT_EQ(status, 0);
  cairo_surface_t* png = cairo_image_surface_create_from_png(dir.Path("svg.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(png), W);
  const unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  Check(
      "svg",
      [&](int32_t x, int32_t y) {
        uint32_t p = 0;
        std::memcpy(&p, data + y * stride + 4 * x, 4);
        return FromRgb(p & 0xFFFFFF);
      },
      40, c);
  cairo_surface_destroy(png);

  const std::string jpg = dir.Path("g.jpg");
  SaveImageJpeg(s.img, jpg);
  const DecodedJpeg j = DecodeJpeg(jpg);
  Check(
      "jpeg", [&](int32_t x, int32_t y) { return FromRgb(j.At(x, y)); }, 40, c);
}

}  // namespace
