// The selection tool buttons and the Open, Save, Copy, Paste, Undo and Redo commands.

#include <QFile>

#include "GraphFile.h"
#include "FormatActions.h"
#include "MainWindow.h"
#include "WindowFeatures.h"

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
  if (openDialog.Execute())
    OpenFile(openDialog.LocalFileName());
}

void MainWindow::OpenFile(const std::string& filename)
{
  // Any format Open knows; a file that cannot be read leaves the graph as it
  // was. Only the program's own file holds all that the graph holds.
  if (features->formats().Open(filename))
    doc.MarkSaved(filename);
}

void MainWindow::OpenAtStart(const std::string& filename)
{
  openDialog.FileName = QFile::decodeName(QByteArray::fromStdString(filename));
  Guard([&] { OpenFile(filename); });
}

void MainWindow::onSave()
{
  if (!saveDialog.Execute())
    return;
  WriteGraphFile(doc.graph(), saveDialog.LocalFileName());
  doc.MarkSaved(saveDialog.LocalFileName());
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
