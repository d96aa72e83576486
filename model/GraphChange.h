// What one operation did to the graph, counted as it went: the status line's
// result and the check that an operation did what it says.
#pragma once

#include <cstdint>

struct GraphChange {
  int64_t verticesAdded = 0;
  int64_t verticesRemoved = 0;
  int64_t edgesAdded = 0;
  int64_t edgesRemoved = 0;

  GraphChange& operator+=(const GraphChange& o)
  {
    verticesAdded += o.verticesAdded;
    verticesRemoved += o.verticesRemoved;
    edgesAdded += o.edgesAdded;
    edgesRemoved += o.edgesRemoved;
    return *this;
  }
  bool operator==(const GraphChange&) const = default;
};
