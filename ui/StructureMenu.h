// The "Select" menu: selections found from the graph's structure, each one
// undo step; a refused search shows its message and changes nothing.
#pragma once

#include <QObject>

#include "structure/SelectStructure.h"
#include "ui/WindowHost.h"

class QAction;
class Progress;
class QMenu;

class StructureMenu : public QObject {
  Q_OBJECT
public:
  // Fills menu.
  StructureMenu(WindowHost& host, QMenu& menu);

private:
  WindowHost& host;

  // Selects what find finds and says so in the status line under the caption.
  void SelectClick(SelectionChange (*find)(const Graph& g, Progress* progress), bool searches, const char* caption);
};
