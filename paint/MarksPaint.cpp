/*
 * Draws marks in three passes, edges, vertices, then texts, so that later ones cover earlier ones.
 * Marks belong to graph elements by index, and each pass ends with the shorter of the two lists,
 * so either may be longer. Positions go through the view, and widths and radii come from the look
 * scaled for it.
 */
#include "paint/MarksPaint.h"

#include "paint/Painting.h"
#include "paint/View.h"
#include "render/Canvas.h"

using namespace painting;

void PaintMarks(Canvas& c, const Graph& g, const View& view, const Marks& marks, double dpi)
{
  c.Dpi(dpi > 0 ? dpi : view.Dpi());
  const Appearance look = ScreenLook(g.appearance, view);
  const auto& vs = g.vertices.vertices;
  const size_t n = vs.size();
  const int32_t m = g.edges.size();
  const int32_t wide = std::max<int32_t>(3, 2 * look.edgeWidth);
  for (int32_t k = 0; k < m && static_cast<size_t>(k) < marks.edges.size(); ++k) {
    const MarkCell& cell = marks.edges[static_cast<size_t>(k)];
    // The ends are checked before they index vs below.
    if (!Shows(cell) || !g.edges.EndsAreVertices(static_cast<size_t>(k), g.vertices.size()))
      continue;
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    const auto a = At(view, *vs[static_cast<size_t>(s)]), z = At(view, *vs[static_cast<size_t>(t)]);
    c.PenColor(cell.colour >= 0 ? MarkFill(cell) : MarkLine(cell));
    // Half as wide for these two marks: 3 becomes 1, 8 becomes 4.
    c.PenWidth(cell.mark == Mark::Refused || cell.mark == Mark::Considered ? std::max(1, wide / 2) : wide);
    c.MoveTo(a.first, a.second);
    c.LineTo(z.first, z.second);
  }
  const int32_t r = look.vertexSize;
  const size_t shown = std::min(n, marks.vertices.size());
  for (size_t i = 0; i < shown; ++i) {
    const MarkCell& cell = marks.vertices[i];
    if (!Shows(cell))
      continue;
    c.PenColor(MarkLine(cell));
    c.BrushColor(MarkFill(cell));
    c.PenWidth(std::max(1, r / 2));
    // A radius r of 8 gives a ring of radius 10 with a pen 4 wide.
    VertexCircle(c, view, *vs[i], r + std::max(1, r / 4));
  }
  c.FontSize(g.appearance.fontSize);
  c.BrushColor(0x00C0FFFF);  // pale yellow behind the texts
  c.PenColor(0);
  const size_t texts = std::min(n, marks.texts.size());
  for (size_t i = 0; i < texts; ++i) {
    if (marks.texts[i].empty())
      continue;
    const auto p = At(view, *vs[i]);
    // Added in 64 bits and then clamped, as a far off vertex could overflow int32_t.
    c.TextOut(Clamp32(int64_t{p.first} + r), Clamp32(int64_t{p.second} + r), marks.texts[i]);
  }
}
