#include "layouts/Components.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Between two components, and the cell of a single vertex.
constexpr double kGap = 1.0;

struct Piece {
  std::vector<igraph_integer_t> members;  // the graph's vertices, ascending
  std::vector<igraph_integer_t> ends;     // its edges, in members' indices
  std::vector<Point> points;              // from (0, 0) to (width, height)
  double width = 0;
  double height = 0;
};

// The components with their edges renumbered, largest first; one pass over
// the edges whatever their count, so that many small parts cost no more than one.
std::vector<Piece> Split(const igraph_t* graph, const igraph_vector_int_t* membership, igraph_integer_t count)
{
  const igraph_integer_t n = igraph_vcount(graph);
  std::vector<Piece> pieces(static_cast<size_t>(count));
  std::vector<igraph_integer_t> local(static_cast<size_t>(n));
  for (igraph_integer_t v = 0; v < n; ++v) {
    Piece& p = pieces[static_cast<size_t>(VECTOR(*membership)[v])];
    local[static_cast<size_t>(v)] = static_cast<igraph_integer_t>(p.members.size());
    p.members.push_back(v);
  }
  IgraphIntVector edges = MakeIgraphIntVector(0);
  IgraphCheck(igraph_get_edgelist(graph, edges.get(), false));
  const igraph_integer_t m = igraph_ecount(graph);
  for (igraph_integer_t k = 0; k < m; ++k) {
    const igraph_integer_t u = VECTOR(*edges.get())[2 * k], v = VECTOR(*edges.get())[2 * k + 1];
    Piece& p = pieces[static_cast<size_t>(VECTOR(*membership)[u])];
    p.ends.push_back(local[static_cast<size_t>(u)]);
    p.ends.push_back(local[static_cast<size_t>(v)]);
  }
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.members.size() > b.members.size(); });
  return pieces;
}

std::vector<Point> LayOutPiece(const Piece& p, const ConnectedLayout& layout, Progress* progress)
{
  if (p.members.size() == 1)
    return {{0, 0}};
  if (p.members.size() == 2)
    return {{0, 0}, {1, 0}};
  IgraphIntVector ends = MakeIgraphIntVector(static_cast<igraph_integer_t>(p.ends.size()));
  std::copy(p.ends.begin(), p.ends.end(), VECTOR(*ends.get()));
  const auto k = static_cast<igraph_integer_t>(p.members.size());
  Igraph part([&](igraph_t* out) { return igraph_create(out, ends.get(), k, IGRAPH_UNDIRECTED); });
  return layout(part.get(), progress);
}

// Moves the piece's points to start at (0, 0), its longer side sqrt(k).
void Normalise(Piece& p)
{
  const Rect b = BoundsOf(p.points);
  const double side = std::max(b.Width(), b.Height());
  const double s = side > 0 && std::isfinite(side) ? std::sqrt(static_cast<double>(p.members.size())) / side : 0;
  for (Point& q : p.points)
    q = {(q.x - b.left) * s, (q.y - b.top) * s};
  p.width = b.Width() * s;
  p.height = b.Height() * s;
}

}  // namespace

std::vector<Point> LayOutByComponents(const igraph_t* graph, const ConnectedLayout& layout, double aspect,
                                      Progress* progress)
{
  IgraphIntVector membership = MakeIgraphIntVector(0);
  igraph_integer_t count = 0;
  IgraphCheck(igraph_connected_components(graph, membership.get(), nullptr, &count, IGRAPH_WEAK));
  if (count <= 1)
    return layout(graph, progress);

  std::vector<Piece> pieces = Split(graph, membership.get(), count);
  const auto n = static_cast<double>(igraph_vcount(graph));
  double done = 0, area = 0, widest = 0;
  for (Piece& p : pieces) {
    const auto k = static_cast<double>(p.members.size());
    ProgressShare share(progress, done / n, (done + k) / n);
    p.points = LayOutPiece(p, layout, share.get());
    done += k;
    Normalise(p);
    area += (p.width + kGap) * (p.height + kGap);
    widest = std::max(widest, p.width + kGap);
  }
  // The dots and bars at the end report nothing of their own.
  if (progress) {
    progress->Report(1.0);
    if (progress->Cancelled())
      throw ECancelled();
  }

  // Rows, each as far as the width that gives the whole about the aspect.
  const double row = std::max(widest, std::sqrt(area * (aspect > 0 && std::isfinite(aspect) ? aspect : 1.0)));
  std::vector<Point> out(static_cast<size_t>(n));
  double x = 0, y = 0, high = 0;
  for (const Piece& p : pieces) {
    if (x > 0 && x + p.width + kGap > row) {
      y += high;
      x = 0;
      high = 0;
    }
    for (size_t i = 0; i < p.members.size(); ++i)
      out[static_cast<size_t>(p.members[i])] = {x + p.points[i].x, y + p.points[i].y};
    x += p.width + kGap;
    high = std::max(high, p.height + kGap);
  }
  return out;
}
