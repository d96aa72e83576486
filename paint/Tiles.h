// Changed parts of the picture, kept by tiles, for the cached painter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A box [l, r) x [t, b) of pixels.
struct Span {
  int64_t l = 0, t = 0, r = 0, b = 0;
};

// Changed parts of the picture, in square tiles. Each changed tile keeps the
// highest stacking level that changed in it, and the highest level of an
// element that covers the whole tile opaquely: a change under such a cover
// does not show.
class Tiles {
public:
  static constexpr int32_t Size = 16;
  static constexpr int32_t Top = INT32_MAX;  // above every element (the overlays)
  void Reset(int32_t width, int32_t height);
  void All();
  bool Empty() const { return count == 0; }
  int64_t Count() const { return count; }
  bool Full() const { return count == static_cast<int64_t>(mark.size()); }
  // Marks the tiles that the box [l, r) x [t, b) touches as changed at level.
  void Box(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level = Top);
  // Marks the tiles within half of the line's width (and a margin) of it.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t level = Top);
  // Adds the tiles of o, at level (Top: at o's own levels).
  void Add(const Tiles& o, int32_t level = Top);
  // Changed tiles lying wholly within the disc are covered at level.
  void Cover(int64_t cx, int64_t cy, int64_t radius, int32_t level);
  // Changed tiles lying wholly within the box [l, r) x [t, b) are covered at level.
  void CoverBox(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level);
  // Drops the changed tiles whose changes lie under their cover.
  void Settle();
  bool Any(int64_t l, int64_t t, int64_t r, int64_t b) const { return Visible(l, t, r, b, Top); }
  // Whether the tile of pixel (x, y), which lies within the picture, is changed.
  bool Marked(int64_t x, int64_t y) const { return mark[static_cast<size_t>(y / Size * cols + x / Size)] >= 0; }
  // Whether a changed tile that an element at level would show in touches the box.
  bool Visible(int64_t l, int64_t t, int64_t r, int64_t b, int32_t level) const;
  // The changed tiles' part within the box that the segment, widened by reach,
  // touches, as one box s (of the tiles that an element at level shows in);
  // false when it touches none. Walks the segment's tiles, so long edges cost
  // by their length within the box.
  bool LineSpan(double ax, double ay, double zx, double zy, int64_t reach, const Span& within, Span& s,
                int32_t level = Top) const;
  // The box that the changed tiles span (empty when none is).
  Span Bounds() const;
  // The changed parts of rows [top, bottom) as boxes (x, y, w, h).
  void Boxes(int32_t top, int32_t bottom, std::vector<int32_t>& out) const;
  // Whether a changed tile of this set is changed in o too.
  bool Meets(const Tiles& o) const;
  // The changes moved by (dx, dy) pixels, each to every tile its box lands on.
  void Move(int32_t dx, int32_t dy);
  // Moves the tiles of this set that are changed and uncovered in dirty over to into.
  void TakeUncovered(const Tiles& dirty, Tiles& into);

private:
  int32_t width = 0, height = 0, cols = 0, rows = 0;
  int64_t count = 0;
  std::vector<int32_t> mark;   // -1: unchanged
  std::vector<int32_t> cover;  // 0: uncovered
};
