// Placing the selected vertices against one another: align, distribute,
// stack, turn and mirror. The geometry works on positions in selection order
// and returns the new ones; PlaceSelection moves the selection there.
//
// Quarter turns and mirrors take no sine or cosine: about the centre of the
// bounding box they only swap, negate and add, so integer (and half-integer)
// coordinates come out exact and the centre stays where it was, however many
// of them follow one another. On a grid that is on, quarter turns of grid
// points give grid points (see Placed).
#pragma once

#include <vector>

#include "geometry/Grid.h"
#include "layouts/Fit.h"
#include "model/Graph.h"

enum class PlaceCommand {
  AlignLeft,    // every x to the leftmost
  AlignCentre,  // every x to the middle of the bounding box
  AlignRight,
  AlignTop,  // every y to the topmost (y grows downwards)
  AlignMiddle,
  AlignBottom,
  DistributeHorizontally,  // equal steps in x between the two outermost, which stay
  DistributeVertically,
  RotateLeft,           // a quarter turn anticlockwise on screen
  RotateRight,          // clockwise
  ReflectHorizontally,  // left and right swap
  ReflectVertically,    // top and bottom swap
};

enum class Stacking { Row, Column };

// grid: the grid when it is on (shown or snapping), else null. With every
// point on it, a quarter turn turns about a point that keeps them there: the
// box's centre, or half a step from it when that lies half a step off in one
// coordinate only; four turns still bring them back exactly.
std::vector<Point> Placed(std::vector<Point> points, PlaceCommand how, const Grid* grid = nullptr);

// The first point stays; the others follow it in order, spacing apart
// (centre to centre), to the right in a row, downwards in a column.
std::vector<Point> Stacked(std::vector<Point> points, Stacking how, double spacing);

// Turned by degrees anticlockwise on screen about the centre of the bounding
// box; a whole number of quarter turns is exact, as RotateLeft (on the grid too).
std::vector<Point> Rotated(std::vector<Point> points, double degrees, const Grid* grid = nullptr);

// The selected vertices' positions, in selection order.
std::vector<Point> SelectedPoints(const Graph& g);
// Moves the selected vertices to points, one per selected vertex in order.
void PlaceSelection(Graph& g, const std::vector<Point>& points);
