// Round trips with outside tools as oracles: networkx and igraph write files
// that the program reads as they meant them, and read the program's exports
// as it meant them; graphviz reads the DOT export's positions; pdflatex
// typesets the TikZ export with the vertices where the picture has them.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

#include "FormatFixtures.h"
#include "Networkx.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "formats/Open.h"

namespace {

const std::string kPython = "/usr/bin/python3";

std::string Script() { return NODWRIGHT_SOURCE_DIR "/tests/formats/oracle.py"; }

bool Has(const std::string& check)
{
  int status = -1;
  RunCommand(check + " >/dev/null 2>&1", &status);
  return status == 0;
}

bool HasPython(const std::string& lib) { return Has(kPython + " -c " + ShellQuote("import " + lib)); }

// The script's lines: "N count", "V x y" (float.hex or -), "E u v".
PlainGraph ParseOracle(const std::string& text)
{
  PlainGraph g;
  std::istringstream in(text);
  std::string kind;
  while (in >> kind) {
    if (kind == "N") {
      in >> g.n;
    } else if (kind == "V") {
      std::string x, y;
      in >> x >> y;
      if (x == "-")
        g.positions.push_back(std::nullopt);
      else
        g.positions.push_back(std::pair{std::strtod(x.c_str(), nullptr), std::strtod(y.c_str(), nullptr)});
    } else if (kind == "E") {
      int u = 0, v = 0;
      in >> u >> v;
      g.edges.insert(Unordered(u, v));
    } else {
      ADD_FAILURE() << "unexpected line from the oracle: " << kind;
      break;
    }
  }
  return g;
}

PlainGraph RunOracle(const std::string& args)
{
  int status = -1;
  const std::string out = RunCommand(kPython + " " + ShellQuote(Script()) + " " + args + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  return ParseOracle(out);
}

struct ToolCase {
  const char* lib;
  const char* format;  // the script's name of it
  const char* file;
};

const ToolCase kToolCases[] = {
    {"networkx", "graphml", "g.graphml"}, {"networkx", "gml", "g.gml"}, {"networkx", "edgelist", "g.edgelist"},
    {"igraph", "graphml", "g.graphml"},   {"igraph", "gml", "g.gml"},   {"igraph", "edgelist", "g.txt"},
};

class OutsideTool : public ::testing::TestWithParam<ToolCase> {
protected:
  void SetUp() override
  {
    if (!HasPython(GetParam().lib))
      GTEST_SKIP() << GetParam().lib << " for " << kPython << " is missing (scripts/install-deps installs it)";
  }
};

// The tool writes a file of the format, which opens with the graph it wrote.
void ExpectOpensAsWritten(const ToolCase& c)
{
  TempDir dir;
  const std::string path = dir.Path(c.file);
  const bool positions = std::string_view(c.format) != "edgelist" && std::string_view(c.format) != "adjlist";
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    const PlainGraph want =
        RunOracle(std::string("write ") + c.lib + " " + c.format + " " + ShellQuote(path) + " " + std::to_string(seed));
    const Format* f = ReadableFormatOf(path);
    ASSERT_NE(f, nullptr);
    Graph g;
    AddImported(g, f->read(path), Placement::AsInFile);
    ExpectSameGraph(want, Plain(g), positions);
  }
}

TEST_P(OutsideTool, WritesFilesThatOpenWithTheSameVerticesEdgesAndPositions) { ExpectOpensAsWritten(GetParam()); }

// A graph with positions of every kind of number, some vertices without edges.
Graph Sample(unsigned seed)
{
  std::mt19937 rnd(seed);
  std::uniform_real_distribution<double> coord(-2000, 2000);
  std::vector<std::pair<double, double>> pts;
  const int n = 5 + static_cast<int>(rnd() % 30);
  for (int i = 0; i < n; ++i)
    pts.emplace_back(coord(rnd), i == 0 ? 0.0 : coord(rnd));
  Graph g = Points(pts);
  for (int k = 0; k < 2 * n; ++k) {
    const int32_t u = static_cast<int32_t>(rnd() % n), v = static_cast<int32_t>(rnd() % n);
    if (u != v && g.edges.find(u, v) < 0 && g.edges.find(v, u) < 0)
      g.AddEdge(*g.vertices.Get(u), *g.vertices.Get(v));
  }
  return g;
}

TEST_P(OutsideTool, ReadsTheExportsWithTheSamePairsAndPositions)
{
  const ToolCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path(c.file);
  const bool edgelist = std::string_view(c.format) == "edgelist";
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Graph g = Sample(seed);
    if (std::string_view(c.format) == "graphml")
      ExportGraph(g, path, GraphMLFormat());
    else
      ExportGraph(g, path, edgelist ? EdgeListFormat() : GmlFormat());
    PlainGraph want = Plain(g);
    if (edgelist) {
      // An edge list holds the edges only: the vertices it names, in number order.
      std::set<int> named;
      for (const auto& [u, v] : want.edges) {
        named.insert(u);
        named.insert(v);
      }
      if (std::string_view(c.lib) == "networkx") {
        std::map<int, int> index;
        for (int v : named)
          index.emplace(v, static_cast<int>(index.size()));
        std::set<std::pair<int, int>> edges;
        for (const auto& [u, v] : want.edges)
          edges.insert(Unordered(index[u], index[v]));
        want.edges = edges;
        want.n = static_cast<int>(named.size());
      } else {
        want.n = named.empty() ? 0 : *named.rbegin() + 1;  // igraph: every number up to the largest
      }
    }
    ExpectSameGraph(want, RunOracle(std::string("read ") + c.lib + " " + c.format + " " + ShellQuote(path)), !edgelist);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, OutsideTool, ::testing::ValuesIn(kToolCases),
                         [](const auto& test) { return std::string(test.param.lib) + "_" + test.param.format; });

std::vector<std::string> Labels(const Graph& g)
{
  std::vector<std::string> labels;
  for (const VertexPtr& v : g.vertices.vertices)
    labels.push_back(v->label);
  return labels;
}

// The names another tool gave its vertices survive an open, a save as a graph
// file and an open of that file.
TEST(GraphFileOfAnotherToolsGraph, KeepsTheVertexNames)
{
  if (const std::string missing = NetworkxMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  TempDir dir;
  const std::string graphml = dir.Path("lesmis.graphml"), csv = dir.Path("lesmis.csv");
  const std::vector<std::string> names = RunNetworkx("g = nx.les_miserables_graph()\n"
                                                     "nx.write_graphml(g, '" +
                                                     graphml +
                                                     "')\n"
                                                     "for v in g:\n"
                                                     "    print(v)\n");
  ASSERT_EQ(names.size(), 77u);
  Graph g;
  OpenGraphFile(g, graphml);
  ASSERT_EQ(Labels(g), names);
  WriteGraphFile(g, csv);
  Graph back;
  OpenGraphFile(back, csv);
  EXPECT_EQ(Labels(back), names);
  EXPECT_EQ(Plain(back).edges, Plain(g).edges);
}

// Formats that the program reads but does not write.
const ToolCase kWrittenCases[] = {
    {"networkx", "pajek", "g.net"},
    {"igraph", "pajek", "g.pajek"},
    {"networkx", "adjlist", "g.adjlist"},
};

class WrittenByTool : public OutsideTool {};

TEST_P(WrittenByTool, OpensWithTheSameVerticesEdgesAndPositions) { ExpectOpensAsWritten(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Formats, WrittenByTool, ::testing::ValuesIn(kWrittenCases),
                         [](const auto& test) { return std::string(test.param.lib) + "_" + test.param.format; });

TEST(DotExport, ReadByGraphvizHasTheSamePositionsAndEdges)
{
  if (!Has("neato -V"))
    GTEST_SKIP() << "graphviz is missing (scripts/install-deps installs it)";
  TempDir dir;
  const std::string path = dir.Path("g.dot");
  Graph g = Sample(7);
  g.vertices.vertices[1]->label = "a \"quoted\" label";
  ExportGraph(g, path, DotFormat());
  int status = -1;
  // -n2: the positions as the file gives them, in points; "plain" gives them in inches.
  const std::string plain = RunCommand("neato -n2 -Tplain " + ShellQuote(path) + " 2>&1", &status);
  ASSERT_EQ(status, 0) << plain;
  std::map<int, std::pair<double, double>> at;
  std::set<std::pair<int, int>> edges;
  std::istringstream in(plain);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "node") {
      int name = 0;
      double x = 0, y = 0;
      words >> name >> x >> y;
      at[name] = {x, y};
    } else if (kind == "edge") {
      int u = 0, v = 0;
      words >> u >> v;
      edges.insert(Unordered(u, v));
    }
  }
  const PlainGraph want = Plain(g);
  EXPECT_EQ(edges, want.edges);
  ASSERT_EQ(static_cast<int>(at.size()), want.n);
  // graphviz may move the whole drawing; distances from vertex 0 stay, in
  // inches with y upwards (plain prints a few digits: half a pixel allowed).
  const auto& v0 = *g.vertices.vertices[0];
  for (int i = 0; i < want.n; ++i) {
    const auto& v = *g.vertices.vertices[size_t(i)];
    EXPECT_NEAR((at[i].first - at[0].first) * 96, v.x - v0.x, 0.5) << i;
    EXPECT_NEAR((at[i].second - at[0].second) * 96, -(v.y - v0.y), 0.5) << i;
  }
}

TEST(DotExport, GraphvizDrawsEachElementsOwnStyle)
{
  if (!Has("neato -V"))
    GTEST_SKIP() << "graphviz is missing (scripts/install-deps installs it)";
  TempDir dir;
  const std::string path = dir.Path("g.dot");
  Graph g = Points({{0, 0}, {200, 40}, {90, 300}, {400, 250}});
  for (int32_t i = 0; i < 3; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  struct VertexCase {
    VertexStyle style;
    const char* drawn;  // graphviz's plain: width, style, shape, pen, fill
  };
  const VertexCase vertices[] = {
      {{0x0000FF, 0x00FF00, 24, VertexShape::Diamond}, "0.5 filled diamond #00ff00 #ff0000"},
      {{std::nullopt, std::nullopt, std::nullopt, VertexShape::Square}, "0.5 solid square black lightgrey"},
      {{0x123456, std::nullopt, 12, VertexShape::Circle}, "0.25 filled circle black #563412"},
      {{}, "0.75 solid ellipse black lightgrey"},
  };
  struct EdgeCase {
    EdgeStyle style;
    const char* drawn;   // graphviz's plain: style, colour
    const char* stroke;  // the SVG's stroke width; null: none
  };
  const EdgeCase edges[] = {
      {{0xFF0000, 6, EdgeDash::Dashed}, "dashed #0000ff", "stroke-width=\"4.5\""},
      {{std::nullopt, std::nullopt, EdgeDash::Dotted}, "dotted black", nullptr},
      {{0x00FF00, 2, EdgeDash::Solid}, "solid #00ff00", "stroke-width=\"1.5\""},
  };
  for (size_t i = 0; i < 4; ++i)
    if (!vertices[i].style.empty())
      g.vertices.vertices[i]->EditData().style = vertices[i].style;
  for (size_t k = 0; k < 3; ++k)
    g.edges.EditData(int32_t(k)).style = edges[k].style;
  ExportGraph(g, path, DotFormat());
  int status = -1;
  const std::string plain = RunCommand("neato -n2 -Tplain " + ShellQuote(path) + " 2>&1", &status);
  ASSERT_EQ(status, 0) << plain;
  std::map<int, std::string> nodes;
  std::map<std::pair<int, int>, std::string> lines;
  std::istringstream in(plain);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    if (w.size() == 11 && w[0] == "node")
      nodes[std::stoi(w[1])] = w[4] + " " + w[7] + " " + w[8] + " " + w[9] + " " + w[10];
    else if (w.size() > 4 && w[0] == "edge")
      lines[Unordered(std::stoi(w[1]), std::stoi(w[2]))] = w[w.size() - 2] + " " + w.back();
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(nodes[i], vertices[i].drawn) << "vertex " << i << "\n" << plain;
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(lines[Unordered(k, k + 1)], edges[k].drawn) << "edge " << k << "\n" << plain;
  const std::string svg = RunCommand("neato -n2 -Tsvg " + ShellQuote(path) + " 2>&1", &status);
  ASSERT_EQ(status, 0) << svg;
  for (const EdgeCase& e : edges) {
    if (e.stroke) {
      EXPECT_NE(svg.find(e.stroke), std::string::npos) << e.stroke;
    }
  }
}

TEST(DotExport, GraphvizDrawsOnlyTheEdgeLabelsThatDifferFromTheDefault)
{
  if (!Has("neato -V"))
    GTEST_SKIP() << "graphviz is missing (scripts/install-deps installs it)";
  TempDir dir;
  const std::string path = dir.Path("g.dot");
  Graph g = Points({{0, 0}, {200, 40}, {90, 300}, {400, 250}, {300, 500}});
  for (int32_t i = 0; i < 4; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  // Each edge's label and whether graphviz is to draw it: "E" + its own index
  // is the default every edge has; the same text at another index is not.
  const std::vector<std::pair<std::string, bool>> cases = {{"E0", false}, {"E5", true}, {"road", true}, {"E3", false}};
  for (size_t k = 0; k < cases.size(); ++k)
    g.edges.labels[k] = cases[k].first;
  g.vertices.vertices[0]->label = "V0";  // a vertex's default name is still its label
  ExportGraph(g, path, DotFormat());
  int status = -1;
  const std::string plain = RunCommand("neato -n2 -Tplain " + ShellQuote(path) + " 2>&1", &status);
  ASSERT_EQ(status, 0) << plain;
  // "edge tail head n x1 y1 ... xn yn [label xl yl] style color"
  std::map<std::pair<int, int>, std::string> drawn;
  std::map<int, std::string> names;
  std::istringstream in(plain);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    if (w.size() > 6 && w[0] == "node") {
      names[std::stoi(w[1])] = w[6];
    } else if (w.size() > 4 && w[0] == "edge") {
      const size_t points = std::stoul(w[3]);
      const size_t rest = w.size() - 4 - 2 * points;
      drawn[Unordered(std::stoi(w[1]), std::stoi(w[2]))] = rest == 5 ? w[4 + 2 * points] : "";
    }
  }
  ASSERT_EQ(drawn.size(), cases.size()) << plain;
  for (size_t k = 0; k < cases.size(); ++k) {
    const auto ends = Unordered(g.edges.sources[k], g.edges.targets[k]);
    EXPECT_EQ(drawn[ends], cases[k].second ? cases[k].first : "") << "edge " << k;
  }
  ASSERT_EQ(static_cast<int>(names.size()), g.vertices.size());
  for (const auto& [i, name] : names)
    EXPECT_EQ(name, g.vertices.vertices[static_cast<size_t>(i)]->label) << i;
}

TEST(TikzExport, TypesetsWithTheVerticesWhereThePictureHasThem)
{
  if (!Has("pdflatex --version") || !Has("pdftoppm -v"))
    GTEST_SKIP() << "pdflatex or pdftoppm is missing (scripts/install-deps installs them)";
  TempDir dir;
  Graph g = Points({{100, 80}, {420, 100}, {260, 330}, {600, 300}, {700, 60}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(3));
  g.appearance.vertexSize = 16;
  g.appearance.vertexFillColor = 0x0000C0FF;     // orange
  g.appearance.vertexOutlineColor = 0x00800000;  // dark blue
  g.appearance.edgeColor = 0x00008000;           // green
  g.appearance.edgeWidth = 4;
  g.appearance.showVertexLabels = true;
  g.vertices.vertices[0]->label = "a_1 & $5 #%{}";
  g.vertices.vertices[4]->label = "a long label at the right edge";
  ExportGraph(g, dir.Path("g.tex"), TikzFormat(), {true});
  int status = -1;
  const std::string log = RunCommand(
      "cd " + ShellQuote(dir.Dir()) + " && pdflatex -interaction=nonstopmode -halt-on-error g.tex 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  // The drawing is made smaller to fit a page: its scale is the vertices'
  // size over their diameter in pixels. At that many pixels to the inch a
  // page pixel is a picture pixel; the page starts at the picture's box,
  // which reaches a vertex's pen beyond the outermost centres.
  const int32_t r = g.appearance.vertexSize;
  const std::string tex = ReadFile(dir.Path("g.tex"));
  const size_t size = tex.find("minimum size=");
  ASSERT_NE(size, std::string::npos);
  const double cmPerPixel = std::strtod(tex.c_str() + size + 13, nullptr) / (2 * r);
  ASSERT_LT(cmPerPixel, 2.54 / 96);
  RunCommand("pdftoppm -r " + std::to_string(2.54 / cmPerPixel) + " -singlefile " + ShellQuote(dir.Path("g.pdf")) +
                 " " + ShellQuote(dir.Path("page")),
             &status);
  ASSERT_EQ(status, 0);
  const Ppm page = ReadPpm(dir.Path("page.ppm"));
  const double reach = r + r / 2.0 + 2;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const VertexPtr& v : g.vertices.vertices) {
    x0 = std::min(x0, v->x);
    y0 = std::min(y0, v->y);
    x1 = std::max(x1, v->x);
    y1 = std::max(y1, v->y);
  }
  // Labels widen the page to the right only; the vertices stay where they are.
  EXPECT_GE(page.width, x1 - x0 + 2 * reach - 2);
  EXPECT_NEAR(page.height, y1 - y0 + 2 * reach, 2);
  const auto colour = [&](double x, double y) {
    return page.At(static_cast<int>(std::lround(x - x0 + reach)), static_cast<int>(std::lround(y - y0 + reach)));
  };
  const auto near = [](uint32_t got, uint32_t want) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) > 40)
        return false;
    return true;
  };
  for (const VertexPtr& v : g.vertices.vertices) {
    EXPECT_TRUE(near(colour(v->x, v->y), 0xFFC000)) << std::hex << colour(v->x, v->y);          // the brush
    EXPECT_TRUE(near(colour(v->x + r, v->y), 0x000080)) << std::hex << colour(v->x + r, v->y);  // the pen
  }
  // Half way along an edge: its colour; away from everything: the white page.
  const auto& a = *g.vertices.vertices[2];
  const auto& b = *g.vertices.vertices[3];
  EXPECT_TRUE(near(colour((a.x + b.x) / 2, (a.y + b.y) / 2), 0x008000));
  EXPECT_TRUE(near(colour(100, 300), 0xFFFFFF));
}

TEST(TikzExport, TypesetsEachElementsOwnStyle)
{
  if (!Has("pdflatex --version") || !Has("pdftoppm -v"))
    GTEST_SKIP() << "pdflatex or pdftoppm is missing (scripts/install-deps installs them)";
  TempDir dir;
  Graph g = Points({{100, 100}, {400, 100}, {250, 300}, {550, 300}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(3));
  g.appearance.vertexSize = 16;
  g.appearance.vertexFillColor = 0x0000C0FF;  // orange
  g.appearance.edgeColor = 0x00000000;
  g.appearance.edgeWidth = 2;
  g.appearance.showVertexLabels = true;
  g.vertices.vertices[0]->EditData().style.fillColor = 0x000000E0;                                // red
  g.vertices.vertices[1]->EditData().style = {0x00E00000, 0x00008000, 24, VertexShape::Diamond};  // blue, green pen
  g.vertices.vertices[2]->EditData().style.shape = VertexShape::Square;
  g.edges.EditData(1).style = {0x0000A000, 6, EdgeDash::Dashed};  // green
  g.namedStyles.push_back({"red one", g.vertices.vertices[0]->Data()->style, {}});
  g.vertices.vertices[3]->label = "$v_1$";
  ExportGraph(g, dir.Path("g.tex"), TikzFormat(), {true});
  int status = -1;
  const std::string log = RunCommand(
      "cd " + ShellQuote(dir.Dir()) + " && pdflatex -interaction=nonstopmode -halt-on-error g.tex 2>&1", &status);
  ASSERT_EQ(status, 0) << log;
  // The scale as the appearance's vertex gives it (see the test above).
  const std::string tex = ReadFile(dir.Path("g.tex"));
  const size_t base = tex.find("vertex/.style={");
  const size_t size = tex.find("minimum size=", base);
  ASSERT_NE(size, std::string::npos);
  const double cmPerPixel = std::strtod(tex.c_str() + size + 13, nullptr) / (2 * g.appearance.vertexSize);
  RunCommand("pdftoppm -r " + std::to_string(2.54 / cmPerPixel) + " -singlefile " + ShellQuote(dir.Path("g.pdf")) +
                 " " + ShellQuote(dir.Path("page")),
             &status);
  ASSERT_EQ(status, 0);
  const Ppm page = ReadPpm(dir.Path("page.ppm"));
  // The page starts at the box, which reaches the largest vertex's pen beyond its centre.
  const double left = 100 - 16 - 8 - 2, top = 100 - 24 - 12 - 2;
  const auto colour = [&](double x, double y) {
    return page.At(static_cast<int>(std::lround(x - left)), static_cast<int>(std::lround(y - top)));
  };
  const auto near = [](uint32_t got, uint32_t want) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) > 40)
        return false;
    return true;
  };
  EXPECT_TRUE(near(colour(100, 100), 0xE00000)) << std::hex << colour(100, 100);  // its own fill, red
  EXPECT_TRUE(near(colour(400, 100), 0x0000E0)) << std::hex << colour(400, 100);  // blue
  // Its pen (as wide as the vertex's size) reaches beyond what the appearance's size would.
  EXPECT_TRUE(near(colour(400 + 30, 100), 0x008000)) << std::hex << colour(430, 100);
  EXPECT_TRUE(near(colour(400 + 22, 100 + 22), 0xFFFFFF)) << std::hex << colour(422, 122);  // beside a diamond's side
  // A square's corner is drawn where a circle's pen would have ended.
  EXPECT_FALSE(near(colour(250 + 20, 300 - 20), 0xFFFFFF)) << std::hex << colour(270, 280);
  EXPECT_TRUE(near(colour(100 + 20, 100 - 20), 0xFFFFFF)) << std::hex << colour(120, 80);
  EXPECT_TRUE(near(colour(550, 300), 0xFFC000)) << std::hex << colour(550, 300);  // the appearance's fill
  EXPECT_TRUE(near(colour(250 + 150 - 3, 300), 0x00A000) || near(colour(250 + 150 + 3, 300), 0x00A000));  // the dashes
  EXPECT_NE(tex.find("\\tikzset{red one/.style={"), std::string::npos);
  EXPECT_NE(tex.find("{$v_1$}"), std::string::npos);
}

}  // namespace
