// The main window's exports: the picture as JPEG or on the clipboard, the graph as PDF.
#include <QFileInfo>

#include "GraphS.h"
#include "ImageArea.h"
#include "JpegWriter.h"
#include "PdfExport.h"
#include "PictureExport.h"

void MainWindow::SaveasImage1Click()
{
  if (!SavePictureDialog1.Execute())
    return;
  SaveImageJpeg(Image1->picture, SavePictureDialog1.LocalFileName());
}

void MainWindow::SaveasPDF1Click()
{
  if (!SavePictureDialog2.Execute())
    return;
  // A file that was not written raises, so no viewer is started for it.
  ExportPdf(doc.scene(), SavePictureDialog2.LocalFileName(), Image1->logicalDpiX());
  // The file is there even when nothing can show it: say where it is.
  if (!dialogs.OpenDocument(SavePictureDialog2.FileName))
    dialogs.ShowWarning(this, "Saved \"" + QFileInfo(SavePictureDialog2.FileName).absoluteFilePath() +
                                  "\". No PDF viewer could be started.");
}

void MainWindow::CopyasImage1Click()
{
  CopyPictureToClipboard(Image1->picture);
}
