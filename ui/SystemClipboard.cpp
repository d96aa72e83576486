/*
 * Offers a part of a graph to the system clipboard in several formats at once and reads graph text
 * back. Each object draws a random identifier when it is made and attaches it to what it puts
 * there, which is how it later recognises its own copy. Reading prefers the program's own format
 * and falls back to plain text. A separate function builds the part from the graph's internal
 * clipboard lists.
 */
#include "ui/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <memory>

#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "model/Graph.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "render/Picture.h"
#include "ui/ExportActions.h"

namespace {

// Marks a copy with the window that made it.
constexpr const char* kOwnerMime = "application/x-nodwright-owner";
constexpr const char* kGraphMLMime = "application/graphml+xml";
constexpr const char* kTikzMime = "text/x-tex";
// The picture's longer side at most, in pixels: a huge selection is drawn smaller.
constexpr double kMostPixels = 4096;

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// The whole part on a picture of its own fitted size, as the fitted exports draw it.
QImage PartImage(Graph& part)
{
  const Rect page = FittedPage(part, ExportActions::FittedMargin);
  // The zoom never enlarges: a page of 8192 by 2048 gets 0.5 and becomes 4096 by 1024 pixels,
  // while a smaller page stays at 1.
  const double zoom = std::min(1.0, kMostPixels / std::max(page.Width(), page.Height()));
  Picture picture;
  // Rounded up so the last partial pixel is not cut off, and at least 1 so the picture is never
  // empty.
  picture.Width = std::max(1, static_cast<int>(std::ceil(page.Width() * zoom)));
  picture.Height = std::max(1, static_cast<int>(std::ceil(page.Height() * zoom)));
  Scene scene(part);
  scene.picture = &picture;
  scene.view.SetZoom(zoom);
  scene.view.SetPan(page.left, page.top);
  scene.Draw();
  return PictureImage(picture);
}

}  // namespace

SystemClipboard::SystemClipboard() : owner(QUuid::createUuid().toByteArray()) {}

void SystemClipboard::Put(Graph& part)
{
  auto data = std::make_unique<QMimeData>();
  data->setData(kOwnerMime, owner);
  data->setData(kGraphMime, Bytes(GraphFileText(part)));
  // GraphML as the plain text too: text editors and notebooks take that.
  const QByteArray graphML = Bytes(GraphMLText(part));
  data->setData(kGraphMLMime, graphML);
  data->setText(QString::fromUtf8(graphML));
  data->setData(kTikzMime, Bytes(TikzFormat().write(part, {})));
  if (part.vertices.size() > 0)
    data->setImageData(PartImage(part));
  // The clipboard takes ownership of the data, so the pointer is released and not deleted here.
  QGuiApplication::clipboard()->setMimeData(data.release());
}

bool SystemClipboard::HoldsOwnCopy() const
{
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasFormat(kOwnerMime) && data->data(kOwnerMime) == owner;
}

std::optional<std::string> SystemClipboard::GraphText() const
{
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data)
    return std::nullopt;
  if (data->hasFormat(kGraphMime))
    return data->data(kGraphMime).toStdString();
  // Any text is accepted at this point, whether or not it is a graph; the caller has to parse it
  // and deal with failure.
  if (data->hasText())
    return data->text().toStdString();
  return std::nullopt;
}

void ClipboardGraph(const Graph& g, Graph& part)
{
  part.appearance = g.appearance;
  if (!g.clipboardVertices)
    return;
  for (const VertexPtr& v : g.clipboardVertices->vertices) {
    VertexPtr copy = v->clone();
    // The label is copied out first because copy is moved from in the same call that needs it.
    const std::string label = copy->label;
    part.vertices.Add(label, std::move(copy));
  }
  if (g.clipboardEdges) {
    const EdgeList& e = *g.clipboardEdges;
    // The end numbers are passed on unchanged, so they must fit part's own numbering: part should
    // come in empty and take the vertices in the clipboard's order.
    for (size_t k = 0; k < e.sources.size(); ++k)
      part.edges.Add(e.labels[k], e.sources[k], e.targets[k]);
  }
}
