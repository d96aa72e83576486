// The selection tool buttons and the Open, Save, Copy and Paste commands.

#include <QFile>

#include "GraphFile.h"
#include "GraphS.h"

void MainWindow::SpeedButton1Click()
{
  G->SelectAll();
  scene->Draw();
}

void MainWindow::SpeedButton2Click()
{
  G->InvertSelection();
  scene->Draw();
}

void MainWindow::SpeedButton3Click()
{
  G->MakeClique();
  scene->Draw();
}

void MainWindow::SpeedButton4Click()
{
  G->MakeStable();
  scene->Draw();
}

void MainWindow::SpeedButton5Click()
{
  G->Complement();
  scene->Draw();
}

void MainWindow::SpeedButton6Click()
{
  scene->DeleteSelected();
  scene->Draw();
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
  loaded.config = G->config;
  ReadGraphFile(loaded, filename);

  G->SelectAll();
  scene->DeleteSelected();
  G->config = loaded.config;
  G->vertices = std::move(loaded.vertices);
  G->edges = std::move(loaded.edges);
  scene->Draw();
}

void MainWindow::OpenAtStart(const std::string& filename)
{
  CreateGraph();
  OpenTextFileDialog1.FileName = QFile::decodeName(QByteArray::fromStdString(filename));
  Guard([&] { OpenFile(filename); });
}

void MainWindow::Save1Click()
{
  if (SaveTextFileDialog1.Execute())
    WriteGraphFile(*G, SaveTextFileDialog1.LocalFileName());
}

void MainWindow::Copy1Click()
{
  G->CopySelection();
}

void MainWindow::Paste1Click()
{
  G->Paste();
  scene->Draw();
}
