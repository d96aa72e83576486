// The SVG document: cairo writes through a callback into a safely replaced file.
#include "render/SvgDocument.h"

#include <algorithm>

#include <cairo-svg.h>

#include "base/Errors.h"
#include "base/SafeFile.h"
#include "render/CairoPtr.h"

struct SvgDocument::Impl {
  std::string name;
  SafeFile file;
  std::exception_ptr writeError;  // the first failure inside cairo's callback
  SurfacePtr surface;
  CairoPtr cr;
  Canvas canvas{nullptr};
  bool saved = false;
  bool discarding = false;  // what cairo still writes on the way out is not wanted

  explicit Impl(const std::string& filename) : name(filename), file(filename) {}

  static cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length)
  {
    auto* self = static_cast<Impl*>(closure);
    if (self->writeError || self->discarding)
      return CAIRO_STATUS_WRITE_ERROR;
    try {
      self->file.Write(std::string_view(reinterpret_cast<const char*>(data), length));
      return CAIRO_STATUS_SUCCESS;
    } catch (...) {
      // Exceptions must not cross cairo's C frames: kept for Save to raise.
      self->writeError = std::current_exception();
      return CAIRO_STATUS_WRITE_ERROR;
    }
  }

  [[noreturn]] void Fail(cairo_status_t status)
  {
    if (writeError)
      std::rethrow_exception(writeError);
    if (status == CAIRO_STATUS_NO_MEMORY)
      throw EOutOfMemory();
    throw FileWriteError(CreateFileMessage(name, cairo_status_to_string(status)));
  }
};

SvgDocument::SvgDocument(const std::string& filename, int32_t w, int32_t h)
    : impl(std::make_unique<Impl>(filename)), width(std::max(w, 0)), height(std::max(h, 0))
{
  impl->surface.reset(cairo_svg_surface_create_for_stream(&Impl::WriteOut, impl.get(), width, height));
  if (const cairo_status_t s = cairo_surface_status(impl->surface.get()); s != CAIRO_STATUS_SUCCESS)
    impl->Fail(s);
  // Unit-less sizes: user units, one per pixel of the drawing area.
  cairo_svg_surface_set_document_unit(impl->surface.get(), CAIRO_SVG_UNIT_USER);
  impl->cr.reset(cairo_create(impl->surface.get()));
  if (const cairo_status_t s = cairo_status(impl->cr.get()); s != CAIRO_STATUS_SUCCESS)
    impl->Fail(s);
  impl->canvas.Retarget(impl->cr.get());
}

SvgDocument::~SvgDocument()
{
  if (!impl)
    return;
  // The canvas's text layout refers to the context: gone before it.
  impl->canvas = Canvas(nullptr);
  impl->cr.reset();
  impl->discarding = !impl->saved;
  impl->surface.reset();  // the temporary file goes with impl->file
}

Canvas& SvgDocument::canvas() { return impl->canvas; }

void SvgDocument::Save()
{
  impl->canvas = Canvas(nullptr);
  impl->cr.reset();
  cairo_surface_finish(impl->surface.get());
  if (const cairo_status_t s = cairo_surface_status(impl->surface.get()); s != CAIRO_STATUS_SUCCESS)
    impl->Fail(s);
  if (impl->writeError)
    std::rethrow_exception(impl->writeError);
  impl->saved = true;
  impl->file.Commit();
}
