// The "Select" menu: each item selects what structure/ finds, as one step in
// Select mode; a refused search shows its message and changes nothing.
#include "FeaturesFixture.h"
#include "StructureSearches.h"
#include "generators/Generators.h"
#include "model/Random.h"
#include "structure/SelectStructure.h"

namespace {

// A seeded random graph with several components and a few selected vertices.
Graph RandomSelected(uint64_t seed, int32_t n, int32_t m, const IndexList& selection)
{
  // The generator draws through the pointer in site, so rnd must live until RandomGnm returns; the
  // same seed gives the same graph.
  Random rnd(seed);
  Graph g;
  Site site{400, 300, {}, {}};
  site.random = &rnd;
  generators::RandomGnm(g, site, n, m, 600, 400);
  g.selection = selection;
  return g;
}

struct SelectCase {
  const char* caption;  // the menu item's
  uint64_t seed;
  int32_t n, m;
  IndexList selection;
};

const SelectCase kCases[] = {
    {"Components", 1, 40, 30, {5, 17}},
    {"Neighbours", 2, 40, 60, {3, 9, 11}},
    {"Shortest Path", 3, 30, 60, {4, 21}},
    {"Maximum Clique", 4, 25, 120, {}},
    {"Maximum Independent Set", 5, 40, 80, {}},
    {"Maximum Independent Set", 6, 80, 200, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {"Bipartite Sides", 7, 20, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
};

}  // namespace

// Serves the parameterised test and the plain TEST_F below. GetParam() works only in the first, so
// SearchOf takes its caption as an argument.
class SelectByStructure : public Features, public ::testing::WithParamInterface<SelectCase> {
protected:
  const StructureSearch& SearchOf(const QString& caption)
  {
    for (const StructureSearch& s : kStructureSearches)
      if (caption == s.caption)
        return s;
    // ADD_FAILURE marks the test as failed but does not leave the function, which still has to
    // return a reference; the first search stands in.
    ADD_FAILURE() << "no item " << caption.toStdString();
    return kStructureSearches[0];
  }
};

TEST_P(SelectByStructure, SelectsWhatStructureFindsAsOneStep)
{
  const SelectCase& c = GetParam();
  const Graph start = RandomSelected(c.seed, c.n, c.m, c.selection);
  Use(start);
  // Starts outside Select mode, so that the check of ModeIndex() below proves the item switched to
  // it.
  SetMode(static_cast<int>(Mode::Vertices));
  const std::string before = State(g());
  const StructureSearch& search = SearchOf(c.caption);
  // The same search runs directly on a copy, which leaves start untouched for the comparisons with
  // the old selection and the file text.
  Graph expected = Copied(start);
  Apply(expected, search.find(expected));

  QAction* item = Item(search.action);
  EXPECT_EQ(item->text(), c.caption);
  item->trigger();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_EQ(g().selection, expected.selection);
  // A new row in kCases must start from a selection that differs from the result, or this check
  // fails.
  EXPECT_NE(g().selection, start.selection);
  EXPECT_EQ(GraphFileText(g()), GraphFileText(start));
  EXPECT_EQ(ModeIndex(), static_cast<int>(Mode::Select));
  EXPECT_EQ(UndoText(), QString("Undo Select ") + c.caption);
  Undo();
  EXPECT_EQ(State(g()), before);
}

// Test names may not contain spaces, and a caption can occur twice, so the index is added: the two
// independent set rows become MaximumIndependentSet4 and MaximumIndependentSet5.
INSTANTIATE_TEST_SUITE_P(Items, SelectByStructure, ::testing::ValuesIn(kCases), [](const auto& test) {
  std::string n = test.param.caption + std::to_string(test.index);
  n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
  return n;
});

// Too few selected, no path, an odd cycle, a search too large: structure/'s
// own message, and the selection as it was.
TEST_F(SelectByStructure, ARefusedSearchShowsItsMessageAndChangesNothing)
{
  struct Refusal {
    const char* caption;
    Graph graph;
  };
  Graph triangle = Points({{100, 100}, {300, 100}, {200, 250}, {500, 300}});
  // Joins 0-1, 1-2 and 2-0; vertex 3 stays alone, so the selection {0, 3} has no path and {0, 1,
  // 2} is an odd cycle.
  for (int32_t i = 0; i < 3; ++i)
    triangle.AddEdge(*triangle.vertices.Get(i), *triangle.vertices.Get((i + 1) % 3));
  std::vector<Refusal> refusals;
  refusals.push_back({"Shortest Path", Copied(triangle)});
  refusals.back().graph.selection = {1};
  refusals.push_back({"Shortest Path", Copied(triangle)});
  refusals.back().graph.selection = {0, 3};
  refusals.push_back({"Bipartite Sides", Copied(triangle)});
  refusals.back().graph.selection = {2, 0, 1};
  // One vertex above the limit is enough for a refusal, however few the edges.
  refusals.push_back({"Maximum Independent Set", RandomSelected(8, kMaxIndependentVertices + 1, 10, {})});
  refusals.push_back({"Maximum Clique", RandomSelected(9, kMaxCliqueVertices + 1, 10, {})});
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.caption);
    Use(r.graph);
    const std::string before = State(g());
    const QString undo = UndoText();
    const StructureSearch& search = SearchOf(r.caption);
    std::string expected;
    // The expected text comes from the search itself. If it does not throw, expected stays empty
    // and the assertion below stops the test.
    try {
      search.find(r.graph);
    } catch (const std::exception& e) {
      expected = e.what();
    }
    ASSERT_FALSE(expected.empty());
    // Drops the message of the previous round, so the count of one belongs to this item.
    errors.clear();
    Item(search.action)->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
    EXPECT_EQ(State(g()), before);
    EXPECT_EQ(UndoText(), undo);
  }
}
