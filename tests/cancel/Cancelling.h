// Running an operation with a Progress that cancels after k of its reports,
// for k from the first to the last, and checking that a cancel leaves
// everything as it was.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GeneratorFixtures.h"
#include "State.h"
#include "base/Progress.h"

// Records every report; asks to cancel once it has seen `after` of them.
class CancelAfter : public Progress {
public:
  explicit CancelAfter(size_t after = static_cast<size_t>(-1)) : after(after) {}
  std::vector<double> reported;

  void Report(double done) override { reported.push_back(done); }
  bool Cancelled() override { return reported.size() >= after; }

private:
  size_t after;
};

// A graph with a selection and a clipboard, drawn for the operations that
// paint: what a cancel must leave alone.
// Every subject draws from a source of the same seed, so the random
// families repeat from one subject to the next.
struct Subject : Area {
  bool drawn;
  Random draws{20261221};
  Subject(const std::function<void(Graph&)>& setup, bool drawn) : Area(800, 600), drawn(drawn)
  {
    random = &draws;
    setup(g);
    if (drawn)
      scene.Draw();
  }
  // Where a family goes: painted as the window paints it, or only placed.
  Site where() { return drawn ? site() : Site{400, 300, {}, {}, &draws}; }
};

using Setup = std::function<void(Graph&)>;
using Run = std::function<void(Subject&, Progress*)>;

// A small graph on a seeded source: 40 vertices, 60 edges, 10 selected, a
// clipboard of 3 vertices.
inline void SmallDrawn(Graph& g)
{
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> x(20, 780), y(20, 580);
  for (int i = 0; i < 40; ++i)
    g.AddVertex(x(rng), y(rng));
  std::uniform_int_distribution<int32_t> pick(0, 39);
  for (int e = 0; e < 60; ++e) {
    const int32_t u = pick(rng), v = pick(rng);
    if (u != v)
      g.edges.Add("", std::min(u, v), std::max(u, v));
  }
  g.selection = {3, 1, 4};
  g.CopySelection();
  g.selection = {5, 9, 2, 6, 35, 8, 9 + 20, 7, 0, 30};
}

inline bool Monotone(const std::vector<double>& values)
{
  for (size_t i = 0; i < values.size(); ++i) {
    if (!(values[i] >= 0 && values[i] <= 1))
      return false;
    if (i > 0 && values[i] < values[i - 1])
      return false;
  }
  return true;
}

enum class Drawn { No, Yes };  // Yes: the operation paints its result

// Checks run against setup's graph: a Progress that never cancels reports
// rising values in [0, 1] (at least minReports of them) and gives the graph
// that a run without one gives (the random families and layouts draw from the
// same seed); a Progress that cancels after k reports, for k = 0, 1, the middle, the last but one and
// the last, raises ECancelled and leaves graph, selection, clipboard and
// picture as they were.
inline void ExpectCancellable(const Setup& setup, const Run& run, size_t minReports, Drawn drawn = Drawn::No)
{
  const bool draw = drawn == Drawn::Yes;
  Subject plain(setup, draw);
  run(plain, nullptr);

  Subject watched(setup, draw);
  CancelAfter never;
  run(watched, &never);
  EXPECT_TRUE(Monotone(never.reported));
  const size_t n = never.reported.size();
  EXPECT_GE(n, minReports);
  EXPECT_TRUE(SameState(watched.g, plain.g));
  EXPECT_EQ(Pixels(watched.image), Pixels(plain.image));

  const std::set<size_t> ks = {0, 1, n / 2, n > 0 ? n - 1 : 0, n};
  for (size_t k : ks) {
    SCOPED_TRACE("cancelled after " + std::to_string(k) + " of " + std::to_string(n) + " reports");
    Subject s(setup, draw);
    const Graph before = CopyGraph(s.g);
    const auto picture = Pixels(s.image);
    CancelAfter cancel(k);
    EXPECT_THROW(run(s, &cancel), ECancelled);
    EXPECT_TRUE(SameState(s.g, before));
    EXPECT_EQ(Pixels(s.image), picture);
    EXPECT_LE(cancel.reported.size(), std::max<size_t>(k, 1));
    EXPECT_TRUE(Monotone(cancel.reported));
  }
}
