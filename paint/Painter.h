// The cached painter: repaints only where something changed since the last
// frame, with the picture the full repaint would give. Its phases, tiles,
// stacking levels and coverage masks are explained in README.md.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/Geometry.h"
#include "model/Appearance.h"
#include "model/ElementLook.h"
#include "paint/DrawResult.h"
#include "paint/GridLines.h"
#include "paint/Overlays.h"
#include "paint/Recent.h"
#include "paint/Tiles.h"
#include "paint/View.h"
#include "render/Canvas.h"

class Graph;
struct FrameDiff;
class Scene;
class Picture;
class BandPool;
class MaskCache;
struct CoverageMask;
struct Layer;
struct Band;
namespace painting {
struct Area;
}
typedef struct _cairo_surface cairo_surface_t;

class Painter {
public:
  // threads: how many bands are painted at once (1 paints in the caller's thread).
  explicit Painter(int threads = 0);
  ~Painter();

  // Paints the scene into its picture; false when it cannot (sizes that the canvas
  // takes from earlier drawing, or memory running out in any painting
  // thread), and the caller then paints in full.
  bool Draw(const Scene& sc);
  void Forget();
  // The last exact picture scaled to the scene's view (a zoom preview); false
  // when there is none to scale. The next Draw paints the picture whole.
  bool Preview(const Scene& sc);

  int Threads() const;
  // What the last Draw did, for tests and benchmarks.
  DrawResult LastResult = DrawResult::Nothing;
  // How many lines the painting threads have stroked so far (benchmarks).
  uint64_t Strokes() const;
  // Rows of line masks held at once while every edge is painted (a whole
  // repaint rasterizes lines once, in batches of about this many rows).
  int64_t maskBatchRows = int64_t{1} << 21;

private:
  struct Line {
    int32_t x1, y1, x2, y2, w;
    bool operator==(const Line&) const = default;
  };
  // The start or hover vertex as drawn.
  struct VertexMark {
    std::pair<int32_t, int32_t> at;
    VertexLook look;
    bool operator==(const VertexMark&) const = default;
  };
  // What the last frame showed.
  struct Frame {
    bool valid = false;
    cairo_surface_t* surface = nullptr;
    int32_t w = 0, h = 0;
    Appearance cfg;
    std::vector<std::pair<int32_t, int32_t>> pos;
    std::vector<std::pair<double, double>> exact;  // edge labels sit at untruncated midpoints
    std::vector<std::pair<int32_t, int32_t>> mid;  // and there, in pixels, with edge labels on
    std::vector<Label> vids;
    std::vector<int32_t> src, tgt;
    std::vector<Label> eids;
    IndexList sel;
    std::optional<Line> highlighted;  // at twice the edge's width
    std::optional<VertexMark> start, hover;
    // The elements' own looks as drawn (empty: none has one).
    std::vector<VertexLook> vlook;
    std::vector<EdgeLook> elook;
    View view;
    // The grid as shown under it, and its lines.
    Grid grid;
    GridLines lines;
    // The overlays composited over it.
    std::vector<OverlayLine> overlays;
    uint64_t shapes = 0;
    bool marked = false;  // an algorithm's marks lay over it
  };

  std::unique_ptr<BandPool> pool;
  // Circles and labels are blended from their masks.
  std::unique_ptr<MaskCache> masks;
  int bands = 1;
  Frame last;
  uint64_t painted = 0;  // the picture canvas's count when the cache last knew the picture
  // This Draw's view and the sizes it draws with.
  View view;
  Appearance look;
  // This Draw's grid lines, painted with the background of the edges layers.
  GridLines gridLines;
  // After a shift that the grid did not take: its lines before (moved along)
  // and now, changed at the background's level, so that only those not
  // covered by a vertex are painted again.
  Tiles gridStrips;
  // For a drag of the whole graph under the grid, which stays: the picture
  // painted over the grid's grey without its lines, moved along with the
  // picture and painted where it is; and the pixels under the lines as they
  // would show without them, each column's lh of them, then each row's lw.
  struct Ground {
    std::unique_ptr<Layer> grey;
    bool valid = false;
    GridLines lines;
    std::vector<uint32_t> under;
    int32_t stepX = 0, stepY = 0;  // this shift's step
  };
  Ground ground;
  bool groundStep = false;          // this shift takes the grid's pixels from the ground
  bool groundWanted = false;        // a shift under the grid found no ground: the whole repaint paints it
  bool groundRefused = false;       // it did not pay, since the last whole repaint
  int32_t background = 0x00FFFFFF;  // the edges layer's ground: white, or grey for the ground
  // This Draw's vertex centres and, with edge labels on, edge midpoints in pixels.
  std::vector<std::pair<int32_t, int32_t>> px, mid;
  // This Draw's looks of the vertices and edges in the picture's pixels, when
  // some element has a style of its own (empty otherwise: all as the look).
  std::vector<VertexLook> vlook;
  std::vector<EdgeLook> elook;
  int32_t largestSize = 0, widestEdge = 0;  // of all vertices and edges
  bool ownNegative = false;                 // an own size or width the canvas ignores
  // Edges of other colours than the look's: their stacking order shows, so
  // moved edges cannot be laid over the still ones.
  bool edgeColours = false;
  void Place(const Graph& g);
  int32_t SizeOf(size_t i) const { return vlook.empty() ? look.vertexSize : vlook[i].size; }
  VertexShape ShapeOf(size_t i) const { return vlook.empty() ? VertexShape::Circle : vlook[i].shape; }
  int32_t WidthOf(size_t k) const { return elook.empty() ? look.edgeWidth : elook[k].width; }
  LineDash DashAt(size_t k) const;
  // A vertex not in the list (the start or end vertex) as drawn.
  VertexLook LookOfMark(const Graph& g, const Vertex& v) const;
  // Each edge's box: its line with the stroke's reach and its label, so that
  // a band passes over the edges far from it without reading their ends.
  struct EdgeBox {
    int32_t l = 0, t = 0, r = 0, b = 0;
  };
  std::vector<EdgeBox> edgeBoxes;
  bool edgeBoxesMade = false;  // for this Draw's places and label sizes
  void MakeEdgeBoxes(const Graph& g);
  // The last exact picture, kept while zoom previews scale it.
  std::unique_ptr<Layer> snapshot;
  bool snapped = false;
  View snapView;

  // The layers: all edges; the edges that stay while vertices move; vertices; selection.
  std::unique_ptr<Layer> edgesAll, edgesStatic, picture;
  // Each painting thread's band to paint parts of the layers' bands on.
  std::vector<std::unique_ptr<Band>> works;
  int32_t lw = 0, lh = 0;
  // Vertices left out of edgesStatic (empty when there is none).
  std::vector<uint8_t> detached;
  bool hasStatic = false;
  std::vector<int32_t> moving;  // edges with a detached end
  // Tiles where edgesAll is out of date: moved edges are painted into it only
  // where no opaque vertex hides them.
  Tiles stale;
  // Tiles where edgesStatic is not painted yet.
  Tiles staticStale;

  // Label sizes by text at the current font size in pixels (and the last few).
  Recent<int32_t, std::unordered_map<std::string, std::pair<int32_t, int32_t>>> sizes;
  std::vector<std::pair<int32_t, int32_t>> vlabel, elabel;  // sizes per vertex / edge
  bool edgeLabelsShow = false;                              // some edge label paints (empty ones paint nothing)
  bool labelsSeen = false;                                  // labels were measured at this font size lately

  // A Draw's phases, in order (README.md); each false or Whole falls back.
  bool DrawCached(const Scene& sc);
  // This Draw's view, look, layers, places and grid lines; false when only the
  // full repaint can paint the scene.
  bool Begin(const Scene& sc);
  void Layers(int32_t w, int32_t h, cairo_surface_t* pic);
  // The frame difference (FrameDiff.cpp).
  FrameDiff Difference(const Scene& sc) const;
  // The vertices whose pixel (or, with edge labels shown, exact place) is not
  // the last frame's.
  std::vector<int32_t> Moved(const Graph& g) const;
  // The decision (Decision.cpp): Whole, Shifted (strips then holds what the
  // shift marked) or Parts, which the marks may still turn into Whole.
  DrawResult Decide(const Scene& sc, const FrameDiff& diff, Tiles& strips);
  // The dirty marks (DirtyMarks.cpp); false when so much changed that the
  // whole repaint costs the same. Records the frame.
  bool MarkDirty(const Scene& sc, bool shifted, const Tiles& strips, Tiles& dirty);
  bool MarkMoved(const Graph& g, const std::vector<int32_t>& moved, bool shifted, Tiles& edgesDirty, Tiles& vertsDirty);
  // Leaves the moved vertices (and the selection they belong to) out of the
  // still edges' layer; false when most edges would move.
  bool Detach(const Graph& g, const std::vector<int32_t>& moved, Tiles& edgesDirty);
  void MarkSelection(const Graph& g, Tiles& selDirty) const;
  // The highlighted edge and the start and hover vertex, old and new.
  void MarkHighlights(const Scene& sc, Tiles& dirty);
  // Marks the old and new overlays when either changed or the picture under them does.
  bool MarkOverlays(const Scene& sc, Tiles& dirty, const std::vector<OverlayLine>& now) const;
  // The label sizes (LabelSizes.cpp), measured in a whole repaint.
  void MeasureLabels(const Graph& g);
  // The composition (Repaint.cpp).
  void DrawWhole(const Scene& sc);
  DrawResult DrawParts(const Scene& sc, Tiles& dirty, bool shifted);
  // The marks and overlays over the finished picture, and the frame's surface.
  void Finish(const Scene& sc, std::vector<OverlayLine> now, bool overlays);
  void Record(const Scene& sc);
  void SyncCanvas(const Scene& sc) const;
  // Moves the picture and the edges layer by the step that every element took,
  // and marks the strips that come into view; false when not every element
  // took the same whole-pixel step.
  bool Shift(const Scene& sc, Tiles& strips);
  // The step all but an eighth of the vertices took, when the picture can move by it.
  std::optional<std::pair<int32_t, int32_t>> CommonStep(const Graph& g) const;
  // The grid's lines before (moved along) and now, when the grid did not take the step.
  void MarkGridStrips(const Grid& grid, int32_t dx, int32_t dy);
  // In a whole repaint: also the ground, painted first, and the picture
  // without the grid's lines, whose pixels are then kept and taken from it.
  void DrawGround(const Scene& sc, Tiles& all);
  // Whether the ground pays: so many of the grid's tiles show (no opaque
  // vertex covers them) that painting them again costs more than keeping it.
  bool GroundPays(const Scene& sc) const;
  // A shift's parts painted over the grey ground and over white without the
  // grid's lines; then the grid's pixels: under the old lines (moved along)
  // what lay under them, and the new ones from the ground.
  void GroundParts(const Scene& sc, Tiles& dirty);
  // Both passes of a job over the tiles: over the ground, then over white.
  void TwoGrounds(const Scene& sc, Tiles& where);
  // Edge labels whose midpoint took another step.
  void MarkLabelSteps(const Graph& g, int32_t dx, int32_t dy, Tiles& strips);
  // The layers and the last frame moved by the step.
  void MoveAlong(const Graph& g, int32_t dx, int32_t dy);
  void MarkIntoView(int32_t dx, int32_t dy, Tiles& strips) const;
  // Shapes cut at the guard columns, whose pixels there change with the step.
  void MarkCutAtGuards(const Graph& g, int32_t dx, Tiles& strips) const;

  // Painting of layers within tiles, band by band.
  // Masked: the lines are blended from their masks, made first where missing
  // (for edges painted again and again, as while vertices are dragged).
  void PaintEdges(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic, const std::vector<int32_t>* only,
                  bool masked = false);
  // Edges from up to to (or those of only) in list order; first: on the
  // background (else over what the layer holds); made: the lines already
  // rasterized, edge from's first (empty ones are stroked).
  void PaintEdgeRange(const Graph& g, Layer& layer, const Tiles& where, bool fromStatic,
                      const std::vector<int32_t>* only, bool masked, int32_t from, int32_t to,
                      const std::vector<CoverageMask>* made, bool first);
  // White with the grid's lines, within the boxes of one band's part.
  void FillBackground(Band& band, const painting::Area& box) const;
  void MakeLines(const Graph& g, const Tiles& where, const std::vector<int32_t>* only);
  void Compose(const Scene& sc, const Tiles& where);
  // Finds the opaque covers of the changed tiles and drops the hidden changes.
  void Covers(const Scene& sc, Tiles& dirty) const;
  // Repaints edgesAll where it is out of date and shows: from the still edges'
  // layer while there is one, else in full stacking order; masked, with the
  // lines that stay in place blended from their masks.
  void Refresh(const Graph& g, const Tiles& dirty, bool masked);
  // Edge labels are opaque boxes in the edges layer: the tiles within one are
  // covered at its edge's place in the list (Level::EdgeLabel), so that the
  // edges and labels before it are not painted there.
  void CoverByLabels(const Graph& g, Tiles& now) const;
  // The dirty tiles of vertices that moved while edge labels show; false when
  // so many edges move that the whole repaint costs the same.
  bool MarkMovedWithLabels(const Graph& g, const std::vector<int32_t>& moved, Tiles& edgesDirty);
  // Marks the old and new places of the edges, with their labels while edge
  // labels show.
  void MarkEdges(const Graph& g, const std::vector<int32_t>& edges, Tiles& into);
  std::vector<Tiles> marks;  // each thread's share of the marking

  // Box of a vertex shape of radius r (and vertex i's label, for i >= 0) around p.
  void MarkVertex(Tiles& t, int32_t i, std::pair<int32_t, int32_t> p, int32_t r, VertexShape shape,
                  int32_t level) const;
  void MarkVertex(Tiles& t, size_t i, std::pair<int32_t, int32_t> p, int32_t level) const
  {
    MarkVertex(t, static_cast<int32_t>(i), p, SizeOf(i), ShapeOf(i), level);
  }
};
