// The "Align" submenu of the Select menu: align, distribute, stack, rotate and
// reflect the selected vertices, each one undo step; greyed out while nothing
// is selected.
#pragma once

#include <QObject>
#include <vector>

#include "layouts/Placement.h"
#include "ui/WindowHost.h"

class QAction;
class QMenu;
class Scene;

// The scene's grid while it is shown or snapping, else null: the arrow keys
// step by it and quarter turns keep its points on it.
const Grid* GridInUse(const Scene& scene);

class PlacementMenu : public QObject {
  Q_OBJECT
public:
  // Fills menu.
  PlacementMenu(WindowHost& host, QMenu& menu);

  // After every handler: the items follow whether anything is selected.
  void Changed();

private:
  WindowHost& host;
  std::vector<QAction*> items;

  // Moves the selection to where place puts it and says so under the step's name.
  void PlaceClick(const std::function<std::vector<Point>(const std::vector<Point>&)>& place, const char* step);
  // Asks the spacing, proposing two vertex sizes.
  void StackClick(Stacking how, const char* step);
  void RotateClick();
};
