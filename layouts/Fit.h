// Points of a layout and their fitting into a rectangle of the picture.
#pragma once

#include <vector>

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// A rectangle of the picture in pixels; left <= right and top <= bottom.
struct Rect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// The smallest rectangle holding every point; points must not be empty.
Rect BoundsOf(const std::vector<Point>& points);

// r shrunk by margin on every side, or to its centre line where it is too small.
Rect Inset(const Rect& r, double margin);

// Scales and moves the points so that their bounding box is centred in box and
// fills it: in both directions by one factor when keepAspect, else each
// direction on its own (levels of a tree, rows). A single point goes to the
// centre.
void FitInto(std::vector<Point>& points, const Rect& box, bool keepAspect);
