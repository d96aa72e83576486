// Placing the selected vertices against one another: align, distribute,
// stack, turn and mirror. The geometry works on positions in selection order
// and returns the new ones; PlaceSelection moves the selection there.
//
// Quarter turns and mirrors take no sine or cosine: about the centre of the
// bounding box they only swap, negate and add, so integer (and half-integer)
// coordinates come out exact and the centre stays where it was, however many
// of them follow one another.
#pragma once

#include <vector>

#include "Fit.h"
#include "Graph.h"

enum class PlaceCommand {
  AlignLeft,    // every x to the leftmost
  AlignCentre,  // every x to the middle of the bounding box
  AlignRight,
  AlignTop,  // every y to the topmost (y grows downwards)
  AlignMiddle,
  AlignBottom,
  DistributeHorizontally,  // equal steps in x between the two outermost, which stay
  DistributeVertically,
  RotateLeft,   // a quarter turn anticlockwise on screen
  RotateRight,  // clockwise
  ReflectHorizontally,  // left and right swap
  ReflectVertically,    // top and bottom swap
};

enum class Stacking { Row, Column };

std::vector<Point> Placed(std::vector<Point> points, PlaceCommand how);

// The first point stays; the others follow it in order, spacing apart
// (centre to centre), to the right in a row, downwards in a column.
std::vector<Point> Stacked(std::vector<Point> points, Stacking how, double spacing);

// Turned by degrees anticlockwise on screen about the centre of the bounding
// box; a whole number of quarter turns is exact, as RotateLeft.
std::vector<Point> Rotated(std::vector<Point> points, double degrees);

// The selected vertices' positions, in selection order.
std::vector<Point> SelectedPoints(const Graph& g);
// Moves the selected vertices to points, one per selected vertex in order.
void PlaceSelection(Graph& g, const std::vector<Point>& points);
