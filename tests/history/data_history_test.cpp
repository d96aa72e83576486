// The undo history keeps what elements carry: vertex data, edge data, the
// graph's attributes and named styles, each change one step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GraphFixtures.h"
#include "Shots.h"
#include "editor/History.h"
#include "model/GraphLib.h"

namespace {

// A path of five vertices with a chord, data on some elements of each kind.
Graph Carrying()
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}});
  for (int32_t i = 0; i + 1 < 5; ++i)
    g.edges.Add("", i, i + 1);
  g.edges.Add("chord", 0, 4);
  g.vertices.Get(1)->EditData().style.fillColor = 0x0000FF;
  g.vertices.Get(3)->EditData().attributes.Set("club", AttributeType::String, "Mr. Hi");
  g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "2.5");
  g.edges.EditData(4).style.dash = EdgeDash::Dotted;
  g.attributes.Set("name", AttributeType::String, "karate");
  g.namedStyles.push_back(NamedStyle{"red", VertexStyle{0x0000FF, {}, {}, {}}, EdgeStyle{}});
  g.selection = {1, 3};
  return g;
}

struct Case {
  const char* name;
  std::function<void(Graph&)> action;
};

const std::vector<Case>& Cases()
{
  static const std::vector<Case> cases = {
      {"vertex fill", [](Graph& g) { g.vertices.Get(0)->EditData().style.fillColor = 0x00FF00; }},
      {"vertex restyled", [](Graph& g) { g.vertices.Get(1)->EditData().style.shape = VertexShape::Diamond; }},
      {"vertex reset", [](Graph& g) { g.vertices.Get(1)->ClearData(); }},
      {"vertex pinned", [](Graph& g) { g.vertices.Get(2)->EditData().pinned = true; }},
      {"vertex attribute changed",
       [](Graph& g) { g.vertices.Get(3)->EditData().attributes.Set("club", AttributeType::String, "Officer"); }},
      {"vertex attribute removed", [](Graph& g) { g.vertices.Get(3)->EditData().attributes.Remove("club"); }},
      {"every vertex sized",
       [](Graph& g) {
         for (const VertexPtr& v : g.vertices.vertices)
           v->EditData().style.size = 3;
       }},
      {"edge colour", [](Graph& g) { g.edges.EditData(0).style.color = 0x112233; }},
      {"last edge given data", [](Graph& g) { g.edges.EditData(g.edges.size() - 1).style.width = 5; }},
      {"edge weight changed",
       [](Graph& g) { g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "3"); }},
      {"edge data cleared", [](Graph& g) { g.edges.ClearData(4); }},
      {"all edge data cleared",
       [](Graph& g) {
         for (int32_t k = 0; k < g.edges.size(); ++k)
           g.edges.ClearData(k);
       }},
      {"graph attribute", [](Graph& g) { g.attributes.Set("directed", AttributeType::Boolean, "false"); }},
      {"graph attribute removed", [](Graph& g) { g.attributes.Remove("name"); }},
      {"named style added",
       [](Graph& g) {
         g.namedStyles.push_back(NamedStyle{"thin", {}, EdgeStyle{{}, 1, {}}});
       }},
      {"named style changed", [](Graph& g) { g.namedStyles[0].edge.dash = EdgeDash::Dashed; }},
      {"named styles gone", [](Graph& g) { g.namedStyles.clear(); }},
      {"edge with data deleted", [](Graph& g) { g.DeleteEdge(1); }},
      {"edge before data deleted", [](Graph& g) { g.DeleteEdge(0); }},
      {"vertex with data deleted", [](Graph& g) { g.DeleteVertex(3); }},
      {"selection deleted", [](Graph& g) { g.DeleteSelected(); }},
      {"complement keeps and drops",
       [](Graph& g) {
         g.SelectAll();
         g.Complement();
       }},
      {"pasted copies",
       [](Graph& g) {
         g.SelectAll();
         g.CopySelection();
         g.Paste();
       }},
      {"data and places at once",
       [](Graph& g) {
         g.vertices.Get(4)->move(1, 1);
         g.vertices.Get(4)->EditData().pinned = true;
         g.edges.EditData(2).style.width = 8;
         g.attributes.Set("k", AttributeType::Int, "1");
       }},
  };
  return cases;
}

template <class F>
bool Step(History& h, Graph& g, F action)
{
  h.Begin(g);
  action();
  return h.Commit(g);
}

}  // namespace

TEST(HistoryData, EachDataChangeIsOneStepUndoneAndRedoneExactly)
{
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    Graph g = Carrying();
    History h;
    h.MarkSaved();
    const Shot before = Take(g);
    ASSERT_TRUE(Step(h, g, [&] { c.action(g); }));
    const Shot after = Take(g);
    ASSERT_NE(before, after);
    EXPECT_EQ(h.Steps(), 1u);
    EXPECT_FALSE(h.GraphAsSaved());  // counted as a change of the file's content

    ASSERT_TRUE(h.Undo(g));
    EXPECT_EQ(Take(g), before);
    EXPECT_TRUE(h.GraphAsSaved());
    ASSERT_TRUE(h.Redo(g));
    EXPECT_EQ(Take(g), after);
    // Again, with the graph's objects replaced in between, so that the history
    // cannot patch the graph it left and rebuilds it.
    ASSERT_TRUE(h.Undo(g));
    for (VertexPtr& v : g.vertices.vertices)
      v = v->clone();
    g.edges.data.shrink_to_fit();
    EXPECT_EQ(Take(g), before);
    ASSERT_TRUE(h.Redo(g));
    EXPECT_EQ(Take(g), after);
  }
}

TEST(HistoryData, ChangesOutsideStepsAndChainsOfStepsComeBack)
{
  // Every case in turn on one graph, half of them made outside any step, then
  // the whole way back and forth.
  Graph g = Carrying();
  History h;
  std::vector<Shot> states{Take(g)};
  bool outside = false;
  for (const Case& c : Cases()) {
    if (outside) {
      c.action(g);  // kept as the lead of the next step
    } else {
      ASSERT_TRUE(Step(h, g, [&] { c.action(g); })) << c.name;
    }
    outside = !outside;
    states.push_back(Take(g));
  }
  // A last step after the last outside change records that change as its lead.
  Step(h, g, [&] { g.attributes.Set("last", AttributeType::String, "1"); });
  states.push_back(Take(g));
  std::vector<Shot> seen{Take(g)};
  while (h.CanUndo()) {
    ASSERT_TRUE(h.Undo(g));
    seen.push_back(Take(g));
  }
  EXPECT_EQ(seen.back(), states.front());
  // Each state undone to is one of the states passed through, in order.
  size_t at = states.size();
  for (const Shot& s : seen) {
    while (at > 0 && !(states[at - 1] == s))
      --at;
    ASSERT_GT(at, 0u) << "a state that never was";
  }
  while (h.CanRedo())
    ASSERT_TRUE(h.Redo(g));
  EXPECT_EQ(Take(g), states.back());
}

TEST(HistoryData, StepsWithoutDataPayNothingForIt)
{
  // The same selection steps cost the same with data on the graph as without.
  auto cost = [](bool withData) {
    Graph g = Carrying();
    if (!withData) {
      for (const VertexPtr& v : g.vertices.vertices)
        v->ClearData();
      g.edges.data.clear();
      g.attributes = Attributes();
      g.namedStyles.clear();
    }
    History h;
    Step(h, g, [&] { g.selection = {0}; });
    const size_t one = h.Bytes();
    for (int i = 1; i <= 20; ++i)
      Step(h, g, [&] { g.selection.push_back(i % 5); });
    return h.Bytes() - one;
  };
  EXPECT_EQ(cost(true), cost(false));
}
