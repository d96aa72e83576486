// Putting a read graph into the graph: all or nothing, labels, layout, the
// simple-graph rule and the result line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "FormatFixtures.h"
#include "Spread.h"
#include "base/Errors.h"
#include "base/SysInfo.h"
#include "formats/GraphFile.h"
#include "formats/Layout.h"
#include "render/Picture.h"

namespace {

// Follows an import from names to a placed graph. ImportBuilder turns names and edge ends into an
// Imported, OpenedLine words its counts, and AddImported appends it to a Graph, laying out the
// vertices that have no position. No test but the last needs a file. The two tests on memory put a
// SmallMachine in scope, which replaces the process's memory probe until that scope ends.
TEST(OpenedLine, CountsWithCommasAndSaysWhatWasLeftOut)
{
  struct Case {
    size_t vertices, edges;
    int64_t loops, parallel;
    bool directed;
    const char* line;
  };
  // A count of 1 takes the singular. Loops and parallel edges are named only when there are some,
  // but vertices and edges are stated even at 0.
  const Case cases[] = {
      {1000, 4980, 3, 17, false, "Opened 1,000 vertices, 4,980 edges; left out 3 loops, 17 parallel edges"},
      {1, 1, 0, 0, false, "Opened 1 vertex, 1 edge"},
      {0, 0, 1, 0, false, "Opened 0 vertices, 0 edges; left out 1 loop"},
      {999, 1234567, 0, 1, true, "Opened 999 vertices, 1,234,567 edges; left out 1 parallel edge; read as undirected"},
      {2, 0, 0, 0, true, "Opened 2 vertices, 0 edges; read as undirected"},
  };
  for (const Case& c : cases) {
    Imported r;
    r.vertices.resize(c.vertices);
    r.edges.resize(c.edges);
    r.loops = c.loops;
    r.parallel = c.parallel;
    r.directed = c.directed;
    EXPECT_EQ(OpenedLine(r), c.line);
  }
}

TEST(ImportBuilder, LeavesOutLoopsAndRepeatedPairsEitherWayRound)
{
  ImportBuilder b;
  const int32_t a = b.NewVertex("a"), c = b.NewVertex("c");
  EXPECT_EQ(b.NewVertex("a"), a);
  // The first of the three a-c edges is kept and the other two, either way round, count as
  // parallel; c-c counts as a loop. With a, c and d numbered 0, 1 and 2 in order of arrival, {0,
  // 1} and {0, 2} remain.
  b.Edge(a, c);
  b.Edge(c, a);
  b.Edge(a, c);
  b.Edge(c, c);
  b.Edge(a, b.NewVertex("d"));
  EXPECT_EQ(b.Result().edges, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 2}}));
  EXPECT_EQ(b.Result().loops, 1);
  EXPECT_EQ(b.Result().parallel, 2);
  int32_t k = -1;
  // False says that the name was there already; k is set to its index all the same.
  EXPECT_FALSE(b.NewVertex("c", k));
  EXPECT_EQ(k, c);
}

// Names that look numbered and names that stop looking so: each name one vertex,
// found again by the same name only.
TEST(ImportBuilder, KnowsEveryNameWhetherOrNotTheFileNumbersItsVertices)
{
  // "n01" and "00" hold the same numbers as "n1" and "0" but are other names. Further lists leave
  // the numbering midway, skip a number, do not begin at 0 or begin with an empty name.
  const std::vector<std::vector<std::string>> files = {
      {"n0", "n1", "n2", "n3"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
      {"n0", "n1", "n01", "n3", "n2"},
      {"n0", "n1", "x", "n2", "n3"},
      {"v0", "v2", "v1"},
      {"10", "0", "1"},
      {"0", "00", "1"},
      {"a0", "a1", "a"},
      {"", "0", "1"},
  };
  for (const auto& names : files) {
    SCOPED_TRACE(names.front() + "," + names.back());
    ImportBuilder b;
    for (size_t i = 0; i < names.size(); ++i) {
      int32_t k = -1;
      EXPECT_TRUE(b.NewVertex(names[i], k)) << names[i];
      EXPECT_EQ(k, static_cast<int32_t>(i));
    }
    // A second pass, once all names are in: a late name that breaks the pattern must not lose the
    // earlier ones.
    for (size_t i = 0; i < names.size(); ++i) {
      int32_t k = -1;
      EXPECT_FALSE(b.NewVertex(names[i], k)) << names[i] << " taken twice";
      EXPECT_EQ(k, static_cast<int32_t>(i));
      EXPECT_EQ(b.Find(names[i]), static_cast<int32_t>(i)) << names[i];
    }
    // Near misses: n4 and 12 would come next in the first two lists, and 99999999999 does not fit
    // in 32 bits.
    for (const char* other : {"n4", "12", "n", "x0", "1 ", "-1", "n-1", "99999999999"}) {
      if (std::find(names.begin(), names.end(), other) == names.end()) {
        EXPECT_EQ(b.Find(other), -1) << other;
      }
    }
    EXPECT_EQ(b.Result().vertices.size(), names.size());
  }
}

// A chain with an edge from each vertex to the next. Path(3, true) lies at (0, 0), (10, 5) and
// (20, 10), and the tests below count on these numbers.
Imported Path(int n, bool positions)
{
  Imported r;
  for (int i = 0; i < n; ++i) {
    r.vertices.push_back({"p" + std::to_string(i), std::nullopt});
    if (positions)
      r.vertices.back().position = {{10.0 * i, 5.0 * i}};
    if (i > 0)
      r.edges.emplace_back(i - 1, i);
  }
  return r;
}

TEST(AddImported, AppendsAfterTheGraphWithLabelsFromTheFileAndEdgesLabelledAsNewOnes)
{
  Graph g = Points({{1, 1}, {2, 2}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  // The file's indices move up by the two vertices already there, so its edge 0-1 becomes 2-3, and
  // the edge labels go on after E0. The imported vertices become the selection.
  AddImported(g, Path(3, true), Placement::AsInFile);
  ASSERT_EQ(g.vertices.size(), 5);
  EXPECT_EQ(g.vertices.vertices[2]->label, "p0");
  EXPECT_EQ(g.vertices.vertices[4]->label, "p2");
  EXPECT_EQ(g.vertices.vertices[4]->x, 20);
  EXPECT_EQ(g.vertices.vertices[4]->y, 10);
  EXPECT_EQ(EdgesOf(g),
            (std::vector<std::tuple<int32_t, int32_t, std::string>>{{0, 1, "E0"}, {2, 3, "E1"}, {3, 4, "E2"}}));
  EXPECT_EQ(g.selection, (IndexList{2, 3, 4}));
}

TEST(AddImported, PutsAnImportAtTheCentreOfTheDrawingArea)
{
  Graph g;
  // Half of the 20 by 10 box goes to either side of the centre: x runs from 400 - 10 to 400 + 10
  // and y from 300 - 5 to 300 + 5.
  AddImported(g, Path(3, true), Placement::AtCentre, {800, 600});
  // The box of (0,0)..(20,10) centred on (400, 300), its shape kept.
  EXPECT_EQ(g.vertices.vertices[0]->x, 390);
  EXPECT_EQ(g.vertices.vertices[0]->y, 295);
  EXPECT_EQ(g.vertices.vertices[2]->x, 410);
  EXPECT_EQ(g.vertices.vertices[2]->y, 305);
}

// Vertices without positions land inside the area, apart from each other.
void ExpectLaidOutInside(const Graph& g, double width, double height)
{
  const auto& vs = g.vertices.vertices;
  for (const VertexPtr& v : vs) {
    EXPECT_TRUE(v->x >= 0 && v->x <= width && v->y >= 0 && v->y <= height) << v->x << "," << v->y;
  }
  for (size_t i = 0; i < vs.size(); ++i)
    for (size_t j = i + 1; j < vs.size(); ++j)
      EXPECT_GT(std::hypot(vs[i]->x - vs[j]->x, vs[i]->y - vs[j]->y), 1.0) << i << " and " << j;
}

TEST(AddImported, LaysOutAFileWithoutPositionsOnACircleOrByForcesToFitTheArea)
{
  // Includes both sides of kCircleMost: the last size laid out on a circle and the first by
  // forces.
  for (int n : {1, 2, 12, kCircleMost, kCircleMost + 1, 150}) {
    SCOPED_TRACE(n);
    Graph g;
    AddImported(g, Path(n, false), Placement::AsInFile, {1000, 700});
    ASSERT_EQ(g.vertices.size(), n);
    ExpectLaidOutInside(g, 1000, 700);
    // With evenly spaced vertices the mean of the positions is the circle's centre. Two points are
    // equally far from their mean wherever they lie, so the check starts at three.
    if (n > 2 && n <= kCircleMost) {
      // One circle: every vertex as far from the centre of them all.
      double cx = 0, cy = 0;
      for (const VertexPtr& v : g.vertices.vertices) {
        cx += v->x / n;
        cy += v->y / n;
      }
      const double r0 = std::hypot(g.vertices.vertices[0]->x - cx, g.vertices.vertices[0]->y - cy);
      for (const VertexPtr& v : g.vertices.vertices)
        EXPECT_NEAR(std::hypot(v->x - cx, v->y - cy), r0, 1e-6 * r0);
    }
  }
}

// A file without positions of a random graph and a few isolated vertices:
// the isolated ones no longer squeeze the rest into a corner of the area.
TEST(AddImported, LaysOutAFileInSeveralComponentsOverTheWholeArea)
{
  Imported r;
  std::mt19937 rnd(4);
  constexpr int32_t kJoined = 1995;
  for (int32_t i = 0; i < kJoined + 5; ++i)
    r.vertices.push_back({std::to_string(i), std::nullopt});
  // Both bounds are included, so ends run from 0 to 1994 and the last five of the 2000 vertices
  // never get an edge.
  std::uniform_int_distribution<int32_t> end(0, kJoined - 1);
  for (int32_t k = 0; k < 3 * kJoined; ++k) {
    const int32_t u = end(rnd), v = end(rnd);
    if (u != v)
      r.edges.emplace_back(u, v);
  }
  Graph g;
  AddImported(g, std::move(r), Placement::AsInFile, {1120, 864});
  for (const VertexPtr& v : g.vertices.vertices)
    ASSERT_TRUE(v->x >= 0 && v->x <= 1120 && v->y >= 0 && v->y <= 864) << v->x << "," << v->y;
  EXPECT_GE(SpreadOver(g, 1120, 864), 0.004);
}

TEST(AddImported, DrawsTheSameFileAlikeEachTimeWhateverRanBefore)
{
  Graph first, second;
  AddImported(first, Path(150, false), Placement::AsInFile, {1000, 700});
  // Something else drawing on igraph's numbers in between.
  Graph other;
  AddImported(other, Path(80, false), Placement::AsInFile, {500, 500});
  AddImported(second, Path(150, false), Placement::AsInFile, {1000, 700});
  ASSERT_EQ(first.vertices.size(), second.vertices.size());
  for (int32_t i = 0; i < first.vertices.size(); ++i) {
    // Equal exactly, not nearly: nothing random may carry over from the import in between.
    EXPECT_EQ(first.vertices.vertices[i]->x, second.vertices.vertices[i]->x) << i;
    EXPECT_EQ(first.vertices.vertices[i]->y, second.vertices.vertices[i]->y) << i;
  }
}

TEST(AddImported, PlacesTheFewVerticesAFileLeftWithoutPositionInsideTheArea)
{
  Imported r = Path(4, true);
  // Its neighbours keep 10 and 30 from the file; only this one has to be placed. The call gives no
  // area, so the result is checked against 1920 by 1080.
  r.vertices[2].position.reset();
  Graph g;
  AddImported(g, std::move(r), Placement::AsInFile);
  EXPECT_EQ(g.vertices.vertices[1]->x, 10);
  EXPECT_EQ(g.vertices.vertices[3]->x, 30);
  EXPECT_TRUE(g.vertices.vertices[2]->x >= 0 && g.vertices.vertices[2]->x <= 1920);
  EXPECT_TRUE(g.vertices.vertices[2]->y >= 0 && g.vertices.vertices[2]->y <= 1080);
}

// The number is static because the probe is a lambda without captures, so only one object may live
// at a time.
class SmallMachine {
public:
  explicit SmallMachine(uint64_t bytes)
  {
    available = bytes;
    before = SetMemoryProbe([] { return available; });
  }
  ~SmallMachine() { SetMemoryProbe(before); }
  SmallMachine(const SmallMachine&) = delete;
  SmallMachine& operator=(const SmallMachine&) = delete;

private:
  static inline uint64_t available = 0;
  MemoryProbe before;
};

TEST(AddImported, RefusesAGraphThatMemoryCannotHoldAndChangesNothing)
{
  Graph g = Points({{1, 2}});
  // The graph as text, so a vertex or edge left behind would show; the selection is compared
  // apart.
  const std::string before = GraphFileText(g);
  const IndexList selection = g.selection;
  // 65,536 bytes for 10,000 vertices, fewer than 7 for each.
  SmallMachine small(64 * 1024);
  EXPECT_THROW(AddImported(g, Path(10000, true), Placement::AsInFile), EOutOfMemory);
  EXPECT_EQ(GraphFileText(g), before);
  EXPECT_EQ(g.selection, selection);
}

// A big file of each format is refused by its size before a reader holds it.
TEST(Readers, RefuseAFileLargerThanMemoryBeforeReadingIt)
{
  TempDir dir;
  std::string edges;
  for (int i = 0; i < 40000; ++i)
    edges += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  std::string graphml = "<graphml><graph>";
  std::string gml = "graph [\n";
  std::string dot = "graph {\n";
  for (int i = 0; i < 20000; ++i) {
    graphml += "<node id=\"n" + std::to_string(i) + "\"/>";
    gml += " node [ id " + std::to_string(i) + " ]\n";
    dot += " " + std::to_string(i) + " -- " + std::to_string(i + 1) + ";\n";
  }
  graphml += "</graph></graphml>";
  gml += "]\n";
  dot += "}\n";
  const std::pair<const char*, std::string> files[] = {
      {"big.graphml", graphml}, {"big.gml", gml}, {"big.dot", dot}, {"big.txt", edges}};
  for (const auto& [name, text] : files) {
    WriteFile(dir.Path(name), text);
    const Format* f = FormatByExtension(name);
    ASSERT_TRUE(f && f->read);
    // Read on an ordinary machine, refused on a small one.
    EXPECT_NO_THROW(f->read(dir.Path(name))) << name;
    // Half of the text's size, so not even the bytes of the file fit. It ends with this pass of
    // the loop, so the next format is first read with the ordinary probe again.
    SmallMachine small(text.size() / 2);
    EXPECT_THROW(f->read(dir.Path(name)), EOutOfMemory) << name;
  }
}

}  // namespace
