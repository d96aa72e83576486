// The whole-pixel shift: the picture moved along with the step that
// everything took (a pan, a drag of the whole graph).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "model/GraphLib.h"
#include "paint/Level.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/Picture.h"

using namespace painting;

bool Painter::Shift(const Scene& sc, Tiles& strips)
{
  const std::optional<Pos> step = CommonStep(sc.graph);
  if (!step)
    return false;
  const auto [dx, dy] = *step;
  ground.stepX = dx;
  ground.stepY = dy;
  MarkGridStrips(sc.grid, dx, dy);
  if (edgeLabelsShow)
    MarkLabelSteps(sc.graph, dx, dy, strips);
  MoveAlong(sc.graph, dx, dy);
  MarkIntoView(dx, dy, strips);
  MarkCutAtGuards(sc.graph, dx, strips);
  // The edges layer there is painted where no vertex covers it, with the rest.
  stale.Add(strips);
  stale.Add(gridStrips);
  return true;
}

std::optional<Pos> Painter::CommonStep(const Graph& g) const
{
  const auto& vs = g.vertices.vertices;
  const size_t n = vs.size();
  // Shapes too large for cairo are cut to the picture, so they do not move with it.
  if (n == 0 || largestSize > 400 || widestEdge > 400)
    return std::nullopt;
  // The step most vertices took, from a few spread over the list (the grabbed
  // one may land a pixel off, on the pointer).
  auto stepOf = [&](size_t i) {
    const Pos p = At(view, *vs[i]);
    return std::pair<int64_t, int64_t>{int64_t{p.first} - last.pos[i].first, int64_t{p.second} - last.pos[i].second};
  };
  std::vector<std::pair<int64_t, int64_t>> samples;
  for (size_t k = 0; k < 7; ++k)
    samples.push_back(stepOf(k * (n - 1) / 6));
  std::sort(samples.begin(), samples.end());
  auto mode = samples[0];
  size_t best = 0;
  for (size_t a = 0; a < samples.size();) {
    size_t b = a;
    while (b < samples.size() && samples[b] == samples[a])
      ++b;
    if (b - a > best) {
      best = b - a;
      mode = samples[a];
    }
    a = b;
  }
  if (std::abs(mode.first) >= lw || std::abs(mode.second) >= lh)
    return std::nullopt;
  const auto dx = static_cast<int32_t>(mode.first), dy = static_cast<int32_t>(mode.second);
  const Pos p0 = At(view, *vs[0]);
  if ((dx == 0 && dy == 0) || std::abs(int64_t{dx}) >= lw || std::abs(int64_t{dy}) >= lh)
    return std::nullopt;
  if (std::abs(int64_t{p0.first}) > INT32_MAX / 2 || std::abs(int64_t{p0.second}) > INT32_MAX / 2)
    return std::nullopt;
  // Truncation toward zero and rounding let a few vertices take a pixel more or
  // less (those crossing the picture's top or left side): they count as moved.
  size_t odd = 0;
  for (size_t i = 0; i < n; ++i)
    odd += At(view, *vs[i]) != Pos{last.pos[i].first + dx, last.pos[i].second + dy};
  if (odd * 8 > n)
    return std::nullopt;
  return Pos{dx, dy};
}

void Painter::MarkGridStrips(const Grid& grid, int32_t dx, int32_t dy)
{
  // The grid stays with the view: where it did not take the same step (a
  // drag of the whole graph), its lines before, moved along, and now are
  // changed under everything, and painted again only where nothing covers them.
  gridStrips.Reset(lw, lh);
  if (GridMoves(grid, last.view, view, lw, lh, dx, dy))
    return;
  for (const auto& [lines, sx, sy] : {std::tuple{&last.lines, dx, dy}, std::tuple{&gridLines, 0, 0}}) {
    for (const int32_t x : lines->columns)
      gridStrips.Box(int64_t{x} + sx, 0, int64_t{x} + sx + 1, lh, Level::Edges);
    for (const int32_t y : lines->rows)
      gridStrips.Box(0, int64_t{y} + sy, lw, int64_t{y} + sy + 1, Level::Edges);
  }
}

void Painter::MarkLabelSteps(const Graph& g, int32_t dx, int32_t dy, Tiles& strips)
{
  // An edge label whose midpoint took another step (one truncated on the other
  // side of zero): its old and new places are painted anew. The midpoints
  // now are this Draw's, those before the last frame's.
  const int32_t m = g.edges.size();
  if (last.mid.size() != mid.size() || mid.size() != static_cast<size_t>(m)) {
    strips.All();
    return;
  }
  marks.resize(static_cast<size_t>(pool->Threads()));
  for (Tiles& t : marks)
    t.Reset(lw, lh);
  std::vector<uint8_t> any(marks.size(), 0);
  constexpr int32_t Chunk = 8192;
  pool->Run((m + Chunk - 1) / Chunk, [&](int u, int thread) {
    for (int32_t k = u * Chunk; k < std::min(m, (u + 1) * Chunk); ++k) {
      const auto size = elabel[static_cast<size_t>(k)];
      const Pos now = mid[static_cast<size_t>(k)], then = last.mid[static_cast<size_t>(k)];
      const Pos stepped{then.first + dx, then.second + dy};
      if (size.first <= 0 || now == stepped)
        continue;
      for (const Pos& at : {stepped, now})
        MarkLabel(marks[static_cast<size_t>(thread)], at.first, at.second, size);
      any[static_cast<size_t>(thread)] = 1;
    }
  });
  for (size_t t = 0; t < marks.size(); ++t)
    if (any[t])
      strips.Add(marks[t]);
}

void Painter::MoveAlong(const Graph& g, int32_t dx, int32_t dy)
{
  // Two threads move the two layers (the picture, which the image owns, in this one).
  // (And the ground, when there is one.)
  Layer* layers[] = {picture.get(), edgesAll.get(), ground.valid ? ground.grey.get() : nullptr};
  pool->Run(ground.valid ? 3 : 2, [&](int i, int) { layers[i]->Shift(dx, dy); });
  stale.Move(dx, dy);
  hasStatic = false;
  // What the last frame showed, moved along.
  auto step = [dx, dy](Pos p) { return Pos{p.first + dx, p.second + dy}; };
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    last.pos[i] = step(last.pos[i]);
    last.exact[i] = {vs[i]->x, vs[i]->y};
  }
  last.mid = mid;
  for (std::optional<VertexMark>* v : {&last.start, &last.hover})
    if (*v)
      (*v)->at = step((*v)->at);
  if (const std::optional<Line>& h = last.highlighted)
    last.highlighted = Line{h->x1 + dx, h->y1 + dy, h->x2 + dx, h->y2 + dy, h->w};
  for (OverlayLine& l : last.overlays)
    l = {l.x1 + dx, l.y1 + dy, l.x2 + dx, l.y2 + dy, l.width, l.color};
  last.view = view;
}

void Painter::MarkIntoView(int32_t dx, int32_t dy, Tiles& strips) const
{
  if (dx > 0)
    strips.Box(0, 0, dx, lh);
  if (dx < 0)
    strips.Box(int64_t{lw} + dx, 0, lw, lh);
  if (dy > 0)
    strips.Box(0, 0, lw, dy);
  if (dy < 0)
    strips.Box(0, int64_t{lh} + dy, lw, lh);
}

void Painter::MarkCutAtGuards(const Graph& g, int32_t dx, Tiles& strips) const
{
  // The layers are painted with guard columns beyond the left and right
  // sides, where cairo cuts the shapes (see Picture::Guard): a shape cut there
  // has other pixels near the cut than before the step, when the cut lay dx
  // further. Those that reach into sight are painted anew.
  const int64_t G = Picture::GuardFor(lw);
  const int64_t sides[] = {-G, int64_t{lw} + G, dx - G, int64_t{lw} + G + dx};
  auto crosses = [&](int64_t l, int64_t r) {
    return std::any_of(std::begin(sides), std::end(sides), [&](int64_t x) { return l < x && x < r; });
  };
  const size_t n = g.vertices.vertices.size();
  // A circle cut by a side differs all along it.
  const int64_t largest = vlook.empty() ? VertexReach(look.vertexSize, VertexShape::Circle)
                                        : VertexReach(largestSize, VertexShape::Diamond);
  if (2 * largest + 1 > G)
    for (size_t i = 0; i < n; ++i) {
      const int64_t vreach = VertexReach(SizeOf(i), ShapeOf(i));
      const Pos p = last.pos[i];
      const int64_t l = p.first - vreach, r = p.first + vreach + 1;
      if (crosses(l, r) && r > 0 && l < lw)
        strips.Box(l, p.second - vreach, r, p.second + vreach + 1);
    }
  // A line, in the rows where it crosses the side and out to its CutSpread from
  // it, which reaches into sight only for shallow lines.
  auto line = [&](Pos a, Pos z, int32_t width) {
    const int64_t reach = Reach(width);
    const int64_t l = std::min(a.first, z.first) - reach, r = int64_t{std::max(a.first, z.first)} + reach + 1;
    const double spread = CutSpread(a, z, width);
    for (int64_t x : sides) {
      if (!(l < x && x < r))
        continue;
      const double from = std::max(static_cast<double>(x) - spread, 0.0) - static_cast<double>(reach);
      const double to = std::min(static_cast<double>(x) + spread, static_cast<double>(lw)) + static_cast<double>(reach);
      if (!(from < to) || to < 0 || from > lw)
        continue;
      double x1 = a.first, y1 = a.second, x2 = z.first, y2 = z.second;
      if (ClipSegment(x1, y1, x2, y2, from, -1e18, to, 1e18))
        strips.Line(Clamp32(static_cast<int64_t>(std::floor(x1))), Clamp32(static_cast<int64_t>(std::floor(y1))),
                    Clamp32(static_cast<int64_t>(std::ceil(x2))), Clamp32(static_cast<int64_t>(std::ceil(y2))), width);
    }
  };
  const int32_t m = g.edges.size();
  for (int32_t k = 0; k < m; ++k) {
    if (g.edges.EndsAreVertices(static_cast<size_t>(k), g.vertices.size()))
      line(last.pos[static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)])],
           last.pos[static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)])], WidthOf(static_cast<size_t>(k)));
  }
  if (const std::optional<Line>& h = last.highlighted)
    line({h->x1, h->y1}, {h->x2, h->y2}, h->w);
}
