// What every family generator shares: the centre of the drawing area, the
// first index, the checks made before anything changes, and appending the new
// vertices (selected in order of creation) and edges.
#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "Errors.h"
#include "Graph.h"

// Bytes that one more vertex or edge takes in the lists (labels fit in the
// string's own buffer: "V" or "E" and at most ten digits).
constexpr uint64_t kVertexBytes = 16 + 80 + 4;  // list slot, vertex object, selection entry
constexpr uint64_t kEdgeBytes = 4 + 4 + sizeof(std::string);

// Refuses with EOutOfMemory a request whose vertex or edge count would leave
// the 32-bit indices, or whose memory (the list growth plus extraBytes) exceeds
// what the system reports as available.
void CheckRoom(const TGraph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);

class TFamily {
public:
  double cx = 0.0;  // centre of the drawing area; (0, 0) without one
  double cy = 0.0;
  int32_t b = 0;    // index of the first new vertex

  // A negative count raises ERangeError; then CheckRoom. Nothing of g changes
  // until Build runs.
  TFamily(TGraph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);

  // Replaces the selection by the new vertices as body adds them, then paints.
  // Memory running out midway raises EOutOfMemory; what was added stays, and
  // the selection keeps the vertices added so far.
  template <class F>
  void Build(F&& body)
  {
    try {
      Begin();
      body();
    } catch (const std::bad_alloc&) {
      if (begun)
        g.vertexSelection.resize(added);
      throw EOutOfMemory();
    }
    g.Draw();
  }

  // The next new vertex, with its selection entry.
  void Vertex(double x, double y)
  {
    g.AddVertex(x, y);
    g.vertexSelection[added] = b + static_cast<int32_t>(added);
    ++added;
  }

  // An edge stored as given, labelled "E" + the edge count.
  void Edge(int32_t i, int32_t j) { g.edges.Add(std::string(), i, j); }

private:
  TGraph& g;
  size_t vertexCount;
  size_t edgeCount;
  size_t added = 0;
  bool begun = false;  // the selection has been replaced

  void Begin();
};
