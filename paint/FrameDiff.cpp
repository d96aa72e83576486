// The frame difference: what changed since the last frame shown.
#include "paint/FrameDiff.h"

#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/Layer.h"
#include "render/Picture.h"

using namespace painting;

FrameDiff Painter::Difference(const Scene& sc) const
{
  const Graph& g = sc.graph;
  const size_t n = g.vertices.vertices.size();
  // Drawing on the picture that went neither through Draw nor the overlays.
  const bool foreign = sc.picture->canvas().Painted() != painted;
  FrameDiff d;
  // An algorithm's marks lie over everything: the picture is painted whole while
  // they show and once when they go.
  d.whole = foreign || !last.valid || sc.marks || last.marked || picture->surface != last.surface || lw != last.w ||
            lh != last.h || !SameLook(look, last.cfg) || view.Zoom() != last.view.Zoom() ||
            view.Ratio() != last.view.Ratio() || n != last.pos.size() || g.edges.sources != last.src ||
            g.edges.targets != last.tgt || !SameShownEdgeLabels(g, last.eids) || sc.grid.shown != last.grid.shown ||
            (sc.grid.shown && sc.grid.spacing != last.grid.spacing) || vlook != last.vlook || elook != last.elook;
  for (size_t i = 0; i < n && !d.whole; ++i)
    d.whole = g.vertices.vertices[i]->label != last.vids[i];
  d.panned = view.PanX() != last.view.PanX() || view.PanY() != last.view.PanY();
  return d;
}

std::vector<int32_t> Painter::Moved(const Graph& g) const
{
  std::vector<int32_t> moved;
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i) {
    const Vertex& v = *g.vertices.vertices[i];
    if (At(view, v) != last.pos[i] || (edgeLabelsShow && std::make_pair(v.x, v.y) != last.exact[i]))
      moved.push_back(static_cast<int32_t>(i));
  }
  return moved;
}
