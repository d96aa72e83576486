// The mouse in the three modes, driven through the drawing area's events.
#include <QTest>

#include "GraphFixtures.h"
#include "UiFixture.h"

using ::testing::ElementsAre;
using P = std::pair<double, double>;

// ---- Vertices mode

TEST_F(UiTest, VerticesLeftPressPaintsAVertex)
{
  // The samples run outward from the centre: fill at 0 and 20 pixels, outline at 50 and 72,
  // background at 78. The drawn disc therefore has to end between 72 and 78 pixels from its
  // centre.
  Place({{600, 400}});
  EXPECT_EQ(Pixel(600, 400), Rgb(g().appearance.vertexFillColor));
  EXPECT_EQ(Pixel(600 + 20, 400), Rgb(g().appearance.vertexFillColor));
  EXPECT_EQ(Pixel(600 + 50, 400), Rgb(g().appearance.vertexOutlineColor));
  EXPECT_EQ(Pixel(600, 400 - 72), Rgb(g().appearance.vertexOutlineColor));
  EXPECT_EQ(Pixel(600, 400 - 78), Rgb(0x00FFFFFF));
}

TEST_F(UiTest, VerticesLeftPressAlwaysAddsAVertex)
{
  Place({{200, 200}});
  // Both pointers are set by hand, standing in for a pending start and a hovered end vertex, so
  // the test can see the press clear them.
  scene().startVertex = g().vertices.Get(0);
  scene().hoverVertex = g().vertices.Get(0);
  Click(Qt::LeftButton, {205, 200});  // on top of the first one
  EXPECT_EQ(Positions(), (std::vector<P>{{200, 200}, {205, 200}}));
  EXPECT_EQ(g().vertices.Get(1)->label, "V1");
  EXPECT_FALSE(scene().startVertex);
  EXPECT_FALSE(scene().hoverVertex);
  // The picture was painted before they were cleared: the end vertex shows on top.
  EXPECT_EQ(Pixel(200, 200), Rgb(g().appearance.endFillColor));
  // This press repaints with both pointers already cleared, so the end vertex's colour gives way
  // to the plain fill.
  Click(Qt::LeftButton, {800, 500});
  EXPECT_EQ(Pixel(200, 200), Rgb(g().appearance.vertexFillColor));
}

TEST_F(UiTest, VerticesRightOrMiddlePressDeletesWithinReachOrAdds)
{
  struct Row {
    Qt::MouseButton button;
    int32_t size;
    bool deleted;
  };
  // The press lands 30 pixels from the first vertex. Size 50 reaches that far and deletes; size 10
  // does not, and the same press adds a vertex instead.
  for (const Row r : {Row{Qt::RightButton, 50, true}, Row{Qt::MiddleButton, 50, true}, Row{Qt::RightButton, 10, false},
                      Row{Qt::MiddleButton, 10, false}}) {
    SCOPED_TRACE(r.size);
    // The rows share one window and document, so vertices and edges are both emptied here; the
    // counts and positions below assume a fresh graph.
    g().vertices.vertices.clear();
    g().edges = EdgeList();
    g().appearance.vertexSize = r.size;
    Place({{300, 300}, {600, 300}});
    SetMode(1);
    Click(Qt::LeftButton, {300, 300});
    Click(Qt::LeftButton, {600, 300});
    ASSERT_EQ(g().edges.size(), 1);
    SetMode(0);
    Click(r.button, {330, 300});  // 30 pixels off: within reach only of size 50
    if (r.deleted) {
      EXPECT_EQ(Positions(), (std::vector<P>{{600, 300}}));
      // The edge goes with its end vertex, though the vertex at (600, 300) stays.
      EXPECT_EQ(g().edges.size(), 0);
      EXPECT_EQ(Pixel(300, 300), Rgb(0x00FFFFFF));
    } else {
      EXPECT_EQ(Positions(), (std::vector<P>{{300, 300}, {600, 300}, {330, 300}}));
      EXPECT_EQ(g().edges.size(), 1);
    }
  }
}

// The scene's start vertex outlives its removal from the graph. When the edge is finished, its end
// is looked up by position, so the join goes to whichever remaining vertex lies nearest to where
// the deleted one was.
TEST_F(UiTest, DeletedStartVertexStaysDrawnAndJoinsByItsPosition)
{
  Place({{200, 200}, {230, 400}, {700, 400}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  const VertexPtr pending = scene().startVertex;
  ASSERT_EQ(pending, g().vertices.Get(0));
  SetMode(0);
  Click(Qt::RightButton, {200, 200});
  ASSERT_EQ(g().vertices.size(), 2);
  EXPECT_EQ(scene().startVertex, pending);
  EXPECT_EQ(Pixel(200, 200), Rgb(g().appearance.startFillColor));

  // The removed vertex's position now finds the vertex at (230, 400).
  SetMode(1);
  Click(Qt::LeftButton, {700, 400});
  // From (200, 200) the vertex at (230, 400) is about 202 pixels away and the one at (700, 400)
  // about 539. The first wins, and after the deletion these two have indices 0 and 1.
  EXPECT_THAT(EdgesOf(g()), ElementsAre(std::make_tuple(0, 1, std::string("E0"))));
  EXPECT_FALSE(scene().startVertex);
}

// With one vertex left, the lookup from the deleted position can only find the vertex being
// pressed. Both ends would be the same, so no edge is made.
TEST_F(UiTest, DeletedStartVertexJoinsNothingWhenItsNearestIsThePressedOne)
{
  Place({{200, 200}, {700, 400}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  SetMode(0);
  Click(Qt::RightButton, {200, 200});
  SetMode(1);
  Click(Qt::LeftButton, {700, 400});
  EXPECT_EQ(g().edges.size(), 0);
  EXPECT_EQ(g().vertices.size(), 1);
}

// ---- Edges mode

TEST_F(UiTest, EdgesPressTwoVerticesTwiceGivesOneEdge)
{
  Place({{200, 200}, {600, 200}});
  SetMode(1);
  // The second round repeats the same pair to show that no duplicate edge appears. Presses are
  // slightly off centre, and the middle button finishes an edge just as the left one does.
  for (int i = 0; i < 2; ++i) {
    Click(Qt::LeftButton, {210, 195});
    EXPECT_EQ(scene().startVertex, g().vertices.Get(0));
    Click(Qt::MiddleButton, {590, 205});
    EXPECT_FALSE(scene().startVertex);
    EXPECT_FALSE(scene().hoverVertex);
  }
  EXPECT_THAT(EdgesOf(g()), ElementsAre(std::make_tuple(0, 1, std::string("E0"))));
  EXPECT_EQ(Pixel(400, 200), Rgb(g().appearance.edgeColor));
}

// A press on empty space with a start vertex pending does two things: it adds a vertex at the
// pointer, here index 1, and joins the start vertex to it.
TEST_F(UiTest, EdgesPendingAndEmptySpaceMakesTheEndVertex)
{
  Place({{200, 200}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {500, 450});
  EXPECT_EQ(Positions(), (std::vector<P>{{200, 200}, {500, 450}}));
  EXPECT_THAT(EdgesOf(g()), ElementsAre(std::make_tuple(0, 1, std::string("E0"))));
  EXPECT_FALSE(scene().startVertex);
  EXPECT_EQ(Pixel(500, 450), Rgb(g().appearance.vertexFillColor));
}

TEST_F(UiTest, EdgesPressOnEmptySpaceWithNothingPendingDoesNothing)
{
  Place({{200, 200}});
  SetMode(1);
  g().AddVertex(600, 400);  // not painted: a repaint would show it
  Click(Qt::LeftButton, {400, 400});
  Click(Qt::MiddleButton, {400, 400});
  EXPECT_EQ(g().vertices.size(), 2);
  EXPECT_FALSE(scene().startVertex);
  // The vertex added behind the window's back is still not on screen, so neither press caused a
  // repaint.
  EXPECT_EQ(Pixel(600, 400), Rgb(0x00FFFFFF));
}

TEST_F(UiTest, EdgesPressingTheStartVertexAgainEndsWithoutAnEdge)
{
  Place({{200, 200}, {600, 200}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  // About 7 pixels from the centre, this still hits the start vertex. The pending state ends and
  // no loop is added.
  Click(Qt::LeftButton, {205, 205});
  EXPECT_EQ(g().edges.size(), 0);
  EXPECT_FALSE(scene().startVertex);
}

TEST_F(UiTest, EdgesRubberBandFollowsThePointer)
{
  Place({{200, 200}, {800, 600}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  EXPECT_EQ(Pixel(200, 215), Rgb(g().appearance.startFillColor));
  Move({600, 200});
  // The band runs from (200, 200) to the pointer at (600, 200), so (400, 200) is its midpoint.
  // After the next move the midpoint is (200, 400).
  EXPECT_EQ(Pixel(400, 200), Rgb(g().appearance.edgeColor));
  Move({200, 600});
  EXPECT_EQ(Pixel(400, 200), Rgb(0x00FFFFFF));  // the old band is gone
  EXPECT_EQ(Pixel(200, 400), Rgb(g().appearance.edgeColor));
}

TEST_F(UiTest, EdgesRightPressCancelsThePendingVertexWithoutRepaint)
{
  Place({{200, 200}, {600, 200}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  // With a start vertex pending, the right press only cancels it, even on top of another vertex.
  // The old start colour stays on screen until the next move repaints.
  Click(Qt::RightButton, {600, 200});
  EXPECT_FALSE(scene().startVertex);
  EXPECT_EQ(g().vertices.size(), 2);
  EXPECT_EQ(Pixel(200, 215), Rgb(g().appearance.startFillColor));
  Move({400, 500});
  EXPECT_EQ(Pixel(200, 215), Rgb(g().appearance.vertexFillColor));
  // Nothing is pending any more, so this press begins a new edge rather than finishing the
  // cancelled one.
  Click(Qt::LeftButton, {600, 200});
  EXPECT_EQ(g().edges.size(), 0);
}

TEST_F(UiTest, EdgesMoveHighlightsTheNearestEdgeAndTheVertexWithinReach)
{
  Place({{200, 200}, {600, 200}, {200, 600}});
  SetMode(1);
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {600, 200});
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {200, 600});
  // The nearest edge is highlighted at whatever distance, while a vertex counts only within reach.
  // The closest vertex is 400 pixels away here, so none is hovered.
  Move({1000, 210});  // far from everything: still the nearest edge
  EXPECT_EQ(scene().highlightedEdge, 0);
  EXPECT_FALSE(scene().hoverVertex);
  EXPECT_EQ(Pixel(400, 200), Rgb(0x000000FF));
  // Now edge 1 is 10 pixels away and vertex 2 about 14, within reach. The highlight moves over,
  // and edge 0 must return to its normal colour.
  Move({210, 590});
  EXPECT_EQ(scene().highlightedEdge, 1);
  EXPECT_EQ(scene().hoverVertex, g().vertices.Get(2));
  EXPECT_EQ(Pixel(200, 600), Rgb(g().appearance.endFillColor));
  EXPECT_EQ(Pixel(400, 200), Rgb(g().appearance.edgeColor));
}

// With no edges, a move leaves the hovered vertex as it was and the highlighted index at -1,
// meaning none. A right press then has nothing to delete and must leave the vertex alone.
TEST_F(UiTest, EdgesMoveWithoutEdgesKeepsTheEndVertex)
{
  Place({{200, 200}});
  SetMode(1);
  scene().hoverVertex = g().vertices.Get(0);
  Move({500, 500});
  EXPECT_EQ(scene().highlightedEdge, -1);
  EXPECT_EQ(scene().hoverVertex, g().vertices.Get(0));
  Click(Qt::RightButton, {500, 500});
  EXPECT_EQ(g().vertices.size(), 1);
}

TEST_F(UiTest, EdgesRightPressDeletesTheNearestEdgeAndKeepsItsIndex)
{
  Place({{200, 200}, {600, 200}, {200, 600}, {600, 600}});
  SetMode(1);
  // The order of the pairs fixes the slots: E0 is 0-1, E1 is 2-3 and E2 is 0-2. Each pair is
  // completed, so no start vertex is pending and the right press below deletes instead of
  // cancelling.
  for (auto [a, b] :
       {std::pair<QPoint, QPoint>{{200, 200}, {600, 200}}, {{200, 600}, {600, 600}}, {{200, 200}, {200, 600}}}) {
    Click(Qt::LeftButton, a);
    Click(Qt::LeftButton, b);
  }
  ASSERT_EQ(g().edges.size(), 3);
  Click(Qt::RightButton, {400, 210});
  EXPECT_EQ(g().edges.size(), 2);
  EXPECT_EQ(scene().highlightedEdge, 0);
  // Slot 0 now holds the former last edge, 0-2, highlighted until the next move.
  EXPECT_THAT(EdgesOf(g()),
              ElementsAre(std::make_tuple(0, 2, std::string("E2")), std::make_tuple(2, 3, std::string("E1"))));
  EXPECT_EQ(Pixel(200, 400), Rgb(0x000000FF));
  EXPECT_EQ(Pixel(400, 200), Rgb(0x00FFFFFF));
}

// ---- Select mode

TEST_F(UiTest, SelectPressGrabsAndAddsWithoutDuplicates)
{
  Place({{200, 200}, {600, 200}});
  SetMode(2);
  Click(Qt::LeftButton, {600, 200});
  Click(Qt::RightButton, {200, 200});
  // Vertex 1 is already selected, so it is neither repeated nor moved in the order: the selection
  // stays 1, 0. It does become the grabbed vertex again, which the scene keeps as its start
  // vertex.
  Click(Qt::LeftButton, {610, 200});
  EXPECT_THAT(g().selection, ElementsAre(1, 0));
  EXPECT_EQ(scene().startVertex, g().vertices.Get(1));
  EXPECT_FALSE(doc.tools().select.Anchor());
  EXPECT_FALSE(scene().overlays.Rectangle());
  EXPECT_EQ(Pixel(600, 200), Rgb(g().appearance.selectedFillColor));
}

TEST_F(UiTest, SelectDragPutsTheGrabbedVertexOnThePointer)
{
  Place({{200, 200}, {600, 200}, {400, 500}});
  SetMode(2);
  Click(Qt::LeftButton, {200, 200});
  // The press is 10 pixels off centre both ways, but that offset is not kept: the vertex's centre
  // ends exactly on the pointer. It moves by (150, 120), which takes the other selected vertex
  // from (200, 200) to (350, 320).
  Press(Qt::LeftButton, {610, 210});
  Move({700, 300});
  Move({750, 320});
  Release(Qt::LeftButton, {750, 320});
  // Both selected vertices moved; the grabbed one lies under the pointer.
  EXPECT_EQ(Positions(), (std::vector<P>{{350, 320}, {750, 320}, {400, 500}}));
  EXPECT_EQ(Pixel(750, 320), Rgb(g().appearance.selectedFillColor));
  EXPECT_EQ(Pixel(600, 200), Rgb(0x00FFFFFF));
  // A later move without a button moves nothing.
  Move({100, 100});
  EXPECT_EQ(Positions()[1], P(750, 320));
}

TEST_F(UiTest, SelectDragStopsOnModifiersOrASecondButton)
{
  Place({{200, 200}});
  SetMode(2);
  // The modifiers come with the move alone, not the press. Shift with Alt also stops the drag, so
  // Alt does not cancel the effect of Shift.
  for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                  Qt::ShiftModifier | Qt::AltModifier}) {
    Press(Qt::LeftButton, {200, 200});
    Move({300, 300}, m);
    Release(Qt::LeftButton, {300, 300});
    EXPECT_EQ(Positions()[0], P(200, 200));
  }
  // Alt alone places freely (off the grid): the drag goes on.
  Press(Qt::LeftButton, {200, 200});
  Move({300, 300}, Qt::AltModifier);
  Release(Qt::LeftButton, {300, 300});
  EXPECT_EQ(Positions()[0], P(300, 300));
  Press(Qt::LeftButton, {300, 300});
  Move({200, 200});
  Release(Qt::LeftButton, {200, 200});
  EXPECT_EQ(Positions()[0], P(200, 200));
  Press(Qt::LeftButton, {200, 200});
  // The left button is still held, but with a second one down the following move no longer drags.
  Press(Qt::RightButton, {200, 200});
  Move({300, 300});
  Release(Qt::RightButton, {300, 300});
  Release(Qt::LeftButton, {300, 300});
  EXPECT_EQ(Positions()[0], P(200, 200));
}

TEST_F(UiTest, SelectInRectangleReplacesOrWithCtrlAddsToTheSelection)
{
  Place({{200, 200}, {300, 300}, {700, 600}});
  SetMode(2);
  for (bool ctrl : {false, true}) {
    SCOPED_TRACE(ctrl);
    // Vertex 2 lies outside the rectangle to be drawn, so whether it survives tells adding from
    // replacing.
    g().selection = {2};
    const Qt::KeyboardModifiers m = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    Press(Qt::LeftButton, {400, 400}, m);
    // Without Ctrl the selection is emptied by the press itself, before any rectangle exists.
    EXPECT_EQ(g().selection.empty(), !ctrl);
    EXPECT_FALSE(scene().startVertex);
    Move({250, 250}, m);
    // The rectangle now spans 150 to 400 both ways and holds vertices 0 and 1. At (250, 250) it
    // held only vertex 1.
    Move({150, 150}, m);
    // The rectangle is drawn from the anchor to the pointer, one pixel wide, black.
    EXPECT_EQ(Pixel(150, 320), Rgb(0x00000000));
    EXPECT_EQ(Pixel(400, 250), Rgb(0x00000000));
    Release(Qt::LeftButton, {150, 150}, m);
    if (ctrl)
      EXPECT_THAT(g().selection, ::testing::UnorderedElementsAre(2, 0, 1));
    else
      EXPECT_THAT(g().selection, ::testing::UnorderedElementsAre(0, 1));
    EXPECT_EQ(Pixel(150, 320), Rgb(0x00FFFFFF));
  }
}

TEST_F(UiTest, SelectClickOnEmptySpaceEmptiesAndSelectsNothing)
{
  Place({{200, 200}, {300, 300}});
  SetMode(2);
  Click(Qt::LeftButton, {200, 200});
  Click(Qt::LeftButton, {300, 300});
  Click(Qt::LeftButton, {250, 250});  // within reach of none: empty space
  EXPECT_TRUE(g().selection.empty());
  // The press sets the anchor, and it remains after the release. A rectangle needs a move with the
  // left button held as well.
  ASSERT_TRUE(doc.tools().select.Anchor());
  EXPECT_EQ(doc.tools().select.Anchor()->x, 250);
  EXPECT_FALSE(scene().overlays.Rectangle());
  // A move without the left button draws no rectangle.
  Move({100, 100});
  EXPECT_FALSE(scene().overlays.Rectangle());
  Click(Qt::LeftButton, {800, 600});
  EXPECT_TRUE(g().selection.empty());
}

// Select and Edges mode share the scene's start vertex: a vertex grabbed in one is the pending
// start of an edge in the other, and switching modes does not clear it.
TEST_F(UiTest, GrabbedVertexCarriesIntoEdgesMode)
{
  Place({{200, 200}, {600, 200}});
  SetMode(2);
  Click(Qt::LeftButton, {200, 200});
  SetMode(1);
  Move({400, 400});
  EXPECT_EQ(Pixel(300, 300), Rgb(g().appearance.edgeColor));  // the band runs from it
  Click(Qt::LeftButton, {600, 200});
  EXPECT_THAT(EdgesOf(g()), ElementsAre(std::make_tuple(0, 1, std::string("E0"))));
}

TEST_F(UiTest, RealPointerEventsReachTheHandlers)
{
  // No mode is set, so the window is in Vertices mode from the start. The right press is 400
  // pixels from the first vertex, out of reach, and therefore adds one too.
  QTest::mouseClick(AreaOf(w), Qt::LeftButton, {}, {300, 250});
  QTest::mouseClick(AreaOf(w), Qt::RightButton, {}, {700, 250});
  EXPECT_EQ(Positions(), (std::vector<P>{{300, 250}, {700, 250}}));
}
