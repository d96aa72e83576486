// The exports of the menu: the picture as JPEG or on the clipboard ("Save as
// Image", "Copy as Image": they show the view), the drawing as PDF or SVG in
// graph units (the drawing area's size, or the whole graph fitted), the graph
// as GraphML.
#pragma once

#include <QImage>
#include <string>

#include "ui/Dialogs.h"

class Document;
class DrawingArea;
class Picture;
class QMenu;
class QWidget;
class WindowHost;

class ExportActions {
public:
  // Asks with the window's dialogs; the area is the one that shows the document.
  ExportActions(Document& doc, Dialogs& dialogs, QWidget& window, DrawingArea& area);

  void onSaveImage();
  void onSavePdf();
  void onSaveSvg();
  // The whole graph on a page of its own size, whatever the view.
  void onSaveFittedPdf();
  void onSaveFittedSvg();
  // What the file lacks of the graph ("GraphML cannot keep the vertex styles"); "" for nothing.
  std::string onExportGraphML();
  void onCopyImage();

  // "Save Fitted PDF" and "Save Fitted SVG" after the menu's "Save as SVG",
  // each run as a step of the host named by its caption.
  void AddFittedItems(QMenu& menu, WindowHost& host);

  // Graph units around the vertices' discs in a fitted export.
  static constexpr double FittedMargin = 20.0;

private:
  Document& doc;
  Dialogs& dialogs;
  QWidget& window;
  DrawingArea& drawingArea;
  FileDialog jpegDialog;
  FileDialog pdfDialog;
  FileDialog svgDialog;
  FileDialog graphMLDialog;

  // Shows a PDF just written; says where it is when no viewer starts.
  void ShowPdf();
};

// An independent copy of the picture as last painted; a picture not yet made
// is made first, white at the control's size.
QImage PictureImage(Picture& image);

// Replaces the system clipboard's content with a copy of the picture.
void CopyPictureToClipboard(Picture& image);
