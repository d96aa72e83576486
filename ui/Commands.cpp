// The selection tool buttons and the Open, Save, Cut, Copy, Paste, Undo and Redo commands.

#include <QAction>
#include <QCursor>
#include <QFile>
#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/Snapping.h"
#include "formats/GraphFile.h"
#include "model/Graph.h"
#include "ui/DocumentActions.h"
#include "ui/DrawingArea.h"
#include "ui/FormatActions.h"
#include "ui/LongRun.h"
#include "ui/MainWindow.h"
#include "ui/MenusAndPanels.h"

void MainWindow::onSelectAll()
{
  doc.graph().SelectAll();
  doc.scene().Draw();
}

void MainWindow::onInvertSelection()
{
  doc.graph().InvertSelection();
  doc.scene().Draw();
}

void MainWindow::RunOperation(Operation operation, const std::function<GraphChange(Progress*)>& run)
{
  const GraphChange change = WithProgress(dialogs, this, OperationWork(doc.graph(), operation), "Working\u2026", run);
  ShowResult(OutcomeLine(operation, change));
  doc.scene().Draw();
}

void MainWindow::onClique()
{
  RunOperation(Operation::Clique, [this](Progress* p) { return doc.graph().MakeClique(p); });
}

void MainWindow::onStable()
{
  RunOperation(Operation::Stable, [this](Progress* p) { return doc.graph().MakeStable(p); });
}

void MainWindow::onComplement()
{
  RunOperation(Operation::Complement, [this](Progress* p) { return doc.graph().Complement(p); });
}

void MainWindow::onDelete()
{
  RunOperation(Operation::DeleteSelected, [this](Progress* p) { return doc.scene().DeleteSelected(p); });
}

void MainWindow::onOpen() { documentActions->files.Open(); }

bool MainWindow::OpenFile(const std::string& filename)
{
  // Any format Open knows; a file that cannot be read leaves the graph as it
  // was. Only the program's own file holds all that the graph holds.
  return menusAndPanels->formats().Open(filename);
}

void MainWindow::OpenAtStart(const std::string& filename)
{
  const QString name = QFile::decodeName(QByteArray::fromStdString(filename));
  documentActions->files.openDialog.FileName = name;
  Guard([&] { documentActions->files.OpenFile(name); }, "Open");
}

void MainWindow::EditAtStart(const std::string& filename, std::function<void()> saved)
{
  OpenAtStart(filename);
  findChild<QAction*>("newWindowAction")->setEnabled(false);
  documentActions->EditFor(std::move(saved));
}

void MainWindow::OfferRecovery() { documentActions->OfferRecovery(); }

void MainWindow::onSave() { documentActions->files.Save(); }

void MainWindow::onCopy()
{
  doc.graph().CopySelection();
  Graph part;
  ClipboardGraph(doc.graph(), part);
  clipboard.Put(part);
}

void MainWindow::onCut()
{
  onCopy();
  onDelete();
}

void MainWindow::onPaste()
{
  // This window's own copy pastes as a shifted duplicate; any other graph on
  // the clipboard, from another window or program, is read as a file is.
  const std::optional<std::string> text = clipboard.HoldsOwnCopy() ? std::nullopt : clipboard.GraphText();
  const GraphChange added = text ? menusAndPanels->formats().Paste(*text, PastePoint()) : doc.graph().Paste();
  const Grid& grid = doc.scene().grid;
  if (added.verticesAdded > 0 && grid.snap) {
    // The window's own copy, shifted by the vertex size, would snap back onto
    // the original: it goes a grid step away instead.
    if (!text)
      doc.graph().MoveSelection(grid.spacing - doc.graph().appearance.vertexSize,
                                grid.spacing - doc.graph().appearance.vertexSize);
    LandSelection(doc.graph(), grid);  // the new part, selected
  }
  ShowResult(OutcomeLine(Operation::Paste, added));
  doc.scene().Draw();
}

std::pair<double, double> MainWindow::PastePoint() const
{
  const QPoint at = drawingArea->mapFromGlobal(QCursor::pos());
  if (drawingArea->rect().contains(at))
    return doc.scene().ToGraph(at.x(), at.y());
  const Rect seen = doc.scene().VisibleArea();
  return {(seen.left + seen.right) / 2, (seen.top + seen.bottom) / 2};
}

void MainWindow::onUndo()
{
  const std::string done = StepCaption("Undo", doc.UndoName());
  doc.Undo();
  ShowResult(done);
}

void MainWindow::onRedo()
{
  const std::string done = StepCaption("Redo", doc.RedoName());
  doc.Redo();
  ShowResult(done);
}
