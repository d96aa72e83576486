// The readers on small files of each format: what they read, how they
// recognise a file without its extension, and what they refuse.
#include <gtest/gtest.h>

#include <tuple>

#include "FormatFixtures.h"
#include "base/Errors.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "formats/Open.h"

namespace {

// One small file and what reading it must give. Vertices are known by their index in the reader's
// output, so labels, positions and edges have to be kept in step when a row changes.
struct ReadCaseData {
  const char* name;
  const char* file;  // its extension names the format
  const char* text;
  // In the order the reader returns them. A label beats a name and a name beats an id, as in the
  // igraph row, where n1 has both and gives "Two & more". Edge list names that are all numbers
  // come sorted as numbers: 10, 2, 3, 4 gives 2, 3, 4, 10. Other names keep the order they appear
  // in. In an adjacency list the names that begin a line come before those met only as neighbours,
  // so "a b c a", "b a", "d" gives a, b, d, c.
  std::vector<std::string> labels;
  // One entry for each label, nullopt where no position is expected. The values are centres in
  // pixels with y downwards: the yEd box at 100,200, 40 wide and 30 high, gives 120,215, and the
  // DOT point "72,-36" gives 96,48 by the factor 96/72 and a turned y. A Pajek file with its
  // vertices all at one point counts as having no positions.
  std::vector<std::optional<std::pair<double, double>>> positions;
  // Pairs of vertex indices, the smaller first whatever way the file writes the edge: "source 9
  // target 7" is expected as 0,1. Direction shows in the flag below, not here.
  std::set<std::pair<int, int>> edges;
  // Edges the reader leaves out but counts. In the first row a-b, b-a, c-c and c-d give two edges,
  // one loop and one parallel edge, since b-a repeats a-b.
  int64_t loops = 0, parallel = 0;
  // Holds for the whole graph. One edge marked as directed is enough, even under an undirected
  // default, as the gephi_viz row shows.
  bool directed = false;
};

using P = std::pair<double, double>;

// Fields left off at the end of a row take their defaults: no loops, no parallel edges,
// undirected. Several rows share a file name, which is fine because each test case writes into its
// own TempDir.
const ReadCaseData kReadCases[] = {
    {"networkx_graphml",
     "a.graphml",
     R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d1" for="node" attr.name="y" attr.type="double"/>
  <key id="d0" for="node" attr.name="x" attr.type="double"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="d0">1.5</data><data key="d1">-2</data></node>
    <node id="b"><data key="d0">3</data><data key="d1">4e2</data></node>
    <node id="c"/>
    <edge source="a" target="b"/>
    <edge source="b" target="a"/>
    <edge source="c" target="c"/>
    <edge source="c" target="d"/>
    <node id="d"/>
  </graph>
</graphml>)",
     {"a", "b", "c", "d"},
     {P{1.5, -2}, P{3, 400}, std::nullopt, std::nullopt},
     {{0, 1}, {2, 3}},
     1,
     1},
    {"igraph_names_and_directed",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="v_name" for="node" attr.name="name" attr.type="string"/>
  <key id="v_label" for="node" attr.name="label" attr.type="string"/>
  <graph id="G" edgedefault="directed">
    <node id="n0"><data key="v_name">first</data></node>
    <node id="n1"><data key="v_name">second</data><data key="v_label">Two &amp; more</data></node>
    <edge source="n0" target="n1"/>
  </graph>
</graphml>)",
     {"first", "Two & more"},
     {std::nullopt, std::nullopt},
     {{0, 1}},
     0,
     0,
     true},
    {"gephi_viz",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:viz="http://www.gexf.net/1.2draft/viz">
  <graph edgedefault="undirected">
    <node id="0"><viz:position x="10" y="20" z="0"/></node>
    <node id="1"><viz:position x="-5.5" y="0.25" z="0"/></node>
    <edge source="0" target="1" directed="true"/>
  </graph>
</graphml>)",
     {"0", "1"},
     {P{10, 20}, P{-5.5, 0.25}},
     {{0, 1}},
     0,
     0,
     true},
    {"yed_geometry",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:y="http://www.yworks.com/xml/graphml">
  <key id="d6" for="node" yfiles.type="nodegraphics"/>
  <graph edgedefault="directed">
    <node id="n0"><data key="d6"><y:ShapeNode><y:Geometry height="30" width="40" x="100" y="200"/>
      <y:NodeLabel>Alpha</y:NodeLabel></y:ShapeNode></data></node>
    <node id="n1"><data key="d6"><y:ShapeNode><y:Geometry height="10" width="10" x="0" y="0"/>
      </y:ShapeNode></data></node>
    <edge source="n0" target="n1"/>
  </graph>
</graphml>)",
     {"Alpha", "n1"},
     {P{120, 215}, P{5, 5}},
     {{0, 1}},
     0,
     0,
     true},
    {"graphml_nested_group_nodes",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="x" for="node" attr.name="x"/><key id="y" for="node" attr.name="y"/>
  <key id="l" for="all" attr.name="label"/>
  <graph edgedefault="undirected">
    <node id="group">
      <data key="l">Group</data>
      <graph id="inner" edgedefault="undirected">
        <node id="inner1"><data key="x">1</data><data key="y">2</data></node>
        <node id="inner2"/>
        <edge source="inner1" target="inner2"><data key="l">not a vertex label</data></edge>
      </graph>
      <data key="x">5</data><data key="y">6</data>
    </node>
    <edge source="group" target="inner2"/>
  </graph>
</graphml>)",
     {"Group", "inner1", "inner2"},
     {P{5, 6}, P{1, 2}, std::nullopt},
     {{1, 2}, {0, 2}}},
    {"gml_graphics",
     "a.gml",
     R"(Creator "networkx"
graph [
  node [ id 0 label "zero" graphics [ x 1.5 y -2 w 10 ] ]
  node [ id 1 label "one &quot;1&quot;" graphics [ x 3 y 4 ] ]
  node [ id 2 ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 0 ]
  edge [ source 2 target 2 ]
]
)",
     {"zero", "one \"1\"", "2"},
     {P{1.5, -2}, P{3, 4}, std::nullopt},
     {{0, 1}},
     1,
     1},
    {"gml_igraph_plain_xy_directed",
     "a.gml",
     "# comment\ngraph\n[\n  directed 1\n  node [ id 7 name \"n\" x 1 y 2 ]\n  node [ id 9 x 3.5 y 4 ]\n"
     "  edge [ source 9 target 7 weight 2.5 ]\n]\n",
     {"n", "9"},
     {P{1, 2}, P{3.5, 4}},
     {{0, 1}},
     0,
     0,
     true},
    {"dot_pos_in_points",
     "a.dot",
     "graph G {\n  a [pos=\"72,-36\"];\n  b [label=\"Bee\", pos=\"0,0!\"];\n  a -- b;\n  b -- a;\n  c -- c;\n}\n",
     {"a", "Bee", "c"},
     {P{96, 48}, P{0, 0}, std::nullopt},
     {{0, 1}},
     1,
     1},
    {"dot_igraph_names",
     "a.dot",
     "/* Created by igraph 0.10.2 */\ngraph {\n  0 [\n    name=alpha\n  ];\n  1 [\n    name=\"be ta\"\n    label=Bee\n "
     " ];\n"
     "  2 [\n    name=gamma\n    label=\"\"\n  ];\n  3;\n\n  1 -- 0;\n  2 -- 1;\n  3 -- 2;\n}\n",
     {"alpha", "Bee", "gamma", "3"},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {1, 2}, {2, 3}}},
    {"dot_directed_subgraph",
     "a.gv",
     "digraph { subgraph s { x -> y } y -> z }\n",
     {"x", "y", "z"},
     {std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {1, 2}},
     0,
     0,
     true},
    {"edgelist_networkx_numbers",
     "a.txt",
     "# made by networkx\n10 2 {}\n2 3 {'weight': 1}\n3 10 {}\n\n3 2 {}\n4 4\n",
     {"2", "3", "4", "10"},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {1, 3}, {0, 3}},
     1,
     1},
    {"edgelist_names_and_lonely_vertex",
     "a.edges",
     "alice bob 0.5\nbob carol # friends\ndave\n",
     {"alice", "bob", "carol", "dave"},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {1, 2}}},
    {"pajek_labels_positions_and_numbers",
     "a.net",
     "% by hand\n*Vertices 3\n1 \"Mr. Hi\" 0.1 0.2\n2 \"b c\" 0.3 0.4\n3 \"\" 0.5 0.6\n*Edges\n1 2\n2 3 2.5\n3 3\n2 "
     "1\n",
     {"Mr. Hi", "b c", "3"},
     {P{0.1, 0.2}, P{0.3, 0.4}, P{0.5, 0.6}},
     {{0, 1}, {1, 2}},
     1,
     1},
    {"pajek_networkx_at_one_point_and_arcs",
     "a.pajek",
     "*network NetworkX\n*vertices 2\n1 a 0.0 0.0 ellipse\n2 b 0.0 0.0 ellipse\n*arcs\n1 2 1.0\n",
     {"a", "b"},
     {std::nullopt, std::nullopt},
     {{0, 1}},
     0,
     0,
     true},
    {"pajek_vertices_without_lines",
     "a.net",
     "*Vertices 3\n*Edges\n1 3\n",
     {"1", "2", "3"},
     {std::nullopt, std::nullopt, std::nullopt},
     {{0, 2}}},
    {"adjacency_list_of_networkx",
     "a.adjlist",
     "#-c\n# GMT\n# g\n0 1 4 5\n1 2\n2\n5 # late\n\n4\n3\n",
     {"0", "1", "2", "5", "4", "3"},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {0, 4}, {0, 3}, {1, 2}}},
    {"adjacency_list_names_loops_and_repeats",
     "a.adjlist",
     "a b c a\nb a\nd\n",
     {"a", "b", "d", "c"},
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {{0, 1}, {0, 3}},
     1,
     1},
};

// Carries no state of its own; it only ties the rows above to the test below.
class ReadCase : public ::testing::TestWithParam<ReadCaseData> {};

// Goes the way a real import goes up to the graph itself: the file is written, its format looked
// up from the path, and the reader of that format called. The Imported result is compared
// directly, without adding it to a Graph.
TEST_P(ReadCase, ReadsVerticesEdgesAndWhatWasLeftOut)
{
  const ReadCaseData& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path(c.file);
  WriteFile(path, c.text);
  const Format* f = ReadableFormatOf(path);
  // Has to stop the test, because the next line calls through the pointer.
  ASSERT_NE(f, nullptr);
  const Imported r = f->read(path);
  // Compared as a vector, so the order of the vertices is tested too. The indices in the expected
  // edges rest on that order.
  std::vector<std::string> labels;
  for (const ImportedVertex& v : r.vertices)
    labels.push_back(v.label);
  EXPECT_EQ(labels, c.labels);
  PlainGraph got = Plain(r);
  EXPECT_EQ(got.edges, c.edges);
  // Compared without a tolerance, so a new row needs coordinates whose conversion gives exactly
  // the double written in the table.
  EXPECT_EQ(got.positions, c.positions);
  EXPECT_EQ(r.loops, c.loops);
  EXPECT_EQ(r.parallel, c.parallel);
  EXPECT_EQ(r.directed, c.directed);
}

// The row's name becomes the end of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once per suite, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Formats, ReadCase, ::testing::ValuesIn(kReadCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Our own GraphML export back exactly: labels (markup, blanks and all), positions, edges.
TEST(GraphMLReader, ReadsTheProgramsOwnExportBack)
{
  // Values that are hard to write as text: 0.1 and 1/3 have no exact binary form, so the export
  // must print enough digits to give the same double back. The sign of -0.0 is not tested, as -0.0
  // == 0.0 holds.
  Graph g = Points({{0.1, 2.5}, {-300.25, 1e6}, {7, 8}, {1.0 / 3, -0.0}});
  g.vertices.vertices[0]->label = "a <b> & \"c\"";
  g.vertices.vertices[1]->label = "tab\there";
  g.vertices.vertices[2]->label = "";
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  // Runs from the higher index to the lower, so the comparison at the end covers an edge whose
  // ends are not in ascending order.
  g.AddEdge(*g.vertices.Get(3), *g.vertices.Get(2));
  TempDir dir;
  const std::string path = dir.Path("own.graphml");
  ExportGraph(g, path, GraphMLFormat());
  const Imported r = GraphMLFormat().read(path);
  // The loop below indexes both lists up to 4, so a wrong count must end the test here.
  ASSERT_EQ(r.vertices.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r.vertices[i].label, g.vertices.vertices[i]->label);
    // Position is optional and is dereferenced on the next lines, hence an ASSERT and not an
    // EXPECT.
    ASSERT_TRUE(r.vertices[i].position);
    EXPECT_EQ(r.vertices[i].position->first, g.vertices.vertices[i]->x);
    EXPECT_EQ(r.vertices[i].position->second, g.vertices.vertices[i]->y);
  }
  // Cuts the graph's edges down to pairs of indices, the form the reader returns. Both sides are
  // vectors, so the order of the edges counts as well.
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (const auto& [s, t, label] : EdgesOf(g))
    edges.emplace_back(s, t);
  EXPECT_EQ(edges, r.edges);
}

// The start of a file and the name of the format its content should lead to.
struct SniffCase {
  const char* text;
  const char* format;  // nullptr: none
};

// The last column is what tells an edge list from prose here: a number or a {...} group after two
// names is accepted, a sentence is not. Lines of one word are no evidence of an edge list, though
// the same kind of text is read when the extension says so (lonely.txt further down).
const SniffCase kSniffCases[] = {
    {"<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph/></graphml>", "GraphML"},
    {"Creator \"igraph\"\ngraph [ ]", "GML"},
    {"# comment\n graph\n[\n node [ id 0 ] ]", "GML"},
    {"strict graph {\n a -- b\n}", "DOT"},
    {"/* c */ digraph name { a -> b }", "DOT"},
    {"0 1\n1 2\n", "edge list"},
    {"a b {'weight': 2}\n", "edge list"},
    {"<html><body>no</body></html>", nullptr},
    {"oneword\nanother\n", nullptr},
    {"u v 2.5\nv w -1e3 # heavy\n", "edge list"},
    {"Dear reader, this is prose.\nIt has words.\n", nullptr},
    {"*Vertices 3\n1 \"a\"\n*Edges\n1 2\n", "Pajek"},
    {"% comment\n\n*Network name\n*Vertices 0\n", "Pajek"},
    {"", nullptr},
};

TEST(Formats, RecogniseAFileWithoutAnExtensionByItsContent)
{
  TempDir dir;
  int k = 0;
  for (const SniffCase& c : kSniffCases) {
    // The names file0, file1 and so on have no dot, so the lookup has no extension to go by and
    // must use the content.
    const std::string path = dir.Path("file" + std::to_string(k++));
    WriteFile(path, c.text);
    const Format* f = ReadableFormatOf(path);
    // Both branches cope with the wrong kind of pointer. The first tests f before using its name,
    // and the second uses f->name only in the failure message, which is built only when f is not
    // null.
    if (c.format)
      EXPECT_TRUE(f && f->name == c.format) << c.text;
    else
      EXPECT_EQ(f, nullptr) << c.text << " read as " << f->name;
  }
}

// The graph file is the table's first row: known by its lines under any name,
// written in parts by its own save and loaded all or nothing by its own load.
TEST(Formats, TheGraphFileIsTheFirstRowOfTheTable)
{
  const Format& own = GraphFileFormat();
  // Calling front() on an empty table would be undefined, so this must hold first.
  ASSERT_FALSE(Formats().empty());
  // Compares addresses: the table must hold the very object that GraphFileFormat() returns, not an
  // equal copy.
  EXPECT_EQ(Formats().front(), &own);
  Graph g;
  g.AddVertex(10, 20);
  g.AddVertex(30, 40);
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  // Serves twice: as a head that must be recognised, and as the exact content expected in the
  // exported file.
  const std::string text = GraphFileText(g);
  // (what, head, known as the graph file)
  const std::tuple<const char*, std::string, bool> heads[] = {
      {"a whole graph file", text, true},
      {"only a vertex line", "V:a,1,2\r\n", true},
      {"blanks only", " \r\n\t", false},
      {"pairs of names", "a,b\nb,c\n", false},
  };
  for (const auto& [what, head, known] : heads)
    EXPECT_EQ(own.looksLike(head), known) << what;

  TempDir dir;
  // The extension .txt belongs to the edge list, so opening this file works only if its content is
  // looked at before its name.
  const std::string path = dir.Path("g.txt");
  ExportGraph(g, path, own);
  EXPECT_EQ(ReadFile(path), text);
  Graph back;
  const Opened opened = OpenGraphFile(back, path);
  EXPECT_EQ(opened.line, "");  // read as the graph file, not as an edge list
  EXPECT_EQ(GraphFileText(back), text);
  EXPECT_EQ(SaveBackFormat(dir.Path("g.csv")), nullptr);  // Save writes it as its own, not "back"
}

TEST(Formats, NameAFileByItsExtensionInAnyCaseAndAddTheExtensionWhenMissing)
{
  // These lines compare addresses, so each lookup must return the one shared object of its format.
  EXPECT_EQ(FormatByExtension("x.GraphML"), &GraphMLFormat());
  EXPECT_EQ(FormatByExtension("x.GML"), &GmlFormat());
  EXPECT_EQ(FormatByExtension("x.gv"), &DotFormat());
  EXPECT_EQ(FormatByExtension("x.TEX"), &TikzFormat());
  EXPECT_EQ(FormatByExtension("x.txt"), &EdgeListFormat());
  EXPECT_EQ(FormatByExtension("x.NET"), &PajekFormat());
  EXPECT_EQ(FormatByExtension("x.pajek"), &PajekFormat());
  EXPECT_EQ(FormatByExtension("x.adjlist"), &AdjacencyListFormat());
  EXPECT_EQ(FormatByExtension("x.CSV"), &GraphFileFormat());
  // A bare name without a dot has no extension, even when it spells one.
  EXPECT_EQ(FormatByExtension("gml"), nullptr);
  EXPECT_EQ(WithExtension("/d/paper", TikzFormat()), "/d/paper.tex");
  // An extension already there in another case is kept as typed and not added a second time.
  EXPECT_EQ(WithExtension("/d/paper.TEX", TikzFormat()), "/d/paper.TEX");
  // The dot in the directory name does not count as the start of an extension; only the last part
  // of the path is looked at.
  EXPECT_EQ(WithExtension("/d.v2/g", DotFormat()), "/d.v2/g.dot");
  // A foreign extension is kept and the right one added after it, rather than replaced.
  EXPECT_EQ(WithExtension("g.txt", GmlFormat()), "g.txt.gml");
}

// A faulty file and what its refusal must say.
struct BadCase {
  const char* name;
  const char* file;
  // A std::string and not a char pointer, because the binary row holds a zero byte. That row gives
  // its length, 10, so that the text does not end at the zero.
  std::string text;
  const char* says;  // part of the message
  long line;         // 0: the message names no line
};

// The extensions here name the format, so a fault is met by the intended reader even where the
// content alone would not be recognised.
const BadCase kBadCases[] = {
    {"graphml_unclosed", "b.graphml", "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n", "", 4},
    {"graphml_not_graphml", "b.graphml", "<?xml version=\"1.0\"?>\n<svg/>\n", "not a GraphML document", 2},
    {"graphml_bad_number", "b.graphml",
     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><graph>\n\n<node id=\"a\"><data key=\"x\">1,5</data></node>"
     "</graph></graphml>",
     "\"1,5\" is not a number", 3},
    {"graphml_edge_to_nowhere", "b.graphml",
     "<graphml><graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"z\"/>\n</graph></graphml>", "names no node \"z\"",
     3},
    {"graphml_twice", "b.graphml", "<graphml><graph>\n<node id=\"a\"/>\n<node id=\"a\"/></graph></graphml>",
     "appears twice", 3},
    {"gml_unclosed", "b.gml", "graph [\n node [ id 0 ]\n\n", "\"]\" is missing", 4},
    {"gml_bad_value", "b.gml", "graph [\n node [ id 0 graphics [ x 1 y abc ] ]\n]\n", "\"abc\" is not a value", 2},
    {"gml_edge_to_nowhere", "b.gml", "graph [\n node [ id 0 ]\n edge [ source 0 target 5 ]\n]\n", "names no node 5", 3},
    {"gml_deep", "b.gml",
     "graph [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a "
     "[ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a "
     "[ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a [ a ]",
     "nested too deeply", 1},
    {"gml_no_graph", "b.gml", "Creator \"x\"\n", "no graph", 2},
    {"dot_syntax", "b.dot", "graph {\n a -- b\n c -- ;\n}\n", "syntax error", 3},
    {"dot_bad_pos", "b.dot", "graph { a [pos=\"1;2\"] }\n", "is not \"x,y\"", 0},
    {"edgelist_binary", "b.txt", std::string("0 1\n2 \0 3\n", 10), "not a text file", 2},
    // networkx's adjacency list and a second data column are not dropped.
    {"edgelist_adjacency_list", "b.txt", "0 1 2\n# a line beyond the head\n" + std::string(5000, '\n') + "1 2 3 4\n",
     "\"1 2 3 4\" has more than two ends and a weight", 5003},
    {"pajek_syntax", "b.net", "*Vertices 3\n1 \"a\"\n*Edges\n1 2\n2 x\n", "syntax error", 5},
    {"pajek_edge_to_nowhere", "b.net", "*Vertices 3\n*Edges\n1 5\n", "Invalid vertex ID", 0},
    {"pajek_vertices_beyond_the_file", "b.net", "*Vertices 99999999999\n*Edges\n1 2\n",
     "announces more vertices than the file could list", 1},
    {"edgelist_two_data_columns", "b.edgelist", "0 1 1.0\n1 2 1.0 red\n", "has more than two ends", 2},
    {"edgelist_unclosed_data", "b.edges", "0 1\n1 2 {'weight': 1\n", "has more than two ends", 2},
};

class BadFile : public ::testing::TestWithParam<BadCase> {};

// A refusal must be a NumberFormatError; an exception of another type is not caught here and fails
// the test.
TEST_P(BadFile, IsRefusedWithTheFileAndTheLineAndChangesNothing)
{
  const BadCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path(c.file);
  WriteFile(path, c.text);
  // The graph starts with two vertices and an edge, so that lost or replaced content would show as
  // well as added content.
  Graph g = Points({{1, 2}, {3, 4}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  const std::string before = GraphFileText(g);
  try {
    const Format* f = ReadableFormatOf(path);
    ASSERT_NE(f, nullptr);
    // The argument is evaluated first, so when the reader throws, AddImported is not entered.
    // Faults that only come up while adding are caught by the same handler, and the comparison at
    // the end covers both.
    AddImported(g, f->read(path), Placement::AsInFile);
    FAIL() << "read without complaint";
  } catch (const NumberFormatError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("\"" + path + "\""), std::string::npos) << m;
    EXPECT_NE(m.find(c.says), std::string::npos) << m;
    if (c.line > 0)
      EXPECT_NE(m.find("line " + std::to_string(c.line) + ":"), std::string::npos) << m;
    else
      EXPECT_EQ(m.find("line "), std::string::npos) << m;
  }
  // Compares the whole graph as text, so a change to anything the graph file records would show.
  EXPECT_EQ(GraphFileText(g), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, BadFile, ::testing::ValuesIn(kBadCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Text that is not an edge list is refused even when the extension names one,
// by the same check as a file without an extension; blank files and lonely
// vertices still read.
TEST(EdgeListExtension, DoesNotMakeProseAnEdgeList)
{
  TempDir dir;
  // A long piece of real prose, taken from the source tree through a path set at build time. The
  // test needs that tree to be present when it runs.
  const std::string readme = ReadFile(NODWRIGHT_SOURCE_DIR "/README.md");
  struct Case {
    const char* file;
    std::string text;
    // Whether the reader should accept the text.
    bool read;
  };
  const Case cases[] = {
      {"readme.txt", readme, false},
      {"prose.edgelist", "Dear reader, this is prose.\nIt has words.\n", false},
      {"markup.edges", "<html><body>no</body></html>\n", false},
      {"blank.txt", "\n# nothing yet\n\n", true},
      {"lonely.txt", "alice\nbob\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.Path(c.file);
    WriteFile(path, c.text);
    // Asserted for the refused texts too: the extension still selects the edge list, so the
    // refusal has to come from read() and not from the lookup.
    ASSERT_EQ(ReadableFormatOf(path), &EdgeListFormat());
    if (c.read) {
      // Only the absence of an error is checked; the resulting vertices are not looked at.
      EXPECT_NO_THROW(EdgeListFormat().read(path));
      continue;
    }
    try {
      EdgeListFormat().read(path);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read as an edge list";
    } catch (const NumberFormatError& e) {
      // The whole message is compared. It names the file without quotes and gives no line, because
      // the text as a whole is refused.
      EXPECT_EQ(std::string(e.what()), path + " is not an edge list");
    }
  }
}

// Labels in the order of the graph's own vertex list, which is also the numbering of the expected
// edges.
std::vector<std::string> LabelsOf(const Graph& g)
{
  std::vector<std::string> labels;
  for (const VertexPtr& v : g.vertices.vertices)
    labels.push_back(v->label);
  return labels;
}

// A .csv text with the labels and edges the opened graph must have.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> labels;
  std::set<std::pair<int, int>> edges;
};

// Covers how separator, header and columns are worked out. In "3;1;0,5" the semicolon separates,
// which leaves the comma to be a decimal sign. In pandas_header the first line is not an edge,
// blanks around a name are cut, and the second row repeats the first in reverse, so one edge
// remains. A header that starts with an empty column marks an index, which is skipped.
const CsvCase kCsvCases[] = {
    {"pairs", "a,b\nb,c\n", {"a", "b", "c"}, {{0, 1}, {1, 2}}},
    {"pandas_header", "source,target\nMr. Hi,Officer\nOfficer , Mr. Hi\n", {"Mr. Hi", "Officer"}, {{0, 1}}},
    {"gephi_semicolons_and_decimal_commas",
     "Source;Target;Weight\r\n3;1;0,5\r\n1;2;1,5\r\n",
     {"1", "2", "3"},
     {{0, 2}, {0, 1}}},
    {"tabs_and_a_weight", "x\ty\t2.5\ny\tz\n", {"x", "y", "z"}, {{0, 1}, {1, 2}}},
    {"pandas_index_column", ",source,target\n0,a,b\n1,b,c\n", {"a", "b", "c"}, {{0, 1}, {1, 2}}},
    {"gephi_edge_table",
     "Source,Target,Type,Id,Label,Weight\n1,2,Undirected,0,,1.0\n2,3,Undirected,1,x,1.0\n",
     {"1", "2", "3"},
     {{0, 1}, {1, 2}}},
    {"quoted_names",
     "\"Smith, John\",\"Doe \"\"J\"\"\"\n\"Doe \"\"J\"\"\",c,\n",
     {"Smith, John", "Doe \"J\"", "c"},
     {{0, 1}, {1, 2}}},
    {"a_vertex_alone", "a,b\nc,\n", {"a", "b", "c"}, {{0, 1}}},
    // Any line of the graph file makes it one.
    {"graph_file_wins", "a,b\nV:A,1,2\nV:B,3,4\nE:e,0,1\n", {"A", "B"}, {{0, 1}}},
};

// GoogleTest registers the parameterised cases as Formats/CsvFile, so the plain CsvFile test
// further down forms a suite of its own and does not use this class.
class CsvFile : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvFile, WithoutAGraphLineOpensAsAnEdgeList)
{
  const CsvCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path("e.csv");
  WriteFile(path, c.text);
  Graph g;
  // Loads through the same call as for a graph file, so the choice between graph file and edge
  // list is part of what is tested.
  OpenGraphFile(g, path);
  EXPECT_EQ(LabelsOf(g), c.labels);
  EXPECT_EQ(Plain(g).edges, c.edges);
}

INSTANTIATE_TEST_SUITE_P(Formats, CsvFile, ::testing::ValuesIn(kCsvCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A .csv that is neither stays "not a graph file"; one that starts as pairs
// and then is not is refused at that line. Nothing changes either way.
TEST(CsvFile, ThatIsNoEdgeListIsRefusedAndChangesNothing)
{
  struct Case {
    std::string text;
    std::string says;
  };
  TempDir dir;
  // Set before the table because the expected messages quote it. All cases write to this one path
  // in turn.
  const std::string path = dir.Path("e.csv");
  const std::string at = "Cannot read \"" + path + "\", line ";
  const Case cases[] = {
      {"hello world\nno separators here\n", "\"" + path + "\" is not a graph file"},
      {"a,b,c,d\n", "\"" + path + "\" is not a graph file"},
      {"a,b\n" + std::string(5000, '\n') + "b,c,d,e\n", at + "5002: \"b,c,d,e\" has more than two ends and a weight"},
      {"a,b\nb,c,heavy\n", "line 2: \"b,c,heavy\" has more than two ends and a weight"},
      {"source,target\na,b\nb,c,1\n", at + "3: 3 columns under a header of 2"},
      {"a,b\nc d\n", at + "2: no separator (a comma, a semicolon or a tab)"},
      {"a,b\n\"c,d\n", at + "2: a quote is not closed"},
      {"a,b\n,c\n", at + "2: a vertex without a name"},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters so that the row with 5000 blank lines does not flood the failure
    // output.
    SCOPED_TRACE(c.text.substr(0, 40));
    WriteFile(path, c.text);
    // A fresh graph for each case, so that one wrongly accepted file cannot affect the next. Its
    // single vertex makes a cleared graph visible.
    Graph g = Points({{1, 2}});
    const std::string before = GraphFileText(g);
    try {
      OpenGraphFile(g, path);
      ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(GraphFileText(g), before);
  }
}

}  // namespace

namespace {

// Each writer that keeps labels and positions, read back by the program's own reader.
TEST(Writers, ExportsReadBackWithTheSameLabelsPositionsAndEdges)
{
  Graph g = Points({{0.5, -2.25}, {1234.125, 99}, {-7, 1e-3}, {3, 4}});
  // Characters with a meaning in at least one of the formats: quotes, ampersand, backslash,
  // braces, brackets and angle brackets. The third label is UTF-8 beyond ASCII. Its hex escapes
  // end where they should because "n" is not a hex digit; a letter from a to f there would be
  // taken into the escape.
  const char* labels[] = {"a \"b\" & c", "back\\slash {x}", "\xC3\xBCn\xC3\xAF", "semi;colon, [x] <y>"};
  for (int i = 0; i < 4; ++i)
    g.vertices.vertices[size_t(i)]->label = labels[i];
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(3), *g.vertices.Get(0));
  TempDir dir;
  for (const Format* f : {&GraphMLFormat(), &GmlFormat(), &DotFormat()}) {
    SCOPED_TRACE(std::string(f->name));
    // Each format gets a file of its own, named by its own extension.
    const std::string path = dir.Path(WithExtension("g", *f));
    ExportGraph(g, path, *f);
    const Imported r = f->read(path);
    // Must stop the test on a wrong count, since the next loop indexes up to 4.
    ASSERT_EQ(r.vertices.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(r.vertices[i].label, labels[i]);
    ExpectSameGraph(Plain(g), Plain(r));
  }
}

}  // namespace

namespace {

// The numbers that follow each key in the TikZ text, in order.
std::vector<double> NumbersAfter(const std::string& text, const std::string& key)
{
  // strtod stops at the first character that is not part of a number, so units may follow: for
  // "line width=" the text "line width=0.5pt, line width=2pt" gives 0.5 and 2. A key followed by
  // no number gives 0 rather than being skipped.
  std::vector<double> r;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    r.push_back(std::strtod(text.c_str() + at + key.size(), nullptr));
  return r;
}

// The width of the picture's bounding box, in centimetres.
double BoxWidth(const std::string& tex)
{
  const size_t at = tex.find("\\useasboundingbox (");
  // Searching from npos finds nothing, so a missing first corner also leaves this at npos and one
  // check below covers both.
  const size_t second = tex.find("rectangle (", at);
  // Zero cannot pass for one of the widths asked for below, so a picture without a box fails the
  // comparison.
  if (at == std::string::npos || second == std::string::npos)
    return 0;
  // The offsets 11 and 19 are the lengths of the two search texts and must change with them. Each
  // strtod reads the x of a corner and stops at the comma: "(0,0) rectangle (12,8)" gives 12 - 0 =
  // 12.
  return std::strtod(tex.c_str() + second + 11, nullptr) - std::strtod(tex.c_str() + at + 19, nullptr);
}

}  // namespace

// A width asked for scales everything in the drawing by one factor: the
// positions, the vertices' size and pen, the edges' width and the font.
TEST(TikzWriter, DrawsTheWidthAskedWithEverySizeToTheSameScale)
{
  Graph g = Points({{0, 0}, {900, 100}, {400, 700}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.appearance.vertexSize = 12;
  g.appearance.edgeWidth = 3;
  // Labels have to be shown for a font size to appear in the text.
  g.appearance.showVertexLabels = true;
  std::vector<double> base;
  for (const double width : {4.0, 9.5, 30.0}) {
    SCOPED_TRACE(width);
    const std::string tex = TikzFormat().write(g, {false, width});
    // A wider tolerance than on the next line, because this width is read back from printed
    // numbers while TikzWidthOf returns a computed one.
    EXPECT_NEAR(BoxWidth(tex), width, 1e-3);
    EXPECT_NEAR(*TikzWidthOf(g, {false, width}), width, 1e-9);
    // Collected key by key, so an entry at one index means the same thing at every width. The
    // starts of the edges stand for the positions.
    std::vector<double> sizes = NumbersAfter(tex, "minimum size=");
    for (const std::string key : {"line width=", "\\fontsize{", "\\draw[edge] ("})
      for (const double v : NumbersAfter(tex, key))
        sizes.push_back(v);
    // The sizes are matched to the base by index, so a key that disappears or occurs once more
    // must stop the test here.
    ASSERT_EQ(sizes.size(), 6u);
    // The first width, 4, only fills the base with each size per centimetre of width. The later
    // widths must give the same ratios.
    if (base.empty()) {
      for (const double v : sizes)
        base.push_back(v / width);
      continue;
    }
    // The relative part allows for rounding in the printed numbers; the absolute part keeps the
    // bound usable when the base value is close to zero.
    for (size_t i = 0; i < sizes.size(); ++i)
      EXPECT_NEAR(sizes[i] / width, base[i], 1e-3 * std::abs(base[i]) + 1e-4) << i;
  }
  // Without a width: its own size when that fits 12 cm x 18 cm, else smaller to fit.
  const double own = BoxWidth(TikzFormat().write(g, {false, std::nullopt}));
  EXPECT_NEAR(own, 12, 1e-3);  // 900 pixels and more are wider than 12 cm
  // Small enough to keep its own size: 100 pixels and a margin of 77 on either side make 254, and
  // 254 * 2.54 / 96 is about 6.72 cm, below the limit of 12.
  Graph small = Points({{0, 0}, {100, 50}});
  EXPECT_NEAR(BoxWidth(TikzFormat().write(small, {})), (100 + 2 * (50 + 25 + 2)) * 2.54 / 96, 1e-3);
}
