/*
 * Records which tiles of a picture changed and at what stacking level, so that painting can be
 * held to them. Reset sizes the grid; Box, Line and Add then mark tiles, Cover and CoverBox note
 * opaque elements over them, and Settle drops the changes that lie below their cover. Covers land
 * only on tiles already marked, so marking has to come first. The count of marked tiles is kept in
 * step with each change of mark, since the early returns rely on it.
 */
#include "paint/Tiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/Geometry.h"
#include "paint/PaintParts.h"

using namespace painting;

namespace {
// The tile that pixel a lies in, and the first tile that starts at or after a
// (rounding down and up for pixels left of or above the picture too).
int64_t TileFloor(int64_t a) { return a >= 0 ? a / Tiles::Size : -((-a + Tiles::Size - 1) / Tiles::Size); }
// The ceiling is the negated floor of the negated value: 17 gives TileFloor(-17) = -2, so 2.
int64_t TileCeil(int64_t a) { return -TileFloor(-a); }
}  // namespace

void Tiles::Reset(int32_t w, int32_t h)
{
  width = std::max(w, 0);
  height = std::max(h, 0);
  // Rounded up, so a last tile cut by the picture's side still counts: a width of 100 gives 7
  // columns.
  cols = (width + Size - 1) / Size;
  rows = (height + Size - 1) / Size;
  mark.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), -1);
  cover.assign(mark.size(), 0);
  count = 0;
}

void Tiles::All()
{
  std::fill(mark.begin(), mark.end(), Top);
  // Old covers go too, or they could still hide tiles that are now changed at Top.
  std::fill(cover.begin(), cover.end(), 0);
  count = static_cast<int64_t>(mark.size());
}

void Tiles::Box(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level)
{
  // Clipping comes before the divisions below: from 0 on, plain division rounds down, and the
  // indices stay within the grid.
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, width);
  b = std::min<int64_t>(b, height);
  if (l >= r || t >= b)
    return;
  // The box's far sides are exclusive, hence the - 1: a box ending at 32 touches tile 1 but not
  // tile 2.
  for (int64_t ty = t / Size; ty <= (b - 1) / Size; ++ty)
    for (int64_t tx = l / Size; tx <= (r - 1) / Size; ++tx) {
      int32_t& m = mark[static_cast<size_t>(ty * cols + tx)];
      // Must run before mark is raised, so that a tile marked twice is counted once. The level has
      // to be 0 or more, as -1 means unchanged.
      count += m < 0;
      m = std::max(m, level);
    }
}

void Tiles::Cover(int64_t cx, int64_t cy, int64_t radius, int32_t level)
{
  if (radius <= 0 || count == 0)
    return;
  // Squares stay in range; a disc cut down to this covers less, never more.
  radius = std::min<int64_t>(radius, int64_t{1} << 31);
  const int64_t t = std::max<int64_t>((cy - radius) / Size, 0), b = std::min<int64_t>((cy + radius) / Size, rows - 1);
  const int64_t r2 = radius * radius;
  for (int64_t ty = t; ty <= b; ++ty) {
    // A tile lies wholly within the disc when its farthest corner does, measured
    // from pixel centres: here when its farthest column lies within h of cx.
    const int64_t dy = std::max(std::abs(ty * Size - cy), std::abs(ty * Size + Size - cy));
    // What the row leaves for the horizontal distance. With cy = 40, radius 30 and the row 32 to
    // 48, dy is 8 and room is 900 - 64 = 836.
    const int64_t room = r2 - dy * dy;
    if (room < 0)
      continue;
    // The root in floating point may be off by a little, so the two loops settle it to the largest
    // h with h * h <= room: 28 for 836, as 29 * 29 is 841.
    auto h = static_cast<int64_t>(std::sqrt(static_cast<double>(room)));
    while (h * h > room)
      --h;
    while ((h + 1) * (h + 1) <= room)
      ++h;
    // Columns with cx - h <= tx * Size and tx * Size + Size <= cx + h.
    const int64_t from = std::max<int64_t>(TileCeil(cx - h), 0);
    // With cx = 40 and h = 28 the columns run from TileCeil(12) = 1 to TileFloor(68) - 1 = 3.
    const int64_t to = std::min<int64_t>(TileFloor(cx + h) - 1, cols - 1);
    for (int64_t tx = from; tx <= to; ++tx) {
      const size_t i = static_cast<size_t>(ty * cols + tx);
      if (mark[i] >= 0 && cover[i] < level)
        cover[i] = level;
    }
  }
}

void Tiles::CoverBox(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level)
{
  if (count == 0)
    return;
  // Rounded inward, the opposite of Box, since a tile covered in part still shows the change: 10
  // to 50 covers tiles 1 and 2 only.
  const int64_t x0 = std::max<int64_t>(TileCeil(l), 0), x1 = std::min<int64_t>(TileFloor(r), cols);
  const int64_t y0 = std::max<int64_t>(TileCeil(t), 0), y1 = std::min<int64_t>(TileFloor(b), rows);
  for (int64_t ty = y0; ty < y1; ++ty)
    for (int64_t tx = x0; tx < x1; ++tx) {
      const auto i = static_cast<size_t>(ty * cols + tx);
      // A tile cut by the picture's right or bottom side is covered by its part within.
      if (mark[i] >= 0 && cover[i] < level)
        cover[i] = level;
    }
}

void Tiles::Settle()
{
  // A cover at the same level as the change does not hide it, so the comparison is strict. The
  // cover stays recorded, and a tile marked again later is measured against it.
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] >= 0 && mark[i] < cover[i]) {
      mark[i] = -1;
      --count;
    }
}

void Tiles::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w, int32_t level)
{
  const double m = static_cast<double>(Reach(w));
  // Only the part over the picture counts (ends may lie very far away).
  double ax = x1, ay = y1, zx = x2, zy = y2;
  // The clip box is widened by m, so a line that runs just outside the picture but is wide enough
  // to reach into it is kept.
  if (!ClipSegment(ax, ay, zx, zy, -m, -m, width + m, height + m))
    return;
  // The upper end comes first, as the row range below takes its top from ay and its bottom from
  // zy.
  if (ay > zy) {
    std::swap(ax, zx);
    std::swap(ay, zy);
  }
  // Row of tiles by row of tiles, the columns that the segment widened by m
  // takes there (the bounds that LineSpan paints by).
  const int64_t top = std::max<int64_t>(static_cast<int64_t>(std::floor(ay - m)), 0);
  const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(std::ceil(zy + m)) + 1, height);
  for (int64_t ty = top / Size; ty * Size < bottom; ++ty) {
    const int64_t r0 = std::max<int64_t>(ty * Size, top), r1 = std::min<int64_t>((ty + 1) * Size, bottom);
    // The slab is widened by m as well, because a piece of the segment just above or below this
    // row still paints into it.
    const auto [c0, c1] = SlabColumns(ax, ay, zx, zy, static_cast<double>(r0) - m, static_cast<double>(r1) + m);
    // A pixel of slack on each side, and one more on the right because that side is exclusive. Box
    // cuts off what lies outside the picture.
    Box(static_cast<int64_t>(std::floor(c0 - m)) - 1, r0, static_cast<int64_t>(std::ceil(c1 + m)) + 2, r1, level);
  }
}

void Tiles::Add(const Tiles& o, int32_t level)
{
  if (o.count == 0)
    return;
  // Tiles are matched by index, so both sets must have been Reset to the same size. The covers of
  // o are not taken over.
  for (size_t i = 0; i < mark.size(); ++i)
    if (o.mark[i] >= 0) {
      count += mark[i] < 0;
      mark[i] = std::max(mark[i], level == Top ? o.mark[i] : level);
    }
}

bool Tiles::Visible(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level) const
{
  l = std::max<int64_t>(l, 0);
  t = std::max<int64_t>(t, 0);
  r = std::min<int64_t>(r, width);
  b = std::min<int64_t>(b, height);
  if (l >= r || t >= b || count == 0)
    return false;
  for (int64_t ty = t / Size; ty <= (b - 1) / Size; ++ty)
    for (int64_t tx = l / Size; tx <= (r - 1) / Size; ++tx) {
      const size_t i = static_cast<size_t>(ty * cols + tx);
      // An element at the cover's own level still shows, hence <=. At Top no cover can hide a
      // tile, which is how Any ignores covers.
      if (mark[i] >= 0 && cover[i] <= level)
        return true;
    }
  return false;
}

bool Tiles::LineSpan(double ax, double ay, double zx, double zy, int64_t reach, const Span& within, Span& s,
                     int32_t level) const
{
  const int64_t l = std::max<int64_t>(within.l, 0), t = std::max<int64_t>(within.t, 0);
  const int64_t r = std::min<int64_t>(within.r, width), b = std::min<int64_t>(within.b, height);
  if (count == 0 || l >= r || t >= b)
    return false;
  const auto m = static_cast<double>(reach);
  // Most lines miss a band's boxes by their bounding box already.
  if (std::max(ay, zy) + m < static_cast<double>(t) || std::min(ay, zy) - m > static_cast<double>(b) ||
      std::max(ax, zx) + m < static_cast<double>(l) || std::min(ax, zx) - m > static_cast<double>(r))
    return false;
  // A slanted line can pass the bounding box test above and still miss the box, which the clip
  // finds out.
  if (!ClipSegment(ax, ay, zx, zy, static_cast<double>(l) - m, static_cast<double>(t) - m, static_cast<double>(r) + m,
                   static_cast<double>(b) + m))
    return false;
  if (ay > zy) {
    std::swap(ax, zx);
    std::swap(ay, zy);
  }
  bool any = false;
  // Held to t, which is at least 0, before dividing, so the division rounds down.
  const int64_t first = std::max<int64_t>(static_cast<int64_t>(std::floor(ay - m)), t) / Size;
  const int64_t last = (std::min<int64_t>(static_cast<int64_t>(std::ceil(zy + m)) + 1, b) - 1) / Size;
  for (int64_t ty = first; ty <= last; ++ty) {
    const int64_t y0 = std::max<int64_t>(ty * Size, t), y1 = std::min<int64_t>((ty + 1) * Size, b);
    // The segment's columns within the row's slab, widened by reach.
    const auto [x0, x1] = SlabColumns(ax, ay, zx, zy, static_cast<double>(y0) - m, static_cast<double>(y1) + m);
    const int64_t cl = std::max<int64_t>(static_cast<int64_t>(std::floor(x0 - m)) - 1, l);
    const int64_t cr = std::min<int64_t>(static_cast<int64_t>(std::ceil(x1 + m)) + 2, r);
    if (cl >= cr)
      continue;
    for (int64_t tx = cl / Size; tx * Size < cr; ++tx) {
      const auto i = static_cast<size_t>(ty * cols + tx);
      if (mark[i] < 0 || cover[i] > level)
        continue;
      // The tile's part within the box, so s never reaches beyond within or the picture.
      const Span tile{std::max<int64_t>(tx * Size, l), y0, std::min<int64_t>((tx + 1) * Size, r), y1};
      // The first hit replaces whatever s held; later ones widen it, so s may also take in
      // unchanged tiles between them. When nothing is hit s is left as it was.
      s = any ? Span{std::min(s.l, tile.l), std::min(s.t, tile.t), std::max(s.r, tile.r), std::max(s.b, tile.b)} : tile;
      any = true;
    }
  }
  return any;
}

Span Tiles::Bounds() const
{
  // Starts inside out, so the first changed tile sets all four sides. With none it stays that way,
  // and callers must take l >= r as empty.
  Span s{width, height, 0, 0};
  for (int32_t ty = 0; ty < rows && count > 0; ++ty)
    for (int32_t tx = 0; tx < cols; ++tx)
      if (mark[static_cast<size_t>(ty * cols + tx)] >= 0) {
        s.l = std::min<int64_t>(s.l, int64_t{tx} * Size);
        s.t = std::min<int64_t>(s.t, int64_t{ty} * Size);
        s.r = std::max<int64_t>(s.r, std::min<int64_t>(int64_t{tx + 1} * Size, width));
        s.b = std::max<int64_t>(s.b, std::min<int64_t>(int64_t{ty + 1} * Size, height));
      }
  return s;
}

void Tiles::Boxes(int32_t top, int32_t bottom, std::vector<int32_t>& out) const
{
  out.clear();
  top = std::max(top, 0);
  bottom = std::min(bottom, height);
  if (top >= bottom || count == 0)
    return;
  size_t open = 0;  // boxes from here on end at the previous tile row
  for (int32_t ty = top / Size; ty <= (bottom - 1) / Size; ++ty) {
    const int32_t y0 = std::max(ty * Size, top), y1 = std::min((ty + 1) * Size, bottom);
    const size_t rowStart = out.size();
    for (int32_t tx = 0; tx < cols;) {
      if (mark[static_cast<size_t>(ty * cols + tx)] < 0) {
        ++tx;
        continue;
      }
      // Gathers the run of changed tiles that starts here; end is the first column after it.
      int32_t end = tx;
      while (end < cols && mark[static_cast<size_t>(ty * cols + end)] >= 0)
        ++end;
      const int32_t x0 = tx * Size, x1 = std::min(end * Size, width);
      tx = end;
      // The same run as in the row above grows that box instead.
      bool grown = false;
      // Each box takes four numbers. A run over tiles 2 to 4 in rows 0 and 1 starts as (32, 0, 48,
      // 16) and grows to a height of 32; a run of another place or width starts a new box.
      for (size_t i = open; i < rowStart; i += 4)
        if (out[i] == x0 && out[i + 2] == x1 - x0 && out[i + 1] + out[i + 3] == y0) {
          out[i + 3] += y1 - y0;
          grown = true;
          break;
        }
      if (!grown)
        out.insert(out.end(), {x0, y0, x1 - x0, y1 - y0});
    }
    // Boxes that did not grow into this row are closed.
    for (size_t i = open; i < rowStart; i += 4)
      if (out[i + 1] + out[i + 3] != y1) {
        // The closed box is swapped to the front of the open ones and open moves past it, so only
        // boxes that can still grow are searched for the next row. The boxes may thus come out in
        // another order than top to bottom.
        std::swap_ranges(out.begin() + static_cast<ptrdiff_t>(i), out.begin() + static_cast<ptrdiff_t>(i + 4),
                         out.begin() + static_cast<ptrdiff_t>(open));
        open += 4;
      }
  }
}

void Tiles::TakeUncovered(const Tiles& dirty, Tiles& into)
{
  if (count == 0 || dirty.count == 0)
    return;
  // All three sets must share one size, as they are matched by index. A tile that moves over is
  // marked Top in into, whatever its level was here.
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] >= 0 && dirty.mark[i] >= 0 && dirty.cover[i] == 0) {
      mark[i] = -1;
      --count;
      into.count += into.mark[i] < 0;
      into.mark[i] = Top;
    }
}

bool Tiles::Meets(const Tiles& o) const
{
  // Sets with different numbers of tiles never meet; the check also keeps the index within o.
  if (count == 0 || o.count == 0 || mark.size() != o.mark.size())
    return false;
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] >= 0 && o.mark[i] >= 0)
      return true;
  return false;
}

void Tiles::Move(int32_t dx, int32_t dy)
{
  if (count == 0)
    return;
  // Built in a fresh set, so that a tile marked by the move is not read and moved again. Covers
  // are not carried over.
  Tiles moved;
  moved.Reset(width, height);
  for (int32_t ty = 0; ty < rows; ++ty)
    for (int32_t tx = 0; tx < cols; ++tx) {
      const int32_t m = mark[static_cast<size_t>(ty * cols + tx)];
      // A step that is no multiple of Size spreads a tile over its neighbours: moved by 5, tile 0
      // spans pixels 5 to 21 and marks tiles 0 and 1. Repeated moves thus widen the changed area,
      // but never lose a change within the picture.
      if (m >= 0)
        moved.Box(int64_t{tx} * Size + dx, int64_t{ty} * Size + dy, int64_t{tx + 1} * Size + dx,
                  int64_t{ty + 1} * Size + dy, m);
    }
  *this = std::move(moved);
}
