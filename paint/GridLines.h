// The grid as the screen shows it: the device pixel columns of its upright
// lines and the rows of its level ones within the picture, thinned out where
// they would crowd, painted under the edges in one colour. The full and the
// cached painter paint the same whole pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/Grid.h"
#include "paint/View.h"

class Canvas;

struct GridLines {
  static constexpr int32_t Color = 0x00E4E4E4;  // a light grey, under everything
  std::vector<int32_t> columns, rows;           // ascending, each one pixel wide
  bool Empty() const { return columns.empty() && rows.empty(); }
  bool operator==(const GridLines&) const = default;
};

// The lines of a shown grid within a picture of w x h device pixels (none for a hidden one).
GridLines LinesOf(const Grid& grid, const View& view, int32_t w, int32_t h);

// Whether every line that either view shows within the picture lies (dx, dy)
// device pixels further in the second: then a picture moved by that step
// shows the grid as the second view paints it.
bool GridMoves(const Grid& grid, const View& from, const View& to, int32_t w, int32_t h, int32_t dx, int32_t dy);

// The lines, across the picture of w x h.
void PaintGrid(Canvas& c, const GridLines& lines, int32_t w, int32_t h);
