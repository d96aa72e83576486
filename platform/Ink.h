// Inks: the coverage of a shape as the canvas paints it, kept so that the shape
// is painted again by blending its colour, not rasterized again. Blending gives
// the pixels that the canvas gives: cairo's coverage and cairo's own rounding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CairoPtr.h"
#include "Canvas.h"

struct Band;

// The coverage of one shape: a box of bytes placed relative to the shape's anchor.
struct Ink {
  int32_t x = 0, y = 0, w = 0, h = 0;
  std::vector<uint8_t> a;  // w * h, row by row; 0 leaves a pixel, 255 covers it
  size_t Bytes() const { return a.size() + sizeof(Ink); }
};

// Paints shapes on surfaces of its own to take their inks. Its canvas is to be
// set (dots per inch, font size) as the canvases that the inks stand in for.
class InkMaker {
public:
  InkMaker();
  Canvas& canvas() { return text; }
  // A circle of radius r with an outline r wide, as Canvas::Ellipse paints it
  // with pen width r, anchored at its centre: the brush's ink and the pen's.
  void Circle(int32_t r, Ink& fill, Ink& outline);
  // A label's black text as Canvas::TextOut paints it, anchored at the top left
  // corner of its box (which TextOut fills with the brush).
  void Label(const std::string& s, Ink& ink);

private:
  SurfacePtr shapes, words;
  CairoPtr shapesCr, wordsCr;
  Canvas text{nullptr};
  void Fit(SurfacePtr& s, CairoPtr& cr, cairo_format_t format, int32_t w, int32_t h);
};

// Blends the colour (0x00BBGGRR) by the ink anchored at (x, y) into the band,
// within the boxes (x, y, w, h each, in the picture's pixels).
void Blend(Band& band, const Ink& ink, int64_t x, int64_t y, int32_t color, const std::vector<int32_t>& boxes);
// Fills [l, r) x [t, b) with the colour within the boxes.
void Fill(Band& band, int64_t l, int64_t t, int64_t r, int64_t b, int32_t color, const std::vector<int32_t>& boxes);
// Whether the columns [l, r) lie within the band's surface: an ink stands for a
// shape only where the surface did not cut it.
bool Uncut(const Band& band, int64_t l, int64_t r);
