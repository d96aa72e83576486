// The cached painter's painting jobs: edges into their layers, and the
// composition of the picture from the layers, vertices, marks and selection.
#include <algorithm>
#include <cmath>

#include "GraphLib.h"
#include "Image.h"
#include "Inks.h"
#include "PaintParts.h"
#include "Painter.h"
#include "Painting.h"
#include "Scene.h"

using namespace painting;

void Painter::PaintEdges(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic,
                          const std::vector<int32_t>* only, bool inked)
{
  const Appearance& c = look;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  const int64_t reach = Reach(c.edgeWidth);
  const bool narrow = StrokeWidth(c.edgeWidth) <= 400;  // wider lines are cut to the picture by the canvas itself
  if (inked)
    MakeLines(g, where, only);
  MakeEdgeBoxes(g);
  ForBands(*pool, layer, works, where, [&](Band& band, int b, const Area& box) {
    if (fromStatic)
      band.Copy(*edgesStatic->bands[static_cast<size_t>(b)], box.boxes);
    else
      FillBackground(band, box);
    Canvas& cv = band.canvas;
    auto one = [&](int32_t k) {
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      if (s < 0 || s >= n || t < 0 || t >= n)
        return;
      if (!fromStatic && hasStatic && (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]) &&
          &layer == edgesStatic.get())
        return;
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      Span hit;
      // (Edge k's line lies under the label covers from k + 1 on, its label under those above it.)
      if (box.LineSpan(a.first, a.second, z.first, z.second, reach + 1, hit, k)) {
        if (const Ink* ink = inked ? inks->Line(k, a, z) : nullptr) {
          Blend(band, *ink, 0, 0, c.edgeColor, box.boxes);
        } else {
          cv.PenColor(c.edgeColor);
          cv.PenWidth(c.edgeWidth);
          cv.MoveTo(a.first, a.second);
          // Only the part near the boxes it touches is stroked. Cutting rows off
          // changes no pixel; a cut at a left or right side is kept far enough
          // from the boxes for the line's pixels there to stay (see CutSpread).
          const double margin = narrow ? CutSpread(a, z, c.edgeWidth) : INFINITY;
          // (No cut at all but the guard columns' for lines too level to keep one away.)
          const int64_t side = margin < static_cast<double>(lw) ? static_cast<int64_t>(margin) + 1 : int64_t{INT32_MAX};
          band.ClipBox(hit.l - side, hit.t, hit.r + side, hit.b);
          cv.LineTo(z.first, z.second);
          band.Unclip();
        }
      }
      if (c.showEdgeLabels && elabel[static_cast<size_t>(k)].first > 0) {  // an empty label paints nothing
        const auto [x, y] = mid[static_cast<size_t>(k)];
        if (LabelHere(box, x, y, elabel[static_cast<size_t>(k)], k + 1) &&
            !inks->Label(band, box, x, y, elabel[static_cast<size_t>(k)], g.edges.ids[static_cast<size_t>(k)], White)) {
          cv.BrushColor(White);
          cv.FontSize(c.fontSize);
          cv.TextOut(x, y, g.edges.ids[static_cast<size_t>(k)]);
        }
      }
    };
    auto near = [&](int32_t k) {
      const EdgeBox& e = edgeBoxes[static_cast<size_t>(k)];
      return e.l < box.right && e.r > box.left && e.t < box.bottom && e.b > box.top;
    };
    if (only) {
      for (int32_t k : *only)
        if (near(k))
          one(k);
    } else {
      for (int32_t k = 0; k < m; ++k)
        if (near(k))
          one(k);
    }
  });
  inks->Keep();
}

void Painter::FillBackground(Band& band, const Area& box) const
{
  band.Fill(box.boxes, White);
  // The grid's lines that cross the box, as whole pixels.
  const auto& cols = gridLines.columns;
  for (auto x = std::lower_bound(cols.begin(), cols.end(), box.left); x != cols.end() && *x < box.right; ++x)
    Fill(band, *x, box.top, int64_t{*x} + 1, box.bottom, GridLines::Color, box.boxes);
  const auto& rows = gridLines.rows;
  for (auto y = std::lower_bound(rows.begin(), rows.end(), box.top); y != rows.end() && *y < box.bottom; ++y)
    Fill(band, box.left, *y, box.right, int64_t{*y} + 1, GridLines::Color, box.boxes);
}

void Painter::MakeEdgeBoxes(const Graph& g)
{
  if (edgeBoxesMade)
    return;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  // A pixel more than the tests of the line and the label take, all round.
  const int64_t reach = Reach(look.edgeWidth) + 2;
  const bool labels = look.showEdgeLabels && elabel.size() == static_cast<size_t>(m);
  edgeBoxes.resize(static_cast<size_t>(m));
  constexpr int32_t Chunk = 4096;
  pool->Run((m + Chunk - 1) / Chunk, [&](int u, int) {
    for (int32_t k = u * Chunk; k < std::min(m, (u + 1) * Chunk); ++k) {
      EdgeBox& e = edgeBoxes[static_cast<size_t>(k)];
      e = EdgeBox{};
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      if (s < 0 || s >= n || t < 0 || t >= n)
        continue;
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      Span box{std::min(a.first, z.first) - reach, std::min(a.second, z.second) - reach,
               std::max(a.first, z.first) + reach + 1, std::max(a.second, z.second) + reach + 1};
      if (labels && elabel[static_cast<size_t>(k)].first > 0) {
        const auto [x, y] = mid[static_cast<size_t>(k)];
        const Span l = LabelInk(x, y, elabel[static_cast<size_t>(k)]);
        box = {std::min(box.l, l.l - 1), std::min(box.t, l.t - 1), std::max(box.r, l.r + 1), std::max(box.b, l.b + 1)};
      }
      e = {Clamp32(box.l), Clamp32(box.t), Clamp32(box.r), Clamp32(box.b)};
    }
  });
  edgeBoxesMade = true;
}

void Painter::MakeLines(const Graph& g, const Tiles& where, const std::vector<int32_t>* only)
{
  const int32_t n = g.vertices.size(), m = g.edges.size();
  const int64_t reach = Reach(look.edgeWidth);
  inks->Lines(m, look.edgeWidth, lw, lh, works[0]->guard);
  const int32_t count = only ? static_cast<int32_t>(only->size()) : m;
  const Span bounds = where.Bounds();
  constexpr int32_t Chunk = 32;
  pool->Run((count + Chunk - 1) / Chunk, [&](int u, int thread) {
    for (int32_t i = u * Chunk; i < std::min(count, (u + 1) * Chunk); ++i) {
      const int32_t k = only ? (*only)[static_cast<size_t>(i)] : i;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      if (s < 0 || s >= n || t < 0 || t >= n)
        continue;
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      Span hit;
      if (!inks->Line(k, a, z) && where.LineSpan(a.first, a.second, z.first, z.second, reach + 1, bounds, hit, k))
        inks->MakeLine(thread, k, a, z);
    }
  });
}

void Painter::MarkVertex(Tiles& t, const Graph&, int32_t i, Pos p, int32_t level) const
{
  const int32_t r = look.vertexSize;
  const int64_t reach = int64_t{r} + Reach(r);
  t.Box(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  if (look.showVertexLabels && i >= 0 && static_cast<size_t>(i) < vlabel.size()) {
    MarkLabel(t, Clamp32(int64_t{p.first} + r), Clamp32(int64_t{p.second} - r), vlabel[static_cast<size_t>(i)], level);
  }
}

// Vertices with their labels in list order, then (after what between paints)
// the selected vertices in selection order, as far as they touch the box.
template <class F>
void DrawTop(Band& band, Inks& inks, const Graph& g, const Appearance& c, const std::vector<Pos>& px, const Area& box,
             const std::vector<std::pair<int32_t, int32_t>>& vlabel, F&& between)
{
  Canvas& cv = band.canvas;
  auto circle = [&](Pos p) {
    if (!inks.Circle(band, box, p.first, p.second, cv.BrushColor(), cv.PenColor()))
      Circle(cv, p.first, p.second, c.vertexSize);
  };
  const int32_t r = c.vertexSize;
  const int64_t reach = int64_t{r} + int64_t{StrokeWidth(r)} / 2 + 3;
  auto hits = [&](Pos p, int32_t level) {
    return box.Hits(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  };
  const int32_t n = g.vertices.size();
  cv.PenColor(c.vertexOutlineColor);
  cv.BrushColor(c.vertexFillColor);
  cv.PenWidth(r);
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    const Pos p = px[i];
    const int64_t lx = Clamp32(int64_t{p.first} + r), ly = Clamp32(int64_t{p.second} - r);
    const auto level = static_cast<int32_t>(i) + 1;
    const bool label = c.showVertexLabels && LabelHere(box, lx, ly, vlabel[i], level);
    if (!label && !hits(p, level))
      continue;
    circle(p);
    if (c.showVertexLabels && !inks.Label(band, box, lx, ly, vlabel[i], vs[i]->id, cv.BrushColor())) {
      cv.FontSize(c.fontSize);
      cv.TextOut(static_cast<int32_t>(lx), static_cast<int32_t>(ly), vs[i]->id);
    }
  }
  between(hits, circle);
  cv.PenColor(c.selectedOutlineColor);
  cv.BrushColor(c.selectedFillColor);
  cv.PenWidth(r);
  int32_t level = n + 3;
  for (int32_t k : g.selection) {
    ++level;
    if (k < 0 || k >= n)
      continue;
    const Pos p = px[static_cast<size_t>(k)];
    if (hits(p, level - 1))
      circle(p);
  }
}

void Painter::Compose(const Scene& sc, const Tiles& where)
{
  const Graph& g = sc.graph;
  const Appearance& c = look;
  const int32_t r = c.vertexSize;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  bool hasH = false;
  Pos hu{}, hw{};
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (s >= 0 && s < n && t >= 0 && t < n) {
      hasH = true;
      hu = At(view, *g.vertices.vertices[static_cast<size_t>(s)]);
      hw = At(view, *g.vertices.vertices[static_cast<size_t>(t)]);
    }
  }
  ForBands(*pool, *picture, works, where, [&](Band& band, int b, const Area& box) {
    band.Copy(*edgesAll->bands[static_cast<size_t>(b)], box.boxes);
    Canvas& cv = band.canvas;
    if (hasH) {
      cv.PenColor(Red);
      cv.PenWidth(Clamp32(int64_t{2} * c.edgeWidth));
      cv.MoveTo(hu.first, hu.second);
      cv.LineTo(hw.first, hw.second);
    }
    auto ends = [&](auto&& hits, auto&& circle) {
      cv.PenWidth(r);
      if (sc.startVertex && hits(At(view, *sc.startVertex), n + 1)) {
        cv.PenColor(c.startOutlineColor);
        cv.BrushColor(c.startFillColor);
        circle(At(view, *sc.startVertex));
      }
      if (sc.hoverVertex && hits(At(view, *sc.hoverVertex), n + 2)) {
        cv.PenColor(c.endOutlineColor);
        cv.BrushColor(c.endFillColor);
        circle(At(view, *sc.hoverVertex));
      }
    };
    // Each element drawn or blended from its ink onto the picture, not laid
    // over as a layer: blending a layer rounds otherwise.
    DrawTop(band, *inks, g, c, px, box, vlabel, ends);
  });
  inks->Keep();
}

void Painter::Covers(const Scene& sc, Tiles& dirty) const
{
  const Graph& g = sc.graph;
  const int32_t r = look.vertexSize;
  const auto& vs = g.vertices.vertices;
  const auto n = static_cast<int32_t>(vs.size());
  // A vertex's label is a box filled opaquely with the vertex's brush, over its circle.
  if (look.showVertexLabels)
    for (int32_t i = 0; i < n; ++i) {
      const auto [w, h] = vlabel[static_cast<size_t>(i)];
      if (w < Tiles::Size || h < Tiles::Size)
        continue;
      const int64_t x = Clamp32(int64_t{px[static_cast<size_t>(i)].first} + r);
      const int64_t y = Clamp32(int64_t{px[static_cast<size_t>(i)].second} - r);
      dirty.CoverBox(x, y, x + w, y + h, i + 1);
    }
  // A circle is opaque out to its outline's outer edge but for the antialiased
  // rim, when the outline is wide enough to hide the fill's rim under it.
  if (r < 8) {
    dirty.Settle();
    return;
  }
  const int64_t radius = int64_t{r} + r / 2 - 2;
  for (int32_t i = 0; i < n; ++i)
    dirty.Cover(px[static_cast<size_t>(i)].first, px[static_cast<size_t>(i)].second, radius, i + 1);
  if (sc.startVertex) {
    const Pos p = At(view, *sc.startVertex);
    dirty.Cover(p.first, p.second, radius, n + 1);
  }
  if (sc.hoverVertex) {
    const Pos p = At(view, *sc.hoverVertex);
    dirty.Cover(p.first, p.second, radius, n + 2);
  }
  int32_t level = n + 3;
  for (int32_t k : g.selection) {
    if (k >= 0 && k < n)
      dirty.Cover(px[static_cast<size_t>(k)].first, px[static_cast<size_t>(k)].second, radius, level);
    ++level;
  }
  dirty.Settle();
}
