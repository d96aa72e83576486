// Selections found from the graph's structure. Each computes the new selection
// without changing anything; Apply puts it in place. With nothing selected
// each takes the whole graph. Where a command needs a
// selection it does not have, or the search would take long, it is refused
// with an Exception whose message says why.
#pragma once

#include <cstdint>

#include "base/Progress.h"
#include "model/Graph.h"

// The searches for a maximum clique and a maximum independent set enumerate
// maximal cliques, which takes long on larger parts: they are refused above
// these vertex counts.
constexpr int32_t kMaxCliqueVertices = 200;
constexpr int32_t kMaxIndependentVertices = 60;

struct SelectionChange {
  IndexList selection;  // the whole new selection, in its order
  bool extends;         // true: the old selection comes first, unchanged
};

// Extends: the selection, then the other vertices of the components that it
// touches, in index order (nothing selected: every vertex).
SelectionChange ComponentsOfSelection(const Graph& g);

// Extends: the selection, then its unselected neighbours, in index order
// (nothing selected: every vertex).
SelectionChange NeighboursOfSelection(const Graph& g);

// Replaces: a shortest path from the first selected vertex to the second, in
// path order. Refused with one selected or no path between them. Nothing
// selected: a longest of the graph's shortest paths (a diameter of a component).
// When edges have weights, paths are shortest by weight (an edge without one
// weighs 1); a negative weight is refused.
SelectionChange ShortestPathOfSelection(const Graph& g);

// Replaces: a maximum clique among the selected vertices (all when none is
// selected), in selection (index) order; of several, the one first in that order.
SelectionChange MaximumClique(const Graph& g, Progress* progress = nullptr);

// Replaces: a maximum independent set, as MaximumClique.
SelectionChange MaximumIndependentSet(const Graph& g, Progress* progress = nullptr);

// Replaces: the side of the first selected vertex, then the other side, each
// in selection order, component by component coloured from its first
// selected vertex (nothing selected: of the whole graph, in index order).
// first is the size of the first side. Refused when the part has an odd cycle.
struct Sides {
  SelectionChange change;
  int32_t first = 0;
};
Sides SidesOfSelection(const Graph& g);

// Makes the change the graph's selection.
void Apply(Graph& g, SelectionChange change);
