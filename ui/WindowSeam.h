// What the window's menus and panels beyond the drawing tools need of the main
// window, and no more, so that they do not depend on how the window is built.
#pragma once

#include <functional>
#include <string>

#include "Fit.h"
#include "Tools.h"

class Graph;
class QAction;
class QMenu;
class QWidget;
class Random;
class Scene;
struct Dialogs;

struct WindowSeam {
  QWidget* parent = nullptr;    // of the dialogs and the secondary windows
  Dialogs* dialogs = nullptr;   // every question and message goes through them
  std::function<Graph&()> graph;  // the window's graph
  std::function<Scene&()> scene;  // what shows it
  // The part of the graph the user sees, in graph units.
  std::function<Rect()> visibleArea;
  // Runs a handler inside the error guard as one undo step of that name (a
  // string literal), then shows the picture.
  std::function<void(const std::function<void()>& handler, const char* name)> step;
  // Runs the handler of a held key as the given part of one undo step of that
  // name, open from the first press to the release.
  std::function<void(const std::function<void()>& handler, Gesture part, const char* name)> held;
  // Switches to Select mode, where new vertices left selected can be dragged.
  std::function<void()> selectMode;
  // The source the force layouts start from; null: the program's.
  std::function<Random*()> random;
  // Shows what the last operation did in the status line.
  std::function<void(const std::string& line)> showResult;
  // Shows the whole graph, as View → Fit does.
  std::function<void()> fitView;
};

// Appends an item named name (its object name) to menu that runs handler as
// the seam's step of that name.
QAction* AddStepItem(QMenu& menu, const WindowSeam& seam, const char* name, const char* caption, const char* step,
                     std::function<void()> handler);
