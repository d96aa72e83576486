// The mouse state machine of the three modes on the drawing area.
#include "GraphS.h"
#include "Panels.h"

namespace {

constexpr int ModeVertices = 0;
constexpr int ModeEdges = 1;
constexpr int ModeSelect = 2;

}  // namespace

int32_t MainWindow::WithinReach(int32_t X, int32_t Y) const
{
  return G->vertices.VertexWithin(X, Y, G->config.vertexSize);
}

void MainWindow::Image1MouseDown(MouseButton button, ShiftState Shift, int32_t X, int32_t Y)
{
  if (!G)
    return;
  const int mode = RadioGroup1->ItemIndex();

  if (mode == ModeVertices) {
    const int32_t n = button == MouseButton::mbLeft ? -1 : WithinReach(X, Y);
    if (n >= 0) {
      G->DeleteVertex(n);
      scene->Draw();
    } else {
      G->AddVertex(X, Y);
      scene->Draw();
      scene->startVertex = nullptr;
      scene->hoverVertex = nullptr;
    }
  } else if (mode == ModeEdges) {
    if (button == MouseButton::mbRight) {
      if (!scene->startVertex) {
        const int32_t k = G->NearestEdge(X, Y);
        scene->highlightedEdge = k;
        G->DeleteEdge(k);
        scene->Draw();
      } else {
        scene->startVertex = nullptr;  // cancels; the picture keeps it until the next repaint
      }
      return;
    }
    const int32_t n = WithinReach(X, Y);
    if (!scene->startVertex) {
      if (n >= 0) {
        scene->startVertex = G->vertices.Get(n);
        scene->Draw();
        scene->DrawEdge(scene->startVertex.get(), X, Y);
      }
    } else if (n >= 0) {
      scene->hoverVertex = G->vertices.Get(n);
      G->AddEdge(*scene->startVertex, *scene->hoverVertex);
      scene->Draw();
      scene->DrawEdge(scene->startVertex.get(), X, Y);
      scene->startVertex = nullptr;
      scene->hoverVertex = nullptr;
    } else {
      G->AddVertex(X, Y);
      G->AddEdge(*scene->startVertex, *G->vertices.Get(G->vertices.size() - 1));
      scene->Draw();
      scene->startVertex = nullptr;
      scene->hoverVertex = nullptr;
    }
  } else if (mode == ModeSelect) {
    const int32_t n = WithinReach(X, Y);
    if (n >= 0) {
      scene->startVertex = G->vertices.Get(n);
      G->Select(n);
      SelectorX1 = SelectorY1 = SelectorX2 = SelectorY2 = -1;
      scene->Draw();
    } else {
      SelectorX1 = X;
      SelectorY1 = Y;
      SelectorX2 = -1;
      SelectorY2 = -1;
      if (!(Shift & ssCtrl))
        G->selection.clear();
      scene->startVertex = nullptr;
      scene->Draw();
    }
  }
}

void MainWindow::Image1MouseMove(ShiftState Shift, int32_t X, int32_t Y)
{
  if (!G)
    return;
  const int mode = RadioGroup1->ItemIndex();

  if (mode == ModeEdges) {
    const int32_t k = G->NearestEdge(X, Y);
    scene->highlightedEdge = k;
    if (k >= 0) {
      const int32_t n = WithinReach(X, Y);
      scene->hoverVertex = n >= 0 ? G->vertices.Get(n) : nullptr;
    }
    scene->Draw();
    scene->DrawEdge(scene->startVertex.get(), X, Y);
  } else if (mode == ModeSelect) {
    if (!scene->startVertex) {
      if ((Shift & ssLeft) && SelectorX1 >= 0) {
        SelectorX2 = X;
        SelectorY2 = Y;
        scene->Draw();
        scene->DrawSelector(SelectorX1, SelectorY1, SelectorX2, SelectorY2);
      }
    } else if (!G->selection.empty() && Shift == ssLeft) {
      G->MoveSelection(X - scene->startVertex->x, Y - scene->startVertex->y);
      scene->Draw();
    }
  }
}

void MainWindow::Image1MouseUp(MouseButton, ShiftState, int32_t, int32_t)
{
  if (!G)
    return;
  if (RadioGroup1->ItemIndex() == ModeSelect && !scene->startVertex && SelectorX1 >= 0 &&
      SelectorX2 >= 0) {
    G->SelectInRectangle(SelectorX1, SelectorY1, SelectorX2, SelectorY2);
    scene->Draw();
  }
}
