// The main window: the drawing area, the mode switch, the selection tools and
// the menu, showing the document's graph. Every handler runs guarded as an
// undo step of the document, or as part of a gesture's step.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/Document.h"
#include "editor/Outcome.h"
#include "editor/PointerEvent.h"
#include "model/Labels.h"
#include "ui/Dialogs.h"
#include "ui/SystemClipboard.h"
#include "ui/WindowHost.h"

class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class DocumentActions;
class DrawingArea;
class ExportActions;
class FindBar;
class LabelEditor;
class MenusAndPanels;
class Panel;
class RadioGroup;
class ViewControls;
class Windows;

class MainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT
public:
  explicit MainWindow(Document& document, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The dialogs of the program; tests replace its members to answer them.
  Dialogs dialogs;

  // The windows that "Config" (F4) and "Algos" (F5) show and hide; placed as
  // "Properties" (F6) is. The three keys work in each of them too.
  void SetToolWindows(QWidget* appearance, QWidget* generators);
  // Shows the window, and the tool windows that were shown, where they were
  // when the program last ended (maximised the first time).
  void ShowAsBefore();

  // The file named when the program starts, opened as Open opens it: a bad file
  // shows its message and the window keeps its empty graph. The Open dialog
  // proposes it afterwards.
  void OpenAtStart(const std::string& filename);
  // Offers the unsaved work of instances that ended without a clean exit.
  void OfferRecovery();
  // nodwright edit FILE: the file opened as at start, for another program
  // that waits for the window to close; saved runs each time Save writes it.
  // The window stays the only one.
  void EditAtStart(const std::string& filename, std::function<void()> saved);
  // One of the process's windows: New Window opens another, Exit closes them
  // all, and a file another window holds is shown there instead of opened.
  void JoinWindows(Windows& all);

  void Guard(const std::function<void()>& handler, const char* name = nullptr) override;
  void GuardHeld(const std::function<void()>& handler, Gesture part, const char* name) override;
  void SwitchToSelect() override;
  void FitView() override;
  void ShowResult(const std::string& line) override;
  Dialogs& Asking() override { return dialogs; }
  Document& document() override { return doc; }
  QWidget& Owner() override { return *this; }

private:
  Document& doc;
  Windows* windows = nullptr;  // the process's windows; none for a window alone

  Panel* topBar = nullptr;
  RadioGroup* modeSwitch = nullptr;
  Panel* selectionBar = nullptr;
  QToolButton* selectAllButton = nullptr;
  QToolButton* invertSelectionButton = nullptr;
  QToolButton* cliqueButton = nullptr;
  QToolButton* stableButton = nullptr;
  QToolButton* complementButton = nullptr;
  QToolButton* deleteButton = nullptr;
  Panel* leftMargin = nullptr;
  Panel* rightMargin = nullptr;
  QTabWidget* tabs = nullptr;
  DrawingArea* drawingArea = nullptr;
  // Zoom, pan, scrollbars, the View menu and the zoom in the status bar.
  std::unique_ptr<ViewControls> viewControls;
  FindBar* findBar = nullptr;          // over the drawing area, hidden until Find
  QMenu* areaMenu = nullptr;           // the drawing area's context menu in Select mode
  ElementRef menuElement;              // what the area's menu was opened on, while it is open
  LabelEditor* labelEditor = nullptr;  // over the drawing area, hidden until a label is edited
  // What Label Selected proposes: the last pattern and first number given.
  QString labelPattern = "v{i}";
  int64_t labelStart = 1;

  QMenu* projectMenu = nullptr;
  QMenu* editMenu = nullptr;
  QAction* openAction = nullptr;
  QAction* saveAction = nullptr;
  QAction* exitAction = nullptr;
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;
  QAction* cutAction = nullptr;
  QAction* copyAction = nullptr;
  QAction* pasteAction = nullptr;
  QAction* editLabelAction = nullptr;
  SystemClipboard clipboard;  // what Copy puts there and Paste takes
  QAction* appearanceAction = nullptr;
  QAction* generatorAction = nullptr;

  std::unique_ptr<ExportActions> exports;
  // Other tools' formats, the Arrange and Select menus, the properties (a child).
  MenusAndPanels* menusAndPanels = nullptr;
  // Open, Save, the recent files, the title, the status line, the keys and the windows' places.
  std::unique_ptr<DocumentActions> documentActions;

  QWidget* appearance = nullptr;
  QWidget* generators = nullptr;

  void BuildTopBar();
  void BuildMenu();
  // The drawing area's context menu: the window's own actions, not copies.
  void BuildAreaMenu();
  void onAreaMenu(const QPoint& at);
  QToolButton* ToolButton(const char* name, int x, const QString& caption, int fontHeight, const char* hint,
                          void (MainWindow::*handler)());
  // An item of menu running handler as a step named by the caption.
  QAction* Item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                const std::function<void()>& handler);
  // "Undo Move", or "Undo" alone for a step without a name or no step.
  void ShowUndoState();

  // Runs a handler of the window, guarded; inDocument runs it in its step.
  void Handle(const std::function<void()>& inDocument);
  // Undo and Redo run outside any step.
  void GuardUnrecorded(const std::function<void()>& handler);
  // A transform of the selection or the group delete, with a progress dialog
  // when it is long; its result goes to the status line.
  void RunOperation(Operation operation, const std::function<GraphChange(Progress*)>& run);
  void onModeChanged();
  void onAreaResized();
  // An event of the drawing area's pointer, handed to the document.
  void Pointer(PointerPhase phase, const PointerEvent& e);
  void onSelectAll();
  void onInvertSelection();
  void onClique();
  void onStable();
  void onComplement();
  void onDelete();
  void onOpen();
  // Open without the dialog: reads filename, replacing the graph only when the
  // whole file is good. True when it was of the program's own format.
  bool OpenFile(const std::string& filename);
  void onSave();
  void onCopy();
  void onCut();
  void onPaste();
  // The graph point under the pointer when it is over the drawing area, else
  // the centre of the visible area.
  std::pair<double, double> PastePoint() const;
  void onUndo();
  void onRedo();
  // The vertex or edge under the view point, as a double click edits it.
  ElementRef ElementUnder(int32_t x, int32_t y);
  // The inline editor over the label of the element the area's menu was
  // opened on, else of the single selected vertex.
  void onEditLabel();
  // View → Show Weights, checked as the graph's appearance says.
  void AddWeightsItem(QMenu& view);
  void onLabelSelected();
  void onToggle(QWidget* window);
  void onNewWindow();
  void onExit();
};
