// The grid under a drag of the whole graph: the picture moves along, the grid
// stays. The grid's pixels are taken from the ground (the picture painted
// over the grid's grey, moved along too) and, where its lines were, from what
// lay under them: each pixel as the full repaint paints it, since every shape
// is blended onto a pixel by itself, whatever lies under it.
#include <algorithm>
#include <utility>

#include <cairo.h>

#include "model/GraphLib.h"
#include "paint/BandPool.h"
#include "paint/MaskCache.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/Layer.h"

namespace {

// A layer's pixels, read and written directly (between Flush and MarkDirty).
struct Pixels {
  uint32_t* data;
  int64_t stride;
  explicit Pixels(const Layer& l)
      : data(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(l.surface))),
        stride(cairo_image_surface_get_stride(l.surface) / 4)
  {}
  uint32_t& At(int64_t x, int64_t y) const { return data[y * stride + x]; }
};

// Calls f(x, y, i, thread) for every pixel of the lines within w x h, moved by
// (sx, sy), the lines shared out between the threads: i is the pixel's place
// in a list of each column's h pixels, then each row's w. A row's pixels on a
// column are the column's.
template <class F>
void EachPixel(BandPool& pool, const GridLines& lines, int32_t w, int32_t h, int64_t sx, int64_t sy, F&& f)
{
  std::vector<uint8_t> onColumn(static_cast<size_t>(w), 0);
  for (const int32_t c : lines.columns)
    if (c + sx >= 0 && c + sx < w)
      onColumn[static_cast<size_t>(c + sx)] = 1;
  const auto columns = static_cast<int>(lines.columns.size());
  pool.Run(columns + static_cast<int>(lines.rows.size()), [&](int u, int thread) {
    if (u < columns) {
      const int64_t x = lines.columns[static_cast<size_t>(u)] + sx;
      if (x < 0 || x >= w)
        return;
      const size_t at = static_cast<size_t>(u) * static_cast<size_t>(h);
      for (int64_t y = std::max<int64_t>(0, -sy); y < h && y + sy < h; ++y)
        f(x, y + sy, at + static_cast<size_t>(y), thread);
    } else {
      const int64_t y = lines.rows[static_cast<size_t>(u - columns)] + sy;
      if (y < 0 || y >= h)
        return;
      const size_t at =
          lines.columns.size() * static_cast<size_t>(h) + static_cast<size_t>(u - columns) * static_cast<size_t>(w);
      for (int64_t x = std::max<int64_t>(0, -sx); x < w && x + sx < w; ++x)
        if (!onColumn[static_cast<size_t>(x + sx)])
          f(x + sx, y, at + static_cast<size_t>(x), thread);
    }
  });
}

size_t PixelsOf(const GridLines& lines, int32_t w, int32_t h)
{
  return lines.columns.size() * static_cast<size_t>(h) + lines.rows.size() * static_cast<size_t>(w);
}

}  // namespace

bool Painter::GroundPays(const Scene& sc) const
{
  if (gridLines.Empty())
    return false;
  Tiles shown;
  shown.Reset(lw, lh);
  for (const int32_t x : gridLines.columns)
    shown.Box(x, 0, int64_t{x} + 1, lh, 0);
  for (const int32_t y : gridLines.rows)
    shown.Box(0, y, lw, int64_t{y} + 1, 0);
  Covers(sc, shown);
  const int64_t all = ((lw + Tiles::Size - 1) / Tiles::Size) * int64_t{(lh + Tiles::Size - 1) / Tiles::Size};
  return shown.Count() * 4 > all;
}

void Painter::TwoGrounds(const Scene& sc, Tiles& where)
{
  const Graph& g = sc.graph;
  const GridLines lines = std::move(gridLines);
  gridLines = {};
  const Tiles before = stale;
  background = GridLines::Color;
  std::swap(picture, ground.grey);
  Refresh(g, where, false);
  Compose(sc, where);
  std::swap(picture, ground.grey);
  background = painting::White;
  stale = before;
  Refresh(g, where, false);
  Compose(sc, where);
  gridLines = lines;
  // The edges layer has no lines there: it is painted again where they come to show.
  for (const int32_t x : lines.columns)
    stale.Box(x, 0, int64_t{x} + 1, lh);
  for (const int32_t y : lines.rows)
    stale.Box(0, y, lw, int64_t{y} + 1);
}

void Painter::DrawGround(const Scene& sc, Tiles& all)
{
  if (!ground.grey || ground.grey->Width() != lw || ground.grey->Height() != lh) {
    ground.grey = std::make_unique<Layer>();
    ground.grey->MakeOwn(lw, lh, bands);
  }
  ground.grey->Dpi(view.Dpi());
  ground.valid = false;  // till it is painted
  TwoGrounds(sc, all);
  // What lies under the lines is kept, and the lines are taken from the ground.
  picture->Flush();
  ground.grey->Flush();
  const Pixels pic(*picture), grey(*ground.grey);
  ground.under.assign(PixelsOf(gridLines, lw, lh), 0);
  EachPixel(*pool, gridLines, lw, lh, 0, 0, [&](int64_t x, int64_t y, size_t i, int) {
    ground.under[i] = pic.At(x, y);
    pic.At(x, y) = grey.At(x, y);
  });
  picture->MarkDirty();
  ground.lines = gridLines;
  ground.valid = true;
}

void Painter::GroundParts(const Scene& sc, Tiles& dirty)
{
  if (!dirty.Empty()) {
    masks->Prepare(look.vertexSize, view.Dpi(), look.fontSize, !dirty.Full());
    Covers(sc, dirty);
    TwoGrounds(sc, dirty);
  }
  picture->Flush();
  ground.grey->Flush();
  const Pixels pic(*picture), grey(*ground.grey);
  // The old lines, moved along, show what lay under them (where they were not
  // painted again); then the new ones keep what lies under them and show the ground.
  if (ground.under.size() == PixelsOf(ground.lines, lw, lh))
    EachPixel(*pool, ground.lines, lw, lh, ground.stepX, ground.stepY, [&](int64_t x, int64_t y, size_t i, int) {
      if (!dirty.Marked(x, y))
        pic.At(x, y) = ground.under[i];
    });
  std::vector<uint32_t> under(PixelsOf(gridLines, lw, lh));
  EachPixel(*pool, gridLines, lw, lh, 0, 0, [&](int64_t x, int64_t y, size_t i, int) {
    under[i] = pic.At(x, y);
    pic.At(x, y) = grey.At(x, y);
  });
  picture->MarkDirty();
  ground.under = std::move(under);
  ground.lines = gridLines;
}
