// The marks of an algorithm's step over the finished picture: highlighted
// edges, then vertices, then the texts beside them. The full and the cached
// painting both paint them last, so that both give the same picture.
#pragma once

#include <cstdint>

#include "Graph.h"
#include "Marks.h"

class Canvas;
class View;

// The fill of a highlight or colour class, 0x00BBGGRR.
int32_t MarkFill(const MarkCell& cell);
// The outline of a vertex (and the colour of an edge) with that highlight.
int32_t MarkLine(const MarkCell& cell);
// Whether the cell shows anything.
inline bool Shows(const MarkCell& cell) { return cell.mark != Mark::None || cell.colour >= 0; }

void PaintMarks(Canvas& c, const Graph& g, const View& view, const Marks& marks);
