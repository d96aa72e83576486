// What the secondary windows, menus and panels (the appearance dialog, the
// generator panel, the format and structure menus, Properties, Style) need of
// the main window, so that they need not know how it is built.
#pragma once

#include <functional>
#include <string>

#include "editor/Tools.h"
#include "geometry/Rect.h"

class Document;
class Graph;
class QAction;
class QMenu;
class QWidget;
class Random;
class Scene;
struct Dialogs;

class WindowHost {
public:
  // The document the window shows.
  virtual Document& document() = 0;
  // Runs handler inside the error guard as one undo step of the document
  // (with the name, if any: a string literal), then shows the picture.
  virtual void Guard(const std::function<void()>& handler, const char* name = nullptr) = 0;
  // Runs the handler of a held key inside the error guard as the given part
  // of one undo step of the name, open while the key is held.
  virtual void GuardHeld(const std::function<void()>& handler, Gesture part, const char* name) = 0;
  // Checks the mode switch's Select item, as the user does.
  virtual void SwitchToSelect() = 0;
  // Shows what the last operation did in the status line
  // ("Generate Cycle: 10 vertices, 10 edges added").
  virtual void ShowResult(const std::string& line) = 0;
  // The dialogs to ask with; tests answer them.
  virtual Dialogs& Asking() = 0;
  // The window the secondary windows stay above, and the dialogs' parent.
  virtual QWidget& Owner() = 0;
  // Shows the whole graph, as View → Fit does.
  virtual void FitView() = 0;

  // The document's graph and the scene that shows it.
  Graph& graph();
  Scene& scene();
  // The part of the graph the user sees, in graph units.
  Rect VisibleArea();
  // The source the force layouts start from; null: the program's.
  Random* LayoutRandom();

protected:
  ~WindowHost() = default;
};

// Appends an item named name (its object name) to menu that runs handler as
// the host's step of that name.
QAction* AddStepItem(QMenu& menu, WindowHost& host, const char* name, const char* caption, const char* step,
                     std::function<void()> handler);
