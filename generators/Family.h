// What every family generator shares: the centre of the drawing area, the
// first index, the checks made before anything changes, appending the new
// vertices (selected in order of creation) and edges, and their progress.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "base/Errors.h"
#include "base/Progress.h"
#include "model/Graph.h"
#include "model/GraphChange.h"
#include "model/GraphFrame.h"
#include "model/Room.h"
#include "model/Site.h"

class Family {
public:
  double cx = 0.0;  // centre of the drawing area; (0, 0) without one
  double cy = 0.0;
  int32_t b = 0;  // index of the first new vertex

  // A negative count raises RangeError; then CheckRoom. Nothing of g changes
  // until Build runs. The progress counts the new vertices and edges.
  Family(Graph& g, const Site& site, int64_t newVertices, int64_t newEdges, uint64_t extraBytes = 0,
         Progress* progress = nullptr);

  // Replaces the selection by the new vertices as body adds them, then shows them.
  // Anything thrown midway (memory running out raises EOutOfMemory, a cancel
  // ECancelled) leaves the graph, its selection and its picture as they were.
  // Returns what was added (and what an edge-changing body removed).
  template <class F>
  GraphChange Build(F&& body)
  {
    try {
      Begin();
      body();
      counter.Finish();
      drawing = true;
      if (site.show)
        site.show();
    } catch (const std::bad_alloc&) {
      RollBack();
      throw EOutOfMemory();
    } catch (...) {
      RollBack();
      throw;
    }
    GraphChange made = frame.Appended();
    made += changed;
    return made;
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
    counter.Step();
  }

  // An edge stored as given, labelled "E" + the edge count.
  void Edge(int32_t i, int32_t j)
  {
    g.edges.Add(std::string(), i, j);
    counter.Step();
  }

  // Added to the net growth that Build returns, for a body that also removes.
  void Changed(const GraphChange& c) { changed += c; }

private:
  Graph& g;
  const Site& site;
  size_t vertexCount;
  size_t edgeCount;
  size_t added = 0;
  GraphFrame frame;
  bool keepEdges = false;
  bool drawing = false;  // the picture may have changed
  ProgressCounter counter;
  GraphChange changed;

  void Begin();
  void RollBack() noexcept;
};
