/*
 * Keeps the scrollbars, zoom label, cursor and pixel ratio in step with one view of the graph.
 * Menu zooms, Fit and recentring change the view inside Run, which redraws the scene and has the
 * area show it; Follow then copies the view into the controls. A scrollbar move goes the other
 * way, through Scrolled into Run, and the loop ends in Span, which sets the bars with their
 * signals blocked. Follow already runs in the constructor, before AddZoomLabel, hence its null
 * test on the label.
 */
#include "ui/ViewControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/Document.h"
#include "paint/Scene.h"
#include "ui/Dialogs.h"
#include "ui/DrawingArea.h"
#include "ui/GridActions.h"
#include "ui/Guard.h"
#include "ui/MenuKeys.h"

namespace {

// How long the wheel rests before the exact picture replaces the preview.
constexpr int SettleMs = 150;
// A graph coordinate in view pixels at the zoom, within what a scrollbar holds.
double Px(double g, double zoom) { return std::clamp(g * zoom, -1e9, 1e9); }

// A scrollbar over [lo, hi] graph units, page view pixels of it visible from pan.
int Span(QScrollBar& bar, double lo, double hi, double pan, int page, double zoom)
{
  // The bounds round outwards so that no part of a pixel is lost, and Px keeps the casts within
  // int. With lo -10, hi 110, zoom 2 and page 200, min is -20 and max is 220 - 200 = 20; where
  // everything fits the page, max falls back to min and the bar cannot move.
  const int min = static_cast<int>(std::floor(Px(lo, zoom)));
  const int max = std::max(min, static_cast<int>(std::ceil(Px(hi, zoom))) - page);
  const int value = std::clamp(static_cast<int>(std::lround(Px(pan, zoom))), min, max);
  // Otherwise setRange and setValue could emit valueChanged, and Scrolled would pan the view that
  // the bar only copies here.
  const QSignalBlocker quiet(&bar);
  bar.setRange(min, max);
  bar.setPageStep(std::max(page, 1));
  bar.setSingleStep(20);
  bar.setValue(value);
  return value;
}

Rect Union(const Rect& a, const Rect& b)
{
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The box of the vertices' centres grown by their discs.
Rect Extent(const Rect& centres, const Graph& g)
{
  const double r = std::max(g.appearance.vertexSize, 0);
  return {centres.left - r, centres.top - r, centres.right + r, centres.bottom + r};
}

}  // namespace

ViewControls::ViewControls(Document& document, DrawingArea& a, Dialogs& d, QGridLayout& frame)
    : doc(document), scene(document.scene()), area(a), dialogs(d)
{
  QWidget* parent = frame.parentWidget();
  horizontal = new QScrollBar(Qt::Horizontal, parent);
  horizontal->setObjectName("horizontalScroll");
  vertical = new QScrollBar(Qt::Vertical, parent);
  vertical->setObjectName("verticalScroll");
  frame.addWidget(vertical, 0, 1);
  frame.addWidget(horizontal, 1, 0);
  for (QScrollBar* bar : {horizontal, vertical}) {
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { Scrolled(bar, value); });
    // While the slider is held its range stays; it follows the view once let go.
    connect(bar, &QScrollBar::sliderReleased, this, [this] { Follow(); });
  }

  settle = new QTimer(&area);
  settle->setObjectName("zoomSettle");
  settle->setSingleShot(true);
  settle->setInterval(SettleMs);
  connect(settle, &QTimer::timeout, this, [this] {
    Run([this] { scene.Draw(); });
    Repoint();
  });

  area.installEventFilter(this);
  // Space goes to whichever control has the focus: the application's filter sees it first.
  qApp->installEventFilter(this);
  area.OnShown = [this] { Follow(); };
  FollowRatio();
  Follow();
}

// The callback captures this, so it is emptied in case the area outlives the controls.
ViewControls::~ViewControls() { area.OnShown = nullptr; }

void ViewControls::AddMenu(QMenuBar& bar)
{
  QMenu* menu = bar.addMenu("View");
  menu->setObjectName("viewMenu");
  const auto item = [this, menu](const char* name, const char* caption, QList<QKeySequence> keys,
                                 void (ViewControls::*f)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setShortcuts(keys);
    ShowAllKeys(*a);
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
  };
  item("zoomInAction", "Zoom In", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
       &ViewControls::ZoomIn);
  item("zoomOutAction", "Zoom Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ViewControls::ZoomOut);
  item("actualSizeAction", "Actual Size", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &ViewControls::ActualSize);
  item("fitAction", "Fit", {QKeySequence(Qt::CTRL | Qt::Key_9)}, &ViewControls::Fit);
  menu->addSeparator();
  new GridActions(scene, area, dialogs, *menu, this);
}

void ViewControls::AddZoomLabel(QStatusBar& status)
{
  zoomLabel = new QLabel(&status);
  zoomLabel->setObjectName("zoomLabel");
  status.addPermanentWidget(zoomLabel);
  Follow();
}

void ViewControls::Run(const std::function<void()>& change)
{
  RunGuarded(dialogs, &area, change);
  area.ShowChanges();  // the controls follow from there
}

void ViewControls::ZoomBy(double factor, double x, double y)
{
  Run([&] {
    scene.view.ZoomAbout(scene.view.Zoom() * factor, x, y);
    scene.Draw();
  });
  Repoint();
}

void ViewControls::Repoint()
{
  if (!doc.Panning())
    area.Repoint();
}

// Starting a running timer begins its wait again, so notches closer together than SettleMs share
// one exact drawing after the last.
void ViewControls::ZoomPreviewed() { settle->start(); }

void ViewControls::ZoomIn() { ZoomBy(Step, area.width() / 2.0, area.height() / 2.0); }

void ViewControls::ZoomOut() { ZoomBy(1 / Step, area.width() / 2.0, area.height() / 2.0); }

void ViewControls::ActualSize()
{
  Run([this] {
    scene.view.Reset();
    scene.Draw();
  });
  Repoint();
}

void ViewControls::Fit()
{
  Run([this] {
    scene.Fit(FitMargin);
    scene.Draw();
  });
  Repoint();
}

void ViewControls::CentreOn(double x, double y)
{
  Run([&] {
    const double zoom = scene.view.Zoom();
    // Takes off half the area in graph units: with width 800, zoom 2 and x 500, the pan is 500 -
    // 200 = 300 and 300 to 700 is visible.
    scene.view.SetPan(x - area.width() / 2.0 / zoom, y - area.height() / 2.0 / zoom);
    scene.Draw();
  });
  Repoint();
}

bool ViewControls::Key(QEvent& event)
{
  const auto& k = static_cast<QKeyEvent&>(event);
  if (k.key() != Qt::Key_Space)
    return false;
  // Repeats change no state, but are swallowed during a hold so that the focused control does not
  // act on them.
  if (k.isAutoRepeat())
    return area.spaceHeld;
  if (event.type() == QEvent::KeyPress) {
    // Elsewhere Space keeps its usual meaning, such as pressing a focused button; its release then
    // passes too, as spaceHeld was not set.
    if (!area.underMouse() && !area.hasFocus() && !doc.Panning())
      return false;
    area.spaceHeld = true;
  } else {
    if (!area.spaceHeld)
      return false;
    area.spaceHeld = false;
  }
  ShowCursor();
  return true;
}

bool ViewControls::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease: {
    // Only presses are let through to text fields below: a release must still end the hold if a
    // field took the focus meanwhile.
    const auto* w = qobject_cast<QWidget*>(watched);
    // A space typed into a field (a label being edited over the area) is text.
    if (event->type() == QEvent::KeyPress && w && (w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox")))
      return false;
    return w && w->window() == area.window() && Key(*event);
  }
  case QEvent::WindowDeactivate:
    if (watched == area.window() && area.spaceHeld) {
      area.spaceHeld = false;  // its release goes elsewhere
      ShowCursor();
    }
    return false;
  default:
    break;
  }
  // The area's events come here twice, through the application's filter and then its own. The
  // second FollowRatio finds the ratio already taken, so one change queues one redraw.
  if (watched != &area)
    return false;
  switch (event->type()) {
  case QEvent::Resize:
    FollowRatio();  // before the area paints at its new size
    return false;
  case QEvent::Paint:
    // Moved to a screen of another pixel ratio: painted anew at that ratio.
    if (FollowRatio())
      QTimer::singleShot(0, this, [this] { Run([this] { scene.Draw(); }); });
    return false;
  default:
    return false;
  }
}

bool ViewControls::FollowRatio()
{
  const double r = area.devicePixelRatioF();
  if (r == scene.view.Ratio())
    return false;
  scene.view.SetRatio(r);
  return true;
}

void ViewControls::Scrolled(QScrollBar* bar, int value)
{
  int& last = bar == horizontal ? lastX : lastY;
  // A bar going from 100 to 130 gives d = 30 and PanBy(-30, 0). The new value is stored before Run
  // because Follow may set it again from there.
  const int d = value - last;
  last = value;
  if (d == 0)
    return;
  Run([&] {
    if (bar == horizontal)
      scene.view.PanBy(-d, 0);
    else
      scene.view.PanBy(0, -d);
    scene.Draw();
  });
}

void ViewControls::Follow()
{
  const View& v = scene.view;
  const int w = area.width(), h = area.height();
  std::optional<Rect> extent;
  if (const auto centres = Bounds(scene.graph))
    extent = Extent(*centres, scene.graph);
  const auto same = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom));
  };
  // The initial width of -1 matches no area, so the first call starts the span afresh. At zoom 1
  // and width 800, a graph from 0 to 500 gives 0 to 800; a pan to 300 widens that to 1100, a bar
  // range of 0 to 300, which panning back leaves alone.
  if (v.Zoom() != reach.zoom || w != reach.width || h != reach.height || !same(extent, reach.extent)) {
    reach = {v.Visible(w, h), v.Zoom(), w, h, extent};
    if (extent)
      reach.span = Union(reach.span, *extent);
  }
  reach.span = Union(reach.span, v.Visible(w, h));
  const Rect& span = reach.span;
  // A held slider also keeps its last value, so the next move is still measured from where
  // Scrolled left it.
  if (!horizontal->isSliderDown())
    lastX = Span(*horizontal, span.left, span.right, v.PanX(), w, v.Zoom());
  if (!vertical->isSliderDown())
    lastY = Span(*vertical, span.top, span.bottom, v.PanY(), h, v.Zoom());
  if (zoomLabel)
    zoomLabel->setText(QString::number(std::lround(v.Zoom() * 100)) + " %");
}

void ViewControls::ShowCursor()
{
  // The pan is tested first: letting go of Space during one keeps the closed hand.
  if (doc.Panning())
    area.setCursor(Qt::ClosedHandCursor);
  else if (area.spaceHeld)
    area.setCursor(Qt::OpenHandCursor);
  else
    area.unsetCursor();
}
