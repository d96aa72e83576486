/*
 * Builds the status line's texts from plain values: a count reads as singular only when it is
 * exactly 1, so 0 gives "0 vertices".
 */
#include "editor/StatusText.h"

#include "formats/Imported.h"

std::string CountsText(int64_t vertices, int64_t edges, int64_t selected)
{
  return Thousands(vertices) + (vertices == 1 ? " vertex, " : " vertices, ") + Thousands(edges) +
         (edges == 1 ? " edge, " : " edges, ") + Thousands(selected) + " selected";
}

const char* ModeHint(Mode mode)
{
  switch (mode) {
  case Mode::Vertices:
    return "Click to add a vertex; right-click deletes";
  case Mode::Edges:
    return "Click a vertex, then another or empty space, to join them; right-click deletes the nearest edge";
  case Mode::Select:
    return "Click or drag to select; Ctrl+click takes a vertex out; drag a selected vertex to move the selection";
  }
  // Reached only by a Mode value outside the enumerators; the caller then gets an empty text, not
  // null.
  return "";
}
