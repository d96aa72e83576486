// More families of graphs, built as the generator panel builds its own: around
// the centre of the drawing area, inside a square of side size, the new
// vertices replacing the selection in order of creation, all in one step.
// Every argument and the memory are checked before anything changes: a
// negative count raises RangeError, a count too large for memory
// EOutOfMemory, another bad argument an Exception that names it. The random
// families draw from igraph's numbers, seeded from the site's random source
// (the program's when it has none), so a seeded source repeats them. A cancel
// through progress raises ECancelled and changes nothing. Each returns what
// it added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "model/Graph.h"
#include "model/GraphChange.h"
#include "model/Site.h"

// The square side that the command line builds in: four fifths of the shorter
// side of the drawing area (400 without one).
double DefaultFamilySize(double width, double height);

// A path of n vertices, left to right.
GraphChange PathFamily(Graph& g, const Site& site, int32_t n, double size, Progress* progress = nullptr);
// n vertices: the hub in the centre, then n - 1 on the rim, like a cycle.
GraphChange WheelFamily(Graph& g, const Site& site, int32_t n, double size, Progress* progress = nullptr);
// The d-dimensional cube: vertex i joins the vertices whose index differs from
// i in one bit; drawn with bit b pointing at the angle b·π/d.
GraphChange HypercubeFamily(Graph& g, const Site& site, int32_t d, double size, Progress* progress = nullptr);
// The complete k-ary tree of the depth (depth 0: the root alone), in
// breadth-first order, drawn by Reingold–Tilford with the root on top.
GraphChange TreeFamily(Graph& g, const Site& site, int32_t k, int32_t depth, double size, Progress* progress = nullptr);
// A named small graph that igraph knows (in any case), e.g. "Petersen".
GraphChange FamousFamily(Graph& g, const Site& site, const std::string& name, double size,
                         Progress* progress = nullptr);
// The names FamousFamily takes, for a drop-down.
const std::vector<std::string>& FamousNames();
// G(n, p): every pair joined with probability p.
GraphChange GnpFamily(Graph& g, const Site& site, int32_t n, double p, double size, Progress* progress = nullptr);
// Barabási–Albert: each new vertex joins m earlier ones (as many as there are
// when fewer) by preferential attachment.
GraphChange BarabasiAlbertFamily(Graph& g, const Site& site, int32_t n, int32_t m, double size,
                                 Progress* progress = nullptr);
// Watts–Strogatz: a ring where each vertex joins its k nearest (k even, k/2 on
// each side), each edge then rewired with probability p; drawn on a circle.
GraphChange WattsStrogatzFamily(Graph& g, const Site& site, int32_t n, int32_t k, double p, double size,
                                Progress* progress = nullptr);
// A random k-regular simple graph on n vertices (n·k even, k < n).
GraphChange RegularFamily(Graph& g, const Site& site, int32_t n, int32_t k, double size, Progress* progress = nullptr);
// n random points in the unit square, joined when closer than r; drawn where
// they fell.
GraphChange GeometricFamily(Graph& g, const Site& site, int32_t n, double r, double size, Progress* progress = nullptr);
