// A drawing canvas over a cairo context: pen, brush, font and current position
// persist between calls. Colours are 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

// How LineTo strokes: whole, in dashes, or in dots (in lengths of the pen's width).
enum class LineDash : uint8_t { Solid, Dashed, Dotted };

class Canvas {
public:
  // Draws on cr (not owned; the owner keeps it alive). dpi converts font sizes
  // in points to pixels: pixels = size * dpi / 72.
  explicit Canvas(cairo_t* cr, double dpi = 96.0);
  ~Canvas();
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;

  // Draws on another context from now on, keeping pen, brush, font and position.
  void Retarget(cairo_t* cr);

  void PenColor(int32_t color);
  void PenWidth(int32_t width);  // 0 draws one pixel; negative is ignored
  void BrushColor(int32_t color);
  void PenDash(LineDash dash) { penDash = dash; }
  void FontSize(int32_t size);
  // Dots per inch from now on (a zoomed or high-density picture has more).
  void Dpi(double d) { dpi = d; }
  // The picture's extent [l, r) x [t, b) in place of the surface's, for a canvas
  // on a part of it: shapes too large for cairo are cut to the picture.
  void Extent(double l, double t, double r, double b) { extent = std::array<double, 4>{l, t, r, b}; }

  int32_t PenColor() const { return penColor; }
  int32_t PenWidth() const { return penWidth; }
  int32_t BrushColor() const { return brushColor; }
  LineDash PenDash() const { return penDash; }
  int32_t FontSize() const { return fontSize; }
  // The current position.
  int32_t PenPosX() const { return posX; }
  int32_t PenPosY() const { return posY; }

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Fills the whole pixels [l, r) x [t, b) with the colour; no outline, pen and brush kept.
  void FillBox(int32_t l, int32_t t, int32_t r, int32_t b, int32_t color);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The diamond with its corners at the middles of the box's sides, filled with
  // the brush and outlined with the pen (mitred corners, centred on its edge).
  void Diamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  void TextOut(int32_t x, int32_t y, const std::string& text);
  // The size in pixels that TextOut gives the text at the current font size.
  std::pair<int32_t, int32_t> TextSize(const std::string& text);

  cairo_t* Context() const { return cr; }
  // How many shapes and texts have been drawn so far: lets a cache of the
  // picture notice drawing that did not go through it.
  uint64_t Painted() const { return painted; }
  // How many lines LineTo has stroked so far (for the benchmarks' count).
  uint64_t Lines() const { return lines; }

private:
  cairo_t* cr;
  double dpi;
  int32_t penColor = 0;
  int32_t penWidth = 1;
  int32_t brushColor = 0x00FFFFFF;
  LineDash penDash = LineDash::Solid;
  int32_t fontSize = 8;
  int32_t posX = 0;
  int32_t posY = 0;
  uint64_t painted = 0;
  uint64_t lines = 0;
  std::optional<std::array<double, 4>> extent;

  // The label layout and font, made at the first TextOut and kept, because
  // making them anew for each of thousands of labels is slow.
  struct Text;
  std::unique_ptr<Text> text;

  // Pen width in pixels as stroked: 0 draws one pixel.
  // The label layout at the current font size.
  PangoLayout* Layout();
  double StrokeWidth() const { return penWidth == 0 ? 1.0 : static_cast<double>(penWidth); }
  void Stroke();
};
