#include "GraphOutput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Family.h"
#include "Formats.h"
#include "GraphLib.h"
#include "GraphML.h"
#include "Image.h"
#include "JpegWriter.h"
#include "PdfExport.h"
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

// g draws into image while this lives, and into nothing afterwards.
class TDrawOn {
public:
  TDrawOn(TGraph& graph, TImage& image) : g(graph), before(graph.Image) { g.Image = &image; }
  ~TDrawOn() { g.Image = before; }
  TDrawOn(const TDrawOn&) = delete;
  TDrawOn& operator=(const TDrawOn&) = delete;

private:
  TGraph& g;
  TImage* before;
};

}  // namespace

std::optional<TOutputFormat> FormatOf(const std::string& filename)
{
  const std::string ext = Lower(std::filesystem::path(filename).extension().string());
  if (ext == ".csv")
    return TOutputFormat::GraphFile;
  if (ext == ".graphml")
    return TOutputFormat::GraphML;
  if (ext == ".pdf")
    return TOutputFormat::Pdf;
  if (ext == ".svg")
    return TOutputFormat::Svg;
  if (ext == ".jpg")
    return TOutputFormat::Jpeg;
  if (ext == ".gml")
    return TOutputFormat::Gml;
  if (ext == ".dot")
    return TOutputFormat::Dot;
  if (ext == ".tex")
    return TOutputFormat::Tikz;
  if (ext == ".txt")
    return TOutputFormat::EdgeList;
  return std::nullopt;
}

void CheckPictureRoom(const TGraph& g, TDrawingArea area)
{
  // Four bytes a pixel; nothing is added to the lists.
  CheckRoom(g, 0, 0, uint64_t{4} * static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height));
}

void WriteGraph(TGraph& g, const std::string& filename, TOutputFormat format, TDrawingArea area,
                bool labels, bool standalone)
{
  switch (format) {
  case TOutputFormat::GraphFile:
    return g.save(filename);
  case TOutputFormat::GraphML:
    return SaveGraphML(g, filename);
  case TOutputFormat::Gml:
    return ExportGraph(g, filename, GmlFormat());
  case TOutputFormat::Dot:
    return ExportGraph(g, filename, DotFormat());
  case TOutputFormat::EdgeList:
    return ExportGraph(g, filename, EdgeListFormat());
  case TOutputFormat::Tikz:
    if (labels) {
      g.config.showvertexlabels = true;
      g.config.showedgelabels = true;
    }
    return ExportGraph(g, filename, TikzFormat(), {standalone});
  default:
    break;
  }
  g.vertexSelection.clear();
  g.initvertex = nullptr;
  g.finalvertex = nullptr;
  g.SelectedEdge = -1;
  if (labels) {
    g.config.showvertexlabels = true;
    g.config.showedgelabels = true;
  }
  TImage image;
  image.Width = area.width;
  image.Height = area.height;
  TDrawOn drawing(g, image);
  switch (format) {
  case TOutputFormat::Pdf:
    return ExportPdf(g, filename, kScreenDpi);
  case TOutputFormat::Svg:
    return SaveToSvg(g, filename, area.width, area.height);
  case TOutputFormat::Jpeg: {
    CheckPictureRoom(g, area);
    // The whole picture painted anew, as the window's full repaint paints it.
    const bool full = g.FullRepaint;
    g.FullRepaint = true;
    g.Draw();
    g.FullRepaint = full;
    return SaveImageJpeg(image, filename);
  }
  default:
    return;
  }
}
