#include "GraphFile.h"
#include "GraphOutput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "DrawingBox.h"
#include "Family.h"
#include "Formats.h"
#include "Room.h"
#include "GraphLib.h"
#include "GraphML.h"
#include "Image.h"
#include "JpegWriter.h"
#include "PdfExport.h"
#include "Scene.h"
#include "SvgDraw.h"

namespace {

// The window's PDF export at the screen resolution a desktop usually reports.
constexpr double kScreenDpi = 96.0;

std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<OutputFormat> FormatOf(const std::string& filename)
{
  const std::string ext = Lower(std::filesystem::path(filename).extension().string());
  if (ext == ".csv")
    return OutputFormat::GraphFile;
  if (ext == ".graphml")
    return OutputFormat::GraphML;
  if (ext == ".pdf")
    return OutputFormat::Pdf;
  if (ext == ".svg")
    return OutputFormat::Svg;
  if (ext == ".jpg")
    return OutputFormat::Jpeg;
  if (ext == ".gml")
    return OutputFormat::Gml;
  if (ext == ".dot")
    return OutputFormat::Dot;
  if (ext == ".tex")
    return OutputFormat::Tikz;
  if (ext == ".txt")
    return OutputFormat::EdgesOf;
  return std::nullopt;
}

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

void WriteGraph(Graph& g, const std::string& filename, OutputFormat format, AreaSize area,
                const PictureOptions& o)
{
  if (o.vertexLabels)
    g.appearance.showVertexLabels = true;
  if (o.edgeLabels)
    g.appearance.showEdgeLabels = true;
  switch (format) {
  case OutputFormat::GraphFile:
    return WriteGraphFile(g, filename);
  case OutputFormat::GraphML:
    return SaveGraphML(g, filename);
  case OutputFormat::Gml:
    return ExportGraph(g, filename, GmlFormat());
  case OutputFormat::Dot:
    return ExportGraph(g, filename, DotFormat());
  case OutputFormat::EdgesOf:
    return ExportGraph(g, filename, EdgeListFormat());
  case OutputFormat::Tikz:
    return ExportGraph(g, filename, TikzFormat(), {o.standalone, o.tikzWidth, o.tikzGrid});
  default:
    break;
  }
  g.selection.clear();
  Picture image;
  image.Width = area.width;
  image.Height = area.height;
  // A scene of its own: no start or end vertex, no highlighted edge.
  Scene scene(g);
  scene.picture = &image;
  if (!o.actualSize)
    scene.view = FittedView(g, area, format == OutputFormat::Pdf ? PdfTitleBand(filename, kScreenDpi).second : 0);
  switch (format) {
  case OutputFormat::Pdf:
    return ExportPdf(scene, filename, kScreenDpi, scene.view);
  case OutputFormat::Svg:
    return SaveToSvg(g, filename, area.width, area.height, scene.view);
  case OutputFormat::Jpeg: {
    CheckPictureRoom(g, area);
    // The whole picture painted anew, as the window's full repaint paints it.
    scene.fullRepaint = true;
    scene.Draw();
    return SaveImageJpeg(image, filename);
  }
  default:
    return;
  }
}
