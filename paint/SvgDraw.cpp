// SVG drawing of the graph: the screen's painting without the interaction.
#include "SvgDraw.h"

#include "GraphLib.h"
#include "Paint.h"
#include "SvgDocument.h"

void DrawSvg(const Graph& g, Canvas& c)
{
  PaintEdges(g, c);
  PaintVertices(g, c);
}

void SaveToSvg(const Graph& g, const std::string& filename, int32_t width, int32_t height)
{
  SvgDocument doc(filename, width, height);
  DrawSvg(g, doc.canvas());
  doc.Save();
}
