/*
 * Hands the graph or its picture to a writer for another program. A handler that saves to a file
 * first runs a member dialog and returns with nothing written when the user cancels. JPEG and the
 * clipboard take the drawing area's picture, the other exports the document's scene or graph. Both
 * PDF handlers share one dialog, and ShowPdf reads the chosen name back from it.
 */
#include "ui/ExportActions.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include "editor/Document.h"
#include "formats/Formats.h"
#include "formats/GraphML.h"
#include "paint/PdfExport.h"
#include "paint/SvgDraw.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"
#include "ui/DrawingArea.h"
#include "ui/WindowHost.h"

ExportActions::ExportActions(Document& document, Dialogs& answers, QWidget& owner, DrawingArea& area)
    : doc(document), dialogs(answers), window(owner), drawingArea(area),
      jpegDialog(answers, &owner, FileDialog::Save, {"JPEG Image File (*.jpg)", "jpg"}),
      pdfDialog(answers, &owner, FileDialog::Save, {"PDF (Vector Graphics) File (*.pdf)", "pdf"}),
      svgDialog(answers, &owner, FileDialog::Save, {"SVG (Vector Graphics) File (*.svg)", "svg"}),
      graphMLDialog(answers, &owner, FileDialog::Save, {"GraphML File (*.graphml)", "graphml"})
{}

void ExportActions::onSaveImage()
{
  if (!jpegDialog.Execute())
    return;
  SaveImageJpeg(drawingArea.picture, jpegDialog.LocalFileName());
}

void ExportActions::onSavePdf()
{
  if (!pdfDialog.Execute())
    return;
  // A file that was not written raises, so no viewer is started for it.
  ExportPdf(doc.scene(), pdfDialog.LocalFileName(), drawingArea.logicalDpiX());
  ShowPdf();
}

void ExportActions::onSaveFittedPdf()
{
  if (!pdfDialog.Execute())
    return;
  ExportPdfFitted(doc.graph(), pdfDialog.LocalFileName(), drawingArea.logicalDpiX(), FittedMargin);
  ShowPdf();
}

// The message is built before the viewer is tried and copied into the callback, so it names this
// file even if the dialog is given another name meanwhile.
void ExportActions::ShowPdf()
{
  // The file is there even when nothing can show it: say where it is.
  const QString message =
      "Saved \"" + QFileInfo(pdfDialog.FileName).absoluteFilePath() + "\". No PDF viewer could be started.";
  dialogs.OpenDocument(&window, pdfDialog.FileName, [this, message] { dialogs.ShowWarning(&window, message); });
}

void ExportActions::onSaveSvg()
{
  if (!svgDialog.Execute())
    return;
  SaveToSvg(doc.graph(), svgDialog.LocalFileName(), drawingArea.width(), drawingArea.height());
}

void ExportActions::onSaveFittedSvg()
{
  if (!svgDialog.Execute())
    return;
  ExportSvgFitted(doc.graph(), svgDialog.LocalFileName(), FittedMargin);
}

void ExportActions::AddFittedItems(QMenu& menu, WindowHost& host)
{
  // Right after "Save as SVG", or at the end of a menu without it.
  const QList<QAction*> items = menu.actions();
  QAction* before = nullptr;
  // Stops one short of the end because items[i + 1] must exist. With the actions Image, SVG, Quit,
  // i = 1 puts the new items before Quit; with SVG last, before stays null and insertAction
  // appends, which is again right after SVG.
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (items[i]->objectName() == "saveSvgAction")
      before = items[i + 1];
  const auto item = [&](const char* name, const char* caption, void (ExportActions::*handler)()) {
    auto* a = new QAction(caption, &menu);
    a->setObjectName(name);
    menu.insertAction(before, a);
    // The menu as context ends the connection when it is destroyed; this and host are held by
    // address and must live as long as the menu.
    QObject::connect(a, &QAction::triggered, &menu,
                     [this, &host, handler, caption] { host.Guard([this, handler] { (this->*handler)(); }, caption); });
  };
  item("saveFittedPdfAction", "Save Fitted PDF", &ExportActions::onSaveFittedPdf);
  item("saveFittedSvgAction", "Save Fitted SVG", &ExportActions::onSaveFittedSvg);
}

// A cancelled dialog gives the same empty text as an export that lost nothing.
std::string ExportActions::onExportGraphML()
{
  if (!graphMLDialog.Execute())
    return "";
  ExportGraph(doc.graph(), graphMLDialog.LocalFileName(), GraphMLFormat());
  return ExportNote(GraphMLFormat(), doc.graph());
}

void ExportActions::onCopyImage() { CopyPictureToClipboard(drawingArea.picture); }

QImage PictureImage(Picture& image)
{
  image.canvas();  // makes the white picture if nothing has been painted yet
  // Only borrows the picture's memory. The conversion below allocates its own pixels, so the
  // result stays valid when the picture is repainted or resized.
  const QImage view(image.Data(), image.PictureWidth(), image.PictureHeight(), image.Stride(),
                    QImage::Format_ARGB32_Premultiplied);
  // The picture is opaque; a plain RGB copy pastes the same everywhere.
  return view.convertToFormat(QImage::Format_RGB32);
}

void CopyPictureToClipboard(Picture& image) { QGuiApplication::clipboard()->setImage(PictureImage(image)); }
