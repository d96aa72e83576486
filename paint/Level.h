// The stacking levels that the tiles keep: the full repaint's z-order, from
// the edges layer at the bottom to the overlays at the top. n is the number
// of vertices; every mark of a vertex (start, hover, selection) stacks above
// all n of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "paint/Tiles.h"

struct Level {
  // The edges layer: background, grid, edges and their labels.
  static constexpr int32_t Edges = 0;
  // Above every element: the overlays.
  static constexpr int32_t Top = Tiles::Top;
  // Vertex i with its label.
  static int32_t Vertex(size_t i) { return static_cast<int32_t>(i + 1); }
  static int32_t Start(size_t n) { return static_cast<int32_t>(n + 1); }
  static int32_t Hover(size_t n) { return static_cast<int32_t>(n + 2); }
  // The j-th vertex of the selection.
  static int32_t Selected(size_t n, size_t j) { return static_cast<int32_t>(n + 3 + j); }
  // Within the edges layer: edge k's line lies under the label covers of the
  // edges after it, its label (an opaque box) under theirs.
  static int32_t EdgeLine(size_t k) { return static_cast<int32_t>(k); }
  static int32_t EdgeLabel(size_t k) { return static_cast<int32_t>(k + 1); }
};
