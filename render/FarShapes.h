// Shapes far larger than any picture, cut to the box that can be seen. Cairo
// works in 24.8 fixed point and flattens curves and round pens to the
// tolerance over their whole length, so a circle or pen billions of pixels
// wide is both wrong and slow there; these polygons are exact to a tolerance
// inside the box, cost what the box costs, and are filled instead.
#pragma once

#include <vector>

#include "geometry/Point.h"

struct ClipBox {
  double left, top, right, bottom;
};

// Convex, with its corners in the order of rising angle; empty when nothing lies in the box.
using Polygon = std::vector<Point>;

// The ellipse with semi-axes a and b around (cx, cy), within box; tolerance
// bounds the distance between the polygon's edges and the true outline.
Polygon EllipseInBox(double cx, double cy, double a, double b, const ClipBox& box, double tolerance);

// The line from p to q with round ends, h either side of it, within box.
Polygon CapsuleInBox(Point p, Point q, double h, const ClipBox& box, double tolerance);

// The part of polygon inside box (the box is convex, so is the result).
Polygon ClipToBox(const Polygon& polygon, const ClipBox& box);
