#include "ui/Nudge.h"

#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>

#include "editor/Outcome.h"
#include "paint/Scene.h"
#include "ui/PlacementMenu.h"

namespace {

constexpr const char* kStep = "Nudge";

// The direction of an arrow key, in screen pixels; nothing for another key.
std::optional<std::pair<int, int>> DirectionOf(int key)
{
  switch (key) {
  case Qt::Key_Left:
    return std::pair(-1, 0);
  case Qt::Key_Right:
    return std::pair(1, 0);
  case Qt::Key_Up:
    return std::pair(0, -1);
  case Qt::Key_Down:
    return std::pair(0, 1);
  default:
    return std::nullopt;
  }
}

}  // namespace

Nudge::Nudge(WindowHost& host) : QObject(&host.Owner()), host(host) { host.Owner().installEventFilter(this); }

bool Nudge::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != &host.Owner())
    return false;
  if (event->type() == QEvent::KeyPress)
    return Press(static_cast<QKeyEvent&>(*event));
  if (event->type() == QEvent::KeyRelease)
    return Release(static_cast<QKeyEvent&>(*event));
  if (event->type() == QEvent::WindowDeactivate && holding) {
    // The release goes elsewhere: the step ends here.
    holding = false;
    host.GuardHeld([] {}, Gesture::Closes, kStep);
  }
  return false;
}

bool Nudge::Press(const QKeyEvent& key)
{
  const auto d = DirectionOf(key.key());
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (!d || (mods != Qt::NoModifier && mods != Qt::ShiftModifier) || host.graph().selection.empty())
    return false;
  // With the grid shown or snapping, a step is a grid step, else a screen pixel.
  const double steps = mods == Qt::ShiftModifier ? 10.0 : 1.0;
  const Grid* grid = GridInUse(host.scene());
  const double by = grid ? steps * grid->spacing : steps / host.scene().view.Zoom();
  holding = true;
  // Every press opens the step or goes on with the one open: repeats and a
  // second arrow pressed while the first is held are one step.
  host.GuardHeld(
      [this, by, d] {
        Graph& g = host.graph();
        g.MoveSelection(d->first * by, d->second * by);
        host.ShowResult(ArrangeOutcome(kStep, static_cast<int64_t>(g.selection.size())));
        host.scene().Draw();
      },
      Gesture::Opens, kStep);
  return true;
}

bool Nudge::Release(const QKeyEvent& key)
{
  if (!DirectionOf(key.key()) || key.isAutoRepeat() || !holding)
    return false;
  holding = false;
  host.GuardHeld([] {}, Gesture::Closes, kStep);
  return true;
}
