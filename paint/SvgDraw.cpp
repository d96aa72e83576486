// SVG drawing of the graph: the screen's painting without the interaction.
#include "paint/SvgDraw.h"

#include "model/GraphLib.h"
#include "paint/Paint.h"
#include "render/SvgDocument.h"

void DrawSvg(const Graph& g, Canvas& c, const View& view)
{
  c.Dpi(view.Dpi());  // labels scale with the drawing, as on the screen
  PaintEdges(g, c, view);
  PaintVertices(g, c, view);
}

void SaveToSvg(const Graph& g, const std::string& filename, int32_t width, int32_t height)
{
  SaveToSvg(g, filename, width, height, View());
}

void SaveToSvg(const Graph& g, const std::string& filename, int32_t width, int32_t height, const View& view)
{
  SvgDocument doc(filename, width, height);
  DrawSvg(g, doc.canvas(), view);
  // Reached only once the whole graph is drawn; an exception from the drawing skips it.
  doc.Save();
}
