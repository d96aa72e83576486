// A seeded random run of the program's operations, each step checked against
// full copies of the graph taken along the way: undo and redo bring back the
// very states, changes made outside any step included.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Shots.h"
#include "editor/History.h"
#include "generators/Generators.h"
#include "model/GraphLib.h"

namespace {

// What the history should hold: the states before and after each step kept.
struct Model {
  std::vector<std::pair<Shot, Shot>> steps;
  size_t pos = 0;
};

// A graph with edges stored both ways round, labels of every kind and a
// selection; with data, some elements carry data of every kind.
Graph Start(std::mt19937& rng, bool withData)
{
  Graph g;
  std::uniform_real_distribution<double> coord(0, 600);
  for (int i = 0; i < 40; ++i)
    g.AddVertex(std::floor(coord(rng)) + 0.25 * (i % 4), std::floor(coord(rng)));
  std::uniform_int_distribution<int32_t> v(0, 39);
  for (int i = 0; i < 120; ++i) {
    const int32_t a = v(rng), b = v(rng);
    g.edges.Add(i % 7 == 0 ? "label " + std::to_string(i) : "", a, b);
  }
  g.selection = {3, 1, 4};
  if (withData) {
    for (int32_t i = 0; i < 40; i += 3)
      g.vertices.Get(i)->EditData().style.size = i;
    for (int32_t k = 1; k < 120; k += 4)
      g.edges.EditData(k).attributes.Set("weight", AttributeType::Double, std::to_string(k));
    g.attributes.Set("name", AttributeType::String, "start");
    g.namedStyles.push_back(NamedStyle{"s", VertexStyle{}, EdgeStyle{7, {}, {}}});
  }
  return g;
}

// A change of what the elements carry, chosen by the seed.
void ActOnData(Graph& g, std::mt19937& rng)
{
  auto pick = [&](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(rng); };
  const int32_t n = g.vertices.size(), m = g.edges.size();
  switch (pick(8)) {
  case 0:
    if (n > 0)
      g.vertices.Get(pick(n))->EditData().style.fillColor = pick(1 << 24);
    break;
  case 1:
    if (n > 0)
      g.vertices.Get(pick(n))->ClearData();
    break;
  case 2:
    if (n > 0)
      g.vertices.Get(pick(n))->EditData().pinned ^= true;
    break;
  case 3:
    if (m > 0)
      g.edges.EditData(pick(m)).style.dash = static_cast<EdgeDash>(pick(3));
    break;
  case 4:
    if (m > 0)
      g.edges.EditData(pick(m)).attributes.Set("weight", AttributeType::Int, std::to_string(pick(9)));
    break;
  case 5:
    if (m > 0)
      g.edges.ClearData(pick(m));
    break;
  case 6:
    g.attributes.Set("k" + std::to_string(pick(3)), AttributeType::String, std::to_string(pick(9)));
    break;
  case 7:
    if (g.namedStyles.empty() || pick(2) == 0)
      g.namedStyles.push_back(NamedStyle{"n" + std::to_string(pick(5)), VertexStyle{{}, pick(9), {}, {}}, {}});
    else
      g.namedStyles.pop_back();
    break;
  }
}

void RandomSelection(Graph& g, std::mt19937& rng)
{
  g.selection.clear();
  if (g.vertices.size() == 0)
    return;
  std::uniform_int_distribution<int32_t> v(0, g.vertices.size() - 1);
  const int count = std::uniform_int_distribution<int>(0, 12)(rng);
  for (int i = 0; i < count; ++i)
    g.Select(v(rng));
}

// One action of the program, chosen by the seed; with data, one in three
// changes what the elements carry instead.
void Act(Graph& g, std::mt19937& rng, bool withData)
{
  auto pick = [&](int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(rng); };
  if (withData && pick(3) == 0)
    return ActOnData(g, rng);
  const int32_t n = g.vertices.size();
  switch (pick(16)) {
  case 0:
    g.MakeClique();
    break;
  case 1:
    g.MakeStable();
    break;
  case 2:
    g.Complement();
    break;
  case 3:
    RandomSelection(g, rng);
    break;
  case 4:
    g.DeleteSelected();
    break;
  case 5:
    if (n > 0)
      g.DeleteVertex(pick(n));
    break;
  case 6:
    if (g.edges.size() > 0)
      g.DeleteEdge(pick(g.edges.size()));
    break;
  case 7:
    if (n > 1)
      g.AddEdge(*g.vertices.Get(pick(n)), *g.vertices.Get(pick(n)));
    break;
  case 8:
    g.MoveSelection(pick(41) - 20 + 0.5, pick(41) - 20 - 0.125);
    break;
  case 9:
    if (n > 0)
      g.vertices.Get(pick(n))->label = "v" + std::to_string(pick(1000));
    break;
  case 10:
    if (g.edges.size() > 0)
      g.edges.labels[static_cast<size_t>(pick(g.edges.size()))] = "e";
    break;
  case 11:
    g.CopySelection();
    g.Paste();
    break;
  case 12:
    generators::Cycle(g, {}, 3 + pick(5), 40);
    break;
  case 13:
    generators::Grid(g, {}, 2 + pick(3), 2 + pick(3), 60, 60, true, true, pick(2) == 0, false);
    break;
  case 14:
    g.SelectAll();
    break;
  case 15:
    g.InvertSelection();
    break;
  }
}

void SeededRuns(bool withData)
{
  for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    Graph g = Start(rng, withData);
    History h(20);  // small, so that old steps are dropped on the way
    Model m;
    for (int round = 0; round < 400; ++round) {
      const int what = std::uniform_int_distribution<int>(0, 9)(rng);
      if (what < 6) {
        const Shot before = Take(g);
        h.Begin(g);
        Act(g, rng, withData);
        const Shot after = Take(g);
        ASSERT_EQ(h.Commit(g), before != after) << round;
        if (before != after) {
          m.steps.resize(m.pos);
          m.steps.emplace_back(before, after);
          if (m.steps.size() > 20)
            m.steps.erase(m.steps.begin());
          m.pos = m.steps.size();
        }
      } else if (what < 8) {
        ASSERT_EQ(h.Undo(g), m.pos > 0) << round;
        if (m.pos > 0) {
          --m.pos;
          ASSERT_EQ(Take(g), m.steps[m.pos].first) << round;
        }
      } else if (what < 9) {
        ASSERT_EQ(h.Redo(g), m.pos < m.steps.size()) << round;
        if (m.pos < m.steps.size()) {
          ASSERT_EQ(Take(g), m.steps[m.pos].second) << round;
          ++m.pos;
        }
      } else {
        Act(g, rng, withData);  // a change that makes no step
      }
      ASSERT_EQ(h.Steps(), m.steps.size()) << round;
      ASSERT_EQ(h.UndoSteps(), m.pos) << round;
    }
    // The whole way back and forth once more.
    while (m.pos > 0) {
      ASSERT_TRUE(h.Undo(g));
      ASSERT_EQ(Take(g), m.steps[--m.pos].first);
    }
    while (m.pos < m.steps.size()) {
      ASSERT_TRUE(h.Redo(g));
      ASSERT_EQ(Take(g), m.steps[m.pos++].second);
    }
  }
}

}  // namespace

TEST(HistoryRandom, EveryStepOfASeededRunIsUndoneAndRedoneExactly) { SeededRuns(false); }

TEST(HistoryRandom, EveryStepOfASeededRunWithDataIsUndoneAndRedoneExactly) { SeededRuns(true); }
