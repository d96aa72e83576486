/*
 * Adds undo, redo and two exports to the main window's menus and passes handlers on to the
 * document's history. A chosen item goes through the main window's Guard with its step kind; the
 * Run overloads perform a handler unrecorded, as a step or as part of a gesture, and then refresh
 * the Undo and Redo items from the history.
 */
#include "UndoUnit.h"

#include <QAction>
#include <QMenu>

#include "GraphML.h"
#include "GraphS.h"
#include "ImageArea.h"
#include "SvgDraw.h"

UndoActions::UndoActions(MainWindow& main)
    : QObject(&main),
      SavePictureDialog3(main.dialogs, &main, FileDialog::Save, "SVG (Vector Graphics) File (*.svg)", "svg"),
      SaveGraphMLDialog1(main.dialogs, &main, FileDialog::Save, "GraphML File (*.graphml)", "graphml"),
      Main(main)
{
  // The handler is a member pointer, so one lambda makes all four items and each click takes the
  // same way through Guard.
  auto item = [this](const QString& caption, void (UndoActions::*handler)(), StepKind kind) {
    auto* a = new QAction(caption, &Main);
    connect(a, &QAction::triggered, this,
            [this, handler, kind] { Main.Guard([this, handler] { (this->*handler)(); }, kind); });
    return a;
  };

  // At the top of "Edit", above "Copy".
  Undo1 = item("Undo", &UndoActions::Undo1Click, StepKind::None);
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redo1 = item("Redo", &UndoActions::Redo1Click, StepKind::None);
  Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // A null position appends, so an empty menu works too. Each insertion goes before the same
  // action, which gives Undo, Redo, the separator, then the items already there.
  QAction* first = Main.Edit1->actions().isEmpty() ? nullptr : Main.Edit1->actions().first();
  Main.Edit1->insertAction(first, Undo1);
  Main.Edit1->insertAction(first, Redo1);
  N3 = Main.Edit1->insertSeparator(first);

  // In "Project", after "Save as PDF".
  SaveasSVG1 = item("Save as SVG", &UndoActions::SaveasSVG1Click, StepKind::Action);
  ExportGraphML1 = item("Export GraphML", &UndoActions::ExportGraphML1Click, StepKind::Action);
  const QList<QAction*> project = Main.Priject1->actions();
  const qsizetype pdf = project.indexOf(Main.SaveasPDF1);
  // The item that follows SaveasPDF1, or null when that is last or absent; both exports then go to
  // the end of the menu.
  QAction* after = pdf >= 0 && pdf + 1 < project.size() ? project[pdf + 1] : nullptr;
  Main.Priject1->insertAction(after, SaveasSVG1);
  Main.Priject1->insertAction(after, ExportGraphML1);

  UpdateActions();
}

void UndoActions::Run(StepKind kind, const std::function<void()>& guarded, const char* name)
{
  // Undo and Redo move through the history, so they must not be recorded as steps in it.
  if (kind == StepKind::None)
    Main.doc.Unrecorded(guarded);
  else
    Main.doc.Step(guarded, name);
  UpdateActions();
}

void UndoActions::Run(Gesture part, const std::function<void()>& guarded, const Tool* tool)
{
  Main.doc.Gesture(part, guarded, tool);
  UpdateActions();
}

void UndoActions::Undo1Click()
{
  Main.doc.Undo();
}

void UndoActions::Redo1Click()
{
  Main.doc.Redo();
}

void UndoActions::SaveasSVG1Click()
{
  // When the dialog gives no file, the handler ends before anything is written.
  if (!SavePictureDialog3.Execute())
    return;
  SaveToSvg(Main.doc.graph(), SavePictureDialog3.LocalFileName(), Main.Image1->width(), Main.Image1->height());
}

void UndoActions::ExportGraphML1Click()
{
  if (!SaveGraphMLDialog1.Execute())
    return;
  SaveGraphML(Main.doc.graph(), SaveGraphMLDialog1.LocalFileName());
}

// Reads everything from the history and keeps no state of its own, so it has to run after whatever
// may have changed the history.
void UndoActions::UpdateActions()
{
  Undo1->setEnabled(Main.doc.history().CanUndo());
  Redo1->setEnabled(Main.doc.history().CanRedo());
  // "Undo Move", or "Undo" alone for a step without a name or no step.
  const auto caption = [](const char* verb, const char* name) {
    return name ? QString(verb) + ' ' + name : QString(verb);
  };
  Undo1->setText(caption("Undo", Main.doc.UndoName()));
  Redo1->setText(caption("Redo", Main.doc.RedoName()));
}
