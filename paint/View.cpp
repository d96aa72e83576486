#include "paint/View.h"

#include <algorithm>
#include <cmath>

#include "geometry/Geometry.h"

void View::SetZoom(double z)
{
  if (!std::isfinite(z))
    return;
  zoom = std::clamp(z, MinZoom, MaxZoom);
}

void View::ZoomAbout(double z, double x, double y)
{
  const auto [gx, gy] = ToGraph(x, y);
  SetZoom(z);
  SetPan(gx - x / zoom, gy - y / zoom);
}

void View::SetPan(double x, double y)
{
  if (std::isfinite(x) && std::isfinite(y)) {
    panX = x;
    panY = y;
  }
}

void View::PanBy(double dx, double dy) { SetPan(panX - dx / zoom, panY - dy / zoom); }

void View::SetRatio(double r) { ratio = std::isfinite(r) && r > 0 ? std::min(r, 16.0) : 1.0; }

void View::Reset()
{
  zoom = 1.0;
  panX = panY = 0.0;
}

std::pair<double, double> View::ToGraph(double x, double y) const { return {x / zoom + panX, y / zoom + panY}; }

std::pair<double, double> View::ToScreen(double x, double y) const { return {(x - panX) * zoom, (y - panY) * zoom}; }

std::pair<int32_t, int32_t> View::Pixel(double x, double y) const
{
  if (Identity())
    return {TruncToPixel(x), TruncToPixel(y)};
  // A vertex dropped under the pointer maps back onto a whole pixel give or
  // take a rounding error: the nudge keeps it on that pixel, not the one before.
  // Down, not toward zero: a pan by whole pixels moves every vertex by the same
  // step, those left of or above the picture too, so the picture moves along.
  constexpr double Nudge = 1e-6;
  const double s = Scale();
  return {TruncToPixel(std::floor((x - panX) * s + Nudge)), TruncToPixel(std::floor((y - panY) * s + Nudge))};
}

std::pair<int32_t, int32_t> View::Device(int32_t x, int32_t y) const
{
  if (ratio == 1.0)
    return {x, y};
  return {TruncToPixel(std::round(x * ratio)), TruncToPixel(std::round(y * ratio))};
}

int32_t View::Scaled(int32_t w, double s)
{
  if (w <= 0 || s == 1.0)
    return w;
  return static_cast<int32_t>(std::clamp(std::round(w * s), 0.0, 1e9));
}

Rect View::Visible(double width, double height) const
{
  const auto [l, t] = ToGraph(0, 0);
  const auto [r, b] = ToGraph(width, height);
  return {l, t, r, b};
}

void View::Fit(const Rect& bounds, double margin, double width, double height, double most)
{
  const double w = std::max(width - 2 * margin, 1.0), h = std::max(height - 2 * margin, 1.0);
  if (bounds.Width() > 0 || bounds.Height() > 0) {
    const double zx = bounds.Width() > 0 ? w / bounds.Width() : MaxZoom;
    const double zy = bounds.Height() > 0 ? h / bounds.Height() : MaxZoom;
    SetZoom(std::min({zx, zy, most}));
  }
  const double cx = (bounds.left + bounds.right) / 2, cy = (bounds.top + bounds.bottom) / 2;
  SetPan(cx - width / 2 / zoom, cy - height / 2 / zoom);
}
