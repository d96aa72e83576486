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

#include "ChildProcess.h"
#include "GraphFile.h"
#include "GraphFixtures.h"
#include "Random.h"
#include "SpinEdit.h"
#include "UiFixture.h"

namespace {

std::string ReadAll(const QString& path)
{
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PanelCase {
  const char* name;
  const char* button;  // the page's Generate button
  std::function<void(GeneratorPanel&)> fill;  // the page's fields, none left at its initial value
  std::vector<std::string> args;         // the same family on the command line
};

void Check(QCheckBox* b, bool on) { b->setChecked(on); }

const PanelCase kPanelCases[] = {
    {"Clique", "cliqueGenerate",
     [](GeneratorPanel& a) { Child<SpinEdit>(a, "cliqueCount")->SetValue(7); Child<QLineEdit>(a, "cliqueRadius")->setText("321.5"); },
     {"complete", "7", "321.5"}},
    {"Stable", "stableGenerate",
     [](GeneratorPanel& a) { Child<SpinEdit>(a, "stableCount")->SetValue(4); Child<QLineEdit>(a, "stableRadius")->setText("250"); },
     {"edgeless", "4", "250"}},
    {"Cycle", "cycleGenerate",
     [](GeneratorPanel& a) { Child<SpinEdit>(a, "cycleCount")->SetValue(9); Child<QLineEdit>(a, "cycleRadius")->setText("180.25"); },
     {"cycle", "9", "180.25"}},
    {"Star", "starGenerate",
     [](GeneratorPanel& a) { Child<SpinEdit>(a, "starCount")->SetValue(6); Child<QLineEdit>(a, "starRadius")->setText("210"); },
     {"star", "6", "210"}},
    // Height comes before width, as the generator takes them.
    {"Biclique", "bicliqueGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "bicliqueSource")->SetValue(3); Child<SpinEdit>(a, "bicliqueTarget")->SetValue(4);
       Child<QLineEdit>(a, "bicliqueHeight")->setText("300"); Child<QLineEdit>(a, "bicliqueWidth")->setText("700");
     },
     {"bipartite", "3", "4", "300", "700"}},
    {"Grid", "gridGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "gridRows")->SetValue(3); Child<SpinEdit>(a, "gridColumns")->SetValue(4);
       Child<QLineEdit>(a, "gridWidth")->setText("500"); Child<QLineEdit>(a, "gridHeight")->setText("260");
       Check(Child<QCheckBox>(a, "gridHorizontal"), false); Check(Child<QCheckBox>(a, "gridVertical"), true); Check(Child<QCheckBox>(a, "gridFirstDiagonal"), true); Check(Child<QCheckBox>(a, "gridSecondDiagonal"), false);
     },
     {"grid", "3", "4", "500", "260", "--v", "--d1"}},
    {"Grid other boxes", "gridGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "gridRows")->SetValue(4); Child<SpinEdit>(a, "gridColumns")->SetValue(2);
       Child<QLineEdit>(a, "gridWidth")->setText("300"); Child<QLineEdit>(a, "gridHeight")->setText("420");
       Check(Child<QCheckBox>(a, "gridHorizontal"), true); Check(Child<QCheckBox>(a, "gridVertical"), false); Check(Child<QCheckBox>(a, "gridFirstDiagonal"), false); Check(Child<QCheckBox>(a, "gridSecondDiagonal"), true);
     },
     {"grid", "4", "2", "300", "420", "--h", "--d2"}},
    {"Spider", "spiderGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "spiderSpikes")->SetValue(5); Child<SpinEdit>(a, "spiderRings")->SetValue(3); Child<QLineEdit>(a, "spiderRadius")->setText("240");
       Check(Child<QCheckBox>(a, "spiderSpikeEdges"), true); Check(Child<QCheckBox>(a, "spiderRingEdges"), false); Check(Child<QCheckBox>(a, "spiderFirstDiagonal"), false); Check(Child<QCheckBox>(a, "spiderSecondDiagonal"), true);
     },
     {"spider", "5", "3", "240", "--s", "--d2"}},
    {"Spider other boxes", "spiderGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "spiderSpikes")->SetValue(4); Child<SpinEdit>(a, "spiderRings")->SetValue(2); Child<QLineEdit>(a, "spiderRadius")->setText("120");
       Check(Child<QCheckBox>(a, "spiderSpikeEdges"), false); Check(Child<QCheckBox>(a, "spiderRingEdges"), true); Check(Child<QCheckBox>(a, "spiderFirstDiagonal"), true); Check(Child<QCheckBox>(a, "spiderSecondDiagonal"), false);
     },
     {"spider", "4", "2", "120", "--c", "--d1"}},
    {"Random", "randomGenerate",
     [](GeneratorPanel& a) {
       Child<SpinEdit>(a, "randomVertices")->SetValue(12); Child<SpinEdit>(a, "randomEdges")->SetValue(20);
       Child<QLineEdit>(a, "randomWidth")->setText("640"); Child<QLineEdit>(a, "randomHeight")->setText("360");
     },
     {"random", "12", "20", "640", "360", "--seed", "77"}},
};

constexpr uint64_t kPanelSeed = 77;

}  // namespace

class PanelAndCommandLine : public UiTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelAndCommandLine, GenerateWritesThePanelsFamily)
{
  const PanelCase& c = GetParam();
  // The random family draws from a source seeded as --seed seeds it.
  Random seeded(kPanelSeed);
  doc.UseRandom(&seeded);
  c.fill(algo);
  QTest::mouseClick(Child<QPushButton>(algo, c.button), Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  ASSERT_GT(g().vertices.size(), 0);
  const int width = AreaOf(w)->width(), height = AreaOf(w)->height();
  ASSERT_EQ(AreaOf(w)->picture.Width, width);

  std::vector<std::string> args{"generate"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  args.insert(args.end(), {"-o", "family.csv", "--size", std::to_string(width) + "x" + std::to_string(height)});
  const ChildResult r = RunChild(NodwrightProgram(), args, QFile::encodeName(dir.path()).toStdString());
  ASSERT_TRUE(r.finished);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadAll(Path("family.csv")), GraphFileText(g()));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, PanelAndCommandLine, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

class OpenAtStart : public UiTest {};

TEST_F(OpenAtStart, AGoodFileIsOpenedAndProposedByTheOpenDialog)
{
  Graph file = Points({{100, 100}, {300, 120}, {200, 260}});
  file.AddEdge(*file.vertices.Get(0), *file.vertices.Get(2));
  file.config.edgeWidth = 3;
  const QString name = Path("start.csv");
  WriteGraphFile(file, QFile::encodeName(name).toStdString());

  w.OpenAtStart(QFile::encodeName(name).toStdString());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(GraphFileText(g()), GraphFileText(file));
  answers.push_back(std::nullopt);
  ActionOf(w, "openAction")->trigger();
  ASSERT_EQ(proposals.size(), 1u);
  EXPECT_EQ(proposals[0], name);
}

TEST_F(OpenAtStart, ABadFileShowsItsMessageAndLeavesTheGraphEmpty)
{
  const QString bad = Path("bad.csv");
  {
    std::ofstream(QFile::encodeName(bad).toStdString(), std::ios::binary) << "V:V0,1,1\r\nV:V1,x,2\r\n";
  }
  const QString missing = Path("missing.csv");
  for (const QString& name : {bad, missing}) {
    SCOPED_TRACE(name.toStdString());
    errors.clear();
    std::string expected;
    try {
      Graph probe;
      ReadGraphFile(probe, QFile::encodeName(name).toStdString());
    } catch (const std::exception& e) {
      expected = e.what();
    }
    ASSERT_FALSE(expected.empty());
    w.OpenAtStart(QFile::encodeName(name).toStdString());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].toStdString(), expected);
    EXPECT_EQ(GraphFileText(g()), GraphFileText(Graph()));
  }
}
