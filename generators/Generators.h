// The graph families. Each adds its vertices (selected, in order of creation)
// and edges to g around the site's centre, all or nothing: a failure (bad
// counts raise RangeError, memory EOutOfMemory, a cancel through progress
// ECancelled) leaves g as it was. Each returns what it added.
#pragma once

#include <cstdint>

#include "base/Progress.h"
#include "model/GraphChange.h"
#include "model/Site.h"

class Graph;

namespace generators {

// k vertices on a circle of the given radius: every pair joined, none, a cycle,
// or a star around a centre vertex.
GraphChange Complete(Graph& g, const Site& site, int32_t k, double radius, Progress* progress = nullptr);
GraphChange Edgeless(Graph& g, const Site& site, int32_t k, double radius, Progress* progress = nullptr);
GraphChange Cycle(Graph& g, const Site& site, int32_t k, double radius, Progress* progress = nullptr);
GraphChange Star(Graph& g, const Site& site, int32_t k, double radius, Progress* progress = nullptr);

// Two columns, every left vertex joined to every right one.
GraphChange CompleteBipartite(Graph& g, const Site& site, int32_t n, int32_t m, double height, double width,
                              Progress* progress = nullptr);
// An m x n grid with the chosen horizontal, vertical and diagonal edges.
GraphChange Grid(Graph& g, const Site& site, int32_t m, int32_t n, double width, double height, bool h, bool v, bool d1,
                 bool d2, Progress* progress = nullptr);
// A centre with m spokes of n rings, with the chosen spokes, circles and diagonals.
GraphChange SpiderWeb(Graph& g, const Site& site, int32_t m, int32_t n, double radius, bool s, bool c, bool d1, bool d2,
                      Progress* progress = nullptr);
// n vertices at random in a width x height rectangle, joined by m distinct pairs.
GraphChange RandomGnm(Graph& g, const Site& site, int32_t n, int32_t m, double width, double height,
                      Progress* progress = nullptr);

}  // namespace generators
