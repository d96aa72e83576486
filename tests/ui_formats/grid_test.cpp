// The grid in the real window: View → "Show Grid", "Snap to Grid" and "Grid
// Spacing…" kept across starts; clicks, drags, pastes and imports landing on
// grid points at several zooms, Alt placing freely; the guides of a drag.
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <cmath>

#include "FeaturesFixture.h"
#include "paint/GridLines.h"
#include "paint/Overlays.h"

namespace {

// A key of the window's menus: shortcuts go to the active window only.
void Shortcut(QWidget& window, Qt::Key key, Qt::KeyboardModifiers m = Qt::ControlModifier)
{
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window))
    ADD_FAILURE() << "the window is not active";
  QTest::keyClick(&window, key, m);
}

// The view pixel that shows the graph point, as a pointer would press it.
QPoint OnScreen(const Scene& scene, double x, double y)
{
  const auto [sx, sy] = scene.view.ToScreen(x, y);
  return {static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))};
}

// A view, a click in view pixels, and the grid point (spacing 50) it lands on.
struct Landing {
  const char* name;
  double zoom, panX, panY;
  QPoint click;
  double x, y;
};

const Landing kLandings[] = {
    {"actual size", 1, 0, 0, {112, 188}, 100, 200},
    {"zoomed in", 2.5, 40, 30, {112, 188}, 100, 100},      // (84.8, 105.2)
    {"zoomed out", 0.4, -300, -200, {112, 188}, 0, 250},   // (-20, 270)
    {"odd zoom", 1.37, -33.3, 12.7, {300, 90}, 200, 100},  // (185.68, 78.39)
};

class GridTest : public Features {
protected:
  GridTest()
  {
    // Small discs, so that the clicks on empty places find no vertex within reach.
    w.Guard([this] {
      g().appearance.vertexSize = 6;
      scene().Draw();
    });
  }
  Grid& grid() { return scene().grid; }
  void SetView(const Landing& c)
  {
    w.Guard([&] {
      scene().view.SetZoom(c.zoom);
      scene().view.SetPan(c.panX, c.panY);
      scene().Draw();
    });
  }
  // The graph point under a view pixel, as the test works it out.
  static std::pair<double, double> Under(const Landing& c, QPoint p)
  {
    return {p.x() / c.zoom + c.panX, p.y() / c.zoom + c.panY};
  }
  void Snap(bool on)
  {
    if (grid().snap != on)
      Shortcut(w, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(grid().snap, on);
  }
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {})
  {
    Press(Qt::LeftButton, from, m);
    Move((from + to) / 2, m);
    Move(to, m);
    Release(Qt::LeftButton, to, m);
  }
};

TEST_F(GridTest, ShownGridIsDrawnAndEverySettingIsKeptAcrossStarts)
{
  const QString undo = UndoText();
  const bool modified = doc.IsModified();
  EXPECT_FALSE(grid().shown);
  EXPECT_FALSE(grid().snap);
  EXPECT_EQ(grid().spacing, 50);
  // No vertex: the column of the line at x = 50 is white until the grid shows.
  EXPECT_EQ(Pixel(50, 13), Rgb(0x00FFFFFF));
  Item("showGridAction")->trigger();
  EXPECT_TRUE(grid().shown);
  EXPECT_TRUE(Item("showGridAction")->isChecked());
  EXPECT_EQ(Pixel(50, 13), Rgb(GridLines::Color));
  EXPECT_EQ(Pixel(13, 100), Rgb(GridLines::Color));
  EXPECT_EQ(Pixel(75, 13), Rgb(0x00FFFFFF));
  numbers = {20.0};
  Item("gridSpacingAction")->trigger();
  ASSERT_EQ(asked, std::vector<double>{50.0});
  EXPECT_EQ(grid().spacing, 20);
  EXPECT_EQ(Pixel(60, 13), Rgb(GridLines::Color));
  Snap(true);
  // Nothing of it is a change of the graph.
  EXPECT_EQ(doc.IsModified(), modified);
  EXPECT_EQ(UndoText(), undo);

  // The next start reads them all.
  Document other;
  MainWindow again(other);
  EXPECT_EQ(other.scene().grid.spacing, 20);
  EXPECT_TRUE(other.scene().grid.shown);
  EXPECT_TRUE(other.scene().grid.snap);
  EXPECT_TRUE(ActionOf(again, "showGridAction")->isChecked());
  EXPECT_TRUE(ActionOf(again, "snapToGridAction")->isChecked());
}

TEST_F(GridTest, SpacingOutOfRangeIsRefusedWithAMessage)
{
  struct Case {
    std::optional<double> answer;
    double spacing;  // after it
    bool message;
  };
  const Case cases[] = {{0.5, 50, true}, {20000, 50, true},   {std::nullopt, 50, false},
                        {1, 1, false},   {12.5, 12.5, false}, {10000, 10000, false}};
  for (const Case& c : cases) {
    errors.clear();
    grid().spacing = 50;
    numbers = {c.answer};
    Item("gridSpacingAction")->trigger();
    EXPECT_EQ(grid().spacing, c.spacing) << c.answer.value_or(-1);
    ASSERT_EQ(errors.size(), c.message ? 1u : 0u) << c.answer.value_or(-1);
    if (c.message) {
      EXPECT_EQ(errors[0], "The grid spacing must lie between 1 and 10000.");
    }
  }
}

TEST_F(GridTest, TurningSnapOnMovesNothing)
{
  Place({{112, 188}, {333, 71}, {517, 402}});
  const auto before = Positions();
  const QString undo = UndoText();
  Snap(true);
  EXPECT_EQ(Positions(), before);
  EXPECT_EQ(UndoText(), undo);
  Snap(false);
  EXPECT_EQ(Positions(), before);
}

TEST_F(GridTest, NewVerticesLandOnGridPointsAtEveryZoomAndAltPlacesFreely)
{
  Snap(true);
  for (const Landing& c : kLandings) {
    SCOPED_TRACE(c.name);
    SetView(c);
    const int32_t n = g().vertices.size();
    Click(Qt::LeftButton, c.click);
    ASSERT_EQ(g().vertices.size(), n + 1);
    EXPECT_EQ(Positions().back(), std::pair(c.x, c.y));
    Click(Qt::LeftButton, c.click, Qt::AltModifier);
    ASSERT_EQ(g().vertices.size(), n + 2);
    const auto [fx, fy] = Under(c, c.click);
    EXPECT_NEAR(Positions().back().first, fx, 1e-9);
    EXPECT_NEAR(Positions().back().second, fy, 1e-9);
    // In Edges mode the new end vertex of an edge lands there too.
    SetMode(1);
    const QPoint start = OnScreen(scene(), c.x, c.y);
    Click(Qt::LeftButton, start);
    Click(Qt::LeftButton, c.click + QPoint(0, 120));
    ASSERT_EQ(g().vertices.size(), n + 3);
    EXPECT_TRUE(grid().OnGrid(Positions().back().first, Positions().back().second));
    SetMode(0);
  }
}

TEST_F(GridTest, DraggedVertexLandsOnAGridPointAtEveryZoomAndAltPlacesFreely)
{
  for (const Landing& c : kLandings) {
    SCOPED_TRACE(c.name);
    Snap(false);
    SetMode(0);
    SetView(c);
    w.Guard([&] {
      g().SelectAll();
      scene().DeleteSelected();
      g().AddVertex(c.x + 13.3 / c.zoom, c.y - 71.7 / c.zoom);  // off the grid, in sight
      scene().Draw();
    });
    Snap(true);
    SetMode(2);
    const Vertex& v = *g().vertices.vertices[0];
    Drag(OnScreen(scene(), v.x, v.y), c.click);
    EXPECT_EQ(Positions()[0], std::pair(c.x, c.y));
    // Alt: the vertex goes where the pointer is.
    const QPoint free = c.click + QPoint(23, -31);
    Drag(OnScreen(scene(), v.x, v.y), free, Qt::AltModifier);
    const auto [fx, fy] = Under(c, free);
    EXPECT_NEAR(Positions()[0].first, fx, 1e-9);
    EXPECT_NEAR(Positions()[0].second, fy, 1e-9);
  }
}

TEST_F(GridTest, PastedAndImportedPartsLandOnTheGrid)
{
  // Placed off the grid, copied, pasted while snapping: the part keeps its
  // shape and the top left corner of its box lands on a grid point.
  Place({{112, 188}, {160, 230}});
  Snap(true);
  Shortcut(w, Qt::Key_A);
  Shortcut(w, Qt::Key_C);
  Shortcut(w, Qt::Key_V);
  ASSERT_EQ(g().vertices.size(), 4);
  auto p = Positions();
  EXPECT_TRUE(grid().OnGrid(p[2].first, p[2].second));
  EXPECT_EQ(p[3].first - p[2].first, 48);
  EXPECT_EQ(p[3].second - p[2].second, 42);
  // A part on the grid pastes a grid step away, not onto itself.
  Shortcut(w, Qt::Key_C);
  Shortcut(w, Qt::Key_V);
  ASSERT_EQ(g().vertices.size(), 6);
  p = Positions();
  EXPECT_EQ(p[4], std::pair(p[2].first + 50, p[2].second + 50));
  EXPECT_EQ(p[5], std::pair(p[3].first + 50, p[3].second + 50));

  Write("path.txt", "0 1\n1 2\n2 3\n3 0\n");
  answers.push_back(Path("path.txt"));
  Item("importAction")->trigger();
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(g().vertices.size(), 10);
  double left = INFINITY, top = INFINITY;
  for (size_t k = 6; k < 10; ++k) {
    left = std::min(left, Positions()[k].first);
    top = std::min(top, Positions()[k].second);
  }
  EXPECT_TRUE(grid().OnGrid(left, top)) << left << ", " << top;
}

// A drag past a vertex at several zooms: within a few screen pixels of its x
// (then its y) the grabbed vertex takes it, and a guide shows until the release.
TEST_F(GridTest, GuidesShowAndDrawTheDragWithinAFewScreenPixels)
{
  struct Case {
    double zoom;
    double off;  // screen pixels from the other vertex's x or y
    bool drawn;
  };
  const Case cases[] = {{1, 3, true}, {1, 8, false}, {2.5, 4, true}, {2.5, 7, false}, {0.5, 4, true}, {0.5, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    SCOPED_TRACE(c.off);
    SetMode(2);
    w.Guard([&] {
      g().SelectAll();
      scene().DeleteSelected();
      g().AddVertex(200, 150);  // the other one
      g().AddVertex(260, 330);  // dragged
      scene().view.SetZoom(c.zoom);
      scene().view.SetPan(0, 0);
      scene().Draw();
    });
    const Vertex& other = *g().vertices.vertices[0];
    const Vertex& dragged = *g().vertices.vertices[1];
    const QPoint grab = OnScreen(scene(), dragged.x, dragged.y);
    // Upright: near the other's x, well below it.
    const QPoint near = OnScreen(scene(), 200, 300) + QPoint(static_cast<int>(c.off), 0);
    Press(Qt::LeftButton, grab);
    Move(near);
    const auto [px, py] = scene().ToGraph(near.x(), near.y());
    if (c.drawn) {
      EXPECT_EQ(dragged.x, other.x);
      EXPECT_EQ(dragged.y, py);
      ASSERT_EQ(scene().overlays.Guides().size(), 1u);
      EXPECT_EQ(scene().overlays.Guides()[0], (Guide{200, 150, 200, py}));
      // Drawn over the picture between the two.
      const auto [gx, gy] = scene().view.Pixel(200, (150 + py) / 2);
      EXPECT_EQ(Pixel(gx, gy), Rgb(GuideColor));
    } else {
      EXPECT_EQ(dragged.x, px);
      EXPECT_TRUE(scene().overlays.Guides().empty());
    }
    // Level: near the other's y, to its right.
    const QPoint level = OnScreen(scene(), 320, 150) + QPoint(0, static_cast<int>(c.off));
    Move(level);
    const auto [lx, ly] = scene().ToGraph(level.x(), level.y());
    EXPECT_EQ(dragged.x, lx);
    EXPECT_EQ(dragged.y, c.drawn ? other.y : ly);
    EXPECT_EQ(scene().overlays.Guides().size(), c.drawn ? 1u : 0u);
    // Alt: free, no guide.
    Move(level, Qt::AltModifier);
    EXPECT_EQ(dragged.y, ly);
    EXPECT_TRUE(scene().overlays.Guides().empty());
    Move(level);
    Release(Qt::LeftButton, level);
    EXPECT_TRUE(scene().overlays.Guides().empty());
    if (c.drawn) {
      const auto [gx, gy] = scene().view.Pixel(260, 150);
      EXPECT_EQ(Pixel(gx, gy), Rgb(0x00FFFFFF)) << "the guide is gone from the picture";
    }
  }
}

}  // namespace
