/*
 * Makes graph families, some drawn by formula and others generated by igraph, and adds each to a
 * graph as one change. A family function checks its arguments, asks Room about the vertices and
 * edges, and has Make obtain a Made, which holds points and edges apart from the graph. Add then
 * fits the points into a square and puts the family in. The graph is handed over for change only
 * in that last step, so an error while the family is being made leaves it as it was.
 */
#include "generators/Families.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <utility>

#include "bridge/IgraphGraph.h"
#include "generators/Family.h"
#include "layouts/Components.h"
#include "layouts/ForceLayout.h"
#include "model/Random.h"

namespace {

using PairList = std::vector<std::pair<int32_t, int32_t>>;

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// A family made but not yet added: its edges and its drawing in any units.
struct Made {
  // Both ends of an edge are indices into points, and the size of points is the family's vertex
  // count, so even a vertex without edges needs a point.
  PairList edges;
  std::vector<Point> points;
  bool keepAspect = true;
};

void CheckSize(double size)
{
  // The negated comparison also refuses NaN, for which every ordering test is false;
  // CheckProbability relies on the same form. A size of 0 is accepted.
  if (!(size >= 0) || !std::isfinite(size))
    throw Exception("The size must be a number of at least 0");
}

void CheckCount(int64_t n)
{
  if (n < 0)
    throw RangeError();
  if (n > kMaxCount)
    throw EOutOfMemory();
}

void CheckProbability(double p)
{
  if (!(p >= 0 && p <= 1))
    throw Exception("The probability must be between 0 and 1");
}

// Bytes that igraph and the made family take for n vertices and m edges
// besides the graph's own lists.
uint64_t WorkBytes(int64_t n, int64_t m)
{
  // Negative counts are taken as 0 before the cast: a path of 0 vertices asks for -1 edges, which
  // would otherwise wrap to an enormous unsigned number.
  return static_cast<uint64_t>(std::max<int64_t>(n, 0)) * 64 + static_cast<uint64_t>(std::max<int64_t>(m, 0)) * 72;
}

void Room(const Graph& g, int64_t n, int64_t m) { CheckRoom(g, n, m, WorkBytes(n, m)); }

Random& Source(const Site& site) { return site.random ? *site.random : Random::Program(); }

PairList EdgesOf(const Igraph& graph)
{
  const igraph_integer_t m = igraph_ecount(graph.get());
  PairList out;
  out.reserve(static_cast<size_t>(m));
  for (igraph_integer_t e = 0; e < m; ++e)
    out.emplace_back(static_cast<int32_t>(IGRAPH_FROM(graph.get(), e)),
                     static_cast<int32_t>(IGRAPH_TO(graph.get(), e)));
  return out;
}

// Points on the unit circle from (1, 0) on; k = 4 continues with (0, 1), (-1, 0) and (0, -1).
// Their real size comes later from FitInto, and k = 0 gives an empty list without dividing by it.
std::vector<Point> Ring(int32_t k)
{
  std::vector<Point> out;
  for (int32_t i = 0; i < k; ++i) {
    const double a = 2 * std::numbers::pi * i / k;
    out.push_back({std::cos(a), std::sin(a)});
  }
  return out;
}

constexpr uint64_t kFamousSeed = 1;

// Shares of a family's progress: igraph's making (which checks for an
// interruption now and then), the force layout, then adding to the graph.
constexpr double kMade = 0.1;
constexpr double kLaidOut = 0.8;

// Makes an igraph graph with igraph's hooks led to the making's share.
template <class Init>
Igraph Making(Progress* progress, Init&& init)
{
  // The share is declared before the run and so destroyed after it, which keeps it alive as long
  // as the hooks that report to it. The graph is built in the return expression, while both still
  // exist.
  ProgressShare share(progress, 0, kMade);
  IgraphRun run(share.get());
  return Igraph(std::forward<Init>(init));
}

// The families without an obvious drawing: the force layout.
Made Forced(const Site& site, const Igraph& graph, Progress* progress)
{
  SeedIgraph(Source(site));
  ProgressShare share(progress, kMade, kLaidOut);
  // Each component on its own, packed into the square it is fitted in.
  const auto layout = [](const igraph_t* part, Progress* p) { return FruchtermanReingold(part, nullptr, p); };
  // Edges and points must both follow igraph's vertex numbering, since Add matches them by index
  // alone.
  return {EdgesOf(graph), LayOutByComponents(graph.get(), layout, 1.0, share.get()), true};
}

// Adds the made family: fitted into the square around the centre, in one step.
GraphChange Add(Graph& g, const Site& site, Made made, double size, Progress* progress)
{
  // Families drawn by formula use none of the earlier shares, so their progress starts here, at
  // 0.8.
  ProgressShare share(progress, kLaidOut, 1);
  Family f(g, site, static_cast<int64_t>(made.points.size()), static_cast<int64_t>(made.edges.size()), 0, share.get());
  const Rect box{f.cx - size / 2, f.cy - size / 2, f.cx + size / 2, f.cy + size / 2};
  FitInto(made.points, box, made.keepAspect);
  return f.Build([&] {
    // The edges refer to vertices by their place in points, so the points go in first and in their
    // order.
    for (const Point& p : made.points)
      f.NewVertex(p.x, p.y);
    for (auto [u, v] : made.edges)
      f.Edge(f.b + u, f.b + v);
  });
}

// Runs make, turning memory running out into EOutOfMemory, then adds.
template <class F>
GraphChange Make(Graph& g, const Site& site, double size, Progress* progress, F&& make)
{
  // Repeated for the families that check the size themselves; those do so because they run igraph
  // before they get here, and a bad size should not cost that work.
  CheckSize(size);
  Made made;
  try {
    made = make();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  return Add(g, site, std::move(made), size, progress);
}

}  // namespace

// Four fifths of the shorter side: an area of 1000 by 600 gives 480.
double DefaultFamilySize(double width, double height) { return 0.8 * std::min(width, height); }

GraphChange PathFamily(Graph& g, const Site& site, int32_t n, double size, Progress* progress)
{
  CheckCount(n);
  Room(g, n, n - 1);
  return Make(g, site, size, progress, [&] {
    Made m;
    for (int32_t i = 0; i < n; ++i)
      m.points.push_back({static_cast<double>(i), 0});
    for (int32_t i = 0; i + 1 < n; ++i)
      m.edges.emplace_back(i, i + 1);
    return m;
  });
}

GraphChange WheelFamily(Graph& g, const Site& site, int32_t n, double size, Progress* progress)
{
  CheckCount(n);
  const int32_t rim = std::max(n - 1, 0);
  // A rim closes into a cycle only from three vertices on; with two, the closing edge would repeat
  // the one between them. So n = 5 has 4 spokes and 4 rim edges, while n = 3 has 2 spokes and 1
  // rim edge.
  const int32_t rimEdges = rim > 2 ? rim : std::max(rim - 1, 0);
  Room(g, n, int64_t{rim} + rimEdges);
  return Make(g, site, size, progress, [&] {
    Made m;
    if (n == 0)
      return m;
    m.points.push_back({0, 0});
    for (const Point& p : Ring(rim))
      m.points.push_back(p);
    for (int32_t i = 1; i <= rim; ++i)
      m.edges.emplace_back(0, i);
    for (int32_t i = 1; i < rim; ++i)
      m.edges.emplace_back(i, i + 1);
    if (rim > 2)
      m.edges.emplace_back(1, rim);
    // Without the hub's rim around it, a lone hub or spoke is drawn at its size.
    if (rim == 1)
      m.points[1] = {1, 0};
    return m;
  });
}

GraphChange HypercubeFamily(Graph& g, const Site& site, int32_t d, double size, Progress* progress)
{
  CheckCount(d);
  // 2^30 is the largest power of two that a 32-bit vertex index can count, so d = 31 is already
  // refused.
  if (d > 30)
    throw EOutOfMemory();
  const int64_t n = int64_t{1} << d;
  // Each vertex has d edges and each edge two ends: d = 3 gives 3 * 4 = 12 edges.
  Room(g, n, d * (n / 2));
  return Make(g, site, size, progress, [&] {
    Made m;
    for (int64_t i = 0; i < n; ++i) {
      // A vertex stands at the sum of the directions of its set bits, bit b pointing at the angle
      // pi * b / d. With d = 2 the directions are (1, 0) and (0, 1), so vertices 0 to 3 form a
      // unit square. Parallel edges of the cube are therefore drawn parallel and equally long.
      Point p;
      for (int32_t b = 0; b < d; ++b)
        if (i >> b & 1) {
          p.x += std::cos(std::numbers::pi * b / d);
          p.y += std::sin(std::numbers::pi * b / d);
        }
      m.points.push_back(p);
      // An edge is made only from the end whose bit is clear, so that it appears once; the other
      // end has that bit set.
      for (int32_t b = 0; b < d; ++b)
        if (!(i >> b & 1))
          m.edges.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(i | int64_t{1} << b));
    }
    return m;
  });
}

GraphChange TreeFamily(Graph& g, const Site& site, int32_t k, int32_t depth, double size, Progress* progress)
{
  CheckCount(k);
  CheckCount(depth);
  // 1 + k + k² + ... + k^depth, refused past the 32-bit indices.
  int64_t n = 1, level = 1;
  // For k = 2 and depth = 3, n grows through 3 and 7 to 15. Both values are checked at each level,
  // so the next product of two 32-bit values still fits in 64 bits. With k = 0 the root stays
  // alone.
  for (int32_t i = 0; i < depth && k > 0; ++i) {
    level *= k;
    n += level;
    if (n > kMaxCount || level > kMaxCount)
      throw EOutOfMemory();
  }
  Room(g, n, n - 1);
  return Make(g, site, size, progress, [&] {
    Made m;
    // No other family here lets FitInto give up the aspect of its drawing.
    m.keepAspect = false;
    // Vertices are numbered level by level from the root 0, which puts the parent of i at (i - 1)
    // / k: for k = 2, vertices 3 and 4 both hang from 1. With k = 0 there is no i to visit, so
    // nothing is divided by zero.
    for (int64_t i = 1; i < n; ++i)
      m.edges.emplace_back(static_cast<int32_t>((i - 1) / k), static_cast<int32_t>(i));
    // igraph_create reads its edges from one flat list in which the two ends of edge e stand at 2e
    // and 2e + 1.
    IgraphIntVector list = MakeIgraphIntVector(2 * static_cast<igraph_integer_t>(m.edges.size()));
    for (size_t e = 0; e < m.edges.size(); ++e) {
      VECTOR(*list.get())[2 * e] = m.edges[e].first;
      VECTOR(*list.get())[2 * e + 1] = m.edges[e].second;
    }
    Igraph tree([&](igraph_t* t) { return igraph_create(t, list.get(), n, IGRAPH_UNDIRECTED); });
    IgraphMatrix res = MakeIgraphMatrix(n, 2);
    IgraphIntVector roots = MakeIgraphIntVector(1);
    IgraphCheck(igraph_layout_reingold_tilford(tree.get(), res.get(), IGRAPH_ALL, roots.get(), nullptr));
    for (igraph_integer_t i = 0; i < n; ++i)
      m.points.push_back({MATRIX(*res.get(), i, 0), MATRIX(*res.get(), i, 1)});
    return m;
  });
}

const std::vector<std::string>& FamousNames()
{
  static const std::vector<std::string> names = {"Bull",
                                                 "Chvatal",
                                                 "Coxeter",
                                                 "Cubical",
                                                 "Diamond",
                                                 "Dodecahedral",
                                                 "Folkman",
                                                 "Franklin",
                                                 "Frucht",
                                                 "Grotzsch",
                                                 "Heawood",
                                                 "Herschel",
                                                 "House",
                                                 "HouseX",
                                                 "Icosahedral",
                                                 "Krackhardt_Kite",
                                                 "Levi",
                                                 "McGee",
                                                 "Meredith",
                                                 "Noperfectmatching",
                                                 "Nonline",
                                                 "Octahedral",
                                                 "Petersen",
                                                 "Robertson",
                                                 "Smallestcyclicgroup",
                                                 "Tetrahedral",
                                                 "Thomassen",
                                                 "Tutte",
                                                 "Uniquely3colorable",
                                                 "Walther",
                                                 "Zachary"};
  return names;
}

GraphChange FamousFamily(Graph& g, const Site& site, const std::string& name, double size, Progress* progress)
{
  CheckSize(size);
  bool known = false;
  for (const std::string& n : FamousNames())
    known =
        known || (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                    // tolower is undefined for negative values, which a plain char can hold, hence
                    // the casts. The sizes are compared first, so std::equal never reads past the
                    // end of the name.
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                  }));
  if (!known) {
    std::string list;
    for (const std::string& n : FamousNames())
      list += (list.empty() ? "" : ", ") + n;
    throw Exception("Unknown graph \"" + name + "\": the named graphs are " + list);
  }
  Igraph graph = Making(progress, [&](igraph_t* t) { return igraph_famous(t, name.c_str()); });
  // Only the finished igraph graph tells how many vertices and edges the name stands for, so room
  // is checked after the making and not before it.
  Room(g, igraph_vcount(graph.get()), igraph_ecount(graph.get()));
  // A named graph is no draw of chance: its layout starts from the same seed
  // every time, so it is drawn alike from run to run.
  Random fixed(kFamousSeed);
  // Only this copy gets the fixed source, so the caller's own random sequence is not advanced by
  // the layout.
  Site seeded = site;
  seeded.random = &fixed;
  return Make(g, site, size, progress, [&] { return Forced(seeded, graph, progress); });
}

GraphChange GnpFamily(Graph& g, const Site& site, int32_t n, double p, double size, Progress* progress)
{
  CheckCount(n);
  CheckProbability(p);
  CheckSize(size);
  const double pairs = static_cast<double>(n) * (n - 1) / 2;
  // The expected count and a margin well past its spread.
  const double expected = p * pairs + 6 * std::sqrt(p * pairs) + 16;
  // Compared while still a double, because converting one that is out of range to an integer is
  // undefined. For n = 100 and p = 0.5, the mean of 2475 edges becomes about 2789 with the margin.
  if (expected > static_cast<double>(kMaxCount))
    throw EOutOfMemory();
  Room(g, n, static_cast<int64_t>(expected));
  // Seeds the choice of edges; Forced seeds igraph once more for the layout.
  SeedIgraph(Source(site));
  Igraph graph = Making(progress, [&](igraph_t* t) { return igraph_erdos_renyi_game_gnp(t, n, p, false, false); });
  return Make(g, site, size, progress, [&] { return Forced(site, graph, progress); });
}

GraphChange BarabasiAlbertFamily(Graph& g, const Site& site, int32_t n, int32_t m, double size, Progress* progress)
{
  CheckCount(n);
  CheckCount(m);
  if (m < 1)
    throw Exception("Each new vertex must join at least 1 earlier vertex");
  CheckSize(size);
  // An upper bound, since the earliest vertices find fewer than m others to join: n = 5 and m = 2
  // is counted as 10 edges. The product is taken in 64 bits.
  Room(g, n, int64_t{n} * m);
  SeedIgraph(Source(site));
  Igraph graph = Making(progress, [&](igraph_t* t) {
    // The psumtree method makes no multiple edges, which igraph's bag method can.
    return igraph_barabasi_game(t, n, 1.0, m, nullptr, false, 1.0, false, IGRAPH_BARABASI_PSUMTREE, nullptr);
  });
  return Make(g, site, size, progress, [&] { return Forced(site, graph, progress); });
}

GraphChange WattsStrogatzFamily(Graph& g, const Site& site, int32_t n, int32_t k, double p, double size,
                                Progress* progress)
{
  CheckCount(n);
  CheckCount(k);
  CheckProbability(p);
  // k counts the neighbours on both sides of a vertex, while igraph takes those on one side, k /
  // 2, so an odd k has no meaning. k = 0 is allowed for every n, even 0.
  if (k % 2 != 0 || (k > 0 && k >= n))
    throw Exception("Each vertex joins an even number of nearest vertices, fewer than the vertex count");
  CheckSize(size);
  Room(g, n, int64_t{n} * (k / 2));
  Made made;
  // The vertices keep their places on the ring instead of getting a force layout, so a rewired
  // edge shows as a chord across it.
  made.points = Ring(n);
  if (k > 0) {
    SeedIgraph(Source(site));
    Igraph graph =
        Making(progress, [&](igraph_t* t) { return igraph_watts_strogatz_game(t, 1, n, k / 2, p, false, false); });
    made.edges = EdgesOf(graph);
  }
  // Make calls this once, so the captured family can be moved out.
  return Make(g, site, size, progress, [&] { return std::move(made); });
}

GraphChange RegularFamily(Graph& g, const Site& site, int32_t n, int32_t k, double size, Progress* progress)
{
  CheckCount(n);
  CheckCount(k);
  // Without loops or multiple edges a vertex has at most n - 1 neighbours, and the degrees must
  // add up to twice the edge count: n = 5 with k = 3 gives 15 and is refused.
  if ((n > 0 && k >= n) || (int64_t{n} * k) % 2 != 0)
    throw Exception("A regular graph needs a degree below the vertex count, and their product even");
  CheckSize(size);
  Room(g, n, int64_t{n} * k / 2);
  SeedIgraph(Source(site));
  Igraph graph = Making(progress, [&](igraph_t* t) { return igraph_k_regular_game(t, n, k, false, false); });
  return Make(g, site, size, progress, [&] { return Forced(site, graph, progress); });
}

GraphChange GeometricFamily(Graph& g, const Site& site, int32_t n, double r, double size, Progress* progress)
{
  CheckCount(n);
  if (!(r >= 0) || !std::isfinite(r))
    throw Exception("The radius must be a number of at least 0");
  CheckSize(size);
  // Expected pairs closer than r in the unit square, at most all of them.
  const double pairs = static_cast<double>(n) * (n - 1) / 2;
  // A disc of radius r has the area pi * r * r, about the chance that a second point falls within
  // reach. For n = 100 and r = 0.1 that is some 155 of 4950 pairs, or 202 with the margin.
  const double expected = std::min(pairs, pairs * std::numbers::pi * r * r) * 1.2 + 16;
  if (expected > static_cast<double>(kMaxCount))
    throw EOutOfMemory();
  Room(g, n, static_cast<int64_t>(expected));
  SeedIgraph(Source(site));
  IgraphVector x = MakeIgraphVector(0), y = MakeIgraphVector(0);
  // The coordinates that decide which vertices are joined come back in x and y and serve as the
  // drawing, so no layout is run and joined vertices are the ones close together.
  Igraph graph = Making(progress, [&](igraph_t* t) { return igraph_grg_game(t, n, r, false, x.get(), y.get()); });
  return Make(g, site, size, progress, [&] {
    Made m{EdgesOf(graph), {}, true};
    for (igraph_integer_t i = 0; i < n; ++i)
      m.points.push_back({VECTOR(*x.get())[i], VECTOR(*y.get())[i]});
    return m;
  });
}
