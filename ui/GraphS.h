// The main window: the drawing area, the mode switch, the selection tools and
// the menu, showing the document's graph.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "Document.h"
#include "GraphLib.h"
#include "Shift.h"
#include "Tools.h"
#include "UndoUnit.h"

class QAction;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolButton;
class DrawingArea;
class Panel;
class RadioGroup;
class AppearanceDialog;
class DocumentActions;
class GeneratorPanel;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(Document& document, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The dialogs of the program; tests replace its members to answer them.
  Dialogs dialogs;

  Panel* Panel1 = nullptr;
  Panel* Panel3 = nullptr;
  Panel* Panel4 = nullptr;
  QTabWidget* TabControl1 = nullptr;
  DrawingArea* Image1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Priject1 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  Panel* Panel5 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QAction* Config1 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QAction* Save1 = nullptr;
  FileDialog OpenTextFileDialog1;
  FileDialog SaveTextFileDialog1;
  QAction* Open1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Exit1 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QAction* Algos1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* N2 = nullptr;
  QAction* CopyasImage1 = nullptr;
  QAction* SaveasImage1 = nullptr;
  FileDialog SavePictureDialog1;
  QAction* SaveasPDF1 = nullptr;
  FileDialog SavePictureDialog2;

  // The graph shown, its history and the drawing area's tools.
  Document& doc;

  // The secondary windows, which register themselves here when they are made.
  AppearanceDialog* ConfigForm = nullptr;
  GeneratorPanel* AlgoForm = nullptr;

  // Undo and redo, and the SVG and GraphML exports.
  std::unique_ptr<UndoActions> UndoRedo;
  // Open, Save, the recent files, the title, the status line, the keys and the windows' places.
  std::unique_ptr<DocumentActions> Keeper;

  // Runs an event handler inside the error guard, as an undo step of the given
  // kind, then shows the picture. Every handler of the program, also those of
  // the secondary windows, goes through it.
  // The step takes the name, if any (a string literal: "Build Clique").
  void Guard(const std::function<void()>& handler, StepKind kind = StepKind::Action, const char* name = nullptr);
  // Runs an event of the drawing area as the given part of a gesture.
  void Guard(const std::function<void()>& handler, Gesture part);

  void RadioGroup1Click();
  void Config1Click();
  void Algos1Click();
  void Exit1Click();

  void Image1MouseDown(MouseButton button, ShiftState Shift, int32_t X, int32_t Y);
  void Image1MouseMove(ShiftState Shift, int32_t X, int32_t Y);
  void Image1MouseUp(MouseButton button, ShiftState Shift, int32_t X, int32_t Y);

  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void Open1Click();
  // Open without the dialog: reads filename, replacing G only when the whole
  // file is good. Expects G to exist.
  void OpenFile(const std::string& filename);
  // The file named when the program starts, opened as Open opens it: a bad file
  // shows its message and the window keeps its empty graph. The Open dialog
  // proposes it afterwards.
  void OpenAtStart(const std::string& filename);
  void Save1Click();
  void Copy1Click();
  void Paste1Click();
  void SaveasImage1Click();
  void SaveasPDF1Click();
  void CopyasImage1Click();

private:
  void BuildTopBar();
  void BuildMenu();
  QToolButton* SpeedButton(int x, const QString& caption, int fontHeight, const char* hint,
                           void (MainWindow::*handler)());
  // The tool of the mode switch's item, null for none.
  Tool* CurrentTool();
  // What the current tool makes of the event in the undo history.
  Gesture GestureOf(PointerEvent event);
};
