// Memory running out at any allocation of an action: either the action is
// refused with "Out of memory" and graph, selection and picture are as
// before, or it completes exactly as without the failure.
#include <functional>
#include <vector>

#include "FailingAllocation.h"
#include "GeneratorFixtures.h"
#include "base/Errors.h"
#include "generators/Generators.h"

namespace {

// A small drawn graph with a selection, a start vertex and a clipboard.
struct Drawn : Area {
  Drawn() : Area(160, 120)
  {
    for (const Pos& p : {Pos{20, 20}, Pos{60, 30}, Pos{100, 90}, Pos{130, 40}, Pos{40, 100}})
      g.AddVertex(p.first, p.second);
    for (const auto& [s, t] : {std::pair{0, 1}, {1, 2}, {2, 3}, {1, 3}, {0, 4}})
      g.edges.Add("", s, t);
    g.selection = {3, 1, 2};
    g.CopySelection();
    g.selection = {3, 1, 4, 2};
    scene.startVertex = g.vertices.Get(1);
    scene.Draw();
  }
};

struct Action {
  const char* name;
  std::function<void(Graph&, const Site&)> run;
};

// RandomGnm with a fixed sequence of draws, the same on every attempt.
std::function<void(Graph&, const Site&)> Seeded(int32_t n, int32_t m)
{
  return [n, m](Graph& g, const Site& site) {
    Random draws(11);
    Site seeded = site;
    seeded.random = &draws;
    generators::RandomGnm(g, seeded, n, m, 100, 80);
  };
}

// Fails allocation 0, 1, 2, ... of the action until it runs through.
void Sweep(const Action& a)
{
  SCOPED_TRACE(a.name);
  Drawn done;
  a.run(done.g, done.site());
  const State after(done.g);
  const auto afterPicture = Pixels(done.image);
  bool refused = false;
  for (int64_t at = 0;; ++at) {
    SCOPED_TRACE(at);
    Drawn d;
    const State before(d.g);
    const auto beforePicture = Pixels(d.image);
    bool thrown = false, failed = false;
    {
      FailingAllocation failing(at);
      try {
        a.run(d.g, d.site());
      } catch (const EOutOfMemory&) {
        thrown = true;
      } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "std::bad_alloc escaped";
      }
      failed = failing.Failed();
    }
    if (thrown) {
      refused = true;
      EXPECT_TRUE(State(d.g) == before);
      EXPECT_EQ(Pixels(d.image), beforePicture);
      // Nothing is left half done: the action still works afterwards.
      a.run(d.g, d.site());
      EXPECT_TRUE(State(d.g) == after);
    } else {
      EXPECT_TRUE(State(d.g) == after);
      EXPECT_EQ(Pixels(d.image), afterPicture);
    }
    if (!failed || testing::Test::HasFailure())
      break;
  }
  EXPECT_TRUE(refused) << "no allocation failure reached the action";
}

}  // namespace

TEST(RunningOutMidway, GenerationsAddNothing)
{
  const Action cases[] = {
      {"Clique", [](Graph& g, const Site& site) { generators::Complete(g, site, 6, 30); }},
      {"Stable", [](Graph& g, const Site& site) { generators::Edgeless(g, site, 5, 30); }},
      {"Cycle", [](Graph& g, const Site& site) { generators::Cycle(g, site, 6, 30); }},
      {"Star", [](Graph& g, const Site& site) { generators::Star(g, site, 5, 30); }},
      {"Biclique", [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, 3, 4, 60, 80); }},
      {"grid", [](Graph& g, const Site& site) { generators::Grid(g, site, 3, 3, 60, 60, true, true, true, true); }},
      {"Spider", [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 3, 2, 40, true, true, true, true); }},
      {"RandomGraph sparse", Seeded(8, 5)},
      {"RandomGraph dense, by complement", Seeded(6, 14)},
  };
  for (const auto& a : cases)
    Sweep(a);
}

TEST(RunningOutMidway, PasteAndTransformsChangeNothing)
{
  const Action cases[] = {
      {"paste", [](Graph& g, const Site&) { g.Paste(); }},
      {"copy and paste",
       [](Graph& g, const Site&) {
         g.CopySelection();
         g.Paste();
       }},
      {"Build Clique", [](Graph& g, const Site&) { g.MakeClique(); }},
      {"Build Stable", [](Graph& g, const Site&) { g.MakeStable(); }},
      {"Build Complement", [](Graph& g, const Site&) { g.Complement(); }},
      {"delete selected", [](Graph& g, const Site&) { g.DeleteSelected(); }},
      {"invert selection", [](Graph& g, const Site&) { g.InvertSelection(); }},
      {"select rectangle", [](Graph& g, const Site&) { g.SelectInRectangle(0, 0, 150, 50); }},
      {"add edge to full lists",
       [](Graph& g, const Site&) {
         // State without spare room, so that each of the three must grow.
         g.edges.sources.shrink_to_fit();
         g.edges.targets.shrink_to_fit();
         g.edges.labels.shrink_to_fit();
         g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(4));
       }},
  };
  for (const auto& a : cases)
    Sweep(a);
}
