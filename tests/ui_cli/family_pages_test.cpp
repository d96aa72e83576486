// The igraph families' pages of the generator panel build what `generate`
// builds from the same arguments, and a bad field changes nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "GenerateChild.h"
#include "UiFixture.h"
#include "formats/GraphFile.h"
#include "model/Random.h"
#include "ui/SpinEdit.h"

namespace {

struct PageCase {
  const char* name;
  const char* button;                                      // the page's Generate button
  std::vector<std::pair<const char*, int32_t>> counts;     // spin fields
  std::vector<std::pair<const char*, const char*>> texts;  // edit fields, with a decimal point
  const char* famous;                                      // the drop-down's choice
  std::vector<std::string> args;                           // generate's words
};

const PageCase kPageCases[] = {
    {"Path", "pathGenerate", {{"pathCount", 9}}, {}, nullptr, {"path", "9"}},
    {"Wheel", "wheelGenerate", {{"wheelCount", 7}}, {}, nullptr, {"wheel", "7"}},
    {"Hypercube", "hypercubeGenerate", {{"hypercubeDimension", 4}}, {}, nullptr, {"hypercube", "4"}},
    {"Tree", "treeGenerate", {{"treeChildren", 3}, {"treeDepth", 2}}, {}, nullptr, {"tree", "3", "2"}},
    {"Famous", "famousGenerate", {}, {}, "Heawood", {"famous", "Heawood"}},
    {"Gnp",
     "gnpGenerate",
     {{"gnpCount", 15}},
     {{"gnpProbability", "0.3"}},
     nullptr,
     {"gnp", "15", "0.3", "--seed", "77"}},
    {"BarabasiAlbert",
     "barabasiGenerate",
     {{"barabasiCount", 25}, {"barabasiJoins", 3}},
     {},
     nullptr,
     {"ba", "25", "3", "--seed", "77"}},
    {"WattsStrogatz",
     "wattsGenerate",
     {{"wattsCount", 16}, {"wattsNearest", 4}},
     {{"wattsRewiring", "0.25"}},
     nullptr,
     {"ws", "16", "4", "0.25", "--seed", "77"}},
    {"Regular",
     "regularGenerate",
     {{"regularCount", 12}, {"regularDegree", 3}},
     {},
     nullptr,
     {"regular", "12", "3", "--seed", "77"}},
    {"Geometric",
     "geometricGenerate",
     {{"geometricCount", 30}},
     {{"geometricRadius", "0.3"}},
     nullptr,
     {"geometric", "30", "0.3", "--seed", "77"}},
};

constexpr uint64_t kPanelSeed = 77;

}  // namespace

class FamilyPageAndCommandLine : public UiTest, public ::testing::WithParamInterface<PageCase> {
protected:
  // The offscreen tests run in the C locale: a point is its separator.
  void Fill(const PageCase& c)
  {
    for (const auto& [name, value] : c.counts)
      Child<SpinEdit>(algo, name)->SetValue(value);
    for (const auto& [name, text] : c.texts)
      Child<QLineEdit>(algo, name)->setText(text);
    if (c.famous)
      Child<QComboBox>(algo, "famousName")->setCurrentText(c.famous);
  }
};

TEST_P(FamilyPageAndCommandLine, GenerateWritesThePagesFamily)
{
  const PageCase& c = GetParam();
  Random seeded(kPanelSeed);
  doc.UseRandom(&seeded);
  Fill(c);
  QTest::mouseClick(Child<QPushButton>(algo, c.button), Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  ASSERT_GT(g().vertices.size(), 0);
  EXPECT_EQ(static_cast<int32_t>(g().selection.size()), g().vertices.size());
  EXPECT_EQ(ModesOf(w)->checkedIndex(), static_cast<int>(Mode::Select));
  const int width = AreaOf(w)->width(), height = AreaOf(w)->height();
  ASSERT_EQ(AreaOf(w)->picture.Width, width);

  const std::string generated = Generated(dir.path(), c.args, width, height);
  EXPECT_EQ(generated, GraphFileText(g()));

  // One step: undone, the graph is empty again.
  ActionOf(w, "undoAction")->trigger();
  EXPECT_EQ(g().vertices.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyPageAndCommandLine, ::testing::ValuesIn(kPageCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A field that is no number, and a count the family refuses: the message of
// the command line's generate, and nothing built.
TEST_F(FamilyPageAndCommandLine, ABadFieldShowsTheMessageGenerateGivesAndBuildsNothing)
{
  const PageCase kBad[] = {
      {"Gnp", "gnpGenerate", {{"gnpCount", 15}}, {{"gnpProbability", "x1"}}, nullptr, {"gnp", "15", "x1"}},
      {"Regular", "regularGenerate", {{"regularCount", 5}, {"regularDegree", 3}}, {}, nullptr, {"regular", "5", "3"}},
      {"Wheel", "wheelGenerate", {{"wheelCount", -2}}, {}, nullptr, {"wheel", "-2"}},
  };
  for (const PageCase& b : kBad) {
    SCOPED_TRACE(b.name);
    Fill(b);
    errors.clear();
    QTest::mouseClick(Child<QPushButton>(algo, b.button), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(g().vertices.size(), 0);
    std::vector<std::string> args{"generate"};
    args.insert(args.end(), b.args.begin(), b.args.end());
    args.insert(args.end(), {"-o", "bad.csv"});
    const ChildResult r = RunChild(NodwrightProgram(), args, QFile::encodeName(dir.path()).toStdString());
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, errors[0].toStdString() + "\n");
  }
}

// The fractions a page starts with are written as the user's locale writes
// them, so that Generate reads them back.
TEST_F(FamilyPageAndCommandLine, InitialFractionsReadInAnyLocale)
{
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  {
    GeneratorPanel german(doc, w);
    EXPECT_EQ(Child<QLineEdit>(german, "gnpProbability")->text(), "0,2");
    Random seeded(kPanelSeed);
    doc.UseRandom(&seeded);
    QTest::mouseClick(Child<QPushButton>(german, "gnpGenerate"), Qt::LeftButton);
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(g().vertices.size(), 20);
  }
  QLocale::setDefault(before);
}
