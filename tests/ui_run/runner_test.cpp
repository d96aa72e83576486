// The Algorithms menu and its step bar driven as the user does: a run shows
// its steps as marks, steps back and forth and plays; editing ends it; Keep
// Result is one undo step; a refusal shows its message and starts nothing.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include "UiFixture.h"
#include "algorithms/Catalogue.h"
#include "paint/MarksPaint.h"
#include "paint/Scene.h"

namespace {

// Drives the algorithms on one small graph through the window's own actions and buttons. Each test
// gets a new fixture; within a test, edits and runs add up.
class Runner : public UiTest {
protected:
  Runner()
  {
    // A triangle V0 V1 V2 with V3 hanging from V2, set up as one step.
    w.Guard([this] {
      for (const auto& [x, y] : {std::pair{60.0, 60.0}, {200.0, 60.0}, {130.0, 130.0}, {130.0, 200.0}})
        g().vertices.Add("", std::make_shared<Vertex>(x, y));
      // The order fixes the edge indices the tests use: 0 is V0-V1, 1 is V0-V2, 2 is V1-V2 and 3
      // is V2-V3.
      for (const auto& [s, t] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 3}})
        g().edges.Add("", s, t);
    });
  }
  void Select(const IndexList& picked)
  {
    w.Guard([&] { g().selection = picked; });
  }
  void Run(const char* name) { ActionOf(w, QString("algorithm-") + name)->trigger(); }
  void Press(const char* button) { QTest::mouseClick(Child<QPushButton>(w, button), Qt::LeftButton); }
  QString Count() { return Child<QLabel>(w, "stepCount")->text(); }
  QString Text() { return Child<QLabel>(w, "stepText")->text(); }
  // Asks whether the bar would show if the window did, so the answer holds even while the window
  // itself is not on screen.
  bool Shown() { return Child<QToolBar>(w, "stepBar")->isVisibleTo(&w); }
  QString Status() { return Child<QLabel>(w, "statusResult")->text(); }
  // The picture's pixel at the centre of vertex v.
  QRgb At(int32_t v)
  {
    // Goes from the model position through the view to a picture pixel, so a moved vertex is
    // followed. v must be a valid index.
    const Vertex& p = *g().vertices.vertices[static_cast<size_t>(v)];
    const auto [x, y] = scene().view.Pixel(p.x, p.y);
    return Pixel(x, y);
  }
};

}  // namespace

TEST_F(Runner, StepsBackAndForthWithTheirMarks)
{
  Select({0});
  Run("bfs");
  const QRgb plain = Rgb(g().appearance.vertexFillColor);
  ASSERT_TRUE(Shown());
  ASSERT_NE(scene().marks, nullptr);
  struct Move {
    const char* button;
    QString count, text;
  };
  // Each row presses its button from the step the row before it left; the null button is the state
  // right after the run starts. The steps are the start, four takes, three visits and the closing
  // summary, so 9. Forward at step 9 and back at step 1 stay where they are.
  const Move moves[] = {
      {nullptr, "Step 1 of 9", "start at V0, distance 0"},
      {"stepForward", "Step 2 of 9", "take V0 from the queue"},
      {"stepForward", "Step 3 of 9", "visit V1 from V0, distance 1"},
      {"stepBack", "Step 2 of 9", "take V0 from the queue"},
      {"stepLast", "Step 9 of 9", "Breadth-first search from V0: 4 of 4 vertices reached, depth 2"},
      {"stepForward", "Step 9 of 9", "Breadth-first search from V0: 4 of 4 vertices reached, depth 2"},
      {"stepFirst", "Step 1 of 9", "start at V0, distance 0"},
      {"stepBack", "Step 1 of 9", "start at V0, distance 0"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.button ? m.button : "start");
    if (m.button)
      Press(m.button);
    EXPECT_EQ(Count(), m.count);
    EXPECT_EQ(Text(), m.text);
  }
  // V3 is reached at step 7: its mark shows on the picture from then on.
  EXPECT_EQ(At(3), plain);
  Press("stepLast");
  EXPECT_EQ(At(3), Rgb(MarkFill({Mark::Visited, -1})));
  EXPECT_EQ(scene().marks->vertices[3].mark, Mark::Visited);
  // V3 lies two edges from V0, by way of V2, and its text is that distance.
  EXPECT_EQ(scene().marks->texts[3], "2");
  // The graph is as it was: the marks lie over it.
  EXPECT_EQ(g().vertices.size(), 4);
  EXPECT_EQ(g().edges.size(), 4);
  EXPECT_EQ(g().selection, IndexList({0}));
  Press("endRun");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(scene().marks, nullptr);
  EXPECT_EQ(At(3), plain);
}

TEST_F(Runner, PlayShowsTheStepsToTheLastThenPausesAgain)
{
  Select({0});
  Run("dfs");
  Child<QSlider>(w, "stepSpeed")->setValue(20);
  Press("stepPlay");
  EXPECT_EQ(Child<QPushButton>(w, "stepPlay")->text(), "Pause");
  // Playing needs a running event loop, which qWaitFor provides while it polls. The button gets
  // its own wait, since its text may change back later than the count.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Count() == "Step 8 of 8"; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([this] { return Child<QPushButton>(w, "stepPlay")->text() == "Play"; }, 2000));
  EXPECT_EQ(Text(), "Depth-first search from V0: 4 of 4 vertices reached");
  // Play at the last step starts again from the first; Pause holds where it is.
  Press("stepPlay");
  EXPECT_EQ(Count(), "Step 1 of 8");
  Press("stepPlay");
  const QString held = Count();
  // Waiting runs the event loop, so a playback that had not stopped would get the chance to move
  // on from the held step.
  QTest::qWait(200);
  EXPECT_EQ(Count(), held);
  EXPECT_EQ(Child<QPushButton>(w, "stepPlay")->text(), "Play");
}

TEST_F(Runner, EditingTheGraphEndsTheRun)
{
  struct Edit {
    const char* what;
    std::function<void(Graph&)> change;
  };
  const Edit edits[] = {
      {"add a vertex", [](Graph& g) { g.AddVertex(50, 50); }},
      {"delete an edge", [](Graph& g) { g.DeleteEdge(1); }},
      {"move a vertex", [](Graph& g) { g.vertices.vertices[2]->move(5, 0); }},
      {"weigh an edge", [](Graph& g) { g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "2.5"); }},
  };
  // The edits pile up, as the graph is not reset between rounds: the third round runs on five
  // vertices and three edges. V0 stays in place as the start vertex throughout, and an edge is
  // still left at index 1 for the last edit.
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    Select({0});
    Run("bfs");
    ASSERT_TRUE(Shown());
    w.Guard([&] { e.change(g()); });
    EXPECT_FALSE(Shown());
    EXPECT_EQ(scene().marks, nullptr);
    EXPECT_EQ(Status(), "The graph changed: the run of Breadth-First Search ended");
  }
  // A change of the selection alone keeps it.
  Select({0});
  Run("bfs");
  Select({1, 2});
  EXPECT_TRUE(Shown());
}

TEST_F(Runner, KeepResultSelectsItAsOneUndoStep)
{
  Select({0, 3});
  Run("shortest-path");
  Press("keepResult");
  EXPECT_FALSE(Shown());
  // V0-V2-V3 has two edges and V0-V1-V2-V3 has three; with no weights set the shorter one wins,
  // which gives these vertices and, further down, edges 1 and 3.
  EXPECT_EQ(g().selection, IndexList({0, 2, 3}));
  EXPECT_EQ(Status(), "Shortest Path (Dijkstra): 3 vertices selected");
  // A menu text may carry a shortcut after a tab and an & before the access key; both are cut off
  // before comparing.
  EXPECT_EQ(ActionOf(w, "undoAction")->text().section('\t', 0, 0).remove('&'), "Undo Keep Result");
  // The path's edges keep the look of the marks.
  for (int32_t k : {1, 3}) {
    ASSERT_NE(g().edges.Data(k), nullptr);
    EXPECT_EQ(g().edges.Data(k)->style.color, MarkLine({Mark::Result, -1}));
  }
  EXPECT_EQ(g().edges.Data(0), nullptr);
  // One undo must take back both the selection and the edge styles; a separate step for either
  // would leave some of it behind.
  ActionOf(w, "undoAction")->trigger();
  EXPECT_EQ(g().selection, IndexList({0, 3}));
  EXPECT_EQ(g().vertices.size(), 4);
  EXPECT_FALSE(g().edges.HasAnyData());
}

TEST_F(Runner, KeepResultOfAColouringFillsItsClasses)
{
  Select({});
  Run("colour-largest");
  Press("keepResult");
  // Largest first: V2, then V0, V1 and V3.
  const int32_t classes[] = {1, 2, 0, 1};
  // By vertex: V2 has three neighbours, goes first and takes class 0; V0 sees 0 and takes 1; V1
  // sees 0 and 1 and takes 2; V3 sees only V2 and takes 1.
  for (int32_t v = 0; v < 4; ++v) {
    const VertexData* d = g().vertices.vertices[static_cast<size_t>(v)]->Data();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style.fillColor, MarkFill({Mark::None, classes[v]}));
  }
  EXPECT_EQ(g().selection, IndexList({2}));
  ActionOf(w, "undoAction")->trigger();
  for (const VertexPtr& v : g().vertices.vertices)
    EXPECT_EQ(v->Data(), nullptr);
}

TEST_F(Runner, ExportStepsWritesTheRunShown)
{
  EXPECT_FALSE(ActionOf(w, "exportStepsAction")->isEnabled());
  Select({0});
  Run("dfs");
  Press("stepForward");
  ASSERT_TRUE(ActionOf(w, "exportStepsAction")->isEnabled());
  for (const char* name : {"s.tex", "s.pdf"}) {
    answers.push_back(Path(name));
    ActionOf(w, "exportStepsAction")->trigger();
    EXPECT_TRUE(QFile::exists(Path(name))) << name;
  }
  const QString tex = [&] {
    QFile f(Path("s.tex"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  }();
  // One frame for each of the run's 8 steps, though the bar stood at step 2: the export covers the
  // run, not the step shown.
  EXPECT_EQ(tex.count("\\begin{frame}"), 8);
  EXPECT_TRUE(tex.contains("back to V2 from V3"));
  // The run shows the step it showed before.
  EXPECT_EQ(Count(), "Step 2 of 8");
  EXPECT_EQ(Status(), "Export Steps: 8 steps written to " + Path("s.pdf"));
}

TEST_F(Runner, AMissingStartVertexIsRefusedWithItsMessage)
{
  Select({});
  Run("bfs");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(scene().marks, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Breadth-first search needs a start vertex: select one");
}

TEST_F(Runner, EveryAlgorithmIsInTheMenuWithWhatItNeeds)
{
  struct Item {
    const char* name;
    const char* caption;
  };
  const Item items[] = {
      {"bfs", "Breadth-First Search (select a start vertex)"},
      {"shortest-path", "Shortest Path (Dijkstra) (select two vertices; uses edge weights when present)"},
      {"kruskal", "Minimum Spanning Tree (Kruskal) (uses edge weights when present)"},
      {"chromatic", "Chromatic Number (up to 40 vertices)"},
      {"weight-matching", "Maximum-Weight Matching (up to 40 vertices; uses edge weights when present)"},
      {"euler", "Euler Trail or Circuit"},
  };
  for (const Item& i : items)
    EXPECT_EQ(ActionOf(w, QString("algorithm-") + i.name)->text().remove('&'), i.caption);
  // Adds 1 for an entry with the prefix and 0 for any other. Comparing with the catalogue's size
  // catches an algorithm that was added there but not to the menu.
  int runs = 0;
  for (const QAction* a : Child<QMenu>(w, "algorithmsMenu")->actions())
    runs += a->objectName().startsWith("algorithm-");
  EXPECT_EQ(runs, static_cast<int>(Algorithms().size()));
}
