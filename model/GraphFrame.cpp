/*
 * Undoes a change that grew the graph. The constructor records the two list lengths and RollBack
 * cuts back to them; lengths cannot restore edges altered in place, so such a change must call
 * KeepEdges first.
 */
#include "model/GraphFrame.h"

#include <algorithm>

GraphFrame::GraphFrame(Graph& graph)
    : g(graph), oldVertices(graph.vertices.vertices.size()), oldEdges(graph.edges.sources.size())
{}

void GraphFrame::KeepEdges() { savedEdges = std::make_unique<EdgeList>(g.edges); }

void GraphFrame::SwapSelection(IndexList& selection) noexcept
{
  g.selection.swap(selection);
  // Only the first swap saves the selection; a second would otherwise replace the original with an
  // intermediate one.
  if (!swapped)
    oldSelection.swap(selection);
  swapped = true;
}

void GraphFrame::RollBack() noexcept
{
  // Shrinking and swapping allocate nothing, so the rollback cannot fail.
  auto& vs = g.vertices.vertices;
  // The min keeps the start of the erased range inside a list that has become shorter than it was.
  vs.erase(vs.begin() + static_cast<std::ptrdiff_t>(std::min(oldVertices, vs.size())), vs.end());
  if (savedEdges) {
    g.edges = std::move(*savedEdges);
    savedEdges.reset();
  } else {
    auto& e = g.edges;
    e.Truncate(std::min(oldEdges, e.sources.size()));
  }
  if (swapped)
    g.selection.swap(oldSelection);
  swapped = false;
}

GraphChange GraphFrame::Appended() const
{
  GraphChange c;
  c.verticesAdded = static_cast<int64_t>(g.vertices.vertices.size()) - static_cast<int64_t>(oldVertices);
  c.edgesAdded = static_cast<int64_t>(g.edges.sources.size()) - static_cast<int64_t>(oldEdges);
  return c;
}
