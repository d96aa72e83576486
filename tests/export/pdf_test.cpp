// The PDF export checked with the poppler tools: document information, page
// size, text, and the rendered page's pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "GraphFixtures.h"
#include "Oracles.h"
#include "Pixels.h"
#include "base/Errors.h"
#include "model/GraphLib.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "render/PdfDocument.h"
#include "render/Picture.h"

namespace {

// A graph on a drawing area of the given size; the area has not been painted.
struct Drawing {
  Picture image;
  Graph g;
  Scene scene{g};
  Drawing(int w, int h, const std::vector<std::pair<double, double>>& pts) : g(Points(pts))
  {
    image.Width = w;
    image.Height = h;
    scene.picture = &image;
  }
};

std::string Info(const std::string& pdf)
{
  int status = 0;
  const std::string out = RunCommand("pdfinfo " + ShellQuote(pdf) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  return out;
}

std::string Field(const std::string& info, const std::string& key)
{
  std::istringstream lines(info);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(key + ":", 0) == 0) {
      const size_t start = line.find_first_not_of(" \t", key.size() + 1);
      return start == std::string::npos ? std::string() : line.substr(start);
    }
  return "<missing>";
}

std::string Text(const std::string& pdf) { return RunCommand("pdftotext -q " + ShellQuote(pdf) + " -"); }

// The page rendered at 72 dpi, one pixel per point.
Ppm Render(const std::string& pdf, const TempDir& dir)
{
  const std::string stem = dir.Path("page");
  int status = 0;
  RunCommand("pdftoppm -r 72 -singlefile " + ShellQuote(pdf) + " " + ShellQuote(stem), &status);
  EXPECT_EQ(status, 0);
  return ReadPpm(stem + ".ppm");
}

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// Words with their boxes in points, from pdftotext's bounding-box output:
// <word xMin="7.50" yMin="8.10" xMax="20.00" yMax="30.00">text</word>
std::vector<Word> Words(const std::string& pdf)
{
  const std::string html = RunCommand("pdftotext -q -bbox " + ShellQuote(pdf) + " -");
  std::vector<Word> words;
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    Word w{};
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax) != 4)
      continue;
    const size_t open = html.find('>', at) + 1;
    const size_t close = html.find("</word>", open);
    w.text = html.substr(open, close - open);
    words.push_back(w);
  }
  return words;
}

}  // namespace

TEST(Pdf, DocumentInformationAndOnePageOfTheDrawingAreasSize)
{
  TempDir dir;
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{800, 600}, Case{641, 377}}) {
    Drawing d(c.w, c.h, {{100, 100}});
    const std::string name = dir.Path("g" + std::to_string(c.w) + ".pdf");
    const auto before = std::chrono::system_clock::now();
    ExportPdf(d.scene, name, 96);
    const std::string info = Info(name);
    EXPECT_EQ(Field(info, "Author"), "Nodwright");
    EXPECT_EQ(Field(info, "Creator"), "Nodwright");
    EXPECT_EQ(Field(info, "Pages"), "1");
    EXPECT_EQ(Field(info, "Page size"), std::to_string(c.w) + " x " + std::to_string(c.h) + " pts");
    EXPECT_EQ(Field(info, "Encrypted"), "no");
    // pdfinfo shows the creation date in local time, e.g. "Tue Mar  5 14:02:11 2024 CET".
    const std::time_t t = std::chrono::system_clock::to_time_t(before);
    std::tm tm{};
    localtime_r(&t, &tm);
    char year[8];
    std::strftime(year, sizeof year, "%Y", &tm);
    EXPECT_NE(Field(info, "CreationDate").find(year), std::string::npos) << info;
  }
}

TEST(Pdf, CreationDateIsTheLocalTimeOfTheExport)
{
  TempDir dir;
  Drawing d(200, 100, {});
  const std::string name = dir.Path("date.pdf");
  ExportPdf(d.scene, name, 96);
  // pdfinfo -isodates prints the stored date with its zone, e.g. 2024-03-05T14:02:11+01.
  const std::string date = Field(RunCommand("pdfinfo -isodates " + ShellQuote(name)), "CreationDate");
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char expect[32];
  std::strftime(expect, sizeof expect, "%Y-%m-%dT%H", &tm);
  EXPECT_EQ(date.substr(0, 13), expect) << date;
}

TEST(Pdf, TitleIsTheFullPathAt20PointsAndLabelsFollowTheSwitches)
{
  TempDir dir;
  Drawing d(800, 600, {{200, 300}, {600, 300}});
  d.g.edges.Add("", 0, 1);
  const std::string plain = dir.Path("plain.pdf");
  ExportPdf(d.scene, plain, 96);
  const std::string text = Text(plain);
  EXPECT_NE(text.find(plain), std::string::npos) << text;
  EXPECT_EQ(text.find("V0"), std::string::npos);
  EXPECT_EQ(text.find("E0"), std::string::npos);

  d.g.appearance.showVertexLabels = true;
  d.g.appearance.showEdgeLabels = true;
  d.g.appearance.fontSize = 8;
  const std::string labelled = dir.Path("labelled.pdf");
  ExportPdf(d.scene, labelled, 96);
  const std::vector<Word> words = Words(labelled);
  auto find = [&](const std::string& s) {
    for (const Word& w : words)
      if (w.text == s)
        return w;
    ADD_FAILURE() << "no word " << s;
    return Word{};
  };
  const Word title = find(labelled), v0 = find("V0"), v1 = find("V1"), e0 = find("E0");
  // The title's box starts at canvas pixel (10, 10): 7.5 points at 96 dpi.
  EXPECT_NEAR(title.xMin, 7.5, 1.0);
  EXPECT_NEAR(title.yMin, 7.5, 2.5);
  // 20-point text against 8-point labels.
  EXPECT_NEAR(title.yMax - title.yMin, 20 * 1.2, 6);
  EXPECT_NEAR(v0.yMax - v0.yMin, 8 * 1.2, 3);
  // Vertex label at the top-right of the circle's box: pixel (250, 250) is (187.5, 187.5).
  EXPECT_NEAR(v0.xMin, 187.5, 1.5);
  EXPECT_NEAR(v1.xMin, 487.5, 1.5);
  // Edge label at the midpoint, pixel (400, 300).
  EXPECT_NEAR(e0.xMin, 300, 1.5);
  EXPECT_NEAR(e0.yMin, 225, 2.5);
}

TEST(Pdf, PageShowsTheDrawingAtThreeQuartersWithEdgesOverVertices)
{
  TempDir dir;
  Drawing d(800, 600, {{200, 300}, {600, 300}, {400.9, 100.7}});
  d.g.edges.Add("", 0, 1);
  const std::string name = dir.Path("g.pdf");
  ExportPdf(d.scene, name, 96);
  const Ppm p = Render(name, dir);
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  const Appearance& c = d.g.appearance;
  // Vertex 2 at the truncated pixel (400, 100) lands at (300, 75): brush inside
  // radius 25 px, pen ring from 25 to 75 px, all times 0.75.
  EXPECT_LE(ColorDistance(p.At(300, 75), Rgb(c.vertexFillColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300 + 37, 75), Rgb(c.vertexOutlineColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300, 75 - 37), Rgb(c.vertexOutlineColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300 + 60, 75), White), 6);
  // The ring is closed: no seam where its outline starts, on the right.
  for (int y = 73; y <= 77; ++y)
    for (int x = 300 + 22; x <= 300 + 52; ++x)
      ASSERT_LE(ColorDistance(p.At(x, y), Rgb(c.vertexOutlineColor)), 12) << x << "," << y;
  // The edge runs over both vertex centres, 10 px wide: 7.5 points.
  EXPECT_LE(ColorDistance(p.At(150, 225), Rgb(c.edgeColor)), 6);
  EXPECT_LE(ColorDistance(p.At(450, 225), Rgb(c.edgeColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300, 225), Rgb(c.edgeColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300, 225 + 6), White), 6);
  // Just off the line, the vertex shows again.
  EXPECT_LE(ColorDistance(p.At(150, 225 + 10), Rgb(c.vertexFillColor)), 6);
  // The lower right quarter beyond the drawing stays blank.
  for (int y = 460; y < 600; y += 7)
    for (int x = 610; x < 800; x += 7)
      ASSERT_EQ(p.At(x, y), White) << x << "," << y;
}

TEST(Pdf, InteractionStateLeavesNoTrace)
{
  TempDir dir;
  Drawing d(800, 600, {{200, 300}, {600, 300}, {400, 100}});
  d.g.edges.Add("", 0, 1);
  d.g.edges.Add("", 1, 2);
  d.g.selection = {0, 2};
  d.scene.startVertex = d.g.vertices.Get(1);
  d.scene.hoverVertex = d.g.vertices.Get(2);
  d.scene.highlightedEdge = 1;
  const std::string name = dir.Path("g.pdf");
  ExportPdf(d.scene, name, 96);
  const Ppm p = Render(name, dir);
  const Appearance& c = d.g.appearance;
  // Every vertex in the ordinary colours.
  EXPECT_LE(ColorDistance(p.At(150, 225 - 12), Rgb(c.vertexFillColor)), 6);
  EXPECT_LE(ColorDistance(p.At(450, 225 - 12), Rgb(c.vertexFillColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300, 75 - 12), Rgb(c.vertexFillColor)), 6);
  EXPECT_LE(ColorDistance(p.At(300 - 37, 75), Rgb(c.vertexOutlineColor)), 6);
  // None of the interaction colours anywhere: selection green and grey, start
  // red and yellow, end purple, the highlight's red.
  const uint32_t banned[] = {Rgb(c.selectedOutlineColor), Rgb(c.startOutlineColor), Rgb(c.startFillColor),
                             Rgb(c.endFillColor), 0xFF0000};
  for (int y = 40; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      for (uint32_t b : banned)
        ASSERT_GT(ColorDistance(p.At(x, y), b), 40) << x << "," << y;
  // Grey only where anti-aliased text could make it: nowhere below the title.
  EXPECT_GT(ColorDistance(p.At(150, 225 - 12), Rgb(c.selectedFillColor)), 40);
}

TEST(Pdf, EmptyGraphShowsOnlyTheTitle)
{
  TempDir dir;
  Drawing d(800, 600, {});
  d.g.edges.Add("", 0, 1);  // dangling, as a broken file could leave it: never looked up
  const std::string name = dir.Path("empty.pdf");
  ExportPdf(d.scene, name, 96);
  EXPECT_EQ(Field(Info(name), "Pages"), "1");
  EXPECT_NE(Text(name).find(name), std::string::npos);
  const Ppm p = Render(name, dir);
  int ink = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y) != White) {
        ++ink;
        // 27-pixel text from (10, 10): below 37 px, i.e. about 28 points.
        ASSERT_LT(y, 32) << x << "," << y;
      }
  EXPECT_GT(ink, 50);
}

TEST(Pdf, VectorOnlyWithoutEmbeddedPictures)
{
  TempDir dir;
  Drawing d(400, 300, {{100, 100}, {300, 200}});
  d.g.edges.Add("", 0, 1);
  d.g.appearance.showVertexLabels = true;
  const std::string name = dir.Path("g.pdf");
  ExportPdf(d.scene, name, 96);
  const std::string images = RunCommand("pdfimages -list " + ShellQuote(name));
  std::istringstream lines(images);
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
    ++count;
  EXPECT_EQ(count, 2) << images;  // the two header lines only
}

TEST(Pdf, UnwritableFileIsReportedAndNothingIsWritten)
{
  TempDir dir;
  Drawing d(400, 300, {{100, 100}});
  const std::string name = dir.Path("missing/g.pdf");
  try {
    ExportPdf(d.scene, name, 96);
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + name + "\". No such file or directory");
  }
  EXPECT_TRUE(dir.List().empty());

  // An existing file of the name stays as it was when the new one cannot replace it.
  const std::string folder = dir.Path("taken.pdf");
  std::filesystem::create_directory(folder);
  PdfDocument pdf;
  d.scene.SaveToPdf(pdf, folder);
  EXPECT_FALSE(pdf.SaveToFile(folder));
  EXPECT_EQ(pdf.ErrorMessage().rfind("Cannot create file \"" + folder + "\". ", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(dir.List(), std::vector<std::string>{"taken.pdf"});
}
