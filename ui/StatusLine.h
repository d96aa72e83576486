// The main window's status line: the graph's counts, what the mouse does in
// the current mode, and the result of the last operation.
#pragma once

#include <QString>

#include "editor/Tools.h"

class Graph;
class QLabel;
class QStatusBar;

class StatusLine {
public:
  // Puts its three fields into bar.
  explicit StatusLine(QStatusBar& bar);

  // The counts of g and the hint of the mode.
  void Show(const Graph& g, Mode mode);
  // The last operation's result ("Complement: 1,234 edges added, 567 removed");
  // empty clears it.
  void ShowResult(const QString& text);

  QLabel* counts;
  QLabel* hint;
  QLabel* result;
};
