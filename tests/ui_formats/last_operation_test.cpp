// The status line says what the last command did: Undo and Redo with the
// step's name, a layout with the vertices it placed, a structure selection
// with the vertices it selected; with nothing selected they take the whole graph.
#include <QToolButton>

#include "FeaturesFixture.h"
#include "StructureSearches.h"

namespace {

// A path 0-1-2-3-4 and an edge 5-6, spread over the area.
Graph PathAndEdge()
{
  Graph g = Points({{100, 100}, {200, 300}, {300, 120}, {420, 330}, {520, 90}, {150, 420}, {600, 400}});
  for (int32_t i = 0; i < 4; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  g.AddEdge(*g.vertices.Get(5), *g.vertices.Get(6));
  return g;
}

}  // namespace

class LastOperation : public Features {
protected:
  // Runs the command after marking the line, so that a line left alone shows.
  QString After(const std::function<void()>& command)
  {
    w.ShowResult("(before)");
    command();
    return StatusResult();
  }
};

TEST_F(LastOperation, UndoAndRedoNameTheStep)
{
  Use(PathAndEdge());
  w.Guard([this] { g().selection = {0, 2, 4}; });
  SetMode(static_cast<int>(Mode::Select));
  Child<QToolButton>(w, "cliqueButton")->click();
  ASSERT_EQ(UndoText(), "Undo Build Clique");
  EXPECT_EQ(After([this] { Item("undoAction")->trigger(); }), "Undo Build Clique");
  EXPECT_EQ(After([this] { Item("redoAction")->trigger(); }), "Redo Build Clique");
  Item("undoAction")->trigger();
  Item("undoAction")->trigger();  // the selection step has no name
  EXPECT_EQ(After([this] { Item("redoAction")->trigger(); }), "Redo");
}

TEST_F(LastOperation, LayoutsCountTheVerticesTheyPlace)
{
  struct Case {
    const char* action;
    const char* caption;
    IndexList selection;
  };
  const Case cases[] = {
      {"arrangeForceAction", "Force-directed", {}},
      {"arrangeForceAction", "Force-directed", {0, 1, 2}},
      {"arrangeKamadaKawaiAction", "Kamada–Kawai", {}},
      {"arrangeCircleAction", "Circle", {3, 4, 5, 6}},
      {"arrangeGridAction", "Grid", {}},
      {"arrangeTreeAction", "Tree", {0, 1}},
      {"arrangeBipartiteAction", "Bipartite", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Graph start = PathAndEdge();
    start.selection = c.selection;
    Use(start);
    const size_t placed = c.selection.empty() ? start.vertices.vertices.size() : c.selection.size();
    EXPECT_EQ(After([&] { Item(c.action)->trigger(); }).toStdString(),
              c.caption + (": " + std::to_string(placed)) + " vertices");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  }
  // Spread says so too; the count has the thousands separator.
  Graph many;
  for (int32_t i = 0; i < 1200; ++i)
    many.AddVertex(100 + (i % 40) * 10, 100 + (i / 40) * 10);
  Use(many);
  EXPECT_EQ(After([this] { Item("arrangeCircleAction")->trigger(); }), "Circle: 1,200 vertices");
  numbers.push_back(300.0);
  EXPECT_EQ(After([this] { Item("spreadAction")->trigger(); }), "Spread: 1,200 vertices");
}

// Each item of the Select menu with a selection and with none: what it
// selects is what structure/ finds, and the line counts it.
TEST_F(LastOperation, StructureSelectionsCountWhatTheySelectAlsoOfTheWholeGraph)
{
  for (const IndexList& selection : {IndexList{4, 1}, IndexList{}}) {
    for (const StructureSearch& c : kStructureSearches) {
      SCOPED_TRACE(std::string(c.caption) + (selection.empty() ? ", nothing selected" : ", a selection"));
      Graph start = PathAndEdge();
      start.selection = selection;
      Use(start);
      errors.clear();
      const QString line = After([&] { Item(c.action)->trigger(); });
      ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
      Graph expected = Copied(start);
      Apply(expected, c.find(expected));
      EXPECT_EQ(g().selection, expected.selection);
      EXPECT_FALSE(g().selection.empty());
      const size_t n = g().selection.size();
      EXPECT_EQ(line.toStdString(),
                c.caption + (": " + std::to_string(n)) + (n == 1 ? " vertex" : " vertices") + " selected");
    }
  }
}
