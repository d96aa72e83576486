// The graph file without the disk: the text that save writes and the reading
// of lines that load does, for whoever has the content in memory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "base/Progress.h"
#include "model/Graph.h"
#include "model/GraphChange.h"

// A file that holds no line of the graph file: "NAME" is not a graph file.
class ENotGraphFile : public Exception {
public:
  using Exception::Exception;
};

// The whole file: appearance, vertex and edge lines, CR LF after each.
std::string GraphFileText(const Graph& g);
// The same text handed to part in pieces of about 64 KiB, so that a big
// graph is never held twice in memory.
void PutGraphFileText(const Graph& g, const std::function<void(std::string_view)>& part);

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

// The lines one kind at a time, without line ends. The eleven appearance
// lines, which the document also keeps to tell whether the appearance has
// changed since the save:
std::vector<std::string> AppearanceLines(const Appearance& a);
// Reads them into a: a line that names no key is left out, a bad number is
// refused with the conversion's error and changes nothing.
void ReadAppearanceLines(Appearance& a, const std::vector<std::string>& lines);
// "label,x,y" and its reading.
std::string VertexFields(const Vertex& v);
void ReadVertexFields(Vertex& v, const std::string& fields);
// The vertex lines and the edge lines, and their reading: each reader takes
// only its own kind of line, and appends all or nothing. Edge ends are kept
// unchecked: the edge list does not know the vertices, the load checks them.
std::vector<std::string> VertexListLines(const VertexList& vertices);
void ReadVertexListLines(VertexList& vertices, const std::vector<std::string>& lines);
std::vector<std::string> EdgeListLines(const EdgeList& edges);
void ReadEdgeListLines(EdgeList& edges, const std::vector<std::string>& lines);

// The disk (GraphFileDisk.cpp).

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
