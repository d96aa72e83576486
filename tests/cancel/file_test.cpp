// Cancelling the reading of a graph file and the import of another tool's
// file: the graph as it was, and the counts of an uncancelled open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <stdlib.h>

#include "Cancelling.h"
#include "editor/Outcome.h"
#include "formats/GraphFile.h"
#include "formats/Open.h"

namespace {

// A fresh scratch folder of the test's own (tests run side by side), removed at its end.
struct Scratch {
  std::filesystem::path dir;
  Scratch()
  {
    std::string pattern = std::string(NODWRIGHT_BINARY_DIR) + "/cancel-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("mkdtemp failed");
    dir = pattern;
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::string Write(const std::string& name, const std::string& text) const
  {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

// A graph file of 6000 vertices and 20000 edges.
std::string GraphText()
{
  Graph g;
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> x(0, 800);
  for (int i = 0; i < 6000; ++i)
    g.AddVertex(x(rng), x(rng));
  std::uniform_int_distribution<int32_t> pick(0, 5999);
  for (int e = 0; e < 20000; ++e)
    g.edges.Add("", pick(rng), pick(rng));
  return GraphFileText(g);
}

// An edge list without positions: laid out by the force layout when read.
std::string EdgeListText()
{
  std::string text;
  // A ring and its chords to the second neighbour: 600 distinct pairs.
  for (int i = 0; i < 300; ++i)
    for (int step : {1, 2})
      text += std::to_string(i) + " " + std::to_string((i + step) % 300) + "\n";
  text += "5 5\n4 3\n";  // a loop and a repeated pair, left out
  return text;
}

}  // namespace

TEST(CancelOpen, ReadingAGraphFileStopsAtEveryStageAndChangesNothing)
{
  Scratch scratch;
  const std::string file = scratch.Write("big.csv", GraphText());
  ExpectCancellable(
      SmallDrawn, [&](Subject& s, Progress* p) { ReadGraphFile(s.g, file, p); }, 10);
  ExpectCancellable(
      SmallDrawn, [&](Subject& s, Progress* p) { OpenGraphFile(s.g, file, Placement::AsInFile, {}, p); }, 10);
}

TEST(CancelOpen, AnImportStopsAtEveryStageAndChangesNothing)
{
  Scratch scratch;
  const std::string file = scratch.Write("ring.txt", EdgeListText());
  ExpectCancellable(
      SmallDrawn,
      [&](Subject& s, Progress* p) {
        OpenGraphFile(s.g, file, Placement::AtCentre, {800, 600}, p);
      },
      100);
}

TEST(CancelOpen, AnOpenCountsWhatItAdded)
{
  Scratch scratch;
  struct Case {
    std::string file;
    std::string line;
  };
  const Case cases[] = {
      {scratch.Write("big.csv", GraphText()), "Opened 6,000 vertices, 20,000 edges"},
      {scratch.Write("ring.txt", EdgeListText()), "Opened 300 vertices, 600 edges; left out 1 loop, 1 parallel edge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Subject s(SmallDrawn, false);
    const int64_t vertices = s.g.vertices.size(), edges = s.g.edges.size();
    const Opened opened = OpenGraphFile(s.g, c.file);
    EXPECT_EQ(opened.added.verticesAdded, s.g.vertices.size() - vertices);
    EXPECT_EQ(opened.added.edgesAdded, s.g.edges.size() - edges);
    EXPECT_EQ(OpenOutcome(opened), c.line);
  }
}
