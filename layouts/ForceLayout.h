// The force-directed layouts of igraph, with some vertices held in place.
#pragma once

#include <cstdint>
#include <vector>

#include "bridge/Igraph.h"
#include "layouts/Fit.h"

struct ForceStart {
  std::vector<Point> positions;  // where every vertex starts
  std::vector<char> fixed;       // 1: the vertex stays where it starts
  Rect bounds;                   // where the other vertices may go
};

// Fruchterman–Reingold: igraph's 500 iterations. Without start the layout
// starts at random (igraph's numbers) in igraph's own units.
std::vector<Point> FruchtermanReingold(const igraph_t* graph, const ForceStart* start, Progress* progress);

// The same from a random start with the iterations and the starting
// temperature given.
std::vector<Point> FruchtermanReingold(const igraph_t* graph, int64_t iterations, double temperature,
                                       Progress* progress);

// Kamada–Kawai; without start it starts on a circle.
std::vector<Point> KamadaKawai(const igraph_t* graph, const ForceStart* start, Progress* progress);

// Bytes beyond the graph that Kamada–Kawai takes for n vertices: its distance
// matrices.
uint64_t KamadaKawaiBytes(int64_t n);
