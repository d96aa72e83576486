// The graph file: the lines written, the lines read, and a failed load or
// save that changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "FailingAllocation.h"
#include "FileFixtures.h"
#include "GraphFixtures.h"
#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"

namespace {

using Edge = std::tuple<int32_t, int32_t, std::string>;
using NewVertex = std::tuple<double, double, std::string>;

// These are the settings of a graph nobody has changed, in the order the writer gives them. Tests
// compare whole files against this text, so a new default or a new order shows up here first.
const char* const kDefaultSettings = "vertexpencolor=7798844\r\n"
                                     "vertexbrushcolor=16777088\r\n"
                                     "vertexbrushsize=50\r\n"
                                     "initvertexpencolor=255\r\n"
                                     "initvertexbrushcolor=65535\r\n"
                                     "finalvertexpencolor=65535\r\n"
                                     "finalvertexbrushcolor=8388736\r\n"
                                     "selectvertexpencolor=65280\r\n"
                                     "selectvertexbrushcolor=8421504\r\n"
                                     "edgecolor=16711680\r\n"
                                     "edgesize=10\r\n";

const std::string kWorkedExample = std::string(kDefaultSettings) + "V:V0,120,80\r\n"
                                                                   "V:V1,300,200\r\n"
                                                                   "E:E0,0,1\r\n";

// Sets no labels: the V0, V1 and E0 in the expected text are the ones the graph gives by itself.
Graph WorkedExample()
{
  Graph g;
  g.AddVertex(120, 80);
  g.AddVertex(300, 200);
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  return g;
}

std::vector<NewVertex> VerticesOf(const Graph& g)
{
  std::vector<NewVertex> out;
  for (const VertexPtr& v : g.vertices.vertices)
    out.emplace_back(v->x, v->y, v->label);
  return out;
}

// Loads lines given without line ends, as a file of CR LF lines.
void LoadText(Graph& g, const std::vector<std::string>& lines)
{
  // CR LF goes after the last line too, as in a written file. Line numbers in messages therefore
  // equal the position in the list, counted from 1.
  std::string text;
  for (const std::string& l : lines)
    text += l + "\r\n";
  const TextLines t = DecodeLines(std::string_view(text));
  LoadLines(g, t.lines);
}

TEST(GraphFile, WorkedExampleIsWrittenByteForByte)
{
  TempDir dir;
  WriteGraphFile(WorkedExample(), dir / "example");
  EXPECT_EQ(ReadBytes(dir / "example.csv"), kWorkedExample);
  // A graph without vertices and edges still writes its settings, so the file is never empty.
  Graph empty;
  WriteGraphFile(empty, dir / "empty.csv");
  EXPECT_EQ(ReadBytes(dir / "empty.csv"), kDefaultSettings);
}

TEST(GraphFile, PartsWriteTheirLines)
{
  const Graph g = WorkedExample();
  // The fields come without the "V:" in front; the list functions below add the prefix that tells
  // line kinds apart.
  EXPECT_EQ(VertexFields(*g.vertices.Get(1)), "V1,300,200");
  EXPECT_EQ(VertexListLines(g.vertices), (std::vector<std::string>{"V:V0,120,80", "V:V1,300,200"}));
  EXPECT_EQ(EdgeListLines(g.edges), std::vector<std::string>{"E:E0,0,1"});
  const auto config = AppearanceLines(g.appearance);
  // An ASSERT, because front and back below must not be called on an empty list.
  ASSERT_EQ(config.size(), 11u);
  EXPECT_EQ(config.front(), "vertexpencolor=7798844");
  EXPECT_EQ(config.back(), "edgesize=10");
}

TEST(GraphFile, NameWithoutExtensionGetsCsv)
{
  struct Case {
    const char* given;
    const char* written;
  };
  // The extension is judged on the last part of the path, so the dot in "my.folder" does not
  // count. A dot at the end or at the start of the name does count, and nothing is added.
  const Case cases[] = {
      {"graph", "graph.csv"},
      {"graph.txt", "graph.txt"},
      {"graph.", "graph."},
      {"my.folder/graph", "my.folder/graph.csv"},
      {"my.folder/.graph", "my.folder/.graph"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so that a file written by an earlier case cannot pass for this
    // one's result.
    TempDir dir;
    std::filesystem::create_directory(dir / "my.folder");
    WriteGraphFile(WorkedExample(), dir / c.given);
    EXPECT_EQ(ReadBytes(dir / c.written), kWorkedExample) << c.given;
  }
}

TEST(GraphFile, WorkedExampleLoadsIntoAnEmptyGraph)
{
  TempDir dir;
  // Settings may come in another order than they are written, and most are missing. Those keep the
  // graph's values, which is why the vertex size is still 50 below.
  WriteBytes(dir / "g.csv", "edgesize=4\r\nvertexpencolor=1\r\nV:V0,120,80\r\nV:V1,300,200\r\nE:E0,0,1\r\n");
  Graph g;
  ReadGraphFile(g, dir / "g.csv");
  EXPECT_EQ(VerticesOf(g), (std::vector<NewVertex>{{120, 80, "V0"}, {300, 200, "V1"}}));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{0, 1, "E0"}}));
  EXPECT_EQ(g.appearance.edgeWidth, 4);
  EXPECT_EQ(g.appearance.vertexOutlineColor, 1);
  EXPECT_EQ(g.appearance.vertexSize, 50);
}

struct LoadCase {
  const char* name;
  std::vector<std::string> lines;
  // The expected lists describe the whole graph after the load, including the vertex it started
  // with, and not just what the file adds.
  std::vector<NewVertex> vertices;
  std::vector<Edge> edges;
  // Empty means that the file does not set it and the starting value of 10 must remain.
  std::optional<int32_t> edgeWidth;  // when the file sets it
};

// Loaded into a graph that holds one vertex "V0" at (1, 1) and edgeWidth 10.
TEST(GraphFile, LoadCases)
{
  // Edge ends count the whole graph, so "1,2" in the first case joins the two new vertices. In the
  // default-label case "V:V2" is the third vertex line, place 2, and lands at index 3 as "V3",
  // while "V:V0" on the second line is no default there and stays. With extra commas the last two
  // fields are the numbers: "a,b,c,5.5,-6" is the label "a,b,c" at 5.5 and -6.
  const LoadCase cases[] = {
      {"edges before vertices",
       {"E:E0,1,2", "V:V0,120,80", "V:V1,300,200"},
       {{1, 1, "V0"}, {120, 80, "V1"}, {300, 200, "V2"}},
       {{1, 2, "E0"}},
       {}},
      {"vertex labels are kept, fractions read",
       {"V:Q7,10.5,20", "V:B,-3.25,1E-6"},
       {{1, 1, "V0"}, {10.5, 20, "Q7"}, {-3.25, 1e-6, "B"}},
       {},
       {}},
      {"an empty vertex label takes the index",
       {"V:,1,2", "V:x,3,4", "V:,5,6"},
       {{1, 1, "V0"}, {1, 2, "V1"}, {3, 4, "x"}, {5, 6, "V3"}},
       {},
       {}},
      // "V" + the line's place among the vertex lines is a default label: it
      // follows the vertex's place; any other "V" + number is a label as written.
      {"default labels follow the place, others are kept",
       {"V:V0,1,2", "V:V0,3,4", "V:V2,5,6", "V:V03,7,8", "V:V9,9,9"},
       {{1, 1, "V0"}, {1, 2, "V1"}, {3, 4, "V0"}, {5, 6, "V3"}, {7, 8, "V03"}, {9, 9, "V9"}},
       {},
       {}},
      {"vertex labels keep colons, blanks and any characters",
       {"V:Mr. Hi,1,2", "V:\xC3\xA4:b  c ,3,4", "V:V:7,5,6"},
       {{1, 1, "V0"}, {1, 2, "Mr. Hi"}, {3, 4, "\xC3\xA4:b  c "}, {5, 6, "V:7"}},
       {},
       {}},
      {"labels with commas read back as written",
       {"V:Smith, John,1,2", "V:,,3,4", "V:a,b,c,5.5,-6", "E:x, y,1,2", "E:,,0,1"},
       {{1, 1, "V0"}, {1, 2, "Smith, John"}, {3, 4, ","}, {5.5, -6, "a,b,c"}},
       {{1, 2, "x, y"}, {0, 1, ","}},
       {}},
      {"empty edge label takes the count",
       {"V:a,0,0", "E:x,0,1", "E:,1,0"},
       {{1, 1, "V0"}, {0, 0, "a"}},
       {{0, 1, "x"}, {1, 0, "E1"}},
       {}},
      {"indices as written; loops and parallel edges kept",
       {"V:a,0,0", "E:X,1,0", "E:L,1,1", "E:P,1,0"},
       {{1, 1, "V0"}, {0, 0, "a"}},
       {{1, 0, "X"}, {1, 1, "L"}, {1, 0, "P"}},
       {}},
      {"edge labels keep colons and any characters",
       {"E:\xC3\xA4:b c,0,0", "E:E:1,0,0"},
       {{1, 1, "V0"}},
       {{0, 0, "\xC3\xA4:b c"}, {0, 0, "E:1"}},
       {}},
      {"keys match exactly; other lines are skipped",
       {"EdgeSize=5", "edgesize =5", " edgesize=5", "v:V0,1,2", "", "hello", "V", "E", "V;1,2,3", ":", "=5",
        "vertex:1,2,3", "e:E0,0,0"},
       {{1, 1, "V0"}},
       {},
       {}},
      {"the last of several lines wins", {"edgesize=3", "edgesize=7"}, {{1, 1, "V0"}}, {}, 7},
      {"values stored as read, signs and blanks allowed",
       {"edgesize=+0012", "vertexbrushsize=-5", "edgecolor=2147483647", "edgesize= -4 "},
       {{1, 1, "V0"}},
       {},
       -4},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g = Points({{1, 1}});
    LoadText(g, c.lines);
    EXPECT_EQ(VerticesOf(g), c.vertices);
    EXPECT_EQ(EdgesOf(g), c.edges);
    EXPECT_EQ(g.appearance.edgeWidth, c.edgeWidth.value_or(10));
  }
}

TEST(GraphFile, SettingsOutsideTheFileStayAsTheyWere)
{
  Graph g = Busy();
  // A copy, since the load changes g. Settings that the file format does not hold, such as the
  // font size, are compared as well as ones the file merely leaves out.
  const Appearance before = g.appearance;
  LoadText(g, {"vertexbrushsize=-5", "edgecolor=2147483647", "V:a,1,2"});
  EXPECT_EQ(g.appearance.vertexSize, -5);
  EXPECT_EQ(g.appearance.edgeColor, 2147483647);
  EXPECT_EQ(g.appearance.edgeWidth, before.edgeWidth);
  EXPECT_EQ(g.appearance.fontSize, before.fontSize);
  EXPECT_EQ(g.appearance.showEdgeLabels, before.showEdgeLabels);
  EXPECT_EQ(g.appearance.vertexOutlineColor, before.vertexOutlineColor);
  // The selection is not touched either.
  EXPECT_EQ(g.selection, (IndexList{2, 0}));
}

TEST(GraphFile, LoadingTwiceDoublesVerticesAndReusesEdgeIndices)
{
  TempDir dir;
  WriteGraphFile(WorkedExample(), dir / "g.csv");
  Graph g;
  ReadGraphFile(g, dir / "g.csv");
  // The second load adds vertices 2 and 3 and gives them new default labels, but edge ends are
  // taken as written. The second edge therefore joins 0 and 1 again and keeps the label "E0".
  ReadGraphFile(g, dir / "g.csv");
  EXPECT_EQ(VerticesOf(g),
            (std::vector<NewVertex>{{120, 80, "V0"}, {300, 200, "V1"}, {120, 80, "V2"}, {300, 200, "V3"}}));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{0, 1, "E0"}, {0, 1, "E0"}}));
}

TEST(GraphFile, CoordinatesInTheGeneralForm)
{
  Graph g;
  // 0.000001 and 1E15 lie outside the range of plain notation, and 100 / 3 needs more than fifteen
  // digits, so the lines show both the exponent form and the rounding.
  g.AddVertex(0.000001, 100.0 / 3);
  g.AddVertex(1e15, -412.5);
  EXPECT_EQ(VertexListLines(g.vertices), (std::vector<std::string>{"V:V0,1E-6,33.3333333333333", "V:V1,1E15,-412.5"}));
  Graph back;
  LoadText(back, VertexListLines(g.vertices));
  EXPECT_EQ(back.vertices.Get(0)->x, 0.000001);
  // 15 digits read back as that shorter value, not as the value saved.
  EXPECT_EQ(back.vertices.Get(0)->y, 33.3333333333333);
  EXPECT_NE(back.vertices.Get(0)->y, 100.0 / 3);
}

struct FailCase {
  std::vector<std::string> lines;
  std::string message;
};

// Loaded into a busy graph of three vertices; every case leaves it as it was.
TEST(GraphFile, BadFilesChangeNothing)
{
  const std::vector<std::string> good = {"edgesize=1", "vertexpencolor=2", "V:a,5,5", "E:e,0,3"};
  const auto with = [&](std::vector<std::string> bad) {
    std::vector<std::string> lines = good;
    lines.insert(lines.end(), bad.begin(), bad.end());
    return lines;
  };
  // A key ends at the first "=", so "edgesize==5" has the value "=5". A missing field is read as
  // an empty text and refused as such. In "V:V9,1,2.5,3," the last two fields are "3" and nothing,
  // so reading a label with commas fails too and the message names "2.5,3,", the rest after the
  // second comma.
  const FailCase cases[] = {
      {with({"edgesize="}), "Line 5: '' is not a valid integer value"},
      {with({"edgecolor=blue"}), "Line 5: 'blue' is not a valid integer value"},
      {with({"edgesize==5"}), "Line 5: '=5' is not a valid integer value"},
      {with({"edgecolor=4294967295"}), "Line 5: '4294967295' is not a valid integer value"},
      {with({"V:V9,10.5"}), "Line 5: '' is not a valid floating point value"},
      {with({"V:V9"}), "Line 5: '' is not a valid floating point value"},
      // More fields than three read as a label with commas; when the last two
      // fields do not convert either, the message is the first reading's.
      {with({"V:V9,1,2,x"}), "Line 5: '2,x' is not a valid floating point value"},
      {with({"V:V9,1,2.5,3,"}), "Line 5: '2.5,3,' is not a valid floating point value"},
      {with({"V:V9,y,2,5,"}), "Line 5: 'y' is not a valid floating point value"},
      {with({"V:V9,nan,1"}), "Line 5: 'nan' is not a valid floating point value"},
      {with({"V:V9,1,1E999"}), "Line 5: '1E999' is not a valid floating point value"},
      {with({"E:E0,0"}), "Line 5: '' is not a valid integer value"},
      {with({"E:E0,1,2,x"}), "Line 5: '2,x' is not a valid integer value"},
      {with({"E:E0,x,1"}), "Line 5: 'x' is not a valid integer value"},
      // Three vertices in the graph and one in the file: 0 to 3 name a vertex.
      {with({"E:E9,0,4"}), "Line 5: \"E:E9,0,4\" names no vertex"},
      {with({"", "E:E9,-1,2"}), "Line 6: \"E:E9,-1,2\" names no vertex"},
      {with({"E:E9,2147483647,0"}), "Line 5: \"E:E9,2147483647,0\" names no vertex"},
      // The passes run in the file's reading order: settings, vertices, edges.
      {with({"E:E9,0,9", "V:V9,x,1", "edgesize=q"}), "Line 7: 'q' is not a valid integer value"},
      {with({"E:E9,0,9", "V:V9,x,1"}), "Line 6: 'x' is not a valid floating point value"},
      {with({"E:" + std::string(300, 'a') + ",0,9"}), "Line 5: \"E:" + std::string(98, 'a') + "...\" names no vertex"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // A new graph for each case, so a change let through by one case cannot hide in the starting
    // state of the next.
    Graph g = Busy();
    const GraphState before(g);
    try {
      LoadText(g, c.lines);
      ADD_FAILURE() << "loaded";
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_TRUE(GraphState(g) == before);
  }
  // The good lines alone load.
  Graph g = Busy();
  // Shows that the refusals above came from the added lines: three vertices and one more make
  // four, and the edge reaches index 3.
  LoadText(g, good);
  EXPECT_EQ(g.vertices.size(), 4);
  EXPECT_EQ(EdgesOf(g).back(), Edge(0, 3, "e"));
}

// A number of a megabyte is quoted by its first 100 characters, with the
// file and its line.
TEST(GraphFile, HugeNumbersAreQuotedCutWithTheirLine)
{
  TempDir dir;
  const std::string at = "Cannot read \"" + (dir / "big.csv") + "\", line ";
  const std::string digits(1 << 20, '9');
  const std::string cut = "'" + digits.substr(0, 100) + "...' is not a valid ";
  const FailCase cases[] = {
      {{"V:a,1,2", "V:b," + digits + ",1"}, at + "2: " + cut + "floating point value"},
      {{"V:a,1,2", "V:b,1," + digits}, at + "2: " + cut + "floating point value"},
      {{"V:a,1,2", "", "edgesize=" + digits}, at + "3: " + cut + "integer value"},
      {{"V:a,1,2", "E:e,0," + digits}, at + "2: " + cut + "integer value"},
      {{"V:a,1,2", "E:" + digits + ",0,7"}, at + "2: \"E:" + digits.substr(0, 98) + "...\" names no vertex"},
  };
  for (const FailCase& c : cases) {
    // Skips the part that the messages share, so the trace shows where the cases differ.
    SCOPED_TRACE(c.message.substr(at.size(), 20));
    std::string text;
    for (const std::string& l : c.lines)
      text += l + "\r\n";
    WriteBytes(dir / "big.csv", text);
    Graph g = Busy();
    const GraphState before(g);
    try {
      ReadGraphFile(g, dir / "big.csv");
      ADD_FAILURE() << "loaded";
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_TRUE(GraphState(g) == before);
  }
}

// Text that holds no line of the graph file is refused, not read as an
// empty graph; a file with nothing in it, or only settings, still loads.
TEST(GraphFile, TextWithoutAGraphLineIsRefused)
{
  TempDir dir;
  // Random bytes without ":" hold no vertex or edge line.
  std::mt19937 rng(3);
  std::string noise;
  // Draws until 3000 bytes are kept; a colon is thrown away and does not count.
  while (noise.size() < 3000)
    if (const char c = static_cast<char>(rng()); c != ':')
      noise += c;
  std::string le, be;
  // Builds the example as UTF-16 in both byte orders but without a byte order mark. The braces
  // make a string of exactly two bytes, zero included.
  for (const char c : kWorkedExample) {
    le += std::string{c, '\0'};
    be += std::string{'\0', c};
  }
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each of these has contents but no line of the format. "EdgeSize=5" and "v:V0,1,2" come close,
  // but keys and letters match by case, so they count as other text.
  const Case refused[] = {
      {"noise.csv", noise}, {"graph.graphml", GraphMLText(WorkedExample())}, {"utf16le.csv", le},
      {"utf16be.csv", be},  {"words.txt", "hello\nEdgeSize=5\nv:V0,1,2\n"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / c.name, c.bytes);
    Graph g = Busy();
    const GraphState before(g);
    try {
      ReadGraphFile(g, dir / c.name);
      ADD_FAILURE() << "loaded";
    } catch (const ENotGraphFile& e) {
      EXPECT_EQ(e.what(), "\"" + (dir / c.name) + "\" is not a graph file");
    }
    EXPECT_TRUE(GraphState(g) == before);
  }
  struct LoadedCase {
    const char* name;
    std::string bytes;
    int32_t edgeWidth;
  };
  // Blank lines count as nothing in the file, so that text loads like an empty one. One vertex
  // line is enough to accept a file with foreign text around it. The 3 is the edge width the graph
  // had before.
  const LoadedCase loaded[] = {
      {"empty.csv", "", 3},
      {"blank.csv", "\r\n \n\t\r\n", 3},
      {"settings.csv", "edgesize=8\r\n", 8},
      {"one vertex among other text.csv", "hello\nV:a,1,2\n", 3},
  };
  for (const LoadedCase& c : loaded) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / c.name, c.bytes);
    Graph g = Busy();
    // The comparison adds one for the text that has a vertex line and nothing for the others.
    const int32_t vertices = g.vertices.size() + (c.bytes.find("V:") != std::string::npos);
    ReadGraphFile(g, dir / c.name);
    EXPECT_EQ(g.appearance.edgeWidth, c.edgeWidth);
    EXPECT_EQ(g.vertices.size(), vertices);
  }
}

// Lines of a file that appends vertices, edges with labels long enough to
// be allocated, and settings.
std::vector<std::string> FileOfSize(int n)
{
  std::vector<std::string> lines = {"edgesize=2", "vertexpencolor=5"};
  for (int i = 0; i < n; ++i) {
    lines.push_back("V:v," + std::to_string(i) + ",1");
    // The edge ends at i, which is below the number of vertex lines, so the index names a vertex
    // in whatever graph the lines are loaded into.
    lines.push_back("E:a label of more than sixteen bytes " + std::to_string(i) + ",0," + std::to_string(i));
  }
  return lines;
}

TEST(GraphFile, LoadThatDoesNotFitInMemoryIsRefused)
{
  Graph g = Busy();
  const GraphState before(g);
  {
    // The limit lasts as long as this object. The inner block ends it before the graphs are
    // compared and before the same lines are loaded again, which must then succeed.
    const SmallMemory small(4000);
    EXPECT_THROW(LoadText(g, FileOfSize(100)), EOutOfMemory);
  }
  EXPECT_TRUE(GraphState(g) == before);
  LoadText(g, FileOfSize(100));
  EXPECT_EQ(g.vertices.size(), 103);
}

// Memory running out at any allocation of a load rolls the graph back.
TEST(GraphFile, MemoryRunningOutMidwayChangesNothing)
{
  const std::vector<std::string> lines = FileOfSize(20);
  std::string text;
  for (const std::string& l : lines)
    text += l + "\r\n";
  // Decoded outside the loop, so that the failing allocations fall into LoadLines and not into the
  // preparation.
  const TextLines t = DecodeLines(std::string_view(text));
  // Each round moves the failure to a later allocation. The loop has no fixed end: it stops at the
  // first load that is not refused, so it adapts when the loader allocates more or less.
  for (long after = 0;; ++after) {
    SCOPED_TRACE(after);
    Graph g = Busy();
    const GraphState before(g);
    bool refused = false;
    {
      // Lives in its own block, so the comparison after it can allocate freely.
      const FailingAllocation failing(after);
      try {
        LoadLines(g, t.lines);
      } catch (const EOutOfMemory&) {
        refused = true;
      } catch (const std::bad_alloc&) {
        // Running out of memory must arrive as EOutOfMemory. The plain exception is reported as a
        // failure but still counts as refused, so the graph is compared and the loop goes on.
        ADD_FAILURE() << "std::bad_alloc came through";
        refused = true;
      }
      // Catches a load that swallows the failure and returns as if complete: then Failed() would
      // be true with nothing refused.
      ASSERT_EQ(refused, failing.Failed());
    }
    if (!refused) {
      // Three vertices of the starting graph and twenty from the file.
      EXPECT_EQ(g.vertices.size(), 23);
      EXPECT_EQ(g.appearance.edgeWidth, 2);
      break;
    }
    EXPECT_TRUE(GraphState(g) == before);
  }
}

TEST(GraphFile, UnreadableFileChangesNothing)
{
  TempDir dir;
  Graph g = Busy();
  const GraphState before(g);
  const std::string name = dir / "missing.csv";
  try {
    ReadGraphFile(g, name);
    ADD_FAILURE();
  } catch (const FileReadError& e) {
    EXPECT_EQ(e.what(), "Cannot open file \"" + name + "\". No such file or directory");
  }
  // A folder can exist and still not be readable as a file; it has to end in the same kind of
  // error.
  EXPECT_THROW(ReadGraphFile(g, dir.path.string()), FileReadError);
  EXPECT_TRUE(GraphState(g) == before);
}

TEST(GraphFile, FailedSaveKeepsTheOldFile)
{
  TempDir dir;
  const std::string name = dir / "g.csv";
  WriteGraphFile(WorkedExample(), name);
  Graph big = Points({});
  // Even the shortest vertex line, "V:V0,0,0" with its line end, has 10 bytes, so 2000 of them go
  // far beyond the 1024 bytes allowed below.
  for (int i = 0; i < 2000; ++i)
    big.AddVertex(i, i * 0.5);
  const GraphState before(big);
  std::string error;
  // The error is caught inside the limited call and carried out as text, so the checks run after
  // it and can read files as usual.
  WithFileSizeLimit(1024, [&] {
    try {
      WriteGraphFile(big, name);
    } catch (const FileWriteError& e) {
      error = e.what();
    }
  });
  EXPECT_EQ(error, "Cannot create file \"" + name + "\". File too large");
  // The old contents must be complete, and the folder must hold no other file, such as a partly
  // written one.
  EXPECT_EQ(ReadBytes(name), kWorkedExample);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
  EXPECT_TRUE(GraphState(big) == before);

  try {
    // Folders are not created on saving. The message shows "none/g.csv", so the extension is added
    // before the file is opened.
    WriteGraphFile(big, dir / "none/g");
    ADD_FAILURE();
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.what(), "Cannot create file \"" + (dir / "none/g.csv") + "\". No such file or directory");
  }
}

TEST(GraphFile, EncodingsAndLineEndsOfOtherEditors)
{
  TempDir dir;
  // Windows-1252 with CR line ends only; the label "café" becomes UTF-8.
  WriteBytes(dir / "ansi.csv", "V:a,1,2\rV:b,3,4\rE:caf\xE9,0,1\redgesize=2");
  // UTF-16 LE with its mark.
  std::string utf16 = "\xFF\xFE";
  // An ASCII character in UTF-16 LE is its byte followed by a zero byte.
  for (char c : std::string("V:a,1,2\r\nE:"))
    utf16 += std::string{c, '\0'};
  // The euro sign is U+20AC, so its low byte AC comes first. It reads back as the three UTF-8
  // bytes E2 82 AC.
  utf16 += std::string("\xAC\x20", 2);
  for (char c : std::string(",0,0\n"))
    utf16 += std::string{c, '\0'};
  WriteBytes(dir / "utf16.csv", utf16);

  Graph g;
  ReadGraphFile(g, dir / "ansi.csv");
  EXPECT_EQ(VerticesOf(g), (std::vector<NewVertex>{{1, 2, "a"}, {3, 4, "b"}}));
  EXPECT_EQ(EdgesOf(g), (std::vector<Edge>{{0, 1, "caf\xC3\xA9"}}));
  EXPECT_EQ(g.appearance.edgeWidth, 2);
  Graph h;
  ReadGraphFile(h, dir / "utf16.csv");
  EXPECT_EQ(EdgesOf(h), (std::vector<Edge>{{0, 0, "\xE2\x82\xAC"}}));
  // Saved again, the labels are UTF-8.
  WriteGraphFile(g, dir / "again.csv");
  EXPECT_NE(ReadBytes(dir / "again.csv").find("E:caf\xC3\xA9,0,1\r\n"), std::string::npos);
}

TEST(GraphFile, PartsReadTheirLines)
{
  Vertex v;
  ReadVertexFields(v, "Q,1.5,-2");
  EXPECT_EQ(NewVertex(v.x, v.y, v.label), NewVertex(1.5, -2, "Q"));
  // The 3 converts and the x does not. The vertex keeps its old label and both old coordinates, so
  // nothing may be stored before every field is converted.
  EXPECT_THROW(ReadVertexFields(v, "R,3,x"), NumberFormatError);
  EXPECT_EQ(NewVertex(v.x, v.y, v.label), NewVertex(1.5, -2, "Q"));

  VertexList list;
  // Lines of another kind are passed over and do not count: the empty label is the third vertex
  // and becomes "V2".
  ReadVertexListLines(list, {"V:A,1,2", "E:e,0,1", "V:B,3,4", "V:,5,6"});
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(list.Get(1)->label, "B");
  EXPECT_EQ(list.Get(2)->label, "V2");
  // The first line is good, yet it is not added either: the list takes all the lines or none.
  EXPECT_THROW(ReadVertexListLines(list, {"V:C,5,6", "V:D,7"}), NumberFormatError);
  EXPECT_EQ(list.size(), 3);

  // The edge list alone knows no vertices: ends are stored as written.
  EdgeList edges;
  // The range of the ends is checked when a whole graph is loaded, where the number of vertices is
  // known. Here -3 and 99 are kept.
  ReadEdgeListLines(edges, {"E:a,-3,99", "V:x,1,2", "E:,5,5"});
  EXPECT_EQ(edges.sources, (std::vector<int32_t>{-3, 5}));
  EXPECT_EQ(edges.targets, (std::vector<int32_t>{99, 5}));
  EXPECT_EQ(edges.labels, (std::vector<Label>{"a", "E1"}));

  Appearance c;
  // The font size is not among the settings of this file, so the line is skipped and the value
  // stays 20.
  ReadAppearanceLines(c, {"edgesize=3", "fontsize=1", "edgecolor=7"});
  EXPECT_EQ(c.edgeWidth, 3);
  EXPECT_EQ(c.edgeColor, 7);
  EXPECT_EQ(c.fontSize, 20);
  // The first setting is valid but must not be applied when a later one is refused, so the width
  // is still 3.
  EXPECT_THROW(ReadAppearanceLines(c, {"edgesize=4", "edgecolor="}), NumberFormatError);
  EXPECT_EQ(c.edgeWidth, 3);
}

// A random graph whose coordinates have at most 15 significant digits and
// whose edge labels hold any characters but the comma and line ends.
Graph RandomGnm(std::mt19937& rng)
{
  Graph g;
  std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
  // Takes the keys from the writer itself, so a setting added to the format is covered here
  // without a change. The lines are a separate list, so changing the appearance inside the loop
  // does not disturb it.
  for (const std::string& line : AppearanceLines(g.appearance)) {
    const std::string key = line.substr(0, line.find('='));
    ReadAppearanceLines(g.appearance, {key + "=" + std::to_string(any(rng))});
  }
  const int n = std::uniform_int_distribution<int>(0, 60)(rng);
  std::uniform_int_distribution<int> kind(0, 4);
  std::uniform_real_distribution<double> pixel(-3000, 3000);
  // Powers of ten from 1E-320, below the normal range of a double, up to 1E300.
  std::uniform_real_distribution<double> exponent(-320, 300);
  for (int i = 0; i < n; ++i) {
    double xy[2];
    for (double& c : xy) {
      // The kinds are whole numbers, quarters, values with many digits, very large or small ones
      // of either sign, and 100 divided by 1 to 5, which includes endless fractions such as 100 /
      // 3.
      switch (kind(rng)) {
      case 0:
        c = std::trunc(pixel(rng));
        break;
      case 1:
        c = std::round(pixel(rng) * 4) / 4;
        break;
      case 2:
        c = pixel(rng);
        break;
      case 3:
        c = std::pow(10.0, exponent(rng)) * (pixel(rng) < 0 ? -1 : 1);
        break;
      default:
        c = 100.0 / (1 + kind(rng));
        break;
      }
      // Rounds to what fifteen digits can hold. Without this step the loaded graph would differ
      // from the saved one in the last bits, and the exact comparison would fail.
      c = StrToFloat(FloatToStr(c));
    }
    g.AddVertex(xy[0], xy[1]);
  }
  // Pieces such as "V:", "1,2" and "=" put the format's own marks into labels, where they must not
  // be taken for prefixes or fields.
  const std::vector<std::string> pieces = {
      "a",  "Z",  "0", " ", ":", "=", "V:", "E:", "\xC3\xA9", ",", "1,2", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
      "\t", "\"", ";"};
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 6);
  // Half the vertices get a label of their own.
  for (int i = 0; i < n; ++i) {
    // Two in five vertices are passed over here, and a drawn length of 0 also leaves the default
    // label: 3/5 times 6/7 is about half.
    if (kind(rng) < 2)
      continue;
    std::string label;
    for (int k = length(rng); k > 0; --k)
      label += pieces[piece(rng)];
    // An empty label is not stored, since in the file it would read back as the default for its
    // place and the graphs would differ.
    if (!label.empty())
      g.vertices.vertices[static_cast<size_t>(i)]->label = label;
  }
  // Up to three edges per vertex on average, and none without vertices, as an edge needs ends that
  // exist.
  const int m = n == 0 ? 0 : std::uniform_int_distribution<int>(0, 3 * n)(rng);
  std::uniform_int_distribution<int32_t> end(0, n - 1);
  for (int i = 0; i < m; ++i) {
    std::string label;
    for (int k = length(rng); k > 0; --k)
      label += pieces[piece(rng)];
    g.edges.Add(label, end(rng), end(rng));
  }
  return g;
}

// The appearance is compared through its lines, so settings that the file does not hold do not
// count as a difference.
void ExpectSameGraph(const Graph& a, const Graph& b)
{
  EXPECT_EQ(AppearanceLines(a.appearance), AppearanceLines(b.appearance));
  EXPECT_EQ(VerticesOf(a), VerticesOf(b));
  EXPECT_EQ(EdgesOf(a), EdgesOf(b));
}

TEST(GraphFile, SaveThenLoadGivesTheSameGraph)
{
  TempDir dir;
  std::mt19937 rng(5);
  for (int round = 0; round < 60; ++round) {
    const Graph g = RandomGnm(rng);
    WriteGraphFile(g, dir / "g.csv");
    Graph back;
    ReadGraphFile(back, dir / "g.csv");
    ExpectSameGraph(g, back);
    // The text made from the loaded graph must match the file byte for byte, so saving again and
    // again does not drift.
    EXPECT_EQ(GraphFileText(back), ReadBytes(dir / "g.csv"));
  }
}

// A locale whose numbers use a decimal comma, for the C library and for
// C++ streams. The C part needs the system's locale data; it is compiled
// into the build folder when the system has none installed.
class CommaLocale : public ::testing::Test {
protected:
  // A copy of the name, because the text that setlocale returns may be overwritten by a later
  // call.
  std::string oldC;
  std::locale oldCpp;
  // Whether the C library took the comma locale. When it did not, the test goes on with the C++
  // locale alone.
  bool cLocale = false;

  // Under this locale a stream writes 1234567.125 with points between the thousands and a comma
  // before the fraction, so any number that goes through a stream gives a wrong line.
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };

  void SetUp() override
  {
    oldC = std::setlocale(LC_ALL, nullptr);
    cLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (!cLocale) {
      const std::string folder = std::string(NODWRIGHT_BINARY_DIR) + "/locale";
      // localedef reports warnings in its exit status; setlocale tells.
      const std::string command = "mkdir -p " + folder + " && (test -d " + folder +
                                  "/de_DE.UTF-8 || localedef -i de_DE -f UTF-8 " + folder +
                                  "/de_DE.UTF-8) >/dev/null 2>&1";
      // The status is not used, because a warning counts in it too; the second call of setlocale
      // decides whether the locale is there.
      [[maybe_unused]] const int status = std::system(command.c_str());
      ::setenv("LOCPATH", folder.c_str(), 1);
      cLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    // The locale takes over the facet and deletes it when no longer used, so there is nothing to
    // free here. global returns the previous locale, kept for TearDown.
    oldCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  }
  // Both locales belong to the whole process, so they are put back here, which the test framework
  // also does after a failed assertion. Otherwise later tests would run with decimal commas.
  void TearDown() override
  {
    std::setlocale(LC_ALL, oldC.c_str());
    std::locale::global(oldCpp);
  }
};

TEST_F(CommaLocale, FilesUsePointDecimalsUnderACommaLocale)
{
  if (cLocale) {
    char buf[16];
    // Proves that the locale is in force before the files are tested; without a comma here the
    // rest would pass for the wrong reason.
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    EXPECT_STREQ(buf, "2,5");
  } else {
    std::cout << "no comma locale of the C library; testing the C++ locale only\n";
  }
  TempDir dir;
  WriteGraphFile(WorkedExample(), dir / "example");
  EXPECT_EQ(ReadBytes(dir / "example.csv"), kWorkedExample);

  Graph g;
  // The values cover a plain fraction, an exponent and a number of seven digits, so both a decimal
  // comma and grouping of thousands would be seen in the lines.
  g.AddVertex(412.5, 0.25);
  g.AddVertex(1.5e-7, -1234567.125);
  EXPECT_EQ(VertexListLines(g.vertices), (std::vector<std::string>{"V:V0,412.5,0.25", "V:V1,1.5E-7,-1234567.125"}));
  WriteGraphFile(g, dir / "g.csv");
  Graph back;
  ReadGraphFile(back, dir / "g.csv");
  ExpectSameGraph(g, back);

  std::mt19937 rng(8);
  // Repeats the round trip on random graphs, now with the comma locale in force for both writing
  // and reading.
  for (int round = 0; round < 10; ++round) {
    const Graph r = RandomGnm(rng);
    WriteGraphFile(r, dir / "r.csv");
    Graph rb;
    ReadGraphFile(rb, dir / "r.csv");
    ExpectSameGraph(r, rb);
  }
  // The conversions take the separator they are given, never the locale's.
  EXPECT_EQ(StrToFloat("2.5"), 2.5);
  EXPECT_EQ(StrToFloat("2,5", ','), 2.5);
}

}  // namespace
