// The exports of the menu: the picture as JPEG or on the clipboard ("Save as
// Image", "Copy as Image"), the drawing as PDF or SVG, the graph as GraphML.
#pragma once

#include <QImage>

#include "Dialogs.h"

class Document;
class DrawingArea;
class Picture;
class QWidget;

class ExportActions {
public:
  // Asks with the window's dialogs; the area is the one that shows the document.
  ExportActions(Document& doc, Dialogs& dialogs, QWidget& window, DrawingArea& area);

  void onSaveImage();
  void onSavePdf();
  void onSaveSvg();
  void onExportGraphML();
  void onCopyImage();

private:
  Document& doc;
  Dialogs& dialogs;
  QWidget& window;
  DrawingArea& drawingArea;
  FileDialog jpegDialog;
  FileDialog pdfDialog;
  FileDialog svgDialog;
  FileDialog graphMLDialog;
};

// An independent copy of the picture as last painted; a picture not yet made
// is made first, white at the control's size.
QImage PictureImage(Picture& image);

// Replaces the system clipboard's content with a copy of the picture.
void CopyPictureToClipboard(Picture& image);
