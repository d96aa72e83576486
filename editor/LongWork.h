// Whether an operation is long enough for a progress dialog: its work
// estimated cheaply before it starts (vertices and edges to make, pairs to
// visit, bytes to read) against what this program does in a second. The
// window shows the dialog, after kProgressDelayMs, only for work estimated
// above kLongWorkSeconds; a short operation never flashes a dialog.
#pragma once

#include <cstdint>

#include "editor/Outcome.h"
#include "generators/FamilyRequest.h"
#include "layouts/Arrange.h"
#include "model/Graph.h"

constexpr double kLongWorkSeconds = 0.5;
constexpr int kProgressDelayMs = 500;

struct Work {
  double items = 0;           // what the operation goes through
  double itemsPerSecond = 1;  // its pace, measured on a desktop machine

  double Seconds() const { return items / itemsPerSecond; }
  bool Long() const { return Seconds() > kLongWorkSeconds; }
};

// A family of the panel: its vertices and edges (a dense random request also
// its complement's pairs; a force-laid family its layout's iterations).
Work FamilyWork(const FamilyRequest& r);
// A family of igraph laid out by the force layout, of about this size.
Work ForcedFamilyWork(int64_t vertices, int64_t edges);
// A family of igraph drawn without a layout (path, wheel, hypercube, ...).
Work DrawnFamilyWork(int64_t vertices, int64_t edges);

// A transform of the selection or the group delete on g as it is; Paste of
// the clipboard.
Work OperationWork(const Graph& g, Operation operation);

// Opening a file of this many bytes: the program's own graph file, or
// another tool's format (slower to read, and laid out when it has no positions).
Work OpenWork(uint64_t bytes, bool ownGraphFile);

// Arranging the selection (all vertices when none is selected).
Work ArrangeWork(const Graph& g, Arrangement kind);
