// The mouse state machine of the three modes on the drawing area.
#include "GraphS.h"
#include "Panels.h"

namespace {

constexpr int ModeVertices = 0;
constexpr int ModeEdges = 1;
constexpr int ModeSelect = 2;

}  // namespace

int32_t TNodwrightMain::WithinReach(int32_t X, int32_t Y) const
{
  return G->vertices.FindByDistanceClose(X, Y, G->config.vertexbrushsize);
}

void TNodwrightMain::Image1MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
  if (!G)
    return;
  const int mode = RadioGroup1->ItemIndex();

  if (mode == ModeVertices) {
    const int32_t n = Button == TMouseButton::mbLeft ? -1 : WithinReach(X, Y);
    if (n >= 0) {
      G->DeleteVertex(n);
      G->Draw();
    } else {
      G->AddVertex(X, Y);
      G->Draw();
      G->initvertex = nullptr;
      G->finalvertex = nullptr;
    }
  } else if (mode == ModeEdges) {
    if (Button == TMouseButton::mbRight) {
      if (!G->initvertex) {
        const int32_t k = G->findEdge(X, Y);
        G->SelectedEdge = k;
        G->DeleteEdge(k);
        G->Draw();
      } else {
        G->initvertex = nullptr;  // cancels; the picture keeps it until the next repaint
      }
      return;
    }
    const int32_t n = WithinReach(X, Y);
    if (!G->initvertex) {
      if (n >= 0) {
        G->initvertex = G->vertices.Get(n);
        G->Draw();
        G->DrawEdge(G->initvertex.get(), X, Y);
      }
    } else if (n >= 0) {
      G->finalvertex = G->vertices.Get(n);
      G->AddEdge(*G->initvertex, *G->finalvertex);
      G->Draw();
      G->DrawEdge(G->initvertex.get(), X, Y);
      G->initvertex = nullptr;
      G->finalvertex = nullptr;
    } else {
      G->AddVertex(X, Y);
      G->AddEdge(*G->initvertex, *G->vertices.Get(G->vertices.size() - 1));
      G->Draw();
      G->initvertex = nullptr;
      G->finalvertex = nullptr;
    }
  } else if (mode == ModeSelect) {
    const int32_t n = WithinReach(X, Y);
    if (n >= 0) {
      G->initvertex = G->vertices.Get(n);
      G->AddSelection(n);
      SelectorX1 = SelectorY1 = SelectorX2 = SelectorY2 = -1;
      G->Draw();
    } else {
      SelectorX1 = X;
      SelectorY1 = Y;
      SelectorX2 = -1;
      SelectorY2 = -1;
      if (!(Shift & ssCtrl))
        G->vertexSelection.clear();
      G->initvertex = nullptr;
      G->Draw();
    }
  }
}

void TNodwrightMain::Image1MouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
  if (!G)
    return;
  const int mode = RadioGroup1->ItemIndex();

  if (mode == ModeEdges) {
    const int32_t k = G->findEdge(X, Y);
    G->SelectedEdge = k;
    if (k >= 0) {
      const int32_t n = WithinReach(X, Y);
      G->finalvertex = n >= 0 ? G->vertices.Get(n) : nullptr;
    }
    G->Draw();
    G->DrawEdge(G->initvertex.get(), X, Y);
  } else if (mode == ModeSelect) {
    if (!G->initvertex) {
      if ((Shift & ssLeft) && SelectorX1 >= 0) {
        SelectorX2 = X;
        SelectorY2 = Y;
        G->Draw();
        G->DrawSelector(SelectorX1, SelectorY1, SelectorX2, SelectorY2);
      }
    } else if (!G->vertexSelection.empty() && Shift == ssLeft) {
      G->selectionmove(X - G->initvertex->x, Y - G->initvertex->y);
      G->Draw();
    }
  }
}

void TNodwrightMain::Image1MouseUp(TMouseButton, TShiftState, int32_t, int32_t)
{
  if (!G)
    return;
  if (RadioGroup1->ItemIndex() == ModeSelect && !G->initvertex && SelectorX1 >= 0 &&
      SelectorX2 >= 0) {
    G->SelectRectangle(SelectorX1, SelectorY1, SelectorX2, SelectorY2);
    G->Draw();
  }
}
