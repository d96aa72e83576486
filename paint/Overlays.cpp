/*
 * Keeps the gesture marks and turns them into coloured segments in picture pixels. Setting or
 * clearing raises the shape count only when the held value changes. OverlayLines and PinMarkLines
 * just compute segments; Painter::DrawCached appends the pins to the overlays, and StrokeOverlays
 * strokes such a list in order, later segments on top.
 */
#include "paint/Overlays.h"

#include <algorithm>
#include <array>

#include "model/ElementLook.h"
#include "model/Graph.h"
#include "paint/Painting.h"
#include "render/Canvas.h"

#include "paint/View.h"

void Overlays::SetBand(const RubberBand& b)
{
  // An empty optional differs from every value, so the first band counts too; setting an equal one
  // again does not.
  if (band != b)
    ++shapes;
  band = b;
}

void Overlays::SetSelector(const Selector& s)
{
  if (selector != s)
    ++shapes;
  selector = s;
}

void Overlays::ClearBand()
{
  if (band)
    ++shapes;
  band.reset();
}

void Overlays::ClearSelector()
{
  if (selector)
    ++shapes;
  selector.reset();
}

void Overlays::SetGuides(const std::vector<Guide>& g)
{
  if (guides != g)
    ++shapes;
  guides = g;
}

void Overlays::ClearGuides()
{
  if (!guides.empty())
    ++shapes;
  guides.clear();
}

void Overlays::Clear()
{
  ClearBand();
  ClearSelector();
  ClearGuides();
}

std::vector<OverlayLine> OverlayLines(const Overlays& o, const View& view, const Appearance& c, int32_t pen)
{
  std::vector<OverlayLine> out;
  // As the canvas takes a width: a negative one is ignored.
  auto width = [&pen](int32_t w) {
    // The kept width carries over to later segments, so the order of band, rectangle and guides
    // matters: with pen at 4, a first width of -1 strokes at 4.
    if (w >= 0)
      pen = w;
    return pen;
  };
  if (o.Band()) {
    const RubberBand& b = *o.Band();
    const auto [x1, y1] = view.Pixel(b.fromX, b.fromY);
    // The pointer is already in view pixels, while the start is a graph point, hence the two
    // conversions.
    const auto [x2, y2] = view.Device(b.toX, b.toY);
    out.push_back({x1, y1, x2, y2, width(view.Width(c.edgeWidth)), c.edgeColor});
  }
  if (o.Rectangle()) {
    const Selector& s = *o.Rectangle();
    const auto [ax, ay] = view.Device(s.x1, s.y1);
    const auto [bx, by] = view.Device(s.x2, s.y2);
    // The drag may run in any direction, so the corners are sorted first.
    const int32_t left = std::min(ax, bx), right = std::max(ax, bx);
    const int32_t top = std::min(ay, by), bottom = std::max(ay, by);
    const int32_t w = width(view.DeviceWidth(c.selectorWidth));
    for (const auto& [x1, y1, x2, y2] : {std::array<int32_t, 4>{left, top, left, bottom},
                                         {left, bottom, right, bottom},
                                         {right, bottom, right, top},
                                         {right, top, left, top}})
      out.push_back({x1, y1, x2, y2, w, c.selectorColor});
  }
  for (const Guide& g : o.Guides()) {
    const auto [x1, y1] = view.Pixel(g.x1, g.y1);
    const auto [x2, y2] = view.Pixel(g.x2, g.y2);
    out.push_back({x1, y1, x2, y2, width(view.DeviceWidth(1)), GuideColor});
  }
  return out;
}

void StrokeOverlays(Canvas& c, const std::vector<OverlayLine>& lines)
{
  for (const OverlayLine& l : lines) {
    c.PenColor(l.color);
    c.PenWidth(l.width);
    c.MoveTo(l.x1, l.y1);
    c.LineTo(l.x2, l.y2);
  }
}

std::vector<OverlayLine> PinMarkLines(const Graph& g, const View& view, bool shown)
{
  using painting::Clamp32;
  std::vector<OverlayLine> out;
  if (!shown)
    return out;
  const int32_t length = view.DeviceWidth(7), half = view.DeviceWidth(3), pen = view.DeviceWidth(2);
  for (const VertexPtr& v : g.vertices.vertices) {
    const VertexData* d = v->Data();
    if (!d || !d->pinned)
      continue;
    // The rim reaches half the pen (as wide as the radius) beyond the radius:
    // 1.5 r along the diagonal is about r * 106 / 100 across and up.
    const int64_t r = std::max(view.Width(LookOf(g.appearance, *v).size), 0);
    const auto [x, y] = view.Pixel(v->x, v->y);
    // For r = 10 at (100, 100) the needle starts at (110, 90). Sums are 64-bit and clamped, so
    // far-off vertices cannot overflow.
    const int32_t ax = Clamp32(int64_t{x} + r * 106 / 100), ay = Clamp32(int64_t{y} - r * 106 / 100);
    const int32_t bx = Clamp32(int64_t{ax} + length), by = Clamp32(int64_t{ay} - length);
    out.push_back({ax, ay, bx, by, pen, PinColor});
    // Both coordinates grow along the bar, so it crosses the rising needle at a right angle: half
    // = 3 around (117, 83) runs from (114, 80) to (120, 86).
    out.push_back({Clamp32(int64_t{bx} - half), Clamp32(int64_t{by} - half), Clamp32(int64_t{bx} + half),
                   Clamp32(int64_t{by} + half), pen, PinColor});
  }
  return out;
}
