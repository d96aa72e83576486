// The main window's menus and panels for other tools' formats, layouts,
// structure and properties, and the generator pages of the igraph families,
// reaching the window only through a WindowSeam.
#pragma once

#include <QObject>

#include "WindowSeam.h"

class ArrangeMenu;
class FamilyPages;
class FormatActions;
class MainWindow;
class PropertiesPanel;
class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class StructureMenu;

class WindowFeatures : public QObject {
  Q_OBJECT
public:
  // Adds "Import…" after open and the "Export" submenu where exportGraphML is
  // in project; the "Arrange" and "Select" menus before `before` in the menu
  // bar, and "Properties" at its end.
  WindowFeatures(const WindowSeam& seam, QMenuBar& bar, QMenu& project, QAction* open, QAction* exportGraphML,
                 QAction* before);

  FormatActions* formats = nullptr;
  ArrangeMenu* arrange = nullptr;
  StructureMenu* structure = nullptr;
  PropertiesPanel* properties = nullptr;
  FamilyPages* families = nullptr;  // once the generator panel has them
  QMenu* Arrange1 = nullptr;
  QMenu* Select1 = nullptr;
  QAction* Properties1 = nullptr;

  // After every handler of the window.
  void Changed();
  // Appends the igraph families' pages to the generator panel's tabs.
  void AddFamilyPages(QTabWidget& tabs);

private:
  WindowSeam seam;
};

// What the features need of the main window.
WindowSeam SeamOf(MainWindow& main);
