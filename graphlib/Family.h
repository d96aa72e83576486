// What every family generator shares: the centre of the drawing area, the
// first index, the checks made before anything changes, and appending the new
// vertices (selected in order of creation) and edges.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "Errors.h"
#include "Graph.h"

// Bytes that one more vertex or edge takes, measured (allocator use before
// and after building families of 200000 vertices and of 10^6 edges; labels fit
// in the string's own buffer: "V" or "E" and at most ten digits).
// In the graph: a vertex takes its list slot (16), its shared object (80) and
// its selection entry (4); an edge its two ends and its label (40).
constexpr uint64_t kVertexBytes = 16 + 80 + 4;
constexpr uint64_t kEdgeBytes = 4 + 4 + sizeof(std::string);
// Kept beside the graph once the step is drawn and recorded: the painter's
// record of the last frame (61 per vertex, 40 per edge) and the history: its
// copy of the current state and the rows the step added (105 per vertex with
// its selection entry, 79 per edge, measured on families of a few thousand).
constexpr uint64_t kVertexPaintBytes = 64;
constexpr uint64_t kEdgePaintBytes = 40;
constexpr uint64_t kVertexHistoryBytes = 120;
constexpr uint64_t kEdgeHistoryBytes = 88;
// With labels shown the painter also keeps each label's size, by element and
// by text (measured 117 more per vertex, 75 more per edge).
constexpr uint64_t kVertexLabelBytes = 120;
constexpr uint64_t kEdgeLabelBytes = 80;

// Refuses with EOutOfMemory a request whose vertex or edge count would leave
// the 32-bit indices, or whose memory exceeds what is available: the list
// growth, the new elements with what the painter keeps of them, the history's
// copy of every list that grows (old and new elements), plus extraBytes.
void CheckRoom(const Graph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);

class Family {
public:
  double cx = 0.0;  // centre of the drawing area; (0, 0) without one
  double cy = 0.0;
  int32_t b = 0;    // index of the first new vertex

  // A negative count raises ERangeError; then CheckRoom. Nothing of g changes
  // until Build runs.
  Family(Graph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0);

  // Replaces the selection by the new vertices as body adds them, then paints.
  // Anything thrown midway (memory running out raises EOutOfMemory) leaves
  // the graph, its selection and its picture as they were.
  template <class F>
  void Build(F&& body)
  {
    try {
      Begin();
      body();
      drawing = true;
      g.Draw();
    } catch (const std::bad_alloc&) {
      RollBack();
      throw EOutOfMemory();
    } catch (...) {
      RollBack();
      throw;
    }
  }

  // Keeps a copy of the edge list for the rollback, for a body that changes
  // old edges (not only appends).
  void KeepEdges() { keepEdges = true; }

  // The next new vertex, with its selection entry.
  void NewVertex(double x, double y)
  {
    g.AddVertex(x, y);
    g.selection[added] = b + static_cast<int32_t>(added);
    ++added;
  }

  // An edge stored as given, labelled "E" + the edge count.
  void Edge(int32_t i, int32_t j) { g.edges.Add(std::string(), i, j); }

private:
  Graph& g;
  size_t vertexCount;
  size_t edgeCount;
  size_t added = 0;
  size_t oldEdges = 0;
  IndexList oldSelection;  // the selection before Begin replaced it
  bool begun = false;
  bool keepEdges = false;
  bool drawing = false;  // the picture may have changed
  std::unique_ptr<EdgeList> savedEdges;

  void Begin();
  void RollBack() noexcept;
};
