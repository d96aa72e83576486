// The algorithms the runner offers, with what each needs, in menu order.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "algorithms/Recorders.h"

enum class Needs : uint8_t { Nothing, StartVertex, TwoVertices };

struct Algorithm {
  std::string_view name;     // on the command line: "bfs"
  std::string_view caption;  // in the menu
  Needs needs;
  bool weighted;  // uses edge weights when present
  Recording (*record)(const Graph&, const RunInput&);
};

std::span<const Algorithm> Algorithms();
// The algorithm of that command-line name, null when none.
const Algorithm* FindAlgorithm(std::string_view name);
// What the menu says an algorithm needs: "select a start vertex; uses edge weights when present".
std::string NeedsText(const Algorithm& a);
// Records the algorithm on g with picked as its vertices (in selection order)
// and the graph's edge weights.
Recording Record(const Algorithm& a, const Graph& g, const IndexList& picked, Progress* progress = nullptr);
