// GraphML export: escaping, the file read back by networkx, and write failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GraphFixtures.h"
#include "base/Errors.h"
#include "formats/Formats.h"
#include "formats/GraphML.h"
#include "model/GraphLib.h"

namespace fs = std::filesystem;

namespace {

// The UTF-8 bytes of U+FFFD, the replacement character expected wherever a label holds something
// XML cannot carry.
const std::string FFFD = "\xEF\xBF\xBD";

fs::path TempDir(const std::string& name)
{
  // The process id keeps test programs running at the same time apart. Anything left under the
  // same name is removed first, since some tests count the files in the folder.
  const fs::path d = fs::temp_directory_path() / ("nodwright-graphml-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string ReadAll(const fs::path& p)
{
  // Binary mode prevents newline translation, so the text can be compared byte for byte.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Unhex(const std::string& h)
{
  // A lone dash stands for an empty label. Without it the field would vanish from a line that is
  // split at blanks.
  if (h == "-")
    return "";
  std::string out;
  // Two digits make one byte, so 4142 becomes AB. A leftover single digit at the end is ignored.
  for (size_t i = 0; i + 1 < h.size(); i += 2)
    out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
  return out;
}

// What networkx made of a file, from read_graphml.py.
struct NxGraph {
  // The starting values are ones a successful read does not leave: directed is true and the counts
  // are -1. Output without a G line therefore fails the checks instead of looking like an empty
  // graph.
  bool directed = true;
  bool multigraph = false;
  int nodes = -1;
  int edges = -1;
  struct Node {
    std::string id;
    double x, y;
    std::string label;
  };
  struct Edge {
    std::string key, u, v, label;
  };
  // The edge as written in the file, with its ends in stored order, which an undirected networkx
  // edge does not promise to keep.
  struct Raw {
    std::string id, source, target;
  };
  std::vector<Node> nodeList;
  std::vector<Edge> edgeList;
  std::vector<Raw> rawEdges;
};

NxGraph ReadWithNetworkx(const fs::path& file)
{
  // The quotes allow blanks in both paths. Error output is joined to the normal output so that a
  // Python traceback ends up in the exception below.
  const std::string cmd = std::string("python3 \"") + NODWRIGHT_SOURCE_DIR + "/tests/graphml/read_graphml.py\" \"" +
                          file.string() + "\" 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p)
    throw std::runtime_error("cannot run python3");
  std::string out;
  char buf[4096];
  size_t n;
  // The pipe is read to its end before pclose. A child with more output than the pipe holds would
  // otherwise block.
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  const int rc = ::pclose(p);
  if (rc != 0)
    throw std::runtime_error("read_graphml.py failed:\n" + out);
  NxGraph g;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    // Each line is a tag followed by fields separated by blanks. Labels may contain blanks and
    // newlines themselves, which is why they arrive as hex.
    std::istringstream ls(line);
    std::string tag;
    ls >> tag;
    if (tag == "G") {
      int d, m;
      ls >> d >> m >> g.nodes >> g.edges;
      g.directed = d != 0;
      g.multigraph = m != 0;
    } else if (tag == "N") {
      NxGraph::Node nd;
      std::string x, y, label;
      ls >> nd.id >> x >> y >> label;
      // strtod understands nan and inf, which reading a double straight from the stream would
      // reject.
      nd.x = std::strtod(x.c_str(), nullptr);
      nd.y = std::strtod(y.c_str(), nullptr);
      nd.label = Unhex(label);
      g.nodeList.push_back(nd);
    } else if (tag == "E") {
      NxGraph::Edge e;
      std::string label;
      ls >> e.key >> e.u >> e.v >> label;
      e.label = Unhex(label);
      g.edgeList.push_back(e);
    } else if (tag == "R") {
      NxGraph::Raw r;
      ls >> r.id >> r.source >> r.target;
      g.rawEdges.push_back(r);
    }
  }
  return g;
}

// NaN is unequal even to itself, so it needs its own test. Infinities and ordinary numbers are
// compared exactly.
bool SameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

TEST(GraphML, EscapesMarkupAndReplacesWhatXmlCannotHold)
{
  struct Case {
    std::string in, out;
  };
  // Each invalid byte is replaced separately, so a three-byte surrogate gives three replacements,
  // while the well-formed but forbidden U+FFFE gives one. Tab, newline and return become character
  // references because an XML parser may normalise the raw characters. Text that already looks
  // escaped is escaped again, so it reads back unchanged.
  const Case cases[] = {
      {"V0", "V0"},
      {"a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e&apos;f"},
      {"&amp;", "&amp;amp;"},
      {"]]>", "]]&gt;"},
      {"Ärger \xE2\x82\xAC \xF0\x9F\x98\x80", "Ärger \xE2\x82\xAC \xF0\x9F\x98\x80"},  // 2-, 3- and 4-byte forms
      {"tab\tline\nret\r", "tab&#9;line&#10;ret&#13;"},
      {std::string("nul\0x", 5), "nul" + FFFD + "x"},
      {"\x01\x1F\x7F", FFFD + FFFD + "\x7F"},
      {"\xFF", FFFD},                                    // not UTF-8 at all
      {"\xC0\xAF", FFFD + FFFD},                         // overlong
      {"\xED\xA0\x80", FFFD + FFFD + FFFD},              // a surrogate
      {"\xEF\xBF\xBE|\xEF\xBF\xBF", FFFD + "|" + FFFD},  // U+FFFE, U+FFFF
      {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},   // beyond U+10FFFF
      {"end\xE2\x82", "end" + FFFD + FFFD},              // cut short
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XmlEscape(c.in), c.out) << "input: " << c.in;
}

TEST(GraphML, NetworkxReadsBackNodesEdgesLabelsAndPositions)
{
  // Values such as 1e-300 and 123456.789 must come back as the very same doubles, so the export
  // has to write enough digits.
  Graph g = Points({{10.5, 20}, {-0.7, 1e-300}, {123456.789, 0.1}, {300, 400}, {5, 6}, {7, 8}});
  g.vertices.Get(0)->label = "A & B <c> \"q\"";
  g.vertices.Get(1)->label = "Ärger \xF0\x9F\x98\x80";
  g.vertices.Get(2)->label = "two\nlines\tand\rreturn";
  g.vertices.Get(3)->label = "bell\x07";
  g.vertices.Get(4)->label = "";
  // Vertex 5 gets coordinates that are not finite but keeps its default label V5, which the
  // expected list relies on.
  g.vertices.Get(5)->x = std::numeric_limits<double>::quiet_NaN();
  g.vertices.Get(5)->y = -std::numeric_limits<double>::infinity();
  g.edges.Add("", 0, 1);
  g.edges.Add("back <&>", 2, 1);  // stored larger index first
  g.edges.Add("", 2, 3);
  g.edges.Add("twin", 2, 3);  // parallel
  g.edges.Add("loop", 4, 4);
  g.edges.Add("", 5, 0);

  const fs::path dir = TempDir("roundtrip");
  const fs::path file = dir / "net.graphml";
  ExportGraph(g, file.string(), GraphMLFormat());
  const NxGraph nx = ReadWithNetworkx(file);

  EXPECT_FALSE(nx.directed);
  // The two edges between 2 and 3 must survive separately, which only a multigraph can hold.
  EXPECT_TRUE(nx.multigraph);
  EXPECT_EQ(nx.nodes, 6);
  EXPECT_EQ(nx.edges, 6);
  // The one label that does not come back as set is the one with the control character, which
  // returns with a replacement in its place.
  const std::vector<std::string> labels = {
      "A & B <c> \"q\"", "Ärger \xF0\x9F\x98\x80", "two\nlines\tand\rreturn", "bell" + FFFD, "", "V5"};
  ASSERT_EQ(nx.nodeList.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(nx.nodeList[i].id, "n" + std::to_string(i));
    EXPECT_TRUE(SameNumber(nx.nodeList[i].x, g.vertices.Get(static_cast<int32_t>(i))->x)) << nx.nodeList[i].x;
    EXPECT_TRUE(SameNumber(nx.nodeList[i].y, g.vertices.Get(static_cast<int32_t>(i))->y)) << nx.nodeList[i].y;
    EXPECT_EQ(nx.nodeList[i].label, labels[i]);
  }
  ASSERT_EQ(nx.edgeList.size(), 6u);
  ASSERT_EQ(nx.rawEdges.size(), 6u);
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const auto& e = nx.edgeList[k];
    const std::string s = "n" + std::to_string(g.edges.sources[k]);
    const std::string t = "n" + std::to_string(g.edges.targets[k]);
    EXPECT_EQ(e.key, "e" + std::to_string(k));
    // In an undirected graph networkx may give the ends either way round, so both are accepted
    // here. The raw record checks the stored direction.
    EXPECT_TRUE((e.u == s && e.v == t) || (e.u == t && e.v == s)) << e.u << "-" << e.v;
    EXPECT_EQ(e.label, g.edges.labels[k]);
    // The file keeps list order and each edge's ends as stored.
    EXPECT_EQ(nx.rawEdges[k].id, "e" + std::to_string(k));
    EXPECT_EQ(nx.rawEdges[k].source, s);
    EXPECT_EQ(nx.rawEdges[k].target, t);
  }
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

TEST(GraphML, AnyBytesInLabelsStillMakeAFileThatParses)
{
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> len(0, 12), byte(0, 255);
  Graph g;
  for (int i = 0; i < 300; ++i) {
    g.AddVertex(i, -i);
    std::string label;
    for (int k = len(rng); k > 0; --k)
      label += static_cast<char>(byte(rng));
    g.vertices.Get(i)->label = label;
    // Valid text passes through unchanged.
    const std::string clean = XmlEscape(label);
    // Labels with markup, escaped whitespace or replacements are skipped. What remains is valid
    // plain text and must pass through XmlEscape untouched.
    if (label.find_first_of("&<>\"'\t\n\r") == std::string::npos && clean.find(FFFD) == std::string::npos) {
      EXPECT_EQ(clean, label);
    }
  }
  const fs::path dir = TempDir("bytes");
  ExportGraph(g, (dir / "b.graphml").string(), GraphMLFormat());
  const NxGraph nx = ReadWithNetworkx(dir / "b.graphml");
  // Labels are not compared, as random bytes are often replaced. It is enough that the parser
  // accepts the file and finds every node.
  EXPECT_EQ(nx.nodes, 300);
  fs::remove_all(dir);
}

TEST(GraphML, SimpleAndEmptyGraphsReadBack)
{
  const fs::path dir = TempDir("simple");
  Graph empty;
  ExportGraph(empty, (dir / "empty.graphml").string(), GraphMLFormat());
  NxGraph nx = ReadWithNetworkx(dir / "empty.graphml");
  EXPECT_FALSE(nx.directed);
  EXPECT_EQ(nx.nodes, 0);
  EXPECT_EQ(nx.edges, 0);

  Graph path = Points({{0, 0}, {1, 1}, {2, 2}});
  path.edges.Add("", 0, 1);
  path.edges.Add("", 1, 2);
  ExportGraph(path, (dir / "path.graphml").string(), GraphMLFormat());
  nx = ReadWithNetworkx(dir / "path.graphml");
  // Without parallel edges the file must read back as a simple graph, the counterpart to the round
  // trip above.
  EXPECT_FALSE(nx.multigraph);
  EXPECT_EQ(nx.nodes, 3);
  ASSERT_EQ(nx.edgeList.size(), 2u);
  // The edge was added without a label of its own, so its default E1 must appear in the file.
  EXPECT_EQ(nx.edgeList[1].label, "E1");
  fs::remove_all(dir);
}

TEST(GraphML, ReplacesAnExistingFileWhole)
{
  const fs::path dir = TempDir("replace");
  const fs::path file = dir / "g.graphml";
  {
    // The temporary stream closes at the end of the statement, before the export starts. The old
    // content is far longer than the new, so a file that was overwritten but not shortened would
    // keep a tail of x.
    std::ofstream(file) << std::string(100000, 'x');
  }
  Graph g = Points({{1, 2}});
  ExportGraph(g, file.string(), GraphMLFormat());
  EXPECT_EQ(ReadAll(file), GraphMLText(g));
  fs::remove_all(dir);
}

TEST(GraphML, FailuresReportTheFileAndTheReasonAndLeaveNothingBehind)
{
  const fs::path dir = TempDir("fail");
  Graph g = Points({{1, 2}});
  struct Case {
    std::string name, reason;
  };
  // Three ways for creation to fail: a parent folder that does not exist, a target that is itself
  // a folder, and no file name at all.
  const Case cases[] = {
      {(dir / "missing" / "g.graphml").string(), "No such file or directory"},
      {dir.string(), "Is a directory"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    try {
      ExportGraph(g, c.name, GraphMLFormat());
      ADD_FAILURE() << "no error for " << c.name;
    } catch (const FileWriteError& e) {
      // The message must quote the name exactly as it was passed in, followed by the system's
      // reason.
      EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + c.name + "\". " + c.reason);
    }
  }
  // The folder must still be empty: no partial or temporary file, and no missing folder created
  // along the way.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
  fs::remove_all(dir);
}
