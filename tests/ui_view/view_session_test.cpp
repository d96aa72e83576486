// A session in the real main window under a view: fit, wheel zoom, Space-drag
// and scrollbar pans, then edits at zoomed points (a vertex, an edge, a drag,
// a rectangle selection) and their undo. Two windows get the same events, one
// painting in full; after every event the pictures and the models agree, and
// the model holds the graph coordinates worked out from the user's actions.
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "Screen.h"  // Compare
#include "TwinWindow.h"
#include "ViewDriving.h"
#include "generators/Generators.h"
#include "model/Random.h"
#include "ui/ExportActions.h"
#include "ui/ViewControls.h"

namespace {

struct Window : TwinWindow {
  Window(bool full, int left) : TwinWindow(full, left, 20251221) {}

  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton)
  {
    held |= b;
    Send(QEvent::MouseButtonPress, b, p);
  }
  void Move(QPoint p) { Send(QEvent::MouseMove, Qt::NoButton, p); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
  {
    held &= ~Qt::MouseButtons(b);
    Send(QEvent::MouseButtonRelease, b, p);
  }
  void Click(QPoint p)
  {
    Press(p);
    Release(p);
  }
  void Mode(int mode) { QTest::mouseClick(ModesOf(w)->findChildren<QRadioButton*>().at(mode), Qt::LeftButton); }
  void SpaceDrag(QPoint from, QPoint to)
  {
    // Keys go to the active window's focus.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    AreaOf(w)->setFocus();
    QTest::keyPress(&w, Qt::Key_Space);
    Press(from);
    Move((from + to) / 2);
    Move(to);
    Release(to);
    QTest::keyRelease(&w, Qt::Key_Space);
  }
};

using Model = std::tuple<std::vector<std::tuple<double, double, std::string>>,
                         std::vector<std::tuple<int32_t, int32_t, std::string>>, IndexList>;

Model Take(const Graph& g)
{
  Model m;
  for (const VertexPtr& v : g.vertices.vertices)
    std::get<0>(m).emplace_back(v->x, v->y, v->label);
  std::get<1>(m) = EdgesOf(g);
  std::get<2>(m) = g.selection;
  return m;
}

class ViewSession : public ::testing::Test {
protected:
  Window full{true, 0}, cached{false, 1110};
  int done = 0;

  Graph& g() { return cached.doc.graph(); }
  Scene& scene() { return cached.doc.scene(); }

  // The same action in both windows, then the check.
  void Both(const std::string& what, const std::function<void(Window&)>& act)
  {
    ++done;
    act(full);
    act(cached);
    SCOPED_TRACE("event " + std::to_string(done) + ": " + what);
    EXPECT_TRUE(full.errors.empty());
    EXPECT_TRUE(cached.errors.empty());
    ASSERT_EQ(Take(full.doc.graph()), Take(cached.doc.graph()));
    const View& a = full.doc.scene().view;
    const View& b = cached.doc.scene().view;
    ASSERT_EQ(std::tuple(a.Zoom(), a.PanX(), a.PanY()), std::tuple(b.Zoom(), b.PanX(), b.PanY()));
    const FrameDiff d = Compare(AreaOf(full.w)->picture, AreaOf(cached.w)->picture);
    ASSERT_LE(d.max, 1) << d.pixels << " pixels differ, the most at (" << d.x << ", " << d.y << ")";
  }

  void ExpectView(const Expected& e)
  {
    EXPECT_NEAR(scene().view.Zoom(), e.zoom, 1e-12);
    EXPECT_NEAR(scene().view.PanX(), e.panX, 1e-9);
    EXPECT_NEAR(scene().view.PanY(), e.panY, 1e-9);
  }
};

TEST_F(ViewSession, ZoomPanFitThenEditAndUndoPaintAsTheFullRepaint)
{
  for (Window* t : {&full, &cached}) {
    t->doc.graph().appearance.vertexSize = 12;
    t->doc.graph().appearance.showVertexLabels = true;
    t->w.Guard([t] { generators::RandomGnm(t->doc.graph(), t->doc.FamilySite(), 80, 200, 1600, 1000); });
  }
  Both("generated", [](Window&) {});
  const Model generated = Take(g());
  const QImage actual = PictureImage(AreaOf(cached.w)->picture);

  Both("fit", [](Window& t) { ActionOf(t.w, "fitAction")->trigger(); });
  ASSERT_LT(scene().view.Zoom(), 1.0);  // the graph is larger than the area
  Expected e{scene().view.Zoom(), scene().view.PanX(), scene().view.PanY()};

  const QPoint at{420, 260};
  Both("wheel", [at](Window& t) {
    Wheel(t.w, at, {0, 120});
    Wheel(t.w, at, {0, 240});
    ASSERT_TRUE(Settled(t.w));
  });
  e.ZoomAbout(e.zoom * std::pow(ViewControls::Step, 3), at.x(), at.y());
  ExpectView(e);

  Both("space drag", [](Window& t) { t.SpaceDrag({500, 400}, {430, 350}); });
  e.Drag(-70, -50);
  ExpectView(e);
  Both("scrollbar", [](Window& t) { HorizontalOf(t.w)->setValue(HorizontalOf(t.w)->value() + 40); });
  e.Drag(-40, 0);
  ExpectView(e);
  ASSERT_EQ(Take(g()), generated);  // the view changed, the graph did not

  // A new vertex lands at the graph point under the pointer.
  const size_t before = cached.doc.history().UndoSteps();
  const QPoint p{123, 234};
  Both("vertex", [p](Window& t) { t.Click(p); });
  ASSERT_EQ(g().vertices.size(), 81);
  const Vertex& added = *g().vertices.Get(80);
  EXPECT_NEAR(added.x, e.At(p.x(), p.y()).first, 1e-9);
  EXPECT_NEAR(added.y, e.At(p.x(), p.y()).second, 1e-9);

  // An edge from it to vertex 0, each pressed where it shows.
  const int32_t edges = g().edges.size();
  const QPoint zero = OnScreen(scene(), g().vertices.Get(0)->x, g().vertices.Get(0)->y);
  Both("edges mode", [](Window& t) { t.Mode(1); });
  Both("edge start", [p](Window& t) { t.Click(p); });
  Both("rubber band", [zero](Window& t) { t.Move(zero + QPoint(30, 10)); });
  Both("edge end", [zero](Window& t) { t.Click(zero); });
  ASSERT_EQ(g().edges.size(), edges + 1);
  EXPECT_THAT(EdgesOf(g()).back(), ::testing::FieldsAre(0, 80, ::testing::_));

  // A drag moves the vertex by the pointer's movement in graph units.
  Both("select mode", [](Window& t) { t.Mode(2); });
  const double x0 = added.x, y0 = added.y;
  Both("grab", [p](Window& t) { t.Press(p); });
  Both("drag", [p](Window& t) { t.Move(p + QPoint(30, 20)); });
  Both("drop", [p](Window& t) { t.Release(p + QPoint(50, 40)); });
  EXPECT_NEAR(added.x - x0, 30 / e.zoom, 1e-9);
  EXPECT_NEAR(added.y - y0, 20 / e.zoom, 1e-9);

  // A rectangle selects the vertices it shows.
  const QRect box{QPoint(200, 120), QPoint(600, 420)};
  Both("rectangle", [box](Window& t) {
    t.Press(box.topLeft());
    t.Move(box.center());
    t.Move(box.bottomRight());
  });
  Both("rectangle done", [box](Window& t) { t.Release(box.bottomRight()); });
  IndexList inside;
  for (int32_t i = 0; i < g().vertices.size(); ++i) {
    const auto [sx, sy] = scene().view.ToScreen(g().vertices.Get(i)->x, g().vertices.Get(i)->y);
    if (sx >= box.left() && sx <= box.right() + 1 && sy >= box.top() && sy <= box.bottom() + 1)
      inside.push_back(i);
  }
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(g().selection, inside);

  // Undo takes back the edits, not the view.
  while (cached.doc.history().UndoSteps() > before)
    Both("undo", [](Window& t) { Shortcut(t.w, Qt::Key_Z); });
  EXPECT_EQ(std::get<0>(Take(g())), std::get<0>(generated));
  EXPECT_EQ(std::get<1>(Take(g())), std::get<1>(generated));
  ExpectView(e);

  // Back to 100 %: the very picture of the start.
  Both("actual size", [](Window& t) { Shortcut(t.w, Qt::Key_0); });
  EXPECT_EQ(PictureImage(AreaOf(cached.w)->picture), actual);
}

}  // namespace
