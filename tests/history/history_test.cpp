// The undo history: exact restoring, no empty steps, redo dropping, bounds and sharing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "GraphFixtures.h"
#include "Shots.h"
#include "editor/History.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"

namespace {

// The selection operations are not what is tested here: plain stand-ins.
void MoveSelected(Graph& g, double dx, double dy)
{
  for (int32_t k : g.selection)
    g.vertices.Get(k)->move(dx, dy);
}

void SelectEvery(Graph& g)
{
  g.selection.clear();
  for (int32_t k = 0; k < g.vertices.size(); ++k)
    g.selection.push_back(k);
}

// A step around one action.
template <class F>
bool Step(History& h, Graph& g, F action)
{
  h.Begin(g);
  action();
  return h.Commit(g);
}

// A small graph with edges stored both ways round, a loop-free parallel pair and labels.
Graph Sample()
{
  Graph g = Points({{10.5, 20.25}, {100, 20}, {100, 120}, {10, 120}});
  g.vertices.Get(2)->label = "Ärger & <Co>";
  g.edges.Add("", 0, 1);
  g.edges.Add("back", 2, 1);
  g.edges.Add("", 2, 3);
  g.edges.Add("twin", 2, 3);
  g.selection = {3, 1};
  return g;
}

}  // namespace

TEST(history, EachKindOfChangeIsUndoneAndRedoneExactly)
{
  struct Case {
    const char* name;
    void (*action)(Graph&);
  };
  const Case cases[] = {
      {"add vertex", [](Graph& g) { g.AddVertex(7.75, -3.5); }},
      {"delete vertex", [](Graph& g) { g.DeleteVertex(1); }},
      {"add edge", [](Graph& g) { g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(3)); }},
      {"delete edge (last moves in)", [](Graph& g) { g.DeleteEdge(0); }},
      {"move selection", [](Graph& g) { MoveSelected(g, 0.125, -40); }},
      {"select all", [](Graph& g) { SelectEvery(g); }},
      {"reorder selection",
       [](Graph& g) {
         g.selection = {1, 3};
       }},
      {"relabel vertex", [](Graph& g) { g.vertices.Get(0)->label = "renamed"; }},
      {"relabel edge", [](Graph& g) { g.edges.labels[3] = "other"; }},
      {"turn edge round", [](Graph& g) { std::swap(g.edges.sources[1], g.edges.targets[1]); }},
      {"empty the graph",
       [](Graph& g) {
         g.vertices.vertices.clear();
         g.edges = EdgeList();
         g.selection.clear();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g = Sample();
    History h;
    const Shot before = Take(g);
    ASSERT_TRUE(Step(h, g, [&] { c.action(g); }));
    const Shot after = Take(g);
    ASSERT_NE(before, after);

    ASSERT_TRUE(h.Undo(g));
    EXPECT_EQ(Take(g), before);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_TRUE(h.CanRedo());

    ASSERT_TRUE(h.Redo(g));
    EXPECT_EQ(Take(g), after);
    EXPECT_TRUE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
  }
}

TEST(history, ActionsThatChangeNothingLeaveNoStep)
{
  Graph g = Sample();
  History h;
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(Step(h, g, [&] { g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1)); }));  // exists
  EXPECT_FALSE(Step(h, g, [&] { g.DeleteEdge(99); }));
  EXPECT_FALSE(Step(h, g, [&] {
    MoveSelected(g, 5, 5);
    MoveSelected(g, -5, -5);
  }));
  // The scene's marks and the appearance are not part of the history.
  Scene scene(g);
  EXPECT_FALSE(Step(h, g, [&] {
    scene.highlightedEdge = 1;
    scene.startVertex = g.vertices.Get(0);
    g.appearance.vertexSize = 7;
  }));
  // A coordinate that is not a number is still the same coordinate.
  g.vertices.Get(0)->x = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(Step(h, g, [] {}));
  EXPECT_FALSE(h.CanRedo());
}

TEST(history, UndoneStepsCanBeWalkedBothWays)
{
  Graph g;
  History h;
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

TEST(history, NewStepAfterUndoDropsRedo)
{
  Graph g;
  History h;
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

TEST(history, RestoredVerticesAreFreshObjects)
{
  // The graph's vertex objects stay mutable (and may be startVertex): changing them
  // after an undo must not change what redo or a second undo brings back.
  Graph g = Sample();
  History h;
  const Shot before = Take(g);
  Step(h, g, [&] { g.vertices.Get(0)->move(50, 50); });
  const Shot after = Take(g);
  VertexPtr held = g.vertices.Get(0);
  h.Undo(g);
  EXPECT_NE(g.vertices.Get(0), held);
  g.vertices.Get(0)->move(1000, 1000);  // outside any step
  held->move(1, 1);
  h.Redo(g);
  EXPECT_EQ(Take(g), after);
  h.Undo(g);
  EXPECT_EQ(Take(g), before);
}

TEST(history, ChangesOutsideStepsAreKeptAsTheBeforeState)
{
  Graph g;
  History h;
  Step(h, g, [&] { g.AddVertex(1, 1); });
  g.AddVertex(2, 2);  // a change that made no step
  const Shot unrecorded = Take(g);
  Step(h, g, [&] { g.AddVertex(3, 3); });
  h.Undo(g);
  EXPECT_EQ(Take(g), unrecorded);
}

TEST(history, UndoDuringAnOpenStepCommitsItFirst)
{
  Graph g = Sample();
  History h;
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

TEST(history, KeepsAtMostTheNewestSteps)
{
  Graph g;
  History h;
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

TEST(history, StaysWithinItsMemoryBudget)
{
  const size_t budget = 200000;
  History h(100, budget);
  Graph g;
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
  History tiny(100, 1000);
  Step(tiny, g, [&] { g.AddVertex(0, 0); });
  EXPECT_EQ(tiny.Steps(), 0u);
  EXPECT_EQ(tiny.Bytes(), 0u);
  EXPECT_FALSE(tiny.CanUndo());
}

TEST(history, StepsShareWhatTheyDidNotChange)
{
  Graph g;
  for (int i = 0; i < 2000; ++i)
    g.AddVertex(i, 2 * i);
  for (int i = 0; i + 1 < 2000; ++i)
    g.edges.Add("", i, i + 1);
  History h;
  Step(h, g, [&] { g.selection.push_back(0); });
  const size_t one = h.Bytes();
  EXPECT_GT(one, 2000 * sizeof(Vertex));
  for (int i = 1; i <= 50; ++i)
    Step(h, g, [&] { g.selection.push_back(i); });
  // Fifty selection steps add fifty small selections, not fifty graphs.
  EXPECT_LT(h.Bytes() - one, 50 * (64 + 51 * sizeof(int32_t)) + 1);
  const size_t beforeMove = h.Bytes();
  Step(h, g, [&] { MoveSelected(g, 1, 1); });
  // A move copies the vertices once, and neither the edges nor the selection.
  EXPECT_LT(h.Bytes() - beforeMove, 2000 * sizeof(Vertex) + 1000);
}

TEST(history, ClipboardAndSettingsAreLeftAlone)
{
  Graph g = Sample();
  g.clipboardVertices = std::make_unique<VertexList>();
  g.clipboardVertices->Add("", std::make_shared<Vertex>(1, 1));
  History h;
  Step(h, g, [&] { g.AddVertex(5, 5); });
  g.appearance.edgeColor = 0x123456;
  h.Undo(g);
  EXPECT_EQ(g.appearance.edgeColor, 0x123456);
  ASSERT_NE(g.clipboardVertices, nullptr);
  EXPECT_EQ(g.clipboardVertices->size(), 1);
}

TEST(history, StepsKeepTheirNamesThroughUndoAndRedoAndDrops)
{
  Graph g;
  History h(2);
  EXPECT_EQ(h.UndoName(), nullptr);
  EXPECT_EQ(h.RedoName(), nullptr);
  h.Begin(g, "Add Vertex");
  g.AddVertex(1, 1);
  h.Commit(g);
  h.Begin(g, "Nothing");
  h.Commit(g);  // no change, no step: the name goes with it
  EXPECT_STREQ(h.UndoName(), "Add Vertex");
  h.Begin(g, "Select");
  h.Rename("Move");  // the open step takes the later name
  g.vertices.Get(0)->move(5, 5);
  h.Commit(g);
  h.Begin(g);
  g.AddVertex(2, 2);
  h.Commit(g);  // the third step drops the oldest
  EXPECT_EQ(h.Steps(), 2u);
  EXPECT_EQ(h.UndoName(), nullptr);
  ASSERT_TRUE(h.Undo(g));
  EXPECT_STREQ(h.UndoName(), "Move");
  EXPECT_EQ(h.RedoName(), nullptr);
  ASSERT_TRUE(h.Undo(g));
  EXPECT_EQ(h.UndoName(), nullptr);
  EXPECT_STREQ(h.RedoName(), "Move");
  // A new step drops the undone ones and their names.
  h.Begin(g, "Add Edge");
  g.AddVertex(3, 3);
  h.Commit(g);
  EXPECT_STREQ(h.UndoName(), "Add Edge");
  EXPECT_EQ(h.RedoName(), nullptr);
  h.Clear();
  EXPECT_EQ(h.UndoName(), nullptr);
}
