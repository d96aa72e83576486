#include "Ink.h"

#include <algorithm>
#include <cstring>
#include <numbers>

#include "Errors.h"
#include "Layer.h"

namespace {

// cairo's blend of an opaque colour by coverage a (its lerp8x4), two channels at once.
inline uint32_t Mul2(uint32_t x, uint32_t a)
{
  const uint32_t t = (x & 0x00FF00FFu) * a + 0x007F007Fu;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t Add2(uint32_t x, uint32_t y)
{
  uint32_t t = x + y;
  t |= 0x01000100u - ((t >> 8) & 0x00FF00FFu);
  return t & 0x00FF00FFu;
}

inline uint32_t Lerp(uint32_t src, uint32_t a, uint32_t dst)
{
  const uint32_t na = 255 - a;
  return Add2(Mul2(src, a), Mul2(dst, na)) | (Add2(Mul2(src >> 8, a), Mul2(dst >> 8, na)) << 8);
}

// The canvas's colour 0x00BBGGRR as an opaque pixel of the surfaces.
inline uint32_t Pixel(int32_t color)
{
  const auto c = static_cast<uint32_t>(color);
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Runs f(row pointer, x0, x1, y) over the part of [l, r) x [t, b) that lies in
// the boxes and in the band's surface, in the picture's pixels.
template <class F>
void InBoxes(Band& band, int64_t l, int64_t t, int64_t r, int64_t b, const std::vector<int32_t>& boxes, F&& f)
{
  cairo_surface_t* s = band.target.get();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  if (!data)
    return;
  const int64_t stride = cairo_image_surface_get_stride(s);
  const int64_t left = -band.guard, right = int64_t{cairo_image_surface_get_width(s)} - band.guard;
  const int64_t top = band.firstRow, bottom = int64_t{band.firstRow} + cairo_image_surface_get_height(s);
  for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
    const int64_t x0 = std::max({l, int64_t{boxes[i]}, left});
    const int64_t x1 = std::min({r, int64_t{boxes[i]} + boxes[i + 2], right});
    const int64_t y0 = std::max({t, int64_t{boxes[i + 1]}, top});
    const int64_t y1 = std::min({b, int64_t{boxes[i + 1]} + boxes[i + 3], bottom});
    for (int64_t y = y0; y < y1 && x0 < x1; ++y)
      f(reinterpret_cast<uint32_t*>(data + (y - band.firstRow) * stride) + band.guard, x0, x1, y);
  }
  cairo_surface_mark_dirty(s);
}

// The ink within [l, r) x [t, b) of an 8-bit surface, as coverage (or, inverted,
// of a white surface painted black), anchored at (ax, ay); the box is cleared.
Ink Take(cairo_surface_t* s, int32_t l, int32_t t, int32_t r, int32_t b, int32_t ax, int32_t ay, bool inverted)
{
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int32_t stride = cairo_image_surface_get_stride(s);
  auto at = [&](int32_t x, int32_t y) -> uint32_t {
    if (!inverted)
      return data[y * stride + x];
    return 255 - ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 16) & 0xFF);
  };
  // The box is cleared for the next shape also when taking the ink fails.
  struct Clear {
    unsigned char* data;
    int32_t stride, l, t, r, b, bytes;
    ~Clear()
    {
      for (int32_t y = t; y < b; ++y)
        std::memset(data + y * stride + l * bytes, bytes == 4 ? 0xFF : 0, static_cast<size_t>(r - l) * bytes);
    }
  } clear{data, stride, l, t, r, b, inverted ? 4 : 1};
  // The tight box of what was painted.
  int32_t x0 = r, x1 = l, y0 = b, y1 = t;
  for (int32_t y = t; y < b; ++y)
    for (int32_t x = l; x < r; ++x)
      if (at(x, y) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y + 1);
      }
  Ink ink;
  if (x0 < x1) {
    ink.x = x0 - ax;
    ink.y = y0 - ay;
    ink.w = x1 - x0;
    ink.h = y1 - y0;
    ink.a.resize(static_cast<size_t>(ink.w) * static_cast<size_t>(ink.h));
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x)
        ink.a[static_cast<size_t>(y - y0) * static_cast<size_t>(ink.w) + static_cast<size_t>(x - x0)] =
            static_cast<uint8_t>(at(x, y));
  }
  cairo_surface_mark_dirty(s);
  return ink;
}

}  // namespace

InkMaker::InkMaker()
{
  Fit(shapes, shapesCr, CAIRO_FORMAT_A8, 64, 64);
  Fit(words, wordsCr, CAIRO_FORMAT_ARGB32, 64, 64);
}

void InkMaker::Fit(SurfacePtr& s, CairoPtr& cr, cairo_format_t format, int32_t w, int32_t h)
{
  if (s && cairo_image_surface_get_width(s.get()) >= w && cairo_image_surface_get_height(s.get()) >= h)
    return;
  if (s) {
    w = std::max(w, cairo_image_surface_get_width(s.get()));
    h = std::max(h, cairo_image_surface_get_height(s.get()));
  }
  cr.reset();
  s.reset(cairo_image_surface_create(format, w, h));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  cr.reset(cairo_create(s.get()));
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  if (format != CAIRO_FORMAT_A8) {
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    text.Retarget(cr.get());
  }
}

void InkMaker::Circle(int32_t r, Ink& fill, Ink& outline)
{
  // The path and the stroke of Canvas::Ellipse for a round box 2r wide.
  const int32_t width = std::max(r, 1);
  const int32_t reach = r + width / 2 + 3, side = 2 * reach + 1;
  Fit(shapes, shapesCr, CAIRO_FORMAT_A8, side, side);
  cairo_t* c = shapesCr.get();
  auto path = [&] {
    cairo_new_path(c);
    cairo_arc(c, reach, reach, r, 0, 2 * std::numbers::pi);
    cairo_close_path(c);
  };
  cairo_set_source_rgb(c, 0, 0, 0);
  path();
  cairo_fill(c);
  fill = Take(shapes.get(), 0, 0, side, side, reach, reach, false);
  path();
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(c, width);
  cairo_stroke(c);
  outline = Take(shapes.get(), 0, 0, side, side, reach, reach, false);
}

void InkMaker::Label(const std::string& s, Ink& ink)
{
  const auto [w, h] = text.TextSize(s);
  // Glyphs may stand out of the box; a margin of the text's height holds them.
  const int32_t m = h + 4;
  Fit(words, wordsCr, CAIRO_FORMAT_ARGB32, w + 2 * m, h + 2 * m);
  text.BrushColor(0x00FFFFFF);
  text.TextOut(m, m, s);
  ink = Take(words.get(), 0, 0, w + 2 * m, h + 2 * m, m, m, true);
}

void Blend(Band& band, const Ink& ink, int64_t x, int64_t y, int32_t color, const std::vector<int32_t>& boxes)
{
  if (ink.a.empty())
    return;
  const uint32_t px = Pixel(color);
  const int64_t l = x + ink.x, t = y + ink.y;
  InBoxes(band, l, t, l + ink.w, t + ink.h, boxes, [&](uint32_t* row, int64_t x0, int64_t x1, int64_t yy) {
    const uint8_t* a = ink.a.data() + (yy - t) * ink.w;
    for (int64_t xx = x0; xx < x1; ++xx) {
      const uint32_t k = a[xx - l];
      if (k == 255)
        row[xx] = px;
      else if (k != 0)
        row[xx] = Lerp(px, k, row[xx]);
    }
  });
}

void Fill(Band& band, int64_t l, int64_t t, int64_t r, int64_t b, int32_t color, const std::vector<int32_t>& boxes)
{
  const uint32_t px = Pixel(color);
  InBoxes(band, l, t, r, b, boxes, [&](uint32_t* row, int64_t x0, int64_t x1, int64_t) { std::fill(row + x0, row + x1, px); });
}

bool Uncut(const Band& band, int64_t l, int64_t r)
{
  return l >= -band.guard && r <= int64_t{cairo_image_surface_get_width(band.target.get())} - band.guard;
}
