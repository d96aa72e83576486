// The graph as a one-page PDF file, titled with the file's own path.
#pragma once

#include <string>

#include "View.h"

class Graph;
class PdfDocument;
class Scene;

// Writes the scene's graph on a page of its picture's size, the whole file
// or nothing; dpi is the screen's logical resolution.
// Raises EFCreateError "Cannot create file "NAME". REASON" when it cannot be written.
void ExportPdf(const Scene& scene, const std::string& filename, double dpi);

// The page of a fitted export: the box of the vertices' discs with margin
// graph units around it (a page of twice the margin without vertices).
GraphRect FittedPage(const Graph& g, double margin);

// The whole graph on a page of its own size (FittedPage), in graph units,
// whatever the view; errors as ExportPdf.
void ExportPdfFitted(const Graph& g, const std::string& filename, double dpi, double margin);

// One page with the title line and the graph, moved by the view's pan.
void DrawPdfPage(const Graph& g, PdfDocument& pdf, const std::string& name, const View& view);
