// The drawing area repaints only what changed since it last showed the picture,
// and what it shows is then exactly the picture.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

// Notes the parts of a widget that were repainted.
class PaintSpy : public QObject {
public:
  QRegion painted;
  int events = 0;

protected:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++events;
    }
    return false;
  }
};

int64_t Area(const QRegion& r)
{
  int64_t a = 0;
  for (const QRect& b : r)
    a += int64_t{b.width()} * b.height();
  return a;
}

class PartialRepaintTest : public UiTest {
protected:
  PaintSpy spy;

  void SetUp() override
  {
    // A grid of vertices, each joined to its right and lower neighbours.
    const int cols = 12, rows = 8;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x)
        g().AddVertex(40 + x * 70, 40 + y * 70);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < cols; ++x) {
        const int i = y * cols + x;
        if (x + 1 < cols)
          g().edges.Add("", i, i + 1);
        if (y + 1 < rows)
          g().edges.Add("", i, i + cols);
      }
    g().appearance.vertexSize = 10;  // small enough that the edges show between the vertices
    g().appearance.showVertexLabels = true;
    SetMode(1);
    Move({5, 5});  // paints the whole picture
    QApplication::processEvents();
    AreaOf(w)->installEventFilter(&spy);
  }

  // After one event: some of the area was repainted, less than a quarter of it
  // when partial, and the screen shows exactly the picture.
  void ExpectShown(const std::string& what, bool partial = true)
  {
    SCOPED_TRACE(what);
    spy.painted = QRegion();
    spy.events = 0;
    QApplication::processEvents();
    Picture& pic = AreaOf(w)->picture;
    const int64_t whole = int64_t{pic.PictureWidth()} * pic.PictureHeight();
    EXPECT_GT(spy.events, 0);
    EXPECT_GT(Area(spy.painted), 0);
    if (partial) {
      EXPECT_LT(Area(spy.painted) * 4, whole);
    }

    const QImage picture =
        QImage(pic.Data(), pic.PictureWidth(), pic.PictureHeight(), pic.Stride(), QImage::Format_ARGB32_Premultiplied)
            .convertToFormat(QImage::Format_RGB32);
    const QPoint at = AreaOf(w)->mapTo(&w, QPoint(0, 0));
    const QImage shown = w.screen()
                             ->grabWindow(w.winId(), at.x(), at.y(), picture.width(), picture.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    int64_t differ = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        differ += shown.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differ, 0);
  }
};

TEST_F(PartialRepaintTest, SmallChangesRepaintPartOfTheAreaAndShowThePicture)
{
  ASSERT_GE(AreaOf(w)->width(), 800);
  ASSERT_GE(AreaOf(w)->height(), 540);
  // Edges mode: the edge nearest the pointer is highlighted.
  Move({495, 320});
  ExpectShown("edge highlighted");
  Move({75, 40});
  ExpectShown("another edge highlighted");
  Move({40, 75});
  ExpectShown("a crossing edge highlighted");
  // A pending edge: its rubber band follows the pointer.
  Press(Qt::LeftButton, {250, 250});
  ExpectShown("start vertex");
  Move({270, 280});
  ExpectShown("rubber band");
  Move({300, 260});
  ExpectShown("rubber band moved");
  Release(Qt::LeftButton, {300, 260});
  Click(Qt::RightButton, {300, 260});  // cancels the pending edge
  Move({305, 305});
  ExpectShown("rubber band gone");
  // Select mode: a vertex grabbed and dragged a few steps, a small selector.
  SetMode(2);
  QApplication::processEvents();
  Press(Qt::LeftButton, {460, 320});
  ExpectShown("vertex grabbed");
  // The first step of a drag may repaint more: the still edges are set aside.
  Move({470, 330}, {});
  ExpectShown("first drag step", false);
  Move({490, 300}, {});
  ExpectShown("another drag step");
  Release(Qt::LeftButton, {490, 300});
  Press(Qt::LeftButton, {600, 500});
  ExpectShown("selection cleared");
  Move({640, 530}, {});
  ExpectShown("selector");
  Move({660, 520}, {});
  ExpectShown("selector moved");
}

}  // namespace
