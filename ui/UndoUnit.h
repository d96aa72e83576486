// Undo and redo of the main window's graph, and the SVG and GraphML exports.
//
// Every handler runs through the main window's Guard, which hands it to Run:
// an ordinary handler is one step; an event of the drawing area is part of a
// gesture, which the current tool says it opens, continues or closes. Handlers
// that Guard runs from inside another handler belong to the outer one's step.
#pragma once

#include <QObject>
#include <functional>

#include "Dialogs.h"
#include "GraphLib.h"
#include "History.h"
#include "Tools.h"

class QAction;
class MainWindow;

enum class StepKind {
  Action,  // a command, a button, a Generate: one step
  None,    // Undo and Redo themselves
};

class UndoActions : public QObject {
  Q_OBJECT
public:
  // Adds its items to the main window's "Edit" and "Project" menus.
  explicit UndoActions(MainWindow& main);

  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* N3 = nullptr;
  QAction* SaveasSVG1 = nullptr;
  QAction* ExportGraphML1 = nullptr;
  FileDialog SavePictureDialog3;  // SVG
  FileDialog SaveGraphMLDialog1;

  // Runs a guarded handler as a step of the document (or outside any), or as
  // the part of a gesture's step; then shows the names of undo and redo.
  void Run(StepKind kind, const std::function<void()>& guarded, const char* name = nullptr);
  void Run(Gesture part, const std::function<void()>& guarded, const Tool* tool);

  void Undo1Click();
  void Redo1Click();
  void SaveasSVG1Click();
  void ExportGraphML1Click();

private:
  MainWindow& Main;

  void UpdateActions();
};
