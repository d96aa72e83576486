// The pictures that convert writes are the window's own exports of the same
// graph at the same drawing-area size, pixel for pixel.
#include <string_view>

#include "GraphFile.h"
#include "CliFixture.h"
#include "Generators.h"
#include "Image.h"
#include "Scene.h"
#include "JpegWriter.h"
#include "PdfExport.h"
#include "SvgDraw.h"

namespace {

struct PictureCase {
  int width, height;
  bool labels;
};

std::vector<std::string> SizeArgs(const PictureCase& c)
{
  if (c.width == 1920 && c.height == 1080)
    return {};  // the default
  return {"--size", std::to_string(c.width) + "x" + std::to_string(c.height)};
}

const PictureCase kCases[] = {{1920, 1080, false}, {1920, 1080, true}, {640, 480, true}, {300, 200, false}};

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
    g.config.showVertexLabels = c.labels;
    g.config.showEdgeLabels = c.labels;
  }
  ChildResult Convert(const std::string& out, const PictureCase& c)
  {
    std::vector<std::string> args{"convert", "g.csv", out};
    const auto size = SizeArgs(c);
    args.insert(args.end(), size.begin(), size.end());
    if (c.labels)
      args.push_back("--labels");
    return Run(args);
  }
};

TEST_F(CliPicture, JpegIsTheWindowsSaveAsImage)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.labels ? " labels" : ""));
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
  ASSERT_EQ(Run({"generate", "cycle", "6", "150", "--size", "640x480", "-o", "cli.jpg"}).status, 0);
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

TEST_F(CliPicture, PdfIsTheWindowsSaveAsPdf)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.labels ? " labels" : ""));
    // The title is the file's full path, so both are written under one name in turn.
    const ChildResult r = Convert("graph.pdf", c);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto raster = [&](const std::string& stem) {
      int status = 0;
      RunCommand("pdftoppm -r 72 -singlefile " + ShellQuote(dir.Path("graph.pdf")) + " " +
                     ShellQuote(dir.Path(stem)),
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

TEST_F(CliPicture, SvgIsTheWindowsSaveAsSvg)
{
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.labels ? " labels" : ""));
    const ChildResult r = Convert("graph.svg", c);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cli = WithoutSurfaceNumbers(ReadAll(dir.Path("graph.svg")));
    g = Graph();
    OpenInWindow(c);
    SaveToSvg(g, Full("graph.svg"), c.width, c.height);
    EXPECT_EQ(cli, WithoutSurfaceNumbers(ReadAll(dir.Path("graph.svg"))));
  }
}
