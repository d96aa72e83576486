// One vertex: a position in graph units (the view maps them to pixels), a
// label and its own data.
#pragma once

#include <memory>
#include <string>

#include "model/DataBox.h"
#include "model/ElementData.h"
#include "model/Label.h"

class Vertex {
public:
  double x = 0.0;
  double y = 0.0;
  Label label;

  Vertex() = default;
  Vertex(double xin, double yin) : x(xin), y(yin) {}

  void move(double dx, double dy)
  {
    x += dx;
    y += dy;
  }

  // A new vertex with the same position, label and data.
  std::shared_ptr<Vertex> clone() const { return std::make_shared<Vertex>(*this); }

  // Null when the vertex has none (or only empty data).
  const VertexData* Data() const { return data.get(); }
  // Creates the data when absent.
  VertexData& EditData() { return data.edit(); }
  void ClearData() noexcept { data.clear(); }

private:
  DataBox<VertexData> data;  // a pointer: fits the allocator's rounding of make_shared's block
};

using VertexPtr = std::shared_ptr<Vertex>;
