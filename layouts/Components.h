// A layout of a graph in several components: each component laid out on its
// own and the results packed in rows, so that isolated vertices and small
// parts, which a force layout pushes far out, do not shrink the largest part
// to a corner of the picture.
#pragma once

#include <functional>
#include <vector>

#include "bridge/Igraph.h"
#include "layouts/Fit.h"

// Lays out a connected graph (of three vertices or more) in any units.
using ConnectedLayout = std::function<std::vector<Point>(const igraph_t* graph, Progress* progress)>;

// The layout of graph, in units of its own: layout's of the whole graph when it
// is connected; else every component's (a dot or a bar for those of one or two
// vertices) scaled so that its longer side is the square root of its vertex
// count, the components packed in rows from the largest down, the rows about
// aspect (width over height) times as wide as they are high together.
std::vector<Point> LayOutByComponents(const igraph_t* graph, const ConnectedLayout& layout, double aspect,
                                      Progress* progress);
