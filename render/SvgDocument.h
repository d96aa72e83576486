// An SVG file drawn through the canvas: cairo's SVG surface, one user unit per
// pixel, written in full or not at all.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "render/Canvas.h"

typedef struct _cairo_surface cairo_surface_t;

class SvgDocument {
public:
  // A drawing of width x height pixels for filename; FileWriteError "Cannot
  // create file "NAME". REASON" when the file cannot be made.
  SvgDocument(const std::string& filename, int32_t width, int32_t height);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  Canvas& canvas();
  int32_t Width() const { return width; }
  int32_t Height() const { return height; }

  // Finishes the drawing and puts the file in place; without Save the target
  // is left as it was.
  void Save();

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  int32_t width;
  int32_t height;
};
