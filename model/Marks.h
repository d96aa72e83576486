// What an algorithm's step shows on the drawing beside the graph: a highlight
// and a colour class per vertex and per edge, and a small text beside a vertex.
// The graph knows nothing of them; the scene paints them over the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Mark : uint8_t { None, Visited, Current, Frontier, Result, Refused, Considered };

// A highlight and a colour class (-1: none). A colour class paints over the
// highlight's colour and keeps its ring.
struct MarkCell {
  Mark mark = Mark::None;
  int32_t colour = -1;
  bool operator==(const MarkCell&) const = default;
};

struct Marks {
  std::vector<MarkCell> vertices;  // by vertex index
  std::vector<MarkCell> edges;     // by edge index
  std::vector<std::string> texts;  // by vertex index; empty: none

  Marks() = default;
  Marks(int32_t n, int32_t m)
      : vertices(static_cast<size_t>(n)), edges(static_cast<size_t>(m)), texts(static_cast<size_t>(n))
  {}
  bool operator==(const Marks&) const = default;
};

// Whether the cell shows anything.
inline bool Shows(const MarkCell& cell) { return cell.mark != Mark::None || cell.colour >= 0; }
// The fill of a highlight or colour class, 0x00BBGGRR.
int32_t MarkFill(const MarkCell& cell);
// The outline of a vertex (and the colour of an edge) with that highlight.
int32_t MarkLine(const MarkCell& cell);
