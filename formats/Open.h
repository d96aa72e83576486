// Opening any graph file that the program reads: its own graph file or
// another tool's format, recognised by extension and else by content.
#pragma once

#include <string>
#include <string_view>

#include "formats/Imported.h"

class Graph;

// Reads filename into g: the program's own graph file through ReadGraphFile
// (a ".csv", a file that starts with graph file lines, or a file of no other
// known format, which ReadGraphFile refuses when it is none), another
// format through its reader and AddImported; a ".csv" that holds no line of
// the graph file but pairs of names as the CSV edge list. Nothing of g changes on failure
// or on a cancel through progress (ECancelled).
struct Opened {
  std::string line;      // "Opened ..." for an imported format, "" for the graph file
  bool changed = false;  // loops or parallel edges left out, or directed read as undirected
  GraphChange added;     // the vertices and edges added
};
Opened OpenGraphFile(Graph& g, const std::string& filename, Placement placement = Placement::AsInFile,
                     ImportArea area = {}, Progress* progress = nullptr);

// The same for text in memory (the clipboard's), named name in the messages:
// the graph file's text, else a format that reads from memory recognised by
// the start of the text. Text that none of them takes is refused with
// "Cannot read "NAME": not a graph in a format the program reads".
Opened OpenGraphText(Graph& g, const std::string& name, std::string_view bytes, Placement placement,
                     ImportArea area = {}, Progress* progress = nullptr);
