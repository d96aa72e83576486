// The cached painter's painting jobs: edges into their layers, and the
// composition of the picture from the layers, vertices, marks and selection.
#include <algorithm>
#include <cmath>

#include "model/GraphLib.h"
#include "paint/Level.h"
#include "paint/MaskCache.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "paint/Scene.h"
#include "render/Picture.h"

using namespace painting;

// Paints the edges into a layer, composes the picture from the finished edge layer and the
// elements above it, and tells the tiles what opaque vertices hide. PaintEdges prepares edge boxes
// and, where they pay, line masks, then has PaintEdgeRange paint the bands in parallel. Compose
// copies edgesAll, so that layer must be painted first, and draws the highlight, vertices, marks
// and selection over it. The steps share the pixel positions px, the looks and the label sizes,
// which the band threads only read. Levels name the place of an element in the paint order, and
// Covers must use the same ones as the painting.
void Painter::PaintEdges(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic,
                         const std::vector<int32_t>* only, bool masked)
{
  const int32_t n = g.vertices.size(), m = g.edges.size();
  if (masked)
    MakeLines(g, where, only);
  // PaintEdgeRange and the batching below both read the boxes, so they are complete before a band
  // starts.
  MakeEdgeBoxes(g);
  // Repainting every edge, each line is stroked again in every band part it
  // crosses (each stroke paying most of cairo's cost of the whole line): the
  // lines across several bands are rasterized once into masks instead, a
  // batch at a time to hold their memory, and blended into the parts.
  const int32_t rows = lh / std::max(bands, 1) + 1;
  // (Only for a whole picture: for strips and spots, whole-line masks cost more.)
  if (only || fromStatic || masked || bands < 3 || m == 0 || !where.Full()) {
    // A single call for all edges: there are no batch masks, and first is true, so a band not
    // copied from the static layer starts from the background.
    PaintEdgeRange(g, layer, where, fromStatic, only, masked, 0, m, nullptr, true);
  } else {
    masks->Picture(lw, lh, works[0]->guard);
    const Span bounds = where.Bounds();
    std::vector<CoverageMask> batch;
    // A batch ends with the edge that reaches the row limit. With a limit of 1000 and boxes 400
    // rows high it takes three edges, as 800 is still below the limit. For a positive limit it
    // holds at least one edge, so the loop advances.
    for (int32_t from = 0; from < m;) {
      int32_t to = from;
      for (int64_t taken = 0; to < m && taken < maskBatchRows; ++to) {
        const EdgeBox& e = edgeBoxes[static_cast<size_t>(to)];
        taken += std::max<int64_t>(int64_t{e.b} - e.t, 0);  // far boxes overflow int
      }
      // One empty mask per edge of the batch, at k - from. Edges that get no mask below keep the
      // empty one, which tells PaintEdgeRange to stroke them. A unit writes only its own slots, so
      // no lock is needed.
      batch.assign(static_cast<size_t>(to - from), CoverageMask{});
      constexpr int32_t Chunk = 16;
      // The division rounds up: 40 edges make (40 + 15) / 16 = 3 units, of 16, 16 and 8 edges.
      pool->Run((to - from + Chunk - 1) / Chunk, [&](int u, int thread) {
        for (int32_t k = from + u * Chunk; k < std::min(to, from + (u + 1) * Chunk); ++k) {
          const EdgeBox& e = edgeBoxes[static_cast<size_t>(k)];
          const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
          if (int64_t{e.b} - e.t <= rows || !g.edges.EndsAreVertices(static_cast<size_t>(k), n))
            continue;  // (lines within a band's height are stroked there)
          const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
          const int32_t width = WidthOf(static_cast<size_t>(k));
          Span hit;
          if (where.LineSpan(a.first, a.second, z.first, z.second, Reach(width) + 1, bounds, hit,
                             Level::EdgeLine(static_cast<size_t>(k))))
            masks->LineNow(thread, a, z, width, DashAt(static_cast<size_t>(k)), batch[static_cast<size_t>(k - from)]);
        }
      });
      // Run has returned, so the masks are finished. Batches go in index order, and only the one
      // starting at 0 lays the background; later ones paint over what the earlier ones left in the
      // layer.
      PaintEdgeRange(g, layer, where, false, nullptr, false, from, to, &batch, from == 0);
      from = to;
    }
  }
  masks->Keep();
}

// Paints the base of a band box, then its edges one by one, the label of an edge right after its
// line, so a later edge covers an earlier label. With a list in only, that list decides the edges
// and from and to do not limit them. The masks in made are indexed by k - from, so made must
// belong to the same range.
void Painter::PaintEdgeRange(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic,
                             const std::vector<int32_t>* only, bool masked, int32_t from, int32_t to,
                             const std::vector<CoverageMask>* made, bool first)
{
  const Appearance& c = look;
  const int32_t n = g.vertices.size();
  ForBands(*pool, layer, works, where, [&](Band& band, int b, const Area& box) {
    // The static copy wins over first: it already holds the background and the edges that stay
    // put.
    if (fromStatic)
      band.Copy(*edgesStatic->bands[static_cast<size_t>(b)], box.boxes);
    else if (first)
      FillBackground(band, box);
    else
      band.Copy(*layer.bands[static_cast<size_t>(b)], box.boxes);  // the batches before
    Canvas& cv = band.canvas;
    auto one = [&](int32_t k) {
      // This comes before the ends are used as indices, since an end that names no vertex would
      // read outside px and detached.
      if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
        return;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      // While the static layer itself is painted, edges at a detached vertex are left out. A call
      // with fromStatic does not make this test, so it can draw them over the copy.
      if (!fromStatic && hasStatic && (detached[static_cast<size_t>(s)] || detached[static_cast<size_t>(t)]) &&
          &layer == edgesStatic.get())
        return;
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      const int32_t width = WidthOf(static_cast<size_t>(k));
      const int32_t color = elook.empty() ? c.edgeColor : elook[static_cast<size_t>(k)].color;
      Span hit;
      if (box.LineSpan(a.first, a.second, z.first, z.second, Reach(width) + 1, hit,
                       Level::EdgeLine(static_cast<size_t>(k)))) {
        const CoverageMask* mask = masked ? masks->Line(k, a, z, width, DashAt(static_cast<size_t>(k))) : nullptr;
        // The callers pass either masked or made, not both, so the two sources do not compete.
        // With a mask from neither, the line is stroked below.
        if (made && !(*made)[static_cast<size_t>(k - from)].Empty())
          mask = &(*made)[static_cast<size_t>(k - from)];
        if (mask) {
          Blend(band, *mask, 0, 0, color, box.boxes);
        } else {
          const bool dashed = !elook.empty() && elook[static_cast<size_t>(k)].dash != EdgeDash::Solid;
          cv.PenColor(color);
          cv.PenWidth(width);
          // Set for this stroke alone and put back to solid afterwards, because the same canvas
          // goes on to other edges.
          if (dashed)
            cv.PenDash(DashOf(elook[static_cast<size_t>(k)].dash));
          cv.MoveTo(a.first, a.second);
          // Only the part near the boxes it touches is stroked. Cutting rows off
          // changes no pixel; a cut at a left or right side is kept far enough
          // from the boxes for the line's pixels there to stay (see CutSpread).
          // (Wider lines are cut to the picture by the canvas itself.)
          const double margin = StrokeWidth(width) <= 400 ? CutSpread(a, z, width) : INFINITY;
          // (No cut at all but the guard columns' for lines too level to keep one away.)
          const int64_t side = margin < static_cast<double>(lw) ? static_cast<int64_t>(margin) + 1 : int64_t{INT32_MAX};
          // Rows are cut exactly at the hit, sides only beyond the margin: 12.3 gives a side of
          // 13. A margin of the picture's width or more, infinity included, gives INT32_MAX
          // instead, so infinity is never cast to an integer.
          band.ClipBox(hit.l - side, hit.t, hit.r + side, hit.b);
          cv.LineTo(z.first, z.second);
          band.Unclip();
          if (dashed)
            cv.PenDash(LineDash::Solid);
        }
      }
      // Tested apart from the line: the label may lie in this box when the line does not. The text
      // is drawn by the canvas only if the mask cache did not paint it.
      if (ShowsEdgeLabels(c) && elabel[static_cast<size_t>(k)].first > 0) {  // an empty label paints nothing
        const auto [x, y] = mid[static_cast<size_t>(k)];
        if (LabelHere(box, x, y, elabel[static_cast<size_t>(k)], Level::EdgeLabel(static_cast<size_t>(k))) &&
            !masks->Label(band, box, x, y, elabel[static_cast<size_t>(k)], ShownEdgeLabel(g, k), White)) {
          cv.BrushColor(White);
          cv.FontSize(c.fontSize);
          cv.TextOut(x, y, ShownEdgeLabel(g, k));
        }
      }
    };
    // Four comparisons weed out distant edges before the costlier line and label tests. The box
    // takes in the label too, so an edge whose label alone reaches this band is kept.
    auto near = [&](int32_t k) {
      const EdgeBox& e = edgeBoxes[static_cast<size_t>(k)];
      return e.l < box.right && e.r > box.left && e.t < box.bottom && e.b > box.top;
    };
    if (only) {
      // The order of the list is the paint order here, so it decides which of two crossing edges
      // lies on top.
      for (int32_t k : *only)
        if (near(k))
          one(k);
    } else {
      for (int32_t k = from; k < to; ++k)
        if (near(k))
          one(k);
    }
  });
}

void Painter::FillBackground(Band& band, const Area& box) const
{
  band.Fill(box.boxes, background);
  // The grid's lines that cross the box, as whole pixels.
  const auto& cols = gridLines.columns;
  // The columns must be sorted for the search. With columns 0, 50 and 100 and a box from 40 to
  // 100, only 50 is painted, the right side being exclusive. The sum is taken in 64 bits so that
  // it cannot overflow.
  for (auto x = std::lower_bound(cols.begin(), cols.end(), box.left); x != cols.end() && *x < box.right; ++x)
    Fill(band, *x, box.top, int64_t{*x} + 1, box.bottom, GridLines::Color, box.boxes);
  const auto& rows = gridLines.rows;
  for (auto y = std::lower_bound(rows.begin(), rows.end(), box.top); y != rows.end() && *y < box.bottom; ++y)
    Fill(band, box.left, *y, box.right, int64_t{*y} + 1, GridLines::Color, box.boxes);
}

// Works out once, for all bands, the pixel box of each edge's line and shown label. The boxes
// depend on px, the widths and the labels, so edgeBoxesMade must be cleared when one of these
// changes.
void Painter::MakeEdgeBoxes(const Graph& g)
{
  if (edgeBoxesMade)
    return;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  const bool labels = ShowsEdgeLabels(look) && elabel.size() == static_cast<size_t>(m);
  edgeBoxes.resize(static_cast<size_t>(m));
  constexpr int32_t Chunk = 4096;
  pool->Run((m + Chunk - 1) / Chunk, [&](int u, int) {
    for (int32_t k = u * Chunk; k < std::min(m, (u + 1) * Chunk); ++k) {
      EdgeBox& e = edgeBoxes[static_cast<size_t>(k)];
      // The vector keeps old entries when resized, so an edge without valid ends would otherwise
      // retain the box of an earlier call.
      e = EdgeBox{};
      if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
        continue;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      // A pixel more than the tests of the line and the label take, all round.
      const int64_t reach = Reach(WidthOf(static_cast<size_t>(k))) + 2;
      // Right and bottom are exclusive, hence the extra 1. Ends at (10, 20) and (30, 20) with a
      // reach of 5 give left 5, top 15, right 36 and bottom 26.
      Span box{std::min(a.first, z.first) - reach, std::min(a.second, z.second) - reach,
               std::max(a.first, z.first) + reach + 1, std::max(a.second, z.second) + reach + 1};
      if (labels && elabel[static_cast<size_t>(k)].first > 0) {
        const auto [x, y] = mid[static_cast<size_t>(k)];
        const Span l = LabelInk(x, y, elabel[static_cast<size_t>(k)]);
        box = {std::min(box.l, l.l - 1), std::min(box.t, l.t - 1), std::max(box.r, l.r + 1), std::max(box.b, l.b + 1)};
      }
      // Worked out in 64 bits and clamped only now, so positions near the ends of the int range do
      // not wrap round.
      e = {Clamp32(box.l), Clamp32(box.t), Clamp32(box.r), Clamp32(box.b)};
    }
  });
  // Set only after Run has returned: if a unit throws, the flag stays false and the next call
  // makes the boxes anew.
  edgeBoxesMade = true;
}

// Fills the mask cache ahead of the bands, so that PaintEdgeRange finds the lines there. The pool
// shares out positions of the list, or edge indices when there is none.
void Painter::MakeLines(const Graph& g, const Tiles& where, const std::vector<int32_t>* only)
{
  const int32_t n = g.vertices.size(), m = g.edges.size();
  masks->Lines(m, look.edgeWidth, lw, lh, works[0]->guard);
  const int32_t count = only ? static_cast<int32_t>(only->size()) : m;
  const Span bounds = where.Bounds();
  constexpr int32_t Chunk = 32;
  pool->Run((count + Chunk - 1) / Chunk, [&](int u, int thread) {
    for (int32_t i = u * Chunk; i < std::min(count, (u + 1) * Chunk); ++i) {
      const int32_t k = only ? (*only)[static_cast<size_t>(i)] : i;
      if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
        continue;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      const Pos a = px[static_cast<size_t>(s)], z = px[static_cast<size_t>(t)];
      const int32_t width = WidthOf(static_cast<size_t>(k));
      const LineDash dash = DashAt(static_cast<size_t>(k));
      Span hit;
      // The cache is asked first, so a line already held is not rasterized again, and a line that
      // misses the tiles to be painted gets no mask. The thread number goes along because drawing
      // surfaces belong to a thread.
      if (!masks->Line(k, a, z, width, dash) &&
          where.LineSpan(a.first, a.second, z.first, z.second, Reach(width) + 1, bounds, hit, k))
        masks->MakeLine(thread, k, a, z, width, dash);
    }
  });
}

// Marks the tiles a vertex and its label touch. The label's corner is (x + r, y - r), as in
// DrawTop, and the two must agree or part of a label would not be repainted. A negative i means no
// list entry, so no label is marked.
void Painter::MarkVertex(Tiles& t, int32_t i, Pos p, int32_t r, VertexShape shape, int32_t level) const
{
  const int64_t reach = VertexReach(r, shape);
  t.Box(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  if (look.showVertexLabels && i >= 0 && static_cast<size_t>(i) < vlabel.size()) {
    MarkLabel(t, Clamp32(int64_t{p.first} + r), Clamp32(int64_t{p.second} - r), vlabel[static_cast<size_t>(i)], level);
  }
}

// Vertices with their labels in list order, then (after what between paints)
// the selected vertices in selection order, as far as they touch the box.
template <class F>
void DrawTop(Band& band, MaskCache& masks, const Graph& g, const Appearance& c, const std::vector<Pos>& px,
             const std::vector<VertexLook>& vlook, const Area& box,
             const std::vector<std::pair<int32_t, int32_t>>& vlabel, F&& between)
{
  Canvas& cv = band.canvas;
  // A shape in the canvas's colours; the look's circle blended from its mask.
  auto shape = [&](Pos p, int32_t r, VertexShape kind) {
    // Three ways, tried in order: the circle mask for the common size, a shape mask when vertices
    // have their own looks, and last the canvas. Colours are read from the canvas, so callers set
    // pen and brush first.
    if (kind == VertexShape::Circle && r == c.vertexSize &&
        masks.Circle(band, box, p.first, p.second, cv.BrushColor(), cv.PenColor()))
      return;
    // The cast relies on MaskShape numbering its shapes as VertexShape does.
    if (!vlook.empty() &&
        masks.Shape(band, box, p.first, p.second, r, static_cast<MaskShape>(kind), cv.BrushColor(), cv.PenColor()))
      return;
    cv.PenWidth(r);
    Shape(cv, p.first, p.second, r, kind);
  };
  auto hits = [&](Pos p, int32_t r, VertexShape kind, int32_t level) {
    const int64_t reach = VertexReach(r, kind);
    return box.Hits(p.first - reach, p.second - reach, p.first + reach + 1, p.second + reach + 1, level);
  };
  const int32_t n = g.vertices.size();
  const bool own = !vlook.empty();
  cv.PenColor(c.vertexOutlineColor);
  cv.BrushColor(c.vertexFillColor);
  cv.PenWidth(c.vertexSize);
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    // px, vlabel and, when not empty, vlook run parallel to the vertex list and need an entry for
    // each of its indices.
    const Pos p = px[i];
    const int32_t r = own ? vlook[i].size : c.vertexSize;
    const VertexShape kind = own ? vlook[i].shape : VertexShape::Circle;
    // Added in 64 bits and then clamped: a position near INT32_MAX plus the radius would overflow
    // an int.
    const int64_t lx = Clamp32(int64_t{p.first} + r), ly = Clamp32(int64_t{p.second} - r);
    const int32_t level = Level::Vertex(i);
    const bool label = c.showVertexLabels && LabelHere(box, lx, ly, vlabel[i], level);
    // A vertex is passed over only when neither its shape nor its label touches the box.
    if (!label && !hits(p, r, kind, level))
      continue;
    if (own) {
      cv.PenColor(vlook[i].outline);
      cv.BrushColor(vlook[i].fill);
    }
    shape(p, r, kind);
    if (c.showVertexLabels && !masks.Label(band, box, lx, ly, vlabel[i], vs[i]->label, cv.BrushColor())) {
      cv.FontSize(c.fontSize);
      cv.TextOut(static_cast<int32_t>(lx), static_cast<int32_t>(ly), vs[i]->label);
    }
  }
  // The callback runs here so that its marks lie above all the vertices and labels but below the
  // selected shapes.
  between(hits, shape);
  cv.PenColor(c.selectedOutlineColor);
  cv.BrushColor(c.selectedFillColor);
  cv.PenWidth(c.vertexSize);
  for (size_t j = 0; j < g.selection.size(); ++j) {
    const int32_t k = g.selection[j];
    if (k < 0 || k >= n)
      continue;
    const Pos p = px[static_cast<size_t>(k)];
    const int32_t r = own ? vlook[static_cast<size_t>(k)].size : c.vertexSize;
    const VertexShape kind = own ? vlook[static_cast<size_t>(k)].shape : VertexShape::Circle;
    // The level goes by the position j in the selection, not by the vertex. Only the shape is
    // painted again, without its label.
    if (hits(p, r, kind, Level::Selected(vs.size(), j)))
      shape(p, r, kind);
  }
}

void Painter::Compose(const Scene& sc, const Tiles& where)
{
  const Graph& g = sc.graph;
  const Appearance& c = look;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  bool hasH = false;
  Pos hu{}, hw{};
  // The looks of the marks and the ends of the highlighted edge are worked out once, before the
  // bands run, and the threads then only read them.
  const VertexLook startLook = sc.startVertex ? LookOfMark(g, *sc.startVertex) : VertexLook{};
  const VertexLook hoverLook = sc.hoverVertex ? LookOfMark(g, *sc.hoverVertex) : VertexLook{};
  if (sc.highlightedEdge >= 0 && sc.highlightedEdge < m) {
    const int32_t s = g.edges.sources[static_cast<size_t>(sc.highlightedEdge)];
    const int32_t t = g.edges.targets[static_cast<size_t>(sc.highlightedEdge)];
    if (g.edges.EndsAreVertices(static_cast<size_t>(sc.highlightedEdge), n)) {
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
      // Twice the edge's own width, doubled in 64 bits: a width of 1,500,000,000 gives
      // 3,000,000,000, which is clamped instead of wrapping.
      cv.PenWidth(Clamp32(int64_t{2} * WidthOf(static_cast<size_t>(sc.highlightedEdge))));
      cv.MoveTo(hu.first, hu.second);
      cv.LineTo(hw.first, hw.second);
    }
    // Handed to DrawTop as its callback. The start mark is painted first, so the hover mark covers
    // it where they overlap; a null pointer leaves its mark out.
    auto ends = [&](auto&& hits, auto&& shape) {
      if (sc.startVertex &&
          hits(At(view, *sc.startVertex), startLook.size, startLook.shape, Level::Start(g.vertices.vertices.size()))) {
        cv.PenColor(c.startOutlineColor);
        cv.BrushColor(c.startFillColor);
        shape(At(view, *sc.startVertex), startLook.size, startLook.shape);
      }
      if (sc.hoverVertex &&
          hits(At(view, *sc.hoverVertex), hoverLook.size, hoverLook.shape, Level::Hover(g.vertices.vertices.size()))) {
        cv.PenColor(c.endOutlineColor);
        cv.BrushColor(c.endFillColor);
        shape(At(view, *sc.hoverVertex), hoverLook.size, hoverLook.shape);
      }
    };
    // Each element drawn or blended from its mask onto the picture, not laid
    // over as a layer: blending a layer rounds otherwise.
    DrawTop(band, *masks, g, c, px, vlook, box, vlabel, ends);
  });
  masks->Keep();
}

// Reports the opaque areas of the elements DrawTop paints, with their levels, so that what lies
// beneath can be left out. Both ways out call Settle after the last cover.
void Painter::Covers(const Scene& sc, Tiles& dirty) const
{
  const Graph& g = sc.graph;
  const auto& vs = g.vertices.vertices;
  const auto n = static_cast<int32_t>(vs.size());
  // A vertex's label is a box filled opaquely with the vertex's brush, over its shape.
  if (look.showVertexLabels)
    for (int32_t i = 0; i < n; ++i) {
      const auto [w, h] = vlabel[static_cast<size_t>(i)];
      // A box narrower or lower than a tile cannot cover a whole one, so it is not worth
      // reporting.
      if (w < Tiles::Size || h < Tiles::Size)
        continue;
      const int32_t r = SizeOf(static_cast<size_t>(i));
      // The corner is computed and clamped as in DrawTop, so the covered box is where the label is
      // really painted.
      const int64_t x = Clamp32(int64_t{px[static_cast<size_t>(i)].first} + r);
      const int64_t y = Clamp32(int64_t{px[static_cast<size_t>(i)].second} - r);
      dirty.CoverBox(x, y, x + w, y + h, Level::Vertex(static_cast<size_t>(i)));
    }
  // A shape is opaque out to its outline's outer edge but for the antialiased
  // rim, when the outline is wide enough to hide the fill's rim under it.
  const bool own = !vlook.empty();
  // With a small common size the shapes of vertices, marks and selection are not reported, and
  // only the label boxes above count.
  if (!own && look.vertexSize < 8) {
    dirty.Settle();
    return;
  }
  const int64_t radius = OpaqueRadius(look.vertexSize, VertexShape::Circle);
  for (int32_t i = 0; i < n; ++i) {
    const Pos p = px[static_cast<size_t>(i)];
    dirty.Cover(p.first, p.second,
                own ? OpaqueRadius(vlook[static_cast<size_t>(i)].size, vlook[static_cast<size_t>(i)].shape) : radius,
                Level::Vertex(static_cast<size_t>(i)));
  }
  if (sc.startVertex) {
    const Pos p = At(view, *sc.startVertex);
    const VertexLook l = LookOfMark(g, *sc.startVertex);
    dirty.Cover(p.first, p.second, OpaqueRadius(l.size, l.shape), Level::Start(vs.size()));
  }
  if (sc.hoverVertex) {
    const Pos p = At(view, *sc.hoverVertex);
    const VertexLook l = LookOfMark(g, *sc.hoverVertex);
    dirty.Cover(p.first, p.second, OpaqueRadius(l.size, l.shape), Level::Hover(vs.size()));
  }
  for (size_t j = 0; j < g.selection.size(); ++j) {
    const int32_t k = g.selection[j];
    // The same range test as in DrawTop: an entry that is not painted must not claim to hide
    // anything.
    if (k >= 0 && k < n)
      dirty.Cover(px[static_cast<size_t>(k)].first, px[static_cast<size_t>(k)].second,
                  own ? OpaqueRadius(vlook[static_cast<size_t>(k)].size, vlook[static_cast<size_t>(k)].shape) : radius,
                  Level::Selected(vs.size(), j));
  }
  dirty.Settle();
}
