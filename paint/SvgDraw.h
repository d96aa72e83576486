// The graph as an SVG drawing, painted as the screen paints it.
#pragma once

#include <cstdint>
#include <string>

#include "paint/View.h"

class Canvas;
class Graph;

// Edges (with their labels when shown) under vertices (with theirs): no
// background, selection, start or end vertex, highlighted edge or overlay.
void DrawSvg(const Graph& g, Canvas& c, const View& view = View());

// Writes the drawing as an SVG file of width x height pixels; FileWriteError
// "Cannot create file "NAME". REASON" on failure, leaving any old file as it was.
void SaveToSvg(const Graph& g, const std::string& filename, int32_t width, int32_t height);
// As SaveToSvg, the graph placed by the view.
void SaveToSvg(const Graph& g, const std::string& filename, int32_t width, int32_t height, const View& view);

// The whole graph on a drawing of its own size (FittedPage), in graph units,
// whatever the view; errors as SaveToSvg.
void ExportSvgFitted(const Graph& g, const std::string& filename, double margin);
