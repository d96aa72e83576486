#include "app/GraphOutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "formats/Formats.h"
#include "generators/Family.h"
#include "model/GraphLib.h"
#include "model/Room.h"
#include "paint/DrawingBox.h"
#include "paint/PdfExport.h"
#include "paint/Scene.h"
#include "paint/SvgDraw.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"

namespace {

// The window's PDF export at the screen resolution a desktop usually reports.
constexpr double kScreenDpi = 96.0;

constexpr std::pair<std::string_view, PictureKind> kPictures[] = {
    {".pdf", PictureKind::Pdf}, {".svg", PictureKind::Svg}, {".jpg", PictureKind::Jpeg}};

}  // namespace

std::optional<OutputFormat> FormatOf(const std::string& filename)
{
  if (const Format* f = FormatByExtension(filename); f && f->write)
    return OutputFormat{f, PictureKind::None};
  const std::string ext = ExtensionOf(filename);
  for (const auto& [extension, picture] : kPictures)
    if (ext == extension)
      return OutputFormat{nullptr, picture};
  return std::nullopt;
}

// The sides are widened before multiplying: 32767 x 32767 x 4 is 4,294,705,156, past the range of
// int32_t.
void CheckPictureRoom(const Graph& g, AreaSize area)
{
  // Four bytes a pixel; nothing is added to the lists.
  CheckRoom(g, 0, 0, uint64_t{4} * static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height));
}

namespace {

// The view that shows the whole drawing in the area below top: at 100 % and
// centred when it fits with the margin, else zoomed out until it does.
View FittedView(const Graph& g, AreaSize area, double top)
{
  View view;
  const auto box = DrawingBox(g);
  if (!box)
    return view;
  const double height = std::max(area.height - top, 1.0);
  view.Fit(*box, kPictureMargin, area.width, height, 1.0);
  double x = view.PanX(), y = view.PanY() - top / view.Zoom();
  if (view.Zoom() == 1.0) {
    // Whole pixels: the picture is the window's, only moved.
    x = std::round(x);
    y = std::round(y);
  }
  view.SetPan(x, y);
  return view;
}

}  // namespace

void WriteGraph(Graph& g, const std::string& filename, OutputFormat format, AreaSize area, const PictureOptions& o)
{
  if (o.vertexLabels)
    g.appearance.showVertexLabels = true;
  if (o.edgeLabels)
    g.appearance.showEdgeLabels = true;
  if (format.file)
    return ExportGraph(g, filename, *format.file, {o.standalone, o.tikzWidth, o.tikzGrid});
  g.selection.clear();
  Picture image;
  image.Width = area.width;
  image.Height = area.height;
  // A scene of its own: no start or end vertex, no highlighted edge.
  Scene scene(g);
  scene.picture = &image;
  if (!o.actualSize)
    scene.view =
        FittedView(g, area, format.picture == PictureKind::Pdf ? PdfTitleBand(filename, kScreenDpi).second : 0);
  switch (format.picture) {
  case PictureKind::Pdf:
    return ExportPdf(scene, filename, kScreenDpi, scene.view);
  case PictureKind::Svg:
    return SaveToSvg(g, filename, area.width, area.height, scene.view);
  case PictureKind::Jpeg: {
    CheckPictureRoom(g, area);
    // The whole picture painted anew, as the window's full repaint paints it.
    scene.fullRepaint = true;
    scene.Draw();
    return SaveImageJpeg(image, filename);
  }
  case PictureKind::None:
    return;
  }
}
