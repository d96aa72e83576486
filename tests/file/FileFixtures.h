// A scratch folder and byte-level file access for the file tests.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "base/SysInfo.h"
#include "model/GraphLib.h"

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
  std::filesystem::path path;

  TempDir()
  {
    std::string pattern = std::string(NODWRIGHT_BINARY_DIR) + "/file-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string operator/(const std::string& name) const { return (path / name).string(); }

  // The names of the entries of the folder.
  std::set<std::string> Names() const
  {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path))
      names.insert(e.path().filename().string());
    return names;
  }
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Everything of a graph that a load may change or must leave alone.
struct GraphState {
  std::vector<int32_t> config;
  bool showVertexLabels, showEdgeLabels;
  std::vector<const Vertex*> objects;
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<int32_t> sources, targets;
  std::vector<std::string> ids;
  IndexList selection;

  explicit GraphState(const Graph& g)
  {
    const Appearance& c = g.appearance;
    config = {c.vertexOutlineColor, c.vertexFillColor, c.vertexSize,           c.startOutlineColor, c.startFillColor,
              c.endOutlineColor,    c.endFillColor,    c.selectedOutlineColor, c.selectedFillColor, c.edgeColor,
              c.edgeWidth,          c.selectorColor,   c.selectorWidth,        c.fontSize};
    showVertexLabels = c.showVertexLabels;
    showEdgeLabels = c.showEdgeLabels;
    for (const VertexPtr& v : g.vertices.vertices) {
      objects.push_back(v.get());
      vertices.emplace_back(v->x, v->y, v->label);
    }
    sources = g.edges.sources;
    targets = g.edges.targets;
    ids.assign(g.edges.labels.begin(), g.edges.labels.end());
    selection = g.selection;
  }
  bool operator==(const GraphState&) const = default;
};

// A graph with something of everything: changed settings, vertices, edges
// and a selection.
inline Graph Busy()
{
  Graph g;
  g.AddVertex(10, 20);
  g.AddVertex(30.5, 40.25);
  g.AddVertex(-5, 7);
  g.edges.Add("", 0, 1);
  g.edges.Add("x", 2, 1);
  g.appearance.edgeWidth = 3;
  g.appearance.fontSize = 9;
  g.appearance.showEdgeLabels = true;
  g.selection = {2, 0};
  return g;
}

// Pretends that the system has this much memory available while it lives.
class SmallMemory {
public:
  explicit SmallMemory(uint64_t bytes)
  {
    available = bytes;
    old = SetMemoryProbe([] { return available; });
  }
  ~SmallMemory() { SetMemoryProbe(old); }
  SmallMemory(const SmallMemory&) = delete;
  SmallMemory& operator=(const SmallMemory&) = delete;

private:
  static inline uint64_t available = 0;
  MemoryProbe old;
};

// Runs f with the process's file size limited to bytes, as a full disk
// would stop a write midway.
template <class F>
void WithFileSizeLimit(rlim_t bytes, F&& f)
{
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  try {
    f();
  } catch (...) {
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    throw;
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}
