// The picture: an ARGB32 image surface at the control's size, white when made.
#include "render/Picture.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "render/CairoPtr.h"

namespace {
// The largest side cairo's image surfaces accept.
constexpr int32_t MaxSide = 32767;
// Side of the squares in which changes are noted.
constexpr int32_t kCell = 32;

// The picture's pixels for a control side at the ratio.
int32_t DeviceSide(int32_t side, double ratio)
{
  // A ratio that is zero, negative or NaN counts as 1.
  if (ratio == 1.0 || !(ratio > 0))
    return std::clamp(side, 0, MaxSide);
  // Clamped while still a double, so the cast can't overflow; a side of 101 at ratio 1.5 gives
  // 151.5 and so 152.
  return static_cast<int32_t>(std::clamp(std::round(side * ratio), 0.0, double{MaxSide}));
}

}  // namespace

struct Picture::Impl {
  SurfacePtr surface;
  CairoPtr cr;
  Canvas canvas{nullptr};
  int32_t width = 0;
  int32_t height = 0;
  // Changed cells since last shown; fresh: the picture was made since.
  int32_t cols = 0, rows = 0;
  std::vector<uint8_t> changed;
  bool fresh = true;
  uint64_t known = 0;  // the canvas's count that the changed cells account for
  SurfacePtr wide;     // for DrawWide, kept while the size stays
  CairoPtr wideCr;

  // Builds surface and context in locals and replaces the members only when both work, so a
  // failure leaves the old picture in place. The canvas is moved to the new context before the old
  // one is freed.
  void Make(int32_t w, int32_t h)
  {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
      throw EOutOfMemory();
    CairoPtr c(cairo_create(s.get()));
    if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS)
      throw EOutOfMemory();
    cairo_set_source_rgb(c.get(), 1, 1, 1);
    cairo_paint(c.get());
    // The canvas keeps its pen, brush and font across a new picture.
    canvas.Retarget(c.get());
    cr = std::move(c);
    surface = std::move(s);
    width = w;
    height = h;
    // Rounded up so that a partial cell counts: width 100 gives 4 columns, the last covering 4
    // pixels.
    cols = (w + kCell - 1) / kCell;
    rows = (h + kCell - 1) / kCell;
    changed.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    fresh = true;
  }
};

Picture::Picture() : impl(std::make_unique<Impl>()) {}
Picture::~Picture() = default;

Canvas& Picture::canvas()
{
  if (!impl->surface)
    impl->Make(DeviceSide(Width, Ratio), DeviceSide(Height, Ratio));
  return impl->canvas;
}

// Does nothing before the first picture exists. A change of size drops what was drawn: the new
// picture is white and counts as fresh.
void Picture::FollowControl()
{
  const int32_t w = DeviceSide(Width, Ratio), h = DeviceSide(Height, Ratio);
  if (impl->surface && (w != impl->width || h != impl->height))
    impl->Make(w, h);
}

// Width 1920 gets the full 256; width 32600 leaves 167 columns, so 83 on either side.
int32_t Picture::GuardFor(int32_t width) { return std::clamp((MaxSide - width) / 2, 0, Guard); }

void Picture::DrawWide(const std::function<void()>& draw)
{
  // Called first because it makes the picture if needed, which sets the width and height used
  // below.
  Canvas& c = canvas();
  Impl& m = *impl;
  const int32_t guard = GuardFor(m.width);
  const int32_t w = m.width + 2 * guard;
  // A kept surface still holds the previous drawing, so draw has to paint over all of it.
  if (!m.wide || cairo_image_surface_get_width(m.wide.get()) != w ||
      cairo_image_surface_get_height(m.wide.get()) != m.height) {
    m.wideCr.reset();
    m.wide.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, m.height));
    if (cairo_surface_status(m.wide.get()) != CAIRO_STATUS_SUCCESS) {
      m.wide.reset();
      throw EOutOfMemory();
    }
    // Puts x = -guard at column 0, so draw uses the same coordinates as on the picture.
    cairo_surface_set_device_offset(m.wide.get(), guard, 0);
    CairoPtr cr(cairo_create(m.wide.get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      m.wide.reset();
      throw EOutOfMemory();
    }
    m.wideCr = std::move(cr);
  }
  c.Retarget(m.wideCr.get());
  try {
    draw();
  } catch (...) {
    // Without this the canvas would stay on the wide surface after a failed draw.
    c.Retarget(m.cr.get());
    throw;
  }
  c.Retarget(m.cr.get());
  cairo_surface_flush(m.wide.get());
  cairo_t* cr = m.cr.get();
  cairo_save(cr);
  // SOURCE replaces the pixels, alpha included, instead of blending over the old picture.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The device offset applies to the source too: its x = 0 meets the picture's, and the guard
  // columns fall outside.
  cairo_set_source_surface(cr, m.wide.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

bool Picture::HasPicture() const { return impl->surface != nullptr; }
int32_t Picture::PictureWidth() const { return impl->width; }
int32_t Picture::PictureHeight() const { return impl->height; }

const unsigned char* Picture::Data()
{
  if (!impl->surface)
    return nullptr;
  // Pending drawing must reach memory before the pixels are read.
  cairo_surface_flush(impl->surface.get());
  return cairo_image_surface_get_data(impl->surface.get());
}

int32_t Picture::Stride() const { return impl->surface ? cairo_image_surface_get_stride(impl->surface.get()) : 0; }

cairo_surface_t* Picture::Surface() const { return impl->surface.get(); }

// Clips the box to the picture and marks each cell it touches; empty boxes, and any box before a
// picture exists, mark nothing.
void Picture::Changed(int64_t l, int64_t t, int64_t r, int64_t b)
{
  Impl& m = *impl;
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, m.width);
  b = std::min<int64_t>(b, m.height);
  if (l >= r || t >= b)
    return;
  // The far sides are exclusive, hence the - 1: r = 32 marks column 0 only, r = 33 also column 1.
  for (int64_t y = t / kCell; y <= (b - 1) / kCell; ++y)
    for (int64_t x = l / kCell; x <= (r - 1) / kCell; ++x)
      m.changed[static_cast<size_t>(y * m.cols + x)] = 1;
}

// Marking piece by piece keeps a long diagonal from marking its whole bounding box.
void Picture::ChangedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width)
{
  // Pieces no longer than a cell, each marked with its box widened by the pen
  // (caps and antialiasing included).
  const int64_t margin = int64_t{std::max(width, 1)} + 2;
  // Converted before subtracting, as the difference of two int32_t can overflow.
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double len = std::max(std::abs(dx), std::abs(dy));
  // A length of 100 gives 3 + 1 = 4 pieces of 25. At the upper limit pieces grow longer than a
  // cell but still cover the line.
  const int64_t steps = std::clamp<int64_t>(static_cast<int64_t>(len / kCell) + 1, 1, 4 * MaxSide);
  for (int64_t i = 0; i < steps; ++i) {
    const double a = static_cast<double>(i) / static_cast<double>(steps);
    const double z = static_cast<double>(i + 1) / static_cast<double>(steps);
    const double ax = x1 + dx * a, ay = y1 + dy * a, zx = x1 + dx * z, zy = y1 + dy * z;
    Changed(static_cast<int64_t>(std::floor(std::min(ax, zx))) - margin,
            static_cast<int64_t>(std::floor(std::min(ay, zy))) - margin,
            static_cast<int64_t>(std::ceil(std::max(ax, zx))) + margin + 1,
            static_cast<int64_t>(std::ceil(std::max(ay, zy))) + margin + 1);
  }
}

// Takes the canvas's count read before the drawing, and is called after it. If earlier drawing was
// not accounted for, known differs from that count and stays behind, so TakeChanged reports the
// whole picture.
void Picture::Accounted(uint64_t from)
{
  if (impl->surface && impl->known == from)
    impl->known = impl->canvas.Painted();
}

std::vector<int32_t> Picture::TakeChanged()
{
  Impl& m = *impl;
  std::vector<int32_t> out;
  if (!m.surface)
    return out;
  if (m.fresh || m.canvas.Painted() != m.known) {
    if (m.width > 0 && m.height > 0)
      out = {0, 0, m.width, m.height};
  } else {
    // Runs of changed cells along each row.
    for (int32_t y = 0; y < m.rows; ++y)
      for (int32_t x = 0; x < m.cols;) {
        if (!m.changed[static_cast<size_t>(y * m.cols + x)]) {
          ++x;
          continue;
        }
        // With width 100 and cells 2 and 3 changed, the run starts at 64 and is cut at the
        // picture's side: 36 wide, not 64.
        int32_t end = x;
        while (end < m.cols && m.changed[static_cast<size_t>(y * m.cols + end)])
          ++end;
        const int32_t x0 = x * kCell, y0 = y * kCell;
        out.insert(out.end(), {x0, y0, std::min(end * kCell, m.width) - x0, std::min(y0 + kCell, m.height) - y0});
        x = end;
      }
  }
  // Cleared in both cases, since a whole-picture box covers the marked cells too.
  std::fill(m.changed.begin(), m.changed.end(), 0);
  m.fresh = false;
  m.known = m.canvas.Painted();
  return out;
}
