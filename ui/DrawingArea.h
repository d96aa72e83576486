// The drawing area: shows the graph's picture at its top-left, one picture
// pixel per device pixel, and turns mouse presses, moves and releases into
// pointer events in its own (logical) pixels.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "Image.h"
#include "PointerEvent.h"

class DrawingArea : public QWidget {
  Q_OBJECT
public:
  explicit DrawingArea(QWidget* parent = nullptr);

  // The picture the graph paints into; it learns the area's size on every resize.
  Picture picture;

  // Each press, move and release of the pointer.
  std::function<void(PointerPhase, const PointerEvent&)> OnPointer;
  // Runs after the picture has learnt a new size.
  std::function<void()> OnResize;
  // Runs from the event loop after the picture could not be shown (memory ran out).
  std::function<void()> OnPaintFailed;
  // Runs after the picture's changes were asked to be shown, as after every handler.
  std::function<void()> OnShown;

  // Asks for the part of the picture changed since last shown to be shown
  // (later, from the event loop; or now).
  void ShowChanges();
  void ShowChangesNow();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Show(QPaintEvent* event);
  void Report(PointerPhase phase, QMouseEvent* event, Modifiers extra = {});
};
