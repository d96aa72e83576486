// networkx's adjacency lists (write_adjlist): a line per vertex, its name
// first and then the neighbours it has not been listed with yet, "#" starting
// a comment. The vertices go in the order of their lines, which is the order
// of the graph that wrote it. Never guessed from content: its lines are
// edge lists' lines with more names.
#include <new>

#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/EdgeLines.h"
#include "formats/Formats.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

Imported ReadAdjacencyList(const std::string& filename)
{
  // The lines and the names: about eight bytes for each byte of the file.
  CheckReadRoom(filename, 8);
  try {
    const TextLines text = ReadLines(filename);
    NamedEdges edges;
    // First the vertex of each line, in line order, then the edges: a
    // neighbour is often named before its own line.
    for (const bool edgePass : {false, true}) {
      for (size_t i = 0; i < text.lines.size(); ++i) {
        std::string_view line = text.lines[i];
        if (line.find('\0') != std::string_view::npos)
          Malformed(filename, "not a text file", static_cast<long>(i + 1));
        line = line.substr(0, line.find('#'));
        std::string_view first;
        size_t p = 0;
        for (;;) {
          while (p < line.size() && Blank(line[p]))
            ++p;
          if (p == line.size())
            break;
          const size_t start = p;
          while (p < line.size() && !Blank(line[p]))
            ++p;
          const std::string_view name = line.substr(start, p - start);
          if (first.empty()) {
            first = name;
            edges.Vertex(first);
            if (!edgePass)
              break;
          } else {
            edges.Edge(first, name);
          }
        }
      }
    }
    return edges.Result(false);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

}  // namespace

const Format& AdjacencyListFormat()
{
  static const Format f{"adjacency list", {".adjlist"}, nullptr, ReadAdjacencyList, nullptr, nullptr,
                        nullptr,          nullptr,      nullptr};
  return f;
}
