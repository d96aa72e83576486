// The selection tool buttons and the Open, Save, Copy, Paste, Undo and Redo commands.

#include <QFile>

#include "DocumentActions.h"
#include "GraphFile.h"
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

void MainWindow::onClique()
{
  doc.graph().MakeClique();
  doc.scene().Draw();
}

void MainWindow::onStable()
{
  doc.graph().MakeStable();
  doc.scene().Draw();
}

void MainWindow::onComplement()
{
  doc.graph().Complement();
  doc.scene().Draw();
}

void MainWindow::onDelete()
{
  doc.scene().DeleteSelected();
  doc.scene().Draw();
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
  ReadGraphFile(loaded, filename);

  doc.graph().SelectAll();
  doc.scene().DeleteSelected();
  doc.graph().config = loaded.config;
  doc.graph().vertices = std::move(loaded.vertices);
  doc.graph().edges = std::move(loaded.edges);
  doc.MarkSaved(filename);
  doc.scene().Draw();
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
  doc.graph().Paste();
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
