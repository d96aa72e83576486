/*
 * Builds the main window, with its top bar, side panels, drawing area and menus, and routes their
 * events to the handlers. Button, menu and pointer handlers run through one of the two Guard
 * overloads, which wrap them in an undo step, contain their failures and then bring the drawing
 * and the document's actions up to date. The radio group's index is the editing mode, which also
 * decides whether the selection buttons show. UndoRedo must exist before any handler runs, since
 * Guard uses it unchecked, whereas Keeper may still be null.
 */
#include "GraphS.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "AlgoUnit.h"
#include "ConfigUnit.h"
#include "DocumentActions.h"
#include "Errors.h"
#include "Fonts.h"
#include "Guard.h"
#include "ImageArea.h"
#include "Panels.h"

namespace {

constexpr int32_t DarkViolet = 0x0077003C;
constexpr int32_t LightGreen = 0x00B0FFB0;
constexpr int32_t LightMagenta = 0x00FF80FF;
constexpr int32_t PaleYellow = 0x00B9FFFF;

// Panel5 keeps its distance to Panel1's right edge as the window grows.
constexpr int Panel5Left = 338;
// 831 is the window's starting width and 487 the panel's, which leaves a gap of 831 - 825 = 6
// pixels.
constexpr int Panel5RightGap = 831 - (338 + 487);

}  // namespace

MainWindow::MainWindow(Document& document, QWidget* parent)
    : QMainWindow(parent),
      OpenTextFileDialog1(dialogs, this, FileDialog::Open),
      SaveTextFileDialog1(dialogs, this, FileDialog::Save),
      SavePictureDialog1(dialogs, this, FileDialog::Save, "JPEG Image File (*.jpg)", "jpg"),
      SavePictureDialog2(dialogs, this, FileDialog::Save, "PDF (Vector Graphics) File (*.pdf)",
                         "pdf"),
      doc(document)
{
  setObjectName("NodwrightMain");
  setWindowTitle("Nodwright");
  setFont(UiFont(11));

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  Panel1 = new Panel("Panel1", DarkViolet, client);
  Panel1->setFixedHeight(49);
  column->addWidget(Panel1);
  BuildTopBar();

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  Panel3 = new Panel("Panel3", PaleYellow, client);
  Panel3->setFixedWidth(97);
  Panel4 = new Panel("Panel4", PaleYellow, client);
  Panel4->setFixedWidth(97);
  TabControl1 = new QTabWidget(client);
  TabControl1->setObjectName("TabControl1");
  auto* tab = new QWidget;
  auto* tabLayout = new QVBoxLayout(tab);
  tabLayout->setContentsMargins(0, 0, 0, 0);
  Image1 = new DrawingArea(tab);
  tabLayout->addWidget(Image1);
  TabControl1->addTab(tab, "G1");
  row->addWidget(Panel3);
  row->addWidget(TabControl1, 1);
  row->addWidget(Panel4);
  column->addLayout(row, 1);
  setCentralWidget(client);
  // The document draws into the picture held by Image1, so the drawing area has to be made first.
  doc.ShowIn(Image1->picture);

  BuildMenu();
  // Made before the drawing area's handlers are assigned, because each of those that calls Guard
  // needs it.
  UndoRedo = std::make_unique<UndoActions>(*this);
  Keeper = std::make_unique<DocumentActions>(*this);

  // GestureOf is an argument, so it is worked out before the handler runs, from the tool in force
  // when the event came. The same holds for moves and releases.
  Image1->OnMouseDown = [this](MouseButton b, ShiftState s, int32_t x, int32_t y) {
    Guard([&] { Image1MouseDown(b, s, x, y); }, GestureOf(PointerEvent::Press));
  };
  Image1->OnMouseMove = [this](ShiftState s, int32_t x, int32_t y) {
    Guard([&] { Image1MouseMove(s, x, y); }, GestureOf(PointerEvent::Move));
  };
  Image1->OnMouseUp = [this](MouseButton b, ShiftState s, int32_t x, int32_t y) {
    Guard([&] { Image1MouseUp(b, s, x, y); }, GestureOf(PointerEvent::Release));
  };

  // A picture painted at another size would show stale or blank areas; paint it
  // anew at the new size (an overlay comes back with the next mouse move).
  Image1->OnResize = [this] {
    // Before the first painting there is nothing stale to replace, so a resize then draws nothing.
    if (Image1->picture.HasPicture())
      Guard([this] { doc.scene().Draw(); });
  };

  // Throwing here sends a failed paint down the same path as a handler's error. It goes to
  // RunGuarded directly, not through Guard, so it makes no undo step and does not call
  // ShowChanges.
  Image1->OnPaintFailed = [this] { RunGuarded(dialogs, this, [] { throw EOutOfMemory(); }); };

  resize(831, 560);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildTopBar()
{
  // The captions must keep the order of Mode, as RadioGroup1Click casts the index to it.
  RadioGroup1 = new RadioGroup("RadioGroup1", "Operations", {"Vertices", "Edges", "Select"}, 4,
                                LightGreen, Panel1);
  RadioGroup1->setGeometry(3, 3, 329, 43);
  // Set before OnClick is assigned, so this first choice cannot reach Guard while UndoRedo is
  // still null.
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->OnClick = [this] { Guard([this] { RadioGroup1Click(); }); };

  Panel5 = new Panel("Panel5", LightMagenta, Panel1);
  Panel5->setGeometry(Panel5Left, 3, 487, 42);
  // Hidden to match the starting choice, Vertices; RadioGroup1Click shows it in Select mode.
  Panel5->hide();
  Panel1->OnResize = [this] {
    // At the starting width this gives 831 - 338 - 6 = 487, and at 1000 it gives 656. Below 344
    // the difference would be negative, so the width stops at 0.
    Panel5->resize(std::max(0, Panel1->width() - Panel5Left - Panel5RightGap), Panel5->height());
  };
  // The buttons are 23 wide and placed 29 apart, which leaves 6 pixels between them.
  SpeedButton1 = SpeedButton(8, "*", 16, "Select All", &MainWindow::SpeedButton1Click);
  SpeedButton2 = SpeedButton(37, "*/-", 13, "Invert Selection", &MainWindow::SpeedButton2Click);
  SpeedButton3 = SpeedButton(66, "Q", 13, "Build Clique", &MainWindow::SpeedButton3Click);
  SpeedButton4 = SpeedButton(95, "S", 13, "Build Stable", &MainWindow::SpeedButton4Click);
  SpeedButton5 = SpeedButton(124, "C", 13, "Build Complement", &MainWindow::SpeedButton5Click);
  SpeedButton6 = SpeedButton(153, "E", 13, "Delete Selected", &MainWindow::SpeedButton6Click);
}

// The hint is both the tooltip and the name passed with the undo step. The click handler keeps
// only the pointer, so the hint must live as long as the button, as a string literal does.
QToolButton* MainWindow::SpeedButton(int x, const QString& caption, int fontHeight,
                                         const char* hint, void (MainWindow::*handler)())
{
  auto* b = new QToolButton(Panel5);
  b->setGeometry(x, 8, 23, 22);
  b->setText(caption);
  b->setFont(UiFont(fontHeight, true));
  b->setToolTip(hint);
  // A click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QToolButton::clicked, this,
          [this, handler, hint] { Guard([&] { (this->*handler)(); }, StepKind::Action, hint); });
  return b;
}

void MainWindow::BuildMenu()
{
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  // The caption doubles as the step's name and is kept as a bare pointer, so pass a literal. An
  // empty key sets no shortcut, and a null handler leaves the item unconnected.
  auto item = [this](QMenu* menu, const char* caption, const QKeySequence& key, void (MainWindow::*handler)()) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty())
      a->setShortcut(key);
    if (handler)
      connect(a, &QAction::triggered, this,
              [this, handler, caption] { Guard([&] { (this->*handler)(); }, StepKind::Action, caption); });
    return a;
  };

  Priject1 = MainMenu1->addMenu("Project");
  Open1 = item(Priject1, "Open", Qt::Key_F3, &MainWindow::Open1Click);
  Save1 = item(Priject1, "Save", Qt::Key_F2, &MainWindow::Save1Click);
  N1 = Priject1->addSeparator();
  SaveasImage1 = item(Priject1, "Save as Image", {}, &MainWindow::SaveasImage1Click);
  SaveasPDF1 = item(Priject1, "Save as PDF", {}, &MainWindow::SaveasPDF1Click);
  Exit1 = item(Priject1, "Exit", {}, &MainWindow::Exit1Click);

  Edit1 = MainMenu1->addMenu("Edit");
  Copy1 = item(Edit1, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &MainWindow::Copy1Click);
  Paste1 = item(Edit1, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &MainWindow::Paste1Click);
  N2 = Edit1->addSeparator();
  CopyasImage1 = item(Edit1, "Copy as Image", {}, &MainWindow::CopyasImage1Click);

  // The secondary windows are toggled from wherever the focus is, also from themselves.
  Config1 = MainMenu1->addAction("Config");
  Config1->setShortcut(Qt::Key_F4);
  Config1->setShortcutContext(Qt::ApplicationShortcut);
  connect(Config1, &QAction::triggered, this, [this] { Guard([this] { Config1Click(); }); });
  Algos1 = MainMenu1->addAction("Algos");
  Algos1->setShortcut(Qt::Key_F5);
  Algos1->setShortcutContext(Qt::ApplicationShortcut);
  connect(Algos1, &QAction::triggered, this, [this] { Guard([this] { Algos1Click(); }); });
}

void MainWindow::Guard(const std::function<void()>& handler, StepKind kind, const char* name)
{
  // The step around the handler may run out of memory too.
  RunGuarded(dialogs, this, [&] {
    // The inner RunGuarded deals with a handler's failure inside the step, so that Run can finish
    // and the refresh below still happens. The outer one covers the step and the refresh
    // themselves.
    UndoRedo->Run(kind, [&] { RunGuarded(dialogs, this, handler); }, name);
    Image1->ShowChanges();
    if (Keeper)
      Keeper->Refresh();
  });
}

// The pointer's counterpart of the overload above: it passes Run the part of the gesture and the
// current tool instead of a kind and a name. The tool is fetched before the handler starts.
void MainWindow::Guard(const std::function<void()>& handler, Gesture part)
{
  RunGuarded(dialogs, this, [&] {
    UndoRedo->Run(part, [&] { RunGuarded(dialogs, this, handler); }, CurrentTool());
    Image1->ShowChanges();
    if (Keeper)
      Keeper->Refresh();
  });
}

Gesture MainWindow::GestureOf(PointerEvent event)
{
  const Tool* tool = CurrentTool();
  // A tool may read press, move and release in its own way; with no tool the usual reading
  // applies.
  return tool ? tool->GestureOf(event) : Tool::Usual(event);
}

void MainWindow::RadioGroup1Click()
{
  const auto mode = static_cast<Mode>(RadioGroup1->ItemIndex());
  Panel5->setVisible(mode == Mode::Select);
  Tools::ModeChanged(mode, doc.scene());
}

void MainWindow::Config1Click()
{
  // Does nothing until a form has been assigned; Algos1Click keeps the same rule.
  if (ConfigForm)
    ConfigForm->setVisible(!ConfigForm->isVisible());
}

void MainWindow::Algos1Click()
{
  if (AlgoForm)
    AlgoForm->setVisible(!AlgoForm->isVisible());
}

void MainWindow::Exit1Click()
{
  // As the close button: the question first, and the windows' places kept.
  close();
}
