#include "formats/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridge/Igraph.h"
#include "layouts/Components.h"
#include "layouts/ForceLayout.h"

namespace {

constexpr igraph_uint_t kLayoutSeed = 1;

// Each component on its own, packed to the area's shape: isolated vertices
// would otherwise push the rest into a corner.
std::vector<Point> ForceDirected(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges, double aspect,
                                 Progress* progress)
{
  IgraphIntVector ends = MakeIgraphIntVector(static_cast<igraph_integer_t>(2 * edges.size()));
  for (size_t k = 0; k < edges.size(); ++k) {
    VECTOR(*ends.get())[2 * k] = edges[k].first;
    VECTOR(*ends.get())[2 * k + 1] = edges[k].second;
  }
  Igraph g([&](igraph_t* out) { return igraph_create(out, ends.get(), n, IGRAPH_UNDIRECTED); });
  // Fewer rounds for big graphs: each costs about the edge count.
  const igraph_integer_t rounds = n <= 2000 ? 500 : n <= 20000 ? 100 : 30;
  // The same file is drawn alike every time it is opened.
  IgraphSetup();
  IgraphCheck(igraph_rng_seed(igraph_rng_default(), kLayoutSeed));
  const auto layout = [rounds](const igraph_t* part, Progress* p) {
    return FruchtermanReingold(part, rounds, std::sqrt(static_cast<double>(igraph_vcount(part))), p);
  };
  return LayOutByComponents(g.get(), layout, aspect, progress);
}

// Scales and moves p to fill the area less a margin, keeping its proportions.
void Fit(std::vector<Point>& p, double width, double height)
{
  if (p.empty())
    return;
  double x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
  for (const auto& [x, y] : p) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  const double margin = std::min(width, height) / 10;
  const double w = std::max(width - 2 * margin, 1.0), h = std::max(height - 2 * margin, 1.0);
  const double sx = x1 > x0 ? w / (x1 - x0) : 0, sy = y1 > y0 ? h / (y1 - y0) : 0;
  double s = std::min(sx > 0 ? sx : sy, sy > 0 ? sy : sx);
  if (!(s > 0))
    s = 0;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  for (auto& [x, y] : p) {
    x = width / 2 + (x - cx) * s;
    y = height / 2 + (y - cy) * s;
  }
}

}  // namespace

std::vector<Point> LayOut(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges, double width, double height,
                          Progress* progress)
{
  std::vector<Point> p =
      // A circle from the top, clockwise, as the window's cycle family starts.
      n <= kCircleMost ? CirclePoints(static_cast<size_t>(n), -std::numbers::pi / 2)
                       : ForceDirected(n, edges, height > 0 ? width / height : 1.0, progress);
  Fit(p, width, height);
  return p;
}
