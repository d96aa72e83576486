// Cancelling the families: every one of the panel and of igraph, at a size
// with many reports, stopped at each stage, leaves the drawn graph as it was.
#include <gtest/gtest.h>

#include "Cancelling.h"
#include "generators/Families.h"
#include "generators/FamilyRequest.h"

namespace {

struct FamilyCase {
  const char* name;
  Run run;
  size_t minReports;
};

Run Request(FamilyRequest r)
{
  return [r](Subject& s, Progress* p) { GenerateFamily(s.g, s.where(), r, p); };
}

}  // namespace

TEST(CancelFamily, EveryFamilyStopsAtEveryStageAndChangesNothing)
{
  const double size = 300;
  const FamilyCase cases[] = {
      {"clique", Request({FamilyKind::Complete, {150}, {200}, {}}), 2},
      {"stable", Request({FamilyKind::Edgeless, {10000}, {200}, {}}), 2},
      {"cycle", Request({FamilyKind::Cycle, {5000}, {200}, {}}), 2},
      {"star", Request({FamilyKind::Star, {5000}, {200}, {}}), 2},
      {"biclique", Request({FamilyKind::CompleteBipartite, {100, 150}, {200, 300}, {}}), 3},
      {"grid", Request({FamilyKind::Grid, {50, 60}, {300, 200}, {true, true, true, true}}), 3},
      {"spider", Request({FamilyKind::SpiderWeb, {40, 50}, {200}, {true, true, true, true}}), 2},
      {"random sparse", Request({FamilyKind::Random, {2000, 8000}, {300, 200}, {}}), 2},
      // Dense: the pairs left out are drawn, then the new vertices complemented.
      {"random dense", Request({FamilyKind::Random, {300, 40000}, {300, 200}, {}}), 5},
      {"path", [=](Subject& s, Progress* p) { PathFamily(s.g, s.where(), 5000, size, p); }, 2},
      {"wheel", [=](Subject& s, Progress* p) { WheelFamily(s.g, s.where(), 5000, size, p); }, 2},
      {"hypercube", [=](Subject& s, Progress* p) { HypercubeFamily(s.g, s.where(), 11, size, p); }, 3},
      {"tree", [=](Subject& s, Progress* p) { TreeFamily(s.g, s.where(), 4, 6, size, p); }, 2},
      // The force-laid families report each of the layout's iterations.
      {"famous", [=](Subject& s, Progress* p) { FamousFamily(s.g, s.where(), "Petersen", size, p); }, 100},
      {"gnp", [=](Subject& s, Progress* p) { GnpFamily(s.g, s.where(), 200, 0.05, size, p); }, 100},
      {"ba", [=](Subject& s, Progress* p) { BarabasiAlbertFamily(s.g, s.where(), 200, 2, size, p); }, 100},
      {"ws", [=](Subject& s, Progress* p) { WattsStrogatzFamily(s.g, s.where(), 5000, 4, 0.1, size, p); }, 3},
      {"regular", [=](Subject& s, Progress* p) { RegularFamily(s.g, s.where(), 200, 3, size, p); }, 100},
      {"geometric", [=](Subject& s, Progress* p) { GeometricFamily(s.g, s.where(), 5000, 0.01, size, p); }, 2},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCancellable(SmallDrawn, c.run, c.minReports);
    // Painting takes longer than building: the picture is checked for a few.
    const std::string name = c.name;
    if (name == "clique" || name == "random dense" || name == "gnp" || name == "tree")
      ExpectCancellable(SmallDrawn, c.run, c.minReports, Drawn::Yes);
  }
}

TEST(CancelFamily, WhatAFamilyReturnsIsWhatItAdded)
{
  struct Case {
    const char* name;
    std::function<GraphChange(Graph&)> run;
  };
  const Case cases[] = {
      {"clique", [](Graph& g) { return generators::Complete(g, Site{}, 30, 100); }},
      {"grid", [](Graph& g) { return generators::Grid(g, Site{}, 7, 9, 100, 100, true, false, true, false); }},
      {"random sparse", [](Graph& g) { return generators::RandomGnm(g, Site{}, 50, 100, 100, 100); }},
      {"random dense", [](Graph& g) { return generators::RandomGnm(g, Site{}, 50, 1000, 100, 100); }},
      {"hypercube", [](Graph& g) { return HypercubeFamily(g, Site{}, 5, 100); }},
      {"regular", [](Graph& g) { return RegularFamily(g, Site{}, 30, 4, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject s(SmallDrawn, false);
    const int64_t vertices = s.g.vertices.size(), edges = s.g.edges.size();
    const GraphChange change = c.run(s.g);
    EXPECT_EQ(change.verticesAdded, s.g.vertices.size() - vertices);
    EXPECT_EQ(change.verticesRemoved, 0);
    EXPECT_EQ(change.edgesAdded - change.edgesRemoved, s.g.edges.size() - edges);
    EXPECT_EQ(static_cast<size_t>(change.verticesAdded), s.g.selection.size());
  }
}

TEST(CancelFamily, ADenseRandomFamilyCountsTheOldEdgesItDropsAsRemoved)
{
  // The complement that builds a dense request rebuilds the whole edge list,
  // and leaves out a loop and a repeated edge that were there before. (Spread
  // wide: the complement finds its ends by their pixel, as AddEdge does.)
  Graph g;
  g.AddVertex(0, 0);
  g.AddVertex(100, 0);
  g.edges.Add("", 0, 1);
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 1);
  const GraphChange change = generators::RandomGnm(g, Site{}, 20, 150, 10000, 10000);
  EXPECT_EQ(change.verticesAdded, 20);
  EXPECT_EQ(change.edgesAdded, 150);
  EXPECT_EQ(change.edgesRemoved, 2);
  EXPECT_EQ(g.edges.size(), 151);
}
