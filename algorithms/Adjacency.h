// The graph as the algorithms walk it: simple and undirected, each vertex's
// neighbours in index order, each with the edge that joins them (the first of
// repeated edges; loops and edges naming no vertex left out).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Graph.h"
#include "model/Weight.h"

class Adjacency {
public:
  explicit Adjacency(const Graph& g);

  int32_t Vertices() const { return n; }
  int32_t Degree(int32_t v) const { return start[static_cast<size_t>(v) + 1] - start[static_cast<size_t>(v)]; }
  // The k-th neighbour of v and the edge to it, 0 <= k < Degree(v).
  int32_t Neighbour(int32_t v, int32_t k) const { return to[static_cast<size_t>(start[static_cast<size_t>(v)] + k)]; }
  int32_t EdgeTo(int32_t v, int32_t k) const { return edge[static_cast<size_t>(start[static_cast<size_t>(v)] + k)]; }
  // The edge joining u and v, -1 when none.
  int32_t EdgeBetween(int32_t u, int32_t v) const;
  // The edges kept, in index order.
  const std::vector<int32_t>& Edges() const { return kept; }

private:
  int32_t n;
  std::vector<int32_t> start, to, edge, kept;
};

// A vertex's label as the steps name it.
inline std::string Name(const Graph& g, int32_t v) { return g.vertices.vertices[static_cast<size_t>(v)]->label; }
// "V1–V2".
std::string EdgeName(const Graph& g, int32_t k);
// A number as the steps write it: "3", "2.5".
std::string Number(double v);
// "V1, V4, V2", the first limit of them and "…" after them when more.
std::string Names(const Graph& g, const IndexList& vertices, size_t limit = 12);
