// Points of a layout and their fitting into a rectangle of the graph.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rect.h"

// k points evenly on the unit circle, the first at the angle first (radians;
// 0 to the right, y down), the others after it in increasing angle.
std::vector<Point> CirclePoints(size_t k, double first);

// The smallest rectangle holding every point; points must not be empty.
Rect BoundsOf(const std::vector<Point>& points);

// r shrunk by margin on every side, or to its centre line where it is too small.
Rect Inset(const Rect& r, double margin);

// Scales and moves the points so that their bounding box is centred in box and
// fills it: in both directions by one factor when keepAspect, else each
// direction on its own (levels of a tree, rows). A single point goes to the
// centre.
void FitInto(std::vector<Point>& points, const Rect& box, bool keepAspect);

// The median distance from a point to its nearest other point (of a sample of
// at most a thousand points for large sets); 0 for fewer than two.
double MedianNearest(const std::vector<Point>& points);

// Where positions that another tool wrote go in the picture, for vertices
// drawn width pixels wide (the disc with its outline: three times the vertex
// size). Positions at our own scale stay: the larger side of their box at least
// width and at most 64 times the area's larger side, or a single spot. They
// stay where they are when their box also reaches right of and below the
// picture's origin (where our own drawings lie), else the box is centred on
// area. Positions at another scale are scaled by one factor (the aspect kept)
// so that the box fits area less width on every side, or larger, up to 16
// times that, where the median distance to a nearest vertex would fall below
// width; then centred on area. True when anything moved.
bool MapForeign(std::vector<Point>& points, const Rect& area, double width);
