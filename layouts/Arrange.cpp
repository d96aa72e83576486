/*
 * Computes vertex positions by one of six layouts, or by scaling the present ones, and then moves
 * the vertices. Arrange and Spread follow one path: Box checks and shrinks the area, a list of
 * vertex indices is drawn up, a vector of points is computed, and Place writes them, taking point
 * i for the vertex list[i]. The force layouts bring their points into the box themselves; the
 * others return points in units of their own, which Layout passes through FitInto.
 */
#include "layouts/Arrange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridge/IgraphGraph.h"
#include "layouts/Components.h"
#include "layouts/ForceLayout.h"
#include "model/Random.h"
#include "model/Room.h"

namespace {

struct Named {
  std::string_view name;
  Arrangement kind;
};
constexpr Named kNames[] = {
    {"fr", Arrangement::ForceDirected}, {"kk", Arrangement::KamadaKawai}, {"circle", Arrangement::Circle},
    {"grid", Arrangement::Grid},        {"tree", Arrangement::Tree},      {"bipartite", Arrangement::Bipartite},
};

// A rectangle without width or height passes. Infinite sides need their own test, since the order
// checks alone would accept them.
bool Finite(const Rect& r)
{
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom) &&
         r.left <= r.right && r.top <= r.bottom;
}

// Keeps centres half a vertex from the edges: an area from 0 to 100 with a vertexSize of 10 gives
// 5 to 95. A negative size counts as 0, or the box would outgrow the area.
Rect Box(const Graph& g, const Rect& area)
{
  if (!Finite(area))
    throw Exception("The area to arrange in is not a rectangle");
  return Inset(area, std::max(0, g.appearance.vertexSize) / 2.0);
}

// std::clamp, but the middle when rounding left the bounds crossed.
double Within(double v, double lo, double hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

bool Pinned(const Graph& g, int32_t v)
{
  const VertexData* d = g.vertices.vertices[static_cast<size_t>(v)]->Data();
  return d && d->pinned;
}

// The vertices of list that a layout may move, in its order.
IndexList Unpinned(const Graph& g, const IndexList& list)
{
  IndexList free;
  free.reserve(list.size());
  for (int32_t v : list)
    if (!Pinned(g, v))
      free.push_back(v);
  return free;
}

Point At(const Graph& g, int32_t v)
{
  const Vertex& p = *g.vertices.vertices[static_cast<size_t>(v)];
  return {p.x, p.y};
}

// Near-square, filled row by row: 5 points take ceil(2.24) = 3 columns, three points in row 0 and
// two in row 1. For k = 0 the loop, and so the division by columns, does not run.
std::vector<Point> Grid(size_t k)
{
  const auto columns = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(k))));
  std::vector<Point> out(k);
  for (size_t i = 0; i < k; ++i)
    out[i] = {static_cast<double>(i % columns), static_cast<double>(i / columns)};
  return out;
}

std::vector<Point> Rows(const igraph_matrix_t* res)
{
  std::vector<Point> out(static_cast<size_t>(igraph_matrix_nrow(res)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = {MATRIX(*res, static_cast<igraph_integer_t>(i), 0), MATRIX(*res, static_cast<igraph_integer_t>(i), 1)};
  return out;
}

std::vector<Point> Tree(const Graph& g, const IndexList& list)
{
  IgraphPart part = InducedIgraph(g, list);
  const auto k = static_cast<igraph_integer_t>(list.size());
  IgraphIntVector membership = MakeIgraphIntVector(0);
  igraph_integer_t count = 0;
  IgraphCheck(igraph_connected_components(part.graph.get(), membership.get(), nullptr, &count, IGRAPH_WEAK));
  // Vertex 0 is the first selected: its component is rooted there.
  std::vector<char> rooted(static_cast<size_t>(count), 0);
  IgraphIntVector roots = MakeIgraphIntVector(0);
  // Takes the lowest index of each component as its root: a membership of 0, 0, 1, 0, 1 gives the
  // roots 0 and 2.
  for (igraph_integer_t i = 0; i < k; ++i) {
    const igraph_integer_t c = VECTOR(*membership.get())[i];
    if (!rooted[static_cast<size_t>(c)]) {
      rooted[static_cast<size_t>(c)] = 1;
      IgraphCheck(igraph_vector_int_push_back(roots.get(), i));
    }
  }
  IgraphMatrix res = MakeIgraphMatrix(k, 2);
  // IGRAPH_ALL ignores edge directions, as the weak components above do; following directions
  // might not reach a whole component from its root.
  IgraphCheck(igraph_layout_reingold_tilford(part.graph.get(), res.get(), IGRAPH_ALL, roots.get(), nullptr));
  return Rows(res.get());
}

std::vector<Point> Bipartite(const Graph& g, const IndexList& list)
{
  IgraphPart part = InducedIgraph(g, list);
  const auto k = static_cast<igraph_integer_t>(list.size());
  IgraphBoolVector types = MakeIgraphBoolVector(k);
  igraph_bool_t bipartite = false;
  IgraphCheck(igraph_is_bipartite(part.graph.get(), &bipartite, types.get()));
  // igraph fills types only for a bipartite graph, so the refusal has to come before they are
  // read.
  if (!bipartite)
    throw Exception(g.selection.empty() ? "The graph is not bipartite" : "The selection is not bipartite");
  IgraphMatrix res = MakeIgraphMatrix(k, 2);
  IgraphCheck(igraph_layout_bipartite(part.graph.get(), types.get(), res.get(), 1.0, 1.0, 100));
  std::vector<Point> out = Rows(res.get());
  // Only the x of igraph's layout is kept. Part vertex 0 and its side get y = 0, the top since y
  // runs down, and the other side 1: types of false, true, false give 0, 1, 0.
  const bool firstSide = k > 0 && VECTOR(*types.get())[0];
  for (igraph_integer_t i = 0; i < k; ++i)
    out[static_cast<size_t>(i)].y = VECTOR(*types.get())[i] == firstSide ? 0.0 : 1.0;
  return out;
}

// The force layout of the part with its outside neighbours and its pinned
// vertices held: igraph works in units of about one edge, so the picture is
// scaled to sqrt(n) units.
std::vector<Point> AnchoredForce(const Graph& g, const IndexList& list, const Rect& box, bool kk, Progress* progress,
                                 Random* random)
{
  const int32_t n = g.vertices.size();
  std::vector<char> inPart(static_cast<size_t>(n), 0);
  for (int32_t v : list)
    inPart[static_cast<size_t>(v)] = 1;
  // The list comes first and the anchors after it, so an index from list.size() on means an
  // anchor. The test for fixed and the final resize both rely on this.
  IndexList vertices = list;
  std::vector<char> anchor(static_cast<size_t>(n), 0);
  // Looks at each edge from both ends, since the outside neighbour may be source or target. The
  // flag keeps a neighbour with several edges from being added twice.
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t u = g.edges.sources[static_cast<size_t>(k)], v = g.edges.targets[static_cast<size_t>(k)];
    for (auto [a, b] : {std::pair{u, v}, std::pair{v, u}})
      if (inPart[static_cast<size_t>(a)] == 1 && !inPart[static_cast<size_t>(b)])
        anchor[static_cast<size_t>(b)] = 1;
  }
  for (int32_t v = 0; v < n; ++v)
    if (anchor[static_cast<size_t>(v)])
      vertices.push_back(v);
  if (kk)
    CheckRoom(g, 0, 0, KamadaKawaiBytes(static_cast<int64_t>(vertices.size())));
  IgraphPart part = InducedIgraph(g, vertices);

  // s is layout units per pixel: 100 vertices in a box of 500 by 300 give 10 / 500 = 0.02 and
  // bounds of 10 by 6. The lower limit of 1 keeps a box without extent from dividing by zero.
  const double side = std::max({box.Width(), box.Height(), 1.0});
  const double s = std::sqrt(static_cast<double>(vertices.size())) / side;
  const Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  ForceStart start;
  start.bounds = {0, 0, box.Width() * s, box.Height() * s};
  Random& source = random ? *random : Random::Program();
  for (size_t i = 0; i < vertices.size(); ++i) {
    Point p = At(g, vertices[i]);
    const bool fixed = i >= list.size() || Pinned(g, vertices[i]);
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      p = middle;
    // A vertex that moves starts inside the area: from beyond it, held at
    // its edge, it would stay stuck there.
    if (!fixed && !(p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom))
      p = {box.left + box.Width() * source.Real(), box.top + box.Height() * source.Real()};
    start.positions.push_back({(p.x - box.left) * s, (p.y - box.top) * s});
    start.fixed.push_back(fixed ? 1 : 0);
  }
  // Fruchterman–Reingold draws igraph's numbers from a start too: a seeded
  // source must repeat the part's layout as it repeats the whole graph's.
  if (!kk)
    SeedIgraph(source);
  std::vector<Point> laid =
      kk ? KamadaKawai(part.graph.get(), &start, progress) : FruchtermanReingold(part.graph.get(), &start, progress);
  // Drops the anchors, then undoes the shift and scale. The clamp takes up rounding; it also
  // changes the point of a pinned vertex outside the box, but Place skips that one.
  laid.resize(list.size());
  for (Point& p : laid)
    p = {std::clamp(box.left + p.x / s, box.left, box.right), std::clamp(box.top + p.y / s, box.top, box.bottom)};
  return laid;
}

std::vector<Point> Force(Graph& g, const IndexList& list, const Rect& box, bool kk, Progress* progress, Random* random)
{
  // A selection of all the vertices counts as the whole graph, so it is laid out by components
  // unless one is pinned.
  const bool part = !g.selection.empty() && list.size() < static_cast<size_t>(g.vertices.size());
  // Pinned vertices hold their places, so the rest is laid out around them
  // where they are, not in components packed anew.
  if (part || Unpinned(g, list).size() < list.size())
    return AnchoredForce(g, list, box, kk, progress, random);
  if (kk)
    CheckRoom(g, 0, 0, KamadaKawaiBytes(static_cast<int64_t>(list.size())));
  Igraph graph = ToIgraph(g, true);
  if (!kk)
    SeedIgraph(random ? *random : Random::Program());
  const auto layout = [kk](const igraph_t* component, Progress* p) {
    return kk ? KamadaKawai(component, nullptr, p) : FruchtermanReingold(component, nullptr, p);
  };
  // A box of 800 by 400 gives 2, so the components are packed in about the shape that FitInto then
  // fills. A box without height takes 1 instead of dividing by zero.
  const double aspect = box.Height() > 0 ? box.Width() / box.Height() : 1.0;
  std::vector<Point> laid = LayOutByComponents(graph.get(), layout, aspect, progress);
  FitInto(laid, box, true);
  return laid;
}

std::vector<Point> Layout(Graph& g, Arrangement kind, const IndexList& list, const Rect& box, Progress* progress,
                          Random* random)
{
  std::vector<Point> laid;
  switch (kind) {
  case Arrangement::ForceDirected:
  case Arrangement::KamadaKawai:
    return Force(g, list, box, kind == Arrangement::KamadaKawai, progress, random);
  case Arrangement::Circle:
    laid = CirclePoints(list.size(), 0);
    break;
  case Arrangement::Grid:
    laid = Grid(list.size());
    break;
  case Arrangement::Tree:
    laid = Tree(g, list);
    break;
  case Arrangement::Bipartite:
    laid = Bipartite(g, list);
    break;
  }
  // One factor keeps a circle round and grid cells square. A tree and the two rows are stretched
  // in each direction separately, so the rows y = 0 and y = 1 land on the box's top and bottom
  // edges.
  FitInto(laid, box, kind == Arrangement::Circle || kind == Arrangement::Grid);
  return laid;
}

// Moves each vertex of list to its place, but a pinned one.
void Place(Graph& g, const IndexList& list, const std::vector<Point>& laid) noexcept
{
  for (size_t i = 0; i < list.size(); ++i) {
    if (Pinned(g, list[i]))
      continue;
    Vertex& v = *g.vertices.vertices[static_cast<size_t>(list[i])];
    v.x = laid[i].x;
    v.y = laid[i].y;
  }
}

}  // namespace

std::optional<Arrangement> ArrangementNamed(std::string_view name)
{
  for (const Named& n : kNames)
    if (n.name == name)
      return n.kind;
  return std::nullopt;
}

void Arrange(Graph& g, Arrangement kind, const Rect& area, Progress* progress, Random* random)
{
  const Rect box = Box(g, area);
  IndexList list = SelectedOrAll(g);
  // A circle or a grid has a place for each vertex that moves, no gap for a
  // pinned one; the other layouts place the part's structure as a whole.
  if (kind == Arrangement::Circle || kind == Arrangement::Grid)
    list = Unpinned(g, list);
  // Ends before a layout runs, so a part whose vertices are all pinned is not refused for an odd
  // cycle either.
  if (Unpinned(g, list).empty())
    return;
  std::vector<Point> laid;
  try {
    laid = Layout(g, kind, list, box, progress, random);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  Place(g, list, laid);
}

void Spread(Graph& g, double size, const Rect& area)
{
  if (!(size > 0) || !std::isfinite(size))
    throw Exception("The size must be a positive number");
  const Rect box = Box(g, area);
  const IndexList list = SelectedOrAll(g);
  if (list.empty())
    return;
  std::vector<Point> laid;
  for (int32_t v : list)
    laid.push_back(At(g, v));
  const Rect b = BoundsOf(laid);
  const double minx = b.left, maxx = b.right, miny = b.top, maxy = b.bottom;
  const double w = maxx - minx, h = maxy - miny;
  if (!(std::max(w, h) > 0) || !std::isfinite(w) || !std::isfinite(h))
    return;  // one point, or coordinates that cannot be scaled
  // Points 100 by 100 with size 300 in a box of 400 by 200 start at factor 3; the width of 300
  // fits, the height does not, so the factor drops to 200 / 100 = 2. Neither step raises it, so a
  // width that fits stays fitting.
  double factor = size / std::max(w, h);
  if (w * factor > box.Width())
    factor = box.Width() / w;
  if (h * factor > box.Height())
    factor = box.Height() / h;
  // The centre stays where it can. In a box from 0 to 400 a scaled width of 200 allows centres
  // from 100 to 300, so one at 50 is shifted by 50.
  const double cx = (minx + maxx) / 2, cy = (miny + maxy) / 2;
  // The scaled box, shifted back inside where it sticks out.
  const double dx = Within(cx, box.left + w * factor / 2, box.right - w * factor / 2) - cx;
  const double dy = Within(cy, box.top + h * factor / 2, box.bottom - h * factor / 2) - cy;
  for (Point& p : laid)
    p = {std::clamp(cx + dx + (p.x - cx) * factor, box.left, box.right),
         std::clamp(cy + dy + (p.y - cy) * factor, box.top, box.bottom)};
  Place(g, list, laid);
}
