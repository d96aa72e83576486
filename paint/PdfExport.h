// The graph as a one-page PDF file, titled with the file's own path.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "paint/View.h"

class Graph;
class PdfDocument;
class Scene;

// Writes the scene's graph on a page of its picture's size, the whole file
// or nothing; dpi is the screen's logical resolution. The graph is in its own
// units whatever the scene's view, or placed by placed.
// Raises FileWriteError "Cannot create file "NAME". REASON" when it cannot be written.
void ExportPdf(const Scene& scene, const std::string& filename, double dpi, const View& placed = View());

// The page's title line: its font size in points and its top left corner.
constexpr int32_t PdfTitleFont = 20;
constexpr int32_t PdfTitleAt = 10;

// The box of a fitted export: the drawing's box (DrawingBox, its labels
// measured at dpi) with margin graph units around it, in whole units (a box of
// twice the margin without vertices).
Rect FittedPage(const Graph& g, double margin, double dpi = 96.0);

// The room the title line takes on a page, in canvas pixels at dpi: its width
// with the space on both sides, and the height of the band above the drawing.
std::pair<double, double> PdfTitleBand(const std::string& name, double dpi);

// The whole graph, whatever the view, below its title line: a page as wide as
// the wider of the fitted box (FittedPage) and the title, in points as the
// canvas draws at dpi; errors as ExportPdf.
void ExportPdfFitted(const Graph& g, const std::string& filename, double dpi, double margin);

// One page with the title line and the graph, placed by the view's pan and zoom.
void DrawPdfPage(const Graph& g, PdfDocument& pdf, const std::string& name, const View& view);
