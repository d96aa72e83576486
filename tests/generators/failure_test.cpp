// Refused requests: the message, and nothing of graph, selection or picture changed.
#include <climits>
#include <functional>

#include "GeneratorFixtures.h"
#include "base/Errors.h"
#include "generators/Generators.h"

namespace {

// A small drawn graph with a selection and interaction state.
struct Drawn : Area {
  Drawn() : Area(400, 300)
  {
    g.AddVertex(50, 50);
    g.AddVertex(150, 80);
    g.AddVertex(250, 200);
    g.edges.Add("", 0, 1);
    g.edges.Add("", 1, 2);
    g.selection = {2, 0};
    scene.highlightedEdge = 1;
    scene.startVertex = g.vertices.Get(1);
    // Drawing comes last, so the picture is made with the vertices, edges, selection, highlight
    // and start vertex all in place.
    scene.Draw();
  }
};

// One request that must fail: name goes into the trace, call runs the generator, and message is
// compared with the whole text of the exception.
struct Refusal {
  const char* name;
  std::function<void(Graph&, const Site&)> call;
  const char* message;
};

// Each case gets a fresh Drawn, so one request cannot affect the next. Graph state and pixels are
// recorded before the call and compared after it, whether or not it threw.
void ExpectRefused(const Refusal& r)
{
  SCOPED_TRACE(r.name);
  Drawn d;
  const State before(d.g);
  const auto picture = Pixels(d.image);
  // Two empty pixel lists would compare equal, so the picture check means something only if there
  // are pixels to begin with.
  ASSERT_FALSE(picture.empty());
  try {
    r.call(d.g, d.site());
    // This records a failure without leaving the function, so the state comparisons below still
    // run.
    ADD_FAILURE() << "not refused";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), r.message);
    // Any of the three classes passes here, whichever message was expected. The link between a
    // case and its kind of error is made by the text alone.
    EXPECT_TRUE(dynamic_cast<const RangeError*>(&e) || dynamic_cast<const DivisionByZero*>(&e) ||
                dynamic_cast<const EOutOfMemory*>(&e));
  }
  // A generator that appended some vertices or edges, or cleared the selection, before throwing
  // would fail here. Checks must therefore come before the first change.
  EXPECT_TRUE(State(d.g) == before);
  EXPECT_EQ(Pixels(d.image), picture);
}

const char* const kRange = "Range check error";
const char* const kZero = "Floating point division by zero";
const char* const kMemory = "Out of memory";

}  // namespace

TEST(Refused, NegativeCounts)
{
  // Each argument counts, not only the total. Bipartite 3 and -1 sum to 2, and grid -2 x -2 has
  // the product 4, yet both are refused. A web with -1 spikes and 0 rings would give -1 · 0 + 1 =
  // 1 vertex and is refused too. Zero spikes report division by zero even when the rings are
  // negative.
  const Refusal cases[] = {
      {"Clique -1", [](Graph& g, const Site& site) { generators::Complete(g, site, -1, 100); }, kRange},
      {"Stable -5", [](Graph& g, const Site& site) { generators::Edgeless(g, site, -5, 100); }, kRange},
      {"Cycle -1", [](Graph& g, const Site& site) { generators::Cycle(g, site, -1, 100); }, kRange},
      {"Star -2", [](Graph& g, const Site& site) { generators::Star(g, site, -2, 100); }, kRange},
      {"Star -1", [](Graph& g, const Site& site) { generators::Star(g, site, -1, 100); }, kRange},
      {"Biclique sum negative",
       [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, -4, 2, 100, 100); }, kRange},
      {"Biclique one negative",
       [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, 3, -1, 100, 100); }, kRange},
      {"Biclique zero sum", [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, -2, 2, 100, 100); },
       kRange},
      {"grid rows negative",
       [](Graph& g, const Site& site) { generators::Grid(g, site, -1, 3, 100, 100, true, true, true, true); }, kRange},
      {"grid columns negative",
       [](Graph& g, const Site& site) { generators::Grid(g, site, 3, -1, 100, 100, true, true, true, true); }, kRange},
      {"grid both negative",
       [](Graph& g, const Site& site) { generators::Grid(g, site, -2, -2, 100, 100, true, true, true, true); }, kRange},
      {"Spider no spikes",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 0, 3, 100, true, true, true, true); }, kZero},
      {"Spider no spikes, rings negative",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 0, -3, 100, true, true, true, true); }, kZero},
      // The centre vertex is not added first.
      {"Spider m·n + 1 negative",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, -3, 2, 100, true, true, true, true); }, kRange},
      {"Spider rings negative",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 3, -2, 100, true, true, true, true); }, kRange},
      {"Spider spikes negative, no rings",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, -1, 0, 100, true, true, true, true); }, kRange},
      {"Spider both negative",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, -2, -2, 100, true, true, true, true); }, kRange},
      {"RandomGraph -1", [](Graph& g, const Site& site) { generators::RandomGnm(g, site, -1, 5, 100, 100); }, kRange},
  };
  for (const auto& r : cases)
    ExpectRefused(r);
}

// The products here overflow 32 bits. 70000 vertices need 70000 · 69999 / 2 = 2449965000 edges,
// above 2147483647, and 50000 · 50000 is 2500000000. 65536 · 65536 is 2^32, which would wrap to 0
// in 32-bit arithmetic and look like an empty grid, or like a lone centre once 1 is added.
TEST(Refused, BeyondTheIndices)
{
  // Counts whose new vertices or edges would pass the largest 32-bit index.
  const Refusal cases[] = {
      {"Stable", [](Graph& g, const Site& site) { generators::Edgeless(g, site, INT_MAX, 1); }, kMemory},
      {"Star", [](Graph& g, const Site& site) { generators::Star(g, site, INT_MAX, 1); }, kMemory},
      {"Clique edges", [](Graph& g, const Site& site) { generators::Complete(g, site, 70000, 1); }, kMemory},
      {"Biclique", [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, INT_MAX, 1, 1, 1); },
       kMemory},
      {"Biclique edges", [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, 50000, 50000, 1, 1); },
       kMemory},
      {"grid wrapping to 0",
       [](Graph& g, const Site& site) { generators::Grid(g, site, 65536, 65536, 1, 1, false, false, false, false); },
       kMemory},
      {"Spider wrapping to 1",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 65536, 65536, 1, false, false, false, false); },
       kMemory},
      {"RandomGraph vertices", [](Graph& g, const Site& site) { generators::RandomGnm(g, site, INT_MAX, 0, 1, 1); },
       kMemory},
      {"RandomGraph complete", [](Graph& g, const Site& site) { generators::RandomGnm(g, site, 70000, INT_MAX, 1, 1); },
       kMemory},
  };
  for (const auto& r : cases)
    ExpectRefused(r);
}

TEST(Refused, BeyondTheAvailableMemory)
{
  // The limit is 16 · 2^20 = 16777216 bytes. The object lives to the end of the test, so the
  // accepted request at the bottom runs under it as well.
  FakeMemory small(16u << 20);
  // These counts all fit 32-bit indices, so only the memory check can refuse them. The clique has
  // 2000 · 1999 / 2 = 1999000 edges. The dense random request would leave out just 99000 of those
  // pairs, but the 1900000 that remain still have to be stored.
  const Refusal cases[] = {
      {"Clique", [](Graph& g, const Site& site) { generators::Complete(g, site, 2000, 100); }, kMemory},
      {"Stable", [](Graph& g, const Site& site) { generators::Edgeless(g, site, 1000000, 100); }, kMemory},
      {"grid",
       [](Graph& g, const Site& site) { generators::Grid(g, site, 500, 500, 100, 100, true, true, false, false); },
       kMemory},
      {"Spider",
       [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 1000, 1000, 100, true, true, true, true); },
       kMemory},
      {"RandomGraph sparse",
       [](Graph& g, const Site& site) { generators::RandomGnm(g, site, 100000, 1000000, 100, 100); }, kMemory},
      {"RandomGraph dense", [](Graph& g, const Site& site) { generators::RandomGnm(g, site, 2000, 1900000, 100, 100); },
       kMemory},
  };
  for (const auto& r : cases)
    ExpectRefused(r);
  // What fits is not refused.
  Drawn d;
  generators::Complete(d.g, d.site(), 100, 100);
  // Drawn brings 2 edges and the clique adds 4950, so 4952 are expected.
  EXPECT_EQ(d.g.edges.size(), 2 + 100 * 99 / 2);
}

TEST(Refused, SystemReportsAvailableMemory)
{
  const uint64_t bytes = AvailableMemory();
  // Both ends of the range are excluded: neither zero nor the largest 64-bit value passes as a
  // figure for available memory.
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, UINT64_MAX);
}

TEST(Frame, EmptyFamilyEmptiesTheSelectionAndRepaints)
{
  Drawn d;
  // An empty family has already cleared the selection here, so the reference picture shows the
  // graph with nothing selected.
  generators::Edgeless(d.g, d.site(), 0, 100);
  const auto fresh = Pixels(d.image);
  // Paint over the picture; the generator must paint it anew.
  d.image.canvas().BrushColor(0);
  d.image.canvas().Rectangle(0, 0, 400, 300);
  // Makes sure the rectangle really changed the pixels. Otherwise the final comparison would pass
  // without any repainting.
  ASSERT_NE(Pixels(d.image), fresh);
  // A selection is set again so that the second empty request has something to clear.
  d.g.selection = {2, 0};
  generators::Complete(d.g, d.site(), 0, 100);
  EXPECT_TRUE(d.g.selection.empty());
  // Only the selection is emptied. The three vertices and two edges of Drawn stay.
  EXPECT_EQ(d.g.vertices.size(), 3);
  EXPECT_EQ(d.g.edges.size(), 2);
  EXPECT_EQ(Pixels(d.image), fresh);
}

TEST(Frame, NoDrawingAreaCentresAtTheOrigin)
{
  Graph g;
  // A default Site carries no drawing area, so the centre falls back to (0, 0). The call must work
  // without a picture to paint.
  generators::Star(g, {}, 2, 10);
  EXPECT_EQ(Positions(g)[0], (Pos{0, 0}));
  EXPECT_EQ(Positions(g)[1], (Pos{10, 0}));
}
