// The main window's menus and panels beyond drawing: Import and Export of other
// tools' formats, Arrange, Select (Align, Pin), Algorithms, the arrow keys, and
// the Properties and Style windows; they reach the window only as a WindowHost.
#pragma once

#include <QObject>

#include "model/Labels.h"
#include "ui/WindowHost.h"

class AlgorithmRunner;
class ArrangeMenu;
class Document;
class FormatActions;
class WindowHost;
class Nudge;
class PinItems;
class PlacementMenu;
class PropertiesPanel;
class StylePanel;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class StructureMenu;

class MenusAndPanels : public QObject {
  Q_OBJECT
public:
  // Adds "Import…" after open and the "Export" submenu where exportGraphML is
  // in project; the "Arrange" and "Select" menus before `before` in the menu
  // bar (Select with its "Align" submenu), and "Properties" at its end; the
  // arrow keys move the selection.
  MenusAndPanels(WindowHost& host, QMenuBar& bar, QMenu& project, QAction* open, QAction* exportGraphML,
                 QAction* before);

  // Open and Import of every format, and the exports.
  FormatActions& formats() { return *formatActions; }
  // The "Properties" window, placed as the other tool windows are.
  QWidget& propertiesWindow();
  // The "Style" window (F7), after Properties in the menu bar.
  QWidget& styleWindow();
  // After every handler of the window.
  void Changed();
  // The edge a press in Select mode hit, None for anything else: the
  // Properties window shows its attributes while no vertex is selected.
  void Pick(ElementRef edge);
  // The "Algorithms" menu and its step bar.
  AlgorithmRunner& algorithms() { return *runner; }
  // The Select menu's "Align" submenu, also offered by the drawing area's menu.
  QMenu& alignMenu() { return *align; }

private:
  WindowHost& host;
  // Children of the window, which deletes them.
  FormatActions* formatActions = nullptr;
  ArrangeMenu* arrange = nullptr;
  StructureMenu* structure = nullptr;
  AlgorithmRunner* runner = nullptr;
  PlacementMenu* placement = nullptr;
  PinItems* pins = nullptr;
  QMenu* align = nullptr;
  Nudge* nudge = nullptr;
  PropertiesPanel* properties = nullptr;
  QAction* propertiesAction = nullptr;
  StylePanel* style = nullptr;
  QAction* styleAction = nullptr;
};
