// A PDF document over cairo's PDF surface: document information, pages of a
// default size, a drawing canvas per page, and saving the whole file at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "render/Canvas.h"

typedef struct _cairo_surface cairo_surface_t;

// The document information written into the file.
struct PdfInfo {
  std::string Author;
  std::string Creator;
  // Written in local time with the zone offset; unset means no entry.
  std::chrono::system_clock::time_point CreationDate{};
};

class PdfDocument {
public:
  PdfInfo Info;
  // Size of pages added afterwards, in points (1/72 inch).
  uint32_t DefaultPageWidth = 595;
  uint32_t DefaultPageHeight = 842;

  // dpi is the screen's logical resolution: one canvas pixel is 72 / dpi points,
  // and font sizes on the canvas stay sizes in points on the page.
  explicit PdfDocument(double dpi = 96.0);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Dots per inch of the canvas: one canvas pixel is 72 / Dpi() points.
  double Dpi() const;
  // A new page of the default size becomes the current page.
  void AddPage();
  // The current page's canvas, adding a first page if there is none.
  Canvas& canvas();
  int32_t PageCount() const;
  // Writes the complete file, creating or replacing it; false on any failure,
  // in which case an existing file of that name is left as it was.
  bool SaveToFile(const std::string& filename);
  // Why the last SaveToFile failed: "Cannot create file "NAME". REASON".
  const std::string& ErrorMessage() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};
