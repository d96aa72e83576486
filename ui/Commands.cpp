// The selection tool buttons and the Open, Save, Copy and Paste commands.

#include <QFile>

#include "DocumentActions.h"
#include "GraphFile.h"
#include "GraphS.h"

void MainWindow::SpeedButton1Click()
{
  doc.graph().SelectAll();
  doc.scene().Draw();
}

void MainWindow::SpeedButton2Click()
{
  doc.graph().InvertSelection();
  doc.scene().Draw();
}

void MainWindow::SpeedButton3Click()
{
  doc.graph().MakeClique();
  doc.scene().Draw();
}

void MainWindow::SpeedButton4Click()
{
  doc.graph().MakeStable();
  doc.scene().Draw();
}

void MainWindow::SpeedButton5Click()
{
  doc.graph().Complement();
  doc.scene().Draw();
}

void MainWindow::SpeedButton6Click()
{
  doc.scene().DeleteSelected();
  doc.scene().Draw();
}

void MainWindow::Open1Click()
{
  Keeper->files.Open();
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
  Keeper->files.openDialog.FileName = name;
  Guard([&] { Keeper->files.OpenFile(name); }, StepKind::Action, "Open");
}

void MainWindow::Save1Click()
{
  Keeper->files.Save();
}

void MainWindow::Copy1Click()
{
  doc.graph().CopySelection();
}

void MainWindow::Paste1Click()
{
  doc.graph().Paste();
  doc.scene().Draw();
}
