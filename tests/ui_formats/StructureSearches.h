// The Select menu's structure items, each with what structure/ finds for it.
#pragma once

#include "structure/SelectStructure.h"

// A test triggers `action`, applies what `find` returns to a copy of the graph and compares
// selections; `caption` must match the start of the status line, as in "Neighbours: 3 vertices
// selected".
struct StructureSearch {
  const char* action;
  const char* caption;
  SelectionChange (*find)(const Graph& g);
};

// The lambdas must capture nothing to convert to the plain pointer `find`; the last keeps only the
// `change` of its result.
inline const StructureSearch kStructureSearches[] = {
    {"selectComponentsAction", "Components", ComponentsOfSelection},
    {"selectNeighboursAction", "Neighbours", NeighboursOfSelection},
    {"selectShortestPathAction", "Shortest Path", ShortestPathOfSelection},
    {"selectMaximumCliqueAction", "Maximum Clique", [](const Graph& g) { return MaximumClique(g); }},
    {"selectMaximumIndependentSetAction", "Maximum Independent Set",
     [](const Graph& g) { return MaximumIndependentSet(g); }},
    {"selectBipartiteSidesAction", "Bipartite Sides", [](const Graph& g) { return SidesOfSelection(g).change; }},
};
