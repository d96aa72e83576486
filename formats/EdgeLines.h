// What the line-based formats (edge lists, CSV edge lists, adjacency lists)
// share: vertices met by their names, and the edges between them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/Imported.h"

class NamedEdges {
public:
  // The vertex of that name, added when new.
  int32_t Vertex(std::string_view name);
  void Edge(std::string_view u, std::string_view v, ImportedEdge extra = {});
  // With byNumber, when every name is a whole number the vertices go in the
  // order of their numbers (indices written by igraph and networkx); else, and
  // without it, in the order the file names them.
  Imported Result(bool byNumber);

private:
  ImportBuilder b;
  std::vector<std::pair<int32_t, int32_t>> pairs;
  std::vector<ImportedEdge> extras;  // aligned with pairs as far as it reaches
  bool numbers = true;
};

// s is a whole number from 0, with nothing around it.
bool IsIndex(std::string_view s, uint64_t& v);
