#include "Overlays.h"

#include <algorithm>
#include <array>

#include "Canvas.h"

#include "View.h"

void Overlays::SetBand(const RubberBand& b)
{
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
    if (w >= 0)
      pen = w;
    return pen;
  };
  if (o.Band()) {
    const RubberBand& b = *o.Band();
    const auto [x1, y1] = view.Pixel(b.fromX, b.fromY);
    const auto [x2, y2] = view.Device(b.toX, b.toY);
    out.push_back({x1, y1, x2, y2, width(view.Width(c.edgeWidth)), c.edgeColor});
  }
  if (o.Rectangle()) {
    const Selector& s = *o.Rectangle();
    const auto [ax, ay] = view.Device(s.x1, s.y1);
    const auto [bx, by] = view.Device(s.x2, s.y2);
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
