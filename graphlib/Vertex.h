// One vertex: a position in image pixels and a label.
#pragma once

#include <memory>
#include <string>

class TVertex {
public:
  double x = 0.0;
  double y = 0.0;
  std::string id;

  TVertex() = default;
  TVertex(double xin, double yin) : x(xin), y(yin) {}

  void move(double dx, double dy)
  {
    x += dx;
    y += dy;
  }

  // A new vertex with the same position and label.
  std::shared_ptr<TVertex> clone() const { return std::make_shared<TVertex>(*this); }

  // The text form "label,x,y" and its reading.
  std::string astext() const;
  void from(const std::string& s);
};

using PVertex = std::shared_ptr<TVertex>;
