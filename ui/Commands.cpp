// The selection tool buttons and the Open, Save, Copy and Paste commands.

#include <QFile>

#include "GraphS.h"

void TNodwrightMain::SpeedButton1Click()
{
  G->SelectAll();
  G->Draw();
}

void TNodwrightMain::SpeedButton2Click()
{
  G->SelectInv();
  G->Draw();
}

void TNodwrightMain::SpeedButton3Click()
{
  G->SelectToQ();
  G->Draw();
}

void TNodwrightMain::SpeedButton4Click()
{
  G->SelectToS();
  G->Draw();
}

void TNodwrightMain::SpeedButton5Click()
{
  G->SelectToC();
  G->Draw();
}

void TNodwrightMain::SpeedButton6Click()
{
  G->SelectToEmpty();
  G->Draw();
}

void TNodwrightMain::Open1Click()
{
  if (OpenTextFileDialog1.Execute())
    OpenFile(OpenTextFileDialog1.LocalFileName());
}

void TNodwrightMain::OpenFile(const std::string& filename)
{
  // The whole file is read into a scratch graph first, so that a file that cannot
  // be read or holds a bad line leaves the current graph as it was. The scratch
  // graph starts from the current settings: those the file lacks are kept. It
  // has no picture, so nothing is painted until the file has been taken over.
  TGraph loaded;
  loaded.config = G->config;
  loaded.load(filename);

  G->SelectAll();
  G->SelectToEmpty();
  G->config = loaded.config;
  G->vertices = std::move(loaded.vertices);
  G->edges = std::move(loaded.edges);
  G->Draw();
}

void TNodwrightMain::OpenAtStart(const std::string& filename)
{
  CreateGraph();
  OpenTextFileDialog1.FileName = QFile::decodeName(QByteArray::fromStdString(filename));
  Guard([&] { OpenFile(filename); });
}

void TNodwrightMain::Save1Click()
{
  if (SaveTextFileDialog1.Execute())
    G->save(SaveTextFileDialog1.LocalFileName());
}

void TNodwrightMain::Copy1Click()
{
  G->toClipboard();
}

void TNodwrightMain::Paste1Click()
{
  G->fromClipboard();
  G->Draw();
}
