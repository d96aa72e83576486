// One vertex: a position in image pixels and a label.
#pragma once

#include <memory>
#include <string>

class Vertex {
public:
  double x = 0.0;
  double y = 0.0;
  std::string id;

  Vertex() = default;
  Vertex(double xin, double yin) : x(xin), y(yin) {}

  void move(double dx, double dy)
  {
    x += dx;
    y += dy;
  }

  // A new vertex with the same position and label.
  std::shared_ptr<Vertex> clone() const { return std::make_shared<Vertex>(*this); }

  // The text form "label,x,y" and its reading.
  std::string ToText() const;
  void from(const std::string& s);
};

using VertexPtr = std::shared_ptr<Vertex>;
