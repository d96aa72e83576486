// The pictures that convert writes: with --actual-size the window's own
// exports of the same graph at the same drawing-area size, pixel for pixel;
// by default the whole drawing fitted into the picture with a margin.
#include <string_view>

#include "CliFixture.h"
#include "app/GraphOutput.h"
#include "formats/GraphFile.h"
#include "generators/Generators.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"

namespace {

struct PictureCase {
  int width, height;
  bool vertexLabels, edgeLabels;
};

std::vector<std::string> SizeArgs(const PictureCase& c)
{
  if (c.width == 1920 && c.height == 1080)
    return {};  // the default
  return {"--size", std::to_string(c.width) + "x" + std::to_string(c.height)};
}

std::string Name(const PictureCase& c)
{
  return std::to_string(c.width) + "x" + std::to_string(c.height) + (c.vertexLabels ? " vertex labels" : "") +
         (c.edgeLabels ? " edge labels" : "");
}

const PictureCase kCases[] = {
    {1920, 1080, false, false}, {1920, 1080, true, true}, {640, 480, true, false}, {300, 200, false, true}};

}  // namespace

class CliPicture : public CliTest {
protected:
  // The graph as the window holds it after Open of g.csv, on a drawing area of the size.
  Picture area;
  Graph g;
  Scene scene{g};
  void OpenInWindow(const PictureCase& c)
  {
    ReadGraphFile(g, dir.Path("g.csv"));
    scene.paint.Forget();  // a new graph each time
    area.Width = c.width;
    area.Height = c.height;
    scene.picture = &area;
    g.appearance.showVertexLabels = c.vertexLabels;
    g.appearance.showEdgeLabels = c.edgeLabels;
  }
  // Placed as the window places the graph, unless fitted.
  ChildResult Convert(const std::string& out, const PictureCase& c, bool fitted = false,
                      const std::string& in = "g.csv")
  {
    std::vector<std::string> args{"convert", in, out};
    const auto size = SizeArgs(c);
    args.insert(args.end(), size.begin(), size.end());
    if (c.vertexLabels)
      args.push_back("--labels");
    if (c.edgeLabels)
      args.push_back("--edge-labels");
    if (!fitted)
      args.push_back("--actual-size");
    return Run(args);
  }
};

TEST_F(CliPicture, JpegAtActualSizeIsTheWindowsSaveAsImage)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(Name(c));
    g = Graph();
    OpenInWindow(c);
    scene.Draw();
    SaveImageJpeg(area, dir.Path("window.jpg"));

    const ChildResult r = Convert("cli.jpg", c);
    ASSERT_EQ(r.status, 0) << r.err;
    const DecodedJpeg window = DecodeJpeg(dir.Path("window.jpg"));
    const DecodedJpeg cli = DecodeJpeg(dir.Path("cli.jpg"));
    EXPECT_EQ(cli.width, c.width);
    EXPECT_EQ(cli.height, c.height);
    EXPECT_TRUE(cli.rgb == window.rgb) << "the pictures differ";
  }
}

TEST_F(CliPicture, JpegLeavesOutTheSelectionThatTheWindowWouldShow)
{
  // A generated family is selected; the program's picture is the window's
  // picture of the same family once nothing is selected.
  ASSERT_EQ(Run({"generate", "cycle", "6", "150", "--size", "640x480", "--actual-size", "-o", "cli.jpg"}).status, 0);
  area.Width = 640;
  area.Height = 480;
  scene.picture = &area;
  generators::Cycle(g, scene.FamilySite(), 6, 150);
  ASSERT_FALSE(g.selection.empty());
  SaveImageJpeg(area, dir.Path("selected.jpg"));
  g.selection.clear();
  scene.Draw();
  SaveImageJpeg(area, dir.Path("window.jpg"));
  const DecodedJpeg cli = DecodeJpeg(dir.Path("cli.jpg"));
  EXPECT_TRUE(cli.rgb == DecodeJpeg(dir.Path("window.jpg")).rgb);
  EXPECT_FALSE(cli.rgb == DecodeJpeg(dir.Path("selected.jpg")).rgb);
}

TEST_F(CliPicture, PdfAtActualSizeIsTheWindowsSaveAsPdf)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(Name(c));
    // The title is the file's full path, so both are written under one name in turn.
    const ChildResult r = Convert("graph.pdf", c);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto raster = [&](const std::string& stem) {
      int status = 0;
      RunCommand("pdftoppm -r 72 -singlefile " + ShellQuote(dir.Path("graph.pdf")) + " " + ShellQuote(dir.Path(stem)),
                 &status);
      EXPECT_EQ(status, 0);
      return ReadPpm(dir.Path(stem + ".ppm"));
    };
    const Ppm cli = raster("cli");

    g = Graph();
    OpenInWindow(c);
    ExportPdf(scene, Full("graph.pdf"), 96);
    const Ppm window = raster("window");
    EXPECT_EQ(cli.width, window.width);
    EXPECT_EQ(cli.height, window.height);
    EXPECT_TRUE(cli.rgb == window.rgb) << "the pages differ";
    // The page is the drawing area's size in points.
    EXPECT_EQ(cli.width, c.width);
    EXPECT_EQ(cli.height, c.height);
  }
}

namespace {

// Cairo numbers its surfaces through the life of a process, and a window makes
// many; the numbers name groups and change nothing drawn.
std::string WithoutSurfaceNumbers(const std::string& svg)
{
  std::string out;
  const std::string_view word = "surface";
  for (size_t i = 0; i < svg.size();) {
    if (svg.compare(i, word.size(), word) == 0) {
      out += word;
      i += word.size();
      while (i < svg.size() && svg[i] >= '0' && svg[i] <= '9')
        ++i;
    } else {
      out += svg[i++];
    }
  }
  return out;
}

}  // namespace

TEST_F(CliPicture, SvgAtActualSizeIsTheWindowsSaveAsSvg)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(Name(c));
    const ChildResult r = Convert("graph.svg", c);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cli = WithoutSurfaceNumbers(ReadAll(dir.Path("graph.svg")));
    g = Graph();
    OpenInWindow(c);
    SaveToSvg(g, Full("graph.svg"), c.width, c.height);
    EXPECT_EQ(cli, WithoutSurfaceNumbers(ReadAll(dir.Path("graph.svg"))));
  }
}

namespace {

// The box of the picture's ink in [0, width) x [top, height): pixels with a
// channel well below white (a JPEG rings faintly around its shapes).
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

InkBox InkOf(const Ppm& p, int width, int height, int top = 0)
{
  InkBox b;
  for (int y = top; y < std::min(height, p.height); ++y)
    for (int x = 0; x < std::min(width, p.width); ++x) {
      const uint32_t c = p.At(x, y);
      if ((c >> 16 & 0xFF) < 200 || (c >> 8 & 0xFF) < 200 || (c & 0xFF) < 200) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x + 1);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y + 1);
      }
    }
  return b;
}

// A graph placed for the default drawing area, far right and down, with the
// longest label at the rightmost vertex.
Graph Wide()
{
  Graph g = Points({{60, 70}, {1860, 120}, {980, 1030}, {400, 600}});
  for (int32_t i = 0; i < 4; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get((i + 1) % 4));
  g.appearance.vertexSize = 20;
  g.appearance.fontSize = 14;
  g.vertices.vertices[1]->label = "the label at the right";
  g.edges.labels[2] = "an edge label";
  return g;
}

struct FitCase {
  const char* in;
  const char* out;
  PictureCase picture;
  bool smaller;  // the drawing does not fit at 100 %
};

const FitCase kFitCases[] = {
    {"wide.csv", "fit.jpg", {1280, 720, true, true}, true},  {"wide.csv", "fit.svg", {1280, 720, true, false}, true},
    {"wide.csv", "fit.pdf", {1280, 720, false, true}, true}, {"wide.csv", "fit.jpg", {1920, 1080, true, false}, true},
    {"g.csv", "fit.jpg", {1920, 1080, true, true}, false},   {"g.csv", "fit.svg", {1920, 1080, true, false}, false},
    {"g.csv", "fit.pdf", {640, 480, false, true}, false},    {"g.csv", "fit.jpg", {300, 200, false, false}, true},
};

}  // namespace

TEST_F(CliPicture, PicturesFitTheWholeDrawingWithAMarginAtItsOwnScaleWhenItFits)
{
  WriteAll(dir.Path("wide.csv"), GraphFileText(Wide()));
  // Every picture as the outside tools show it, one pixel per drawing-area pixel.
  const auto shown = [&](const std::string& name) {
    int status = 0;
    const std::string ext = name.substr(name.size() - 4);
    if (ext == ".jpg") {
      const DecodedJpeg j = DecodeJpeg(dir.Path(name));
      return Ppm{j.width, j.height, j.rgb};
    }
    std::string pdf = dir.Path(name);
    if (ext == ".svg") {
      pdf = dir.Path("svg.pdf");
      RunCommand("rsvg-convert -f pdf -o " + ShellQuote(pdf) + " " + ShellQuote(dir.Path(name)), &status);
      EXPECT_EQ(status, 0);
    }
    RunCommand("pdftoppm -r 96 -singlefile " + ShellQuote(pdf) + " " + ShellQuote(dir.Path("shown")), &status);
    EXPECT_EQ(status, 0);
    return ReadPpm(dir.Path("shown.ppm"));
  };
  const int margin = static_cast<int>(kPictureMargin);
  for (const FitCase& f : kFitCases) {
    const PictureCase& c = f.picture;
    SCOPED_TRACE(std::string(f.in) + " to " + f.out + " " + Name(c));
    const ChildResult r = Convert(f.out, c, true, f.in);
    ASSERT_EQ(r.status, 0) << r.err;
    const Ppm fitted = shown(f.out);
    // The PDF's title line stands above the drawing, the margin under it white.
    const bool pdf = std::string_view(f.out).ends_with(".pdf");
    const int top = pdf ? static_cast<int>(PdfTitleBand(Full(f.out), 96).second) : 0;
    if (pdf) {
      const InkBox title = InkOf(fitted, c.width, top);
      ASSERT_FALSE(title.Empty());
    }
    const InkBox ink = InkOf(fitted, c.width, c.height, top);
    ASSERT_FALSE(ink.Empty());
    // A pixel for the centres' whole pixels, and one more for sizes rounded at a smaller scale.
    const int slack = f.smaller ? 2 : 1;
    EXPECT_GE(ink.left, margin - slack);
    EXPECT_GE(ink.top, top + margin - slack);
    EXPECT_LE(ink.right, c.width - margin + slack);
    EXPECT_LE(ink.bottom, c.height - margin + slack);
    if (f.smaller) {
      // Made smaller until it fits: it comes to the margin across or down.
      EXPECT_TRUE(std::min(ink.left, c.width - ink.right) <= margin + 3 ||
                  std::min(ink.top - top, c.height - ink.bottom) <= margin + 3);
      continue;
    }
    // At its own scale: the ink of the window's placement, moved to the middle.
    ASSERT_EQ(Convert(f.out, c, false, f.in).status, 0);
    const InkBox actual = InkOf(shown(f.out), c.width, c.height, top);
    EXPECT_NEAR(ink.Width(), actual.Width(), 1);
    EXPECT_NEAR(ink.Height(), actual.Height(), 1);
    EXPECT_NEAR(ink.left, c.width - ink.right, 4);
    EXPECT_NEAR(ink.top - top, c.height - ink.bottom, 4);
  }
}
