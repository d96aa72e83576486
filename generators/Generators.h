// The graph families. Each adds its vertices (selected, in order of creation)
// and edges to g around the site's centre, all or nothing: a failure (bad
// counts raise ERangeError, memory EOutOfMemory) leaves g as it was.
#pragma once

#include <cstdint>

#include "Site.h"

class Graph;

namespace generators {

// k vertices on a circle of the given radius: every pair joined, none, a cycle,
// or a star around a centre vertex.
void Complete(Graph& g, const Site& site, int32_t k, double radius);
void Edgeless(Graph& g, const Site& site, int32_t k, double radius);
void Cycle(Graph& g, const Site& site, int32_t k, double radius);
void Star(Graph& g, const Site& site, int32_t k, double radius);

// Two columns, every left vertex joined to every right one.
void CompleteBipartite(Graph& g, const Site& site, int32_t n, int32_t m, double height, double width);
// An m x n grid with the chosen horizontal, vertical and diagonal edges.
void Grid(Graph& g, const Site& site, int32_t m, int32_t n, double width, double height, bool h, bool v, bool d1, bool d2);
// A centre with m spokes of n rings, with the chosen spokes, circles and diagonals.
void SpiderWeb(Graph& g, const Site& site, int32_t m, int32_t n, double radius, bool s, bool c, bool d1, bool d2);
// n vertices at random in a width x height rectangle, joined by m distinct pairs.
void RandomGnm(Graph& g, const Site& site, int32_t n, int32_t m, double width, double height);

}  // namespace generators
