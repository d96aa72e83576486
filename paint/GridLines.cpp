#include "paint/GridLines.h"

#include <cmath>

#include "render/Canvas.h"

namespace {

// The multiples j of every (the lines drawn) whose graph coordinate j * spacing
// lies in [lo, hi], one more on each side; f(j * spacing) for each.
template <class F>
void Multiples(double spacing, int64_t every, double lo, double hi, F&& f)
{
  const double step = spacing * static_cast<double>(every);
  const double first = std::floor(lo / step) - 1, last = std::ceil(hi / step) + 1;
  // Far out the multiples are no longer whole numbers: nothing is drawn there.
  if (!(std::abs(first) < 1e15 && std::abs(last) < 1e15))
    return;
  for (auto k = static_cast<int64_t>(first); k <= static_cast<int64_t>(last); ++k)
    f(static_cast<double>(k * every) * spacing);  // as Grid::Snap makes a grid point
}

// Graph coordinates that the picture's w x h device pixels show in the view.
struct Span {
  double left, top, right, bottom;
};
Span Shown(const View& v, int32_t w, int32_t h)
{
  const double s = v.Scale();
  return {v.PanX(), v.PanY(), v.PanX() + w / s, v.PanY() + h / s};
}

}  // namespace

GridLines LinesOf(const Grid& grid, const View& view, int32_t w, int32_t h)
{
  GridLines out;
  const int64_t every = grid.shown ? grid.Every(view.Zoom()) : 0;
  if (every <= 0 || w <= 0 || h <= 0)
    return out;
  const Span s = Shown(view, w, h);
  Multiples(grid.spacing, every, s.left, s.right, [&](double x) {
    const int32_t c = view.Pixel(x, 0).first;
    if (c >= 0 && c < w && (out.columns.empty() || out.columns.back() != c))
      out.columns.push_back(c);
  });
  Multiples(grid.spacing, every, s.top, s.bottom, [&](double y) {
    const int32_t r = view.Pixel(0, y).second;
    if (r >= 0 && r < h && (out.rows.empty() || out.rows.back() != r))
      out.rows.push_back(r);
  });
  return out;
}

bool GridMoves(const Grid& grid, const View& from, const View& to, int32_t w, int32_t h, int32_t dx, int32_t dy)
{
  if (!grid.shown)
    return true;
  const int64_t every = grid.Every(to.Zoom());
  if (every != grid.Every(from.Zoom()))
    return false;
  if (every <= 0)
    return true;
  const Span a = Shown(from, w, h), b = Shown(to, w, h);
  bool same = true;
  auto check = [&](int32_t before, int32_t after, int32_t step, int32_t size) {
    const bool seen = (before >= 0 && before < size) || (after >= 0 && after < size);
    if (seen && int64_t{after} != int64_t{before} + step)
      same = false;
  };
  Multiples(grid.spacing, every, std::min(a.left, b.left), std::max(a.right, b.right),
            [&](double x) { check(from.Pixel(x, 0).first, to.Pixel(x, 0).first, dx, w); });
  Multiples(grid.spacing, every, std::min(a.top, b.top), std::max(a.bottom, b.bottom),
            [&](double y) { check(from.Pixel(0, y).second, to.Pixel(0, y).second, dy, h); });
  return same;
}

void PaintGrid(Canvas& c, const GridLines& lines, int32_t w, int32_t h)
{
  for (const int32_t x : lines.columns)
    c.FillBox(x, 0, x + 1, h, GridLines::Color);
  for (const int32_t y : lines.rows)
    c.FillBox(0, y, w, y + 1, GridLines::Color);
}
