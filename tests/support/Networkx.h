// networkx (Debian's python, not the one first on PATH) as an outside oracle.
#pragma once

#include <string>
#include <vector>

#include "model/GraphLib.h"

// The oracle's python; absent on a machine without the apt packages.
constexpr const char* kOraclePython = "/usr/bin/python3";

// Empty when python3 with networkx (and igraph, when asked) can run, else the reason.
std::string NetworkxMissing(bool igraph = false);

// The graph as a python expression, G(n, [(u, v), ...]); the scripts define G.
std::string PyGraph(const Graph& g);
// Indices as a python list.
std::string PyList(const IndexList& list);

// Runs script after a preamble that imports networkx as nx and defines G; the
// lines it prints. A failing script fails the current test.
std::vector<std::string> RunNetworkx(const std::string& script);
