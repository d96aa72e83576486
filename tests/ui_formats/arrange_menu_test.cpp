// The "Arrange" menu: each item one undo step that arranges what layouts/
// arranges, inside the visible area, leaving the unselected vertices alone.
#include "FeaturesFixture.h"
#include "layouts/Arrange.h"
#include "model/Random.h"

namespace {

// Two paths, 0-1-2-3-4-5 and 6-7, scattered in the area: every part is a
// bipartite forest, so every arrangement takes it.
Graph TwoPaths()
{
  Graph g = Points({{500, 300}, {80, 90}, {620, 40}, {300, 420}, {30, 500}, {700, 200}, {250, 250}, {400, 100}});
  for (int32_t i = 0; i < 5; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  g.AddEdge(*g.vertices.Get(6), *g.vertices.Get(7));
  return g;
}

constexpr uint64_t kSeed = 9;

// The menu's items and what each arranges.
const std::pair<const char*, Arrangement> kItems[] = {
    {"arrangeForceAction", Arrangement::ForceDirected}, {"arrangeKamadaKawaiAction", Arrangement::KamadaKawai},
    {"arrangeCircleAction", Arrangement::Circle},       {"arrangeGridAction", Arrangement::Grid},
    {"arrangeTreeAction", Arrangement::Tree},           {"arrangeBipartiteAction", Arrangement::Bipartite},
};

}  // namespace

TEST_F(Features, EachArrangementIsOneStepOfWhatLayoutsDoesOnTheSelectionOrAll)
{
  for (const IndexList& selection : {IndexList{2, 1, 0, 3}, IndexList{}}) {
    for (const auto& [action, kind] : kItems) {
      SCOPED_TRACE(std::string(action) + (selection.empty() ? ", all" : ", part"));
      Graph start = TwoPaths();
      start.selection = selection;
      Use(start);
      const std::string before = State(g());
      // The force layouts draw igraph's numbers: the same seed on both sides.
      Random windowSource(kSeed), directSource(kSeed);
      doc.UseRandom(&windowSource);
      Graph expected = Copied(g());
      Arrange(expected, kind, Area(), nullptr, &directSource);

      Item(action)->trigger();
      doc.UseRandom(nullptr);
      ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
      EXPECT_EQ(State(g()), State(expected));
      EXPECT_NE(State(g()), before);
      EXPECT_TRUE(Inside(Area()));
      for (int32_t i = 0; i < g().vertices.size(); ++i)
        if (!selection.empty() && std::find(selection.begin(), selection.end(), i) == selection.end()) {
          EXPECT_EQ(g().vertices.Get(i)->x, start.vertices.Get(i)->x) << i;
          EXPECT_EQ(g().vertices.Get(i)->y, start.vertices.Get(i)->y) << i;
        }
      EXPECT_TRUE(UndoText().endsWith(" Layout")) << UndoText().toStdString();
      Undo();
      EXPECT_EQ(State(g()), before);
    }
  }
}

TEST_F(Features, BipartiteRefusesAnOddCycleAndChangesNothing)
{
  Graph triangle = Points({{100, 100}, {300, 100}, {200, 250}, {400, 400}});
  triangle.AddEdge(*triangle.vertices.Get(0), *triangle.vertices.Get(1));
  triangle.AddEdge(*triangle.vertices.Get(1), *triangle.vertices.Get(2));
  triangle.AddEdge(*triangle.vertices.Get(2), *triangle.vertices.Get(0));
  for (const auto& [selection, message] : {std::pair{IndexList{0, 1, 2}, "The selection is not bipartite"},
                                           std::pair{IndexList{}, "The graph is not bipartite"}}) {
    triangle.selection = selection;
    Use(triangle);
    const std::string before = State(g());
    const QString undo = UndoText();
    errors.clear();
    Item("arrangeBipartiteAction")->trigger();
    EXPECT_EQ(errors, std::vector<QString>({message}));
    EXPECT_EQ(State(g()), before);
    EXPECT_EQ(UndoText(), undo);
  }
}

// The size asked through the dialogs, the present longer side proposed;
// Cancel and a size Spread refuses change nothing.
TEST_F(Features, SpreadAsksTheSizeAndScalesThePart)
{
  Graph start = TwoPaths();
  start.selection = {0, 1, 2};
  Use(start);
  const std::string before = State(g());
  Graph expected = Copied(g());
  Spread(expected, 150, Area());
  numbers = {150.0};
  Item("spreadAction")->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  // The selected three span x 80..620, y 40..300.
  EXPECT_EQ(asked, std::vector<double>({540}));
  EXPECT_EQ(State(g()), State(expected));
  EXPECT_EQ(UndoText(), "Undo Spread");
  Undo();
  EXPECT_EQ(State(g()), before);

  numbers = {std::nullopt, -5.0};
  Item("spreadAction")->trigger();
  EXPECT_EQ(State(g()), before);
  EXPECT_TRUE(errors.empty());
  Item("spreadAction")->trigger();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(State(g()), before);
}

// One vertex, or none: nothing to scale and no question (the fixture fails an
// unexpected one).
TEST_F(Features, SpreadAsksNothingOfAPartWithoutSize)
{
  for (const Graph& part : {Points({}), Points({{200, 200}, {500, 300}})}) {
    Graph start = Copied(part);
    if (start.vertices.size() > 0)
      start.selection = {1};
    Use(start);
    const std::string before = State(g());
    Item("spreadAction")->trigger();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(State(g()), before);
  }
}
