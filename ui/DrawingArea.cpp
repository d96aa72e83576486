#include "ui/DrawingArea.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>
#include <optional>

namespace {

// The picture's changed boxes, in device pixels, as the area's region.
QRegion RegionOf(const std::vector<int32_t>& boxes, double ratio)
{
  std::vector<QRect> rects;
  rects.reserve(boxes.size() / 4);
  for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
    if (ratio == 1.0) {
      rects.emplace_back(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
      continue;
    }
    const int l = static_cast<int>(std::floor(boxes[i] / ratio));
    const int t = static_cast<int>(std::floor(boxes[i + 1] / ratio));
    const int r = static_cast<int>(std::ceil((boxes[i] + boxes[i + 2]) / ratio));
    const int b = static_cast<int>(std::ceil((boxes[i + 1] + boxes[i + 3]) / ratio));
    rects.emplace_back(l, t, r - l, b - t);
  }
  QRegion r;
  r.setRects(rects.data(), static_cast<int>(rects.size()));
  return r;
}

std::optional<Button> ButtonOf(Qt::MouseButton b)
{
  switch (b) {
  case Qt::LeftButton:
    return Button::Left;
  case Qt::RightButton:
    return Button::Right;
  case Qt::MiddleButton:
    return Button::Middle;
  default:
    return std::nullopt;
  }
}

Modifiers ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
  Modifiers s;
  if (m & Qt::ShiftModifier)
    s |= Modifier::Shift;
  if (m & Qt::AltModifier)
    s |= Modifier::Alt;
  if (m & Qt::ControlModifier)
    s |= Modifier::Ctrl;
  if (b & Qt::LeftButton)
    s |= Modifier::Left;
  if (b & Qt::RightButton)
    s |= Modifier::Right;
  if (b & Qt::MiddleButton)
    s |= Modifier::Middle;
  return s;
}

// The pixel under the pointer, also left of or above the area while a button is held.
int32_t Pixel(double v) { return static_cast<int32_t>(std::floor(v)); }

}  // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent)
{
  setObjectName("drawingArea");
  setMouseTracking(true);  // moves without a button held matter in Edges mode
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // A click takes the keys from a field, so that the arrows move the selection.
  setFocusPolicy(Qt::ClickFocus);
}

void DrawingArea::ShowChanges()
{
  const QRegion r = RegionOf(picture.TakeChanged(), picture.Ratio);
  if (!r.isEmpty())
    update(r);
  if (OnShown)
    OnShown();
}

void DrawingArea::ShowChangesNow()
{
  const QRegion r = RegionOf(picture.TakeChanged(), picture.Ratio);
  if (!r.isEmpty())
    repaint(r);
  if (OnShown)
    OnShown();
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
  // Paint events come from Qt, outside any handler's guard: nothing may
  // leave here. A failure is reported later, from the event loop.
  try {
    Show(event);
  } catch (...) {
    try {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (OnPaintFailed)
              OnPaintFailed();
          },
          Qt::QueuedConnection);
    } catch (...) {
      // Not even the report fits; the next paint event shows the picture again.
    }
  }
}

void DrawingArea::Show(QPaintEvent* event)
{
  if (!picture.HasPicture())
    return;
  const unsigned char* data = picture.Data();
  if (data == nullptr)
    return;
  // Wraps the picture's pixels; nothing is copied.
  QImage img(data, picture.PictureWidth(), picture.PictureHeight(), picture.Stride(),
             QImage::Format_ARGB32_Premultiplied);
  QPainter p(this);
  // Only the asked-for part: most repaints follow a small change.
  const double ratio = picture.Ratio;
  if (ratio == 1.0) {
    for (const QRect& r : event->region())
      p.drawImage(r.topLeft(), img, r);
    return;
  }
  // One picture pixel per device pixel, so that the screen shows it crisp.
  img.setDevicePixelRatio(ratio);
  for (const QRect& r : event->region())
    p.drawImage(QRectF(r), img, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void DrawingArea::resizeEvent(QResizeEvent* event)
{
  picture.Width = width();
  picture.Height = height();
  QWidget::resizeEvent(event);
  emit resized();
}

void DrawingArea::Report(PointerPhase phase, QMouseEvent* event, Modifiers extra)
{
  PointerEvent e;
  if (phase != PointerPhase::Move) {
    // A button this program does not use is no event.
    const auto b = ButtonOf(event->button());
    if (!b)
      return;
    e.button = *b;
  }
  const QPointF p = event->position();
  e.x = Pixel(p.x());
  e.y = Pixel(p.y());
  e.modifiers = Held(event->modifiers(), event->buttons()) | extra;
  emit pointer(phase, e);
}

Modifiers DrawingArea::Held(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) const
{
  const Modifiers held = ShiftOf(keys, buttons);
  return spaceHeld ? held | Modifier::Space : held;
}

void DrawingArea::wheelEvent(QWheelEvent* event)
{
  event->accept();
  PointerEvent e;
  const QPointF p = event->position();
  e.x = Pixel(p.x());
  e.y = Pixel(p.y());
  e.modifiers = Held(event->modifiers(), event->buttons());
  e.turnX = event->angleDelta().x();
  e.turnY = event->angleDelta().y();
  e.pixelsX = event->pixelDelta().x();
  e.pixelsY = event->pixelDelta().y();
  emit wheel(e);
}

void DrawingArea::Repoint()
{
  if (!underMouse())
    return;
  const QPointF p = mapFromGlobal(QCursor::pos());
  PointerEvent e;
  e.x = Pixel(p.x());
  e.y = Pixel(p.y());
  e.modifiers = Held(QApplication::keyboardModifiers(), QApplication::mouseButtons());
  emit pointer(PointerPhase::Move, e);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) { Report(PointerPhase::Press, event); }

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The second press of a double click is a press like any other, flagged.
  Report(PointerPhase::Press, event, Modifier::Double);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) { Report(PointerPhase::Move, event); }

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) { Report(PointerPhase::Release, event); }
