// What the drawing area shows: the graph, the picture it is painted into, the
// view over the graph, and the marks of the gesture under way (start or grabbed
// vertex, hover vertex, highlighted edge, and the overlays: the rubber band and
// the selection rectangle). The graph itself knows nothing of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "geometry/Grid.h"
#include "model/Graph.h"
#include "model/Marks.h"
#include "model/Site.h"
#include "paint/Overlays.h"
#include "paint/PaintCache.h"
#include "paint/View.h"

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
  // Composited over the finished picture by every Draw while they are set.
  Overlays overlays;
  // An algorithm's step shown over the graph, not owned; null: none.
  const Marks* marks = nullptr;
  View view;
  // The grid under the graph, and where new places snap to it.
  Grid grid;
  // The pinned vertices' marks show with the grid or the vertex labels.
  bool PinsShown() const { return grid.shown || graph.appearance.showVertexLabels; }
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
    overlays.Clear();
  }

  void ClearImage();
  void DrawVertices();
  void DrawEdges();
  void DrawSelection();
  // The rubber band from v to the view point (x, y), or none without a vertex.
  void SetRubberBand(const Vertex* v, int32_t x, int32_t y);
  // The selection rectangle with these corners, in view pixels.
  void SetSelector(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Draw();
  // After a failure midway through painting: the whole picture anew, from the
  // graph as it is now; a second failure leaves the cache empty.
  void Repaint() noexcept;

  // Where the generators build: around the centre of the visible area, shown
  // by Draw and, after a rollback, by Repaint.
  Site FamilySite();

  // The graph area the picture shows (the view's size without a picture: none).
  Rect VisibleArea() const;
  // The view point to the graph point under it.
  std::pair<double, double> ToGraph(int32_t x, int32_t y) const { return view.ToGraph(x, y); }

  // While the wheel turns: the last exact picture scaled about the view point
  // (x, y) to the new zoom, at once and without painting the graph; the view
  // takes the new zoom, and the next Draw paints it exactly.
  void PreviewZoom(double zoom, int32_t x, int32_t y);
  // The view fitted to the whole drawing (DrawingBox: discs and the labels
  // shown) with margin view pixels around it; a single spot is centred at the
  // zoom it has (nothing happens without vertices).
  void Fit(double margin);

private:
  // The picture's canvas at the view's dpi.
  Canvas& Pen();

public:
  // PDF drawing: a page of the picture's size, when there is a picture.
  void SaveToPdf(PdfDocument& pdf, const std::string& name) const;
};

// The box of the vertices' centres (those with finite coordinates); none without any.
std::optional<Rect> Bounds(const Graph& g);
