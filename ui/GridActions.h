// The grid's items of the View menu: "Show Grid", "Snap to Grid" and "Grid
// Spacing…", kept in the settings across starts. Neither is an undo step: the
// grid changes where things land and what the view shows, not the graph.
#pragma once

#include <QObject>

class DrawingArea;
class QAction;
class QMenu;
class Scene;
struct Dialogs;

class GridActions : public QObject {
  Q_OBJECT
public:
  // The scene takes the grid kept in the settings; the items go to the menu's end.
  GridActions(Scene& scene, DrawingArea& area, Dialogs& dialogs, QMenu& menu, QObject* parent);

private:
  Scene& scene;
  DrawingArea& area;
  Dialogs& dialogs;
  QAction* show = nullptr;
  QAction* snap = nullptr;

  void Load();
  void Keep() const;
  void Spacing();
  // Shows the grid's change and keeps it.
  void Changed();
};
