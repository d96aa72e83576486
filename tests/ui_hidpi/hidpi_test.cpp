// The main window on a screen with a scale factor of 2: the picture has two
// pixels per logical pixel each way, drawn at the view's ratio, shown one
// picture pixel per device pixel; the pointer stays in logical pixels.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/ExportActions.h"

namespace {

// Read by the QApplication that main makes after every static initialisation.
const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

class HiDpi : public UiTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(scaled);
    ASSERT_DOUBLE_EQ(AreaOf(w)->devicePixelRatioF(), 2.0);
    g().appearance.vertexSize = 10;
    Place({{100, 100}, {400, 130}, {250, 301}});
    SetMode(1);
    Click(Qt::LeftButton, {100, 100});
    Click(Qt::LeftButton, {400, 130});
    Move({260, 118});
  }
};

TEST_F(HiDpi, ThePictureHasDevicePixelsAndTheViewItsRatio)
{
  Picture& pic = AreaOf(w)->picture;
  EXPECT_DOUBLE_EQ(scene().view.Ratio(), 2.0);
  EXPECT_DOUBLE_EQ(pic.Ratio, 2.0);
  EXPECT_EQ(pic.Width, AreaOf(w)->width());
  EXPECT_EQ(pic.PictureWidth(), 2 * AreaOf(w)->width());
  EXPECT_EQ(pic.PictureHeight(), 2 * AreaOf(w)->height());
  // Logical pointer positions: the vertices are where they were clicked, the edge between them.
  EXPECT_EQ(Positions(), (std::vector<std::pair<double, double>>{{100, 100}, {400, 130}, {250, 301}}));
  ASSERT_EQ(g().edges.size(), 1);
  // The vertex centre in device pixels shows its fill.
  EXPECT_EQ(Pixel(2 * 250, 2 * 301), Rgb(g().appearance.vertexFillColor));
}

TEST_F(HiDpi, TheScreenShowsThePictureCrispAndTheCachedPaintingIsExact)
{
  // Every change shown: what the widget shows is the picture, pixel for pixel.
  QApplication::processEvents();
  const QImage picture = PictureImage(AreaOf(w)->picture);
  const QImage shown = AreaOf(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), picture.size());
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  QImage plain = shown;
  plain.setDevicePixelRatio(1.0);
  EXPECT_EQ(plain, picture);
  // The full repaint paints the same picture.
  scene().fullRepaint = true;
  w.Guard([this] { scene().Draw(); });
  EXPECT_EQ(PictureImage(AreaOf(w)->picture), picture);
}

}  // namespace
