// The marks of an algorithm's step over the finished picture: highlighted
// edges, then vertices, then the texts beside them. The full and the cached
// painting both paint them last, so that both give the same picture.
#pragma once

#include <cstdint>

#include "model/Graph.h"
#include "model/Marks.h"

class Canvas;
class View;

// dpi: the canvas's, for the texts; 0: the view's.
void PaintMarks(Canvas& c, const Graph& g, const View& view, const Marks& marks, double dpi = 0);
