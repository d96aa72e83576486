// The arrow keys move the selection by one pixel on screen (Shift: ten) in
// whatever mode, by one grid step (Shift: ten) while the grid is shown or
// snapping is on; a key held down, its repeats included, is one undo step.
// Keys that a field of the window takes never reach here; with nothing
// selected the arrows are left to others.
#pragma once

#include <QObject>

#include "ui/WindowHost.h"

class QKeyEvent;

class Nudge : public QObject {
  Q_OBJECT
public:
  // Watches the keys that reach the host's window.
  explicit Nudge(WindowHost& host);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  WindowHost& host;
  bool holding = false;  // an arrow's step is open until its release

  bool Press(const QKeyEvent& key);
  bool Release(const QKeyEvent& key);
};
