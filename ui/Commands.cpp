// The selection tool buttons and the Open, Save, Copy, Paste, Undo and Redo commands.

#include <QFile>
#include <filesystem>
#include <system_error>

#include "DocumentActions.h"
#include "GraphFile.h"
#include "LongRun.h"
#include "MainWindow.h"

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
  const GraphChange change =
      WithProgress(dialogs, this, OperationWork(doc.graph(), operation), "Working\u2026", run);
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

void MainWindow::onOpen()
{
  keeper->files.Open();
}

void MainWindow::OpenFile(const std::string& filename)
{
  // The whole file is read into a scratch graph first, so that a file that cannot
  // be read or holds a bad line leaves the current graph as it was. The scratch
  // graph starts from the current settings: those the file lacks are kept. It
  // has no picture, so nothing is painted until the file has been taken over.
  Graph loaded;
  loaded.config = doc.graph().config;
  std::error_code unknown;
  const uintmax_t bytes = std::filesystem::file_size(filename, unknown);
  const GraphChange read = WithProgress(dialogs, this, OpenWork(unknown ? 0 : bytes, true), "Opening\u2026",
                                        [&](Progress* p) { return ReadGraphFile(loaded, filename, p); });

  doc.graph().SelectAll();
  doc.scene().DeleteSelected();
  doc.graph().config = loaded.config;
  doc.graph().vertices = std::move(loaded.vertices);
  doc.graph().edges = std::move(loaded.edges);
  doc.MarkSaved(filename);
  doc.scene().Draw();
  ShowResult(OpenOutcome(Opened{"", false, read}));
}

void MainWindow::OpenAtStart(const std::string& filename)
{
  const QString name = QFile::decodeName(QByteArray::fromStdString(filename));
  keeper->files.openDialog.FileName = name;
  Guard([&] { keeper->files.OpenFile(name); }, "Open");
}

void MainWindow::onSave()
{
  keeper->files.Save();
}

void MainWindow::onCopy()
{
  doc.graph().CopySelection();
}

void MainWindow::onPaste()
{
  ShowResult(OutcomeLine(Operation::Paste, doc.graph().Paste()));
  doc.scene().Draw();
}

void MainWindow::onUndo()
{
  doc.Undo();
}

void MainWindow::onRedo()
{
  doc.Redo();
}
