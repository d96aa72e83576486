// Dragging a scrollbar's handle with the mouse, as the user does: after every
// drag the handle stays where it was let go, its range and page agree with
// the view, and dragging it back brings the view back.
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "ViewDriving.h"

namespace {

// The handle's place in the bar, as the bar's style draws it.
QRect Handle(const QScrollBar& bar)
{
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  if (bar.orientation() == Qt::Horizontal)
    opt.state |= QStyle::State_Horizontal;
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
}

QRect Groove(const QScrollBar& bar)
{
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.orientation = bar.orientation();
  if (bar.orientation() == Qt::Horizontal)
    opt.state |= QStyle::State_Horizontal;
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, &bar);
}

void SendTo(QScrollBar& bar, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
  QMouseEvent e(type, QPointF(p), bar.mapToGlobal(QPointF(p)), Qt::LeftButton, held, {});
  QApplication::sendEvent(&bar, &e);
}

class ScrollbarDrag : public UiTest {
protected:
  QScrollBar& bar() { return *HorizontalOf(w); }

  // Presses the handle's middle, moves by dx in steps and lets go.
  void Drag(int dx)
  {
    const QPoint from = Handle(bar()).center();
    SendTo(bar(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int s = 1; s <= 8; ++s)
      SendTo(bar(), QEvent::MouseMove, from + QPoint(dx * s / 8, 0), Qt::LeftButton);
    SendTo(bar(), QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    QApplication::processEvents();
  }

  // The bar as the view is: the value is the pan in view pixels, the page the
  // area's width, the handle inside its groove and shorter than it.
  void ExpectAgrees()
  {
    const View& v = scene().view;
    EXPECT_NEAR(bar().value(), v.PanX() * v.Zoom(), 1);
    EXPECT_LE(bar().minimum(), bar().value());
    EXPECT_GE(bar().maximum(), bar().value());
    EXPECT_EQ(bar().pageStep(), AreaOf(w)->width());
    const QRect handle = Handle(bar()), groove = Groove(bar());
    EXPECT_TRUE(groove.contains(handle)) << handle.left() << ".." << handle.right();
    EXPECT_LT(handle.width(), groove.width());
  }
};

}  // namespace

// The graph starts right of the view's left edge and reaches far beyond its
// right one; at 100 % and zoomed in.
TEST_F(ScrollbarDrag, TheHandleStaysWhereItIsLetGoAndDraggingBackReturns)
{
  g().appearance.vertexSize = 10;
  Place({{120, 100}, {400, 300}});
  w.Guard([this] { g().AddVertex(3000, 200); });
  for (const int notches : {0, 2}) {
    SCOPED_TRACE(notches);
    if (notches) {
      Wheel(w, {300, 200}, {0, 120 * notches});
      ASSERT_TRUE(Settled(w));
    }
    for (const int dx : {200, 369, 60}) {
      SCOPED_TRACE(dx);
      ExpectAgrees();
      const double pan = scene().view.PanX();
      const QRect before = Handle(bar());
      Drag(dx);
      ExpectAgrees();
      EXPECT_NEAR(Handle(bar()).left(), before.left() + dx, 1);
      EXPECT_GT(scene().view.PanX(), pan);
      Drag(-dx);
      ExpectAgrees();
      EXPECT_NEAR(Handle(bar()).left(), before.left(), 1);
      // Back to where it was, within what one pixel of the handle stands for.
      const double perPixel =
          (bar().maximum() - bar().minimum() + bar().pageStep()) / static_cast<double>(Groove(bar()).width());
      EXPECT_NEAR(scene().view.PanX() * scene().view.Zoom(), pan * scene().view.Zoom(), std::max(1.0, perPixel));
    }
  }
}
