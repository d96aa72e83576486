// The generator panel: its pages and controls, reading them, and Generate.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "SpinEdit.h"
#include "UiFixture.h"

using ::testing::ElementsAre;

class Algo : public UiTest {
protected:
  ~Algo() override { QLocale::setDefault(QLocale::c()); }
  void Generate(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Types text into an emptied edit key by key.
  void Type(QLineEdit* e, const QString& text)
  {
    e->clear();
    QTest::keyClicks(e, text);
  }
  int32_t Edges() { return algo.SpinEdit12->Value(); }
};

TEST_F(Algo, PagesInOrderWithRandomShownFirst)
{
  EXPECT_EQ(algo.windowTitle(), "Algos");
  EXPECT_EQ(algo.size(), QSize(816, 646));
  QStringList tabs;
  for (int i = 0; i < algo.PageControl1->count(); ++i)
    tabs << algo.PageControl1->tabText(i);
  EXPECT_EQ(tabs, QStringList({"Clique", "Stable", "Cycle", "Star", "Biclique", "Grid", "Spider",
                               "Random"}));
  EXPECT_EQ(algo.PageControl1->currentWidget(), algo.TabSheet7);
  EXPECT_EQ(algo.PageControl1->widget(2), algo.Cycle);
}

TEST_F(Algo, ControlsCaptionsPositionsAndInitialValues)
{
  struct Row {
    QWidget* control;
    QLabel* label;
    const char* caption;
    QPoint at;
    const char* value;
  };
  const Row rows[] = {
      {algo.SpinEdit1, algo.Label1, "Kn (n=)", {40, 62}, "5"},
      {algo.Edit1, algo.Label2, "Radius", {40, 150}, "500"},
      {algo.SpinEdit2, algo.Label3, "Sn (n=)", {32, 54}, "5"},
      {algo.Edit2, algo.Label4, "Radius", {32, 142}, "500"},
      {algo.SpinEdit3, algo.Label5, "Cn (n=)", {40, 64}, "5"},
      {algo.Edit3, algo.Label6, "Radius", {40, 152}, "500"},
      {algo.SpinEdit4, algo.Label7, "Star n (n=)", {48, 72}, "5"},
      {algo.Edit4, algo.Label8, "Radius", {48, 160}, "500"},
      {algo.SpinEdit5, algo.Label9, "Source (n=)", {56, 80}, "5"},
      {algo.SpinEdit6, algo.Label11, "Target (m=)", {208, 80}, "5"},
      {algo.Edit6, algo.Label12, "Width", {56, 161}, "800"},
      {algo.Edit5, algo.Label10, "Height", {208, 161}, "500"},
      {algo.SpinEdit7, algo.Label13, "Rows (m=)", {64, 88}, "5"},
      {algo.SpinEdit8, algo.Label15, "Columns (n=)", {216, 88}, "5"},
      {algo.Edit7, algo.Label16, "Width", {64, 176}, "800"},
      {algo.Edit8, algo.Label14, "Height", {216, 176}, "600"},
      {algo.SpinEdit9, algo.Label17, "Spikes (m=)", {72, 96}, "5"},
      {algo.SpinEdit10, algo.Label19, "Rings (n=)", {224, 96}, "5"},
      {algo.Edit9, algo.Label18, "Radius", {72, 184}, "500"},
      {algo.SpinEdit11, algo.Label20, "Vertices", {80, 104}, "5"},
      {algo.SpinEdit12, algo.Label21, "Edges", {232, 104}, "5"},
      {algo.Edit10, algo.Label22, "Density (%)", {344, 104}, "10"},
      {algo.Edit11, algo.Label24, "Width", {80, 192}, "800"},
      {algo.Edit12, algo.Label23, "Height", {232, 192}, "600"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(r.control->pos(), r.at);
    EXPECT_EQ(r.control->width(), r.control == algo.Edit10 ? 65 : 63);
    EXPECT_EQ(r.label->text(), r.caption);
    EXPECT_EQ(r.label->pos(), r.at - QPoint(0, 25));
    EXPECT_EQ(r.label->parentWidget(), r.control->parentWidget());
    EXPECT_TRUE(r.label->font().bold());
    EXPECT_EQ(r.label->font().pixelSize(), 16);
    if (auto* s = qobject_cast<SpinEdit*>(r.control))
      EXPECT_EQ(s->Text(), r.value);
    else
      EXPECT_EQ(qobject_cast<QLineEdit*>(r.control)->text(), r.value);
  }
  struct Box {
    QCheckBox* box;
    const char* caption;
    QPoint at;
    bool checked;
  };
  const Box boxes[] = {
      {algo.CheckBox1, "Horizontal", {216, 240}, true},
      {algo.CheckBox2, "Vertical", {216, 263}, true},
      {algo.CheckBox3, "First Diagonal", {216, 286}, false},
      {algo.CheckBox4, "Second Diagonal", {216, 309}, false},
      {algo.CheckBox5, "Spikes", {224, 248}, true},
      {algo.CheckBox6, "Rings", {224, 271}, true},
      {algo.CheckBox7, "First Diagonal", {224, 294}, false},
      {algo.CheckBox8, "Second Diagonal", {224, 317}, false},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.box->text(), b.caption);
    EXPECT_EQ(b.box->pos(), b.at);
    EXPECT_EQ(b.box->isChecked(), b.checked);
  }
  const std::pair<QPushButton*, QPoint> buttons[] = {
      {algo.Button1, {40, 214}}, {algo.Button2, {32, 206}}, {algo.Button3, {40, 216}},
      {algo.Button4, {48, 224}}, {algo.Button5, {56, 232}}, {algo.Button6, {64, 236}},
      {algo.Button7, {72, 244}}, {algo.Button8, {80, 252}},
  };
  for (auto [b, at] : buttons) {
    EXPECT_EQ(b->text(), "Generate");
    EXPECT_EQ(b->geometry(), QRect(at, QSize(63, 25)));
  }
}

TEST_F(Algo, CliqueFromTheInitialValuesIsSelectedInSelectMode)
{
  Generate(algo.Button1);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g().vertices.size(), 5);
  EXPECT_EQ(g().edges.size(), 10);
  EXPECT_THAT(g().selection, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 2);
  EXPECT_TRUE(w.Panel5->isVisible());
  // On a circle of radius 500 around the drawing area's centre.
  const double cx = w.Image1->width() / 2.0, cy = w.Image1->height() / 2.0;
  for (const auto& [x, y] : Positions())
    EXPECT_NEAR(std::hypot(x - cx, y - cy), 500, 1);
  // Twice: two families, the second one selected.
  Generate(algo.Button1);
  EXPECT_EQ(g().vertices.size(), 10);
  EXPECT_THAT(g().selection, ElementsAre(5, 6, 7, 8, 9));
}

TEST_F(Algo, CompleteBipartiteReadsHeightFromEdit5AndWidthFromEdit6)
{
  Generate(algo.Button5);
  ASSERT_EQ(g().vertices.size(), 10);
  EXPECT_EQ(g().edges.size(), 25);
  double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
  for (const auto& [x, y] : Positions()) {
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  EXPECT_NEAR(maxx - minx, 800, 1e-6);
  EXPECT_NEAR(maxy - miny, 500, 1e-6);
}

TEST_F(Algo, EveryPageGeneratesAndSwitchesToSelect)
{
  struct Row {
    QPushButton* button;
    int32_t vertices;
  };
  const Row rows[] = {{algo.Button2, 5}, {algo.Button3, 5}, {algo.Button4, 6},
                      {algo.Button6, 25}, {algo.Button7, 26}, {algo.Button8, 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button->objectName().toStdString());
    w.RadioGroup1->SetItemIndex(0);
    const int32_t before = g().vertices.size();
    Generate(r.button);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(g().vertices.size() - before, r.vertices);
    EXPECT_EQ(w.RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(static_cast<int32_t>(g().selection.size()), r.vertices);
  }
}

TEST_F(Algo, BadRadiusIsReportedAndChangesNothing)
{
  Place({{100, 100}});
  algo.Edit1->setText("abc");
  Generate(algo.Button1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "'abc' is not a valid floating point value");
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(w.Panel5->isVisible());
}

TEST_F(Algo, NonIntegerSpinTextReadsZero)
{
  Place({{100, 100}});
  g().selection = {0};
  algo.SpinEdit3->SetText("x");
  EXPECT_EQ(algo.SpinEdit3->Value(), 0);
  Generate(algo.Button3);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_TRUE(g().selection.empty());
  EXPECT_EQ(w.RadioGroup1->ItemIndex(), 2);
}

TEST_F(Algo, SpinEditsHaveNoBounds)
{
  algo.SpinEdit1->SetValue(0);
  algo.SpinEdit1->stepBy(-3);
  EXPECT_EQ(algo.SpinEdit1->Value(), -3);
  algo.SpinEdit1->SetText("123456789");
  algo.SpinEdit1->stepBy(1);
  EXPECT_EQ(algo.SpinEdit1->Value(), 123456790);
}

TEST_F(Algo, EditsFollowTheUsersDecimalSeparator)
{
  struct Row {
    QLocale locale;
    const char* good;
    const char* bad;
  };
  for (const Row& r : {Row{QLocale(QLocale::German, QLocale::Germany), "2,5", "2.5"},
                       Row{QLocale(QLocale::English, QLocale::UnitedStates), "2.5", "2,5"}}) {
    SCOPED_TRACE(r.good);
    QLocale::setDefault(r.locale);
    errors.clear();
    algo.Edit3->setText(r.good);
    Generate(algo.Button3);
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(Positions().empty());
    const auto [x, y] = Positions().back();
    const double cx = w.Image1->width() / 2.0, cy = w.Image1->height() / 2.0;
    EXPECT_NEAR(std::hypot(x - cx, y - cy), 2.5, 1e-9);
    algo.Edit3->setText(r.bad);
    Generate(algo.Button3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QString("'%1' is not a valid floating point value").arg(r.bad));
  }
}

TEST_F(Algo, DensitySetsTheEdgeCount)
{
  struct Row {
    const char* density;
    int32_t edges;
    const char* shown;
  };
  algo.SpinEdit11->SetValue(10);
  for (const Row& r : {Row{"150", 45, "100"}, Row{"10", 4, "10"}, Row{"-10", -4, "-10"},
                       Row{"100", 45, "100"}, Row{"1", 0, "1"}}) {
    SCOPED_TRACE(r.density);
    algo.Edit10->setText(r.density);
    EXPECT_EQ(Edges(), r.edges);
    EXPECT_EQ(algo.Edit10->text(), r.shown);
  }
  EXPECT_TRUE(errors.empty());
  // Only the density recomputes: a new vertex count does not.
  algo.SpinEdit11->SetValue(20);
  EXPECT_EQ(Edges(), 0);
}

TEST_F(Algo, TypingTheDensityKeyByKey)
{
  algo.SpinEdit11->SetValue(10);
  algo.Edit10->setText("50");
  ASSERT_EQ(Edges(), 22);
  Type(algo.Edit10, "10");
  // The emptied field is refused and keeps the count; then "1" and "10".
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "'' is not a valid floating point value");
  EXPECT_EQ(Edges(), 4);
  EXPECT_EQ(algo.Edit10->text(), "10");
}

TEST_F(Algo, GenerateBuildsOnTheDocumentShownInTheDrawingArea)
{
  Generate(algo.Button4);
  EXPECT_EQ(scene().picture, &w.Image1->picture);
  EXPECT_EQ(g().vertices.size(), 6);
}
