// The picture: an ARGB32 image surface at the control's size, white when made.
#include "Image.h"

#include <algorithm>

#include "CairoPtr.h"
#include "Errors.h"

namespace {
// The largest side cairo's image surfaces accept.
constexpr int32_t MaxSide = 32767;
}  // namespace

// The surface is null until the first Make; width and height hold the clamped size actually made,
// not the control's.
struct TImage::Impl {
  SurfacePtr surface;
  CairoPtr cr;
  TCanvas canvas{nullptr};
  int32_t width = 0;
  int32_t height = 0;

  void Make(int32_t w, int32_t h)
  {
    w = std::clamp(w, 0, MaxSide);
    h = std::clamp(h, 0, MaxSide);
    // The new surface and context are built in locals, so a failed allocation throws while the old
    // picture is still in place.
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
    // The canvas already points at the new context, so the old one can be released.
    cr = std::move(c);
    surface = std::move(s);
    width = w;
    height = h;
  }
};

TImage::TImage() : impl(std::make_unique<Impl>()) {}
TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
  if (!impl->surface)
    impl->Make(Width, Height);
  return impl->canvas;
}

void TImage::FollowControl()
{
  // Compares clamped sizes: a control 40000 wide has a picture 32767 wide, and comparing the raw
  // width would remake and whiten it on every call. Without a picture nothing happens; Canvas
  // makes the first.
  if (impl->surface && (std::clamp(Width, 0, MaxSide) != impl->width || std::clamp(Height, 0, MaxSide) != impl->height))
    impl->Make(Width, Height);
}

bool TImage::HasPicture() const { return impl->surface != nullptr; }
int32_t TImage::PictureWidth() const { return impl->width; }
int32_t TImage::PictureHeight() const { return impl->height; }

const unsigned char* TImage::Data()
{
  if (!impl->surface)
    return nullptr;
  // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(impl->surface.get());
  return cairo_image_surface_get_data(impl->surface.get());
}

int32_t TImage::Stride() const
{
  return impl->surface ? cairo_image_surface_get_stride(impl->surface.get()) : 0;
}

// Still owned by the picture: the pointer must not be kept across a remake.
cairo_surface_t* TImage::Surface() const { return impl->surface.get(); }
