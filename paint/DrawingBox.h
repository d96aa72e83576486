// The box that the drawing of a graph covers, its labels included: what the
// view's Fit, the fitted PDF and SVG and the command line's pictures fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "paint/View.h"

class Graph;

// In graph units at 100 %: each vertex's disc with its outline (and the ends
// of its edges' lines), its label when vertex labels are shown, and each
// edge's label when edge labels are shown, placed as the painters place them
// and measured as pango sets them at dpi (the screen paints at 96 a 100 %).
// Vertices with a coordinate that is not finite are left out; none without
// any other vertex.
std::optional<Rect> DrawingBox(const Graph& g, double dpi = 96.0);

// The box grown by margin on every side.
Rect Grown(const Rect& box, double margin);

// The size in pixels that Canvas::TextOut gives text at the font size and dpi.
std::pair<int32_t, int32_t> TextExtent(const std::string& text, int32_t fontSize, double dpi);
