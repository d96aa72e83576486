#include "render/CoverageMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
// NODWRIGHT_SSE2_BLEND off (to weigh it in bench/) blends one pixel at a time.
#if defined(__SSE2__) && !defined(NODWRIGHT_NO_SSE2_BLEND)
#define NODWRIGHT_BLEND_SSE2 1
#include <emmintrin.h>
#endif

#include "base/Errors.h"
#include "geometry/Geometry.h"
#include "render/Layer.h"

namespace {

// cairo's blend of an opaque colour by coverage a (its lerp8x4), channel by
// channel: each product rounded as cairo rounds it, the sum saturated.
inline uint32_t Mul(uint32_t x, uint32_t a)
{
  const uint32_t t = x * a + 0x7F;
  return (t + (t >> 8)) >> 8;
}

// Blends count pixels from out on by the coverages a, with the colour's
// channels (in the pixels' byte order) as Mul does. Spans are short (a line's
// width within a tile), so four pixels are blended at a time by hand.
void BlendSpan(uint8_t* out, const uint8_t* a, int64_t count, const uint32_t channel[4])
{
  int64_t i = 0;
#if defined(NODWRIGHT_BLEND_SSE2)
  const auto c = [&](int k) { return static_cast<short>(channel[k]); };
  const __m128i colour = _mm_set_epi16(c(3), c(2), c(1), c(0), c(3), c(2), c(1), c(0));
  const __m128i bias = _mm_set1_epi16(0x7F), full = _mm_set1_epi16(255), zero = _mm_setzero_si128();
  const auto mul = [&](__m128i x, __m128i k) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), bias);  // at most 65152
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    int32_t k4;
    std::memcpy(&k4, a + i, 4);
    __m128i k = _mm_cvtsi32_si128(k4);
    k = _mm_unpacklo_epi8(k, k);
    k = _mm_unpacklo_epi16(k, k);  // each coverage four times, once per channel
    const __m128i klo = _mm_unpacklo_epi8(k, zero), khi = _mm_unpackhi_epi8(k, zero);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + 4 * i));
    const __m128i lo = _mm_add_epi16(mul(colour, klo), mul(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, klo)));
    const __m128i hi = _mm_add_epi16(mul(colour, khi), mul(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, khi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_packus_epi16(lo, hi));  // saturated
  }
#endif
  // (Coverage 0 keeps the pixel and 255 gives the colour: no branch.)
  for (; i < count; ++i) {
    const uint32_t k = a[i], rest = 255 - k;
    for (int ch = 0; ch < 4; ++ch)
      out[4 * i + ch] = static_cast<uint8_t>(std::min<uint32_t>(255, Mul(channel[ch], k) + Mul(out[4 * i + ch], rest)));
  }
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

// Coverage at (x, y) of an 8-bit surface or (inverted) of a white one painted black.
inline uint32_t At(const unsigned char* data, int32_t stride, int32_t x, int32_t y, bool inverted)
{
  if (!inverted)
    return data[y * stride + x];
  return 255 - ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 16) & 0xFF);
}

// Adds to the mask the painted part of the surface's columns [l, r) in row y
// (mask row y - ay, columns from ax) and clears them for the next shape.
void TakeRow(CoverageMask& mask, unsigned char* data, int32_t stride, int32_t l, int32_t r, int32_t y, int32_t ax,
             int32_t ay, bool inverted)
{
  int32_t x0 = l, x1 = r;
  while (x0 < x1 && At(data, stride, x0, y, inverted) == 0)
    ++x0;
  while (x1 > x0 && At(data, stride, x1 - 1, y, inverted) == 0)
    --x1;
  if (x0 < x1 || !mask.rows.empty()) {
    if (mask.rows.empty())
      mask.y = y - ay;
    CoverageMask::Row row{x0 - ax, x1 - ax, mask.a.size()};
    if (inverted) {
      for (int32_t x = x0; x < x1; ++x)
        mask.a.push_back(static_cast<uint8_t>(At(data, stride, x, y, inverted)));
    } else {
      const unsigned char* p = data + y * stride;
      mask.a.insert(mask.a.end(), p + x0, p + x1);
    }
    mask.rows.push_back(row);
  }
}

// The box is cleared for the next shape also when taking the mask fails.
struct Clear {
  cairo_surface_t* s;
  std::vector<std::pair<int32_t, int32_t>> spans;  // per row from t: [l, r)
  int32_t t;
  ~Clear()
  {
    unsigned char* data = cairo_image_surface_get_data(s);
    const int32_t stride = cairo_image_surface_get_stride(s);
    const bool wide = cairo_image_surface_get_format(s) != CAIRO_FORMAT_A8;
    for (size_t i = 0; i < spans.size(); ++i) {
      const auto [l, r] = spans[i];
      if (l < r)
        std::memset(data + (t + static_cast<int32_t>(i)) * stride + l * (wide ? 4 : 1), wide ? 0xFF : 0,
                    static_cast<size_t>(r - l) * (wide ? 4 : 1));
    }
    cairo_surface_mark_dirty(s);
  }
};

// The mask within [l, r) x [t, b) of the surface, anchored at (ax, ay).
CoverageMask Take(cairo_surface_t* s, int32_t l, int32_t t, int32_t r, int32_t b, int32_t ax, int32_t ay, bool inverted)
{
  cairo_surface_flush(s);
  Clear clear{s, std::vector<std::pair<int32_t, int32_t>>(static_cast<size_t>(b - t), {l, r}), t};
  CoverageMask mask;
  for (int32_t y = t; y < b; ++y)
    TakeRow(mask, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s), l, r, y, ax, ay, inverted);
  mask.Close();
  return mask;
}

// Blends the mask's rows from row t on (anchored at column x) within the boxes,
// a stretch of rows at a time between the boxes' tops and bottoms: there the
// boxes that hold the rows are runs of columns, found for each row by search.
void BlendRows(Band& band, const CoverageMask& mask, int64_t x, int64_t t, const std::vector<int32_t>& boxes,
               const uint32_t* channel)
{
  cairo_surface_t* s = band.target.get();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  if (!data)
    return;
  const int64_t stride = cairo_image_surface_get_stride(s);
  const int64_t left = -band.guard, right = int64_t{cairo_image_surface_get_width(s)} - band.guard;
  const int64_t y0 = std::max<int64_t>(t, band.firstRow);
  const int64_t y1 = std::min<int64_t>(t + static_cast<int64_t>(mask.rows.size()),
                                       int64_t{band.firstRow} + cairo_image_surface_get_height(s));
  if (y0 >= y1)
    return;
  thread_local std::vector<int64_t> cuts;
  thread_local std::vector<std::pair<int64_t, int64_t>> runs;
  cuts.assign({y0, y1});
  for (size_t i = 0; i + 3 < boxes.size(); i += 4)
    for (const int64_t c : {int64_t{boxes[i + 1]}, int64_t{boxes[i + 1]} + boxes[i + 3]})
      if (c > y0 && c < y1)
        cuts.push_back(c);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (size_t c = 0; c + 1 < cuts.size(); ++c) {
    const int64_t from = cuts[c], to = cuts[c + 1];
    runs.clear();
    for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
      const int64_t l = std::max<int64_t>(boxes[i], left),
                    r = std::min<int64_t>(int64_t{boxes[i]} + boxes[i + 2], right);
      if (boxes[i + 1] <= from && int64_t{boxes[i + 1]} + boxes[i + 3] >= to && l < r)
        runs.emplace_back(l, r);
    }
    if (runs.empty())
      continue;
    // The boxes do not overlap: sorted by their left columns, their right ones are sorted too.
    std::sort(runs.begin(), runs.end());
    for (int64_t yy = from; yy < to; ++yy) {
      const CoverageMask::Row& r = mask.rows[static_cast<size_t>(yy - t)];
      const int64_t a = x + r.x0, z = x + r.x1;
      auto* row = reinterpret_cast<uint32_t*>(data + (yy - band.firstRow) * stride) + band.guard;
      for (auto run = std::upper_bound(runs.begin(), runs.end(), a,
                                       [](int64_t v, const std::pair<int64_t, int64_t>&u) { return v < u.second; });
           run != runs.end() && run->first < z; ++run) {
        const int64_t p = std::max(a, run->first), q = std::min(z, run->second);
        if (p < q)
          BlendSpan(reinterpret_cast<uint8_t*>(row + p), mask.a.data() + r.at + (p - a), q - p, channel);
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace

void CoverageMask::Close()
{
  while (!rows.empty() && rows.back().x0 >= rows.back().x1)
    rows.pop_back();
  left = INT32_MAX;
  right = INT32_MIN;
  for (const Row& r : rows)
    if (r.x0 < r.x1) {
      left = std::min(left, r.x0);
      right = std::max(right, r.x1);
    }
}

MaskMaker::MaskMaker()
{
  Fit(shapes, shapesCr, CAIRO_FORMAT_A8, 64, 64);
  Fit(words, wordsCr, CAIRO_FORMAT_ARGB32, 64, 64);
}

void MaskMaker::Fit(SurfacePtr& s, CairoPtr& cr, cairo_format_t format, int32_t w, int32_t h)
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

void MaskMaker::Circle(int32_t r, CoverageMask& fill, CoverageMask& outline)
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

void MaskMaker::Shape(int32_t r, MaskShape shape, CoverageMask& fill, CoverageMask& outline)
{
  if (shape == MaskShape::Circle) {
    Circle(r, fill, outline);
    return;
  }
  // The paths of Canvas::Rectangle and Canvas::Diamond for a box 2r wide.
  const int32_t width = std::max(r, 1);
  const int32_t reach = r + width + 3, side = 2 * reach + 1;  // past a diamond's mitred corners
  Fit(shapes, shapesCr, CAIRO_FORMAT_A8, side, side);
  cairo_t* c = shapesCr.get();
  const double a = reach - r, z = 2.0 * r;
  const double in = width % 2 == 1 ? 0.5 : 0.0;  // the rectangle's odd outline runs along its border pixels
  auto path = [&](bool stroked) {
    cairo_new_path(c);
    if (shape == MaskShape::Square) {
      if (stroked)
        cairo_rectangle(c, a + in, a + in, std::max(0.0, z - 2 * in), std::max(0.0, z - 2 * in));
      else
        cairo_rectangle(c, a, a, z, z);
      return;
    }
    cairo_move_to(c, reach, reach - r);
    cairo_line_to(c, reach + r, reach);
    cairo_line_to(c, reach, reach + r);
    cairo_line_to(c, reach - r, reach);
    cairo_close_path(c);
  };
  cairo_set_source_rgb(c, 0, 0, 0);
  path(false);
  cairo_fill(c);
  fill = Take(shapes.get(), 0, 0, side, side, reach, reach, false);
  path(true);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(c, width);
  cairo_stroke(c);
  outline = Take(shapes.get(), 0, 0, side, side, reach, reach, false);
}

void MaskMaker::Line(std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width, LineDash dash,
                     int32_t pictureWidth, int32_t pictureHeight, int32_t guard, CoverageMask& mask)
{
  // Painted in slabs of rows (most lines in one), on a surface as wide as the picture's with
  // its guard columns, so that it is cut where the picture's surface cuts it.
  constexpr int32_t Rows = 1024;
  const int32_t columns = pictureWidth + 2 * guard;
  if (!lines || guard != linesGuard || cairo_image_surface_get_width(lines.get()) != columns) {
    linesCr.reset();
    lines.reset();
    Fit(lines, linesCr, CAIRO_FORMAT_A8, columns, Rows);
    cairo_surface_set_device_offset(lines.get(), guard, 0);
    pen.Retarget(linesCr.get());
    linesGuard = guard;
  }
  pen.Extent(-guard, 0, int64_t{pictureWidth} + guard, pictureHeight);
  mask = CoverageMask{};
  const double reach = (width == 0 ? 1 : width) / 2 + 3;
  double ax = a.first, ay = a.second, zx = z.first, zy = z.second;
  if (ay > zy) {
    std::swap(ax, zx);
    std::swap(ay, zy);
  }
  const auto top = static_cast<int32_t>(std::clamp(std::floor(ay - reach), 0.0, static_cast<double>(pictureHeight)));
  const auto bottom =
      static_cast<int32_t>(std::clamp(std::ceil(zy + reach) + 1, 0.0, static_cast<double>(pictureHeight)));
  unsigned char* data = cairo_image_surface_get_data(lines.get());
  const int32_t stride = cairo_image_surface_get_stride(lines.get());
  for (int32_t from = top; from < bottom; from += Rows) {
    const int32_t to = std::min(bottom, from + Rows);
    // The line's columns within reach of each row, known before it is painted
    // so that they are cleared again whatever happens.
    std::vector<std::pair<int32_t, int32_t>> spans;
    spans.reserve(static_cast<size_t>(to - from));
    for (int32_t y = from; y < to; ++y) {
      const auto [x0, x1] = SlabColumns(ax, ay, zx, zy, y - reach, y + 1 + reach);
      const auto l =
          static_cast<int32_t>(std::clamp(std::floor(x0 - reach) - 1 + guard, 0.0, static_cast<double>(columns)));
      const auto r =
          static_cast<int32_t>(std::clamp(std::ceil(x1 + reach) + 2 + guard, 0.0, static_cast<double>(columns)));
      spans.emplace_back(l, r);
    }
    Clear clear{lines.get(), std::move(spans), 0};
    cairo_identity_matrix(linesCr.get());
    cairo_translate(linesCr.get(), 0, -from);
    // Only the rows taken are painted (a cut at rows changes no pixel).
    cairo_save(linesCr.get());
    cairo_rectangle(linesCr.get(), -guard, from, columns, to - from);
    cairo_clip(linesCr.get());
    pen.PenColor(0);
    pen.PenWidth(width);
    pen.PenDash(dash);
    pen.MoveTo(a.first, a.second);
    pen.LineTo(z.first, z.second);
    cairo_restore(linesCr.get());
    cairo_surface_flush(lines.get());
    for (int32_t y = from; y < to; ++y) {
      const auto [l, r] = clear.spans[static_cast<size_t>(y - from)];
      TakeRow(mask, data, stride, l, r, y - from, guard, -from, false);
    }
  }
  mask.Close();
}

void MaskMaker::Label(const std::string& s, CoverageMask& mask)
{
  const auto [w, h] = text.TextSize(s);
  // Glyphs may stand out of the box; a margin of the text's height holds them.
  const int32_t m = h + 4;
  Fit(words, wordsCr, CAIRO_FORMAT_ARGB32, w + 2 * m, h + 2 * m);
  text.BrushColor(0x00FFFFFF);
  text.TextOut(m, m, s);
  mask = Take(words.get(), 0, 0, w + 2 * m, h + 2 * m, m, m, true);
}

void Blend(Band& band, const CoverageMask& mask, int64_t x, int64_t y, int32_t color, const std::vector<int32_t>& boxes)
{
  if (mask.Empty())
    return;
  const uint32_t px = Pixel(color);
  uint32_t channel[4];
  const auto* bytes = reinterpret_cast<const uint8_t*>(&px);  // in the pixels' byte order
  for (int c = 0; c < 4; ++c)
    channel[c] = bytes[c];
  const int64_t t = y + mask.y, b = t + static_cast<int64_t>(mask.rows.size());
  // A wide shape (a long line) among many boxes: row by row, only the boxes
  // that the row's columns meet (box by box, every row of every box would be
  // visited).
  if (boxes.size() > 32 && mask.Right() - mask.Left() > 64) {
    BlendRows(band, mask, x, t, boxes, channel);
    return;
  }
  InBoxes(band, x + mask.Left(), t, x + mask.Right(), b, boxes, [&](uint32_t* row, int64_t x0, int64_t x1, int64_t yy) {
    const CoverageMask::Row& r = mask.rows[static_cast<size_t>(yy - t)];
    const int64_t from = std::max(x0, x + r.x0), to = std::min(x1, x + r.x1);
    if (from < to)
      BlendSpan(reinterpret_cast<uint8_t*>(row + from), mask.a.data() + r.at + (from - x - r.x0), to - from, channel);
  });
}

void Fill(Band& band, int64_t l, int64_t t, int64_t r, int64_t b, int32_t color, const std::vector<int32_t>& boxes)
{
  const uint32_t px = Pixel(color);
  InBoxes(band, l, t, r, b, boxes,
          [&](uint32_t* row, int64_t x0, int64_t x1, int64_t) { std::fill(row + x0, row + x1, px); });
}

bool Uncut(const Band& band, int64_t l, int64_t r)
{
  return l >= -band.guard && r <= int64_t{cairo_image_surface_get_width(band.target.get())} - band.guard;
}
