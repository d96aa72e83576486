// Driving the view of a real main window: the wheel, the settling of a wheel
// zoom, the scrollbars and the keys, as the user reaches them.
#pragma once

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "Widgets.h"
#include "paint/Scene.h"
#include "ui/MainWindow.h"

// One wheel event over the drawing area at p: angle in eighths of a degree (120 a notch).
inline void Wheel(QWidget& window, QPoint p, QPoint angle, Qt::KeyboardModifiers m = {})
{
  DrawingArea* area = AreaOf(window);
  const QPointF local(p);
  QWheelEvent e(local, area->mapToGlobal(local), QPoint(), angle, Qt::NoButton, m, Qt::NoScrollPhase, false);
  QApplication::sendEvent(area, &e);
}

// Waits until the wheel zoom's exact picture has replaced its preview.
inline bool Settled(QWidget& window)
{
  QTimer* t = Child<QTimer>(window, "zoomSettle");
  return QTest::qWaitFor([t] { return !t->isActive(); }, 5000);
}

inline QScrollBar* HorizontalOf(QWidget& window) { return Child<QScrollBar>(window, "horizontalScroll"); }
inline QScrollBar* VerticalOf(QWidget& window) { return Child<QScrollBar>(window, "verticalScroll"); }

// A key of the window's menus: shortcuts go to the active window only.
inline void Shortcut(QWidget& window, Qt::Key key, Qt::KeyboardModifiers m = Qt::ControlModifier)
{
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window))
    ADD_FAILURE() << "the window is not active";
  QTest::keyClick(&window, key, m);
}

// The view pixel that shows the graph point, as a pointer would press it.
inline QPoint OnScreen(const Scene& scene, double x, double y)
{
  const auto [sx, sy] = scene.view.ToScreen(x, y);
  return {static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))};
}

// The graph point under a view point for a zoom and a pan worked out by the test.
struct Expected {
  double zoom = 1, panX = 0, panY = 0;
  std::pair<double, double> At(double x, double y) const { return {x / zoom + panX, y / zoom + panY}; }
  // The wheel or a key: the graph point under (x, y) stays.
  void ZoomAbout(double z, double x, double y)
  {
    const auto [gx, gy] = At(x, y);
    zoom = z;
    panX = gx - x / zoom;
    panY = gy - y / zoom;
  }
  // The picture dragged by (dx, dy) view pixels.
  void Drag(double dx, double dy)
  {
    panX -= dx / zoom;
    panY -= dy / zoom;
  }
};
