// The undo history: exact restoring, no empty steps, redo dropping, bounds and sharing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "GraphLib.h"
#include "History.h"

namespace {

// Everything the history keeps, as plain values.
struct Shot {
  std::vector<std::tuple<double, double, std::string>> vertices;
  std::vector<std::tuple<int32_t, int32_t, std::string>> edges;
  arrint selection;
  bool operator==(const Shot&) const = default;
};

Shot Take(const TGraph& g)
{
  Shot s;
  for (const PVertex& v : g.vertices.vertices)
    s.vertices.emplace_back(v->x, v->y, v->id);
  s.edges = EdgeList(g);
  s.selection = g.vertexSelection;
  return s;
}

// The selection operations are not what is tested here: plain stand-ins.
void MoveSelected(TGraph& g, double dx, double dy)
{
  for (int32_t k : g.vertexSelection)
    g.vertices.Get(k)->move(dx, dy);
}

void SelectEvery(TGraph& g)
{
  g.vertexSelection.clear();
  for (int32_t k = 0; k < g.vertices.size(); ++k)
    g.vertexSelection.push_back(k);
}

// A step around one action.
template <class F>
bool Step(THistory& h, TGraph& g, F action)
{
  h.Begin(g);
  action();
  return h.Commit(g);
}

// A small graph with edges stored both ways round, a loop-free parallel pair and labels.
TGraph Sample()
{
  TGraph g = Points({{10.5, 20.25}, {100, 20}, {100, 120}, {10, 120}});
  g.vertices.Get(2)->id = "Ärger & <Co>";
  g.edges.Add("", 0, 1);
  g.edges.Add("back", 2, 1);
  g.edges.Add("", 2, 3);
  g.edges.Add("twin", 2, 3);
  g.vertexSelection = {3, 1};
  return g;
}

}  // namespace

TEST(History, EachKindOfChangeIsUndoneAndRedoneExactly)
{
  struct Case {
    const char* name;
    void (*action)(TGraph&);
  };
  const Case cases[] = {
      {"add vertex", [](TGraph& g) { g.AddVertex(7.75, -3.5); }},
      {"delete vertex", [](TGraph& g) { g.DeleteVertex(1); }},
      {"add edge", [](TGraph& g) { g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(3)); }},
      {"delete edge (last moves in)", [](TGraph& g) { g.DeleteEdge(0); }},
      {"move selection", [](TGraph& g) { MoveSelected(g, 0.125, -40); }},
      {"select all", [](TGraph& g) { SelectEvery(g); }},
      {"reorder selection", [](TGraph& g) { g.vertexSelection = {1, 3}; }},
      {"relabel vertex", [](TGraph& g) { g.vertices.Get(0)->id = "renamed"; }},
      {"relabel edge", [](TGraph& g) { g.edges.ids[3] = "other"; }},
      {"turn edge round", [](TGraph& g) { std::swap(g.edges.sources[1], g.edges.targets[1]); }},
      {"empty the graph",
       [](TGraph& g) {
         g.vertices.vertices.clear();
         g.edges = TEdges();
         g.vertexSelection.clear();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGraph g = Sample();
    THistory h;
    const Shot before = Take(g);
    ASSERT_TRUE(Step(h, g, [&] { c.action(g); }));
    const Shot after = Take(g);
    ASSERT_NE(before, after);

    g.initvertex = g.vertices.vertices.empty() ? std::make_shared<TVertex>() : g.vertices.Get(0);
    g.finalvertex = g.initvertex;
    g.SelectedEdge = 2;
    ASSERT_TRUE(h.Undo(g));
    EXPECT_EQ(Take(g), before);
    EXPECT_EQ(g.initvertex, nullptr);
    EXPECT_EQ(g.finalvertex, nullptr);
    EXPECT_EQ(g.SelectedEdge, -1);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_TRUE(h.CanRedo());

    g.SelectedEdge = 0;
    ASSERT_TRUE(h.Redo(g));
    EXPECT_EQ(Take(g), after);
    EXPECT_EQ(g.SelectedEdge, -1);
    EXPECT_TRUE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
  }
}

TEST(History, ActionsThatChangeNothingLeaveNoStep)
{
  TGraph g = Sample();
  THistory h;
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(Step(h, g, [&] { g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1)); }));  // exists
  EXPECT_FALSE(Step(h, g, [&] { g.DeleteEdge(99); }));
  EXPECT_FALSE(Step(h, g, [&] { MoveSelected(g, 5, 5); MoveSelected(g, -5, -5); }));
  // Interaction state and appearance are not part of the history.
  EXPECT_FALSE(Step(h, g, [&] {
    g.SelectedEdge = 1;
    g.initvertex = g.vertices.Get(0);
    g.config.vertexbrushsize = 7;
  }));
  // A coordinate that is not a number is still the same coordinate.
  g.vertices.Get(0)->x = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(h.CanRedo());
}

TEST(History, UndoneStepsCanBeWalkedBothWays)
{
  TGraph g;
  THistory h;
  std::vector<Shot> states{Take(g)};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Step(h, g, [&] { g.AddVertex(i * 10, i); }));
    states.push_back(Take(g));
  }
  for (int i = 4; i >= 0; --i) {
    ASSERT_TRUE(h.Undo(g));
    EXPECT_EQ(Take(g), states[static_cast<size_t>(i)]);
  }
  EXPECT_FALSE(h.Undo(g));
  EXPECT_EQ(Take(g), states[0]);
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(h.Redo(g));
    EXPECT_EQ(Take(g), states[static_cast<size_t>(i)]);
  }
  EXPECT_FALSE(h.Redo(g));
}

TEST(History, NewStepAfterUndoDropsRedo)
{
  TGraph g;
  THistory h;
  Step(h, g, [&] { g.AddVertex(1, 1); });
  Step(h, g, [&] { g.AddVertex(2, 2); });
  Step(h, g, [&] { g.AddVertex(3, 3); });
  h.Undo(g);
  h.Undo(g);
  EXPECT_EQ(h.Steps(), 3u);
  // An action that changes nothing keeps the redo steps.
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_TRUE(h.CanRedo());
  ASSERT_TRUE(Step(h, g, [&] { g.AddVertex(9, 9); }));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Steps(), 2u);
  const Shot now = Take(g);
  ASSERT_TRUE(h.Undo(g));
  ASSERT_EQ(g.vertices.size(), 1);
  EXPECT_EQ(g.vertices.Get(0)->x, 1);
  ASSERT_TRUE(h.Redo(g));
  EXPECT_EQ(Take(g), now);
}

TEST(History, RestoredVerticesAreFreshObjects)
{
  // The graph's vertex objects stay mutable (and may be initvertex): changing them
  // after an undo must not change what redo or a second undo brings back.
  TGraph g = Sample();
  THistory h;
  const Shot before = Take(g);
  Step(h, g, [&] { g.vertices.Get(0)->move(50, 50); });
  const Shot after = Take(g);
  PVertex held = g.vertices.Get(0);
  h.Undo(g);
  EXPECT_NE(g.vertices.Get(0), held);
  g.vertices.Get(0)->move(1000, 1000);  // outside any step
  held->move(1, 1);
  h.Redo(g);
  EXPECT_EQ(Take(g), after);
  h.Undo(g);
  EXPECT_EQ(Take(g), before);
}

TEST(History, ChangesOutsideStepsAreKeptAsTheBeforeState)
{
  TGraph g;
  THistory h;
  Step(h, g, [&] { g.AddVertex(1, 1); });
  g.AddVertex(2, 2);  // a change that made no step
  const Shot unrecorded = Take(g);
  Step(h, g, [&] { g.AddVertex(3, 3); });
  h.Undo(g);
  EXPECT_EQ(Take(g), unrecorded);
}

TEST(History, UndoDuringAnOpenStepCommitsItFirst)
{
  TGraph g = Sample();
  THistory h;
  const Shot before = Take(g);
  h.Begin(g);
  MoveSelected(g, 30, 30);  // a drag still in progress
  EXPECT_TRUE(h.IsOpen());
  ASSERT_TRUE(h.Undo(g));
  EXPECT_FALSE(h.IsOpen());
  EXPECT_EQ(Take(g), before);
  EXPECT_FALSE(h.Commit(g));  // the release of that drag
  EXPECT_TRUE(h.CanRedo());
}

TEST(History, KeepsAtMostTheNewestSteps)
{
  TGraph g;
  THistory h;
  for (int i = 0; i < 105; ++i)
    Step(h, g, [&] { g.AddVertex(i, i); });
  EXPECT_EQ(h.Steps(), 100u);
  int undone = 0;
  while (h.Undo(g))
    ++undone;
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(g.vertices.size(), 5);  // the five oldest steps are gone
  while (h.Redo(g)) {
  }
  EXPECT_EQ(g.vertices.size(), 105);
}

TEST(History, StaysWithinItsMemoryBudget)
{
  const size_t budget = 200000;
  THistory h(100, budget);
  TGraph g;
  for (int i = 0; i < 300; ++i)
    g.AddVertex(i, i);
  SelectEvery(g);
  for (int i = 0; i < 60; ++i) {
    Step(h, g, [&] { MoveSelected(g, 1, 0); });  // each changes all 300 vertices
    EXPECT_LE(h.Bytes(), budget);
  }
  EXPECT_GT(h.Steps(), 1u);
  EXPECT_LT(h.Steps(), 60u);
  // The newest steps are the ones kept.
  const Shot last = Take(g);
  h.Undo(g);
  EXPECT_EQ(g.vertices.Get(59)->x, 59 + 59);
  h.Redo(g);
  EXPECT_EQ(Take(g), last);

  // One step larger than the whole budget is not kept at all.
  THistory tiny(100, 1000);
  Step(tiny, g, [&] { g.AddVertex(0, 0); });
  EXPECT_EQ(tiny.Steps(), 0u);
  EXPECT_EQ(tiny.Bytes(), 0u);
  EXPECT_FALSE(tiny.CanUndo());
}

TEST(History, StepsShareWhatTheyDidNotChange)
{
  TGraph g;
  for (int i = 0; i < 2000; ++i)
    g.AddVertex(i, 2 * i);
  for (int i = 0; i + 1 < 2000; ++i)
    g.edges.Add("", i, i + 1);
  THistory h;
  Step(h, g, [&] { g.vertexSelection.push_back(0); });
  const size_t one = h.Bytes();
  EXPECT_GT(one, 2000 * sizeof(TVertex));
  for (int i = 1; i <= 50; ++i)
    Step(h, g, [&] { g.vertexSelection.push_back(i); });
  // Fifty selection steps add fifty small selections, not fifty graphs.
  EXPECT_LT(h.Bytes() - one, 50 * (64 + 51 * sizeof(int32_t)) + 1);
  const size_t beforeMove = h.Bytes();
  Step(h, g, [&] { MoveSelected(g, 1, 1); });
  // A move copies the vertices once, and neither the edges nor the selection.
  EXPECT_LT(h.Bytes() - beforeMove, 2000 * sizeof(TVertex) + 1000);
}

TEST(History, ClipboardAndSettingsAreLeftAlone)
{
  TGraph g = Sample();
  g.clpVertices = std::make_unique<TVertices>();
  g.clpVertices->Add("", std::make_shared<TVertex>(1, 1));
  THistory h;
  Step(h, g, [&] { g.AddVertex(5, 5); });
  g.config.edgecolor = 0x123456;
  h.Undo(g);
  EXPECT_EQ(g.config.edgecolor, 0x123456);
  ASSERT_NE(g.clpVertices, nullptr);
  EXPECT_EQ(g.clpVertices->size(), 1);
}
