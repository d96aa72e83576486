// The "Arrange" menu: the layouts of the selected vertices (every vertex when
// none is selected), each one undo step, inside the visible area.
#pragma once

#include <QObject>

#include "layouts/Arrange.h"
#include "ui/WindowHost.h"

class QAction;
class QMenu;

class ArrangeMenu : public QObject {
  Q_OBJECT
public:
  // Fills menu.
  ArrangeMenu(WindowHost& host, QMenu& menu);

private:
  WindowHost& host;

  // Arranges and says so in the status line under the item's caption.
  void ArrangeClick(Arrangement kind, const char* caption);
  // Asks for the size of the part's longer side, proposing the present one;
  // asks nothing of a part that has no size.
  void SpreadClick();
};
