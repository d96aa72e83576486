// The graph file without the disk: the text that save writes and the reading
// of lines that load does, for whoever has the content in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"
#include "Graph.h"
#include "GraphChange.h"
#include "Progress.h"

// A file that holds no line of the graph file: "NAME" is not a graph file.
class ENotGraphFile : public Exception {
public:
  using Exception::Exception;
};

// The whole file: appearance, vertex and edge lines, CR LF after each.
std::string GraphFileText(const Graph& g);

// True when the lines hold at least one appearance, vertex or edge line, or
// nothing but blanks: text of any other kind is no graph file.
bool IsGraphText(const std::vector<std::string_view>& lines);

// Adds the content of a graph file's lines to g, all or nothing: every line
// is read and checked first, and only then is anything changed. Vertices keep
// the labels of their lines; an empty one becomes "V" + the vertex's index.
// Throws, with
// "Line N: " before it, the conversion error of a bad number, or, for an edge
// end that names no vertex of the graph as it will be after the load, an
// NumberFormatError that quotes the line. Lists that would not fit in memory are
// refused, and memory running out midway is rolled back, with EOutOfMemory;
// so is a cancel through progress, with ECancelled. Returns what was added.
// Does not repaint.
GraphChange LoadLines(Graph& g, const std::vector<std::string_view>& lines, Progress* progress = nullptr);

// The name WriteGraphFile writes to: ".csv" added to a name without an extension.
std::string GraphFileName(const std::string& filename);
// Writes g to the file; ".csv" is added to a name without an extension.
void WriteGraphFile(const Graph& g, const std::string& filename);
// Reads the file and adds its graph to g, all or nothing (a cancel included),
// as LoadLines does but with "Cannot read "NAME", line N: " before a line's
// error; the caller repaints.
GraphChange ReadGraphFile(Graph& g, const std::string& filename, Progress* progress = nullptr);
// The same for lines already in memory, named name in the errors.
GraphChange LoadNamedLines(Graph& g, const std::vector<std::string_view>& lines, const std::string& name,
                           Progress* progress = nullptr);
