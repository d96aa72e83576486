// The graph as a one-page PDF file, titled with the file's own path.
#pragma once

#include <string>

class Scene;

// Writes the scene's graph on a page of its picture's size, the whole file
// or nothing; dpi is the screen's logical resolution.
// Raises EFCreateError "Cannot create file "NAME". REASON" when it cannot be written.
void ExportPdf(const Scene& scene, const std::string& filename, double dpi);
