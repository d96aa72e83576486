// Finding the vertex nearest to a pixel many times over one unchanging vertex
// list, with exactly the answers of TVertices::FindByDistance.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vertices.h"

// A coordinate truncated toward zero to a whole pixel. Out-of-range values
// saturate and NaN gives 0, so no conversion is undefined.
int32_t TruncToPixel(double v);

// The index that AddEdge and RemoveEdge use for a vertex object: the nearest
// vertex to its truncated position.
int32_t LocateByPosition(const TVertices& vs, const TVertex& v);

// A grid over a snapshot of the vertex positions. The list must not change
// while the index is used.
class TPositionIndex {
public:
  explicit TPositionIndex(const TVertices& vs);

  // Same result as vs.FindByDistance(x, y): nearest by the same floating-point
  // distance, lowest index on ties, -1 for an empty list.
  int32_t FindByDistance(int32_t x, int32_t y) const;

private:
  struct TEntry {
    double x, y;
    int32_t index;
  };
  struct TCell {
    int64_t cx, cy;
    uint32_t begin, end;  // range in entries
  };

  const TVertices& list;
  double cellsize = 1.0;
  double slack = 0.0;         // bound on the rounding of cell assignment
  int64_t mincx = 0, maxcx = -1, mincy = 0, maxcy = -1;
  std::vector<TEntry> entries;   // gridded positions, one per distinct position, by cell
  std::vector<TCell> cells;      // non-empty cells, sorted by (cx, cy)
  std::vector<int32_t> outliers; // positions too far out or not finite, scanned every time

  int64_t CellOf(double v) const;
  const TCell* Find(int64_t cx, int64_t cy) const;
};

// Each vertex's position resolved at most once; a grid is built once enough
// lookups have been asked for to pay for it.
class TPositionResolver {
public:
  explicit TPositionResolver(const TVertices& vs);

  // FindByDistance at the truncated position of vertex k.
  int32_t Resolve(int32_t k);

private:
  const TVertices& list;
  std::vector<int32_t> cache;  // -2 until resolved
  int32_t linearlookups = 0;
  std::unique_ptr<TPositionIndex> grid;
};
