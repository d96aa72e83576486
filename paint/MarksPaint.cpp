#include "MarksPaint.h"

#include "Canvas.h"
#include "Painting.h"
#include "View.h"

using namespace painting;

namespace {

// Colour classes: distinct and light enough for the black texts beside them.
constexpr int32_t kClasses[] = {0x004B4BE6, 0x0048B43C, 0x0019E1FF, 0x00D86343, 0x003182F5, 0x00B41E91,
                                0x00F4D442, 0x00E632F0, 0x0045EFBF, 0x00D4BEFA, 0x00909946, 0x00FFBEDC};

}  // namespace

int32_t MarkFill(const MarkCell& cell)
{
  if (cell.colour >= 0)
    return kClasses[static_cast<size_t>(cell.colour) % std::size(kClasses)];
  switch (cell.mark) {
  case Mark::None: return White;
  case Mark::Visited: return 0x00E0C8A8;     // grey blue
  case Mark::Current: return 0x000080FF;     // orange
  case Mark::Frontier: return 0x0080FFFF;    // yellow
  case Mark::Result: return 0x0040C040;      // green
  case Mark::Refused: return 0x004040E0;     // red
  case Mark::Considered: return 0x00E0A0C0;  // lilac
  }
  return White;
}

int32_t MarkLine(const MarkCell& cell)
{
  switch (cell.mark) {
  case Mark::None: return cell.colour >= 0 ? MarkFill(cell) : 0;
  case Mark::Visited: return 0x00A07850;
  case Mark::Current: return 0x000050C0;
  case Mark::Frontier: return 0x0000A0C0;
  case Mark::Result: return 0x00008000;
  case Mark::Refused: return 0x000000B0;
  case Mark::Considered: return 0x00A06090;
  }
  return 0;
}

void PaintMarks(Canvas& c, const Graph& g, const View& view, const Marks& marks)
{
  c.Dpi(view.Dpi());
  const Appearance look = ScreenLook(g.config, view);
  const auto& vs = g.vertices.vertices;
  const size_t n = vs.size();
  const int32_t m = g.edges.size();
  const int32_t wide = std::max<int32_t>(3, 2 * look.edgeWidth);
  for (int32_t k = 0; k < m && static_cast<size_t>(k) < marks.edges.size(); ++k) {
    const MarkCell& cell = marks.edges[static_cast<size_t>(k)];
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (!Shows(cell) || s < 0 || static_cast<size_t>(s) >= n || t < 0 || static_cast<size_t>(t) >= n)
      continue;
    const auto a = At(view, *vs[static_cast<size_t>(s)]), z = At(view, *vs[static_cast<size_t>(t)]);
    c.PenColor(cell.colour >= 0 ? MarkFill(cell) : MarkLine(cell));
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
    VertexCircle(c, view, *vs[i], r + std::max(1, r / 4));
  }
  c.FontSize(g.config.fontSize);
  c.BrushColor(0x00C0FFFF);  // pale yellow behind the texts
  c.PenColor(0);
  const size_t texts = std::min(n, marks.texts.size());
  for (size_t i = 0; i < texts; ++i) {
    if (marks.texts[i].empty())
      continue;
    const auto p = At(view, *vs[i]);
    c.TextOut(Clamp32(int64_t{p.first} + r), Clamp32(int64_t{p.second} + r), marks.texts[i]);
  }
}
