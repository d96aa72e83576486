/*
 * Splits one ARGB image into horizontal bands that paint straight into its pixels, and moves or
 * copies those pixels. A band from Make has its own surfaces and context over the layer's memory,
 * so bands differ in clip and source but share the picture. A band from Band::Work owns a surface
 * that Aim places on a run of picture rows; its finished pixels reach another band through Copy.
 * Band coordinates are the picture's: column x lies at surface column x + guard, row y at surface
 * row y - firstRow.
 */
#include "render/Layer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Errors.h"

// Keeps a plain pointer and does not take ownership: s has to outlive the bands, whose surfaces
// use its memory without holding a reference. Calling it again replaces the bands, and with them
// their canvas settings.
void Layer::Make(cairo_surface_t* s, int count)
{
  surface = s;
  bands.clear();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int b = 0; b < count; ++b) {
    auto band = std::make_unique<Band>();
    band->target.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
    band->source.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride));
    band->cr.reset(cairo_create(band->target.get()));
    // A surface in error passes its status on to the context made for it, so this also catches a
    // failed target.
    if (cairo_status(band->cr.get()) != CAIRO_STATUS_SUCCESS)
      throw EOutOfMemory();
    band->canvas.Retarget(band->cr.get());
    // Both edges come from one formula, so bands meet without gap or overlap: 10 rows in 3 bands
    // give 0-3, 3-6 and 6-10. The product is 64 bits wide so that it cannot overflow.
    band->top = static_cast<int32_t>(int64_t{h} * b / count);
    band->bottom = static_cast<int32_t>(int64_t{h} * (b + 1) / count);
    bands.push_back(std::move(band));
  }
}

void Layer::MakeOwn(int32_t w, int32_t h, int count)
{
  // The old bands point into the old surface's pixels, so they go before own frees them.
  bands.clear();
  own.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(own.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  Make(own.get(), count);
}

int32_t Layer::Width() const { return cairo_image_surface_get_width(surface); }
int32_t Layer::Height() const { return cairo_image_surface_get_height(surface); }
// Code that touches the bytes directly calls Flush before and MarkDirty after, so that cairo
// neither holds back drawing nor relies on what it read earlier.
void Layer::Flush() { cairo_surface_flush(surface); }
void Layer::MarkDirty() { cairo_surface_mark_dirty(surface); }

// Moves the picture by (dx, dy) in place. The strip laid bare keeps its old pixels for the caller
// to repaint; a shift by the full width or height, or more, changes nothing.
void Layer::Shift(int32_t dx, int32_t dy)
{
  const int32_t w = Width(), h = Height();
  if (std::abs(dx) >= w || std::abs(dy) >= h || (dx == 0 && dy == 0))
    return;
  Flush();
  unsigned char* data = cairo_image_surface_get_data(surface);
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface);
  const size_t bytes = static_cast<size_t>(w - std::abs(dx)) * 4;
  // With w = 10, dx = 3 moves columns 0-6 to 3-9, and dx = -3 moves columns 3-9 to 0-6. When dy is
  // 0 source and target overlap within a row, hence memmove.
  const int32_t from = std::max(0, -dx), to = std::max(0, dx);
  auto row = [&](int32_t y) { std::memmove(data + (y + dy) * stride + to * 4, data + y * stride + from * 4, bytes); };
  // Rows in the order that reads each before it is overwritten.
  if (dy > 0)
    for (int32_t y = h - 1 - dy; y >= 0; --y)
      row(y);
  else
    for (int32_t y = -dy; y < h; ++y)
      row(y);
  MarkDirty();
}

void Layer::CopyFrom(const Layer& other)
{
  Flush();
  cairo_surface_flush(other.surface);
  const int32_t h = std::min(Height(), other.Height());
  const int stride = cairo_image_surface_get_stride(surface);
  // Rows are copied as one block, which works only for equal strides; otherwise the pixels stay as
  // they are.
  if (stride == cairo_image_surface_get_stride(other.surface))
    std::memcpy(cairo_image_surface_get_data(surface), cairo_image_surface_get_data(other.surface),
                static_cast<size_t>(stride) * static_cast<size_t>(h));
  MarkDirty();
}

void Layer::Dpi(double dpi)
{
  for (auto& b : bands)
    b->canvas.Dpi(dpi);
}

void Band::ClipRows(int32_t y0, int32_t y1)
{
  cairo_t* c = cr.get();
  cairo_save(c);
  // The path is not part of what cairo_save keeps, so a leftover one would join the clip.
  cairo_new_path(c);
  cairo_rectangle(c, -guard, y0, cairo_image_surface_get_width(target.get()), y1 - y0);
  cairo_clip(c);
  cairo_new_path(c);
}

// Limits painting to the box until Unclip. Clamping to the surface keeps far coordinates within
// cairo's fixed-point range: with guard 8 and a surface 116 wide, x runs from -8 to 108. An
// inverted box becomes empty and lets nothing through.
void Band::ClipBox(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
  cairo_t* c = cr.get();
  const int64_t w = cairo_image_surface_get_width(target.get()), h = cairo_image_surface_get_height(target.get());
  x0 = std::clamp<int64_t>(x0, -guard, w - guard);
  x1 = std::clamp<int64_t>(x1, x0, w - guard);
  y0 = std::clamp<int64_t>(y0, firstRow, firstRow + h);
  y1 = std::clamp<int64_t>(y1, y0, firstRow + h);
  cairo_save(c);
  cairo_new_path(c);
  cairo_rectangle(c, static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0),
                  static_cast<double>(y1 - y0));
  cairo_clip(c);
  cairo_new_path(c);
}

// Ends one ClipRows or ClipBox; a source or matrix set on the context since then is undone too.
void Band::Unclip() { cairo_restore(cr.get()); }

namespace {
void FillBoxes(cairo_t* c, const std::vector<int32_t>& boxes)
{
  cairo_new_path(c);
  // Boxes lie flat as x, y, w, h; an incomplete group at the end is ignored.
  for (size_t i = 0; i + 3 < boxes.size(); i += 4)
    cairo_rectangle(c, boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
  cairo_fill(c);
}
}  // namespace

void Band::Fill(const std::vector<int32_t>& boxes, int32_t color)
{
  const auto u = static_cast<uint32_t>(color);
  // Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
  cairo_set_source_rgb(cr.get(), (u & 0xFF) / 255.0, ((u >> 8) & 0xFF) / 255.0, ((u >> 16) & 0xFF) / 255.0);
  FillBoxes(cr.get(), boxes);
}

// Copies bytes, alpha included, without blending and regardless of any cairo clip. The two bands
// may differ in guard and first row.
void Band::Copy(const Band& from, const std::vector<int32_t>& boxes)
{
  cairo_surface_t* to = target.get();
  cairo_surface_t* src = from.target.get();
  unsigned char* out = cairo_image_surface_get_data(to);
  const unsigned char* in = cairo_image_surface_get_data(src);
  if (!out || !in)
    return;
  const int64_t outStride = cairo_image_surface_get_stride(to), inStride = cairo_image_surface_get_stride(src);
  // The picture's columns and rows that both hold.
  const int64_t l = std::max<int64_t>(-guard, -from.guard);
  const int64_t r = std::min<int64_t>(int64_t{cairo_image_surface_get_width(to)} - guard,
                                      int64_t{cairo_image_surface_get_width(src)} - from.guard);
  const int64_t t = std::max(firstRow, from.firstRow);
  const int64_t b = std::min<int64_t>(int64_t{firstRow} + cairo_image_surface_get_height(to),
                                      int64_t{from.firstRow} + cairo_image_surface_get_height(src));
  for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
    const int64_t x0 = std::max<int64_t>(boxes[i], l), x1 = std::min<int64_t>(int64_t{boxes[i]} + boxes[i + 2], r);
    const int64_t y0 = std::max<int64_t>(boxes[i + 1], t),
                  y1 = std::min<int64_t>(int64_t{boxes[i + 1]} + boxes[i + 3], b);
    // A negative width would turn into a huge size_t below; a box without rows simply ends the
    // loop.
    if (x0 >= x1)
      continue;
    for (int64_t y = y0; y < y1; ++y)
      std::memcpy(out + (y - firstRow) * outStride + (x0 + guard) * 4,
                  in + (y - from.firstRow) * inStride + (x0 + from.guard) * 4, static_cast<size_t>(x1 - x0) * 4);
  }
}

std::unique_ptr<Band> Band::Work(int32_t width, int32_t height, int32_t rows, int32_t guard)
{
  auto band = std::make_unique<Band>();
  band->target.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * guard, std::max(rows, 1)));
  if (cairo_surface_status(band->target.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  // Puts x = 0 at surface column guard. The offset belongs to the surface, so it survives the
  // matrix reset in Aim.
  cairo_surface_set_device_offset(band->target.get(), guard, 0);
  band->cr.reset(cairo_create(band->target.get()));
  if (cairo_status(band->cr.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  band->canvas.Retarget(band->cr.get());
  band->canvas.Extent(-guard, 0, int64_t{width} + guard, height);
  band->guard = guard;
  band->bottom = rows;
  return band;
}

// Lets one work surface serve successive runs of rows; b - t must not exceed the rows it was made
// with. After Aim(200, 264), picture row 210 is painted on surface row 10. Earlier pixels remain.
void Band::Aim(int32_t t, int32_t b)
{
  top = t;
  bottom = b;
  firstRow = t;
  cairo_identity_matrix(cr.get());
  cairo_translate(cr.get(), 0, -t);
}

// Paints from's whole picture, scaled by k, on white within this band's rows. It reads
// from.source, which Make sets and Work does not.
void Band::DrawScaled(const Band& from, double k, double tx, double ty)
{
  cairo_t* c = cr.get();
  cairo_save(c);
  cairo_new_path(c);
  cairo_rectangle(c, 0, top, cairo_image_surface_get_width(target.get()), bottom - top);
  cairo_clip(c);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  // Moving before scaling keeps tx and ty in target pixels: with k = 0.5 and tx = 10, source
  // column 40 lands at 30.
  cairo_translate(c, tx, ty);
  cairo_scale(c, k, k);
  cairo_set_source_surface(c, from.source.get(), 0, 0);
  // The filter belongs to the pattern just set as source, so it has to follow that call.
  cairo_pattern_set_filter(cairo_get_source(c), k < 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_FAST);
  cairo_paint(c);
  cairo_restore(c);
}
