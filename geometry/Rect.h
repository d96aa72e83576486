// A rectangle of the graph in graph units (the visible area, a layout's box,
// a drawing's bounds); left <= right and top <= bottom.
#pragma once

struct Rect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};
