// What the parts of the cached painter share: stroke reach, vertex pixel
// positions, the look that a repaint depends on, font heights, and the
// changed boxes of one band with the painting of a layer band by band.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/Geometry.h"
#include "model/Appearance.h"
#include "model/ElementLook.h"
#include "model/Labels.h"
#include "model/Vertex.h"
#include "paint/BandPool.h"
#include "paint/Tiles.h"
#include "render/Layer.h"

namespace painting {

// Width as the canvas strokes it: 0 draws one pixel.
inline int32_t StrokeWidth(int32_t w) { return w == 0 ? 1 : w; }

// Reach of a stroke beyond its centre line: half the width, the half-pixel
// offset of odd widths and the antialiased fringe.
inline int64_t Reach(int32_t w) { return int64_t{StrokeWidth(w)} / 2 + 3; }

using Pos = std::pair<int32_t, int32_t>;

// Reach of a vertex's shape of radius r beyond its centre, across or down:
// the radius and its outline's reach; a diamond's mitred corners stand out
// further, by half the pen times the square root of two.
inline int64_t VertexReach(int32_t r, VertexShape shape)
{
  if (shape != VertexShape::Diamond)
    return int64_t{r} + Reach(r);
  return int64_t{r} + static_cast<int64_t>(std::ceil(StrokeWidth(r) * 0.7072)) + 3;
}

// The radius within which a vertex's shape of radius r is opaque but for its
// antialiased rim (its outline wide enough to hide the fill's rim under it):
// the disc inside the outline's outer edge; 0 for none.
inline int64_t OpaqueRadius(int32_t r, VertexShape shape)
{
  if (r < 8)
    return 0;
  if (shape == VertexShape::Diamond)  // the disc within the diamond's outer sides
    return static_cast<int64_t>(std::floor(r * 0.7071 + r / 2.0)) - 2;
  return int64_t{r} + r / 2 - 2;
}

// How far from a left or right side that cuts it a line a -> z of pen width
// gets other pixels than a whole one, in the rows where it crosses that side:
// (w + 6) / slope + w + 6 (measured with cairo over widths 1 to 300); a level
// line differs all along.
inline double CutSpread(Pos a, Pos z, int32_t width)
{
  const double w = StrokeWidth(width);
  const double dx = std::abs(static_cast<double>(a.first) - z.first);
  const double dy = std::abs(static_cast<double>(a.second) - z.second);
  return dy > 0 ? (w + 6) * dx / dy + w + 6 : INFINITY;
}

inline bool SameLook(const Appearance& a, const Appearance& b)
{
  auto key = [](const Appearance& c) {
    return std::tie(c.vertexOutlineColor, c.vertexFillColor, c.vertexSize, c.startOutlineColor, c.startFillColor,
                    c.endOutlineColor, c.endFillColor, c.selectedOutlineColor, c.selectedFillColor, c.edgeColor,
                    c.edgeWidth, c.showVertexLabels, c.showEdgeLabels, c.showWeights, c.fontSize);
  };
  return key(a) == key(b);
}

// Font height in pixels as the canvas takes it at the dots per inch.
inline int32_t FontPixels(int32_t size, double dpi)
{
  const double px = std::round(std::abs(static_cast<double>(size)) * dpi / 72.0);
  return static_cast<int32_t>(std::clamp(px, 1.0, 10000.0));
}

// The changed boxes of one band.
struct Area {
  const Tiles& where;
  const std::vector<int32_t>& boxes;  // x, y, w, h each
  int32_t top, bottom;                // the rows that the boxes span
  int32_t left, right;                // and the columns
  int thread;                         // the painting thread
  // Whether an element at this level in the stack, within the box [l, r) x [t, b),
  // shows in a changed tile (one not covered by a higher element).
  bool Hits(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level = Tiles::Top) const
  {
    return where.Visible(std::max<int64_t>(l, left), std::max<int64_t>(t, top), std::min<int64_t>(r, right),
                         std::min<int64_t>(b, bottom), level);
  }
  // The part of the changed boxes that the segment, widened by reach, touches
  // (a tighter test than its bounding box, for long edges); false when it
  // touches none.
  bool LineSpan(int64_t ax, int64_t ay, int64_t zx, int64_t zy, int64_t reach, Span& s,
                int32_t level = Tiles::Top) const
  {
    return where.LineSpan(static_cast<double>(ax), static_cast<double>(ay), static_cast<double>(zx),
                          static_cast<double>(zy), reach, Span{left, top, right, bottom}, s, level);
  }
};

// How many parts a band is cut into across: a few, so that a thin strip along
// the picture's top is painted by several threads.
inline int Parts(int32_t width) { return std::clamp(width / 256, 1, 3); }

// Runs paint(work, b, area) for every part of a band of the layer that holds
// changed boxes. Lines and circles clipped at a left or right side get other
// pixels than unclipped ones (even away from that side), those clipped at a
// top or bottom side do not: so each part is painted on a work band of its
// thread, as wide as a whole painting and clipped to the part's rows only, and
// then its changed boxes alone are copied over.
template <class F>
void ForBands(BandPool& pool, Layer& layer, std::vector<std::unique_ptr<Band>>& works, const Tiles& where, F&& paint)
{
  layer.Flush();
  const int32_t width = layer.Width();
  const int parts = Parts(width);
  auto columns = [&](int part) {
    return std::pair{static_cast<int32_t>(int64_t{width} * part / parts),
                     static_cast<int32_t>(int64_t{width} * (part + 1) / parts)};
  };
  // Only the parts with changed tiles are handed out (a strip along one side
  // touches few of them).
  std::vector<int> units;
  for (int u = 0; u < static_cast<int>(layer.bands.size()) * parts; ++u) {
    const Band& band = *layer.bands[static_cast<size_t>(u / parts)];
    const auto [left, right] = columns(u % parts);
    if (where.Any(left, band.top, right, band.bottom))
      units.push_back(u);
  }
  pool.Run(static_cast<int>(units.size()), [&](int i, int thread) {
    const int u = units[static_cast<size_t>(i)];
    const int b = u / parts, part = u % parts;
    Band& band = *layer.bands[static_cast<size_t>(b)];
    Band& work = *works[static_cast<size_t>(thread)];
    const auto [left, right] = columns(part);
    thread_local std::vector<int32_t> boxes;
    where.Boxes(band.top, band.bottom, boxes);
    size_t kept = 0;
    int32_t y0 = band.bottom, y1 = band.top, x0 = right, x1 = left;
    for (size_t k = 0; k + 3 < boxes.size(); k += 4) {
      const int32_t l = std::max(boxes[k], left), r = std::min(boxes[k] + boxes[k + 2], right);
      if (l >= r)
        continue;
      boxes[kept] = l;
      boxes[kept + 1] = boxes[k + 1];
      boxes[kept + 2] = r - l;
      boxes[kept + 3] = boxes[k + 3];
      y0 = std::min(y0, boxes[k + 1]);
      y1 = std::max(y1, boxes[k + 1] + boxes[k + 3]);
      x0 = std::min(x0, l);
      x1 = std::max(x1, r);
      kept += 4;
    }
    boxes.resize(kept);
    if (boxes.empty())
      return;
    work.Aim(band.top, band.bottom);
    work.ClipRows(y0, y1);
    paint(work, b, Area{where, boxes, y0, y1, x0, x1, thread});
    work.Unclip();
    band.Copy(work, boxes);
  });
  layer.MarkDirty();
}

// The pixels that a label at (x, y) of the given size may touch: its text's
// box and the margin its ink may stand out of it.
inline Span LabelInk(int64_t x, int64_t y, std::pair<int32_t, int32_t> size)
{
  const int64_t m = size.second / 2 + 2;
  return {x - m, y - m, x + size.first + m, y + size.second + m};
}

// Whether a label at (x, y) of the given size may touch the box.
inline bool LabelHere(const Area& box, int64_t x, int64_t y, std::pair<int32_t, int32_t> size,
                      int32_t level = Tiles::Top)
{
  const Span s = LabelInk(x, y, size);
  return box.Hits(s.l, s.t, s.r, s.b, level);
}

// Marks the tiles that a label at (x, y) of the given size may touch.
inline void MarkLabel(Tiles& tiles, int64_t x, int64_t y, std::pair<int32_t, int32_t> size, int32_t level = Tiles::Top)
{
  const Span s = LabelInk(x, y, size);
  tiles.Box(s.l, s.t, s.r, s.b, level);
}

}  // namespace painting
