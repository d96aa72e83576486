// The tools under a zoomed and panned view: the pointer is mapped to graph
// units for every hit test, new vertices land under it, a drag moves by its
// movement in graph units, the rectangle selects what it shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Screen.h"

using ::testing::ElementsAre;

namespace {

// Zoom 2 with the graph point (50, 20) at the picture's top left corner:
// graph (x, y) shows at ((x - 50) * 2, (y - 20) * 2).
struct Zoomed : ::testing::Test {
  Screen s{400, 300, false};
  void SetUp() override
  {
    s.scene.view.SetZoom(2);
    s.scene.view.SetPan(50, 20);
    s.g.AddVertex(100, 100);  // shows at (100, 160)
    s.g.AddVertex(150, 60);   // shows at (200, 80)
    s.g.appearance.vertexSize = 10;
  }
};

TEST_F(Zoomed, NewVerticesLandAtTheGraphPointUnderThePointer)
{
  s.SwitchMode(Mode::Vertices);
  s.Press(Button::Left, Modifier::Left, 300, 250);
  ASSERT_EQ(s.g.vertices.size(), 3);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(2)->x, 200);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(2)->y, 145);
}

TEST_F(Zoomed, TheReachOfAClickIsInGraphUnits)
{
  // The reach is 20 graph units: 40 pixels at this zoom.
  s.SwitchMode(Mode::Edges);
  s.Press(Button::Left, Modifier::Left, 100 + 45, 160);  // 22.5 units away: no start vertex
  EXPECT_EQ(s.scene.startVertex, nullptr);
  s.Press(Button::Left, Modifier::Left, 100 + 35, 160);  // 17.5 units away: vertex 0
  EXPECT_EQ(s.scene.startVertex, s.g.vertices.Get(0));
  s.SwitchMode(Mode::Vertices);
  s.Press(Button::Right, Modifier::Right, 100, 160 - 35);
  EXPECT_EQ(s.g.vertices.size(), 1);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(0)->x, 150);
}

TEST_F(Zoomed, EdgesJoinTheVerticesUnderThePointer)
{
  s.SwitchMode(Mode::Edges);
  s.Press(Button::Left, Modifier::Left, 102, 158);
  ASSERT_NE(s.scene.startVertex, nullptr);
  ASSERT_TRUE(s.scene.overlays.Band());
  s.Move({}, 190, 90);
  EXPECT_EQ(s.scene.overlays.Band()->toX, 190);
  EXPECT_DOUBLE_EQ(s.scene.overlays.Band()->fromX, 100);
  s.Press(Button::Left, Modifier::Left, 198, 82);
  ASSERT_EQ(s.g.edges.size(), 1);
  EXPECT_FALSE(s.scene.overlays.Band());
  // The nearest edge to the pointer, measured in graph units, goes on a right press.
  s.Press(Button::Right, Modifier::Right, 150, 120);
  EXPECT_EQ(s.g.edges.size(), 0);
}

TEST_F(Zoomed, ADragMovesByThePointersMovementInGraphUnits)
{
  s.SwitchMode(Mode::Select);
  s.Press(Button::Left, Modifier::Left, 100, 160);
  s.Move(Modifier::Left, 140, 130);  // 40, -30 pixels: 20, -15 units
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(0)->x, 120);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(0)->y, 85);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(1)->x, 150);
}

TEST_F(Zoomed, TheRectangleSelectsWhatItShowsAndLeavesNoOverlay)
{
  s.SwitchMode(Mode::Select);
  s.Press(Button::Left, Modifier::Left, 150, 40);
  s.Move(Modifier::Left, 250, 120);  // graph (125, 40) to (175, 80): vertex 1 only
  ASSERT_TRUE(s.scene.overlays.Rectangle());
  s.Release();
  EXPECT_THAT(s.g.selection, ElementsAre(1));
  EXPECT_FALSE(s.scene.overlays.Rectangle());
}

TEST_F(Zoomed, OverlaysGoWithTheModeAndTheMarks)
{
  s.SwitchMode(Mode::Edges);
  s.Press(Button::Left, Modifier::Left, 100, 160);
  ASSERT_TRUE(s.scene.overlays.Band());
  const uint64_t shapes = s.scene.overlays.Shapes();
  s.Move({}, 100, 160);  // the same band again is no new shape
  EXPECT_EQ(s.scene.overlays.Shapes(), shapes);
  s.SwitchMode(Mode::Select);
  EXPECT_FALSE(s.scene.overlays.Band());
  EXPECT_GT(s.scene.overlays.Shapes(), shapes);
  s.scene.SetSelector(1, 2, 3, 4);
  s.scene.ClearMarks();
  EXPECT_FALSE(s.scene.overlays.Rectangle());
}

}  // namespace

// At the largest zoom a graph unit is 32 pixels: the pointer's graph point is
// used as it is, not rounded to whole units.
TEST(MostZoomed, HitTestsAndTheRectangleUseThePointersExactGraphPoint)
{
  Screen s{2000, 1500, false};
  s.scene.view.SetZoom(View::MaxZoom);
  s.g.appearance.vertexSize = 10;
  s.g.AddVertex(40.25, 30.0);  // shows at (1288, 960)
  s.g.AddVertex(40.75, 30.0);  // shows at (1304, 960)
  s.SwitchMode(Mode::Select);
  // From graph (40, 5), out of every vertex's reach of 20 units, to (40.5, 31):
  // the first vertex only; rounded to whole units it would have held both or none.
  s.Press(Button::Left, Modifier::Left, 1280, 160);
  s.Move(Modifier::Left, 1296, 992);
  s.Release();
  EXPECT_THAT(s.g.selection, ElementsAre(0));
  // Within reach of both, the nearer one to the exact point goes.
  s.SwitchMode(Mode::Vertices);
  s.Press(Button::Right, Modifier::Right, 1306, 960);
  ASSERT_EQ(s.g.vertices.size(), 1);
  EXPECT_DOUBLE_EQ(s.g.vertices.Get(0)->x, 40.25);
}
