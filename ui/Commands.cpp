// The selection tool buttons and the Open, Save, Copy and Paste commands.

#include <QFile>

#include "GraphFile.h"
#include "FormatActions.h"
#include "GraphS.h"
#include "WindowFeatures.h"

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
  // Any format Open knows; a file that cannot be read leaves the graph as it was.
  features->formats->Open(filename);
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
