// What the drawing area shows: the graph, the picture it is painted into,
// and the marks of the gesture under way (start or grabbed vertex, hover
// vertex, highlighted edge). The graph itself knows nothing of them.
#pragma once

#include <cstdint>
#include <string>

#include "Graph.h"
#include "PaintCache.h"
#include "Site.h"

class Picture;
class PdfDocument;

class Scene {
public:
  explicit Scene(Graph& g) : graph(g) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Graph& graph;
  Picture* picture = nullptr;  // the drawing area's picture, not owned
  VertexPtr startVertex;       // pending start vertex, or the grabbed vertex
  VertexPtr hoverVertex;       // vertex under the pointer, or the end vertex just clicked
  int32_t highlightedEdge = -1;
  // Draw paints every element anew instead of only what changed (the reference
  // that the cached painting must match).
  bool fullRepaint = false;
  PaintCache paint;  // cached layers of the picture

  // Deletes the selected vertices; when any went, the start and hover vertex
  // are let go too (they may be among them).
  GraphChange DeleteSelected(Progress* progress = nullptr)
  {
    const bool any = !graph.selection.empty();
    const GraphChange change = graph.DeleteSelected(progress);
    if (any) {
      startVertex.reset();
      hoverVertex.reset();
    }
    return change;
  }
  // Clears the marks, as after undo, redo or anything that replaces the graph's lists.
  void ClearMarks()
  {
    startVertex.reset();
    hoverVertex.reset();
    highlightedEdge = -1;
  }

  void ClearImage();
  void DrawVertices();
  void DrawEdges();
  void DrawSelection();
  // Overlays painted over the picture after Draw, gone with the next Draw.
  void DrawSelector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void DrawEdge(const Vertex* v, int32_t x, int32_t y);
  void Draw();
  // After a failure midway through painting: the whole picture anew, from the
  // graph as it is now; a second failure leaves the cache empty.
  void Repaint() noexcept;

  // Where the generators build: around the picture's centre, shown by Draw
  // and, after a rollback, by Repaint.
  Site FamilySite();

  // PDF drawing: a page of the picture's size, when there is a picture.
  void SaveToPdf(PdfDocument& pdf, const std::string& name) const;
};
