// The "Select" menu: selections found from the graph's structure, each one
// undo step; a refused search shows its message and changes nothing.
#pragma once

#include <QObject>
#include <vector>

#include "SelectStructure.h"
#include "WindowSeam.h"

class QAction;
class QMenu;

class StructureMenu : public QObject {
  Q_OBJECT
public:
  // Fills menu.
  StructureMenu(const WindowSeam& seam, QMenu& menu);

  struct Item {
    QAction* action;
    SelectionChange (*find)(const Graph& g);
  };
  std::vector<Item> items;  // in menu order

  void SelectClick(SelectionChange (*find)(const Graph& g));

private:
  WindowSeam seam;
};
