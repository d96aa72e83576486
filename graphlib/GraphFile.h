// The graph file without the disk: the text that save writes and the reading
// of lines that load does, for whoever has the content in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Graph.h"

// The whole file: appearance, vertex and edge lines, CR LF after each.
std::string GraphFileText(const TGraph& g);

// Adds the content of a graph file's lines to g, all or nothing: every line
// is read and checked first, and only then is anything changed. Throws the
// conversion error of a bad number, or, for an edge end that names no vertex
// of the graph as it will be after the load, an EConvertError with the line
// number and the line. Does not repaint.
void LoadLines(TGraph& g, const std::vector<std::string_view>& lines);
