// Select → "Pin" and "Unpin": pinned vertices keep their places through every
// layout. Each one undo step; greyed out while nothing is selected.
#pragma once

#include <QObject>

#include "ui/WindowHost.h"

class QAction;
class QMenu;

class PinItems : public QObject {
  Q_OBJECT
public:
  // Appends the two items to menu.
  PinItems(WindowHost& host, QMenu& menu);

  // After every handler: the items follow whether anything is selected.
  void Changed();

private:
  WindowHost& host;
  QAction* pin = nullptr;
  QAction* unpin = nullptr;

  void PinClick(bool pinned, const char* step);
};
