// The selection tool buttons and the Open, Save, Copy and Paste commands.

#include <QFile>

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
  if (OpenTextFileDialog1.Execute())
    OpenFile(OpenTextFileDialog1.LocalFileName());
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
  OpenTextFileDialog1.FileName = QFile::decodeName(QByteArray::fromStdString(filename));
  Guard([&] { OpenFile(filename); });
}

void MainWindow::Save1Click()
{
  if (!SaveTextFileDialog1.Execute())
    return;
  WriteGraphFile(doc.graph(), SaveTextFileDialog1.LocalFileName());
  doc.MarkSaved(SaveTextFileDialog1.LocalFileName());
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
