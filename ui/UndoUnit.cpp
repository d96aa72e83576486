#include "UndoUnit.h"

#include <QAction>
#include <QMenu>
#include <new>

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
  QAction* first = Main.Edit1->actions().isEmpty() ? nullptr : Main.Edit1->actions().first();
  Main.Edit1->insertAction(first, Undo1);
  Main.Edit1->insertAction(first, Redo1);
  N3 = Main.Edit1->insertSeparator(first);

  // In "Project", after "Save as PDF".
  SaveasSVG1 = item("Save as SVG", &UndoActions::SaveasSVG1Click, StepKind::Action);
  ExportGraphML1 = item("Export GraphML", &UndoActions::ExportGraphML1Click, StepKind::Action);
  const QList<QAction*> project = Main.Priject1->actions();
  const qsizetype pdf = project.indexOf(Main.SaveasPDF1);
  QAction* after = pdf >= 0 && pdf + 1 < project.size() ? project[pdf + 1] : nullptr;
  Main.Priject1->insertAction(after, SaveasSVG1);
  Main.Priject1->insertAction(after, ExportGraphML1);

  UpdateActions();
}

const Graph& UndoActions::Current() const
{
  return Main.G ? *Main.G : empty;
}

void UndoActions::Safely(const std::function<void()>& f)
{
  try {
    f();
  } catch (const std::bad_alloc&) {
    // No memory for the history: give it up rather than the program.
    history.Clear();
  }
}

void UndoActions::Guarded(const std::function<void()>& guarded)
{
  ++depth;
  guarded();
  --depth;
}

void UndoActions::Run(StepKind kind, const std::function<void()>& guarded, const char* name)
{
  if (depth > 0 || kind == StepKind::None) {
    Guarded(guarded);
    if (depth == 0)
      UpdateActions();
    return;
  }
  // Anything else first closes a gesture whose end never came.
  gesture = false;
  Safely([this, name] { history.Begin(Current(), name); });
  Guarded(guarded);
  Safely([this] { history.Commit(Current()); });
  UpdateActions();
}

void UndoActions::Run(Gesture part, const std::function<void()>& guarded, const Tool* tool)
{
  if (depth > 0) {
    Guarded(guarded);
    return;
  }
  const bool open = history.IsOpen() && gesture;
  switch (part) {
  case Gesture::Opens:
    // A second button pressed during a drag continues it.
    if (!open)
      Safely([this] { history.Begin(Current()); });
    gesture = true;
    break;
  case Gesture::Continues:
    // Outside a gesture it changes nothing that the history keeps.
    if (!open) {
      Guarded(guarded);
      return;
    }
    break;
  case Gesture::Closes:
    if (!open)
      Safely([this] { history.Begin(Current()); });
    gesture = false;
    break;
  }
  Guarded(guarded);
  if (tool && history.IsOpen())
    history.Rename(tool->StepName());
  if (!gesture)
    Safely([this] { history.Commit(Current()); });
  UpdateActions();
}

void UndoActions::Undo1Click()
{
  gesture = false;
  if (Main.G && history.Undo(*Main.G)) {
    Main.scene->ClearMarks();
    // A rectangle begun before does not reach over the undo.
    Main.tools.select.Cancel();
    Main.scene->Draw();
  }
}

void UndoActions::Redo1Click()
{
  gesture = false;
  if (Main.G && history.Redo(*Main.G)) {
    Main.scene->ClearMarks();
    Main.tools.select.Cancel();
    Main.scene->Draw();
  }
}

void UndoActions::SaveasSVG1Click()
{
  if (!Main.G || !SavePictureDialog3.Execute())
    return;
  SaveToSvg(*Main.G, SavePictureDialog3.LocalFileName(), Main.Image1->width(), Main.Image1->height());
}

void UndoActions::ExportGraphML1Click()
{
  if (!Main.G || !SaveGraphMLDialog1.Execute())
    return;
  SaveGraphML(*Main.G, SaveGraphMLDialog1.LocalFileName());
}

void UndoActions::UpdateActions()
{
  Undo1->setEnabled(history.CanUndo());
  Redo1->setEnabled(history.CanRedo());
  // "Undo Move", or "Undo" alone for a step without a name or no step.
  const auto caption = [](const char* verb, const char* name) {
    return name ? QString(verb) + ' ' + name : QString(verb);
  };
  Undo1->setText(caption("Undo", history.UndoName()));
  Redo1->setText(caption("Redo", history.RedoName()));
}
