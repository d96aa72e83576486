// The vertex list; a vertex's index is its position in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Vertex.h"

class VertexList {
public:
  // Vertices are shared so that a vertex removed from the list stays valid
  // for whoever still refers to it (the scene's start and hover vertex).
  std::vector<VertexPtr> vertices;

  int32_t size() const { return static_cast<int32_t>(vertices.size()); }

  // Labels v ("V" + count when label is empty) and appends it.
  void Add(const std::string& label, VertexPtr v);

  // The vertex at i; null when the list is empty.
  VertexPtr Get(int32_t i) const;

  // Index of the nearest vertex, lowest index on ties; -1 for an empty list.
  int32_t NearestVertex(double x, double y) const;
  // As NearestVertex, but -1 unless the distance is below max(r, 20).
  int32_t VertexWithin(double x, double y, int32_t r) const;
};
