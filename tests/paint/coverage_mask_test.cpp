// Shapes blended from their masks against the same shapes painted by the
// canvas, over a busy background: the pixels are to be equal.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "paint/MaskCache.h"
#include "render/CoverageMask.h"
#include "render/Layer.h"

namespace {

constexpr int32_t W = 300, H = 120, Guard = 16;

// Two work bands over the same noisy pixels: one for the canvas, one for the masks.
struct Pair {
  std::unique_ptr<Band> canvas = Band::Work(W, H, H, Guard), masks = Band::Work(W, H, H, Guard);
  std::vector<int32_t> all{-Guard, 0, W + 2 * Guard, H};

  explicit Pair(unsigned seed)
  {
    std::mt19937 random(seed);
    for (Band* b : {canvas.get(), masks.get()}) {
      b->Aim(0, H);
      cairo_surface_flush(b->target.get());
    }
    unsigned char* a = cairo_image_surface_get_data(canvas->target.get());
    unsigned char* c = cairo_image_surface_get_data(masks->target.get());
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(canvas->target.get())) * H;
    for (size_t i = 0; i < bytes; i += 4) {
      const uint32_t px = 0xFF000000u | (random() & 0xFFFFFFu);
      std::memcpy(a + i, &px, 4);
    }
    std::memcpy(c, a, bytes);
    for (Band* b : {canvas.get(), masks.get()})
      cairo_surface_mark_dirty(b->target.get());
  }

  // Pixels that differ.
  int Differ()
  {
    for (Band* b : {canvas.get(), masks.get()})
      cairo_surface_flush(b->target.get());
    const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(canvas->target.get()));
    const auto* c = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(masks->target.get()));
    int n = 0;
    for (int i = 0; i < (W + 2 * Guard) * H; ++i)
      n += a[i] != c[i];
    return n;
  }
};

}  // namespace

TEST(CoverageMask, CirclesBlendAsTheCanvasPaintsThem)
{
  MaskMaker maker;
  for (int32_t r : {1, 2, 5, 8, 25, 50}) {
    SCOPED_TRACE(r);
    Pair p(static_cast<unsigned>(r));
    CoverageMask fill, outline;
    maker.Circle(r, fill, outline);
    ASSERT_FALSE(outline.Empty());
    // Centres that put the circle's rim at every phase of the pixels, some cut by the rows.
    for (auto [x, y] : {std::pair{60, 60}, {61, 3}, {150, 117}, {230, 45}}) {
      Canvas& cv = p.canvas->canvas;
      cv.PenColor(0x00123456);
      cv.BrushColor(0x00FEDCBA);
      cv.PenWidth(r);
      cv.Ellipse(x - r, y - r, x + r, y + r);
      Blend(*p.masks, fill, x, y, 0x00FEDCBA, p.all);
      Blend(*p.masks, outline, x, y, 0x00123456, p.all);
    }
    EXPECT_EQ(p.Differ(), 0);
  }
}

TEST(CoverageMask, LabelsBlendAsTheCanvasPaintsThem)
{
  MaskMaker maker;
  const std::string texts[] = {"e17", "Wj_Qy", "fifi AV", "1999", "\xc3\xa9t\xc3\xa9"};
  for (int32_t size : {6, 9, 14, 21}) {
    SCOPED_TRACE(size);
    Pair p(static_cast<unsigned>(size));
    maker.canvas().FontSize(size);
    Canvas& cv = p.canvas->canvas;
    cv.FontSize(size);
    cv.BrushColor(0x00FFFFFF);
    int32_t x = 3;
    for (const std::string& s : texts) {
      CoverageMask mask;
      maker.Label(s, mask);
      ASSERT_FALSE(mask.Empty()) << s;
      const auto [w, h] = cv.TextSize(s);
      const int32_t y = (x * 7) % (H - h);
      cv.TextOut(x, y, s);
      Fill(*p.masks, x, y, x + w, y + h, 0x00FFFFFF, p.all);
      Blend(*p.masks, mask, x, y, 0, p.all);
      x += w / 2 + 5;
    }
    EXPECT_EQ(p.Differ(), 0);
  }
}

TEST(CoverageMask, BlendKeepsToTheBoxes)
{
  MaskMaker maker;
  Pair p(7);
  CoverageMask fill, outline;
  maker.Circle(20, fill, outline);
  // The left half of the circle's box alone may change; the canvas's band keeps the background.
  Blend(*p.masks, outline, 100, 60, 0, {70, 30, 30, 60});
  for (Band* b : {p.canvas.get(), p.masks.get()})
    cairo_surface_flush(b->target.get());
  const int32_t stride = cairo_image_surface_get_stride(p.canvas->target.get()) / 4;
  const auto* before = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(p.canvas->target.get()));
  const auto* after = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(p.masks->target.get()));
  int inside = 0, outside = 0;
  for (int32_t y = 0; y < H; ++y)
    for (int32_t x = -Guard; x < W + Guard; ++x) {
      const size_t i = static_cast<size_t>(y * stride + x + Guard);
      const bool in = x >= 70 && x < 100 && y >= 30 && y < 90;
      (in ? inside : outside) += before[i] != after[i];
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST(CoverageMask, LinesBlendAsTheCanvasPaintsThem)
{
  MaskMaker maker;
  struct Case {
    int32_t x1, y1, x2, y2, width;
  };
  // Steep, shallow, level and upright lines, lines cut by the guard columns, one
  // with its ends far away, and the one-pixel and wide pens.
  const Case cases[] = {
      {10, 5, 290, 110, 10},  {-40, 100, 340, 90, 7}, {20, 60, 280, 60, 4}, {150, -500, 151, 700, 1},
      {-200, 30, 50, 50, 12}, {250, 10, 900, 100, 3}, {5, 5, 6, 6, 0},      {-90000, -80000, 90000, 90100, 5},
      {40, 100, 260, 20, 60}, {100, 50, 100, 50, 9}};
  // Each whole, dashed and dotted.
  for (const LineDash dash : {LineDash::Solid, LineDash::Dashed, LineDash::Dotted})
    for (const Case& k : cases) {
      SCOPED_TRACE(k.x1);
      SCOPED_TRACE(static_cast<int>(dash));
      Pair p(static_cast<unsigned>(k.width + k.x1));
      CoverageMask mask;
      maker.Line({k.x1, k.y1}, {k.x2, k.y2}, k.width, dash, W, H, Guard, mask);
      Canvas& cv = p.canvas->canvas;
      cv.PenColor(0x00345678);
      cv.PenWidth(k.width);
      cv.PenDash(dash);
      cv.MoveTo(k.x1, k.y1);
      cv.LineTo(k.x2, k.y2);
      cv.PenDash(LineDash::Solid);
      Blend(*p.masks, mask, 0, 0, 0x00345678, p.all);
      EXPECT_EQ(p.Differ(), 0);
    }
}

TEST(CoverageMask, LongLinesBlendWithinManyBoxesAsTheCanvasPaintsThem)
{
  // A band's changed boxes as tiles leave them (apart from each other): a
  // checkerboard of 16-pixel squares and a run across the picture. A long line blended within them changes
  // the pixels the canvas paints there and no other.
  std::vector<int32_t> boxes;
  for (int32_t y = 0; y < 112; y += 16)
    for (int32_t x = (y / 16) % 2 * 16; x < W; x += 32)
      boxes.insert(boxes.end(), {x, y, 16, 16});
  boxes.insert(boxes.end(), {-Guard, 112, W + 2 * Guard, H - 112});
  auto inside = [&](int32_t x, int32_t y) {
    for (size_t i = 0; i + 3 < boxes.size(); i += 4)
      if (x >= boxes[i] && x < boxes[i] + boxes[i + 2] && y >= boxes[i + 1] && y < boxes[i + 1] + boxes[i + 3])
        return true;
    return false;
  };
  MaskMaker maker;
  struct Case {
    int32_t x1, y1, x2, y2, width;
  };
  const Case cases[] = {{-30, 5, 330, 110, 1}, {10, 100, 290, 20, 6}, {0, 60, 300, 61, 3}, {-500, -400, 800, 500, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x1);
    Pair p(static_cast<unsigned>(k.width + 3));
    Pair untouched(static_cast<unsigned>(k.width + 3));
    CoverageMask mask;
    maker.Line({k.x1, k.y1}, {k.x2, k.y2}, k.width, LineDash::Solid, W, H, Guard, mask);
    ASSERT_GT(mask.Right() - mask.Left(), 64);
    Canvas& cv = p.canvas->canvas;
    cv.PenColor(0x00345678);
    cv.PenWidth(k.width);
    cv.MoveTo(k.x1, k.y1);
    cv.LineTo(k.x2, k.y2);
    Blend(*p.masks, mask, 0, 0, 0x00345678, boxes);
    for (Band* b : {p.canvas.get(), p.masks.get(), untouched.canvas.get()})
      cairo_surface_flush(b->target.get());
    const int32_t stride = cairo_image_surface_get_stride(p.canvas->target.get()) / 4;
    const auto* painted = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(p.canvas->target.get()));
    const auto* blended = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(p.masks->target.get()));
    const auto* before =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(untouched.canvas->target.get()));
    int wrong = 0, changed = 0;
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = -Guard; x < W + Guard; ++x) {
        const size_t i = static_cast<size_t>(y * stride + x + Guard);
        const uint32_t want = inside(x, y) ? painted[i] : before[i];
        wrong += blended[i] != want;
        changed += blended[i] != before[i];
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(changed, 0);
  }
}

TEST(CoverageMask, LinesPastTheBudgetKeepThoseMadeAndMakeNoMore)
{
  // A line is made once it stayed in place from one call to the next. Past
  // the budget the kept ones still serve (dropping them all would make every
  // line again a frame later) and new ones are left to be stroked.
  MaskCache masks(1);
  masks.lineBudget = 1;  // one line fills it
  const std::pair<int32_t, int32_t> a{10, 10}, z{280, 100}, b{20, 100}, c{290, 10};
  auto frame = [&] {
    masks.Lines(2, 3, W, H, Guard);
    masks.MakeLine(0, 0, a, z, 3, LineDash::Solid);
  };
  frame();
  frame();
  ASSERT_NE(masks.Line(0, a, z, 3, LineDash::Solid), nullptr);
  for (int i = 0; i < 3; ++i) {
    masks.Lines(2, 3, W, H, Guard);
    masks.MakeLine(0, 1, b, c, 3, LineDash::Solid);
    EXPECT_NE(masks.Line(0, a, z, 3, LineDash::Solid), nullptr) << "frame " << i;
    EXPECT_EQ(masks.Line(1, b, c, 3, LineDash::Solid), nullptr) << "frame " << i;
  }
  // A new pen drops them.
  masks.Lines(2, 4, W, H, Guard);
  EXPECT_EQ(masks.Line(0, a, z, 3, LineDash::Solid), nullptr);
}
