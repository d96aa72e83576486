// The style of the selection as the Style window shows and changes it: the
// selected vertices and the edges among them (both ends selected).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ElementLook.h"
#include "model/Graph.h"

// One value over several elements: none when there is no element, mixed when
// they differ, otherwise the one value they share.
template <class T>
struct Shared {
  bool any = false, mixed = false;
  T value{};
  void Add(const T& v)
  {
    if (!any)
      value = v;
    else if (!(v == value))
      mixed = true;
    any = true;
  }
};

// The values the selection's elements draw with (their own or the appearance's).
struct SelectionLook {
  int64_t vertices = 0, edges = 0;
  Shared<int32_t> fill, outline, size;
  Shared<VertexShape> shape;
  Shared<int32_t> color, width;
  Shared<EdgeDash> dash;
  bool own = false;  // some of them has a style value of its own
};

// The edges whose ends are both selected, in list order.
std::vector<int32_t> EdgesAmongSelection(const Graph& g);

SelectionLook LookOfSelection(const Graph& g);

enum class StyleField { Fill, Outline, Size, Shape, EdgeColor, EdgeWidth, EdgeDash };

// How many vertices and edges a change reached.
struct StyleCount {
  int64_t vertices = 0, edges = 0;
};

// "Style: 3 vertices, 2 edges" ("Style: no change"), the step as named.
std::string StyleOutcome(std::string_view step, const StyleCount& count);

// Gives every selected vertex (for the edge fields: every edge among the
// selection) the value as its own; shapes and dashes by their number. Returns
// how many elements took it.
StyleCount SetSelectionStyle(Graph& g, StyleField field, int32_t value);

// Drops the own style values of the selected vertices and the edges among
// them; returns how many had some.
StyleCount ResetSelectionStyle(Graph& g);

// The selection's style under a name: each value that all selected vertices
// (edges among them) have as their own alike.
NamedStyle StyleOfSelection(const Graph& g, const std::string& name);

// Keeps the style among the graph's named styles, in place of one of that name.
void KeepNamedStyle(Graph& g, const NamedStyle& style);

// Gives the selected vertices and the edges among them every value the style
// has; returns how many elements took some.
StyleCount ApplyNamedStyle(Graph& g, const NamedStyle& style);
