// Where labels are drawn, for editing them where they are: the box of an
// element's label and the element under a point of the drawing.
#pragma once

#include "model/Labels.h"
#include "paint/View.h"

class Graph;

// How far off an edge's line, in view pixels, a click still finds the edge.
constexpr double LabelLineReach = 6.0;

// The box, in graph units, that the element's label covers as the painters
// place it (shown or not): a vertex's from its disc's top right corner, an
// edge's from its midpoint, measured as pango sets it at 100 %.
Rect LabelBox(const Graph& g, ElementRef ref);

// The element under the graph point (x, y): the vertex within reach, else a
// label shown there (vertices' before edges'), else the edge whose line passes
// within lineReach graph units (or within half its width); None for nothing.
ElementRef ElementAt(const Graph& g, double x, double y, double lineReach);
