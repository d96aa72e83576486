// Open reads every known format by extension or by content, replacing the
// graph in one step; Import adds a file's graph selected at the visible centre.
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "FeaturesFixture.h"
#include "formats/Open.h"

namespace {

struct ForeignFile {
  const char* name;
  const char* extension;  // the format's
  std::string text;
  bool positions;    // the file places every vertex
  const char* line;  // the result line
  bool partial;      // something of the file was left out: shown as a warning
};

// The GML loop 2-2 and the second a -> b in DOT are there to be left out, so those rows are
// partial and count one edge fewer than the file lists: DOT has four and keeps three. The start-up
// test takes the GML row by its index, 1, so the order of the rows matters.
const ForeignFile kFiles[] = {
    {"GraphML", ".graphml",
     R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="x" attr.type="double"/>
  <key id="d1" for="node" attr.name="y" attr.type="double"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="d0">100</data><data key="d1">120</data></node>
    <node id="b"><data key="d0">300</data><data key="d1">150</data></node>
    <node id="c"><data key="d0">200</data><data key="d1">320</data></node>
    <edge source="a" target="b"/>
    <edge source="b" target="c"/>
  </graph>
</graphml>
)",
     true, "Opened 3 vertices, 2 edges", false},
    {"GML", ".gml",
     R"(graph [
  node [ id 0 label "zero" graphics [ x 50 y 60 ] ]
  node [ id 1 label "one" graphics [ x 250 y 80 ] ]
  node [ id 2 label "two" graphics [ x 150 y 260 ] ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 2 ]
]
)",
     true, "Opened 3 vertices, 2 edges; left out 1 loop", true},
    {"DOT", ".dot", "digraph G {\n  a -> b;\n  b -> c;\n  c -> a;\n  a -> b;\n}\n", false,
     "Opened 3 vertices, 3 edges; left out 1 parallel edge; read as undirected", true},
    {"EdgeList", ".txt", "# a path and a triangle\n0 1\n1 2\n3 4\n4 5\n5 3\n", false, "Opened 6 vertices, 5 edges",
     false},
};

// What formats/ itself makes of the file in a fresh window's graph.
Graph OpenedDirectly(const std::string& path, const Graph& like, const Rect& area)
{
  Graph g;
  g.appearance = like.appearance;
  OpenGraphFile(g, path, Placement::AsInFile, {area.Width(), area.Height()});
  g.selection.clear();
  return g;
}

}  // namespace

class OpenEveryFormat : public Features, public ::testing::WithParamInterface<ForeignFile> {};

// By extension, and by content under a name that says nothing ("data") or
// something else (".dat"): the same graph as formats/ reads, one undo step
// back to the graph before.
TEST_P(OpenEveryFormat, ByExtensionAndByContentAsOneStep)
{
  const ForeignFile& c = GetParam();
  for (const QString& name : {QString("graph") + c.extension, QString("data"), QString("graph.dat")}) {
    SCOPED_TRACE(name.toStdString());
    // Gives Undo a known graph to come back to, different from each file's graph.
    Use(Points({{10, 10}, {40, 40}}));
    const std::string before = State(g());
    Write(name, c.text);
    // These lists outlast a pass of the loop, so they are emptied for each name. The errors need
    // no clearing, since the ASSERT below ends the test at the first one.
    news.clear();
    warnings.clear();
    answers.push_back(Path(name));
    Item("openAction")->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // By now g() is the opened graph; only its configuration enters the direct read, so the
    // comparison does not feed on its own result.
    const Graph expected = OpenedDirectly(LocalPath(name), g(), Area());
    EXPECT_EQ(State(g()), State(expected));
    EXPECT_TRUE(Inside(g(), Area()));
    // What was read shows in the status line; a graph that is not all the
    // file held is also worth a warning.
    EXPECT_EQ(StatusResult(), QString(c.line));
    // A partial file shows the same line twice, in the status line and as a warning; a complete
    // one, such as the edge list, shows it in the status line only.
    EXPECT_EQ(warnings, c.partial ? std::vector<QString>{QString(c.line)} : std::vector<QString>{});
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(UndoText(), "Undo Open");
    Undo();
    EXPECT_EQ(State(g()), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenEveryFormat, ::testing::ValuesIn(kFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Features, FileWithoutPositionsIsLaidOutInTheVisibleArea)
{
  w.resize(700, 500);
  // Lets Qt deliver the pending resize and layout events before the file is opened and Area() is
  // read.
  QApplication::processEvents();
  // A ring of 60 vertices: i is joined to (i + 1) % 60, so the last line is "59 0". An edge list
  // holds no coordinates, which forces a layout.
  Write("many.txt", [] {
    std::string t;
    for (int i = 0; i < 60; ++i)
      t += std::to_string(i) + " " + std::to_string((i + 1) % 60) + "\n";
    return t;
  }());
  answers.push_back(Path("many.txt"));
  Item("openAction")->trigger();
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(g().vertices.size(), 60);
  EXPECT_TRUE(Inside(g(), Area()));
}

TEST_F(Features, UnderAPannedViewAFileWithoutPositionsAndAnImportLandInTheVisibleArea)
{
  scene().view.SetZoom(0.5);
  scene().view.SetPan(-3000, 2000);
  scene().Draw();
  const Rect seen = scene().VisibleArea();
  const Rect visible{seen.left, seen.top, seen.right, seen.bottom};
  Write("many.txt", [] {
    std::string t;
    for (int i = 0; i < 60; ++i)
      t += std::to_string(i) + " " + std::to_string((i + 1) % 60) + "\n";
    return t;
  }());
  answers.push_back(Path("many.txt"));
  Item("openAction")->trigger();
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(g().vertices.size(), 60);
  EXPECT_TRUE(Inside(g(), visible));
  answers.push_back(Path("many.txt"));
  Item("importAction")->trigger();
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(g().vertices.size(), 120);
  EXPECT_TRUE(Inside(g(), visible));
}

// Every file Open reads is shown at first: "All graph files" holds the
// extension of every readable format of the table; then the graph file, each
// format read and all files.
TEST_F(Features, OpenDialogShowsEveryReadableFileFirstThenEachFormatThenAllFiles)
{
  answers.push_back(std::nullopt);
  Item("openAction")->trigger();
  answers.push_back(std::nullopt);
  Item("importAction")->trigger();
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0], filters[1]);
  const QStringList shown = filters[0].split(";;");
  QStringList formats;
  for (const Format* f : Formats())
    if (f->read)
      formats << QString::fromUtf8(f->name.data(), static_cast<qsizetype>(f->name.size()));
  ASSERT_EQ(shown.size(), formats.size() + 3);
  EXPECT_TRUE(shown.front().startsWith("All graph files ("));
  EXPECT_EQ(shown[1], "Graph files (*.csv)");
  for (qsizetype i = 0; i < formats.size(); ++i)
    EXPECT_TRUE(shown[i + 2].startsWith(formats[i] + " (")) << shown[i + 2].toStdString();
  EXPECT_EQ(shown.back(), "All files (*)");

  // A name in any case with each readable extension is listed by the first
  // filter, as the file dialog matches it; a name of no format is not.
  const QString first = shown.front();
  const QStringList patterns = first.mid(first.indexOf('(') + 1).chopped(1).split(' ');
  const auto listed = [&](const QString& name) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& p) {
      return QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                QRegularExpression::CaseInsensitiveOption)
          .match(name)
          .hasMatch();
    });
  };
  std::vector<std::string> names{"net.csv"};
  for (const Format* f : Formats())
    if (f->read)
      for (std::string_view ext : f->extensions)
        names.push_back("net" + std::string(ext));
  for (const std::string& n : names) {
    EXPECT_TRUE(listed(QString::fromStdString(n))) << n;
    EXPECT_TRUE(listed(QString::fromStdString(n).toUpper())) << n;
  }
  EXPECT_FALSE(listed("net.pdf"));
  EXPECT_EQ(QStringList(patterns).removeDuplicates(), 0);
}

TEST_F(Features, TheProgramsOwnFileOpensWithoutAMessage)
{
  Graph file = Points({{100, 100}, {300, 120}, {200, 260}});
  file.AddEdge(*file.vertices.Get(0), *file.vertices.Get(2));
  // Saved under a name of another format: its content decides.
  for (const QString& name : {QString("own.csv"), QString("own.txt")}) {
    WriteGraphFile(file, LocalPath(name));
    answers.push_back(Path(name));
    Item("openAction")->trigger();
    // Compares without the selection, which this text leaves out.
    EXPECT_EQ(GraphFileText(g()), GraphFileText(file));
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(warnings.empty());
  EXPECT_TRUE(news.empty());
}

// A file of no known format, and a malformed one of each kind: the message
// formats/ gives, and the graph as it was.
TEST_F(Features, ABadFileShowsItsMessageAndChangesNothing)
{
  // The text of broken.txt contains a zero byte, at which a plain literal would end, so its length
  // of 9 is passed explicitly.
  const std::pair<const char*, std::string> kBad[] = {
      {"broken.graphml", "<graphml><graph><node id=\"a\"></graph>"},
      {"broken.gml", "graph [ node [ id 0 ] edge [ source 0 target 7 "},
      {"broken.dot", "graph { a -- ; }"},
      {"broken.txt", std::string("0 1\n1\0 2\n", 9)},
      {"unknown.bin", "\x01\x02\x03 no graph here"},
  };
  Graph start = Points({{10, 10}, {40, 40}});
  start.AddEdge(*start.vertices.Get(0), *start.vertices.Get(1));
  Use(start);
  const std::string before = State(g());
  for (const auto& [name, text] : kBad) {
    SCOPED_TRACE(name);
    Write(name, text);
    // The expected message comes from a direct read into a separate graph, so the test fixes no
    // wording. If that read did not throw, the text stays empty and the ASSERT below stops the
    // test.
    std::string expected;
    try {
      Graph probe;
      OpenGraphFile(probe, LocalPath(name));
    } catch (const std::exception& e) {
      expected = e.what();
    }
    ASSERT_FALSE(expected.empty());
    errors.clear();
    answers.push_back(Path(name));
    Item("openAction")->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
    EXPECT_EQ(State(g()), before);
    // Emptied again so that the count of one belongs to the import alone.
    errors.clear();
    answers.push_back(Path(name));
    Item("importAction")->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
    EXPECT_EQ(State(g()), before);
  }
}

class ImportFile : public Features, public ::testing::WithParamInterface<ForeignFile> {};

// The graph before stays where it was; the file's vertices follow it, alone
// selected, their bounding box centred on the visible area, ready to drag in
// Select mode; one undo takes it all back.
TEST_P(ImportFile, AddsSelectedAtTheVisibleCentreAsOneStep)
{
  const ForeignFile& c = GetParam();
  Graph start = Points({{10, 10}, {40, 40}, {70, 20}});
  start.AddEdge(*start.vertices.Get(0), *start.vertices.Get(1));
  start.selection = {2};
  Use(start);
  const std::string before = State(g());
  const QString name = QString("import") + c.extension;
  Write(name, c.text);
  answers.push_back(Path(name));
  Item("importAction")->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();

  const Graph file = OpenedDirectly(LocalPath(name), g(), Area());
  const int32_t n = file.vertices.size();
  ASSERT_EQ(g().vertices.size(), 3 + n);
  IndexList added;
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (int32_t i = 0; i < n; ++i) {
    added.push_back(3 + i);
    const VertexPtr v = g().vertices.Get(3 + i);
    EXPECT_EQ(v->label, file.vertices.Get(i)->label);
    x0 = std::min(x0, v->x);
    x1 = std::max(x1, v->x);
    y0 = std::min(y0, v->y);
    y1 = std::max(y1, v->y);
  }
  EXPECT_EQ(g().selection, added);
  EXPECT_NEAR((x0 + x1) / 2, Area().Width() / 2, 1e-6);
  EXPECT_NEAR((y0 + y1) / 2, Area().Height() / 2, 1e-6);
  // The file's shape, moved only.
  const double dx = g().vertices.Get(3)->x - file.vertices.Get(0)->x;
  const double dy = g().vertices.Get(3)->y - file.vertices.Get(0)->y;
  for (int32_t i = 0; i < n; ++i) {
    EXPECT_NEAR(g().vertices.Get(3 + i)->x, file.vertices.Get(i)->x + dx, 1e-6);
    EXPECT_NEAR(g().vertices.Get(3 + i)->y, file.vertices.Get(i)->y + dy, 1e-6);
  }
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g().vertices.Get(i)->x, start.vertices.Get(i)->x);
    EXPECT_EQ(g().vertices.Get(i)->y, start.vertices.Get(i)->y);
  }
  ASSERT_EQ(g().edges.size(), 1 + file.edges.size());
  for (int32_t k = 0; k < file.edges.size(); ++k) {
    EXPECT_EQ(g().edges.sources[size_t(1 + k)], 3 + file.edges.sources[size_t(k)]);
    EXPECT_EQ(g().edges.targets[size_t(1 + k)], 3 + file.edges.targets[size_t(k)]);
  }
  EXPECT_EQ(ModeIndex(), static_cast<int>(Mode::Select));
  EXPECT_EQ(UndoText(), "Undo Import");
  Undo();
  EXPECT_EQ(State(g()), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportFile, ::testing::ValuesIn(kFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Features, ImportTakesTheProgramsOwnFileWithoutItsAppearance)
{
  Graph file = Points({{0, 0}, {100, 0}, {100, 50}});
  file.AddEdge(*file.vertices.Get(0), *file.vertices.Get(1));
  file.AddEdge(*file.vertices.Get(1), *file.vertices.Get(2));
  file.appearance.edgeWidth = g().appearance.edgeWidth + 3;
  WriteGraphFile(file, LocalPath("part.csv"));
  const Appearance config = g().appearance;
  Use(Points({{10, 10}}));
  answers.push_back(Path("part.csv"));
  Item("importAction")->trigger();
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(g().vertices.size(), 4);
  EXPECT_EQ(g().selection, IndexList({1, 2, 3}));
  EXPECT_EQ(g().appearance.edgeWidth, config.edgeWidth);
  EXPECT_EQ(g().vertices.Get(1)->label, "V0");
  EXPECT_NEAR(g().vertices.Get(1)->x, Area().Width() / 2 - 50, 1e-9);
  EXPECT_NEAR(g().vertices.Get(3)->y, Area().Height() / 2 + 25, 1e-9);
  EXPECT_EQ(g().edges.size(), 2);
  EXPECT_TRUE(news.empty());
}

// The file named at start-up is opened as Open opens it, in any format.
TEST_F(Features, TheFileNamedAtStartOpensInAnyFormat)
{
  // This row has a loop to leave out, so the warning is tested on the start-up path too.
  const ForeignFile& gml = kFiles[1];
  Write("start.gml", gml.text);
  // The path is handed over directly, so no dialog answer is queued.
  w.OpenAtStart(LocalPath("start.gml"));
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_EQ(State(g()), State(OpenedDirectly(LocalPath("start.gml"), g(), Area())));
  EXPECT_EQ(warnings, std::vector<QString>({gml.line}));
}
