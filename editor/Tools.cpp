#include "Tools.h"

Gesture Tool::Usual(PointerEvent event)
{
  switch (event) {
  case PointerEvent::Press:
    return Gesture::Opens;
  case PointerEvent::Move:
    return Gesture::Continues;
  case PointerEvent::Release:
    break;
  }
  return Gesture::Closes;
}

int32_t Tool::WithinReach(const Graph& g, int32_t x, int32_t y)
{
  return g.vertices.VertexWithin(x, y, g.config.vertexSize);
}

void VertexTool::Press(Graph& g, Scene& scene, MouseButton button, ShiftState, int32_t x, int32_t y)
{
  const int32_t n = button == MouseButton::mbLeft ? -1 : WithinReach(g, x, y);
  did = n >= 0 ? "Delete Vertex" : "Add Vertex";
  if (n >= 0) {
    g.DeleteVertex(n);
    scene.Draw();
  } else {
    g.AddVertex(x, y);
    scene.Draw();
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  }
}

void EdgeTool::Press(Graph& g, Scene& scene, MouseButton button, ShiftState, int32_t x, int32_t y)
{
  did = nullptr;
  if (button == MouseButton::mbRight) {
    if (!scene.startVertex) {
      did = "Delete Edge";
      const int32_t k = g.NearestEdge(x, y);
      scene.highlightedEdge = k;
      g.DeleteEdge(k);
      scene.Draw();
    } else {
      scene.startVertex = nullptr;  // cancels; the picture keeps it until the next repaint
    }
    return;
  }
  const int32_t n = WithinReach(g, x, y);
  if (!scene.startVertex) {
    if (n >= 0) {
      scene.startVertex = g.vertices.Get(n);
      scene.Draw();
      scene.DrawEdge(scene.startVertex.get(), x, y);
    }
  } else if (n >= 0) {
    did = "Add Edge";
    scene.hoverVertex = g.vertices.Get(n);
    g.AddEdge(*scene.startVertex, *scene.hoverVertex);
    scene.Draw();
    scene.DrawEdge(scene.startVertex.get(), x, y);
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  } else {
    did = "Add Edge";
    g.AddVertex(x, y);
    g.AddEdge(*scene.startVertex, *g.vertices.Get(g.vertices.size() - 1));
    scene.Draw();
    scene.startVertex = nullptr;
    scene.hoverVertex = nullptr;
  }
}

void EdgeTool::Move(Graph& g, Scene& scene, ShiftState, int32_t x, int32_t y)
{
  const int32_t k = g.NearestEdge(x, y);
  scene.highlightedEdge = k;
  if (k >= 0) {
    const int32_t n = WithinReach(g, x, y);
    scene.hoverVertex = n >= 0 ? g.vertices.Get(n) : nullptr;
  }
  scene.Draw();
  scene.DrawEdge(scene.startVertex.get(), x, y);
}

void SelectTool::Press(Graph& g, Scene& scene, MouseButton, ShiftState shift, int32_t x, int32_t y)
{
  const int32_t n = WithinReach(g, x, y);
  did = "Select";
  if (n >= 0 && (shift & ssCtrl) && std::erase(g.selection, n) > 0) {
    // Ctrl takes a selected vertex out; nothing is grabbed, so nothing drags.
    did = "Deselect";
    scene.startVertex = nullptr;
    Cancel();
  } else if (n >= 0) {
    scene.startVertex = g.vertices.Get(n);
    g.Select(n);
    Cancel();
  } else {
    selectorX1 = x;
    selectorY1 = y;
    selectorX2 = -1;
    selectorY2 = -1;
    if (!(shift & ssCtrl))
      g.selection.clear();
    scene.startVertex = nullptr;
  }
  scene.Draw();
}

void SelectTool::Move(Graph& g, Scene& scene, ShiftState shift, int32_t x, int32_t y)
{
  if (!scene.startVertex) {
    if ((shift & ssLeft) && selectorX1 >= 0) {
      selectorX2 = x;
      selectorY2 = y;
      scene.Draw();
      scene.DrawSelector(selectorX1, selectorY1, selectorX2, selectorY2);
    }
  } else if (!g.selection.empty() && shift == ssLeft) {
    // Only the left button, no key: a drag with Shift held moves nothing.
    did = "Move";
    g.MoveSelection(x - scene.startVertex->x, y - scene.startVertex->y);
    scene.Draw();
  }
}

void SelectTool::Release(Graph& g, Scene& scene)
{
  if (!scene.startVertex && selectorX1 >= 0 && selectorX2 >= 0) {
    g.SelectInRectangle(selectorX1, selectorY1, selectorX2, selectorY2);
    scene.Draw();
  }
}

void SelectTool::Cancel()
{
  selectorX1 = selectorY1 = selectorX2 = selectorY2 = -1;
}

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

void Tools::ModeChanged(Mode mode, Scene& scene)
{
  if (mode != Mode::Edges) {
    scene.highlightedEdge = -1;
    scene.Draw();
  }
}
