// Coverage masks: the coverage of a shape as the canvas paints it, kept so that the shape
// is painted again by blending its colour, not rasterized again. Blending gives
// the pixels that the canvas gives: cairo's coverage and cairo's own rounding.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "render/CairoPtr.h"
#include "render/Canvas.h"

struct Band;

// The coverage of one shape, row by row from row y, placed relative to the
// shape's anchor: each row the columns [x0, x1) with bytes from a[at] on
// (0 leaves a pixel, 255 covers it).
struct CoverageMask {
  struct Row {
    int32_t x0 = 0, x1 = 0;
    size_t at = 0;
  };
  int32_t y = 0;
  std::vector<Row> rows;
  std::vector<uint8_t> a;
  bool Empty() const { return a.empty(); }
  // The columns that the rows span, once Close has found them.
  int32_t Left() const { return left; }
  int32_t Right() const { return right; }
  // After the last row: drops empty rows at the end and finds the columns.
  void Close();
  size_t Bytes() const { return a.size() + rows.size() * sizeof(Row) + sizeof(CoverageMask); }

private:
  int32_t left = 0, right = 0;
};

// The vertex shapes that masks are taken of.
enum class MaskShape : uint8_t { Circle, Square, Diamond };

// Paints shapes on surfaces of its own to take their masks. Its canvas is to be
// set (dots per inch, font size) as the canvases that the masks stand in for.
class MaskMaker {
public:
  MaskMaker();
  Canvas& canvas() { return text; }
  // A circle of radius r with an outline r wide, as Canvas::Ellipse paints it
  // with pen width r, anchored at its centre: the brush's mask and the pen's.
  void Circle(int32_t r, CoverageMask& fill, CoverageMask& outline);
  // The same for a square (Canvas::Rectangle) or diamond (Canvas::Diamond)
  // of the box 2r wide around the anchor, outlined with pen width r.
  void Shape(int32_t r, MaskShape shape, CoverageMask& fill, CoverageMask& outline);
  // A label's black text as Canvas::TextOut paints it, anchored at the top left
  // corner of its box (which TextOut fills with the brush).
  void Label(const std::string& s, CoverageMask& mask);
  // A line from a to z as Canvas::LineTo paints it with the pen width on a
  // picture of width x height with guard columns on either side (where the
  // picture's surface cuts it), anchored at the picture's origin.
  void Line(std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> z, int32_t width, LineDash dash,
            int32_t pictureWidth, int32_t pictureHeight, int32_t guard, CoverageMask& mask);
  // How many lines it has stroked so far.
  uint64_t Lines() const { return pen.Lines(); }

private:
  SurfacePtr shapes, words, lines;
  CairoPtr shapesCr, wordsCr, linesCr;
  Canvas text{nullptr}, pen{nullptr};
  int32_t linesGuard = -1;
  void Fit(SurfacePtr& s, CairoPtr& cr, cairo_format_t format, int32_t w, int32_t h);
};

// Blends the colour (0x00BBGGRR) by the mask anchored at (x, y) into the band,
// within the boxes (x, y, w, h each, in the picture's pixels).
void Blend(Band& band, const CoverageMask& mask, int64_t x, int64_t y, int32_t color,
           const std::vector<int32_t>& boxes);
// Fills [l, r) x [t, b) with the colour within the boxes.
void Fill(Band& band, int64_t l, int64_t t, int64_t r, int64_t b, int32_t color, const std::vector<int32_t>& boxes);
// Whether the columns [l, r) lie within the band's surface: a mask stands for a
// shape only where the surface did not cut it.
bool Uncut(const Band& band, int64_t l, int64_t r);
