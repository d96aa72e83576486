// The view's controls in the real main window: the wheel zooms about the
// pointer and pans with Shift or sideways, the keys zoom about the centre and
// back to 100 %, the scrollbars follow and pan, a drag with Space held pans in
// every mode; none of it changes the graph or makes an undo step.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <gmock/gmock.h>
#include <tuple>

#include "UiFixture.h"
#include "ViewDriving.h"
#include "ui/ExportActions.h"
#include "ui/ViewControls.h"

namespace {

class ViewControlsTest : public UiTest {
protected:
  void SetUp() override
  {
    g().appearance.vertexSize = 10;
    Place({{100, 100}, {400, 120}, {250, 300}});
    Guard([] {});
  }

  void Guard(const std::function<void()>& f) { w.Guard(f); }
  const View& view() { return scene().view; }
  QString ZoomShown() { return Child<QLabel>(w, "zoomLabel")->text(); }
  // Everything the history and the graph hold, to see that the view changed neither.
  std::tuple<std::vector<std::pair<double, double>>, size_t, size_t> Model()
  {
    return {Positions(), doc.history().Steps(), doc.history().UndoSteps()};
  }
  void ExpectView(const Expected& e)
  {
    EXPECT_NEAR(view().Zoom(), e.zoom, 1e-12);
    EXPECT_NEAR(view().PanX(), e.panX, 1e-9);
    EXPECT_NEAR(view().PanY(), e.panY, 1e-9);
  }
};

TEST_F(ViewControlsTest, TheWheelZoomsAboutThePointerAndKeepsTheGraphPointUnderIt)
{
  const auto model = Model();
  Expected e;
  const QPoint at{317, 211};
  const auto under = scene().ToGraph(at.x(), at.y());
  for (const int notches : {1, 2, -1, -3, -1}) {
    SCOPED_TRACE(notches);
    Wheel(w, at, {0, 120 * notches});
    e.ZoomAbout(e.zoom * std::pow(ViewControls::Step, notches), at.x(), at.y());
    ExpectView(e);
    const auto now = scene().ToGraph(at.x(), at.y());
    EXPECT_NEAR(now.first, under.first, 1e-9);
    EXPECT_NEAR(now.second, under.second, 1e-9);
  }
  EXPECT_EQ(ZoomShown(), "64 %");
  EXPECT_TRUE(Settled(w));
  EXPECT_EQ(Model(), model);
}

TEST_F(ViewControlsTest, ThePreviewComesAtOnceAndTheExactPictureWhenTheWheelRests)
{
  const QImage before = PictureImage(AreaOf(w)->picture);
  Wheel(w, {200, 150}, {0, 240});
  // At once the previewed picture, without waiting for the exact one.
  EXPECT_TRUE(Child<QTimer>(w, "zoomSettle")->isActive());
  const QImage preview = PictureImage(AreaOf(w)->picture);
  EXPECT_NE(preview, before);
  ASSERT_TRUE(Settled(w));
  const QImage exact = PictureImage(AreaOf(w)->picture);
  // The exact picture is the full repaint of the zoomed view.
  scene().fullRepaint = true;
  Guard([this] { scene().Draw(); });
  EXPECT_EQ(PictureImage(AreaOf(w)->picture), exact);
}

TEST_F(ViewControlsTest, TheZoomStaysWithinItsRangeAndTheStatusShowsIt)
{
  EXPECT_EQ(ZoomShown(), "100 %");
  for (int i = 0; i < 30; ++i)
    Wheel(w, {10, 10}, {0, 120});
  EXPECT_DOUBLE_EQ(view().Zoom(), View::MaxZoom);
  EXPECT_EQ(ZoomShown(), "3200 %");
  for (int i = 0; i < 40; ++i)
    Wheel(w, {10, 10}, {0, -120});
  EXPECT_DOUBLE_EQ(view().Zoom(), View::MinZoom);
  EXPECT_EQ(ZoomShown(), "2 %");
  EXPECT_TRUE(Settled(w));
}

TEST_F(ViewControlsTest, ShiftAndTheSidewaysWheelPan)
{
  const auto model = Model();
  Expected e;
  Wheel(w, {50, 50}, {0, -120}, Qt::ShiftModifier);  // a notch down: the view moves right
  e.Drag(-60, 0);
  ExpectView(e);
  Wheel(w, {50, 50}, {240, 0});
  e.Drag(120, 0);
  ExpectView(e);
  EXPECT_FALSE(Child<QTimer>(w, "zoomSettle")->isActive());
  EXPECT_EQ(Model(), model);
}

TEST_F(ViewControlsTest, KeysZoomAboutTheCentreAndCtrl0RestoresTheExactPicture)
{
  const QImage start = PictureImage(AreaOf(w)->picture);
  const auto model = Model();
  const double cx = AreaOf(w)->width() / 2.0, cy = AreaOf(w)->height() / 2.0;
  Expected e;
  struct Row {
    Qt::Key key;
    Qt::KeyboardModifiers m;
    double factor;
  };
  for (const Row& r : {Row{Qt::Key_Equal, Qt::ControlModifier, ViewControls::Step},
                       Row{Qt::Key_Plus, Qt::ControlModifier, ViewControls::Step},
                       Row{Qt::Key_Minus, Qt::ControlModifier, 1 / ViewControls::Step},
                       Row{Qt::Key_Equal, Qt::ControlModifier, ViewControls::Step}}) {
    SCOPED_TRACE(QKeySequence(r.key | r.m).toString().toStdString());
    Shortcut(w, r.key, r.m);
    e.ZoomAbout(e.zoom * r.factor, cx, cy);
    ExpectView(e);
  }
  EXPECT_EQ(ZoomShown(), "156 %");
  Wheel(w, {30, 40}, {0, -120}, Qt::ShiftModifier);
  ASSERT_NE(PictureImage(AreaOf(w)->picture), start);
  Shortcut(w, Qt::Key_0);
  ExpectView(Expected{});
  EXPECT_EQ(PictureImage(AreaOf(w)->picture), start);
  EXPECT_EQ(ZoomShown(), "100 %");
  EXPECT_EQ(Model(), model);
}

TEST_F(ViewControlsTest, FitShowsTheWholeGraphWithAMargin)
{
  Guard([this] { g().AddVertex(3000, -900); });
  ActionOf(w, "fitAction")->trigger();
  const double width = AreaOf(w)->width(), height = AreaOf(w)->height();
  // A disc reaches half its outline (as wide as its radius) beyond the radius.
  const double margin = ViewControls::FitMargin, r = 1.5 * g().appearance.vertexSize * view().Zoom();
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& [x, y] : Positions()) {
    const auto [sx, sy] = view().ToScreen(x, y);
    left = std::min(left, sx - r), right = std::max(right, sx + r);
    top = std::min(top, sy - r), bottom = std::max(bottom, sy + r);
  }
  // The discs fill one side up to the margins and sit in the middle of the other.
  EXPECT_NEAR(left, margin, 1e-6);
  EXPECT_NEAR(right, width - margin, 1e-6);
  EXPECT_NEAR(top, height - bottom, 1e-6);
  EXPECT_GE(top, margin - 1e-6);
  // One vertex alone is centred at the zoom it had.
  Guard([this] {
    g().SelectAll();
    scene().DeleteSelected();
    g().AddVertex(-500, 700);
  });
  const double zoom = view().Zoom();
  ActionOf(w, "fitAction")->trigger();
  EXPECT_DOUBLE_EQ(view().Zoom(), zoom);
  const auto [sx, sy] = view().ToScreen(-500, 700);
  EXPECT_NEAR(sx, width / 2, 1e-6);
  EXPECT_NEAR(sy, height / 2, 1e-6);
}

TEST_F(ViewControlsTest, FitKeepsEveryDiscAndLabelInsideTheMargin)
{
  // Labels reach right and down from the discs; the longest one is furthest
  // right. Whichever labels are shown, all the picture's ink is inside the
  // margin, and comes near it on one side.
  struct Case {
    const char* name;
    bool vertexLabels, edgeLabels;
  };
  for (const Case& c : {Case{"discs", false, false}, Case{"vertex labels", true, false},
                        Case{"edge labels", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    Guard([&] {
      g().appearance.vertexSize = 20;
      g().appearance.fontSize = 14;
      g().appearance.showVertexLabels = c.vertexLabels;
      g().appearance.showEdgeLabels = c.edgeLabels;
      g().vertices.vertices[1]->label = "the label furthest right";
      g().vertices.vertices[2]->label = "17";
      if (g().edges.size() == 0) {
        g().AddEdge(*g().vertices.Get(0), *g().vertices.Get(1));
        g().AddEdge(*g().vertices.Get(1), *g().vertices.Get(2));
      }
      g().edges.labels[1] = "an edge label far out to the right";
    });
    ActionOf(w, "fitAction")->trigger();
    const QImage shown = PictureImage(AreaOf(w)->picture);
    int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
          left = std::min(left, x), right = std::max(right, x + 1);
          top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    ASSERT_GE(right, 0);
    const int margin = static_cast<int>(ViewControls::FitMargin);
    EXPECT_GE(left, margin - 1);
    EXPECT_GE(top, margin - 1);
    EXPECT_LE(right, shown.width() - margin + 1);
    EXPECT_LE(bottom, shown.height() - margin + 1);
    EXPECT_TRUE(std::min(left, shown.width() - right) <= margin + 4 ||
                std::min(top, shown.height() - bottom) <= margin + 4);
  }
}

TEST_F(ViewControlsTest, ScrollbarsSpanTheGraphAndTheVisibleAreaAndPan)
{
  QScrollBar* h = HorizontalOf(w);
  QScrollBar* v = VerticalOf(w);
  const int width = AreaOf(w)->width();
  // The whole graph is in view: nothing to scroll.
  EXPECT_EQ(h->minimum(), 0);
  EXPECT_EQ(h->maximum(), 0);
  EXPECT_EQ(h->pageStep(), width);
  EXPECT_EQ(v->maximum(), 0);
  // An edit far right and above: the range reaches its disc.
  Guard([this] { g().AddVertex(2000, -300); });
  EXPECT_EQ(h->minimum(), 0);
  EXPECT_EQ(h->maximum(), 2010 - width);
  EXPECT_EQ(v->minimum(), -310);
  EXPECT_EQ(v->maximum(), 0);
  EXPECT_EQ(h->value(), 0);
  // Undo and redo: the range follows the graph.
  ActionOf(w, "undoAction")->trigger();
  EXPECT_EQ(h->maximum(), 0);
  EXPECT_EQ(v->minimum(), 0);
  ActionOf(w, "redoAction")->trigger();
  EXPECT_EQ(h->maximum(), 2010 - width);
  // A narrower window: the page is the area's new width.
  w.resize(w.width() - 200, w.height());
  QApplication::processEvents();
  ASSERT_LT(AreaOf(w)->width(), width);
  EXPECT_EQ(h->pageStep(), AreaOf(w)->width());
  EXPECT_EQ(h->maximum(), 2010 - AreaOf(w)->width());
  w.resize(w.width() + 200, w.height());
  QApplication::processEvents();
  ASSERT_EQ(AreaOf(w)->width(), width);
  // Zoom: the range in view pixels at the new zoom, the value the pan.
  Shortcut(w, Qt::Key_Minus);
  EXPECT_EQ(h->maximum(), static_cast<int>(std::ceil(2010 * 0.8)) - width);
  EXPECT_EQ(h->value(), static_cast<int>(std::lround(view().PanX() * 0.8)));
  // Moving the scrollbars pans by their movement, in view pixels.
  const auto model = Model();
  Expected e{view().Zoom(), view().PanX(), view().PanY()};
  h->setValue(h->value() + 300);
  e.Drag(-300, 0);
  v->setValue(v->value() - 100);
  e.Drag(0, 100);
  EXPECT_NEAR(view().PanX(), e.panX, 1e-9);
  EXPECT_NEAR(view().PanY(), e.panY, 1e-9);
  EXPECT_EQ(Model(), model);
  // Panned beyond the graph (Space-drag far left): the range takes the visible area in.
  AreaOf(w)->setFocus();
  QTest::keyPress(&w, Qt::Key_Space);
  Press(Qt::LeftButton, {10, 10});
  Move({900, 10});
  Release(Qt::LeftButton, {900, 10});
  QTest::keyRelease(&w, Qt::Key_Space);
  EXPECT_NEAR(h->value(), h->minimum(), 1);
  EXPECT_EQ(h->minimum(), static_cast<int>(std::floor(view().PanX() * view().Zoom())));
}

// A drag with Space held pans in every mode: the graph, the selection and the
// history stay, and the press reaches no tool.
TEST_F(ViewControlsTest, ASpaceDragPansInEveryModeAndLeavesTheGraph)
{
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    SetMode(mode);
    const auto model = Model();
    const IndexList selection = g().selection;
    Expected e{view().Zoom(), view().PanX(), view().PanY()};
    AreaOf(w)->setFocus();
    QTest::keyPress(&w, Qt::Key_Space);
    EXPECT_EQ(AreaOf(w)->cursor().shape(), Qt::OpenHandCursor);
    Press(Qt::LeftButton, {100, 100});  // on vertex 0
    EXPECT_EQ(AreaOf(w)->cursor().shape(), Qt::ClosedHandCursor);
    Move({130, 80});
    Move({170, 60});
    // Space let go before the button: the drag still pans to its end.
    QTest::keyRelease(&w, Qt::Key_Space);
    Move({180, 65});
    Release(Qt::LeftButton, {180, 65});
    e.Drag(80, -35);
    EXPECT_NEAR(view().PanX(), e.panX, 1e-9);
    EXPECT_NEAR(view().PanY(), e.panY, 1e-9);
    EXPECT_EQ(Model(), model);
    EXPECT_EQ(g().selection, selection);
    EXPECT_EQ(scene().startVertex, nullptr);
    EXPECT_EQ(AreaOf(w)->cursor().shape(), Qt::ArrowCursor);
  }
  // Without Space a press is the tool's again: a new vertex under the pointer.
  SetMode(0);
  Click(Qt::LeftButton, {500, 400});
  ASSERT_EQ(g().vertices.size(), 4);
  const Expected e{view().Zoom(), view().PanX(), view().PanY()};
  EXPECT_NEAR(g().vertices.Get(3)->x, e.At(500, 400).first, 1e-9);
  EXPECT_NEAR(g().vertices.Get(3)->y, e.At(500, 400).second, 1e-9);
}

TEST_F(ViewControlsTest, SpaceOutsideTheDrawingAreaIsLeftToTheFocusedControl)
{
  Child<QWidget>(w, "modeSwitch")->setFocus();
  QTest::keyPress(&w, Qt::Key_Space);
  QTest::keyRelease(&w, Qt::Key_Space);
  Press(Qt::LeftButton, {600, 500});
  Release(Qt::LeftButton, {600, 500});
  EXPECT_EQ(g().vertices.size(), 4);  // the press added a vertex: no pan was on
}

TEST_F(ViewControlsTest, GeneratorsBuildAroundTheVisibleCentre)
{
  Wheel(w, {100, 80}, {0, -240});
  Wheel(w, {100, 80}, {0, 120}, Qt::ShiftModifier);
  ASSERT_TRUE(Settled(w));
  const Rect shown = scene().VisibleArea();
  const int32_t before = g().vertices.size();
  Child<QLineEdit>(algo, "cycleRadius")->setText("100");
  QTest::mouseClick(Child<QPushButton>(algo, "cycleGenerate"), Qt::LeftButton);
  ASSERT_TRUE(errors.empty());
  ASSERT_GT(g().vertices.size(), before);
  double sx = 0, sy = 0;
  for (int32_t i = before; i < g().vertices.size(); ++i) {
    sx += g().vertices.Get(i)->x;
    sy += g().vertices.Get(i)->y;
  }
  const double n = g().vertices.size() - before;
  EXPECT_NEAR(sx / n, (shown.left + shown.right) / 2, 1e-6);
  EXPECT_NEAR(sy / n, (shown.top + shown.bottom) / 2, 1e-6);
}

}  // namespace

namespace {

// After a zoom by the keys the tool sees the pointer over its new graph point:
// the nearest edge changes without a move of the mouse.
TEST_F(UiTest, AZoomByTheKeysUpdatesWhatIsUnderThePointer)
{
  g().appearance.vertexSize = 10;
  Place({{100, 100}, {400, 100}, {100, 400}, {400, 400}});
  w.Guard([this] {
    g().edges.Add("", 0, 1);
    g().edges.Add("", 2, 3);
  });
  SetMode(1);
  const QPoint c(AreaOf(w)->width() / 2, AreaOf(w)->height() / 2);
  // Nearer the upper edge than the lower at 100 %, farther once zoomed in about the centre.
  ASSERT_GT(c.y(), 300);
  const QPoint p(c.x() - 30, 250 - (c.y() - 250) / 8);
  QTest::mouseMove(AreaOf(w), p);
  ASSERT_TRUE(AreaOf(w)->underMouse());
  ASSERT_EQ(scene().highlightedEdge, 0);
  Shortcut(w, Qt::Key_Equal);
  const auto [gx, gy] = scene().ToGraph(p.x(), p.y());
  ASSERT_GT(gy, 250);  // nearer the lower edge now
  EXPECT_EQ(scene().highlightedEdge, 1);
  Shortcut(w, Qt::Key_0);
  EXPECT_EQ(scene().highlightedEdge, 0);
}

}  // namespace
