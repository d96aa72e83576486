// The graph painting that the screen and the SVG file share.
#pragma once

#include "paint/View.h"

class Canvas;
class Graph;

// Every edge in list order, each followed by its label when edge labels are shown.
void PaintEdges(const Graph& g, Canvas& c, const View& view = View());
// Every vertex in list order, each followed by its label when vertex labels are shown.
void PaintVertices(const Graph& g, Canvas& c, const View& view = View());
