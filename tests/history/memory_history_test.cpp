// Running out of memory at any point of recording, undoing or redoing: the
// graph and the history stay whole. A step that cannot be recorded costs old
// steps or the history, an undo or redo that cannot be done changes nothing
// and says "Out of memory".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "Shots.h"
#include "base/Errors.h"
#include "editor/History.h"
#include "model/GraphLib.h"

namespace {

// Allocation k (from 0) fails while f runs, and with exhausted every one after
// it too. Returns whether an allocation failed.
bool FailingFrom(long k, bool exhausted, const std::function<void()>& f)
{
  using A = FailingAllocation;
  const A failing(k, A::Threads::Any, exhausted ? A::After::NoneSucceeds : A::After::OthersSucceed);
  f();
  return failing.Failed();
}

struct Scene {
  Graph g;
  History h;
  std::vector<std::pair<Shot, Shot>> steps;  // before and after each step, oldest first
  size_t pos = 0;

  void Step(const std::function<void(Graph&)>& action)
  {
    const Shot before = Take(g);
    h.Begin(g);
    action(g);
    ASSERT_TRUE(h.Commit(g));
    steps.resize(pos);
    steps.emplace_back(before, Take(g));
    pos = steps.size();
  }
  void Undo()
  {
    ASSERT_TRUE(h.Undo(g));
    --pos;
  }
};

// Four steps, the third after a change made outside any step; elements of
// every kind carry data, and each step changes some.
void Build(Scene& s)
{
  s.g = Points({{10, 10}, {100, 10}, {100, 100}, {10, 100}, {55, 55}, {200, 30}, {230, 160}});
  for (int i = 0; i + 1 < 7; ++i)
    s.g.edges.Add("", i, i + 1);
  s.g.edges.Add("kept", 6, 0);
  s.g.vertices.Get(2)->EditData().style.size = 9;
  s.g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "1.5");
  s.g.edges.EditData(6).style.dash = EdgeDash::Dashed;
  s.g.attributes.Set("name", AttributeType::String, "memory");
  s.Step([](Graph& g) {
    g.AddVertex(300.5, 40.25);
    g.vertices.vertices.back()->EditData().pinned = true;
  });
  s.Step([](Graph& g) {
    g.selection = {0, 2, 4, 6};
    g.MakeClique();
    g.namedStyles.push_back(NamedStyle{"wide", {}, EdgeStyle{{}, 6, {}}});
  });
  s.g.vertices.Get(1)->move(3, 4);
  s.g.edges.EditData(3).attributes.Set("note", AttributeType::String, "outside");
  s.Step([](Graph& g) {
    g.DeleteEdge(2);
    g.attributes.Set("name", AttributeType::String, "changed");
  });
  s.Step([](Graph& g) { g.Complement(); });
}

// The history holds the newest steps of s, undone as far as s says, and walks
// them both ways exactly; it ends where it started.
void ExpectWhole(Scene& s)
{
  const size_t kept = s.h.Steps();
  ASSERT_LE(kept, s.steps.size());
  const size_t first = s.steps.size() - kept;
  ASSERT_GE(s.pos, first);
  ASSERT_EQ(s.h.UndoSteps(), s.pos - first);
  const Shot here = Take(s.g);
  for (size_t k = s.pos; k > first; --k) {
    ASSERT_TRUE(s.h.Undo(s.g));
    ASSERT_EQ(Take(s.g), s.steps[k - 1].first) << k;
  }
  EXPECT_FALSE(s.h.CanUndo());
  for (size_t k = first; k < s.steps.size(); ++k) {
    ASSERT_TRUE(s.h.Redo(s.g));
    ASSERT_EQ(Take(s.g), s.steps[k].second) << k;
  }
  EXPECT_FALSE(s.h.CanRedo());
  for (size_t k = s.steps.size(); k > s.pos; --k)
    ASSERT_TRUE(s.h.Undo(s.g));
  EXPECT_EQ(Take(s.g), here);
}

}  // namespace

TEST(HistoryMemory, UndoAndRedoThatRunOutOfMemoryChangeNothing)
{
  struct Case {
    const char* name;
    size_t undone;  // steps undone first
    bool redo;
  };
  const Case cases[] = {
      {"undo the newest step", 0, false},    {"undo a step with a change outside steps before it", 1, false},
      {"undo across that change", 2, false}, {"undo the oldest step", 3, false},
      {"redo the oldest step", 4, true},     {"redo across the change outside steps", 2, true},
      {"redo the newest step", 1, true},
  };
  for (const Case& c : cases)
    for (const bool exhausted : {true, false})
      for (long k = 0;; ++k) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(exhausted ? "memory exhausted" : "one allocation fails");
        SCOPED_TRACE(k);
        Scene s;
        Build(s);
        for (size_t i = 0; i < c.undone; ++i)
          s.Undo();
        const Shot before = Take(s.g);
        const size_t pos = s.pos;
        bool threw = false, failed = false;
        try {
          failed = FailingFrom(k, exhausted, [&] { c.redo ? s.h.Redo(s.g) : s.h.Undo(s.g); });
        } catch (const EOutOfMemory& e) {
          threw = true;
          EXPECT_STREQ(e.what(), "Out of memory");
        }
        if (threw) {
          EXPECT_EQ(Take(s.g), before);
          EXPECT_EQ(s.h.UndoSteps(), pos);
        } else {
          // Memory ran out on the way, and was found again (or never ran out).
          ASSERT_TRUE(!failed || !exhausted);
          s.pos = c.redo ? pos + 1 : pos - 1;
          EXPECT_EQ(Take(s.g), c.redo ? s.steps[pos].second : s.steps[pos - 1].first);
        }
        ExpectWhole(s);
        if (!failed && !threw)
          break;  // the operation went through before the failing allocation
      }
}

TEST(HistoryMemory, StepsThatRunOutOfMemoryCostOldStepsNotTheGraph)
{
  struct Case {
    const char* name;
    size_t undone;     // steps undone first
    bool outside;      // a change outside steps just before
    bool failInBegin;  // memory runs out at Begin rather than at Commit
  };
  const Case cases[] = {
      {"a new step", 0, false, false},
      {"a new step after a change outside steps", 0, true, false},
      {"a new step at Begin after a change outside steps", 0, true, true},
      {"a new step after undoing across a change outside steps", 2, false, false},
      {"a new step after undoing and a change outside steps", 2, true, false},
      {"a new step after undoing everything", 4, true, true},
  };
  for (const Case& c : cases)
    for (const bool exhausted : {true, false})
      for (long k = 0;; ++k) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(exhausted ? "memory exhausted" : "one allocation fails");
        SCOPED_TRACE(k);
        Scene s;
        Build(s);
        for (size_t i = 0; i < c.undone; ++i)
          s.Undo();
        if (c.outside)
          s.g.vertices.Get(0)->move(-1.5, 2);
        const Shot before = Take(s.g);
        bool failed = false, recorded = false;
        auto action = [&] {
          s.g.selection = {1, 3, 5};
          s.g.MakeClique();
          s.g.AddVertex(7, 7);
        };
        if (c.failInBegin) {
          failed = FailingFrom(k, exhausted, [&] { s.h.Begin(s.g); });
          action();
          recorded = s.h.Commit(s.g);
        } else {
          s.h.Begin(s.g);
          action();
          failed = FailingFrom(k, exhausted, [&] { recorded = s.h.Commit(s.g); });
        }
        EXPECT_FALSE(s.h.IsOpen());
        const Shot after = Take(s.g);
        if (recorded) {
          s.steps.resize(s.pos);
          s.steps.emplace_back(before, after);
          s.pos = s.steps.size();
        } else {
          EXPECT_TRUE(failed);
          EXPECT_EQ(s.h.Steps(), 0u);  // the history was given up for the memory
          s.steps.clear();
          s.pos = 0;
        }
        ExpectWhole(s);
        if (!failed)
          break;
      }
}
