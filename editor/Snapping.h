// Where things put down on the drawing land: on the grid while it snaps, and
// for a dragged selection also on the x or y of another vertex it comes near,
// with the guides that show what it lines up with.
#pragma once

#include <vector>

#include "geometry/Grid.h"
#include "model/GraphLib.h"
#include "paint/Overlays.h"

// Screen pixels within which a drag is drawn to another vertex's x or y.
constexpr double GuideReach = 5.0;

struct DragPlace {
  double x = 0, y = 0;        // where the grabbed vertex goes
  std::vector<Guide> guides;  // what it, or the selection's box, lines up with
};

// The grabbed vertex of the selection dragged to the graph point (x, y): the
// grabbed vertex, or the selection's box by its edges or centre, is drawn to
// the x (and apart from that the y) of an unselected vertex within reach graph
// units; while the grid snaps, the nearer of that and the grid line wins.
DragPlace PlaceDrag(const Graph& g, const Vertex& grabbed, double x, double y, const Grid& grid, double reach);

// A part just added and selected (pasted, imported): moved whole so that the
// top left corner of its vertices' box lies on the nearest grid point, while
// the grid snaps.
void LandSelection(Graph& g, const Grid& grid);
