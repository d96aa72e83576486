// convert with the formats of other tools, run as a separate process: what it
// reads, what it writes, and what it says on the way.
#include <algorithm>
#include <cstdio>
#include <set>

#include "CliFixture.h"
#include "formats/Formats.h"
#include "formats/Open.h"

namespace {

// A GraphML file as networkx writes it, with a loop and a pair twice.
const char kGraphML[] = R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="x" attr.type="double"/>
  <key id="d1" for="node" attr.name="y" attr.type="double"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="d0">10</data><data key="d1">20</data></node>
    <node id="b"><data key="d0">30</data><data key="d1">40</data></node>
    <node id="c"><data key="d0">50</data><data key="d1">60</data></node>
    <edge source="a" target="b"/><edge source="b" target="c"/>
    <edge source="c" target="c"/><edge source="c" target="b"/>
  </graph>
</graphml>
)";

}  // namespace

TEST_F(CliTest, WritesEachNewFormatByItsExtensionAndReadsItBack)
{
  // The expected graph is read from g.csv rather than taken from SampleGraph(), so both sides of
  // the comparison have been through the graph file's own writer and reader.
  Graph sample;
  ReadGraphFile(sample, dir.Path("g.csv"));
  // The second name repeats the first in capitals, which pins down that the case of the extension
  // does not matter when the output format is chosen.
  for (const char* out : {"o.gml", "o.GML", "o.dot", "o.txt"}) {
    SCOPED_TRACE(out);
    const ChildResult r = Run({"convert", "g.csv", out});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    // Read back as the program reads its format: same pairs, same positions where the format keeps them.
    const std::string back = std::string(out).substr(0, 2) + "back.csv";
    // The first two characters of all four names are "o.", so back is "o.back.csv" each time and
    // every pass replaces the file of the pass before.
    const ChildResult again = Run({"convert", out, back});
    EXPECT_EQ(again.status, 0) << again.err;
    Graph g;
    ReadGraphFile(g, dir.Path(back));
    // This has to stop the test on a mismatch, because the position loop below uses the indices of
    // g to look up vertices in sample.
    ASSERT_EQ(g.vertices.size(), sample.vertices.size());
    // Edges are compared as unordered pairs: minmax puts the smaller index first, so 2-0 and 0-2
    // both become (0, 2), and the set ignores the order in which a format lists them. The vertices
    // must still come back in the same order, since the pairs hold indices.
    std::set<std::pair<int, int>> want, got;
    for (int32_t k = 0; k < sample.edges.size(); ++k)
      want.insert(std::minmax(sample.edges.sources[size_t(k)], sample.edges.targets[size_t(k)]));
    for (int32_t k = 0; k < g.edges.size(); ++k)
      got.insert(std::minmax(g.edges.sources[size_t(k)], g.edges.targets[size_t(k)]));
    EXPECT_EQ(got, want);
    // The plain edge list carries no positions, so only its pairs are compared.
    if (std::string_view(out) != "o.txt")
      for (int32_t i = 0; i < g.vertices.size(); ++i) {
        EXPECT_NEAR(g.vertices.Get(i)->x, sample.vertices.Get(i)->x, 1e-9);
        EXPECT_NEAR(g.vertices.Get(i)->y, sample.vertices.Get(i)->y, 1e-9);
      }
  }
}

namespace {

size_t Count(const std::string& text, const std::string& what)
{
  size_t n = 0;
  // The search resumes one character after the start of the last match, so overlapping matches
  // count too: "aa" occurs twice in "aaa". An empty what would give the length of text plus one.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

}  // namespace

TEST_F(CliTest, WritesTikzAsAPictureOrAWholeDocument)
{
  Graph sample;
  ReadGraphFile(sample, dir.Path("g.csv"));
  // Both conversions must succeed before anything is read: the plain one gives the bare picture,
  // the other adds the document around it and the vertex labels.
  ASSERT_EQ(Run({"convert", "g.csv", "p.tex"}).status, 0);
  ASSERT_EQ(Run({"convert", "g.csv", "d.tex", "--standalone", "--labels"}).status, 0);
  const std::string picture = ReadAll(dir.Path("p.tex")), document = ReadAll(dir.Path("d.tex"));
  EXPECT_EQ(picture.find("\\documentclass"), std::string::npos);
  EXPECT_EQ(Count(picture, "\\node[vertex]"), size_t(sample.vertices.size()));
  EXPECT_EQ(Count(picture, "\\draw[edge]"), size_t(sample.edges.size()));
  EXPECT_EQ(Count(picture, "\\node[label]"), 0u);
  // rfind with position 0 can only match at the very start, so this asks that the document begins
  // with the class line, not merely that it contains one.
  EXPECT_EQ(document.rfind("\\documentclass", 0), 0u);
  EXPECT_NE(document.find("\\end{document}"), std::string::npos);
  EXPECT_EQ(Count(document, "\\node[label]"), size_t(sample.vertices.size()));
}

TEST_F(CliTest, LabelsSwitchTheVertexLabelsAndEdgeLabelsTheEdgeLabels)
{
  Graph sample;
  ReadGraphFile(sample, dir.Path("g.csv"));
  const size_t n = size_t(sample.vertices.size()), m = size_t(sample.edges.size());
  struct Case {
    std::vector<std::string> options;
    size_t labels;
  };
  // Vertex and edge labels are both written as \node[label], so one count covers the two switches.
  // With the sample's four vertices and four edges the expected counts are 0, 4, 4 and 8.
  for (const Case& c :
       {Case{{}, 0}, Case{{"--labels"}, n}, Case{{"--edge-labels"}, m}, Case{{"--labels", "--edge-labels"}, n + m}}) {
    std::vector<std::string> args{"convert", "g.csv", "l.tex"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ChildResult r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(ReadAll(dir.Path("l.tex")), "\\node[label]"), c.labels) << args.size();
  }
}

TEST_F(CliTest, ReadsOtherFormatsAndSaysWhatItLeftOut)
{
  WriteAll(dir.Path("x.graphml"), kGraphML);
  // Without an extension the format has to be found from the contents. The "directed 1" inside is
  // what leads to the note about reading it as undirected.
  WriteAll(dir.Path("noext"), "graph [\n directed 1\n node [ id 0 ]\n node [ id 1 ]\n edge [ source 0 target 1 ]\n]\n");
  WriteAll(dir.Path("x.net"), "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n*Edges\n1 2\n2 3\n");
  WriteAll(dir.Path("x.adjlist"), "# networkx\na b c\nb d\nc\nd\n");
  WriteAll(dir.Path("x.csv"), "Source,Target,Weight\na,b,1\nb,c,2\n");
  struct Case {
    const char* in;
    const char* err;
    int vertices, edges;
  };
  // The expected sizes follow from the texts above. In the GraphML file c-c is a loop and c-b
  // repeats b-c, so two of its four edges remain. In the adjacency list each line joins its first
  // name to the others, giving a-b, a-c and b-d. The heading line of the CSV file is not an edge.
  const Case cases[] = {
      {"x.graphml", "Opened 3 vertices, 2 edges; left out 1 loop, 1 parallel edge\n", 3, 2},
      {"noext", "Opened 2 vertices, 1 edge; read as undirected\n", 2, 1},
      {"x.net", "", 3, 2},
      {"x.adjlist", "", 4, 3},
      {"x.csv", "", 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const ChildResult r = Run({"convert", c.in, "o.csv"});
    // Leaving edges out or dropping directions is not a failure: the status stays 0, and the
    // remark goes to the error stream while standard output stays empty.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    Graph g;
    ReadGraphFile(g, dir.Path("o.csv"));
    EXPECT_EQ(g.vertices.size(), c.vertices);
    EXPECT_EQ(g.edges.size(), c.edges);
  }
}

TEST_F(CliTest, RefusesBadFilesOfEachFormatWithTheFileAndLineAndWritesNothing)
{
  struct Case {
    const char* in;
    const char* text;
    std::string says;
  };
  const Case cases[] = {
      {"b.graphml", "<graphml>\n<graph>\n<node id=\"a\">\n</graph>\n", "\"" + Full("b.graphml") + "\", line 4: "},
      {"b.gml", "graph [\n node [ id 0 ]\n edge [ source 0 target 9 ]\n]\n",
       "\"" + Full("b.gml") + "\", line 3: an edge names no node 9"},
      {"b.dot", "graph {\n a -- ;\n}\n", "\"" + Full("b.dot") + "\", line 2: syntax error"},
      {"laughs.graphml",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE g [ <!ENTITY a \"aaaa\"> <!ENTITY b \"&a;&a;&a;&a;\"> ]>\n<graphml/>\n",
       "\"" + Full("laughs.graphml") + "\": the document declares entities"},
      {"b.xyz", "<html>not a graph</html>\n", "\"" + Full("b.xyz") + "\" is not a graph file"},
      {"b.net", "*Vertices 2\n*Edges\n1 x\n", "\"" + Full("b.net") + "\", line 3: syntax error"},
      {"adj.txt", "0 1 2\n1 2 3 4\n", "\"" + Full("adj.txt") + "\", line 2: \"1 2 3 4\" has more than two ends"},
      {"prose.txt", "Dear reader, this is prose.\n", Full("prose.txt") + " is not an edge list"},
      {"b.csv", "a,b\nb;c\n", "\"" + Full("b.csv") + "\", line 2: no separator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    WriteAll(dir.Path(c.in), c.text);
    const ChildResult r = Run({"convert", c.in, "o.gml"});
    // A file that cannot be read ends with status 1; the tests of wrong arguments further down
    // expect 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // All cases share this output name and none may create it, so a file left by one case would
    // fail the later ones as well.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("o.gml")));
  }
}

// Every extension of every format of the table that writes, the graph file's
// included, names that format's output; what reads back has the sample's pairs.
TEST_F(CliTest, WritesEveryExtensionOfTheFormatTable)
{
  Graph sample;
  ReadGraphFile(sample, dir.Path("g.csv"));
  const auto pairs = [](const Graph& g) {
    std::set<std::pair<int, int>> out;
    for (int32_t k = 0; k < g.edges.size(); ++k)
      out.insert(std::minmax(g.edges.sources[size_t(k)], g.edges.targets[size_t(k)]));
    return out;
  };
  // Counts the conversions made, so that the test cannot pass on a table that is empty or has no
  // writers.
  int written = 0;
  for (const Format* f : Formats()) {
    if (!f->write)
      continue;
    for (const std::string_view extension : f->extensions) {
      const std::string out = "table" + std::string(extension);
      SCOPED_TRACE(out);
      const ChildResult r = Run({"convert", "g.csv", out});
      ASSERT_EQ(r.status, 0) << r.err;
      ++written;
      // A format can be read through either of two members, so only one that has neither is
      // skipped here; for it the exit status is the whole check.
      if (!f->read && !f->load)
        continue;  // TikZ: written only
      Graph back;
      // The file is opened inside the test process, without a second run of the program.
      OpenGraphFile(back, dir.Path(out));
      EXPECT_EQ(back.vertices.size(), sample.vertices.size());
      EXPECT_EQ(pairs(back), pairs(sample));
    }
  }
  EXPECT_GE(written, 6);  // at least the graph file, GraphML, GML, DOT, TikZ and the edge list
}

TEST_F(CliTest, NamesTheNewOutputFormatsInItsMessageAndHelp)
{
  const ChildResult r = Run({"convert", "g.csv", "o.xyz"});
  // An unknown output extension counts as a usage error. Its message goes to the error stream,
  // while the help asked for below is printed to standard output.
  EXPECT_EQ(r.status, 2);
  for (const char* word : {".gml", ".dot", ".tex", ".txt"})
    EXPECT_NE(r.err.find(word), std::string::npos) << word;
  const ChildResult help = Run({"--help"});
  for (const char* word : {".gml", ".dot", ".tex", ".txt", "--standalone"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

namespace {

bool Has(const std::string& check)
{
  // Starts at a failing value, so the command counts as present only when a status of 0 is
  // reported.
  int status = -1;
  RunCommand(check + " >/dev/null 2>&1", &status);
  return status == 0;
}

// pdfinfo's "Pages:" and "Page size: W x H pts".
struct PdfPages {
  int pages = 0;
  double width = 0, height = 0;
};

PdfPages InfoOf(const std::string& pdf)
{
  int status = -1;
  const std::string info = RunCommand("pdfinfo " + ShellQuote(pdf), &status);
  EXPECT_EQ(status, 0) << info;
  PdfPages p;
  // find gives npos when the word is missing, and adding that to the pointer would leave the
  // string. Capping it at the size makes sscanf read an empty string, which leaves the fields at
  // 0.
  std::sscanf(info.c_str() + std::min(info.find("Pages:"), info.size()), "Pages: %d", &p.pages);
  std::sscanf(info.c_str() + std::min(info.find("Page size:"), info.size()), "Page size: %lf x %lf", &p.width,
              &p.height);
  return p;
}

// An inch is 72 points and 2.54 cm, so a centimetre is about 28.35 points and the 12 cm bound
// about 340.2.
constexpr double kPointsPerCm = 72 / 2.54;

}  // namespace

TEST_F(CliTest, TikzOfKarateFitsOnePageOfAnArticleOrTakesTheWidthAsked)
{
  if (!Has("pdflatex --version") || !Has("pdfinfo -v"))
    GTEST_SKIP() << "pdflatex or pdfinfo is missing (scripts/install-deps installs them)";
  // Zachary's karate club as igraph knows it, drawn for the default drawing area.
  ASSERT_EQ(Run({"generate", "famous", "zachary", "--labels", "-o", "karate.tex"}).status, 0);
  // karate.tex was made without --standalone, so it has no document class of its own and can be
  // taken in by \input.
  WriteAll(dir.Path("article.tex"), "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n"
                                    "Zachary's karate club, as the program draws it:\n\n"
                                    "\\input{karate.tex}\n\nThe club split in two.\n\\end{document}\n");
  int status = -1;
  const auto latex = [&](const std::string& name) {
    // The folder is changed first because \input looks for karate.tex there and the PDF is written
    // there. The two options keep pdflatex from waiting for an answer on an error and make it stop
    // with a failing status.
    const std::string log = RunCommand("cd " + ShellQuote(dir.Dir()) +
                                           " && pdflatex -interaction=nonstopmode -halt-on-error " + name + " 2>&1",
                                       &status);
    EXPECT_EQ(status, 0) << log;
  };
  latex("article.tex");
  EXPECT_EQ(InfoOf(dir.Path("article.pdf")).pages, 1);
  // The picture alone: within 12 cm x 18 cm by default, the width asked for otherwise.
  struct Case {
    std::vector<std::string> width;
    double cm;  // 0: fits 12 x 18
  };
  // The width of 25.5 cm lies beyond the default bound of 12 cm, which shows that a width asked
  // for is not cut down to it.
  for (const Case& c : {Case{{}, 0}, Case{{"--tikz-width", "8"}, 8}, Case{{"--tikz-width", "25.5"}, 25.5}}) {
    SCOPED_TRACE(c.cm);
    std::vector<std::string> args{"generate", "famous", "zachary", "--labels", "--standalone", "-o", "alone.tex"};
    args.insert(args.end(), c.width.begin(), c.width.end());
    ASSERT_EQ(Run(args).status, 0);
    latex("alone.tex");
    const PdfPages page = InfoOf(dir.Path("alone.pdf"));
    EXPECT_EQ(page.pages, 1);
    if (c.cm == 0) {
      EXPECT_LE(page.width, 12 * kPointsPerCm + 0.5);
      EXPECT_LE(page.height, 18 * kPointsPerCm + 0.5);
      // Made smaller only as far as needed: one side reaches its bound.
      EXPECT_TRUE(page.width > 11.9 * kPointsPerCm || page.height > 17.9 * kPointsPerCm);
    } else {
      // The standalone page is as large as its picture, so the page width measures the picture: 8
      // cm should give about 226.8 points.
      EXPECT_NEAR(page.width, c.cm * kPointsPerCm, 0.5);
    }
  }
}

TEST_F(CliTest, TikzWidthTakesCentimetres)
{
  // Zero, a negative number, a word, a huge number and a number with a unit: the last shows that
  // the whole argument must be a number.
  for (const char* bad : {"0", "-3", "wide", "1e9", "12cm"}) {
    const ChildResult r = Run({"convert", "g.csv", "w.tex", "--tikz-width", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--tikz-width takes centimetres"), std::string::npos) << r.err;
  }
}

// The sample's vertices lie on grids of 10 and 2, not on those of 4 and 20.
TEST_F(CliTest, TikzGridWritesWholeStepsOrSaysWhyNot)
{
  struct Case {
    const char* spacing;
    const char* second;  // the second vertex's place; null: written in centimetres
  };
  // The second vertex is at (400, 160). Steps of 10 make that (40,-16) and steps of 2 make it
  // (200,-80), with y negated because it grows upwards in TikZ. It would fit steps of 4 and 20
  // too, but the first vertex has y = 90, which gives 22.5 and 4.5, and one such vertex puts the
  // whole picture in centimetres.
  for (const Case& c : {Case{"10", "(40,-16)"}, Case{"2", "(200,-80)"}, Case{"4", nullptr}, Case{"20", nullptr}}) {
    SCOPED_TRACE(c.spacing);
    const ChildResult r = Run({"convert", "g.csv", "t.tex", "--tikz-grid", c.spacing});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tex = ReadAll(dir.Path("t.tex"));
    if (c.second) {
      EXPECT_NE(tex.find("\\node[vertex] (v1) at " + std::string(c.second) + " {}"), std::string::npos) << tex;
    }
    // Comparing two truth values tests both directions: the step setting must be there on a grid
    // that fits and absent otherwise. The note below is checked the same way, with the opposite
    // sense.
    EXPECT_EQ(tex.find("  x=") != std::string::npos, c.second != nullptr);
    const std::string note =
        "Not every vertex lies on the grid of " + std::string(c.spacing) + ": the TikZ is in centimetres\n";
    EXPECT_EQ(r.err.find(note) != std::string::npos, c.second == nullptr) << r.err;
  }
  // The values 0, 0.5 and -10 lie under the range and 20000 above it; the other two are not plain
  // numbers. Unlike a grid that does not fit, which still writes the file, these are usage errors.
  for (const char* bad : {"0", "0.5", "-10", "wide", "20000", "10px"}) {
    const ChildResult r = Run({"convert", "g.csv", "w.tex", "--tikz-grid", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--tikz-grid takes a spacing from 1 to 10000"), std::string::npos) << r.err;
  }
}
