// A change to the graph made whole or not at all: what is appended after the
// frame began is cut off again, and a kept edge list and the replaced
// selection put back. Shared by everything that grows the graph (families,
// paste) so that running out of memory and a cancel roll back alike.
#pragma once

#include <memory>

#include "model/Graph.h"
#include "model/GraphChange.h"

class GraphFrame {
public:
  explicit GraphFrame(Graph& g);

  // A copy of the edge list for the rollback, for a change that alters old
  // edges and does not only append. May throw: call before changing anything.
  void KeepEdges();
  // Puts selection in place and keeps the old one for the rollback.
  void SwapSelection(IndexList& selection) noexcept;
  // Back to the graph as the frame found it; allocates nothing.
  void RollBack() noexcept;

  // Vertices and edges appended since the frame began (for a change that
  // only appends).
  GraphChange Appended() const;

private:
  Graph& g;
  size_t oldVertices;
  size_t oldEdges;
  IndexList oldSelection;
  bool swapped = false;
  std::unique_ptr<EdgeList> savedEdges;
};
