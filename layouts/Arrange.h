// Arranging the selected vertices (every vertex when none is selected) in a
// rectangle of the picture. Each computes all new positions before it moves
// anything: a failure, a refusal or a cancel leaves the graph as it was. The
// vertices not arranged never move, nor do pinned ones: the force layouts lay
// out the others around them, a circle or a grid takes only the others, and
// a tree, the bipartite rows and Spread place the whole part but move only
// the others.
#pragma once

#include <optional>
#include <string_view>

#include "base/Progress.h"
#include "layouts/Fit.h"
#include "model/Graph.h"

class Random;

enum class Arrangement {
  ForceDirected,  // Fruchterman–Reingold
  KamadaKawai,
  Circle,     // in selection order, the first to the right, then clockwise
  Grid,       // in selection order, row by row
  Tree,       // Reingold–Tilford from the first selected vertex, the root on top
  Bipartite,  // two rows, the first selected vertex's side on top
};

// "fr", "kk", "circle", "grid", "tree" or "bipartite"; nothing for another name.
std::optional<Arrangement> ArrangementNamed(std::string_view name);

// Arranges the vertices into area (less half a vertex on every side).
// A force layout of part of the graph holds the neighbours outside the part in
// place and lets them pull. Tree gives every other component of the part the
// root it reaches first in selection order. Bipartite refuses a part with an
// odd cycle with "The selection is not bipartite" ("The graph is not
// bipartite" when nothing is selected).
// The force-directed layout starts from random (null: the program's source).
void Arrange(Graph& g, Arrangement kind, const Rect& area, Progress* progress = nullptr, Random* random = nullptr);

// Scales the vertices about the centre of their bounding box so that its
// longer side becomes size, then, where that leaves area, shrinks and shifts
// them to fit. A size that is not a positive number is refused.
void Spread(Graph& g, double size, const Rect& area);
