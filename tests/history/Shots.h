// Everything the undo history keeps of a graph, as plain values, for comparing
// the graph with what it was.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "GraphLib.h"

struct Shot {
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  IndexList selection;
  bool operator==(const Shot&) const = default;
};

inline Shot Take(const Graph& g)
{
  Shot s;
  for (const VertexPtr& v : g.vertices.vertices)
    s.vertices.emplace_back(v->x, v->y, v->id);
  s.edges = EdgesOf(g);
  s.selection = g.selection;
  return s;
}

// A hash of every bit the history keeps (coordinates bitwise, labels, edge
// order and direction, selection order), for graphs too big to copy often.
inline uint64_t Fingerprint(const Graph& g)
{
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
    h ^= h >> 29;
  };
  auto text = [&](const std::string& s) { mix(std::hash<std::string_view>()(s)); };
  mix(g.vertices.vertices.size());
  for (const VertexPtr& v : g.vertices.vertices) {
    mix(std::bit_cast<uint64_t>(v->x));
    mix(std::bit_cast<uint64_t>(v->y));
    text(v->id);
  }
  mix(g.edges.sources.size());
  for (size_t i = 0; i < g.edges.sources.size(); ++i) {
    mix((static_cast<uint64_t>(static_cast<uint32_t>(g.edges.sources[i])) << 32) |
        static_cast<uint32_t>(g.edges.targets[i]));
    text(g.edges.ids[i]);
  }
  mix(g.selection.size());
  for (int32_t k : g.selection)
    mix(static_cast<uint32_t>(k));
  return h;
}
