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

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GraphLib.h"
#include "SysInfo.h"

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
  std::string configId;
  bool showVertexLabels, showEdgeLabels;
  std::vector<const Vertex*> objects;
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<int32_t> sources, targets;
  std::vector<std::string> ids;
  IndexList selection;

  explicit GraphState(const Graph& g)
  {
    const Appearance& c = g.config;
    config = {c.vertexOutlineColor, c.vertexFillColor, c.vertexSize, c.startOutlineColor,
              c.startFillColor, c.endOutlineColor, c.endFillColor,
              c.selectedOutlineColor, c.selectedFillColor, c.edgeColor, c.edgeWidth,
              c.selectorColor, c.selectorWidth, c.fontSize};
    configId = c.id;
    showVertexLabels = c.showVertexLabels;
    showEdgeLabels = c.showEdgeLabels;
    for (const VertexPtr& v : g.vertices.vertices) {
      objects.push_back(v.get());
      vertices.emplace_back(v->x, v->y, v->id);
    }
    sources = g.edges.sources;
    targets = g.edges.targets;
    ids = g.edges.ids;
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
  g.config.edgeWidth = 3;
  g.config.fontSize = 9;
  g.config.showEdgeLabels = true;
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

// The message of what f throws, or "returned", with f run in a child process
// so that a call that blocks cannot hang the test program: a child still
// running after ten seconds is killed and gives "did not return".
template <class F>
std::string MessageInChild(F&& f)
{
  int fds[2];
  if (::pipe(fds) != 0)
    throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0)
    throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    std::string message = "returned";
    try {
      f();
    } catch (const std::exception& e) {
      message = e.what();
    }
    const ssize_t written = ::write(fds[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string message;
  pollfd p{fds[0], POLLIN, 0};
  bool ended = false;
  while (::poll(&p, 1, 10000) > 0) {
    char buf[4096];
    const ssize_t r = ::read(fds[0], buf, sizeof buf);
    if (r <= 0) {
      ended = true;
      break;
    }
    message.append(buf, static_cast<size_t>(r));
  }
  ::close(fds[0]);
  if (!ended) {
    ::kill(pid, SIGKILL);
    message = "did not return";
  }
  ::waitpid(pid, nullptr, 0);
  return message;
}
