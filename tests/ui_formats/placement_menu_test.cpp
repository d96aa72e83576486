// The Select menu's "Align" submenu and the arrow keys: each command one undo
// step of what layouts/ computes on the selection, greyed out without one;
// a held arrow one step, by a screen pixel at any zoom.
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include "FeaturesFixture.h"
#include "layouts/Placement.h"

namespace {

// Three selected in the order 2, 0, 3; vertex 1 stays out.
Graph Four()
{
  Graph g = Points({{400, 100}, {250, 250}, {100, 300}, {300, 130}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.selection = {2, 0, 3};
  return g;
}

// The selection of a copy moved as the geometry says.
Graph Expected(Graph e, const std::function<std::vector<Point>(const std::vector<Point>&)>& place)
{
  PlaceSelection(e, place(SelectedPoints(e)));
  return e;
}

}  // namespace

TEST_F(Features, AlignAndRotateAreOneNamedStepEachOfTheSelection)
{
  const struct {
    const char* action;
    const char* step;
    std::optional<double> answer;
    std::function<std::vector<Point>(const std::vector<Point>&)> place;
  } cases[] = {
      {"alignLeftAction", "Align Left", {}, [](const auto& p) { return Placed(p, PlaceCommand::AlignLeft); }},
      {"distributeVerticallyAction",
       "Distribute Vertically",
       {},
       [](const auto& p) { return Placed(p, PlaceCommand::DistributeVertically); }},
      {"rotateRightAction", "Rotate Right", {}, [](const auto& p) { return Placed(p, PlaceCommand::RotateRight); }},
      {"reflectHorizontallyAction",
       "Reflect Horizontally",
       {},
       [](const auto& p) { return Placed(p, PlaceCommand::ReflectHorizontally); }},
      {"rotateAction", "Rotate", 30.0, [](const auto& p) { return Rotated(p, 30); }},
      {"stackColumnAction", "Stack in a Column", 75.0, [](const auto& p) { return Stacked(p, Stacking::Column, 75); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Use(Four());
    const std::string before = State(g());
    const Graph expected = Expected(Copied(g()), c.place);
    if (c.answer)
      numbers = {*c.answer};
    Item(c.action)->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(State(g()), State(expected));
    EXPECT_NE(State(g()), before);
    EXPECT_EQ(UndoText(), QString("Undo ") + c.step);
    EXPECT_EQ(StatusResult(), QString(c.step) + ": 3 vertices");
    Undo();
    EXPECT_EQ(State(g()), before);
  }
  // The stack proposes two vertex sizes; a spacing that is no length is refused.
  EXPECT_EQ(asked, std::vector<double>({45, 2.0 * g().appearance.vertexSize}));
  const std::string before = State(g());
  numbers = {-3.0};
  Item("stackRowAction")->trigger();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(State(g()), before);
}

TEST_F(Features, PlacementIsGreyedOutWithNothingSelected)
{
  Graph start = Four();
  start.selection.clear();
  Use(start);
  QMenu* align = Child<QMenu>(w, "alignMenu");
  ASSERT_NE(align, nullptr);
  for (QAction* a : align->actions()) {
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
  }
  // Selecting in the window brings them back.
  w.Guard([&] { g().SelectAll(); });
  for (QAction* a : align->actions())
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  // With nothing selected the arrows move nothing and make no step.
  w.Guard([&] { g().selection.clear(); });
  const std::string before = State(g());
  const QString undo = UndoText();
  QTest::keyClick(AreaOf(w), Qt::Key_Right);
  EXPECT_EQ(State(g()), before);
  EXPECT_EQ(UndoText(), undo);
}

// A press and its repeats until the release are one "Nudge" step; a screen
// pixel is 1/zoom in the graph, Shift ten of them.
TEST_F(Features, ArrowKeysNudgeTheSelectionByScreenPixelsInOneStepWhileHeld)
{
  Use(Four());
  Item("zoomInAction")->trigger();
  const double zoom = scene().view.Zoom();
  ASSERT_NE(zoom, 1.0);
  QWidget* area = AreaOf(w);
  const std::string before = State(g());
  const QString undo = UndoText();
  const auto key = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m, bool repeat) {
    QKeyEvent e(type, k, m, QString(), repeat);
    QApplication::sendEvent(area, &e);
  };

  Graph expected = Copied(g());
  key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, false);
  for (int i = 0; i < 4; ++i) {
    // As some platforms send them: a repeated release before each repeated press.
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, true);
    key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, true);
  }
  for (int i = 0; i < 5; ++i)
    expected.MoveSelection(1 / zoom, 0);
  EXPECT_EQ(UndoText(), undo);  // still open while held
  key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, false);
  EXPECT_EQ(State(g()), State(expected));
  EXPECT_EQ(g().vertices.Get(1)->x, 250);
  EXPECT_EQ(UndoText(), "Undo Nudge");
  EXPECT_EQ(StatusResult(), "Nudge: 3 vertices");

  QTest::keyClick(area, Qt::Key_Up, Qt::ShiftModifier);
  expected.MoveSelection(0, -10 / zoom);
  EXPECT_EQ(State(g()), State(expected));
  Undo();
  Undo();
  EXPECT_EQ(State(g()), before);
}

// With the grid shown or snapping on, an arrow is a grid step at any zoom;
// Shift ten of them. Without either, a screen pixel as above.
TEST_F(Features, ArrowKeysNudgeByGridStepsWhileTheGridIsOn)
{
  const struct {
    bool shown, snap;
    int key;
    Qt::KeyboardModifiers mods;
    double dx, dy;  // in grid steps; with neither, in screen pixels
  } cases[] = {
      {true, false, Qt::Key_Right, Qt::NoModifier, 1, 0},    {false, true, Qt::Key_Down, Qt::NoModifier, 0, 1},
      {true, true, Qt::Key_Left, Qt::ShiftModifier, -10, 0}, {true, false, Qt::Key_Up, Qt::ShiftModifier, 0, -10},
      {false, false, Qt::Key_Right, Qt::NoModifier, 1, 0},
  };
  Use(Four());
  Item("zoomInAction")->trigger();
  const double zoom = scene().view.Zoom();
  ASSERT_NE(zoom, 1.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << c.snap << c.key);
    scene().grid = Grid{12.5, c.shown, c.snap};
    const double unit = c.shown || c.snap ? 12.5 : 1 / zoom;
    Graph expected = Copied(g());
    expected.MoveSelection(c.dx * unit, c.dy * unit);
    QTest::keyClick(AreaOf(w), static_cast<Qt::Key>(c.key), c.mods);
    EXPECT_EQ(State(g()), State(expected));
    EXPECT_EQ(UndoText(), "Undo Nudge");
  }
}

// A pair one step apart turns about its box's centre with the grid off, onto
// half steps; with the grid shown or snapping, about a grid point, onto the grid.
TEST_F(Features, QuarterTurnsKeepGridPointsWhileTheGridIsOn)
{
  const struct {
    bool shown, snap;
    const char* action;
    std::vector<Point> after;
  } cases[] = {
      {false, false, "rotateLeftAction", {{125, 125}, {125, 75}}},
      {true, false, "rotateLeftAction", {{100, 100}, {100, 50}}},
      {false, true, "rotateRightAction", {{100, 100}, {100, 150}}},
      {true, true, "rotateAction", {{100, 100}, {100, 50}}},  // 90 typed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Graph start = Points({{100, 100}, {150, 100}});
    start.selection = {0, 1};
    Use(start);
    scene().grid = Grid{50, c.shown, c.snap};
    numbers = {90.0};
    Item(c.action)->trigger();
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(SelectedPoints(g()).size(), 2u);
    for (size_t k = 0; k < c.after.size(); ++k) {
      EXPECT_EQ(g().vertices.Get(static_cast<int32_t>(k))->x, c.after[k].x) << k;
      EXPECT_EQ(g().vertices.Get(static_cast<int32_t>(k))->y, c.after[k].y) << k;
    }
  }
}

// Select → Pin and Unpin: one named step each, of the selection only; Unpin
// leaves no empty data behind; a layout then leaves the pinned vertices be.
TEST_F(Features, PinAndUnpinAreOneStepEachAndLayoutsKeepThePins)
{
  Use(Four());
  const auto pinned = [&] {
    std::vector<int32_t> r;
    for (int32_t i = 0; i < g().vertices.size(); ++i)
      if (const VertexData* d = g().vertices.Get(i)->Data(); d && d->pinned)
        r.push_back(i);
    return r;
  };
  const std::string before = State(g());
  Item("pinAction")->trigger();
  EXPECT_EQ(pinned(), std::vector<int32_t>({0, 2, 3}));
  EXPECT_EQ(UndoText(), "Undo Pin");
  EXPECT_EQ(StatusResult(), "Pin: 3 vertices");
  Undo();
  EXPECT_EQ(State(g()), before);
  Item("pinAction")->trigger();

  w.Guard([&] { g().selection = {3, 2}; });
  Item("unpinAction")->trigger();
  EXPECT_EQ(pinned(), std::vector<int32_t>({0}));
  EXPECT_EQ(g().vertices.Get(3)->Data(), nullptr);
  EXPECT_EQ(UndoText(), "Undo Unpin");
  Undo();
  EXPECT_EQ(pinned(), std::vector<int32_t>({0, 2, 3}));

  // Of the whole graph, Circle moves vertex 1 alone.
  const std::vector<std::pair<double, double>> placed = Positions();
  w.Guard([&] { g().selection.clear(); });
  EXPECT_FALSE(Item("pinAction")->isEnabled());
  EXPECT_FALSE(Item("unpinAction")->isEnabled());
  Item("arrangeCircleAction")->trigger();
  for (int32_t i : {0, 2, 3}) {
    EXPECT_EQ(Positions()[static_cast<size_t>(i)], placed[static_cast<size_t>(i)]) << i;
  }
  EXPECT_NE(Positions()[1], placed[1]);
}
