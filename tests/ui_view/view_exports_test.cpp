// The exports under a view: the JPEG and the picture on the clipboard show
// the view; "Save as SVG" keeps graph coordinates; the fitted PDF and SVG hold
// the whole graph whatever the view.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ViewDriving.h"
#include "paint/PdfExport.h"
#include "paint/SvgDraw.h"
#include "ui/ExportActions.h"

namespace {

class ViewExports : public UiTest {
protected:
  std::vector<QString> opened;

  void SetUp() override
  {
    w.dialogs.OpenDocument = [this](QWidget*, const QString& name, const std::function<void()>&) {
      opened.push_back(name);
    };
    g().appearance.vertexSize = 12;
    g().appearance.showVertexLabels = true;
    Place({{100, 100}, {700, 160}, {300, 520}, {-50, 40}});
    SetMode(1);
    Click(Qt::LeftButton, {100, 100});
    Click(Qt::LeftButton, {700, 160});
  }

  // Zoomed in about a point and panned sideways.
  void Zoomed()
  {
    Wheel(w, {250, 200}, {0, 360});
    Wheel(w, {250, 200}, {0, -120}, Qt::ShiftModifier);
    ASSERT_TRUE(Settled(w));
    ASSERT_NE(scene().view.Zoom(), 1.0);
  }

  QString Save(const char* action, const QString& name)
  {
    answers.push_back(Path(name));
    ActionOf(w, action)->trigger();
    EXPECT_TRUE(errors.empty());
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromLatin1(f.readAll());
  }
};

// Without the serial number cairo gives each drawing.
QString Drawing(QString svg) { return svg.replace(QRegularExpression("id=\"surface[0-9]+\""), "id=\"surface\""); }

// The page box of a PDF.
QString MediaBox(const QString& pdf)
{
  const auto m = QRegularExpression("/MediaBox\\s*\\[[^\\]]*\\]").match(pdf);
  return m.hasMatch() ? m.captured(0) : QString();
}

TEST_F(ViewExports, SvgKeepsGraphCoordinatesAndTheFittedOneTheWholeGraph)
{
  const QString plain = Drawing(Save("saveSvgAction", "plain.svg"));
  const QString fitted = Drawing(Save("saveFittedSvgAction", "fitted.svg"));
  Zoomed();
  EXPECT_EQ(Drawing(Save("saveSvgAction", "plain-zoomed.svg")), plain);
  EXPECT_EQ(Drawing(Save("saveFittedSvgAction", "fitted-zoomed.svg")), fitted);
  // The fitted drawing is the whole graph's, with the window's margin.
  ExportSvgFitted(g(), Path("direct.svg").toStdString(), ExportActions::FittedMargin);
  QFile direct(Path("direct.svg"));
  ASSERT_TRUE(direct.open(QIODevice::ReadOnly));
  EXPECT_EQ(Drawing(QString::fromLatin1(direct.readAll())), fitted);
  EXPECT_NE(fitted, plain);  // the vertex left of the area is on the fitted page only
}

TEST_F(ViewExports, FittedPdfIsTheWholeGraphsPageAndIsShown)
{
  const QString before = MediaBox(Save("saveFittedPdfAction", "fitted.pdf"));
  ASSERT_FALSE(before.isEmpty());
  Zoomed();
  EXPECT_EQ(MediaBox(Save("saveFittedPdfAction", "fitted-zoomed.pdf")), before);
  ExportPdfFitted(g(), Path("direct.pdf").toStdString(), AreaOf(w)->logicalDpiX(), ExportActions::FittedMargin);
  QFile direct(Path("direct.pdf"));
  ASSERT_TRUE(direct.open(QIODevice::ReadOnly));
  EXPECT_EQ(MediaBox(QString::fromLatin1(direct.readAll())), before);
  // The plain PDF has the drawing area's page instead.
  EXPECT_NE(MediaBox(Save("savePdfAction", "plain.pdf")), before);
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(ViewExports, TheImageAndTheClipboardShowTheView)
{
  const QImage actual = PictureImage(AreaOf(w)->picture);
  Zoomed();
  const QImage zoomed = PictureImage(AreaOf(w)->picture);
  ASSERT_NE(zoomed, actual);
  ActionOf(w, "copyImageAction")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), zoomed);
  Save("saveImageAction", "view.jpg");
  QImage jpeg(Path("view.jpg"));
  ASSERT_EQ(jpeg.size(), zoomed.size());
  // Lossy, but far nearer the zoomed picture than the one at 100 %.
  const auto distance = [&jpeg](const QImage& other) {
    int64_t d = 0;
    for (int y = 0; y < jpeg.height(); y += 3)
      for (int x = 0; x < jpeg.width(); x += 3)
        d += std::abs(qGray(jpeg.pixel(x, y)) - qGray(other.pixel(x, y)));
    return d;
  };
  EXPECT_LT(distance(zoomed) * 4, distance(actual));
}

}  // namespace
