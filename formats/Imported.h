// What a reader of another tool's graph file produces, and putting it into a
// graph: vertices with a label and perhaps a position, edges as index pairs,
// and what was left out to keep the graph simple.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Progress.h"
#include "model/Attributes.h"
#include "model/DataBox.h"
#include "model/ElementData.h"
#include "model/GraphChange.h"

class Graph;

struct ImportedVertex {
  std::string label;
  std::optional<std::pair<double, double>> position;  // image pixels, y downwards
  DataBox<VertexData> data = {};                      // attributes, style and pin from the file
};

// What a file gives an edge beyond its ends.
struct ImportedEdge {
  std::optional<std::string> label;  // none: labelled as new edges are
  EdgeData data;
  bool empty() const { return !label && data.empty(); }
};

struct Imported {
  std::vector<ImportedVertex> vertices;
  std::vector<std::pair<int32_t, int32_t>> edges;  // no loops, no parallel edges
  // Aligned with edges as far as it reaches: an edge past its end has nothing more.
  std::vector<ImportedEdge> edgeExtras;
  Attributes attributes;    // the graph's own
  KeyDefaults keyDefaults;  // the file's, for its keys of vertices and edges
  int64_t loops = 0;        // left out
  int64_t parallel = 0;     // left out
  bool directed = false;    // the file said so; read as undirected
};

// Builds a Imported as a reader meets the file: vertices by their names in
// the file, edges by names or indices, loops and repeated pairs counted and
// left out.
class ImportBuilder {
public:
  // The index of the vertex named id, added (labelled id) when new.
  int32_t NewVertex(const std::string& id);
  // A new vertex whatever its name; false when the name was taken.
  bool NewVertex(const std::string& id, int32_t& index);
  // The index of the vertex named id, or -1.
  int32_t Find(const std::string& id) const;
  // The edge's index so far, or -1 for a loop (left out).
  int32_t Edge(int32_t u, int32_t v);
  // The edge with what the file gives it beyond its ends.
  void Edge(int32_t u, int32_t v, ImportedEdge extra);
  // What was built, parallel edges taken out (the first of each pair kept).
  Imported& Result();
  // What is built so far, while the reader still adds to it.
  Imported& Partial() { return result; }

private:
  Imported result;
  bool simple = true;  // no parallel edges in result.edges
  // Most files name their vertices "n0", "n1", ... or "0", "1", ... in order:
  // while they do, a name is its index and needs no table.
  bool numbered = true;
  std::string prefix;
  std::unordered_map<std::string, int32_t> names;

  int32_t Numbered(const std::string& id) const;
  void StopNumbering();
};

// The place the imported vertices go.
enum class Placement {
  AsInFile,  // positions as the file has them (laid out where it has none)
  AtCentre,  // the whole graph moved to the centre of the drawing area
  // Positions at our scale and place as the file has them, others mapped onto
  // the drawing area for the graph's vertex size (MapForeign).
  Mapped,
};

// The drawing area that imported vertices are laid out in or centred on, in
// graph units: its size, then its top left corner.
struct ImportArea {
  double width = 1920;
  double height = 1080;
  double left = 0;
  double top = 0;
};

// Appends r to g, all or nothing: labels from the file, edges labelled as new
// edges are, vertices without a position laid out to fit the drawing area.
// The new vertices become the selection. Refuses a graph that memory cannot
// hold with EOutOfMemory before anything changes; a cancel through progress
// (in the layout or the making) raises ECancelled and changes nothing.
// Returns what was added.
GraphChange AddImported(Graph& g, Imported r, Placement placement, ImportArea area = {}, Progress* progress = nullptr);

// "Opened 1,000 vertices, 4,980 edges; left out 3 loops, 17 parallel edges",
// with "; read as undirected" when the file was directed.
std::string OpenedLine(const Imported& r);
std::string OpenedLine(int64_t vertices, int64_t edges, int64_t loops = 0, int64_t parallel = 0, bool directed = false);

// n with commas between groups of three digits.
std::string Thousands(int64_t n);
