// The edge list: three parallel arrays; an edge's index is its position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class EdgeList {
public:
  std::vector<int32_t> sources;
  std::vector<int32_t> targets;
  std::vector<std::string> ids;

  int32_t size() const { return static_cast<int32_t>(sources.size()); }

  // Appends the edge (i, j) unchecked; an empty label becomes "E" + count.
  void Add(const std::string& s, int32_t i, int32_t j);

  // Index of the first edge stored as (i1, i2), in that order; -1 if none.
  int32_t find(int32_t i1, int32_t i2) const;

  std::vector<std::string> ToText() const;
  void FromText(const std::vector<std::string>& list);
};
