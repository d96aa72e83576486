// The document without a window: its steps, and whether it differs from the
// state last opened or saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Document.h"
#include "History.h"
#include "Random.h"

namespace {

// One vertex more, as one step.
void Edit(Document& d)
{
  d.Step([&d] { d.graph().AddVertex(10.0 * d.graph().vertices.size(), 20); }, "Add Vertex");
}

struct Script {
  const char* name;
  // e: edit, u: undo, r: redo, s: save, a: select all, k: clear the selection,
  // w: edge width 3, W: edge width back to the default, R: a recovery file
  // read in as one step, Q: marked recovered outside a step, d: the first
  // vertex's colour changed, g: a graph attribute changed, n: a named style
  // added; each as the window runs it
  std::string ops;
  std::string modified;  // after each op: 1 modified, 0 not
};

class DocumentModified : public ::testing::TestWithParam<Script> {};

TEST_P(DocumentModified, FollowsTheSavedState)
{
  const Script& c = GetParam();
  ASSERT_EQ(c.ops.size(), c.modified.size());
  Document d;
  EXPECT_FALSE(d.IsModified());
  for (size_t i = 0; i < c.ops.size(); ++i) {
    switch (c.ops[i]) {
    case 'e': Edit(d); break;
    case 'u': d.Unrecorded([&] { d.Undo(); }); break;
    case 'r': d.Unrecorded([&] { d.Redo(); }); break;
    case 's': d.MarkSaved("a.txt"); break;
    case 'a': d.Step([&d] { d.graph().SelectAll(); }, "Select All"); break;
    case 'k': d.Step([&d] { d.graph().selection.clear(); }, "Clear Selection"); break;
    case 'w': d.Step([&d] { d.graph().appearance.edgeWidth = 3; }); break;
    case 'W': d.Step([&d] { d.graph().appearance.edgeWidth = Appearance().edgeWidth; }); break;
    case 'R':
      d.Step([&d] {
        d.graph().AddVertex(1, 2);
        d.MarkRecovered("net.csv", "");
      });
      break;
    case 'Q': d.MarkRecovered("net.csv", ""); break;
    case 'd':
      d.Step([&d, i] { d.graph().vertices.Get(0)->EditData().style.fillColor = static_cast<int32_t>(i); }, "Style");
      break;
    case 'g':
      d.Step([&d, i] { d.graph().attributes.Set("name", AttributeType::String, std::to_string(i)); }, "Attribute");
      break;
    case 'n': d.Step([&d] { d.graph().namedStyles.push_back(NamedStyle{"s", {}, {}}); }, "Save Style"); break;
    }
    EXPECT_EQ(d.IsModified(), c.modified[i] == '1') << "after op " << i << " '" << c.ops[i] << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DocumentModified,
    ::testing::Values(Script{"EditThenUndoToTheStart", "eur", "101"},
                      Script{"SavedThenUndone", "eesurr", "110100"},
                      Script{"UndoneThenSavedThenRedone", "eeusru", "111010"},
                      // The new step drops the redo step that held the saved state.
                      Script{"NewStepAfterUndoPastTheSaved", "esueururrs", "1011111110"},
                      // The saved state is before the undone step, which stays reachable.
                      Script{"NewStepAfterUndoToTheSaved", "eseuueu", "1010111"},
                      Script{"UndoAndRedoWithNothingToDo", "ursu", "0000"},
                      // The selection is not in the file.
                      Script{"SelectingAloneChangesNothing", "esakak", "100000"},
                      Script{"UndoingAnEditAmongSelectionsIsBackToTheSaved", "esaeuk", "100100"},
                      Script{"ANewSelectionAfterUndoingPastTheSavedOne", "easua", "11000"},
                      Script{"SelectingLongerThanTheHistoryKeeps", "es" + [] {
                               std::string ops;
                               for (int i = 0; i < 120; ++i)
                                 ops += "ak";
                               return ops;
                             }(), "10" + std::string(240, '0')},
                      // The appearance lines are in the file, but not in the history.
                      Script{"AnAppearanceChangeUntilItIsBack", "eswW", "1010"},
                      Script{"UndoDoesNotTakeBackTheAppearance", "esewuW", "101110"},
                      Script{"SavedWithTheNewAppearance", "eswsW", "10101"},
                      // Recovered work is unsaved, whatever undo does, until saved.
                      Script{"RecoveredUntilSaved", "Rursu", "11101"},
                      Script{"RecoveredAfterASave", "esRuu", "10111"},
                      Script{"RecoveredOutsideAStep", "Qsee", "1011"},
                      Script{"ASaveAfterTheRecoveryInTheSameStep", "sRs", "010"},
                      // What the elements carry is in the file, and in the history.
                      Script{"DataChangesAreModifications", "esdsgsnu", "10101010"},
                      Script{"UndoingDataChangesBackToTheSaved", "esdgnuuurrr", "10111110111"}),
    [](const ::testing::TestParamInfo<Script>& i) { return std::string(i.param.name); });

TEST(Document, AStepThatChangesNothingLeavesItUnmodified)
{
  Document d;
  d.Step([] {}, "Copy");
  d.Step([&d] { d.graph().SelectAll(); }, "Select All");  // nothing to select
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.history().Steps(), 0u);
}

TEST(Document, SavedInsideAStepCountsTheStateTheStepLeaves)
{
  // As Open does: the graph read in and the file name set in one step.
  Document d;
  Edit(d);
  d.Step([&d] {
    d.graph().AddVertex(5, 5);
    d.MarkSaved("b.txt");
  });
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.fileName(), "b.txt");
  d.Undo();
  EXPECT_TRUE(d.IsModified());
  d.Redo();
  EXPECT_FALSE(d.IsModified());
}

TEST(Document, RecoveredWorkIsNamedAfterItsFile)
{
  Document d;
  d.MarkOpened("karate.graphml");
  d.Step([&d] { d.MarkRecovered("net.csv", "old.gml"); });
  EXPECT_EQ(d.fileName(), "net.csv");
  EXPECT_EQ(d.openedFrom(), "old.gml");
  EXPECT_TRUE(d.IsModified());
}

TEST(Document, NestedStepsAreTheOuterOne)
{
  Document d;
  d.Step([&] {
    Edit(d);
    Edit(d);
  }, "Paste");
  EXPECT_EQ(d.history().Steps(), 1u);
  EXPECT_STREQ(d.UndoName(), "Paste");
  EXPECT_TRUE(d.Undo());
  EXPECT_EQ(d.graph().vertices.size(), 0);
  EXPECT_STREQ(d.RedoName(), "Paste");
}

TEST(Document, AGestureIsOneStepNamedByItsTool)
{
  Document d;
  d.graph().AddVertex(100, 100);
  d.MarkSaved("c.txt");
  Tool& tool = d.tools().select;
  auto event = [&](Gesture part, const std::function<void()>& f) { d.Gesture(part, f, &tool); };
  event(Gesture::Opens, [&] { tool.Press(d.graph(), d.scene(), Button::Left, Modifier::Left, 100, 100); });
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), Modifier::Left, 150, 140); });
  EXPECT_TRUE(d.history().IsOpen());
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), Modifier::Left, 170, 160); });
  event(Gesture::Closes, [&] { tool.Release(d.graph(), d.scene()); });
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_EQ(d.history().Steps(), 1u);
  EXPECT_STREQ(d.UndoName(), "Move");
  EXPECT_TRUE(d.IsModified());
  // A move outside a gesture records nothing.
  event(Gesture::Continues, [&] { tool.Move(d.graph(), d.scene(), {}, 10, 10); });
  EXPECT_EQ(d.history().Steps(), 1u);
  d.Undo();
  EXPECT_EQ(d.graph().vertices.Get(0)->x, 100);
  EXPECT_FALSE(d.IsModified());
}

TEST(Document, AStepClosesAGestureWhoseEndNeverCame)
{
  Document d;
  Tool& tool = d.tools().vertices;
  d.Gesture(Gesture::Opens, [&] { tool.Press(d.graph(), d.scene(), Button::Left, Modifier::Left, 50, 50); }, &tool);
  Edit(d);
  EXPECT_FALSE(d.history().IsOpen());
  EXPECT_EQ(d.history().Steps(), 2u);
}

TEST(Document, UndoClearsTheMarksAndForgetsARectangleBegun)
{
  Document d;
  Edit(d);
  d.scene().startVertex = d.graph().vertices.Get(0);
  d.scene().highlightedEdge = 0;
  d.tools().select.selectorX1 = 40;
  EXPECT_TRUE(d.Undo());
  EXPECT_EQ(d.scene().startVertex, nullptr);
  EXPECT_EQ(d.scene().highlightedEdge, -1);
  EXPECT_EQ(d.tools().select.selectorX1, -1);
  EXPECT_FALSE(d.Undo());
}

TEST(Document, FamilySiteDrawsFromTheSourceGiven)
{
  Document d;
  EXPECT_EQ(d.FamilySite().random, nullptr);
  Random source(5);
  d.UseRandom(&source);
  EXPECT_EQ(d.FamilySite().random, &source);
}

// The saved marker of the history itself, where steps are dropped for room.
TEST(HistorySaved, GoneWithTheOldestStepsOrAClear)
{
  Graph g;
  History h(2);
  auto step = [&] {
    h.Begin(g);
    g.AddVertex(1.0 * g.vertices.size(), 0);
    h.Commit(g);
  };
  EXPECT_TRUE(h.AtSaved());
  h.MarkSaved();
  step();
  step();
  EXPECT_FALSE(h.AtSaved());
  h.Undo(g);
  h.Undo(g);
  EXPECT_TRUE(h.AtSaved());
  h.Redo(g);
  h.Redo(g);
  step();  // drops the first step: the saved state is out of reach
  while (h.Undo(g))
    EXPECT_FALSE(h.AtSaved());
  h.MarkSaved();
  EXPECT_TRUE(h.AtSaved());
  h.Redo(g);
  h.Undo(g);
  EXPECT_TRUE(h.AtSaved());
  h.Clear();
  EXPECT_FALSE(h.AtSaved());
}

}  // namespace
