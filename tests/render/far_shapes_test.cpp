// Shapes and pens far larger than the picture: drawn as what the picture would
// show of them, cheaply, and as cairo draws them whole where that is cheap.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>

#include "Pixels.h"
#include "render/Picture.h"

namespace {

constexpr int32_t Pen = 0x00804020;
constexpr int32_t Brush = 0x0020C0F0;

// A white picture of w x h and its canvas, pen and brush set.
struct picture {
  Picture img;
  picture(int32_t w, int32_t h)
  {
    img.Width = w;
    img.Height = h;
    Canvas& c = img.canvas();
    c.PenColor(Pen);
    c.BrushColor(Brush);
  }
  Canvas& C() { return img.canvas(); }
};

// What a pixel centre shows, or -1 where it lies within a pixel of an edge.
using Oracle = std::function<int32_t(double x, double y)>;

// A circle of radius r with a pen of width w, centre (cx, cy): brush inside
// r - w/2, pen out to r + w/2.
Oracle CircleOracle(double cx, double cy, double r, double w)
{
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy), in = r - w / 2, out = r + w / 2;
    if (std::abs(d - out) < 1.5 || (in > 0 && std::abs(d - in) < 1.5))
      return -1;
    return d > out ? White : d < in ? Brush : Pen;
  };
}

// A line with round ends, w wide, from (ax, ay) to (bx, by).
Oracle LineOracle(double ax, double ay, double bx, double by, double w)
{
  return [=](double x, double y) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(ax + t * dx - x, ay + t * dy - y);
    if (std::abs(d - w / 2) < 1.5)
      return -1;
    return d < w / 2 ? Pen : White;
  };
}

// Pixels that differ from what the oracle says, edges left out.
int Wrong(Picture& img, const Oracle& o)
{
  int wrong = 0;
  for (int32_t y = 0; y < img.PictureHeight(); ++y)
    for (int32_t x = 0; x < img.PictureWidth(); ++x) {
      const int32_t want = o(x + 0.5, y + 0.5);
      wrong += want >= 0 && Pixel(img, x, y) != want;
    }
  return wrong;
}

constexpr int32_t Max = INT32_MAX;
constexpr int32_t Billion = 1000000000;

// Circles and lines reaching billions of pixels beyond the picture.
TEST(FarShapes, ShowWhatThePictureSeesOfThem)
{
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    Oracle oracle;
  };
  const int64_t r = Billion;
  const Case cases[] = {
      // The brush disc alone covers the picture.
      {"brush over all",
       [](Canvas& c) {
         c.PenWidth(Max);
         c.Ellipse(-Max, -Max, Max, Max);
       },
       CircleOracle(0, 0, Max, Max)},
      // A pen wider than the circle fills it to its outer edge.
      {"pen over all",
       [](Canvas& c) {
         c.PenWidth(Max);
         c.Ellipse(-Billion, -Billion, Billion, Billion);
       },
       CircleOracle(0, 0, Billion, Max)},
      // The pen's band crosses the picture, centre far to the left.
      {"band across",
       [=](Canvas& c) {
         c.PenWidth(40);
         c.Ellipse(static_cast<int32_t>(100 - 2 * r), static_cast<int32_t>(80 - r), 100, static_cast<int32_t>(80 + r));
       },
       CircleOracle(static_cast<double>(100 - r), 80, static_cast<double>(r), 40)},
      // The inner edge crosses the picture: brush on one side, pen on the other.
      {"inner edge across",
       [=](Canvas& c) {
         c.PenWidth(Billion);
         c.Ellipse(static_cast<int32_t>(120 - 2 * r), 0, 120, static_cast<int32_t>(2 * r));
       },
       CircleOracle(static_cast<double>(120 - r), static_cast<double>(r), static_cast<double>(r), Billion)},
      // Wholly outside: nothing shows.
      {"circle beside",
       [](Canvas& c) {
         c.PenWidth(Billion);
         c.Ellipse(Billion, Billion, Max, Max);
       },
       CircleOracle((Billion + 0.0 + Max) / 2, (Billion + 0.0 + Max) / 2, (Max - Billion) / 2.0, Billion)},
      {"line over all",
       [](Canvas& c) {
         c.PenWidth(Max);
         c.MoveTo(20, 30);
         c.LineTo(150, 90);
       },
       LineOracle(20, 30, 150, 90, Max)},
      // A wide line far above whose lower edge crosses the picture.
      {"line edge across",
       [](Canvas& c) {
         c.PenWidth(Billion + 120);
         c.MoveTo(-Billion, -Billion / 2);
         c.LineTo(Billion, -Billion / 2);
       },
       LineOracle(-Billion, -Billion / 2, Billion, -Billion / 2, Billion + 120)},
      // A round end reaching into the picture from far away.
      {"line end",
       [](Canvas& c) {
         c.PenWidth(2 * Billion);
         c.MoveTo(-2 * Billion, 50);
         c.LineTo(-Billion + 60, 50);
       },
       LineOracle(-2 * Billion, 50, -Billion + 60, 50, 2 * Billion)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    picture p(200, 160);
    k.draw(p.C());
    EXPECT_EQ(cairo_status(p.C().Context()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(Wrong(p.img, k.oracle), 0);
  }
}

// A box outlined by a pen wider than anything: the pen covers the picture.
TEST(FarShapes, RectangleWithAHugePenCoversThePicture)
{
  for (int32_t w : {Max, Billion}) {
    SCOPED_TRACE(w);
    picture p(200, 160);
    p.C().PenWidth(w);
    p.C().Rectangle(0, 0, 200, 160);
    EXPECT_EQ(CountColor(p.img, Pen), 200 * 160);
  }
}

// Largest colour difference between the small picture and the same corner of the large one, and how many pixels differ.
std::pair<int, int> Difference(Picture& small, Picture& large)
{
  int most = 0, differ = 0;
  for (int32_t y = 0; y < small.PictureHeight(); ++y)
    for (int32_t x = 0; x < small.PictureWidth(); ++x) {
      const int d = ColorDistance(Pixel(small, x, y), Pixel(large, x, y));
      most = std::max(most, d);
      differ += d > 0;
    }
  return {most, differ};
}

// The same shapes on a picture large enough that cairo draws them whole, with
// an edge crossing the small picture: up to the small picture's extent, and
// well beyond, not one pixel differs; where the small picture cuts them to
// itself, only antialiased edge pixels differ, and by little.
TEST(FarShapes, MatchTheDrawingOfALargerPicture)
{
  struct Case {
    bool line;
    int32_t radius, width;  // a line's radius is unused
    int32_t cx, cy;         // a circle's centre; a line ends there
  };
  const Case cases[] = {
      {false, 10, 10, 100, 80},      {false, 50, 50, 100, 80},       {false, 100, 100, 30, 20},
      {false, 200, 200, -150, 80},   {false, 160, 30, -60, 80},      {false, 2000, 30, -1900, 80},
      {false, 1500, 1000, -900, 80}, {false, 1100, 2000, -2000, 80}, {false, 3000, 3000, -4400, 80},
      {true, 0, 10, 100, 120},       {true, 0, 60, 100, 90},         {true, 0, 200, 100, 20},
      {true, 0, 1100, 100, -430},    {true, 0, 2000, 100, -880},     {true, 0, 3000, 100, -1380},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << (k.line ? "line " : "circle ") << k.radius << " " << k.width << " (" << k.cx
                                      << "," << k.cy << ")");
    auto draw = [&](Canvas& c) {
      c.PenWidth(k.width);
      if (k.line) {
        c.MoveTo(k.cx - 2 * k.width, k.cy);
        c.LineTo(k.cx, k.cy);
      } else {
        c.Ellipse(k.cx - k.radius, k.cy - k.radius, k.cx + k.radius, k.cy + k.radius);
      }
    };
    picture small(200, 160), large(2400, 2400);
    draw(small.C());
    draw(large.C());
    // The case puts an edge of the shape in the picture.
    ASSERT_GT(CountColor(small.img, Pen), 0);
    ASSERT_LT(CountColor(small.img, Pen), 200 * 160);
    const auto [most, differ] = Difference(small.img, large.img);
    if (std::max(k.radius, k.width) <= 1024) {
      EXPECT_EQ(differ, 0);
    } else {
      EXPECT_LE(most, 48);
      EXPECT_LT(differ, 2 * (200 + 160));
    }
  }
}

}  // namespace
