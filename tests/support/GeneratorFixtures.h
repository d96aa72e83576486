// Shared by the generator tests: a graph on a drawing area of a given size,
// a scripted random source, a view of the whole graph state and a fake memory size.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GraphFixtures.h"
#include "base/SysInfo.h"
#include "generators/Generators.h"
#include "model/GraphLib.h"
#include "model/Random.h"
#include "paint/Scene.h"
#include "render/Picture.h"

using Edge = std::tuple<int32_t, int32_t, std::string>;
using Pos = std::pair<double, double>;

// A graph whose drawing area is width x height.
struct Area {
  Picture image;
  Graph g;
  Scene scene{g};
  Area(int32_t width, int32_t height)
  {
    image.Width = width;
    image.Height = height;
    scene.picture = &image;
  }
  // Where the generators build: the area's centre, painted as the window paints.
  // The random families draw from random (null: the program's source).
  Random* random = nullptr;
  Site site()
  {
    Site s = scene.FamilySite();
    s.random = random;
    return s;
  }
};

// Vertex positions in index order.
inline std::vector<Pos> Positions(const Graph& g)
{
  std::vector<Pos> out;
  for (const VertexPtr& v : g.vertices.vertices)
    out.emplace_back(v->x, v->y);
  return out;
}

inline std::vector<std::string> Labels(const Graph& g)
{
  std::vector<std::string> out;
  for (const VertexPtr& v : g.vertices.vertices)
    out.push_back(v->label);
  return out;
}

// Edges as bare pairs, for the longer lists.
inline std::vector<std::pair<int32_t, int32_t>> Pairs(const Graph& g)
{
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t i = 0; i < g.edges.size(); ++i)
    out.emplace_back(g.edges.sources[static_cast<size_t>(i)], g.edges.targets[static_cast<size_t>(i)]);
  return out;
}

// The picture's bytes, to compare a picture with what it was.
inline std::vector<unsigned char> Pixels(Picture& image)
{
  const unsigned char* p = image.Data();
  if (!p)
    return {};
  return {p, p + static_cast<size_t>(image.Stride()) * static_cast<size_t>(image.PictureHeight())};
}

// Everything a generator may change, compared whole.
struct State {
  std::vector<Pos> positions;
  std::vector<std::string> labels;
  std::vector<Edge> edges;
  IndexList selection;

  explicit State(const Graph& g) : positions(Positions(g)), labels(Labels(g)), edges(EdgesOf(g)), selection(g.selection)
  {}
  bool operator==(const State&) const = default;
};

// Feeds the given draws in order; running out fails the test with an exception.
class ScriptedRandom : public Random {
public:
  std::deque<double> reals;
  std::deque<int32_t> ints;
  std::vector<int32_t> bounds;  // the bound of every integer draw

  ScriptedRandom(std::vector<double> r, std::vector<int32_t> i)
      : Random(1), reals(r.begin(), r.end()), ints(i.begin(), i.end())
  {}

  double Real() override
  {
    if (reals.empty())
      throw std::logic_error("no real draw left");
    const double r = reals.front();
    reals.pop_front();
    return r;
  }

  int32_t Below(int32_t n) override
  {
    bounds.push_back(n);
    if (ints.empty())
      throw std::logic_error("no integer draw left");
    const int32_t i = ints.front();
    ints.pop_front();
    return i;
  }
};

// Pretends that the system has the given memory available while it lives.
class FakeMemory {
public:
  explicit FakeMemory(uint64_t bytes)
  {
    available = bytes;
    old = SetMemoryProbe([] { return available; });
  }
  ~FakeMemory() { SetMemoryProbe(old); }
  FakeMemory(const FakeMemory&) = delete;
  FakeMemory& operator=(const FakeMemory&) = delete;

private:
  static inline uint64_t available = 0;
  MemoryProbe old;
};
