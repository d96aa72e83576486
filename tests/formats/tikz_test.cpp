// The TikZ's coordinates: short decimals without padding or rounding noise,
// and, in grid units, whole numbers of grid steps when every vertex lies on
// the grid, drawing the same picture as the centimetres do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FormatFixtures.h"

namespace {

bool Has(const std::string& check)
{
  int status = -1;
  RunCommand(check + " >/dev/null 2>&1", &status);
  return status == 0;
}

// The text of every "(…)" that follows key, in order.
std::vector<std::string> PlacesAfter(const std::string& tex, const std::string& key)
{
  std::vector<std::string> r;
  for (size_t at = tex.find(key); at != std::string::npos; at = tex.find(key, at + 1)) {
    const size_t open = tex.find('(', at + key.size());
    const size_t close = tex.find(')', open);
    r.push_back(tex.substr(open, close - open + 1));
  }
  return r;
}

// Where a vertex's node stands: the place after its name.
std::vector<std::string> VertexPlaces(const std::string& tex) { return PlacesAfter(tex, ") at "); }

// "(1.5cm,-2)" as numbers, whatever the unit.
std::pair<double, double> Numbers(const std::string& place)
{
  char* end = nullptr;
  const double x = std::strtod(place.c_str() + 1, &end);
  const double y = std::strtod(place.c_str() + place.find(',') + 1, nullptr);
  return {x, y};
}

// The length of the picture's unit vectors in centimetres: "x=…cm"; 0 without.
double Unit(const std::string& tex)
{
  const size_t at = tex.find("  x=");
  return at == std::string::npos ? 0 : std::strtod(tex.c_str() + at + 4, nullptr);
}

std::string Tikz(const Graph& g, std::optional<double> grid = std::nullopt)
{
  return TikzFormat().write(g, {false, std::nullopt, grid});
}

Graph Path(const std::vector<std::pair<double, double>>& points)
{
  Graph g = Points(points);
  for (int32_t i = 1; i < g.vertices.size(); ++i)
    g.AddEdge(*g.vertices.Get(i - 1), *g.vertices.Get(i));
  return g;
}

// Small drawings keep their own size, 96 pixels to 2.54 cm.
TEST(TikzCoordinates, AreTheShortestDecimalsOfTheirCentimetres)
{
  const struct {
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> places;
  } cases[] = {
      {{{96, 192}, {480, 96}}, {"(2.54,-5.08)", "(12.7,-2.54)"}},
      {{{0, 0}, {48, -24}}, {"(0,0)", "(1.27,0.635)"}},
      {{{1, 0}, {-2, 0.5}}, {"(0.0265,0)", "(-0.0529,-0.0132)"}},
  };
  for (const auto& c : cases) {
    Graph g = Path(c.points);
    g.appearance.vertexSize = 4;  // the drawing narrower than 12 cm
    const std::string tex = Tikz(g);
    SCOPED_TRACE(tex);
    EXPECT_EQ(VertexPlaces(tex), c.places);
    EXPECT_EQ(PlacesAfter(tex, "\\draw[edge] "), std::vector<std::string>{c.places[0]});
    EXPECT_NE(tex.find(" -- " + c.places[1] + ";"), std::string::npos);
    EXPECT_EQ(Unit(tex), 0);
  }
}

TEST(TikzCoordinates, GridUnitsAreWholeStepsWhenEveryVertexIsOnTheGrid)
{
  const struct {
    const char* what;
    double spacing;
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> steps;  // empty: off the grid, written in centimetres
  } cases[] = {
      {"on the grid", 50, {{0, 0}, {100, 50}, {-50, 150}}, {"(0,0)", "(2,-1)", "(-1,-3)"}},
      {"a spacing with a half", 12.5, {{25, 37.5}, {0, -12.5}, {1250, 0}}, {"(2,-3)", "(0,1)", "(100,0)"}},
      {"far out", 40, {{40000, -80000}, {40040, -80000}}, {"(1000,2000)", "(1001,2000)"}},
      {"one vertex off", 50, {{0, 0}, {100, 50.5}}, {}},
      {"between lines", 50, {{25, 0}, {100, 50}}, {}},
      {"a spacing of nothing", 0, {{0, 0}, {100, 50}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Graph g = Path(c.points);
    g.appearance.showVertexLabels = true;
    g.appearance.showEdgeLabels = true;
    const std::string cm = Tikz(g);
    const std::string tex = Tikz(g, c.spacing);
    EXPECT_EQ(TikzInGridUnits(g, c.spacing), !c.steps.empty());
    if (c.steps.empty()) {
      EXPECT_EQ(tex, cm);
      continue;
    }
    SCOPED_TRACE(tex);
    EXPECT_EQ(VertexPlaces(tex), c.steps);
    // The same drawing: a step is the centimetres of a spacing, and what is
    // not on the grid (labels, the box) stands where the centimetres put it.
    const double unit = Unit(tex);
    const std::vector<std::string> places = VertexPlaces(cm);
    ASSERT_EQ(places.size(), c.steps.size());
    for (size_t i = 0; i < places.size(); ++i) {
      const auto [kx, ky] = Numbers(c.steps[i]);
      const auto [x, y] = Numbers(places[i]);
      EXPECT_NEAR(kx * unit, x, 1e-4 + 1e-6 * std::abs(x)) << i;
      EXPECT_NEAR(ky * unit, y, 1e-4 + 1e-6 * std::abs(y)) << i;
    }
    for (const std::string key : {"\\node[label] at ", "\\useasboundingbox ", " rectangle "}) {
      const std::vector<std::string> want = PlacesAfter(cm, key), got = PlacesAfter(tex, key);
      ASSERT_EQ(got.size(), want.size()) << key;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].find("cm,") != std::string::npos && got[i].find("cm)") != std::string::npos) << got[i];
        EXPECT_EQ(Numbers(got[i]), Numbers(want[i])) << key << i;
      }
    }
  }
}

// pdflatex typesets the grid units' document as the same page as the
// centimetres' one, pixel for pixel but for antialiasing.
TEST(TikzCoordinates, GridUnitsTypesetTheSamePageAsCentimetres)
{
  if (!Has("pdflatex --version") || !Has("pdftoppm -v"))
    GTEST_SKIP() << "pdflatex or pdftoppm is missing (scripts/install-deps installs them)";
  TempDir dir;
  Graph g = Path({{0, 0}, {200, 40}, {120, 240}, {320, 200}, {-40, 120}});
  g.appearance.vertexSize = 12;
  g.appearance.showVertexLabels = true;
  const auto page = [&](const std::string& name, std::optional<double> grid) {
    ExportGraph(g, dir.Path(name + ".tex"), TikzFormat(), {true, std::nullopt, grid});
    int status = -1;
    const std::string log =
        RunCommand("cd " + ShellQuote(dir.Dir()) + " && pdflatex -interaction=nonstopmode " + "-halt-on-error " + name +
                       ".tex 2>&1 && pdftoppm -r 96 -singlefile " + name + ".pdf " + name,
                   &status);
    EXPECT_EQ(status, 0) << log;
    return ReadPpm(dir.Path(name + ".ppm"));
  };
  const Ppm cm = page("cm", std::nullopt);
  const Ppm steps = page("steps", 40);
  EXPECT_EQ(VertexPlaces(ReadFile(dir.Path("steps.tex")))[3], "(8,-5)");
  ASSERT_GT(cm.width, 300);
  ASSERT_EQ(steps.width, cm.width);
  ASSERT_EQ(steps.height, cm.height);
  int differ = 0, inked = 0;
  for (int y = 0; y < cm.height; ++y)
    for (int x = 0; x < cm.width; ++x) {
      const uint32_t a = cm.At(x, y), b = steps.At(x, y);
      inked += a != 0xFFFFFF;
      for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 40) {
          ++differ;
          break;
        }
    }
  EXPECT_GT(inked, 1000);
  EXPECT_LE(differ, inked / 200) << differ << " of " << inked;
}

TEST(TikzCoordinates, NoVerticesNoGridUnits)
{
  const Graph g;
  EXPECT_FALSE(TikzInGridUnits(g, 50));
  EXPECT_EQ(Tikz(g, 50), Tikz(g));
}

}  // namespace
