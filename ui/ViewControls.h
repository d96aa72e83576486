// The view's controls around the drawing area: the exact picture once the
// wheel rests after the document's scaled previews, the Space key that the
// document's pans need held (and the cursor that shows it), the scrollbars
// spanning the graph and the visible area, the "View" menu, the zoom in the
// status bar and the screen's pixel ratio. None of it is an undo step.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

#include "editor/ViewGestures.h"
#include "paint/View.h"

class Document;
class DrawingArea;
class QGridLayout;
class QLabel;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class Scene;
struct Dialogs;

class ViewControls : public QObject {
  Q_OBJECT
public:
  // Each wheel notch and each Zoom In or Zoom Out.
  static constexpr double Step = ZoomStep;
  // View pixels around the graph after "Fit".
  static constexpr double FitMargin = 20.0;

  // The area sits in the frame's top left cell; the scrollbars go right of and below it.
  ViewControls(Document& doc, DrawingArea& area, Dialogs& dialogs, QGridLayout& frame);
  ~ViewControls() override;

  // "Zoom In", "Zoom Out", "Actual Size", "Fit" and their keys, then the grid's items.
  void AddMenu(QMenuBar& bar);
  // The zoom ("100 %") as a permanent part of the status bar.
  void AddZoomLabel(QStatusBar& status);

  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void Fit();
  // Pans, the zoom kept, so that the graph point (x, y) is in the area's middle.
  void CentreOn(double x, double y);
  // The wheel showed a scaled preview: the exact picture follows once it rests.
  void ZoomPreviewed();
  // The cursor shows Space held (an open hand) and a pan under way (a closed one).
  void ShowCursor();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  Document& doc;
  Scene& scene;
  DrawingArea& area;
  Dialogs& dialogs;
  QScrollBar* horizontal = nullptr;
  QScrollBar* vertical = nullptr;
  QLabel* zoomLabel = nullptr;
  // Fires when the wheel has rested: the exact picture after the previews
  // (a child of the area named "zoomSettle").
  QTimer* settle = nullptr;
  // The scrollbars' values as last set, so that a move pans by whole pixels.
  int lastX = 0, lastY = 0;
  // What the scrollbars span: the graph's extent and every area shown since
  // the zoom, the area's size or that extent last changed. A pan never takes
  // range away, so the handle stays where it is let go and a drag back returns.
  struct Reach {
    Rect span;
    double zoom = 0;
    int width = -1, height = -1;
    std::optional<Rect> extent;
  } reach;

  // Runs a change of the view guarded, then shows the picture and the controls.
  void Run(const std::function<void()>& change);
  // The zoom multiplied by factor about the view point (x, y), painted exactly.
  void ZoomBy(double factor, double x, double y);
  // The pointer's place over the area after a zoom: the tool sees a move to
  // it, as the graph under it has changed (the nearest edge, a dragged vertex).
  void Repoint();
  bool Key(QEvent& event);
  void Scrolled(QScrollBar* bar, int value);
  // The scrollbars, the zoom shown and the pixel ratio follow the view and the graph.
  void Follow();
  // The view takes the area's device pixel ratio; true when it changed.
  bool FollowRatio();
};
