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
  QPushButton* GeneratorPanel::*button;
  std::function<void(GeneratorPanel&)> fill;  // the page's fields, none left at its initial value
  std::vector<std::string> args;         // the same family on the command line
};

void Check(QCheckBox* b, bool on) { b->setChecked(on); }

const PanelCase kPanelCases[] = {
    {"Clique", &GeneratorPanel::Button1,
     [](GeneratorPanel& a) { a.SpinEdit1->SetValue(7); a.Edit1->setText("321.5"); },
     {"complete", "7", "321.5"}},
    {"Stable", &GeneratorPanel::Button2,
     [](GeneratorPanel& a) { a.SpinEdit2->SetValue(4); a.Edit2->setText("250"); },
     {"edgeless", "4", "250"}},
    {"Cycle", &GeneratorPanel::Button3,
     [](GeneratorPanel& a) { a.SpinEdit3->SetValue(9); a.Edit3->setText("180.25"); },
     {"cycle", "9", "180.25"}},
    {"Star", &GeneratorPanel::Button4,
     [](GeneratorPanel& a) { a.SpinEdit4->SetValue(6); a.Edit4->setText("210"); },
     {"star", "6", "210"}},
    // Height (Edit5) comes before width (Edit6), as the generator takes them.
    {"Biclique", &GeneratorPanel::Button5,
     [](GeneratorPanel& a) {
       a.SpinEdit5->SetValue(3); a.SpinEdit6->SetValue(4);
       a.Edit5->setText("300"); a.Edit6->setText("700");
     },
     {"bipartite", "3", "4", "300", "700"}},
    {"Grid", &GeneratorPanel::Button6,
     [](GeneratorPanel& a) {
       a.SpinEdit7->SetValue(3); a.SpinEdit8->SetValue(4);
       a.Edit7->setText("500"); a.Edit8->setText("260");
       Check(a.CheckBox1, false); Check(a.CheckBox2, true); Check(a.CheckBox3, true); Check(a.CheckBox4, false);
     },
     {"grid", "3", "4", "500", "260", "--v", "--d1"}},
    {"Grid other boxes", &GeneratorPanel::Button6,
     [](GeneratorPanel& a) {
       a.SpinEdit7->SetValue(4); a.SpinEdit8->SetValue(2);
       a.Edit7->setText("300"); a.Edit8->setText("420");
       Check(a.CheckBox1, true); Check(a.CheckBox2, false); Check(a.CheckBox3, false); Check(a.CheckBox4, true);
     },
     {"grid", "4", "2", "300", "420", "--h", "--d2"}},
    {"Spider", &GeneratorPanel::Button7,
     [](GeneratorPanel& a) {
       a.SpinEdit9->SetValue(5); a.SpinEdit10->SetValue(3); a.Edit9->setText("240");
       Check(a.CheckBox5, true); Check(a.CheckBox6, false); Check(a.CheckBox7, false); Check(a.CheckBox8, true);
     },
     {"spider", "5", "3", "240", "--s", "--d2"}},
    {"Spider other boxes", &GeneratorPanel::Button7,
     [](GeneratorPanel& a) {
       a.SpinEdit9->SetValue(4); a.SpinEdit10->SetValue(2); a.Edit9->setText("120");
       Check(a.CheckBox5, false); Check(a.CheckBox6, true); Check(a.CheckBox7, true); Check(a.CheckBox8, false);
     },
     {"spider", "4", "2", "120", "--c", "--d1"}},
    {"Random", &GeneratorPanel::Button8,
     [](GeneratorPanel& a) {
       a.SpinEdit11->SetValue(12); a.SpinEdit12->SetValue(20);
       a.Edit11->setText("640"); a.Edit12->setText("360");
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
  QTest::mouseClick(algo.*c.button, Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  ASSERT_GT(g().vertices.size(), 0);
  const int width = w.Image1->width(), height = w.Image1->height();
  ASSERT_EQ(w.Image1->picture.Width, width);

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
  EXPECT_EQ(w.Keeper->files.openDialog.FileName, name);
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
