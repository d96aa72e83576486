// The tools of the three modes on a graph of their own, without the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Screen.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The three vertices get indices 0, 1 and 2 in this order, and the tests click on their positions
// directly. googletest builds a fresh fixture for each test, so moves and selections do not carry
// over.
struct Tools3 : ::testing::Test {
  Screen s{400, 300, false};
  void SetUp() override
  {
    s.g.AddVertex(100, 100);
    s.g.AddVertex(300, 100);
    s.g.AddVertex(200, 250);
  }
};

TEST_F(Tools3, EveryEventOfEveryToolOpensContinuesOrClosesItsGesture)
{
  for (Mode m : {Mode::Vertices, Mode::Edges, Mode::Select}) {
    const Tool* t = s.tools.For(m);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GestureOf(PointerPhase::Press), Gesture::Opens);
    EXPECT_EQ(t->GestureOf(PointerPhase::Move), Gesture::Continues);
    EXPECT_EQ(t->GestureOf(PointerPhase::Release), Gesture::Closes);
  }
  // A value outside the three modes gives null and not some default tool, so a caller with such a
  // value has to check the result.
  EXPECT_EQ(s.tools.For(static_cast<Mode>(3)), nullptr);
}

TEST_F(Tools3, SelectDragMovesOnlyWithTheLeftButtonAlone)
{
  s.SwitchMode(Mode::Select);
  s.Press(Button::Left, Modifier::Left, 100, 100);
  EXPECT_THAT(s.g.selection, ElementsAre(0));
  EXPECT_STREQ(s.tools.select.StepName(), "Select");
  // Shift or Ctrl held with the button leaves the vertex at 100 but does not end the drag: the
  // plain move after these two still carries it.
  s.Move(Modifier::Left | Modifier::Shift, 150, 150);
  s.Move(Modifier::Left | Modifier::Ctrl, 150, 150);
  EXPECT_EQ(s.g.vertices.Get(0)->x, 100);
  s.Move(Modifier::Left, 120, 130);
  EXPECT_EQ(s.g.vertices.Get(0)->x, 120);
  EXPECT_EQ(s.g.vertices.Get(0)->y, 130);
  EXPECT_STREQ(s.tools.select.StepName(), "Move");
}

TEST_F(Tools3, SelectRectangleAddsWithCtrlAndACancelledOneSelectsNothing)
{
  s.SwitchMode(Mode::Select);
  s.Press(Button::Left, Modifier::Left, 200, 250);
  s.Press(Button::Left, Modifier::Left | Modifier::Ctrl, 50, 50);  // empty space, Ctrl: keeps the selection
  // The rectangle from (50, 50) to (350, 150) holds vertices 0 and 1 but not 2, which lies at y =
  // 250. They join behind the kept 2, giving 2, 0, 1. Ctrl counts at the press: this move no
  // longer has it.
  s.Move(Modifier::Left, 350, 150);
  s.Release();
  EXPECT_THAT(s.g.selection, ElementsAre(2, 0, 1));

  s.Press(Button::Left, Modifier::Left, 50, 50);  // without Ctrl: empties it
  EXPECT_THAT(s.g.selection, IsEmpty());
  s.Move(Modifier::Left, 350, 150);
  // Without the cancel, the release would select 0 and 1 as above. Cancelling drops the anchor but
  // does not bring back the selection that the press emptied.
  s.tools.select.Cancel();
  s.Release();
  EXPECT_THAT(s.g.selection, IsEmpty());
  EXPECT_FALSE(s.tools.select.Anchor());
}

TEST_F(Tools3, VertexAndEdgeToolsNameWhatTheyDid)
{
  struct Case {
    Mode mode;
    Button button;
    int32_t x, y;
    const char* name;
    int32_t vertices, edges;
  };
  const Case cases[] = {
      {Mode::Vertices, Button::Left, 100, 100, "Add Vertex", 4, 0},  // left always adds
      {Mode::Vertices, Button::Middle, 300, 100, "Delete Vertex", 2, 0},
      {Mode::Vertices, Button::Right, 10, 290, "Add Vertex", 4, 0},  // nothing within reach
      {Mode::Edges, Button::Left, 100, 100, nullptr, 3, 0},          // a pending start only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "none");
    // A new screen for each row, because the presses add and delete vertices while the expected
    // counts all start from three.
    Screen t{400, 300, false};
    t.g.AddVertex(100, 100);
    t.g.AddVertex(300, 100);
    t.g.AddVertex(200, 250);
    t.SwitchMode(c.mode);
    t.Press(c.button, {}, c.x, c.y);
    const Tool* tool = t.tools.For(c.mode);
    if (c.name)
      EXPECT_STREQ(tool->StepName(), c.name);
    else
      EXPECT_EQ(tool->StepName(), nullptr);
    EXPECT_EQ(t.g.vertices.size(), c.vertices);
    EXPECT_EQ(t.g.edges.size(), c.edges);
  }
  s.SwitchMode(Mode::Edges);
  s.Press(Button::Left, Modifier::Left, 100, 100);
  s.Press(Button::Left, Modifier::Left, 380, 280);  // to empty space: a new vertex at the end
  EXPECT_STREQ(s.tools.edges.StepName(), "Add Edge");
  EXPECT_EQ(s.g.vertices.size(), 4);
  ASSERT_EQ(s.g.edges.size(), 1);
  // (240, 190) is the midpoint of the new edge from (100, 100) to (380, 280), well away from the
  // vertices, so the press hits the edge.
  s.Press(Button::Right, Modifier::Right, 240, 190);
  EXPECT_STREQ(s.tools.edges.StepName(), "Delete Edge");
  EXPECT_EQ(s.g.edges.size(), 0);
}

}  // namespace

TEST_F(Tools3, CtrlClickTakesASelectedVertexOutAndAPlainClickKeepsIt)
{
  s.SwitchMode(Mode::Select);
  s.Press(Button::Left, Modifier::Left, 100, 100);
  s.Press(Button::Left, Modifier::Left | Modifier::Ctrl, 300, 100);  // not selected: Ctrl adds it
  EXPECT_THAT(s.g.selection, ElementsAre(0, 1));
  s.Press(Button::Left, Modifier::Left, 300, 100);  // a plain click keeps it
  EXPECT_THAT(s.g.selection, ElementsAre(0, 1));

  s.Press(Button::Left, Modifier::Left | Modifier::Ctrl, 100, 100);
  EXPECT_THAT(s.g.selection, ElementsAre(1));
  EXPECT_STREQ(s.tools.select.StepName(), "Deselect");
  EXPECT_EQ(s.scene.startVertex, nullptr);
  // Nothing is grabbed: the drag after it moves neither vertex, nor draws a rectangle.
  s.Move(Modifier::Left, 150, 180);
  // A rectangle takes effect at the release, so the checks come after it: they would show a moved
  // vertex as well as a changed selection.
  s.Release();
  EXPECT_EQ(s.g.vertices.Get(0)->x, 100);
  EXPECT_EQ(s.g.vertices.Get(1)->x, 300);
  EXPECT_THAT(s.g.selection, ElementsAre(1));

  s.Press(Button::Left, Modifier::Left | Modifier::Ctrl, 300, 100);  // the last one too
  EXPECT_THAT(s.g.selection, IsEmpty());
}
