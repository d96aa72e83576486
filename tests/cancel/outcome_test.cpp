// The result line of each operation, and the estimate of long work.
#include <gtest/gtest.h>

#include "Cancelling.h"
#include "editor/LongWork.h"
#include "editor/Outcome.h"

// Two table-driven tests check wording and work estimates without running a layout or drawing a
// picture. The first feeds hand-written change counts to the outcome functions and compares the
// finished strings. The second builds Work values from requests, byte counts or a graph, and looks
// at the verdict of Long() and the sign of Seconds(). Two graphs serve the estimates that need
// one: a small one with a selection and clipboard, and a large one without edges. The rows share
// no state, so their order does not matter.
TEST(Outcome, TheLineOfEachOperation)
{
  struct Case {
    std::string line;
    std::string expected;
  };
  // The four counts in braces are vertices added, vertices removed, edges added, edges removed, so
  // {0, 3, 0, 12} reads as 3 vertices and 12 edges removed. Zero counts drop out of an operation's
  // line, and {} gives "no change", but an opened file still says "0 edges". Where OpenOutcome
  // gets a ready line and true, that line comes back word for word.
  const Case cases[] = {
      {OutcomeLine(Operation::Complement, {0, 0, 1234, 567}), "Complement: 1,234 edges added, 567 removed"},
      {OutcomeLine(Operation::Complement, {0, 0, 1, 1}), "Complement: 1 edge added, 1 removed"},
      {OutcomeLine(Operation::Complement, {0, 0, 0, 3}), "Complement: 3 edges removed"},
      {OutcomeLine(Operation::Clique, {0, 0, 1000000, 0}), "Clique: 1,000,000 edges added"},
      {OutcomeLine(Operation::Clique, {}), "Clique: no change"},
      {OutcomeLine(Operation::Stable, {0, 0, 0, 12}), "Stable set: 12 edges removed"},
      {OutcomeLine(Operation::DeleteSelected, {0, 3, 0, 12}), "Delete Selected: 3 vertices, 12 edges removed"},
      {OutcomeLine(Operation::DeleteSelected, {0, 1, 0, 0}), "Delete Selected: 1 vertex removed"},
      {OutcomeLine(Operation::Paste, {3, 0, 2, 0}), "Paste: 3 vertices, 2 edges added"},
      {GenerateOutcome("Cycle", {10, 0, 10, 0}), "Generate Cycle: 10 vertices, 10 edges added"},
      {GenerateOutcome("Random", {1500, 0, 12345, 2}),
       "Generate Random: 1,500 vertices, 12,345 edges added, 2 edges removed"},
      {GenerateOutcome("Stable", {1, 0, 0, 0}), "Generate Stable: 1 vertex added"},
      {OpenOutcome({"", false, {1000, 0, 4980, 0}}), "Opened 1,000 vertices, 4,980 edges"},
      {OpenOutcome({"", false, {1, 0, 0, 0}}), "Opened 1 vertex, 0 edges"},
      {OpenOutcome(
           {"Opened 1,000 vertices, 4,980 edges; left out 3 loops, 17 parallel edges", true, {1000, 0, 4980, 0}}),
       "Opened 1,000 vertices, 4,980 edges; left out 3 loops, 17 parallel edges"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows every wrong line; the two
  // strings in the message identify the row.
  for (const Case& c : cases)
    EXPECT_EQ(c.line, c.expected);
}

// The table pairs small and large requests of several families, so a change to the estimate that
// moves the limit too far either way fails here. Sizes near the limit are not pinned down.
TEST(LongWork, OnlyBigWorkIsLong)
{
  Graph g;
  // The rows on g rely on what this sets up: 40 vertices for the layouts, 10 selected for the
  // clique (at most 45 pairs), and 3 vertices on the clipboard for the paste.
  SmallDrawn(g);
  struct Case {
    const char* name;
    Work work;
    bool isLong;
  };
  // Vertex count alone does not decide: a million vertices without edges is not long, while a
  // clique of 5000 is, having 5000 * 4999 / 2 = 12,497,500 edges. The dense random row asks for
  // 1,900,000 of the 1,999,000 pairs that 2000 vertices have. OpenWork takes a size in bytes, with
  // true for a graph file and false for GraphML; 500u << 20 is 524,288,000.
  const Case cases[] = {
      {"a clique of 300", FamilyWork({FamilyKind::Complete, {300}, {200}, {}}), false},
      {"a clique of 5000", FamilyWork({FamilyKind::Complete, {5000}, {200}, {}}), true},
      {"a million vertices", FamilyWork({FamilyKind::Edgeless, {1000000}, {200}, {}}), false},
      {"a dense random million edges", FamilyWork({FamilyKind::Random, {2000, 1900000}, {800, 600}, {}}), true},
      {"a grid of 1000 x 1000, all edges",
       FamilyWork({FamilyKind::Grid, {1000, 1000}, {800, 600}, {true, true, true, true}}), true},
      {"negative counts", FamilyWork({FamilyKind::CompleteBipartite, {-5, 7}, {100, 100}, {}}), false},
      {"the Petersen graph laid out", ForcedFamilyWork(10, 15), false},
      {"Barabási–Albert of 20000 x 3", ForcedFamilyWork(20000, 60000), true},
      {"a path of 1000", DrawnFamilyWork(1000, 999), false},
      {"a path of 1000 asked of the panel", FamilyWork({FamilyKind::Path, {1000}, {300}, {}}), false},
      {"a path of ten million", FamilyWork({FamilyKind::Path, {10000000}, {300}, {}}), true},
      {"the hypercube Q4", FamilyWork({FamilyKind::Hypercube, {4}, {300}, {}}), false},
      {"the hypercube Q22", FamilyWork({FamilyKind::Hypercube, {22}, {300}, {}}), true},
      {"the binary tree of depth 4", FamilyWork({FamilyKind::KaryTree, {2, 4}, {300}, {}}), false},
      {"the 10-ary tree of depth 7", FamilyWork({FamilyKind::KaryTree, {10, 7}, {300}, {}}), true},
      {"a named graph", FamilyWork({FamilyKind::Famous, {}, {300}, {}, "Petersen"}), false},
      {"G(200, 0.05)", FamilyWork({FamilyKind::Gnp, {200}, {0.05, 300}, {}}), false},
      {"G(5000, 0.5)", FamilyWork({FamilyKind::Gnp, {5000}, {0.5, 300}, {}}), true},
      {"Barabási–Albert of 20000 x 3 asked of the panel",
       FamilyWork({FamilyKind::BarabasiAlbert, {20000, 3}, {300}, {}}), true},
      {"a 3-regular graph of 200", FamilyWork({FamilyKind::Regular, {200, 3}, {300}, {}}), false},
      {"Watts–Strogatz of 5000, 4", FamilyWork({FamilyKind::WattsStrogatz, {5000, 4}, {0.1, 300}, {}}), false},
      {"a geometric graph of 5000, r 0.01", FamilyWork({FamilyKind::Geometric, {5000}, {0.01, 300}, {}}), false},
      {"a geometric graph of 100000, r 0.5", FamilyWork({FamilyKind::Geometric, {100000}, {0.5, 300}, {}}), true},
      {"a clique of 10 selected", OperationWork(g, Operation::Clique), false},
      {"a paste of 3", OperationWork(g, Operation::Paste), false},
      {"a 1 MB graph file", OpenWork(1 << 20, true), false},
      {"a 500 MB graph file", OpenWork(500u << 20, true), true},
      {"a 100 MB GraphML file", OpenWork(100u << 20, false), true},
      {"a force layout of 40 vertices", ArrangeWork(g, Arrangement::ForceDirected), false},
      {"a grid of 40 vertices", ArrangeWork(g, Arrangement::Grid), false},
  };
  for (const Case& c : cases) {
    // The estimated seconds go into the message because a bare true or false would not show how
    // far the estimate lies from the limit.
    EXPECT_EQ(c.work.Long(), c.isLong) << c.name << ": " << c.work.Seconds() << " s";
    // Guards the row with counts -5 and 7, whose plain product of -35 would make a negative time.
    EXPECT_GE(c.work.Seconds(), 0) << c.name;
  }
  // A clique of every vertex of a big selection is long, the same count of
  // vertices in a grid is not.
  Graph big;
  for (int i = 0; i < 20000; ++i)
    big.AddVertex(i, i);
  // With all 20,000 vertices selected and no edges present, a clique and a complement both have
  // 199,990,000 pairs to join.
  big.SelectAll();
  EXPECT_TRUE(OperationWork(big, Operation::Clique).Long());
  EXPECT_TRUE(OperationWork(big, Operation::Complement).Long());
  // Same selection, but there are no edges to remove, so the work grows with the vertices and not
  // with their pairs.
  EXPECT_FALSE(OperationWork(big, Operation::DeleteSelected).Long());
  EXPECT_FALSE(ArrangeWork(big, Arrangement::Grid).Long());
  // Differs from the grid check above in the arrangement alone, so the estimate must depend on the
  // kind of layout as well as on the size of the graph.
  EXPECT_TRUE(ArrangeWork(big, Arrangement::KamadaKawai).Long());
}
