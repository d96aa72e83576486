// The cached painter's measures and edge marks: places, moved edges, the edges layer's refresh.
#include <algorithm>
#include <utility>

#include "model/GraphLib.h"
#include "model/Labels.h"
#include "paint/BandPool.h"
#include "paint/Level.h"
#include "paint/MaskCache.h"
#include "paint/PaintParts.h"
#include "paint/Painter.h"
#include "paint/Painting.h"
#include "render/Layer.h"

using namespace painting;

// Keeps the pixel places of vertices, edges and edge labels for a Draw, and turns moved vertices
// into tiles whose edges are painted again. Place fills px, the own looks and the label midpoints
// from the current view, and must run before the marking, which reads px beside the last frame's
// places. MarkMovedWithLabels gathers the edges at moved vertices, MarkEdges marks their old and
// new lines, and the result is added to stale. Refresh later paints the edges layer from stale,
// only where the dirty tiles let it show.
bool Painter::MarkMovedWithLabels(const Graph& g, const std::vector<int32_t>& moved, Tiles& edgesDirty)
{
  hasStatic = false;  // the layer of still edges serves only without edge labels
  const size_t n = g.vertices.vertices.size();
  const int32_t m = g.edges.size();
  std::vector<uint8_t> now(n, 0);
  for (int32_t i : moved)
    now[static_cast<size_t>(i)] = 1;
  std::vector<int32_t> touched;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    // The ends are checked first because s and t index now; an edge without two valid ends is
    // never touched.
    if (g.edges.EndsAreVertices(static_cast<size_t>(k), g.vertices.size()) &&
        (now[static_cast<size_t>(s)] || now[static_cast<size_t>(t)]))
      touched.push_back(k);
  }
  // With 100 edges the limit is 104: 26 touched edges (104) are still marked, 27 (108) give up.
  // The added 4 lets a single touched edge pass in the smallest graph. Returning here leaves
  // edgesDirty and stale as they were.
  if (touched.size() * 4 > static_cast<size_t>(m) + 4)
    return false;
  MarkEdges(g, touched, edgesDirty);
  stale.Add(edgesDirty);
  return true;
}

void Painter::MarkEdges(const Graph& g, const std::vector<int32_t>& edges, Tiles& into)
{
  // The midpoint is taken in graph coordinates and only then turned into a pixel, as Place does
  // for mid, so both round alike.
  auto label = [&](Tiles& t, int32_t k, std::pair<double, double> u, std::pair<double, double> w) {
    if (static_cast<size_t>(k) >= elabel.size())
      return;  // edge labels off
    const auto size = elabel[static_cast<size_t>(k)];
    if (size.first <= 0)
      return;
    const auto [x, y] = view.Pixel((u.first + w.first) / 2, (u.second + w.second) / 2);
    MarkLabel(t, x, y, size, Level::Edges);
  };
  // Hundreds of long lines: each thread marks its share on tiles of its own.
  marks.resize(static_cast<size_t>(pool->Threads()));
  // The per-thread tiles outlive the call, so marks from an earlier one must be cleared.
  for (Tiles& t : marks)
    t.Reset(lw, lh);
  constexpr int32_t Chunk = 16;
  const auto count = static_cast<int32_t>(edges.size());
  // Rounded up: 40 edges make 3 units, the last with edges 32 to 39, and an empty list makes none.
  pool->Run((count + Chunk - 1) / Chunk, [&](int u, int thread) {
    Tiles& mine = marks[static_cast<size_t>(thread)];
    for (int32_t i = u * Chunk; i < std::min(count, (u + 1) * Chunk); ++i) {
      const int32_t k = edges[static_cast<size_t>(i)];
      const auto s = static_cast<size_t>(g.edges.sources[static_cast<size_t>(k)]);
      const auto t = static_cast<size_t>(g.edges.targets[static_cast<size_t>(k)]);
      const Vertex &a = *g.vertices.vertices[s], &z = *g.vertices.vertices[t];
      const int32_t width = WidthOf(static_cast<size_t>(k));
      // The old line is marked so that the edge vanishes there, the new one so that it appears.
      mine.Line(last.pos[s].first, last.pos[s].second, last.pos[t].first, last.pos[t].second, width, Level::Edges);
      mine.Line(px[s].first, px[s].second, px[t].first, px[t].second, width, Level::Edges);
      label(mine, k, last.exact[s], last.exact[t]);
      label(mine, k, {a.x, a.y}, {z.x, z.y});
    }
  });
  for (const Tiles& t : marks)
    into.Add(t);
}

// This takes tiles out of stale, which is why TwoGrounds restores stale before its second pass
// over the same tiles.
void Painter::Refresh(const Graph& g, const Tiles& dirty, bool masked)
{
  if (stale.Empty())
    return;
  Tiles now;
  now.Reset(lw, lh);
  stale.TakeUncovered(dirty, now);
  if (now.Empty())
    return;
  // With the layer of still edges at hand only the moving ones are stroked,
  // over that layer painted first where it is not yet.
  if (hasStatic) {
    Tiles first;
    first.Reset(lw, lh);
    // After Detach all of this layer is stale, so still edges are stroked as they come to show;
    // later steps of the same drag mostly stroke the moving ones alone.
    staticStale.TakeUncovered(now, first);
    if (!first.Empty())
      PaintEdges(g, *edgesStatic, first, false, nullptr);
    PaintEdges(g, *edgesAll, now, true, &moving);  // all of them move: no masks
  } else {
    CoverByLabels(g, now);
    PaintEdges(g, *edgesAll, now, false, nullptr, masked);
  }
}

void Painter::CoverByLabels(const Graph& g, Tiles& now) const
{
  if (!edgeLabelsShow)
    return;
  const Span bounds = now.Bounds();
  const int32_t m = g.edges.size();
  for (int32_t k = 0; k < m; ++k) {
    const auto [w, h] = elabel[static_cast<size_t>(k)];
    // A box smaller than a tile in either direction cannot cover a whole tile.
    if (w < Tiles::Size || h < Tiles::Size)
      continue;
    const auto [x, y] = mid[static_cast<size_t>(k)];
    // The sums are 64-bit because a label far off the picture could overflow 32 bits.
    if (x < bounds.r && y < bounds.b && int64_t{x} + w > bounds.l && int64_t{y} + h > bounds.t)
      now.CoverBox(x, y, int64_t{x} + w, int64_t{y} + h, Level::EdgeLabel(static_cast<size_t>(k)));
  }
}

LineDash Painter::DashAt(size_t k) const { return elook.empty() ? LineDash::Solid : DashOf(elook[k].dash); }

VertexLook Painter::LookOfMark(const Graph& g, const Vertex& v) const
{
  VertexLook l = LookOf(g.appearance, v);
  l.size = view.Width(l.size);
  return l;
}

void Painter::Place(const Graph& g)
{
  const auto& vs = g.vertices.vertices;
  edgeBoxesMade = false;
  px.resize(vs.size());
  for (size_t i = 0; i < vs.size(); ++i)
    px[i] = At(view, *vs[i]);
  // The own looks, scaled as the look is.
  vlook.clear();
  // An empty elook means that no edge has its own style, which DashAt relies on.
  elook.clear();
  largestSize = look.vertexSize;
  widestEdge = look.edgeWidth;
  ownNegative = false;
  edgeColours = false;
  if (AnyVertexStyle(g.vertices)) {
    vlook.resize(vs.size());
    std::vector<std::pair<int32_t, MaskShape>> kinds;
    for (size_t i = 0; i < vs.size(); ++i) {
      vlook[i] = LookOfMark(g, *vs[i]);
      largestSize = std::max(largestSize, vlook[i].size);
      ownNegative = ownNegative || vlook[i].size < 0;
      kinds.emplace_back(vlook[i].size, static_cast<MaskShape>(vlook[i].shape));
    }
    // The shapes of their sizes are blended from masks too.
    std::sort(kinds.begin(), kinds.end());
    // Only equal neighbours are dropped, hence the sort before it.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    masks->Shapes(kinds);
  }
  if (AnyEdgeStyle(g.edges)) {
    const int32_t count = g.edges.size();
    elook.resize(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
      EdgeLook& e = elook[static_cast<size_t>(k)];
      e = LookOf(g.appearance, g.edges, k);
      e.width = view.Width(e.width);
      widestEdge = std::max(widestEdge, e.width);
      // Own colours make crossings depend on stacking order, so MarkMoved then avoids stroking
      // moving edges over a layer of still ones.
      edgeColours = edgeColours || e.color != look.edgeColor;
      ownNegative = ownNegative || e.width < 0;
    }
  }
  mid.clear();
  if (!ShowsEdgeLabels(look))
    return;
  const int32_t n = g.vertices.size(), m = g.edges.size();
  // Entries stay indexed by edge: one skipped below for its ends keeps a zero midpoint.
  mid.resize(static_cast<size_t>(m));
  // Every Draw, tens of thousands of them: shared out between the threads.
  constexpr int32_t Chunk = 4096;
  // Each unit writes only its own entries of mid, so the threads need no lock.
  pool->Run((m + Chunk - 1) / Chunk, [&](int u, int) {
    for (int32_t k = u * Chunk; k < std::min(m, (u + 1) * Chunk); ++k) {
      if (!g.edges.EndsAreVertices(static_cast<size_t>(k), n))
        continue;
      const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
      const Vertex &a = *vs[static_cast<size_t>(s)], &z = *vs[static_cast<size_t>(t)];
      mid[static_cast<size_t>(k)] = view.Pixel((a.x + z.x) / 2, (a.y + z.y) / 2);
    }
  });
}
