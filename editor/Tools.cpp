/*
 * Turns presses, moves and releases into changes of the graph and the scene, converting view
 * pixels to graph coordinates on the way. What must outlast one event is kept in
 * scene.startVertex, which is the pending end of an edge for EdgeTool and the grabbed vertex for
 * SelectTool, and in SelectTool's anchor, which stands for a rectangle instead. A handler that
 * changes the graph does so before the Draw that shows it, and leaves the name of the step in did.
 */
#include "editor/Tools.h"

#include <algorithm>
#include <cmath>

#include "editor/Snapping.h"
#include "geometry/Geometry.h"
#include "model/ElementLook.h"

Gesture Tool::Usual(PointerPhase phase)
{
  switch (phase) {
  case PointerPhase::Press:
    return Gesture::Opens;
  case PointerPhase::Move:
    return Gesture::Continues;
  case PointerPhase::Release:
    break;
  }
  // Release leaves the switch to get here, so a phase outside the enumerators closes the gesture
  // too.
  return Gesture::Closes;
}

int32_t Tool::WithinReach(const Graph& g, const Scene& scene, int32_t x, int32_t y)
{
  const auto [gx, gy] = scene.ToGraph(x, y);
  return VertexUnder(g.vertices, g.appearance, gx, gy);
}

int32_t Tool::NearestEdge(const Graph& g, const Scene& scene, int32_t x, int32_t y)
{
  const auto [gx, gy] = scene.ToGraph(x, y);
  return g.NearestEdge(gx, gy);
}

void Tool::AddVertexAt(Graph& g, const Scene& scene, Modifiers shift, int32_t x, int32_t y)
{
  const auto [px, py] = scene.ToGraph(x, y);
  // Alt places freely.
  const auto [gx, gy] = shift.Has(Modifier::Alt) ? std::pair{px, py} : scene.grid.Land(px, py);
  g.AddVertex(gx, gy);
}

void VertexTool::Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y)
{
  // The left button skips the hit test, so a left click on top of a vertex still adds another one.
  const int32_t n = button == Button::Left ? -1 : WithinReach(g, scene, x, y);
  did = n >= 0 ? "Delete Vertex" : "Add Vertex";
  if (n >= 0) {
    g.DeleteVertex(n);
    scene.Draw();
  } else {
    AddVertexAt(g, scene, shift, x, y);
    scene.Draw();
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  }
}

void EdgeTool::Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y)
{
  // A press that only picks the start vertex or cancels it changes nothing in the graph, so no
  // step name may remain from the press before.
  did = nullptr;
  if (button == Button::Right) {
    if (!scene.startVertex) {
      did = "Delete Edge";
      const int32_t k = NearestEdge(g, scene, x, y);
      scene.highlightedEdge = k;
      g.DeleteEdge(k);
      scene.overlays.ClearBand();
      scene.Draw();
    } else {
      // Cancels; the picture keeps it until the next repaint.
      scene.startVertex = nullptr;
      scene.overlays.ClearBand();
    }
    return;
  }
  const int32_t n = WithinReach(g, scene, x, y);
  if (!scene.startVertex) {
    if (n >= 0) {
      scene.startVertex = g.vertices.Get(n);
      scene.SetRubberBand(scene.startVertex.get(), x, y);
      scene.Draw();
    }
  } else if (n >= 0) {
    did = "Add Edge";
    scene.hoverVertex = g.vertices.Get(n);
    // A second click on the start vertex passes it as both ends.
    g.AddEdge(*scene.startVertex, *scene.hoverVertex);
    scene.SetRubberBand(scene.startVertex.get(), x, y);
    scene.Draw();
    // The picture keeps the band until the next repaint.
    scene.overlays.ClearBand();
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  } else {
    did = "Add Edge";
    AddVertexAt(g, scene, shift, x, y);
    // Relies on AddVertexAt having put the new vertex last in the list, so nothing may be added
    // between the two calls.
    g.AddEdge(*scene.startVertex, *g.vertices.Get(g.vertices.size() - 1));
    scene.overlays.ClearBand();
    scene.Draw();
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  }
}

void EdgeTool::Move(Graph& g, Scene& scene, Modifiers, int32_t x, int32_t y)
{
  const int32_t k = NearestEdge(g, scene, x, y);
  scene.highlightedEdge = k;
  if (k >= 0) {
    const int32_t n = WithinReach(g, scene, x, y);
    scene.hoverVertex = n >= 0 ? g.vertices.Get(n) : nullptr;
  }
  // The start is null here until a press has picked one.
  scene.SetRubberBand(scene.startVertex.get(), x, y);
  scene.Draw();
}

void SelectTool::Press(Graph& g, Scene& scene, Button, Modifiers shift, int32_t x, int32_t y)
{
  const int32_t n = WithinReach(g, scene, x, y);
  // Provisional for a press on a vertex: the first move that drags it renames the step to "Move".
  did = "Select";
  // The erase runs last and only with Ctrl on a vertex, and its count tells whether n was
  // selected. Ctrl on an unselected vertex therefore falls through to the next branch and selects
  // it.
  if (n >= 0 && shift.Has(Modifier::Ctrl) && std::erase(g.selection, n) > 0) {
    // Ctrl takes a selected vertex out; nothing is grabbed, so nothing drags.
    did = "Deselect";
    scene.startVertex = nullptr;
    Cancel();
  } else if (n >= 0) {
    scene.startVertex = g.vertices.Get(n);
    g.Select(n);
    // Without an anchor the moves and the release that follow cannot draw or apply a rectangle.
    Cancel();
    scene.overlays.ClearSelector();
  } else {
    anchor = ViewPixel{x, y};
    scene.overlays.ClearSelector();
    // Ctrl on empty space keeps the selection that was there.
    if (!shift.Has(Modifier::Ctrl))
      g.selection.clear();
    scene.startVertex = nullptr;
  }
  scene.Draw();
}

void SelectTool::Move(Graph& g, Scene& scene, Modifiers shift, int32_t x, int32_t y)
{
  if (!scene.startVertex) {
    // The anchor stays set after the release, so the test for the held left button is what stops
    // later moves from drawing a rectangle.
    if (shift.Has(Modifier::Left) && anchor) {
      scene.SetSelector(anchor->x, anchor->y, x, y);
      scene.Draw();
    }
  } else if (!g.selection.empty() && shift.Without(Modifier::Alt) == Modifier::Left) {
    // Only the left button, Alt at most: a drag with Shift held moves nothing.
    did = "Move";
    const auto [gx, gy] = scene.ToGraph(x, y);
    Vertex& grabbed = *scene.startVertex;
    if (shift.Has(Modifier::Alt)) {
      // Placed freely: neither the grid nor the guides draw it.
      scene.overlays.ClearGuides();
      // The shift is measured from where the grabbed vertex is now, not from the press: at x 10
      // with the pointer at 13 the selection moves by 3.
      g.MoveSelection(gx - grabbed.x, gy - grabbed.y);
    } else {
      // Dividing by the zoom keeps the reach constant on the screen: 5 pixels are 2.5 graph units
      // at zoom 2.
      const DragPlace to = PlaceDrag(g, grabbed, gx, gy, scene.grid, GuideReach / scene.view.Zoom());
      scene.overlays.SetGuides(to.guides);
      g.MoveSelection(to.x - grabbed.x, to.y - grabbed.y);
      // Exactly there, whatever the sums rounded to.
      const auto& vs = g.vertices.vertices;
      const int32_t n = g.vertices.size();
      // The grabbed vertex may no longer be in the selection, and then it must not be moved on its
      // own. Indices outside the list are passed over before they are used.
      if (std::any_of(g.selection.begin(), g.selection.end(),
                      [&](int32_t k) { return k >= 0 && k < n && vs[static_cast<size_t>(k)].get() == &grabbed; })) {
        grabbed.x = to.x;
        grabbed.y = to.y;
      }
    }
    scene.Draw();
  }
}

void SelectTool::Release(Graph& g, Scene& scene)
{
  // The guides go with the drag.
  if (!scene.overlays.Guides().empty()) {
    scene.overlays.ClearGuides();
    scene.Draw();
  }
  const std::optional<Selector> drawn = scene.overlays.Rectangle();
  // A rectangle exists only once a move has drawn it, so a plain click on empty space ends here
  // without selecting anything.
  if (!scene.startVertex && anchor && drawn) {
    scene.overlays.ClearSelector();
    const auto [ax, ay] = scene.ToGraph(drawn->x1, drawn->y1);
    const auto [bx, by] = scene.ToGraph(drawn->x2, drawn->y2);
    g.SelectInRectangle(ax, ay, bx, by);
    scene.Draw();
  }
}

void SelectTool::Cancel() { anchor.reset(); }

// The pointers lead to members, so they are valid only as long as this Tools object and must not
// be deleted.
Tool* Tools::For(Mode mode)
{
  switch (mode) {
  case Mode::Vertices:
    return &vertices;
  case Mode::Edges:
    return &edges;
  case Mode::Select:
    return &select;
  }
  return nullptr;
}

void Tools::Cancel()
{
  vertices.Cancel();
  edges.Cancel();
  select.Cancel();
}

void Tools::ModeChanged(Mode mode, Scene& scene)
{
  // The overlays belong to the gestures of the mode that was.
  scene.overlays.Clear();
  if (mode != Mode::Edges) {
    scene.highlightedEdge = -1;
    scene.Draw();
  }
}
