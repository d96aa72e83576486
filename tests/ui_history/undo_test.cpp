// Undo and redo through the real widgets: one step per action of every kind.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <string>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "UiFixture.h"
#include "formats/GraphFile.h"

using ::testing::ElementsAre;

namespace {

// Everything undo must bring back.
struct Shot {
  std::vector<std::tuple<double, double, std::string>> vertices;
  // Compared in order, so an undo that restores the same edges at other indexes fails. The
  // selection below is compared in order too.
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  IndexList selection;
  // Compares member by member, so a field added here is checked by every comparison, provided
  // Take() fills it.
  bool operator==(const Shot&) const = default;
};

}  // namespace

// Drives the real window with mouse and keys and compares snapshots: a test calls Take() before an
// action, performs it, and passes that snapshot and a fresh one to ExpectOneStep. Modes are set by
// number: 0 for vertices, 1 for edges, 2 for selecting.
class Undo : public UiTest {
protected:
  Shot Take()
  {
    Shot s;
    for (const VertexPtr& v : g().vertices.vertices)
      s.vertices.emplace_back(v->x, v->y, v->label);
    s.edges = EdgesOf(g());
    s.selection = g().selection;
    return s;
  }
  void CtrlZ() { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }
  void CtrlShiftZ() { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  void CtrlY() { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }
  void Tool(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Undo, check the state before; redo, check the state after; each exactly one step.
  void ExpectOneStep(const Shot& before, const Shot& after)
  {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ActionOf(w, "undoAction")->isEnabled());
    const size_t steps = doc.history().UndoSteps();
    CtrlZ();
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(doc.history().UndoSteps(), steps - 1);
    // A pending start, a hovered vertex and a highlighted edge refer to the graph as it was before
    // the undo, so none of them may outlast it.
    EXPECT_EQ(scene().startVertex, nullptr);
    EXPECT_EQ(scene().hoverVertex, nullptr);
    EXPECT_EQ(scene().highlightedEdge, -1);
    EXPECT_TRUE(ActionOf(w, "redoAction")->isEnabled());
    // Ends in the state after the action with the same number of steps, so a test can continue as
    // if nothing had been undone.
    CtrlShiftZ();
    EXPECT_EQ(Take(), after);
    EXPECT_EQ(doc.history().UndoSteps(), steps);
  }
  // A triangle 0-1-2 drawn by hand, in Edges mode.
  void Triangle()
  {
    Place({{200, 200}, {500, 200}, {350, 450}});
    SetMode(1);
    for (auto [a, b] : {std::pair{QPoint(200, 200), QPoint(500, 200)},
                        {QPoint(500, 200), QPoint(350, 450)},
                        {QPoint(350, 450), QPoint(200, 200)}}) {
      // The first click sets the start vertex and the second joins it. Nothing is pending
      // afterwards, so each pair starts anew; the triangle makes six steps in all, three vertices
      // and three edges.
      Click(Qt::LeftButton, a);
      Click(Qt::LeftButton, b);
    }
  }
};

TEST_F(Undo, NothingToUndoAtStartAndTheMenuFollowsTheHistory)
{
  EXPECT_FALSE(ActionOf(w, "undoAction")->isEnabled());
  EXPECT_FALSE(ActionOf(w, "redoAction")->isEnabled());
  Click(Qt::LeftButton, {100, 100});
  EXPECT_TRUE(ActionOf(w, "undoAction")->isEnabled());
  EXPECT_FALSE(ActionOf(w, "redoAction")->isEnabled());
  CtrlZ();
  EXPECT_EQ(g().vertices.size(), 0);
  EXPECT_FALSE(ActionOf(w, "undoAction")->isEnabled());
  EXPECT_TRUE(ActionOf(w, "redoAction")->isEnabled());
  CtrlY();  // the second Redo shortcut
  EXPECT_EQ(g().vertices.size(), 1);
  // The picture follows: the vertex is painted again.
  EXPECT_EQ(Pixel(100, 100), Rgb(g().appearance.vertexFillColor));
  CtrlZ();
  // White again: the undo must repaint the picture and not only change the graph.
  EXPECT_EQ(Pixel(100, 100), qRgb(255, 255, 255));
}

TEST_F(Undo, VerticesModeAddAndDelete)
{
  Triangle();
  SetMode(0);
  Shot before = Take();
  Click(Qt::LeftButton, {700, 300});
  ExpectOneStep(before, Take());

  // A right press deletes a vertex with its edges; undo brings back the edge order too.
  before = Take();
  // The press hits vertex 1 of four, which takes edges 0-1 and 1-2 with it. Three vertices and one
  // edge are left, and the undo has to put both edges back at their old indexes.
  Click(Qt::RightButton, {500, 200});
  ASSERT_EQ(g().vertices.size(), 3);
  ExpectOneStep(before, Take());
}

TEST_F(Undo, EdgesModeDrawAndDelete)
{
  Place({{200, 200}, {500, 200}, {350, 450}});
  SetMode(1);
  const size_t steps = doc.history().UndoSteps();
  Shot before = Take();
  Click(Qt::LeftButton, {200, 200});  // only a pending start vertex: no step
  EXPECT_EQ(doc.history().UndoSteps(), steps);
  Click(Qt::LeftButton, {500, 200});
  ASSERT_EQ(g().edges.size(), 1);
  ExpectOneStep(before, Take());

  // To empty space: the new vertex and its edge are one step.
  before = Take();
  Click(Qt::LeftButton, {350, 450});
  Click(Qt::LeftButton, {700, 500});
  ASSERT_EQ(g().vertices.size(), 4);
  ASSERT_EQ(g().edges.size(), 2);
  ExpectOneStep(before, Take());

  // A pending start vertex is dropped by undo: the next press starts afresh.
  Click(Qt::LeftButton, {200, 200});
  // Without this the undo below would prove nothing about the pending start.
  ASSERT_NE(scene().startVertex, nullptr);
  CtrlZ();
  EXPECT_EQ(scene().startVertex, nullptr);
  CtrlShiftZ();

  // Deleting the edge nearest a right press moves the last edge into its slot.
  Click(Qt::LeftButton, {350, 450});
  Click(Qt::LeftButton, {200, 200});
  before = Take();
  Move({350, 205});
  // Five pixels below edge 0-1, the first in the list. Its slot is filled by the last edge, which
  // leaves 2-0, 2-3; the undo must restore the order of the three and not just append the deleted
  // one.
  Click(Qt::RightButton, {350, 205});
  ASSERT_EQ(g().edges.size(), 2);
  ExpectOneStep(before, Take());
}

TEST_F(Undo, SelectModeDragIsOneStep)
{
  Place({{200, 200}, {500, 200}, {350, 450}});
  SetMode(2);
  Click(Qt::LeftButton, {500, 200});  // select vertex 1
  const Shot before = Take();
  const size_t steps = doc.history().UndoSteps();
  // The press adds vertex 0 to the selection behind vertex 1, hence the order 1, 0 below. That
  // change and all ten moves must form a single step.
  Press(Qt::LeftButton, {200, 200});
  for (int i = 1; i <= 10; ++i)
    Move({200 + 10 * i, 200 + 5 * i});
  Release(Qt::LeftButton, {300, 250});
  EXPECT_EQ(doc.history().UndoSteps(), steps + 1);
  EXPECT_THAT(g().selection, ElementsAre(1, 0));
  // Both selected vertices move by the pointer's way of (100, 50): x goes from 200 to 300 for
  // vertex 0 and from 500 to 600 for vertex 1.
  EXPECT_EQ(g().vertices.Get(0)->x, 300);
  EXPECT_EQ(g().vertices.Get(1)->x, 600);
  ExpectOneStep(before, Take());
}

TEST_F(Undo, SelectModeRectangleIsOneStep)
{
  Place({{200, 200}, {500, 200}, {350, 450}});
  SetMode(2);
  Click(Qt::LeftButton, {350, 450});
  const Shot before = Take();
  Press(Qt::LeftButton, {100, 100});  // empties the selection
  Move({400, 300});
  Move({600, 300});
  Release(Qt::LeftButton, {600, 300});
  // The rectangle from (100, 100) to (600, 300) holds vertices 0 and 1 but not vertex 2 at y =
  // 450. The undo must bring back the selection of vertex 2, which the press emptied, within the
  // same step.
  EXPECT_THAT(g().selection, ElementsAre(0, 1));
  ExpectOneStep(before, Take());
}

TEST_F(Undo, EachToolButtonIsOneStep)
{
  Triangle();
  SetMode(0);
  // A fourth vertex without edges. With 0, 1 and 3 selected only edge 0-1 exists among them, so
  // the clique button still has 0-3 and 1-3 to add.
  Click(Qt::LeftButton, {700, 450});
  SetMode(2);
  const std::vector<QToolButton*> buttons = {
      Child<QToolButton>(w, "selectAllButton"),  Child<QToolButton>(w, "invertSelectionButton"),
      Child<QToolButton>(w, "cliqueButton"),     Child<QToolButton>(w, "stableButton"),
      Child<QToolButton>(w, "complementButton"), Child<QToolButton>(w, "deleteButton")};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i]->toolTip().toStdString());
    // A selection of three of the four vertices for every button.
    Click(Qt::LeftButton, {200, 200});
    Click(Qt::LeftButton, {500, 200});
    Click(Qt::LeftButton, {700, 450});
    if (i == 1)
      g().selection = {0};  // invert something smaller
    const Shot before = Take();
    const size_t steps = doc.history().UndoSteps();
    Tool(buttons[i]);
    const Shot after = Take();
    // A button that changed nothing would leave no step of its own, and the undo below would then
    // take back an earlier one.
    ASSERT_NE(before, after);
    EXPECT_EQ(doc.history().UndoSteps(), steps + 1);
    ExpectOneStep(before, after);
    CtrlZ();                             // back to the triangle for the next button
    Press(Qt::LeftButton, {1000, 700});  // empty the selection
    Release(Qt::LeftButton, {1000, 700});
  }
}

TEST_F(Undo, GenerateIsOneStep)
{
  Place({{100, 100}});
  const Shot before = Take();
  const size_t steps = doc.history().UndoSteps();
  QTest::mouseClick(Child<QPushButton>(algo, "cycleGenerate"), Qt::LeftButton);  // a cycle
  ASSERT_GT(g().vertices.size(), 1);
  EXPECT_EQ(doc.history().UndoSteps(), steps + 1);  // the mode switch inside is part of it
  ExpectOneStep(before, Take());
}

TEST_F(Undo, PasteIsOneStepAndCopyNone)
{
  Triangle();
  SetMode(2);
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {500, 200});
  const size_t steps = doc.history().UndoSteps();
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(doc.history().UndoSteps(), steps);
  const Shot before = Take();
  QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
  // Three vertices and the two pasted copies.
  ASSERT_EQ(g().vertices.size(), 5);
  ExpectOneStep(before, Take());
}

TEST_F(Undo, UndoOfOpenBringsBackThePreviousGraph)
{
  Place({{100, 100}, {300, 100}});
  SetMode(1);
  Click(Qt::LeftButton, {100, 100});
  Click(Qt::LeftButton, {300, 100});
  const QString file = Path("two.csv");
  // The file keeps the graph of two vertices. Two more are placed afterwards, so the count going
  // from four to two shows that Open replaced the graph.
  WriteGraphFile(g(), QFile::encodeName(file).toStdString());
  SetMode(0);
  Place({{500, 500}, {700, 500}});
  const Shot before = Take();
  // The file dialog takes its answer from this queue during the key press, so it must be filled
  // first; std::nullopt stands for Cancel.
  answers.push_back(file);
  QTest::keyClick(&w, Qt::Key_F3);
  ASSERT_EQ(g().vertices.size(), 2);
  ExpectOneStep(before, Take());
  // A cancelled Open is no step.
  const size_t steps = doc.history().UndoSteps();
  answers.push_back(std::nullopt);
  QTest::keyClick(&w, Qt::Key_F3);
  EXPECT_EQ(doc.history().UndoSteps(), steps);
}

TEST_F(Undo, ActionsThatChangeNothingLeaveNoStep)
{
  Triangle();
  // Counted once for all the actions below: a step left by any of them shows in the final
  // comparison.
  const size_t steps = doc.history().UndoSteps();
  Click(Qt::LeftButton, {1000, 700});  // Edges mode, nothing pending, empty space
  Click(Qt::LeftButton, {200, 200});   // a start vertex ...
  Click(Qt::LeftButton, {500, 200});   // ... joined to a neighbour again: refused
  for (int i = 0; i < 5; ++i)
    Move({300 + 20 * i, 300});  // highlights only
  SetMode(2);
  SetMode(0);
  answers.push_back(Path("g.csv"));
  QTest::keyClick(&w, Qt::Key_F2);  // Save
  EXPECT_EQ(doc.history().UndoSteps(), steps);
  EXPECT_FALSE(ActionOf(w, "redoAction")->isEnabled());
}

TEST_F(Undo, NewActionAfterUndoDropsRedo)
{
  Place({{100, 100}, {200, 100}, {300, 100}});
  CtrlZ();
  CtrlZ();
  EXPECT_TRUE(ActionOf(w, "redoAction")->isEnabled());
  Click(Qt::LeftButton, {400, 400});
  EXPECT_FALSE(ActionOf(w, "redoAction")->isEnabled());
  // There is nothing left to redo, so the key must change nothing: the first vertex and the new
  // one remain.
  CtrlShiftZ();
  EXPECT_EQ(Positions(), (std::vector<std::pair<double, double>>{{100, 100}, {400, 400}}));
  CtrlZ();
  EXPECT_EQ(Positions(), (std::vector<std::pair<double, double>>{{100, 100}}));
}

TEST_F(Undo, KeepsTheLastHundredSteps)
{
  for (int i = 0; i < 105; ++i)
    Click(Qt::LeftButton, {50 + 10 * i % 1000, 50 + 6 * i});
  EXPECT_EQ(doc.history().Steps(), 100u);
  int undone = 0;
  while (ActionOf(w, "undoAction")->isEnabled()) {
    CtrlZ();
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  // Of 105 steps the oldest five have been dropped, so their vertices can no longer be undone.
  EXPECT_EQ(g().vertices.size(), 5);
  EXPECT_LE(doc.history().Bytes(), doc.history().MaxBytes());
}

TEST_F(Undo, AppearanceIsNotUndone)
{
  Place({{100, 100}});
  g().appearance.vertexSize = 12;  // as the appearance dialog does
  // The undo takes the vertex away but must keep the size of 12, which was set after the vertex
  // was placed.
  CtrlZ();
  EXPECT_EQ(g().appearance.vertexSize, 12);
  EXPECT_EQ(g().vertices.size(), 0);
}

TEST_F(Undo, UndoDuringADragTakesBackWhatTheDragDidSoFar)
{
  Place({{200, 200}, {500, 200}});
  SetMode(2);
  const Shot before = Take();
  // Selects and grabs vertex 0; the undo in mid-drag has to take back this selection along with
  // the move.
  Press(Qt::LeftButton, {200, 200});
  Move({250, 260});
  CtrlZ();
  EXPECT_EQ(Take(), before);
  Move({300, 300});  // the grab is gone: nothing moves
  Release(Qt::LeftButton, {300, 300});
  EXPECT_EQ(Take(), before);
  // The release after the undo must not record a step, since a new step would drop the redo.
  EXPECT_TRUE(ActionOf(w, "redoAction")->isEnabled());
}

TEST_F(Undo, ExportsWriteTheirFilesThroughTheDialogs)
{
  Triangle();
  // Given without an extension; the export adds .svg here and .graphml to the next name.
  answers.push_back(Path("pic"));
  ActionOf(w, "saveSvgAction")->trigger();
  EXPECT_TRUE(QFile::exists(Path("pic.svg")));
  answers.push_back(Path("net"));
  ActionOf(w, "exportGraphMLAction")->trigger();
  EXPECT_TRUE(QFile::exists(Path("net.graphml")));
  QFile f(Path("net.graphml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count("<edge "), 3);
  // Cancel writes nothing; a failure shows the file error.
  answers.push_back(std::nullopt);
  ActionOf(w, "saveSvgAction")->trigger();
  EXPECT_TRUE(errors.empty());
  // The folder does not exist, so creating the file fails and the system's reason ends the
  // message.
  const QString bad = Path("missing/g.svg");
  answers.push_back(bad);
  ActionOf(w, "saveSvgAction")->trigger();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Cannot create file \"" + bad + "\". No such file or directory");
  answers.push_back(Path("missing/g.graphml"));
  ActionOf(w, "exportGraphMLAction")->trigger();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[1].startsWith("Cannot create file \""));
  // The exports are no undo steps.
  EXPECT_FALSE(ActionOf(w, "redoAction")->isEnabled());
  // The last step is still the third edge of the triangle, so one undo leaves two edges; a step
  // recorded by an export would have been taken back instead.
  CtrlZ();
  EXPECT_EQ(g().edges.size(), 2);
}

TEST_F(Undo, MenuItemsNameTheStepTheyWouldTakeBackOrDoAgain)
{
  // The names, before the keys that follow a tab.
  const auto captions = [&] {
    return std::pair(ActionOf(w, "undoAction")->text().section('\t', 0, 0),
                     ActionOf(w, "redoAction")->text().section('\t', 0, 0));
  };
  using Captions = std::pair<QString, QString>;
  EXPECT_EQ(captions(), Captions("Undo", "Redo"));
  SetMode(0);
  Click(Qt::LeftButton, {200, 200});
  EXPECT_EQ(captions(), Captions("Undo Add Vertex", "Redo"));
  Click(Qt::LeftButton, {500, 200});
  Click(Qt::RightButton, {500, 200});
  EXPECT_EQ(captions(), Captions("Undo Delete Vertex", "Redo"));
  CtrlZ();
  EXPECT_EQ(captions(), Captions("Undo Add Vertex", "Redo Delete Vertex"));

  SetMode(1);
  // A mode switch keeps the redo as well; it is the new edge below that drops it.
  EXPECT_EQ(captions(), Captions("Undo Add Vertex", "Redo Delete Vertex"));  // no step
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {500, 200});
  EXPECT_EQ(captions(), Captions("Undo Add Edge", "Redo"));
  // The middle of the edge from (200, 200) to (500, 200).
  Click(Qt::RightButton, {350, 200});
  EXPECT_EQ(captions(), Captions("Undo Delete Edge", "Redo"));

  // A press that grabs and the drag after it: one step, named by the drag.
  SetMode(2);
  Click(Qt::LeftButton, {500, 200});
  EXPECT_EQ(captions(), Captions("Undo Select", "Redo"));
  // The vertex is already selected by the click before, so the press only grabs it.
  Press(Qt::LeftButton, {500, 200});
  Move({520, 210});
  Release(Qt::LeftButton, {520, 210});
  EXPECT_EQ(captions(), Captions("Undo Move", "Redo"));

  Tool(Child<QToolButton>(w, "selectAllButton"));
  Tool(Child<QToolButton>(w, "cliqueButton"));
  EXPECT_EQ(captions(), Captions("Undo Build Clique", "Redo"));
  CtrlZ();
  EXPECT_EQ(captions(), Captions("Undo Select All", "Redo Build Clique"));
  // These two undos take back Select All and then Move, which leaves the earlier Select as the
  // next to undo.
  CtrlZ();
  CtrlZ();
  EXPECT_EQ(captions(), Captions("Undo Select", "Redo Move"));
  while (ActionOf(w, "undoAction")->isEnabled())
    CtrlZ();
  // With everything undone the redo names the very first step, the first vertex placed.
  EXPECT_EQ(captions(), Captions("Undo", "Redo Add Vertex"));
}
