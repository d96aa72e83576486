// PLACEHOLDER: the canvas operations arrive with the cairo canvas; each throws until then.
#include "Canvas.h"

#include <stdexcept>

// The constructor only stores its arguments, so a canvas may start with a null context, as the one
// in TImage::Impl does. Each drawing method throws std::logic_error with its own name before
// touching any state, so a caller gets an exception instead of a picture with a shape silently
// left out.
TCanvas::TCanvas(cairo_t* c, double d) : cr(c), dpi(d) {}
void TCanvas::PenColor(int32_t) { throw std::logic_error("not built yet: PenColor"); }
void TCanvas::PenWidth(int32_t) { throw std::logic_error("not built yet: PenWidth"); }
void TCanvas::BrushColor(int32_t) { throw std::logic_error("not built yet: BrushColor"); }
void TCanvas::FontSize(int32_t) { throw std::logic_error("not built yet: FontSize"); }
void TCanvas::Rectangle(int32_t, int32_t, int32_t, int32_t) { throw std::logic_error("not built yet: Rectangle"); }
void TCanvas::Ellipse(int32_t, int32_t, int32_t, int32_t) { throw std::logic_error("not built yet: Ellipse"); }
void TCanvas::MoveTo(int32_t, int32_t) { throw std::logic_error("not built yet: MoveTo"); }
void TCanvas::LineTo(int32_t, int32_t) { throw std::logic_error("not built yet: LineTo"); }
void TCanvas::TextOut(int32_t, int32_t, const std::string&) { throw std::logic_error("not built yet: TextOut"); }
