// generate builds what the generator panel builds, and the window opens the
// file named when it starts as Open opens it.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <iterator>

#include "GenerateChild.h"
#include "GraphFixtures.h"
#include "UiFixture.h"
#include "formats/GraphFile.h"
#include "model/Random.h"
#include "ui/SpinEdit.h"

namespace {

// Checks that the generator panel and the command line build the same graph, and that a file named
// at start-up is opened properly or refused with a message. Each table row fills one page of the
// panel and holds the matching arguments; the test clicks the page's button, runs the program as a
// child process with those arguments and compares the two graphs as file text. The child is told
// the drawing area's size, and the random family uses one seed on both sides. The start-up tests
// compare the window's graph with the graph that was written, or its error with the one the file
// reader throws.
struct PanelCase {
  // Also becomes the test's name, with underscores for spaces, so it must differ from row to row.
  const char* name;
  const char* button;                         // the page's Generate button
  std::function<void(GeneratorPanel&)> fill;  // the page's fields, none left at its initial value
  std::vector<std::string> args;              // the same family on the command line
};

// The panel's fields, set by their names.
void Spin(GeneratorPanel& a, const char* name, int32_t value) { Child<SpinEdit>(a, name)->SetValue(value); }
// The text must be a number as the current locale writes it; the rows use a decimal point, as the
// C locale does.
void Type(GeneratorPanel& a, const char* name, const QString& text) { Child<QLineEdit>(a, name)->setText(text); }
void Check(GeneratorPanel& a, const char* name, bool on) { Child<QCheckBox>(a, name)->setChecked(on); }

// Sizes that could be mistaken for each other differ within a row, such as width 500 and height
// 260 in Grid, so a swapped pair changes the result.
const PanelCase kPanelCases[] = {
    {"Clique",
     "cliqueGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "cliqueCount", 7);
       Type(a, "cliqueRadius", "321.5");
     },
     {"complete", "7", "321.5"}},
    {"Stable",
     "stableGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "stableCount", 4);
       Type(a, "stableRadius", "250");
     },
     {"edgeless", "4", "250"}},
    {"Cycle",
     "cycleGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "cycleCount", 9);
       Type(a, "cycleRadius", "180.25");
     },
     {"cycle", "9", "180.25"}},
    {"Star",
     "starGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "starCount", 6);
       Type(a, "starRadius", "210");
     },
     {"star", "6", "210"}},
    // Height comes before width, as the generator takes them.
    {"Biclique",
     "bicliqueGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "bicliqueSource", 3);
       Spin(a, "bicliqueTarget", 4);
       Type(a, "bicliqueHeight", "300");
       Type(a, "bicliqueWidth", "700");
     },
     {"bipartite", "3", "4", "300", "700"}},
    {"Grid",
     "gridGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "gridRows", 3);
       Spin(a, "gridColumns", 4);
       Type(a, "gridWidth", "500");
       Type(a, "gridHeight", "260");
       // The boxes that are off are set as well, since one left alone would keep its initial
       // state. The command line says off by leaving the flag out, so this row gives --v and --d1
       // only.
       Check(a, "gridHorizontal", false);
       Check(a, "gridVertical", true);
       Check(a, "gridFirstDiagonal", true);
       Check(a, "gridSecondDiagonal", false);
     },
     {"grid", "3", "4", "500", "260", "--v", "--d1"}},
    {"Grid other boxes",
     "gridGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "gridRows", 4);
       Spin(a, "gridColumns", 2);
       Type(a, "gridWidth", "300");
       Type(a, "gridHeight", "420");
       // The reverse of the row before: over the two rows each box is on once and off once, so a
       // box wired to the wrong flag shows up.
       Check(a, "gridHorizontal", true);
       Check(a, "gridVertical", false);
       Check(a, "gridFirstDiagonal", false);
       Check(a, "gridSecondDiagonal", true);
     },
     {"grid", "4", "2", "300", "420", "--h", "--d2"}},
    {"Spider",
     "spiderGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "spiderSpikes", 5);
       Spin(a, "spiderRings", 3);
       Type(a, "spiderRadius", "240");
       // Spike edges answer to --s, ring edges to --c and the diagonals to --d1 and --d2; the next
       // row reverses all four.
       Check(a, "spiderSpikeEdges", true);
       Check(a, "spiderRingEdges", false);
       Check(a, "spiderFirstDiagonal", false);
       Check(a, "spiderSecondDiagonal", true);
     },
     {"spider", "5", "3", "240", "--s", "--d2"}},
    {"Spider other boxes",
     "spiderGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "spiderSpikes", 4);
       Spin(a, "spiderRings", 2);
       Type(a, "spiderRadius", "120");
       Check(a, "spiderSpikeEdges", false);
       Check(a, "spiderRingEdges", true);
       Check(a, "spiderFirstDiagonal", true);
       Check(a, "spiderSecondDiagonal", false);
     },
     {"spider", "4", "2", "120", "--c", "--d1"}},
    {"Random",
     "randomGenerate",
     [](GeneratorPanel& a) {
       Spin(a, "randomVertices", 12);
       Spin(a, "randomEdges", 20);
       Type(a, "randomWidth", "640");
       Type(a, "randomHeight", "360");
     },
     {"random", "12", "20", "640", "360", "--seed", "77"}},
};

// Must equal the number after --seed in the Random row; with different seeds the two sides would
// draw different graphs.
constexpr uint64_t kPanelSeed = 77;

}  // namespace

class PanelAndCommandLine : public UiTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelAndCommandLine, GenerateWritesThePanelsFamily)
{
  const PanelCase& c = GetParam();
  // The random family draws from a source seeded as --seed seeds it.
  Random seeded(kPanelSeed);
  // The document gets the address of a local object, so this has to come before the click, and the
  // draw has to happen while the test runs.
  doc.UseRandom(&seeded);
  c.fill(algo);
  QTest::mouseClick(Child<QPushButton>(algo, c.button), Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  // Keeps a button that builds nothing from passing as agreement.
  ASSERT_GT(g().vertices.size(), 0);
  const int width = AreaOf(w)->width(), height = AreaOf(w)->height();
  ASSERT_EQ(AreaOf(w)->picture.Width, width);

  // If the child fails, Generated reports it and returns an empty text, so this comparison fails
  // as well.
  EXPECT_EQ(Generated(dir.path(), c.args, width, height), GraphFileText(g()));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, PanelAndCommandLine, ::testing::ValuesIn(kPanelCases), [](const auto& test) {
  std::string n = test.param.name;
  // Test names may not contain spaces: "Grid other boxes" becomes "Grid_other_boxes".
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

class OpenAtStart : public UiTest {};

TEST_F(OpenAtStart, AGoodFileIsOpenedAndProposedByTheOpenDialog)
{
  Graph file = Points({{100, 100}, {300, 120}, {200, 260}});
  file.AddEdge(*file.vertices.Get(0), *file.vertices.Get(2));
  file.appearance.edgeWidth = 3;
  const QString name = Path("start.csv");
  WriteGraphFile(file, QFile::encodeName(name).toStdString());

  w.OpenAtStart(QFile::encodeName(name).toStdString());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(GraphFileText(g()), GraphFileText(file));
  // Queued before the action asks for it. It names no file; the test needs only the name that the
  // dialog proposed.
  answers.push_back(std::nullopt);
  ActionOf(w, "openAction")->trigger();
  ASSERT_EQ(proposals.size(), 1u);
  EXPECT_EQ(proposals[0], name);
}

TEST_F(OpenAtStart, ABadFileShowsItsMessageAndLeavesTheGraphEmpty)
{
  const QString bad = Path("bad.csv");
  {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read. Its first row is good and its second has a letter for a number, so the reader
    // fails with a vertex already behind it.
    std::ofstream(QFile::encodeName(bad).toStdString(), std::ios::binary) << "V:V0,1,1\r\nV:V1,x,2\r\n";
  }
  // Never created, so this one fails on opening and not on its contents.
  const QString missing = Path("missing.csv");
  for (const QString& name : {bad, missing}) {
    SCOPED_TRACE(name.toStdString());
    errors.clear();
    std::string expected;
    try {
      // Reading into a separate graph yields the expected message without touching the window's
      // graph.
      Graph probe;
      ReadGraphFile(probe, QFile::encodeName(name).toStdString());
    } catch (const std::exception& e) {
      expected = e.what();
    }
    // Empty if the reader accepted the file, in which case there would be no message to compare.
    ASSERT_FALSE(expected.empty());
    w.OpenAtStart(QFile::encodeName(name).toStdString());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
    // A vertex kept from the good first row of the bad file would show here.
    EXPECT_EQ(GraphFileText(g()), GraphFileText(Graph()));
  }
}
