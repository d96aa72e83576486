// The igraph families' pages of the generator panel build what `generate`
// builds from the same arguments, and a bad field changes nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "GenerateChild.h"
#include "FamilyPages.h"
#include "GraphFile.h"
#include "Random.h"
#include "SpinEdit.h"
#include "UiFixture.h"
#include "WindowFeatures.h"

namespace {

struct PageCase {
  const char* name;
  bool drawnAlike;  // false: generate takes no seed for its force layout, so only the graph is compared
  FamilyKind kind;
  std::vector<int32_t> counts;
  std::vector<const char*> reals;  // typed with a decimal point
  const char* famous;              // the drop-down's choice
  std::vector<std::string> args;   // generate's words after the family
};

const PageCase kPageCases[] = {
    {"Path", true, FamilyKind::Path, {9}, {}, nullptr, {"path", "9"}},
    {"Wheel", true, FamilyKind::Wheel, {7}, {}, nullptr, {"wheel", "7"}},
    {"Hypercube", true, FamilyKind::Hypercube, {4}, {}, nullptr, {"hypercube", "4"}},
    {"Tree", true, FamilyKind::KaryTree, {3, 2}, {}, nullptr, {"tree", "3", "2"}},
    {"Famous", false, FamilyKind::Famous, {}, {}, "Heawood", {"famous", "Heawood"}},
    {"Gnp", true, FamilyKind::Gnp, {15}, {"0.3"}, nullptr, {"gnp", "15", "0.3", "--seed", "77"}},
    {"BarabasiAlbert", true, FamilyKind::BarabasiAlbert, {25, 3}, {}, nullptr, {"ba", "25", "3", "--seed", "77"}},
    {"WattsStrogatz", true, FamilyKind::WattsStrogatz, {16, 4}, {"0.25"}, nullptr, {"ws", "16", "4", "0.25", "--seed", "77"}},
    {"Regular", true, FamilyKind::Regular, {12, 3}, {}, nullptr, {"regular", "12", "3", "--seed", "77"}},
    {"Geometric", true, FamilyKind::Geometric, {30}, {"0.3"}, nullptr, {"geometric", "30", "0.3", "--seed", "77"}},
};

constexpr uint64_t kPanelSeed = 77;

// The graph file's text with each vertex line cut after its label.
std::string WithoutPositions(const std::string& text)
{
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    end = end == std::string::npos ? text.size() : end + 2;
    std::string line = text.substr(at, end - at);
    if (line.rfind("V:", 0) == 0)
      line = line.substr(0, line.find(',')) + "\r\n";
    out += line;
    at = end;
  }
  return out;
}

}  // namespace

class FamilyPageAndCommandLine : public UiTest, public ::testing::WithParamInterface<PageCase> {
protected:
  const FamilyPages::Page& PageOf(FamilyKind kind)
  {
    for (const FamilyPages::Page& p : w.features->families->pages)
      if (p.kind == kind)
        return p;
    ADD_FAILURE() << "no page";
    return w.features->families->pages.front();
  }
  void Fill(const FamilyPages::Page& p, const PageCase& c)
  {
    ASSERT_EQ(p.counts.size(), c.counts.size());
    ASSERT_EQ(p.reals.size(), c.reals.size());
    for (size_t i = 0; i < c.counts.size(); ++i)
      p.counts[i]->SetValue(c.counts[i]);
    // The offscreen tests run in the C locale: a point is its separator.
    for (size_t i = 0; i < c.reals.size(); ++i)
      p.reals[i]->setText(c.reals[i]);
    if (c.famous)
      p.names->setCurrentText(c.famous);
  }
};

TEST_P(FamilyPageAndCommandLine, GenerateWritesThePagesFamily)
{
  const PageCase& c = GetParam();
  const FamilyPages::Page& page = PageOf(c.kind);
  EXPECT_GE(algo.PageControl1->indexOf(page.page), 8);
  Random seeded(kPanelSeed);
  w.G->random = &seeded;
  Fill(page, c);
  QTest::mouseClick(page.generate, Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  ASSERT_GT(g().vertices.size(), 0);
  EXPECT_EQ(static_cast<int32_t>(g().selection.size()), g().vertices.size());
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), static_cast<int>(Mode::Select));
  const int width = w.Image1->width(), height = w.Image1->height();
  ASSERT_EQ(w.Image1->picture.Width, width);

  const std::string generated = Generated(dir.path(), c.args, width, height);
  if (c.drawnAlike)
    EXPECT_EQ(generated, GraphFileText(g()));
  else
    EXPECT_EQ(WithoutPositions(generated), WithoutPositions(GraphFileText(g())));

  // One step: undone, the graph is empty again.
  w.UndoRedo->Undo1->trigger();
  EXPECT_EQ(g().vertices.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyPageAndCommandLine, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A field that is no number, and a count the family refuses: the message of
// the command line's generate, and nothing built.
TEST_F(FamilyPageAndCommandLine, ABadFieldShowsTheMessageGenerateGivesAndBuildsNothing)
{
  struct Bad {
    PageCase c;
    const char* text;  // typed into the first real field, or null
  };
  const Bad kBad[] = {
      {{"Gnp", true, FamilyKind::Gnp, {15}, {"0.3"}, nullptr, {"gnp", "15", "x1"}}, "x1"},
      {{"Regular", true, FamilyKind::Regular, {5, 3}, {}, nullptr, {"regular", "5", "3"}}, nullptr},
      {{"Wheel", true, FamilyKind::Wheel, {-2}, {}, nullptr, {"wheel", "-2"}}, nullptr},
  };
  for (const Bad& b : kBad) {
    SCOPED_TRACE(b.c.name);
    const FamilyPages::Page& page = PageOf(b.c.kind);
    Fill(page, b.c);
    if (b.text)
      page.reals[0]->setText(b.text);
    errors.clear();
    QTest::mouseClick(page.generate, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(g().vertices.size(), 0);
    std::vector<std::string> args{"generate"};
    args.insert(args.end(), b.c.args.begin(), b.c.args.end());
    args.insert(args.end(), {"-o", "bad.csv"});
    const ChildResult r = RunChild(NodwrightProgram(), args, QFile::encodeName(dir.path()).toStdString());
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, errors[0].toStdString() + "\n");
  }
}
