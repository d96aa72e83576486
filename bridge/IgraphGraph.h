// A graph, or the part of it on some vertices, as an undirected igraph graph,
// and the seeding of igraph's random numbers from the program's source.
#pragma once

#include <cstdint>

#include "bridge/Igraph.h"
#include "geometry/Geometry.h"
#include "model/Graph.h"

class Random;

// The part of a graph that igraph works on: igraph's vertex i is vertex
// vertices[i] of the graph.
struct IgraphPart {
  IndexList vertices;
  Igraph graph;
};

// The whole graph, igraph's vertex i being vertex i. simple drops loops and
// repeated edges (a graph file may hold them); structure questions want that.
Igraph ToIgraph(const Graph& g, bool simple);

// The weights of g's edges (EdgeWeights), by edge index as ToIgraph(g, false)
// numbers them, for igraph's shortest paths; a negative one, which those
// cannot take, is refused with an Exception that names its edge.
IgraphVector PathWeights(const Graph& g);

// The subgraph induced by vertices (distinct indices of g), numbered in the
// given order; loops and repeated edges dropped.
IgraphPart InducedIgraph(const Graph& g, const IndexList& vertices);

// The selection in selection order, or every vertex in index order when none
// is selected: what the selection's commands apply to.
IndexList SelectedOrAll(const Graph& g);

// Seeds igraph's random numbers from rnd, so that a seeded run repeats.
void SeedIgraph(Random& rnd);
