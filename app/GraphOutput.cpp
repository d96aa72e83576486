/*
 * Picks an output format from a file name and writes a graph in it. FormatOf gives nothing for an
 * extension it does not know, so callers settle that before WriteGraph. There the text formats
 * return from the first switch, while PDF, SVG and JPEG go on to share the clearing of the
 * selection, the labels, a picture and a scene. Changes to the selection and the label settings
 * stay in the caller's graph.
 */
#include "GraphFile.h"
#include "GraphOutput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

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

// The unsigned char keeps bytes above 127 from reaching tolower as negative values, which it does
// not allow.
std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<OutputFormat> FormatOf(const std::string& filename)
{
  // Only the last extension counts: "a.tar.PDF" gives ".pdf", and a file named just ".csv" has
  // none.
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

// The sides are widened before multiplying: 32767 x 32767 x 4 is 4,294,705,156, past the range of
// int32_t.
void CheckPictureRoom(const Graph& g, AreaSize area)
{
  // Four bytes a pixel; nothing is added to the lists.
  CheckRoom(g, 0, 0, uint64_t{4} * static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height));
}

void WriteGraph(Graph& g, const std::string& filename, OutputFormat format, AreaSize area,
                bool labels, bool standalone)
{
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
    // Among the text formats, only TikZ heeds labels.
    if (labels) {
      g.config.showVertexLabels = true;
      g.config.showEdgeLabels = true;
    }
    return ExportGraph(g, filename, TikzFormat(), {standalone});
  default:
    break;
  }
  g.selection.clear();
  if (labels) {
    g.config.showVertexLabels = true;
    g.config.showEdgeLabels = true;
  }
  Picture image;
  image.Width = area.width;
  image.Height = area.height;
  // A scene of its own: no start or end vertex, no highlighted edge.
  Scene scene(g);
  scene.picture = &image;
  switch (format) {
  case OutputFormat::Pdf:
    return ExportPdf(scene, filename, kScreenDpi);
  case OutputFormat::Svg:
    return SaveToSvg(g, filename, area.width, area.height);
  case OutputFormat::Jpeg: {
    // Made for JPEG alone, the one format here that calls Draw to fill the picture's pixels.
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
