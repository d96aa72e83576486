// The canvas on a real picture: line widths, crisp thin lines, boxes, ellipses, text.
#include <gtest/gtest.h>

#include <cairo.h>

#include <utility>
#include <vector>

#include "Pixels.h"
#include "render/Picture.h"

namespace {

constexpr int32_t Blue = 0x00FF0000;
constexpr int32_t Red = 0x000000FF;
constexpr int32_t Yellow = 0x0000FFFF;

Picture& Sized(Picture& img, int32_t w, int32_t h)
{
  img.Width = w;
  img.Height = h;
  return img;
}

// A white picture and its canvas.
struct picture {
  Picture img;
  Canvas& c;
  explicit picture(int32_t w = 200, int32_t h = 120) : c(Sized(img, w, h).canvas()) {}
  int32_t At(int32_t x, int32_t y) { return Pixel(img, x, y); }
};

// Rows (or columns) of a horizontal (vertical) line that are fully lit.
TEST(canvas, ThinAndEvenLinesLightExactlyTheirPixels)
{
  struct Case {
    int32_t width;
    int32_t first, last;  // rows lit by a line at y = 50
  };
  for (Case k : {Case{0, 50, 50}, Case{1, 50, 50}, Case{3, 49, 51}, Case{4, 48, 51}, Case{10, 45, 54}}) {
    SCOPED_TRACE(k.width);
    picture p;
    p.c.PenColor(Blue);
    p.c.PenWidth(k.width);
    p.c.MoveTo(20, 50);
    p.c.LineTo(120, 50);
    for (int32_t y = k.first; y <= k.last; ++y)
      EXPECT_EQ(p.At(70, y), Blue) << y;
    EXPECT_EQ(p.At(70, k.first - 1), White);
    EXPECT_EQ(p.At(70, k.last + 1), White);
    // The same for a column.
    p.c.MoveTo(150, 10);
    p.c.LineTo(150, 110);
    for (int32_t x = k.first + 100; x <= k.last + 100; ++x)
      EXPECT_EQ(p.At(x, 60), Blue) << x;
    EXPECT_EQ(p.At(k.first + 99, 60), White);
    EXPECT_EQ(p.At(k.last + 101, 60), White);
  }
}

TEST(canvas, OnePixelLineCoversBothEndPixelsAndNoMore)
{
  picture p;
  p.c.PenColor(Red);
  p.c.PenWidth(0);
  p.c.MoveTo(20, 30);
  p.c.LineTo(40, 30);
  EXPECT_EQ(p.At(20, 30), Red);
  EXPECT_EQ(p.At(40, 30), Red);
  EXPECT_EQ(p.At(19, 30), White);
  EXPECT_EQ(p.At(41, 30), White);
  EXPECT_EQ(CountColor(p.img, Red), 21);
  EXPECT_EQ(CountColor(p.img, White), 200 * 120 - 21);
}

TEST(canvas, NegativePenWidthKeepsThePreviousOne)
{
  picture p;
  p.c.PenWidth(4);
  p.c.PenWidth(-3);
  EXPECT_EQ(p.c.PenWidth(), 4);
  p.c.PenWidth(0);
  p.c.PenWidth(-1);
  EXPECT_EQ(p.c.PenWidth(), 0);
  p.c.PenColor(Blue);
  p.c.MoveTo(20, 50);
  p.c.LineTo(120, 50);
  EXPECT_EQ(p.At(70, 50), Blue);
  EXPECT_EQ(p.At(70, 49), White);
  EXPECT_EQ(p.At(70, 51), White);
}

TEST(canvas, LineEndBecomesTheCurrentPosition)
{
  picture p;
  p.c.PenColor(Blue);
  p.c.PenWidth(1);
  p.c.MoveTo(10, 10);
  p.c.LineTo(60, 10);
  EXPECT_EQ(p.c.PenPosX(), 60);
  EXPECT_EQ(p.c.PenPosY(), 10);
  p.c.LineTo(60, 90);
  EXPECT_EQ(p.At(60, 50), Blue);
  EXPECT_EQ(p.At(59, 50), White);
  EXPECT_EQ(p.At(61, 50), White);
}

TEST(canvas, WideLinesHaveRoundEnds)
{
  picture p;
  p.c.PenColor(Blue);
  p.c.PenWidth(10);
  p.c.MoveTo(50, 50);
  p.c.LineTo(100, 50);
  EXPECT_EQ(p.At(46, 50), Blue);   // the cap reaches 5 pixels beyond the end
  EXPECT_EQ(p.At(45, 45), White);  // a square end would cover this corner
  EXPECT_EQ(p.At(104, 54), White);
}

TEST(canvas, RectangleCoversItsIntegerBoxWithTheOutlineOnItsBorder)
{
  picture p;
  p.c.BrushColor(Red);
  p.c.PenColor(Blue);
  p.c.PenWidth(1);
  p.c.Rectangle(30, 20, 10, 40);  // corners in any order
  for (int32_t x = 10; x < 30; ++x) {
    EXPECT_EQ(p.At(x, 20), Blue);
    EXPECT_EQ(p.At(x, 39), Blue);
    EXPECT_EQ(p.At(x, 19), White);
    EXPECT_EQ(p.At(x, 40), White);
  }
  for (int32_t y = 21; y < 39; ++y) {
    EXPECT_EQ(p.At(10, y), Blue);
    EXPECT_EQ(p.At(29, y), Blue);
    EXPECT_EQ(p.At(9, y), White);
    EXPECT_EQ(p.At(30, y), White);
    for (int32_t x = 11; x < 29; ++x)
      ASSERT_EQ(p.At(x, y), Red);
  }
}

TEST(canvas, EllipseOutlineIsCentredOnTheInscribedEdge)
{
  picture p(200, 200);
  p.c.BrushColor(Yellow);
  p.c.PenColor(Blue);
  p.c.PenWidth(20);
  p.c.Ellipse(40, 40, 140, 140);  // centre (90, 90), radius 50: pen from 40 to 60
  struct Sample {
    int32_t dx;
    int32_t color;
  };
  for (Sample s : {Sample{0, Yellow}, Sample{37, Yellow}, Sample{42, Blue}, Sample{57, Blue}, Sample{61, White}}) {
    SCOPED_TRACE(s.dx);
    EXPECT_EQ(p.At(90 + s.dx, 90), s.color);  // pixel 90 + dx spans dx .. dx + 1
    EXPECT_EQ(p.At(89 - s.dx, 90), s.color);
    EXPECT_EQ(p.At(90, 90 + s.dx), s.color);
    EXPECT_EQ(p.At(90, 89 - s.dx), s.color);
  }
  // A box wider than high gives an ellipse, filled inside.
  p.c.PenWidth(1);
  p.c.Ellipse(110, 170, 190, 190);
  EXPECT_EQ(p.At(150, 180), Yellow);
  EXPECT_EQ(p.At(115, 180), Yellow);
  EXPECT_EQ(p.At(150, 165), White);
  EXPECT_EQ(p.At(111, 171), White);
}

TEST(canvas, DashedAndDottedLinesFromTheirStart)
{
  // A level line from x = 20 to 220: the runs of fully lit pixels on its
  // middle row, the first run and the gap after it.
  struct Case {
    LineDash dash;
    int32_t width;
    int runs;
    int32_t first, length, gap;  // -1: not checked
  };
  const Case cases[] = {
      {LineDash::Solid, 4, 1, -1, -1, -1},
      {LineDash::Dashed, 0, 20, 20, 6, 4},  // thin pens dash as two-pixel ones
      {LineDash::Dashed, 1, 20, 20, 6, 4},
      {LineDash::Dashed, 4, 10, 20, 12, 8},  // three widths on, two off, from the line's start
      {LineDash::Dashed, 7, 6, 20, 21, 14},
      {LineDash::Dotted, 1, 67, 20, 1, 2},    // single pixels
      {LineDash::Dotted, 8, 13, -1, -1, -1},  // round dots two widths apart
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(k.dash) << " width " << k.width);
    picture p(260, 100);
    p.c.PenColor(Blue);
    p.c.PenWidth(k.width);
    p.c.PenDash(k.dash);
    p.c.MoveTo(20, 50);
    p.c.LineTo(220, 50);
    std::vector<std::pair<int32_t, int32_t>> runs;  // start, length
    for (int32_t x = 0; x < 260; ++x)
      if (p.At(x, 50) == Blue) {
        if (runs.empty() || runs.back().first + runs.back().second != x)
          runs.push_back({x, 0});
        ++runs.back().second;
      }
    ASSERT_EQ(static_cast<int>(runs.size()), k.runs);
    if (k.first >= 0) {
      EXPECT_EQ(runs[0].first, k.first);
      EXPECT_EQ(runs[0].second, k.length);
      EXPECT_EQ(runs[1].first - runs[0].first - runs[0].second, k.gap);
    }
  }
  // Shapes after a dashed line are outlined whole.
  picture p;
  p.c.PenDash(LineDash::Dashed);
  p.c.PenColor(Blue);
  p.c.PenWidth(2);
  p.c.Rectangle(10, 10, 110, 60);
  for (int32_t x = 10; x < 110; ++x)
    ASSERT_EQ(p.At(x, 10), Blue) << x;
}

TEST(canvas, DiamondHasItsCornersAtTheMiddlesOfTheBoxSides)
{
  picture p(200, 200);
  p.c.BrushColor(Yellow);
  p.c.PenColor(Blue);
  p.c.PenWidth(20);
  p.c.Diamond(40, 40, 140, 140);  // centre (90, 90), half diagonal 50
  struct Sample {
    int32_t dx, dy;
    int32_t color;
  };
  // The pen's band: 10 either side of the sides |dx| + |dy| = 50, which is
  // 50 ± 10·√2 in |dx| + |dy| (the mitred corners reach as far).
  for (Sample s : {Sample{0, 0, Yellow}, Sample{30, 0, Yellow}, Sample{45, 0, Blue}, Sample{62, 0, Blue},
                   Sample{66, 0, White}, Sample{0, -62, Blue}, Sample{15, 15, Yellow}, Sample{20, 20, Blue},
                   Sample{30, 30, Blue}, Sample{33, 33, White}}) {
    SCOPED_TRACE(testing::Message() << s.dx << "," << s.dy);
    EXPECT_EQ(p.At(90 + s.dx, 90 + s.dy), s.color);
    EXPECT_EQ(p.At(89 - s.dx, 89 - s.dy), s.color);
  }
  // A flat box draws the flat ellipse's line.
  picture q(200, 200), r(200, 200);
  for (picture* x : {&q, &r}) {
    x->c.PenColor(Blue);
    x->c.PenWidth(6);
  }
  q.c.Diamond(20, 50, 180, 50);
  r.c.Ellipse(20, 50, 180, 50);
  EXPECT_TRUE(SamePixels(q.img, r.img));
  EXPECT_EQ(q.At(100, 50), Blue);
}

TEST(canvas, DegenerateShapesLeaveTheContextUsable)
{
  picture p;
  p.c.PenColor(Blue);
  p.c.PenWidth(3);
  p.c.Ellipse(50, 50, 50, 50);
  p.c.Ellipse(60, 50, 80, 50);
  p.c.Rectangle(10, 10, 10, 10);
  EXPECT_EQ(cairo_status(p.c.Context()), CAIRO_STATUS_SUCCESS);
  p.c.MoveTo(0, 100);
  p.c.LineTo(199, 100);
  EXPECT_EQ(p.At(100, 100), Blue);
  EXPECT_EQ(p.At(70, 50), Blue);
}

TEST(canvas, LinesToFarPointsKeepTheirDirection)
{
  picture p;
  p.c.PenColor(Blue);
  p.c.PenWidth(4);
  p.c.MoveTo(100, 100);
  p.c.LineTo(100 + 2000000000, 100 - 2000000000);
  p.c.MoveTo(100, 100);
  p.c.LineTo(INT32_MIN, 100);
  EXPECT_EQ(p.At(150, 50), Blue);  // on the diagonal up to the right
  EXPECT_EQ(p.At(10, 100), Blue);
  EXPECT_EQ(p.At(150, 100), White);
  EXPECT_EQ(p.At(50, 50), White);
}

// Bounds of the pixels that differ from white.
struct Box {
  int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};

Box Painted(Picture& img)
{
  Box b;
  for (int32_t y = 0; y < img.PictureHeight(); ++y)
    for (int32_t x = 0; x < img.PictureWidth(); ++x)
      if (Pixel(img, x, y) != White) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST(canvas, TextStandsOnAnOpaqueBrushBoxAtItsTopLeftCorner)
{
  picture p(300, 120);
  p.c.BrushColor(Yellow);
  p.c.FontSize(20);
  p.c.TextOut(20, 30, "Label W");
  const Box b = Painted(p.img);
  EXPECT_EQ(b.left, 20);
  EXPECT_EQ(b.top, 30);
  // The position moves to the end of the text, on the same line.
  EXPECT_EQ(p.c.PenPosX(), b.right + 1);
  EXPECT_EQ(p.c.PenPosY(), 30);
  // 20 points at 96 dpi is a 27-pixel font; its line is a little taller.
  EXPECT_GE(b.bottom - b.top + 1, 27);
  EXPECT_LE(b.bottom - b.top + 1, 36);
  EXPECT_EQ(p.At(b.left, b.top), Yellow);
  EXPECT_EQ(p.At(b.right, b.bottom), Yellow);
  int ink = 0;
  for (int32_t y = b.top; y <= b.bottom; ++y)
    for (int32_t x = b.left; x <= b.right; ++x) {
      const int32_t c = p.At(x, y);
      ink += c == Black;
      // Antialiased black on yellow: never any other hue.
      EXPECT_EQ((c >> 16) & 0xFF, 0) << x << "," << y;
      EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF) << x << "," << y;
    }
  EXPECT_GT(ink, 20);
}

TEST(canvas, FontSizeIsScaledByTheResolution)
{
  auto textBox = [](double dpi, int32_t size, const std::string& s) {
    Picture img;
    Canvas c(Sized(img, 400, 200).canvas().Context(), dpi);
    c.BrushColor(Yellow);
    c.FontSize(size);
    c.TextOut(10, 10, s);
    const Box b = Painted(img);
    return std::pair{b.right - b.left + 1, b.bottom - b.top + 1};
  };
  EXPECT_EQ(textBox(96, 20, "Size"), textBox(192, 10, "Size"));
  EXPECT_EQ(textBox(96, 20, "Size"), textBox(72, 27, "Size"));
  EXPECT_LT(textBox(96, 8, "Size").second, textBox(96, 20, "Size").second);
  // One line: a line break does not make the box taller.
  EXPECT_EQ(textBox(96, 20, "A\nB").second, textBox(96, 20, "AB").second);
}

TEST(canvas, TextThatIsNotUtf8IsShownWithReplacements)
{
  picture p(300, 120);
  p.c.BrushColor(Yellow);
  p.c.FontSize(12);
  p.c.TextOut(10, 10, std::string("caf\xE9 \xFF", 6));
  EXPECT_GT(p.c.PenPosX(), 10);
  EXPECT_EQ(p.At(10, 10), Yellow);
  p.c.TextOut(10, 60, "");
  EXPECT_EQ(p.c.PenPosX(), 10);
  EXPECT_EQ(p.At(10, 60), White);
}

TEST(canvas, ColoursAreBlueGreenRed)
{
  picture p;
  p.c.BrushColor(0x7F123456);  // the high byte is not part of the colour
  p.c.PenColor(0x00123456);
  p.c.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(p.At(5, 5), 0x00123456);
  uint32_t raw = 0;
  std::memcpy(&raw, p.img.Data() + 5 * p.img.Stride() + 20, 4);
  EXPECT_EQ(raw, 0xFF563412u);  // alpha, red 0x56, green 0x34, blue 0x12
}

}  // namespace
