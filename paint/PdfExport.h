// The graph as a one-page PDF file, titled with the file's own path.
#pragma once

#include <string>

class Graph;

// Writes the whole file or nothing; dpi is the screen's logical resolution.
// Raises EFCreateError "Cannot create file "NAME". REASON" when it cannot be written.
void ExportPdf(const Graph& g, const std::string& filename, double dpi);
