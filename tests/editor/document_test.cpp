// The document without a window: its steps, and whether it differs from the
// state last opened or saved.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editor/Document.h"
#include "editor/History.h"
#include "model/Random.h"
#include "paint/View.h"

namespace {

// One vertex more, as one step.
void Edit(Document& d)
{
  d.Step([&d] { d.graph().AddVertex(10.0 * d.graph().vertices.size(), 20); }, "Add Vertex");
}

struct Script {
  const char* name;
  // e: edit, u: undo, r: redo, s: save, a: select all, k: clear the selection,
  // w: edge width 3, W: edge width back to the default, R: a recovery file
  // read in as one step, Q: marked recovered outside a step, d: the first
  // vertex's colour changed, g: a graph attribute changed, n: a named style
  // added; each as the window runs it
  std::string ops;
  std::string modified;  // after each op: 1 modified, 0 not
};

class DocumentModified : public ::testing::TestWithParam<Script> {};

TEST_P(DocumentModified, FollowsTheSavedState)
{
  const Script& c = GetParam();
  ASSERT_EQ(c.ops.size(), c.modified.size());
  Document d;
  EXPECT_FALSE(d.IsModified());
  for (size_t i = 0; i < c.ops.size(); ++i) {
    switch (c.ops[i]) {
    case 'e':
      Edit(d);
      break;
    case 'u':
      d.Unrecorded([&] { d.Undo(); });
      break;
    case 'r':
      d.Unrecorded([&] { d.Redo(); });
      break;
    case 's':
      d.MarkSaved("a.txt");
      break;
    case 'a':
      d.Step([&d] { d.graph().SelectAll(); }, "Select All");
      break;
    case 'k':
      d.Step([&d] { d.graph().selection.clear(); }, "Clear Selection");
      break;
    case 'w':
      d.Step([&d] { d.graph().appearance.edgeWidth = 3; });
      break;
    case 'W':
      d.Step([&d] { d.graph().appearance.edgeWidth = Appearance().edgeWidth; });
      break;
    case 'R':
      d.Step([&d] {
        d.graph().AddVertex(1, 2);
        d.MarkRecovered("net.csv", "");
      });
      break;
    case 'Q':
      d.MarkRecovered("net.csv", "");
      break;
    case 'd':
      d.Step([&d, i] { d.graph().vertices.Get(0)->EditData().style.fillColor = static_cast<int32_t>(i); }, "Style");
      break;
    case 'g':
      d.Step([&d, i] { d.graph().attributes.Set("name", AttributeType::String, std::to_string(i)); }, "Attribute");
      break;
    case 'n':
      d.Step([&d] { d.graph().namedStyles.push_back(NamedStyle{"s", {}, {}}); }, "Save Style");
      break;
    }
    EXPECT_EQ(d.IsModified(), c.modified[i] == '1') << "after op " << i << " '" << c.ops[i] << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DocumentModified,
                         ::testing::Values(Script{"EditThenUndoToTheStart", "eur", "101"},
                                           Script{"SavedThenUndone", "eesurr", "110100"},
                                           Script{"UndoneThenSavedThenRedone", "eeusru", "111010"},
                                           // The new step drops the redo step that held the saved state.
                                           Script{"NewStepAfterUndoPastTheSaved", "esueururrs", "1011111110"},
                                           // The saved state is before the undone step, which stays reachable.
                                           Script{"NewStepAfterUndoToTheSaved", "eseuueu", "1010111"},
                                           Script{"UndoAndRedoWithNothingToDo", "ursu", "0000"},
                                           // The selection is not in the file.
                                           Script{"SelectingAloneChangesNothing", "esakak", "100000"},
                                           Script{"UndoingAnEditAmongSelectionsIsBackToTheSaved", "esaeuk", "100100"},
                                           Script{"ANewSelectionAfterUndoingPastTheSavedOne", "easua", "11000"},
                                           Script{"SelectingLongerThanTheHistoryKeeps",
                                                  "es" +
                                                      [] {
                                                        std::string ops;
                                                        for (int i = 0; i < 120; ++i)
                                                          ops += "ak";
                                                        return ops;
                                                      }(),
                                                  "10" + std::string(240, '0')},
                                           // The appearance lines are in the file, but not in the history.
                                           Script{"AnAppearanceChangeUntilItIsBack", "eswW", "1010"},
                                           Script{"UndoDoesNotTakeBackTheAppearance", "esewuW", "101110"},
                                           Script{"SavedWithTheNewAppearance", "eswsW", "10101"},
                                           // Recovered work is unsaved, whatever undo does, until saved.
                                           Script{"RecoveredUntilSaved", "Rursu", "11101"},
                                           Script{"RecoveredAfterASave", "esRuu", "10111"},
                                           Script{"RecoveredOutsideAStep", "Qsee", "1011"},
                                           Script{"ASaveAfterTheRecoveryInTheSameStep", "sRs", "010"},
                                           // What the elements carry is in the file, and in the history.
                                           Script{"DataChangesAreModifications", "esdsgsnu", "10101010"},
                                           Script{"UndoingDataChangesBackToTheSaved", "esdgnuuurrr", "10111110111"}),
                         [](const ::testing::TestParamInfo<Script>& i) { return std::string(i.param.name); });

TEST(Document, AStepThatChangesNothingLeavesItUnmodified)
{
  Document d;
  d.Step([] {}, "Copy");
  d.Step([&d] { d.graph().SelectAll(); }, "Select All");  // nothing to select
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.history().Steps(), 0u);
}

TEST(Document, SavedInsideAStepCountsTheStateTheStepLeaves)
{
  // As Open does: the graph read in and the file name set in one step.
  Document d;
  Edit(d);
  d.Step([&d] {
    d.graph().AddVertex(5, 5);
    d.MarkSaved("b.txt");
  });
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.fileName(), "b.txt");
  d.Undo();
  EXPECT_TRUE(d.IsModified());
  d.Redo();
  EXPECT_FALSE(d.IsModified());
}

TEST(Document, RecoveredWorkIsNamedAfterItsFile)
{
  Document d;
  d.MarkOpened("karate.graphml");
  d.Step([&d] { d.MarkRecovered("net.csv", "old.gml"); });
  EXPECT_EQ(d.fileName(), "net.csv");
  EXPECT_EQ(d.openedFrom(), "old.gml");
  EXPECT_TRUE(d.IsModified());
}

TEST(Document, NestedStepsAreTheOuterOne)
{
  Document d;
  d.Step(
      [&] {
        Edit(d);
        Edit(d);
      },
      "Paste");
  EXPECT_EQ(d.history().Steps(), 1u);
  EXPECT_STREQ(d.UndoName(), "Paste");
  EXPECT_TRUE(d.Undo());
  EXPECT_EQ(d.graph().vertices.size(), 0);
  EXPECT_STREQ(d.RedoName(), "Paste");
}

TEST(Document, AGestureIsOneStepNamedByItsTool)
{
  Document d;
  d.graph().AddVertex(100, 100);
  d.MarkSaved("c.txt");
  Tool& tool = d.tools().select;
  auto event = [&](Gesture part, const std::function<void()>& f) { d.Gesture(part, f, &tool); };
  event(Gesture::Opens, [&] { tool.Press(d.graph(), d.scene(), Button::Left, Modifier::Left, 100, 100); });
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), Modifier::Left, 150, 140); });
  EXPECT_TRUE(d.history().IsOpen());
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), Modifier::Left, 170, 160); });
  event(Gesture::Closes, [&] { tool.Release(d.graph(), d.scene()); });
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_EQ(d.history().Steps(), 1u);
  EXPECT_STREQ(d.UndoName(), "Move");
  EXPECT_TRUE(d.IsModified());
  // A move outside a gesture records nothing.
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), {}, 10, 10); });
  EXPECT_EQ(d.history().Steps(), 1u);
  d.Undo();
  EXPECT_EQ(d.graph().vertices.Get(0)->x, 100);
  EXPECT_FALSE(d.IsModified());
}

// The pointer's events reach the tool of the mode the document holds; each
// gesture is one step named after what its tool did, or none when it changed nothing.
TEST(Document, PointerEventsReachTheToolOfItsModeOneStepPerGesture)
{
  struct Case {
    Mode mode;
    int32_t x, y;      // pressed, then dragged by (30, 20) and released
    int32_t vertices;  // after the release
    const char* step;  // what Undo would take back
    bool held;         // a start vertex waits for the edge's end, or the grabbed one stays
  };
  const Case cases[] = {
      {Mode::Vertices, 300, 300, 3, "Add Vertex", false},
      {Mode::Edges, 100, 100, 2, nullptr, true},
      {Mode::Select, 100, 100, 2, "Move", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Document d;
    d.graph().AddVertex(100, 100);
    d.graph().AddVertex(200, 100);
    d.SetMode(c.mode);
    EXPECT_EQ(d.mode(), c.mode);
    d.Press(PointerEvent{.x = c.x, .y = c.y, .button = Button::Left, .modifiers = Modifier::Left});
    EXPECT_TRUE(d.history().IsOpen());
    d.Move(PointerEvent{.x = c.x + 30, .y = c.y + 20, .modifiers = Modifier::Left});
    d.Release(PointerEvent{.x = c.x + 30, .y = c.y + 20, .button = Button::Left});
    EXPECT_FALSE(d.history().IsOpen());
    EXPECT_EQ(d.graph().vertices.size(), c.vertices);
    if (c.step)
      EXPECT_STREQ(d.UndoName(), c.step);
    else
      EXPECT_FALSE(d.history().CanUndo());
    EXPECT_EQ(d.scene().startVertex != nullptr, c.held);
    // Escape's part: a held vertex goes, and then there is nothing left to let go.
    EXPECT_EQ(d.CancelGestures(), c.held);
    EXPECT_FALSE(d.CancelGestures());
  }
}

// What the press handed on runs inside the press's step, after the tool.
TEST(Document, ThePressAnswerRunsInsideItsStep)
{
  Document d;
  d.SetMode(Mode::Vertices);
  int32_t seen = -1;
  d.Press(PointerEvent{.x = 40, .y = 40, .button = Button::Left, .modifiers = Modifier::Left}, [&] {
    seen = d.graph().vertices.size();
    EXPECT_TRUE(d.history().IsOpen());
  });
  EXPECT_EQ(seen, 1);
}

// A handler that fails leaves no step open: what it changed is one step, and
// the failure goes on to the caller's guard.
TEST(Document, AFailingHandlerClosesItsStepAndPassesTheFailureOn)
{
  Document d;
  const auto failing = [&d] {
    d.graph().AddVertex(1, 2);
    throw std::runtime_error("failed");
  };
  EXPECT_THROW(d.Step(failing, "Add Vertex"), std::runtime_error);
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_STREQ(d.UndoName(), "Add Vertex");
  // A gesture's failing press keeps the gesture open, a failing release closes it.
  EXPECT_THROW(d.Gesture(Gesture::Opens, failing, "Nudge"), std::runtime_error);
  EXPECT_TRUE(d.history().IsOpen());
  EXPECT_THROW(d.Gesture(Gesture::Closes, failing, "Nudge"), std::runtime_error);
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_STREQ(d.UndoName(), "Nudge");
  EXPECT_TRUE(d.Undo());
  EXPECT_EQ(d.graph().vertices.size(), 1);
}

// A press with Space held and no other button pans the view until the last
// button comes up; the tool and the history see none of it.
TEST(Document, ASpaceDragPansTheViewApartFromTheToolAndTheHistory)
{
  struct Case {
    const char* name;
    Button button;
    Modifiers held;  // at the press
    bool pans;
  };
  const Case cases[] = {
      {"Space and the left button", Button::Left, Modifier::Space | Modifier::Left, true},
      {"Space and the middle button", Button::Middle, Modifier::Space | Modifier::Middle, true},
      {"no Space", Button::Left, Modifier::Left, false},
      {"another button held", Button::Right, Modifiers(Modifier::Space) | Modifier::Left | Modifier::Right, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document d;
    d.SetMode(Mode::Vertices);
    d.Press(PointerEvent{.x = 100, .y = 100, .button = c.button, .modifiers = c.held});
    EXPECT_EQ(d.Panning(), c.pans);
    EXPECT_EQ(d.graph().vertices.size(), c.pans ? 0 : 1);
    View expected = d.scene().view;
    expected.PanBy(30, -10);
    d.Move(PointerEvent{.x = 130, .y = 90, .modifiers = c.held});
    EXPECT_EQ(d.scene().view.PanX() == expected.PanX(), c.pans);
    // A press and release of another button on the way belong to the pan.
    d.Press(PointerEvent{.x = 400, .y = 300, .button = Button::Right, .modifiers = c.held | Modifier::Right});
    d.Release(PointerEvent{.x = 400, .y = 300, .button = Button::Right, .modifiers = c.held});
    EXPECT_EQ(d.graph().vertices.size(), c.pans ? 0 : 2);
    d.Release(PointerEvent{.x = 400, .y = 300, .button = c.button, .modifiers = Modifier::Space});
    EXPECT_FALSE(d.Panning());
    EXPECT_EQ(d.history().CanUndo(), !c.pans);
  }
}

// The wheel zooms about the pointer as a scaled preview, or pans across
// when turned across or with Shift held.
TEST(Document, TheWheelZoomsAboutThePointerOrPansAcross)
{
  struct Case {
    const char* name;
    PointerEvent e;
    WheelResult result;
    double zoom;
    double panX;  // in view pixels
  };
  const Case cases[] = {
      {"a notch down", {.x = 40, .y = 30, .turnY = 120}, WheelResult::ZoomPreviewed, 1.25, 0},
      {"a notch up", {.x = 40, .y = 30, .turnY = -120}, WheelResult::ZoomPreviewed, 1 / 1.25, 0},
      {"across", {.turnX = 120}, WheelResult::Panned, 1, 60},
      {"Shift held", {.modifiers = Modifier::Shift, .turnY = -120}, WheelResult::Panned, 1, -60},
      {"a touchpad's pixels", {.turnX = 120, .pixelsX = 7}, WheelResult::Panned, 1, 7},
      {"no turn", {}, WheelResult::Nothing, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document d;
    View expected = d.scene().view;
    expected.PanBy(c.panX, 0);
    if (c.zoom != 1)
      expected.ZoomAbout(c.zoom, c.e.x, c.e.y);
    EXPECT_EQ(d.Wheel(c.e), c.result);
    EXPECT_DOUBLE_EQ(d.scene().view.Zoom(), c.zoom);
    EXPECT_DOUBLE_EQ(d.scene().view.PanX(), expected.PanX());
    EXPECT_FALSE(d.history().CanUndo());
  }
}

TEST(Document, AStepClosesAGestureWhoseEndNeverCame)
{
  Document d;
  Tool& tool = d.tools().vertices;
  d.Gesture(
      Gesture::Opens, [&] { tool.Press(d.graph(), d.scene(), Button::Left, Modifier::Left, 50, 50); }, &tool);
  Edit(d);
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_EQ(d.history().Steps(), 2u);
}

TEST(Document, UndoClearsTheMarksAndForgetsARectangleBegun)
{
  Document d;
  Edit(d);
  // Ctrl keeps the selection: only a rectangle is begun.
  d.tools().select.Press(d.graph(), d.scene(), Button::Left, Modifier::Left | Modifier::Ctrl, 300, 300);
  ASSERT_TRUE(d.tools().select.Anchor());
  d.scene().startVertex = d.graph().vertices.Get(0);
  d.scene().highlightedEdge = 0;
  EXPECT_TRUE(d.Undo());
  EXPECT_EQ(d.scene().startVertex, nullptr);
  EXPECT_EQ(d.scene().highlightedEdge, -1);
  EXPECT_FALSE(d.tools().select.Anchor());
  EXPECT_FALSE(d.Undo());
}

TEST(Document, FamilySiteDrawsFromTheSourceGiven)
{
  Document d;
  EXPECT_EQ(d.FamilySite().random, nullptr);
  Random source(5);
  d.UseRandom(&source);
  EXPECT_EQ(d.FamilySite().random, &source);
}

// The saved marker of the history itself, where steps are dropped for room.
TEST(HistorySaved, GoneWithTheOldestStepsOrAClear)
{
  Graph g;
  History h(2);
  auto step = [&] {
    h.Begin(g);
    g.AddVertex(1.0 * g.vertices.size(), 0);
    h.Commit(g);
  };
  EXPECT_TRUE(h.AtSaved());
  h.MarkSaved();
  step();
  step();
  EXPECT_FALSE(h.AtSaved());
  h.Undo(g);
  h.Undo(g);
  EXPECT_TRUE(h.AtSaved());
  h.Redo(g);
  h.Redo(g);
  step();  // drops the first step: the saved state is out of reach
  while (h.Undo(g))
    EXPECT_FALSE(h.AtSaved());
  h.MarkSaved();
  EXPECT_TRUE(h.AtSaved());
  h.Redo(g);
  h.Undo(g);
  EXPECT_TRUE(h.AtSaved());
  h.Clear();
  EXPECT_FALSE(h.AtSaved());
}

}  // namespace
