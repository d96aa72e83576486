/*
 * Splits one pixel buffer into horizontal bands. Each band's surfaces span the whole buffer, and
 * top and bottom only record its share of rows. The bands alias the pixels, so the surface must
 * outlive them.
 */
#include "Layer.h"

#include "Errors.h"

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
    if (cairo_status(band->cr.get()) != CAIRO_STATUS_SUCCESS)
      throw EOutOfMemory();
    band->canvas.Retarget(band->cr.get());
    // Neighbouring bands share an edge, leaving no gap: 10 rows in 3 bands give 0-3, 3-6 and 6-10.
    band->top = static_cast<int32_t>(int64_t{h} * b / count);
    band->bottom = static_cast<int32_t>(int64_t{h} * (b + 1) / count);
    bands.push_back(std::move(band));
  }
}

void Layer::MakeOwn(int32_t w, int32_t h, int count)
{
  // Bands go first, as they point into the pixels that the reset frees.
  bands.clear();
  own.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(own.get()) != CAIRO_STATUS_SUCCESS)
    throw EOutOfMemory();
  Make(own.get(), count);
}
