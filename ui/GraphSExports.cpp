// The main window's exports: the picture as JPEG or on the clipboard, the graph as PDF.
#include "GraphS.h"
#include "ImageArea.h"
#include "JpegWriter.h"
#include "PdfExport.h"
#include "PictureExport.h"

void TNodwrightMain::SaveasImage1Click()
{
  if (!SavePictureDialog1.Execute())
    return;
  SaveImageJpeg(Image1->Picture, SavePictureDialog1.FileName.toStdString());
}

void TNodwrightMain::SaveasPDF1Click()
{
  if (!SavePictureDialog2.Execute() || !G)
    return;
  const QString name = SavePictureDialog2.FileName;
  // A file that was not written raises, so no viewer is started for it.
  ExportPdf(*G, name.toStdString(), Image1->logicalDpiX());
  Dialogs.OpenDocument(name);
}

void TNodwrightMain::CopyasImage1Click()
{
  CopyPictureToClipboard(Image1->Picture);
}
