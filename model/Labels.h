// Labels as the user gives them: which texts a label may hold, the element a
// label belongs to, renaming it, and labels made from a pattern with a
// running number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Graph.h"

// A vertex or an edge of the graph, by index; None for neither.
enum class ElementKind : uint8_t { None, Vertex, Edge };
struct ElementRef {
  ElementKind kind = ElementKind::None;
  int32_t index = -1;
  bool operator==(const ElementRef&) const = default;
};

// Why the graph file could not keep the label as given, or nothing when it
// can: a line break would end the line, and an empty label reads back as a
// new "V…" or "E…" one. Commas read back as written.
std::optional<std::string> LabelRefusal(std::string_view label);

// Whether ref names a vertex or an edge that g has.
bool Exists(const Graph& g, ElementRef ref);
// The label of an element that exists.
const Label& LabelOf(const Graph& g, ElementRef ref);
// Gives the element the label; a label that LabelRefusal refuses raises an
// Exception with its reason and changes nothing.
void Rename(Graph& g, ElementRef ref, std::string label);

// Whether the drawing shows text at the edges: their labels or their weights.
inline bool ShowsEdgeLabels(const Appearance& c) { return c.showEdgeLabels || c.showWeights; }
// The text drawn at edge k: while weights are shown, its weight as written
// (an edge without one: its label when edge labels are shown, else nothing);
// otherwise its label.
std::string ShownEdgeLabel(const Graph& g, int32_t k);
// Whether last holds the texts drawn at g's edges, as ShownEdgeLabel gives them.
bool SameShownEdgeLabels(const Graph& g, const std::vector<Label>& last);
std::vector<Label> ShownEdgeLabels(const Graph& g);

// The pattern with every "{i}" replaced by number; "{{" and "}}" stand for
// a brace of their own.
std::string PatternLabel(std::string_view pattern, int64_t number);
// Why the pattern cannot label count vertices numbered from start, or nothing:
// a label it makes that LabelRefusal refuses, or numbers past the 64-bit range.
std::optional<std::string> PatternRefusal(std::string_view pattern, int64_t start, size_t count);
// The selected vertices labelled from the pattern, in selection order, the
// first with start; a refused pattern raises an Exception and changes nothing.
void LabelSelection(Graph& g, std::string_view pattern, int64_t start);
