// Everything the undo history keeps of a graph, as plain values, for comparing
// the graph with what it was.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "model/GraphLib.h"

// Captures a graph's state by value so that two moments can be compared. Take copies the graph
// into a Shot, where vertexData and edgeData hold one entry per vertex and edge, in index order.
// Fingerprint walks the live graph instead and folds what it reads into one number, so it can show
// that states differ but not where.
struct Shot {
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  IndexList selection;
  // The elements' data: none is the same as empty.
  std::vector<std::optional<VertexData>> vertexData;
  std::vector<std::optional<EdgeData>> edgeData;
  Attributes attributes;
  std::vector<NamedStyle> namedStyles;
  // Coordinates compare as doubles: 0.0 equals -0.0, and a shot holding a NaN coordinate is
  // unequal even to itself.
  bool operator==(const Shot&) const = default;
};

inline Shot Take(const Graph& g)
{
  Shot s;
  for (const VertexPtr& v : g.vertices.vertices) {
    s.vertices.emplace_back(v->x, v->y, v->label);
    s.vertexData.push_back(v->Data() ? std::optional<VertexData>(*v->Data()) : std::nullopt);
  }
  s.edges = EdgesOf(g);
  for (int32_t k = 0; k < g.edges.size(); ++k)
    s.edgeData.push_back(g.edges.Data(k) ? std::optional<EdgeData>(*g.edges.Data(k)) : std::nullopt);
  s.selection = g.selection;
  s.attributes = g.attributes;
  s.namedStyles = g.namedStyles;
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
    // Multiplying carries bits only upwards; the shift brings high bits back into the low ones.
    h ^= h >> 29;
  };
  // std::hash is only stable within one run, so compare fingerprints from the same process.
  auto text = [&](const std::string& s) { mix(std::hash<std::string_view>()(s)); };
  mix(g.vertices.vertices.size());
  for (const VertexPtr& v : g.vertices.vertices) {
    mix(std::bit_cast<uint64_t>(v->x));
    mix(std::bit_cast<uint64_t>(v->y));
    text(v->label);
  }
  mix(g.edges.sources.size());
  for (size_t i = 0; i < g.edges.sources.size(); ++i) {
    // Going through uint32_t keeps a negative target from sign-extending over the source. Edge 1
    // to 2 gives 0x0000000100000002, its reverse 0x0000000200000001.
    mix((static_cast<uint64_t>(static_cast<uint32_t>(g.edges.sources[i])) << 32) |
        static_cast<uint32_t>(g.edges.targets[i]));
    text(g.edges.labels[i]);
  }
  mix(g.selection.size());
  for (int32_t k : g.selection)
    mix(static_cast<uint32_t>(k));
  auto attributes = [&](const Attributes& a) {
    mix(a.items.size());
    for (const Attribute& x : a.items) {
      text(x.key);
      mix(static_cast<uint64_t>(x.type));
      text(x.value);
    }
  };
  // Adding 1 tells a set 0 from an unset value: black mixes 1, no colour mixes 0.
  auto look = [&](const auto& o) { mix(o ? static_cast<uint64_t>(*o) + 1 : 0); };
  for (const VertexPtr& v : g.vertices.vertices)
    if (const VertexData* d = v->Data()) {
      look(d->style.fillColor);
      look(d->style.outlineColor);
      look(d->style.size);
      look(d->style.shape);
      mix(d->pinned);
      attributes(d->attributes);
    } else {
      mix(0);
    }
  for (int32_t k = 0; k < g.edges.size(); ++k)
    if (const EdgeData* d = g.edges.Data(k)) {
      look(d->style.color);
      look(d->style.width);
      look(d->style.dash);
      attributes(d->attributes);
    } else {
      // Marks the gap, so the same data on a different edge hashes differently.
      mix(0);
    }
  attributes(g.attributes);
  mix(g.namedStyles.size());
  for (const NamedStyle& s : g.namedStyles)
    text(s.name);
  return h;
}
