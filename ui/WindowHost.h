// What the secondary windows (the appearance dialog, the generator panel) need
// of the main window, so that they need not know it.
#pragma once

#include <functional>
#include <string>

#include "Tools.h"

class QWidget;
struct Dialogs;

class WindowHost {
public:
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
  // The window the secondary windows stay above.
  virtual QWidget& Owner() = 0;
  // Shows the whole graph, as View → Fit does.
  virtual void FitView() = 0;

protected:
  ~WindowHost() = default;
};
