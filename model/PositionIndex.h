// Finding the vertex nearest to a pixel many times over one unchanging vertex
// list, with exactly the answers of VertexList::NearestVertex.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Geometry.h"
#include "model/VertexList.h"

// The index that AddEdge and RemoveEdge use for a vertex object: the nearest
// vertex to its truncated position.
int32_t LocateByPosition(const VertexList& vs, const Vertex& v);

// A grid over a snapshot of the vertex positions. The list must not change
// while the index is used.
class PositionIndex {
public:
  explicit PositionIndex(const VertexList& vs);

  // Same result as vs.NearestVertex(x, y): nearest by the same floating-point
  // distance, lowest index on ties, -1 for an empty list.
  int32_t NearestVertex(int32_t x, int32_t y) const;

private:
  struct Entry {
    double x, y;
    int32_t index;
  };
  struct Cell {
    int64_t cx, cy;
    uint32_t begin, end;  // range in entries
  };

  const VertexList& list;
  double cellsize = 1.0;
  double slack = 0.0;  // bound on the rounding of cell assignment
  int64_t mincx = 0, maxcx = -1, mincy = 0, maxcy = -1;
  std::vector<Entry> entries;     // gridded positions, one per distinct position, by cell
  std::vector<Cell> cells;        // non-empty cells, sorted by (cx, cy)
  std::vector<int32_t> outliers;  // positions too far out or not finite, scanned every time

  int64_t CellOf(double v) const;
  const Cell* Find(int64_t cx, int64_t cy) const;
};

// Each vertex's position resolved at most once; a grid is built once enough
// lookups have been asked for to pay for it.
class PositionResolver {
public:
  explicit PositionResolver(const VertexList& vs);

  // NearestVertex at the truncated position of vertex k.
  int32_t Resolve(int32_t k);

private:
  const VertexList& list;
  std::vector<int32_t> cache;  // -2 until resolved
  int32_t linearlookups = 0;
  std::unique_ptr<PositionIndex> grid;
};
