/*
 * Builds the main window around one document and carries user input into it. Menu items, tool
 * buttons and pointer events end in Handle, mostly through Guard, GuardUnrecorded or GuardHeld,
 * which choose how the document records a change; Handle then refreshes what the window shows.
 * Construction order matters: view controls and exports come before the menus, the menus before
 * documentActions, and documentActions before the area menu. No handler may run until
 * documentActions is set, since Handle uses it without a test. The tool windows and the list of
 * windows arrive after construction, so both are null at first.
 */
#include "ui/MainWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "base/Errors.h"
#include "ui/DocumentActions.h"
#include "ui/DrawingArea.h"
#include "ui/ExportActions.h"
#include "ui/FindBar.h"
#include "ui/Fonts.h"
#include "ui/FormatActions.h"
#include "ui/Guard.h"
#include "ui/HelpMenu.h"
#include "ui/LabelEditor.h"
#include "ui/MenuKeys.h"
#include "ui/MenuTips.h"
#include "ui/MenusAndPanels.h"
#include "ui/Panels.h"
#include "ui/ViewControls.h"
#include "ui/Windows.h"

namespace {

constexpr int32_t DarkViolet = 0x0077003C;
constexpr int32_t LightGreen = 0x00B0FFB0;
constexpr int32_t LightMagenta = 0x00FF80FF;
constexpr int32_t PaleYellow = 0x00B9FFFF;

// The selection bar keeps its distance to the top bar's right edge as the window grows.
constexpr int SelectionBarLeft = 338;
// Comes to 6. At the starting width of 831 the bar gets 831 - 338 - 6 = 487 pixels, its built
// width; at 1000 it gets 656.
constexpr int SelectionBarRightGap = 831 - (338 + 487);

}  // namespace

MainWindow::MainWindow(Document& document, QWidget* parent) : QMainWindow(parent), doc(document)
{
  setObjectName("mainWindow");
  setWindowTitle("Nodwright");
  setFont(UiFont(11));

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  topBar = new Panel("topBar", DarkViolet, client);
  topBar->setFixedHeight(49);
  column->addWidget(topBar);
  BuildTopBar();

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  leftMargin = new Panel("leftMargin", PaleYellow, client);
  leftMargin->setFixedWidth(97);
  rightMargin = new Panel("rightMargin", PaleYellow, client);
  rightMargin->setFixedWidth(97);
  tabs = new QTabWidget(client);
  tabs->setObjectName("tabs");
  auto* tab = new QWidget;
  auto* tabLayout = new QGridLayout(tab);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  tabLayout->setSpacing(0);
  drawingArea = new DrawingArea(tab);
  tabLayout->addWidget(drawingArea, 0, 0);
  tabs->addTab(tab, "G1");
  row->addWidget(leftMargin);
  // Stretch 1 here and for the row gives all extra space to the tabs; the margins stay 97 wide and
  // the top bar 49 high.
  row->addWidget(tabs, 1);
  row->addWidget(rightMargin);
  column->addLayout(row, 1);
  setCentralWidget(client);
  doc.ShowIn(drawingArea->picture);
  viewControls = std::make_unique<ViewControls>(doc, *drawingArea, dialogs, *tabLayout);
  viewControls->AddZoomLabel(*statusBar());
  findBar = new FindBar(*this, doc, *viewControls, tab);
  // The same grid cell as the drawing area: the layout lets both share it, so the bar lies over
  // the picture's top right corner and takes no room from it.
  tabLayout->addWidget(findBar, 0, 0, Qt::AlignTop | Qt::AlignRight);
  labelEditor = new LabelEditor(*this, doc, drawingArea);

  // BuildMenu dereferences exports and viewControls, so both must exist before it runs.
  exports = std::make_unique<ExportActions>(doc, dialogs, *this, *drawingArea);
  BuildMenu();

  connect(drawingArea, &DrawingArea::pointer, this, &MainWindow::Pointer);
  connect(drawingArea, &DrawingArea::wheel, this, [this](const PointerEvent& e) {
    // Declared outside the guarded call: when Wheel throws, the value stays Nothing and no zoom
    // preview is announced. Handle is used without Guard, so this window opens no undo step for a
    // turn of the wheel.
    WheelResult turned = WheelResult::Nothing;
    Handle([&] { turned = doc.Wheel(e); });
    if (turned == WheelResult::ZoomPreviewed)
      viewControls->ZoomPreviewed();
  });
  connect(drawingArea, &DrawingArea::resized, this, &MainWindow::onAreaResized);

  // Thrown inside RunGuarded so that a failed paint is reported as any other failure is. Handle is
  // avoided here, because its refresh would ask the drawing area to show changes again straight
  // after the failure.
  drawingArea->OnPaintFailed = [this] { RunGuarded(dialogs, this, [] { throw EOutOfMemory(); }); };
  // Takes the project menu and the Open and Save actions by reference, so BuildMenu must have made
  // them. The callbacks read windows when they are called, because JoinWindows sets it only after
  // construction.
  documentActions = std::make_unique<DocumentActions>(
      *this, DocumentActions::Parts{doc, *drawingArea, *projectMenu, *openAction, *saveAction,
                                    [this](const std::string& f) { return OpenFile(f); }, [this] { onDelete(); },
                                    [this] { onSelectAll(); },
                                    [this] {
                                      if (windows)
                                        windows->Closed(*this);
                                    }});
  documentActions->places.Add(menusAndPanels->propertiesWindow(), "properties");
  documentActions->places.Add(menusAndPanels->styleWindow(), "style");
  BuildAreaMenu();
  GiveTips(*this);

  resize(831, 560);
}

// Defined here and not in the header, because the unique_ptr members need the complete types of
// what they delete. They go in reverse order of declaration: documentActions, exports, then
// viewControls, all before the base class deletes the child widgets and while dialogs still
// exists.
MainWindow::~MainWindow() = default;

// A picture painted at another size would show stale or blank areas; paint it
// anew at the new size (an overlay comes back with the next mouse move).
void MainWindow::onAreaResized()
{
  // Nothing has been drawn yet, so there is nothing to renew. The queued call below tests
  // everything afresh and posts itself again for as long as a step is open; with this window as
  // its context it is dropped if the window goes first.
  if (!drawingArea->picture.HasPicture())
    return;
  // Not while a step is open: a long operation letting events through may
  // have its graph half made. Tried again once the events come back.
  if (doc.history().IsOpen())
    QMetaObject::invokeMethod(
        this, [this] { onAreaResized(); }, Qt::QueuedConnection);
  else
    Guard([this] { doc.scene().Draw(); });
}

// Both pointers must be valid, as they are dereferenced at once; ownership is not taken here. Call
// it before ShowAsBefore, which can only restore windows already added to places.
void MainWindow::SetToolWindows(QWidget* appearanceWindow, QWidget* generatorWindow)
{
  appearance = appearanceWindow;
  generators = generatorWindow;
  documentActions->places.Add(*appearance, "appearance");
  documentActions->places.Add(*generators, "generators");
  const QList<QAction*> toggles = {appearanceAction, generatorAction, findChild<QAction*>("propertiesAction")};
  // The same action objects are added to each tool window, not copies, so a key pressed there runs
  // the main window's handler.
  for (QWidget* tool : {appearance, generators, &menusAndPanels->propertiesWindow()})
    tool->addActions(toggles);
}

void MainWindow::ShowAsBefore() { documentActions->places.ShowAll(); }

void MainWindow::BuildTopBar()
{
  modeSwitch = new RadioGroup("modeSwitch", "Operations", {"Vertices", "Edges", "Select"}, 4, LightGreen, topBar);
  modeSwitch->setGeometry(3, 3, 329, 43);
  // Set before the signal is connected: onModeChanged needs selectionBar, and Guard needs
  // documentActions, neither of which exists yet. Index 0 is not Select, which is why the
  // selection bar starts hidden.
  modeSwitch->setCheckedIndex(0);
  modeSwitch->SetHints({"Clicks place vertices; a right click deletes one (key 1)",
                        "Clicks join vertices by edges; a right click deletes one (key 2)",
                        "Clicks and rectangles select, drags move the selection; a right click opens a menu (key 3)"});
  // The switch shows the document's mode; a click on it sets the document's.
  connect(modeSwitch, &RadioGroup::checkedChanged, this, [this] { Guard([this] { onModeChanged(); }); });

  selectionBar = new Panel("selectionBar", LightMagenta, topBar);
  selectionBar->setGeometry(SelectionBarLeft, 3, 487, 42);
  selectionBar->hide();
  // Only the width follows the top bar. Below 338 + 6 = 344 pixels the difference turns negative,
  // and max holds the width at 0.
  connect(topBar, &Panel::resized, this, [this] {
    selectionBar->resize(std::max(0, topBar->width() - SelectionBarLeft - SelectionBarRightGap),
                         selectionBar->height());
  });
  // The buttons are 23 wide and start 29 apart (8, 37, 66 and so on), which leaves gaps of 6. A
  // further one would start at 182.
  selectAllButton = ToolButton("selectAllButton", 8, "*", 16, "Select All", &MainWindow::onSelectAll);
  invertSelectionButton =
      ToolButton("invertSelectionButton", 37, "*/-", 13, "Invert Selection", &MainWindow::onInvertSelection);
  cliqueButton = ToolButton("cliqueButton", 66, "Q", 13, "Build Clique", &MainWindow::onClique);
  stableButton = ToolButton("stableButton", 95, "S", 13, "Build Stable", &MainWindow::onStable);
  complementButton = ToolButton("complementButton", 124, "C", 13, "Build Complement", &MainWindow::onComplement);
  deleteButton = ToolButton("deleteButton", 153, "E", 13, "Delete Selected", &MainWindow::onDelete);
}

// The hint serves twice, as the tool tip and as the name of the undo step. The click handler keeps
// the bare pointer, so hint must outlive the button, as a string literal does.
QToolButton* MainWindow::ToolButton(const char* name, int x, const QString& caption, int fontHeight, const char* hint,
                                    void (MainWindow::*handler)())
{
  auto* b = new QToolButton(selectionBar);
  b->setObjectName(name);
  b->setGeometry(x, 8, 23, 22);
  b->setText(caption);
  b->setFont(UiFont(fontHeight, true));
  b->setToolTip(hint);
  // A click must not take the keyboard focus, or the drawing area would lose its Return key after
  // each use of a button.
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QToolButton::clicked, this, [this, handler, hint] { Guard([&] { (this->*handler)(); }, hint); });
  return b;
}

// The caption also names the undo step. Its pointer is kept for every later trigger, so pass a
// literal and not the buffer of a temporary string. An empty key leaves the item without a
// shortcut.
QAction* MainWindow::Item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                          const std::function<void()>& handler)
{
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (!key.isEmpty())
    a->setShortcut(key);
  connect(a, &QAction::triggered, this, [this, handler, caption] { Guard(handler, caption); });
  return a;
}

void MainWindow::BuildMenu()
{
  QMenuBar* bar = menuBar();
  bar->setObjectName("mainMenu");
  // The lambdas that capture e refer to the object exports owns, not to this local name, so they
  // outlive BuildMenu but would dangle if exports were ever replaced.
  ExportActions& e = *exports;

  projectMenu = bar->addMenu("Project");
  projectMenu->setObjectName("projectMenu");
  Item(projectMenu, "newAction", "New", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { documentActions->files.New(); });
  Item(projectMenu, "newWindowAction", "New Window", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
       [this] { onNewWindow(); });
  openAction = Item(projectMenu, "openAction", "Open", Qt::Key_F3, [this] { onOpen(); });
  saveAction = Item(projectMenu, "saveAction", "Save", Qt::Key_F2, [this] { onSave(); });
  projectMenu->addSeparator();
  Item(projectMenu, "saveImageAction", "Save as Image", {}, [&e] { e.onSaveImage(); });
  Item(projectMenu, "savePdfAction", "Save as PDF", {}, [&e] { e.onSavePdf(); });
  Item(projectMenu, "saveSvgAction", "Save as SVG", {}, [&e] { e.onSaveSvg(); });
  QAction* exportGraphML = Item(projectMenu, "exportGraphMLAction", "Export GraphML", {}, [this, &e] {
    if (const std::string note = e.onExportGraphML(); !note.empty())
      ShowResult(note);
  });
  exitAction = Item(projectMenu, "exitAction", "Exit", {}, [this] { onExit(); });

  editMenu = bar->addMenu("Edit");
  editMenu->setObjectName("editMenu");
  // Undo and Redo are no steps of their own.
  undoAction = editMenu->addAction("Undo");
  undoAction->setObjectName("undoAction");
  undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undoAction, &QAction::triggered, this, [this] { GuardUnrecorded([this] { onUndo(); }); });
  redoAction = editMenu->addAction("Redo");
  redoAction->setObjectName("redoAction");
  redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redoAction, &QAction::triggered, this, [this] { GuardUnrecorded([this] { onRedo(); }); });
  editMenu->addSeparator();
  cutAction = Item(editMenu, "cutAction", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { onCut(); });
  copyAction = Item(editMenu, "copyAction", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { onCopy(); });
  pasteAction = Item(editMenu, "pasteAction", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { onPaste(); });
  editMenu->addSeparator();
  Item(editMenu, "copyImageAction", "Copy as Image", {}, [&e] { e.onCopyImage(); });
  editMenu->addSeparator();
  Item(editMenu, "findAction", "Find\u2026", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { findBar->Open(); });
  editMenu->addSeparator();
  editLabelAction = Item(editMenu, "editLabelAction", "Edit Label", Qt::Key_Return, [this] { onEditLabel(); });
  // Return is the drawing area's key: every field keeps its Enter.
  editLabelAction->setShortcutContext(Qt::WidgetShortcut);
  // With a widget shortcut the key works only while a widget holding the action has the focus, so
  // without this line Return would do nothing in the drawing area.
  drawingArea->addAction(editLabelAction);
  Item(editMenu, "labelSelectedAction", "Label Selected\u2026", {}, [this] { onLabelSelected(); });
  e.AddFittedItems(*projectMenu, *this);
  viewControls->AddMenu(*bar);
  // The View menu is looked up by its object name, so AddMenu must have run just before.
  AddWeightsItem(*bar->findChild<QMenu*>("viewMenu"));

  // The secondary windows are toggled from the window and from themselves
  // (SetToolWindows), but not from another main window and its own.
  appearanceAction = bar->addAction("Config");
  appearanceAction->setObjectName("appearanceAction");
  appearanceAction->setShortcut(Qt::Key_F4);
  // The member is read at the time of the click; it is still null here, and onToggle ignores null
  // until SetToolWindows has run.
  connect(appearanceAction, &QAction::triggered, this, [this] { Guard([this] { onToggle(appearance); }); });
  generatorAction = bar->addAction("Algos");
  generatorAction->setObjectName("generatorAction");
  generatorAction->setShortcut(Qt::Key_F5);
  connect(generatorAction, &QAction::triggered, this, [this] { Guard([this] { onToggle(generators); }); });
  menusAndPanels = new MenusAndPanels(*this, *bar, *projectMenu, openAction, exportGraphML, appearanceAction);
  new HelpMenu(*this, dialogs);  // last in the menu bar
  // Runs once the bar is complete, since letters are given out from left to right and an item
  // added later would get none.
  GiveMnemonics(*bar);

  // 1, 2 and 3 check the modes, as their buttons do; a text field takes them as text.
  const char* modes[][2] = {
      {"verticesModeKey", "Vertices Mode"}, {"edgesModeKey", "Edges Mode"}, {"selectModeKey", "Select Mode"}};
  for (int k = 0; k < 3; ++k) {
    auto* a = new QAction(modes[k][1], this);
    a->setObjectName(modes[k][0]);
    a->setShortcut(QKeySequence(Qt::Key_1 + k));
    // No Guard here: checking a button leads to onModeChanged through checkedChanged, which brings
    // its own. The index k must keep to the order of the switch's buttons.
    connect(a, &QAction::triggered, this, [this, k] { modeSwitch->setCheckedIndex(k); });
    addAction(a);
  }

  ShowUndoState();
}

// Needs documentActions for the delete and select-all actions. Sharing the actions keeps their
// captions and enabled state the same in both menus.
void MainWindow::BuildAreaMenu()
{
  areaMenu = new QMenu(this);
  areaMenu->setObjectName("areaMenu");
  areaMenu->addActions({cutAction, copyAction, pasteAction});
  areaMenu->addSeparator();
  areaMenu->addAction(editLabelAction);
  areaMenu->addSeparator();
  areaMenu->addActions({documentActions->deleteKey, documentActions->selectAllKey});
  areaMenu->addSeparator();
  areaMenu->addMenu(&menusAndPanels->alignMenu());
  // Its item runs after it hides; what it was opened on is forgotten only after that.
  connect(areaMenu, &QMenu::aboutToHide, this, [this] {
    QMetaObject::invokeMethod(
        this, [this] { menuElement = {}; }, Qt::QueuedConnection);
  });
  drawingArea->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(drawingArea, &QWidget::customContextMenuRequested, this, &MainWindow::onAreaMenu);
}

void MainWindow::onAreaMenu(const QPoint& at)
{
  if (doc.mode() != Mode::Select)
    return;
  // The right press selected as any press does; the menu takes the release.
  Pointer(PointerPhase::Release, PointerEvent{.x = at.x(), .y = at.y(), .button = Button::Right});
  // Kept in a member because popup returns at once, before the user has chosen an item.
  menuElement = ElementUnder(at.x(), at.y());
  areaMenu->popup(drawingArea->mapToGlobal(at));
}

void MainWindow::ShowUndoState()
{
  undoAction->setEnabled(doc.history().CanUndo());
  redoAction->setEnabled(doc.history().CanRedo());
  // The caption is rewritten whole, so the keys are added anew each time. Redo has two shortcuts
  // and gets both after a tab; Undo has one, which the menu shows by itself.
  for (const auto& [action, verb, step] :
       {std::tuple(undoAction, "Undo", doc.UndoName()), std::tuple(redoAction, "Redo", doc.RedoName())})
    action->setText(CaptionWithKeys(QString::fromStdString(StepCaption(verb, step)), action->shortcuts()));
}

// The one guard of every handler: a failure is shown as a message, then the
// window shows the state the handler left (the undo items, the status line,
// the changed parts of the picture, the tool windows).
void MainWindow::Handle(const std::function<void()>& inDocument)
{
  RunGuarded(dialogs, this, inDocument);
  // A second guard, so that the refresh still runs after a failed handler and a failure of the
  // refresh is reported too.
  RunGuarded(dialogs, this, [this] {
    ShowUndoState();
    documentActions->Refresh();
    drawingArea->ShowChanges();
    if (menusAndPanels)
      menusAndPanels->Changed();
  });
}

void MainWindow::Guard(const std::function<void()>& handler, const char* name)
{
  Handle([&] { doc.Step(handler, name); });
}

void MainWindow::GuardUnrecorded(const std::function<void()>& handler)
{
  Handle([&] { doc.Unrecorded(handler); });
}

void MainWindow::GuardHeld(const std::function<void()>& handler, Gesture part, const char* name)
{
  Handle([&] { doc.Gesture(part, handler, name); });
}

void MainWindow::SwitchToSelect() { modeSwitch->setCheckedIndex(static_cast<int>(Mode::Select)); }

void MainWindow::FitView() { viewControls->Fit(); }

void MainWindow::ShowResult(const std::string& line)
{
  documentActions->status.ShowResult(QString::fromStdString(line));
}

void MainWindow::onModeChanged()
{
  // The cast, like the one in SwitchToSelect, needs the values of Mode to follow the order of the
  // buttons: Vertices, Edges, Select.
  const auto mode = static_cast<Mode>(modeSwitch->checkedIndex());
  selectionBar->setVisible(mode == Mode::Select);
  doc.SetMode(mode);
}

void MainWindow::onToggle(QWidget* window)
{
  if (window)
    window->setVisible(!window->isVisible());
}

// Only the address is kept, so all must outlive this window's use of it. A window that never joins
// opens no further windows, and its Exit closes just itself.
void MainWindow::JoinWindows(Windows& all)
{
  windows = &all;
  documentActions->files.openElsewhere = [this](const QString& file) { return windows->Raise(file, this); };
}

void MainWindow::onNewWindow()
{
  if (!windows)
    return;
  MainWindow& w = windows->Open(this);
  w.activateWindow();
}

// Runs inside Handle, which refreshes this window after the handler returns, so closing must not
// delete the window on the spot.
void MainWindow::onExit()
{
  // As the close button, for every window: the question first, and the windows' places kept.
  if (windows)
    windows->CloseAll(*this);
  else
    close();
}
