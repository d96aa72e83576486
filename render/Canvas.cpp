// The canvas over cairo. Thin lines stay crisp: strokes of odd width run through
// pixel centres, so a one-pixel line at integer coordinates lights exactly that
// row or column; filled shapes cover the pixels that their integer box names.
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/Geometry.h"
#include "render/CairoPtr.h"
#include "render/FarShapes.h"

namespace {

// The label face: fixed, so that text looks the same on every machine.
constexpr const char* LabelFamily = "DejaVu Sans";

// Cairo strokes lines with ends much beyond 100,000 pixels in wrong directions;
// lines are clipped to this box first (wider than any picture), which keeps
// their direction, and shapes wholly outside it are left out.
constexpr double FarLimit = 1 << 16;

void SetColor(cairo_t* cr, int32_t color)
{
  const auto c = static_cast<uint32_t>(color);
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// Clips the segment to [-FarLimit, FarLimit]^2; false when nothing is left.
bool ClipFar(double& x1, double& y1, double& x2, double& y2)
{
  return ClipSegment(x1, y1, x2, y2, -FarLimit, -FarLimit, FarLimit, FarLimit);
}

bool Far(double v) { return v < -FarLimit || v > FarLimit; }

// Shapes of sizes up to this are left to cairo whatever the surface: cheap,
// and spares finding the surface's size for every ordinary shape.
constexpr double PlainSize = 1024;

// The surface in user coordinates, and what is too large to hand to cairo:
// sizes beyond twice the surface's extent, which no picture shows whole, are
// drawn as polygons cut to the surface, so their cost is the surface's.
struct Surface {
  ClipBox box;
  double reach;
  double tolerance;  // cairo's, in user units
};

// picture: its extent, when the surface holds only a part of it.
Surface Measure(cairo_t* cr, const std::optional<std::array<double, 4>>& picture)
{
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (picture) {
    x1 = (*picture)[0];
    y1 = (*picture)[1];
    x2 = (*picture)[2];
    y2 = (*picture)[3];
  } else {
    cairo_save(cr);
    cairo_reset_clip(cr);  // a clip only limits what changes, not how it is drawn
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
  }
  // A margin, so that the cut edges and their antialiasing lie out of sight.
  constexpr double Margin = 4;
  const ClipBox box{std::max(x1, -FarLimit) - Margin, std::max(y1, -FarLimit) - Margin, std::min(x2, FarLimit) + Margin,
                    std::min(y2, FarLimit) + Margin};
  double ux = 1, uy = 0, vx = 0, vy = 1;
  cairo_user_to_device_distance(cr, &ux, &uy);
  cairo_user_to_device_distance(cr, &vx, &vy);
  const double scale = std::max({std::hypot(ux, uy), std::hypot(vx, vy), 1e-9});
  const double side = std::max({box.right - box.left, box.bottom - box.top, 0.0});
  return {box, std::max(PlainSize, 2 * side), cairo_get_tolerance(cr) / scale};
}

// The surface when size is too large for cairo, nothing otherwise.
std::optional<Surface> TooLarge(cairo_t* cr, double size, const std::optional<std::array<double, 4>>& extent)
{
  if (!(size > PlainSize))
    return std::nullopt;
  Surface s = Measure(cr, extent);
  if (!(size > s.reach))
    return std::nullopt;
  return s;
}

void AddPolygon(cairo_t* cr, const Polygon& p)
{
  if (p.empty())
    return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 1; i < p.size(); ++i)
    cairo_line_to(cr, p[i].x, p[i].y);
  cairo_close_path(cr);
}

void FillPolygon(cairo_t* cr, const Polygon& p, int32_t color)
{
  if (p.empty())
    return;
  cairo_new_path(cr);
  AddPolygon(cr, p);
  SetColor(cr, color);
  cairo_fill(cr);
}

// A box's corners held to the surface, as a polygon of rising angle.
Polygon Held(double l, double t, double r, double b, const ClipBox& s)
{
  l = std::max(l, s.left);
  t = std::max(t, s.top);
  r = std::min(r, s.right);
  b = std::min(b, s.bottom);
  if (!(l < r && t < b))
    return {};
  return {{l, t}, {r, t}, {r, b}, {l, b}};
}

}  // namespace

struct Canvas::Text {
  LayoutPtr layout;
  FontDescPtr font;
  int32_t pixels = -1;  // font height the layout has now
};

Canvas::Canvas(cairo_t* c, double d) : cr(c), dpi(d) {}
Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

void Canvas::Retarget(cairo_t* c)
{
  cr = c;
  text.reset();  // a layout belongs to the context it was made for
}

void Canvas::PenColor(int32_t color) { penColor = color; }

void Canvas::PenWidth(int32_t width)
{
  if (width >= 0)
    penWidth = width;
}

void Canvas::BrushColor(int32_t color) { brushColor = color; }
void Canvas::FontSize(int32_t size) { fontSize = size; }

void Canvas::Stroke()
{
  SetColor(cr, penColor);
  cairo_set_line_width(cr, StrokeWidth());
  cairo_stroke(cr);
}

void Canvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
  ++painted;
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  // An odd outline runs along the box's border pixels, an even one along its edge.
  const double w = StrokeWidth();
  const double in = std::fmod(w, 2.0) == 1.0 ? 0.5 : 0.0;
  if (auto s = TooLarge(cr, std::max({w, r - l, b - t}), extent)) {
    // The outline with mitred corners is the box grown by half the pen less
    // the box shrunk by it.
    const double h = w / 2;
    FillPolygon(cr, Held(l, t, r, b, s->box), brushColor);
    cairo_new_path(cr);
    AddPolygon(cr, Held(l + in - h, t + in - h, r - in + h, b - in + h, s->box));
    AddPolygon(cr, Held(l + in + h, t + in + h, r - in - h, b - in - h, s->box));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, penColor);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return;
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, l, t, r - l, b - t);
  SetColor(cr, brushColor);
  cairo_fill(cr);
  cairo_rectangle(cr, l + in, t + in, std::max(0.0, r - l - 2 * in), std::max(0.0, b - t - 2 * in));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  Stroke();
}

void Canvas::FillBox(int32_t l, int32_t t, int32_t r, int32_t b, int32_t color)
{
  if (r <= l || b <= t)
    return;
  ++painted;
  cairo_new_path(cr);
  cairo_rectangle(cr, l, t, static_cast<double>(r) - l, static_cast<double>(b) - t);
  SetColor(cr, color);
  cairo_fill(cr);
}

void Canvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
  ++painted;
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  const double rx = (r - l) / 2, ry = (b - t) / 2, cx = l + rx, cy = t + ry;
  const double reach = std::max(rx, ry) + StrokeWidth();
  if (cx + reach < -FarLimit || cx - reach > FarLimit || cy + reach < -FarLimit || cy - reach > FarLimit)
    return;  // wholly beyond what any picture shows
  if (auto s = TooLarge(cr, std::max({rx, ry, StrokeWidth()}), extent)) {
    // The pen's band around the edge, then the brush inside it.
    const double h = StrokeWidth() / 2;
    if (rx > 0 && ry > 0) {
      FillPolygon(cr, EllipseInBox(cx, cy, rx + h, ry + h, s->box, s->tolerance), penColor);
      FillPolygon(cr, EllipseInBox(cx, cy, rx - h, ry - h, s->box, s->tolerance), brushColor);
    } else {
      FillPolygon(cr, CapsuleInBox({l, t}, {r, b}, h, s->box, s->tolerance), penColor);
    }
    return;
  }
  cairo_new_path(cr);
  if (rx == ry && rx > 0) {
    cairo_arc(cr, cx, cy, rx, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);  // a joined outline: an open one leaves a seam in PDF viewers
  } else if (rx > 0 && ry > 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
  } else {
    // A flat box: only the outline shows, as a line (a dot for an empty box).
    cairo_move_to(cr, l, t);
    cairo_line_to(cr, r, b);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  }
  SetColor(cr, brushColor);
  cairo_fill_preserve(cr);
  // Its own ends and joins: the outline's pixels must not depend on the line drawn before.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Stroke();
}

void Canvas::Diamond(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  const double rx = (r - l) / 2, ry = (b - t) / 2, cx = l + rx, cy = t + ry;
  if (!(rx > 0 && ry > 0)) {
    Ellipse(x1, y1, x2, y2);  // a flat box: the same line or dot as a flat ellipse
    return;
  }
  ++painted;
  const double h = StrokeWidth() / 2;
  // Each side moved out by h: the corners move out by h times the side's
  // length over the other half diagonal (h·√2 for a square box).
  const double side = std::hypot(rx, ry), ox = h * side / ry, oy = h * side / rx;
  const double reach = std::max(rx + ox, ry + oy);
  if (cx + reach < -FarLimit || cx - reach > FarLimit || cy + reach < -FarLimit || cy - reach > FarLimit)
    return;
  auto corners = [&](double ax, double ay) {
    return Polygon{{cx, cy - ay}, {cx + ax, cy}, {cx, cy + ay}, {cx - ax, cy}};
  };
  if (auto s = TooLarge(cr, std::max({rx, ry, StrokeWidth()}), extent)) {
    FillPolygon(cr, ClipToBox(corners(rx, ry), s->box), brushColor);
    cairo_new_path(cr);
    AddPolygon(cr, ClipToBox(corners(rx + ox, ry + oy), s->box));
    if (rx > ox && ry > oy)
      AddPolygon(cr, ClipToBox(corners(rx - ox, ry - oy), s->box));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, penColor);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return;
  }
  cairo_new_path(cr);
  AddPolygon(cr, corners(rx, ry));
  SetColor(cr, brushColor);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  Stroke();
}

void Canvas::MoveTo(int32_t x, int32_t y)
{
  posX = x;
  posY = y;
}

void Canvas::LineTo(int32_t x, int32_t y)
{
  ++painted;
  ++lines;
  const double w = StrokeWidth();
  const double off = std::fmod(w, 2.0) == 1.0 ? 0.5 : 0.0;
  double ax = posX + off, ay = posY + off, bx = x + off, by = y + off;
  posX = x;
  posY = y;
  if (auto s = TooLarge(cr, w, extent)) {
    FillPolygon(cr, CapsuleInBox({ax, ay}, {bx, by}, w / 2, s->box, s->tolerance), penColor);
    return;
  }
  if ((Far(ax) || Far(ay) || Far(bx) || Far(by)) && !ClipFar(ax, ay, bx, by))
    return;
  cairo_new_path(cr);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  if (w > 1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  } else {
    // Square ends light the end pixels fully.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  }
  if (penDash == LineDash::Solid) {
    Stroke();
    return;
  }
  // Dashes three widths long two apart, dots round (one pixel for thin pens)
  // two widths apart, from the line's start; every piece within half the pen
  // of the line, as far as a whole line's pixels reach. Flat ends half a
  // pixel back where the line runs through pixel centres: a level dash
  // starts and ends on whole pixels. Laid out here as pieces of one path
  // rather than by cairo's dashes, whose pixels change where a clip cuts the
  // line (the painter paints in clipped bands).
  // Each piece from at + before to at + after along the line, at every period.
  double period = 0, before = 0, after = 0;
  const bool dashes = penDash == LineDash::Dashed;
  if (dashes) {
    const double u = std::max(w, 2.0);
    before = -off;
    after = 3 * u - off;
    period = 5 * u;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  } else if (w > 1) {
    period = 2 * w;  // a round cap of no length: a dot
  } else {
    period = 3;
    before = -0.5;
    after = 0.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = length > 0 ? (bx - ax) / length : 0, uy = length > 0 ? (by - ay) / length : 0;
  // Only the pieces near what the clip lets through are laid out: a long line
  // has thousands, and a band of the painter shows few of them. (Cutting off
  // pieces that touch none of its pixels changes none of them.)
  double l = 0, t = 0, r = 0, b = 0;
  cairo_clip_extents(cr, &l, &t, &r, &b);
  const double margin = w + 4;
  double cx1 = ax, cy1 = ay, cx2 = bx, cy2 = by;
  if (!ClipSegment(cx1, cy1, cx2, cy2, l - margin, t - margin, r + margin, b + margin)) {
    cairo_new_path(cr);
    return;
  }
  const double near = std::min(std::hypot(cx1 - ax, cy1 - ay), std::hypot(cx2 - ax, cy2 - ay));
  const double far = std::max(std::hypot(cx1 - ax, cy1 - ay), std::hypot(cx2 - ax, cy2 - ay));
  const auto first = static_cast<int64_t>(std::max(0.0, std::floor((near - after - margin) / period)));
  cairo_new_path(cr);
  // (A dash of no length at the very end would show as a lone square.)
  for (int64_t k = first;; ++k) {
    const double at = static_cast<double>(k) * period;
    if (at > far + margin || (dashes ? !(at < length || at == 0) : !(at <= length)))
      break;
    const double from = at + before, to = dashes ? std::min(at + after, length) : at + after;
    cairo_move_to(cr, ax + ux * from, ay + uy * from);
    cairo_line_to(cr, ax + ux * to, ay + uy * to);
  }
  Stroke();
}

PangoLayout* Canvas::Layout()
{
  if (!text) {
    text = std::make_unique<Text>();
    text->layout.reset(pango_cairo_create_layout(cr));
    // Control characters show as glyphs instead of breaking the line.
    pango_layout_set_single_paragraph_mode(text->layout.get(), TRUE);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(text->layout.get()), opts);
    cairo_font_options_destroy(opts);
    text->font.reset(pango_font_description_new());
    pango_font_description_set_family_static(text->font.get(), LabelFamily);
  } else {
    // Follows a changed transformation of the context; cheap when nothing changed.
    pango_cairo_update_layout(cr, text->layout.get());
  }
  // Points to pixels, rounded as the platform does (size 20 at 96 dpi is 27 pixels).
  const double px = std::round(std::abs(static_cast<double>(fontSize)) * dpi / 72.0);
  const auto pixels = static_cast<int32_t>(std::clamp(px, 1.0, 10000.0));
  if (pixels != text->pixels) {
    pango_font_description_set_absolute_size(text->font.get(), static_cast<double>(pixels) * PANGO_SCALE);
    pango_layout_set_font_description(text->layout.get(), text->font.get());
    text->pixels = pixels;
  }
  return text->layout.get();
}

std::pair<int32_t, int32_t> Canvas::TextSize(const std::string& s)
{
  PangoLayout* layout = Layout();
  SetLayoutText(layout, s);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  return {w, h};
}

void Canvas::TextOut(int32_t x, int32_t y, const std::string& s)
{
  ++painted;
  PangoLayout* layout = Layout();
  SetLayoutText(layout, s);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_new_path(cr);
  if (w > 0 && !Far(x) && !Far(y)) {
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, brushColor);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
  }
  posX = static_cast<int32_t>(std::clamp<int64_t>(int64_t{x} + w, INT32_MIN, INT32_MAX));
  posY = y;
}
