// The "Export" submenu: one item per written format, each writing what the
// format's writer writes, with the extension added where the name has none.
#include <QMenu>

#include "FeaturesFixture.h"
#include "Open.h"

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

}  // namespace

TEST_F(Features, ExportSubmenuStartsWithTodaysGraphMLItem)
{
  EXPECT_EQ(f().formats->Export1->actions().first(), w.UndoRedo->ExportGraphML1);
  EXPECT_FALSE(w.Priject1->actions().contains(w.UndoRedo->ExportGraphML1));
  EXPECT_TRUE(w.Priject1->actions().contains(f().formats->Export1->menuAction()));
}

// Every item: the file is the writer's text for the window's graph, under the
// name with the format's extension added; what reads the format back finds the
// same vertices, pairs and positions.
TEST_F(Features, EachExportWritesWhatItsWriterWritesAndReadsBack)
{
  Use(Sample());
  for (FormatActions::Export& e : f().formats->exports) {
    const std::string caption = e.action->text().toStdString();
    SCOPED_TRACE(caption);
    const QString name = QString::fromStdString("out" + std::to_string(&e - f().formats->exports.data()));
    answers.push_back(Path(name));
    filters.clear();
    e.action->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_TRUE(filters[0].contains("(*" + QString::fromUtf8(e.format->extensions.front().data()) + ")"));
    const QString written = name + QString::fromUtf8(e.format->extensions.front().data());
    EXPECT_EQ(Read(written), e.format->write(g(), e.options));
    if (e.format->read) {
      Graph back;
      OpenGraphFile(back, LocalPath(written));
      ASSERT_EQ(back.vertices.size(), g().vertices.size());
      EXPECT_EQ(Pairs(back), Pairs(g()));
      for (int32_t i = 0; i < g().vertices.size() && e.format != &EdgeListFormat(); ++i) {
        EXPECT_NEAR(back.vertices.Get(i)->x, g().vertices.Get(i)->x, 1e-6);
        EXPECT_NEAR(back.vertices.Get(i)->y, g().vertices.Get(i)->y, 1e-6);
      }
    }
  }
  // The two TikZ items differ by the document around the picture.
  const auto& x = f().formats->exports;
  ASSERT_GE(x.size(), 2u);
  EXPECT_EQ(x[0].format, &TikzFormat());
  EXPECT_FALSE(x[0].options.standalone);
  EXPECT_TRUE(x[1].options.standalone);
  EXPECT_NE(Read("out1.tex").find("\\documentclass"), std::string::npos);
  EXPECT_EQ(Read("out0.tex").find("\\documentclass"), std::string::npos);
}

TEST_F(Features, AnExportKeepsAnExtensionGivenAndCancelWritesNothing)
{
  Use(Sample());
  FormatActions::Export& dot = f().formats->exports[2];
  ASSERT_EQ(dot.format, &DotFormat());
  answers.push_back(Path("given.gv"));
  dot.action->trigger();
  EXPECT_EQ(Read("given.gv"), DotFormat().write(g(), {}));
  answers.push_back(std::nullopt);
  dot.action->trigger();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"given.gv"}));
}

// A file that cannot be made: the safe writer's own message, and nothing left behind.
TEST_F(Features, AnExportThatCannotBeWrittenShowsTheWritersMessage)
{
  Use(Sample());
  for (FormatActions::Export& e : f().formats->exports) {
    SCOPED_TRACE(e.action->text().toStdString());
    const QString name = Path("missing/out") + QString::fromUtf8(e.format->extensions.front().data());
    std::string expected;
    try {
      ExportGraph(g(), Local(name), *e.format, e.options);
    } catch (const std::exception& x) {
      expected = x.what();
    }
    ASSERT_FALSE(expected.empty());
    errors.clear();
    answers.push_back(name);
    e.action->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
