// The "Export" submenu: one item per written format, each writing what the
// format's writer writes, with the extension added where the name has none.
#include <QMenu>
#include <cmath>

#include "FeaturesFixture.h"
#include "formats/Open.h"

namespace {

Graph Sample()
{
  Graph g = Points({{120.5, 80}, {300, 95.25}, {210, 260}, {400, 300}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(0));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(3));
  return g;
}

std::set<std::pair<int32_t, int32_t>> Pairs(const Graph& g)
{
  std::set<std::pair<int32_t, int32_t>> r;
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t u = g.edges.sources[size_t(k)], v = g.edges.targets[size_t(k)];
    r.emplace(std::min(u, v), std::max(u, v));
  }
  return r;
}

// The submenu's items after "Export GraphML", and what each writes.
struct ExportCase {
  const char* action;
  const Format& (*format)();
  bool standalone;
};

const ExportCase kExports[] = {
    {"exportTikzAction", TikzFormat, false},         {"exportTikzDocumentAction", TikzFormat, true},
    {"exportDotAction", DotFormat, false},           {"exportGmlAction", GmlFormat, false},
    {"exportEdgeListAction", EdgeListFormat, false},
};

QString Extension(const Format& f)
{
  return QString::fromUtf8(f.extensions.front().data(), static_cast<qsizetype>(f.extensions.front().size()));
}

}  // namespace

TEST_F(Features, ExportSubmenuStartsWithTodaysGraphMLItem)
{
  QMenu* exports = Child<QMenu>(w, "exportMenu");
  QMenu* project = Child<QMenu>(w, "projectMenu");
  EXPECT_EQ(exports->actions().first(), Item("exportGraphMLAction"));
  EXPECT_FALSE(project->actions().contains(Item("exportGraphMLAction")));
  EXPECT_TRUE(project->actions().contains(exports->menuAction()));
  ASSERT_EQ(exports->actions().size(), 3 + static_cast<qsizetype>(std::size(kExports)));
  for (size_t i = 0; i < std::size(kExports); ++i)
    EXPECT_EQ(exports->actions()[static_cast<qsizetype>(1 + i)], Item(kExports[i].action));
  EXPECT_EQ(exports->actions().last(), Item("tikzWidthAction"));
  EXPECT_EQ(exports->actions()[exports->actions().size() - 2], Item("tikzGridUnitsAction"));
}

// "TikZ in Grid Units" checked: both TikZ exports count in steps of the
// window's grid while every vertex lies on it, else in centimetres, and the
// status line says why; unchecked, centimetres again. The cases run in order.
TEST_F(Features, TikzInGridUnitsCountsInTheWindowsGridSteps)
{
  const struct {
    double spacing;
    bool checked;
    bool steps;  // the file in grid units
  } cases[] = {{20, true, true}, {5, true, true}, {40, true, false}, {20, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spacing << c.checked);
    Use(Points({{100, 80}, {300, 40}, {220, 260}}));
    scene().grid = Grid{c.spacing, false, false};
    QAction* units = Item("tikzGridUnitsAction");
    ASSERT_TRUE(units->isCheckable());
    units->setChecked(c.checked);
    for (const bool standalone : {false, true}) {
      const QString name = standalone ? "document.tex" : "picture.tex";
      answers.push_back(Path(name));
      Item(standalone ? "exportTikzDocumentAction" : "exportTikzAction")->trigger();
      ASSERT_TRUE(errors.empty());
      const std::string cm = TikzFormat().write(g(), {standalone});
      const std::string steps = TikzFormat().write(g(), {standalone, std::nullopt, c.spacing});
      EXPECT_EQ(Read(name), c.steps ? steps : cm);
      EXPECT_EQ(steps != cm, c.steps || !c.checked);
    }
    if (c.checked) {
      EXPECT_EQ(StatusResult() == "Not every vertex lies on the grid: the TikZ is in centimetres", !c.steps);
    }
  }
}

// "TikZ Width…" proposes the width the drawing gets (it fits 12 cm x 18 cm),
// and the width confirmed serves both TikZ exports until it is set again.
TEST_F(Features, TikzWidthIsAskedOnceAndServesBothTikzExports)
{
  Use(Sample());
  numbers.push_back(7.5);
  Item("tikzWidthAction")->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_DOUBLE_EQ(asked[0], std::floor(*TikzWidthOf(g()) * 10) / 10);
  for (const bool standalone : {false, true}) {
    answers.push_back(Path(standalone ? "document.tex" : "picture.tex"));
    Item(standalone ? "exportTikzDocumentAction" : "exportTikzAction")->trigger();
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(Read(standalone ? "document.tex" : "picture.tex"), TikzFormat().write(g(), {standalone, 7.5}));
  }
  EXPECT_NE(Read("picture.tex"), TikzFormat().write(g(), {}));
  // Cancel keeps the width; the next question proposes it.
  numbers.push_back(std::nullopt);
  Item("tikzWidthAction")->trigger();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_DOUBLE_EQ(asked[1], 7.5);
  answers.push_back(Path("again.tex"));
  Item("exportTikzAction")->trigger();
  EXPECT_EQ(Read("again.tex"), Read("picture.tex"));
  // Other formats know no width.
  answers.push_back(Path("g.dot"));
  Item("exportDotAction")->trigger();
  EXPECT_EQ(Read("g.dot"), DotFormat().write(g(), {}));
}

// Every item: the file is the writer's text for the window's graph, under the
// name with the format's extension added; what reads the format back finds the
// same vertices, pairs and positions.
TEST_F(Features, EachExportWritesWhatItsWriterWritesAndReadsBack)
{
  Use(Sample());
  for (const ExportCase& e : kExports) {
    SCOPED_TRACE(e.action);
    const Format& format = e.format();
    const QString name = QString::fromStdString("out" + std::to_string(&e - kExports));
    answers.push_back(Path(name));
    filters.clear();
    Item(e.action)->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_TRUE(filters[0].contains("(*" + Extension(format) + ")"));
    const QString written = name + Extension(format);
    EXPECT_EQ(Read(written), format.write(g(), WriteOptions{e.standalone}));
    if (format.read) {
      Graph back;
      OpenGraphFile(back, LocalPath(written));
      ASSERT_EQ(back.vertices.size(), g().vertices.size());
      EXPECT_EQ(Pairs(back), Pairs(g()));
      for (int32_t i = 0; i < g().vertices.size() && &format != &EdgeListFormat(); ++i) {
        EXPECT_NEAR(back.vertices.Get(i)->x, g().vertices.Get(i)->x, 1e-6);
        EXPECT_NEAR(back.vertices.Get(i)->y, g().vertices.Get(i)->y, 1e-6);
      }
    }
  }
  // The two TikZ items differ by the document around the picture.
  EXPECT_NE(Read("out1.tex").find("\\documentclass"), std::string::npos);
  EXPECT_EQ(Read("out0.tex").find("\\documentclass"), std::string::npos);
}

TEST_F(Features, AnExportKeepsAnExtensionGivenAndCancelWritesNothing)
{
  Use(Sample());
  answers.push_back(Path("given.gv"));
  Item("exportDotAction")->trigger();
  EXPECT_EQ(Read("given.gv"), DotFormat().write(g(), {}));
  answers.push_back(std::nullopt);
  Item("exportDotAction")->trigger();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"given.gv"}));
}

// A file that cannot be made: the safe writer's own message, and nothing left behind.
TEST_F(Features, AnExportThatCannotBeWrittenShowsTheWritersMessage)
{
  Use(Sample());
  for (const ExportCase& e : kExports) {
    SCOPED_TRACE(e.action);
    const QString name = Path("missing/out") + Extension(e.format());
    std::string expected;
    try {
      ExportGraph(g(), Local(name), e.format(), WriteOptions{e.standalone});
    } catch (const std::exception& x) {
      expected = x.what();
    }
    ASSERT_FALSE(expected.empty());
    errors.clear();
    answers.push_back(name);
    Item(e.action)->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// An export writes the file all the same; the status line says what the
// format cannot keep, and nothing when it keeps everything.
TEST_F(Features, AnExportSaysWhatItsFormatCannotKeep)
{
  struct Case {
    const char* action;
    const char* file;
    void (*change)(Graph&);
    const char* said;  // null: the status line keeps what it showed
  };
  const Case cases[] = {
      {"exportGraphMLAction", "styled.graphml", [](Graph& g) { g.vertices.vertices[0]->EditData().style.size = 9; },
       "GraphML cannot keep the vertex styles"},
      {"exportGraphMLAction", "bell.graphml", [](Graph& g) { g.vertices.vertices[1]->label = "bell\x07"; },
       "GraphML cannot keep text that XML cannot hold"},
      {"exportDotAction", "typed.dot",
       [](Graph& g) { g.edges.EditData(1).attributes.Set("weight", AttributeType::Int, "4"); },
       "DOT cannot keep the types of int attributes"},
      {"exportGmlAction", "styled.gml", [](Graph& g) { g.vertices.vertices[0]->EditData().style.size = 9; }, nullptr},
      {"exportGmlAction", "typed.gml",
       [](Graph& g) { g.edges.EditData(0).attributes.Set("ok", AttributeType::Boolean, "true"); },
       "GML cannot keep the types of boolean attributes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Graph g = Sample();
    c.change(g);
    Use(std::move(g));
    const QString before = StatusResult();
    answers.push_back(Path(c.file));
    Item(c.action)->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_FALSE(Read(c.file).empty());
    EXPECT_EQ(StatusResult().toStdString(), c.said ? c.said : before.toStdString());
  }
}
