// The edge list: three parallel arrays and the edges' data; an edge's index is
// its position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DataBox.h"
#include "model/ElementData.h"
#include "model/Label.h"

class EdgeList {
public:
  std::vector<int32_t> sources;
  std::vector<int32_t> targets;
  std::vector<Label> labels;
  // The edges' data, aligned with sources as far as it reaches: an edge past
  // its end has none, so appending edges never touches it, and a list whose
  // edges carry nothing keeps it empty. Code that moves or removes edges by
  // hand uses MoveRow and Truncate, which carry it along.
  std::vector<DataBox<EdgeData>> data;

  int32_t size() const { return static_cast<int32_t>(sources.size()); }

  // Whether both ends of edge k name one of n vertices (0 to n - 1): an edge
  // that does not cannot be drawn or rebuilt.
  bool EndsAreVertices(size_t k, int32_t n) const
  {
    const int32_t s = sources[k], t = targets[k];
    return s >= 0 && s < n && t >= 0 && t < n;
  }

  // Appends the edge (i, j) unchecked; an empty label becomes "E" + count.
  void Add(const std::string& s, int32_t i, int32_t j);

  // Index of the first edge stored as (i1, i2), in that order; -1 if none.
  int32_t find(int32_t i1, int32_t i2) const;

  // Null when edge k has none (or only empty data).
  const EdgeData* Data(int32_t k) const
  {
    const size_t i = static_cast<size_t>(k);
    return i < data.size() ? data[i].get() : nullptr;
  }
  // Creates the data of edge k when absent.
  EdgeData& EditData(int32_t k);
  void ClearData(int32_t k);
  // False when no edge has data: the fast path of painters and writers.
  bool HasAnyData() const { return !data.empty(); }

  // Edge `to` becomes edge `from` (ends, label and data); `from` keeps its ends
  // and an empty label, and loses its data.
  // Allocates nothing when to <= from.
  void MoveRow(size_t from, size_t to);
  // The same for the data alone.
  void MoveData(size_t from, size_t to);
  // Keeps the first n edges.
  void Truncate(size_t n);
  // Removes the last edge.
  void PopBack() { Truncate(sources.size() - 1); }
};
