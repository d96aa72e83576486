// The drawing area: shows the graph's picture at its top-left, one picture
// pixel per device pixel, and turns mouse presses, moves and releases into
// pointer events in its own (logical) pixels.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "editor/PointerEvent.h"
#include "render/Picture.h"

class DrawingArea : public QWidget {
  Q_OBJECT
public:
  explicit DrawingArea(QWidget* parent = nullptr);

  // The picture the graph paints into; it learns the area's size on every resize.
  Picture picture;

  // Space is held (the view's controls follow the key): each event says so.
  bool spaceHeld = false;
  // Runs from the event loop after the picture could not be shown (memory ran out).
  std::function<void()> OnPaintFailed;
  // Runs after the picture's changes were asked to be shown, as after every handler.
  std::function<void()> OnShown;

  // Asks for the part of the picture changed since last shown to be shown
  // (later, from the event loop; or now).
  void ShowChanges();
  void ShowChangesNow();
  // The pointer is seen again where it is, as after a zoom changed what lies
  // under it: a move, if it is over the area.
  void Repoint();

signals:
  // Each press, move and release of the pointer, and each turn of the wheel.
  void pointer(PointerPhase phase, const PointerEvent& e);
  void wheel(const PointerEvent& e);
  // The picture has learnt a new size.
  void resized();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

private:
  void Show(QPaintEvent* event);
  void Report(PointerPhase phase, QMouseEvent* event, Modifiers extra = {});
  Modifiers Held(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) const;
};
