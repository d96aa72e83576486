/*
 * Collects a PDF in memory through cairo's stream callback and writes it to disk in one go.
 * StartPage creates the surface with the first page, later ends the current page and resizes for
 * the next, and puts a new canvas on it. SaveToFile finishes the surface once, which completes the
 * bytes, and hands them to SafeFile. Pages and drawing therefore come before the first save, which
 * is also when Info is read.
 */
#include "render/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "base/SafeFile.h"
#include "render/CairoPtr.h"

namespace {

// "YYYY-MM-DDThh:mm:ss+hh:mm", the form cairo takes for PDF dates.
std::string Iso8601Local(std::chrono::system_clock::time_point t)
{
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &tm);
  // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes and "+05:30".
  const int off = static_cast<int>(tm.tm_gmtoff / 60) % (24 * 60);
  // The sign is taken off before the split, so -210 minutes gives "-03:30" with no sign inside the
  // minutes.
  const int mag = off < 0 ? -off : off;
  char zone[32];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", off < 0 ? '-' : '+', mag / 60, mag % 60);
  return std::string(stamp) + zone;
}

}  // namespace

struct PdfDocument::Impl {
  double dpi;
  // cairo writes the PDF progressively; it goes to memory and reaches the
  // file only at SaveToFile, so a failed save never leaves half a file.
  std::string bytes;
  bool writeFailed = false;
  SurfacePtr surface;
  CairoPtr cr;
  std::optional<Canvas> canvas;
  int32_t pages = 0;
  bool finished = false;
  std::string error;

  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length)
  {
    Impl* self = static_cast<Impl*>(closure);
    // An exception must not pass through cairo's C frames, so it becomes a status and a flag.
    try {
      self->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
      self->writeFailed = true;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    return CAIRO_STATUS_SUCCESS;
  }

  void StartPage(uint32_t w, uint32_t h)
  {
    if (!surface) {
      surface.reset(cairo_pdf_surface_create_for_stream(&Impl::Write, this, w, h));
      cr.reset(cairo_create(surface.get()));
    } else {
      // Ends the previous page first, because the new size holds for the page that follows.
      cairo_show_page(cr.get());
      cairo_pdf_surface_set_size(surface.get(), w, h);
    }
    // A fresh canvas state on every page; one canvas pixel is 72 / dpi points.
    cairo_identity_matrix(cr.get());
    cairo_scale(cr.get(), 72.0 / dpi, 72.0 / dpi);
    canvas.emplace(cr.get(), dpi);
    ++pages;
  }
};

// Zero, negative and NaN all fail the comparison and give 96.
PdfDocument::PdfDocument(double dpi) : impl(std::make_unique<Impl>()) { impl->dpi = dpi > 0 ? dpi : 96.0; }

double PdfDocument::Dpi() const { return impl->dpi; }

PdfDocument::~PdfDocument()
{
  // The canvas and context go before the surface they draw on.
  if (impl) {
    impl->canvas.reset();
    impl->cr.reset();
    impl->surface.reset();
  }
}

void PdfDocument::AddPage() { impl->StartPage(DefaultPageWidth, DefaultPageHeight); }

Canvas& PdfDocument::canvas()
{
  if (!impl->canvas)
    AddPage();
  return *impl->canvas;
}

int32_t PdfDocument::PageCount() const { return impl->pages; }

bool PdfDocument::SaveToFile(const std::string& filename)
{
  impl->error.clear();
  try {
    // A later save skips this block and writes the same bytes again.
    if (!impl->finished) {
      if (!impl->surface)
        AddPage();
      cairo_surface_t* s = impl->surface.get();
      if (!Info.Author.empty())
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, Info.Author.c_str());
      if (!Info.Creator.empty())
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, Info.Creator.c_str());
      if (Info.CreationDate != std::chrono::system_clock::time_point{})
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATE_DATE, Iso8601Local(Info.CreationDate).c_str());
      impl->canvas.reset();
      impl->cr.reset();
      // Makes cairo write the rest through Write; the surface object stays, so its status can
      // still be read below.
      cairo_surface_finish(s);
      impl->finished = true;
    }
    const cairo_status_t status = cairo_surface_status(impl->surface.get());
    // Checked on every save, so a broken document never reaches SafeFile.
    if (impl->writeFailed || status != CAIRO_STATUS_SUCCESS) {
      impl->error = CreateFileMessage(filename, impl->writeFailed ? "Out of memory" : cairo_status_to_string(status));
      return false;
    }
    SafeFile file(filename);
    file.Write(impl->bytes);
    file.Commit();
    return true;
  } catch (const std::exception& e) {
    impl->error = e.what();
    return false;
  }
}

const std::string& PdfDocument::ErrorMessage() const { return impl->error; }
