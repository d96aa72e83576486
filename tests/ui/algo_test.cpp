// The generator panel: its pages and controls, reading them, and Generate.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "UiFixture.h"
#include "ui/FieldMark.h"
#include "ui/LocaleNumber.h"
#include "ui/SpinEdit.h"

using ::testing::ElementsAre;

// Adds short cuts for the generator panel to the common window fixture. Tests reach the controls
// by object name, so renaming a control in the panel breaks them.
class Algo : public UiTest {
protected:
  // The default locale belongs to the whole process. Tests here switch it to German or US English,
  // and without this reset the next test would read decimals by the wrong separator.
  ~Algo() override { QLocale::setDefault(QLocale::c()); }
  void Generate(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // Types text into an emptied edit key by key.
  void Type(QLineEdit* e, const QString& text)
  {
    // Clearing is a text change of its own, so the edit passes through the empty state before the
    // first key arrives.
    e->clear();
    QTest::keyClicks(e, text);
  }
  int32_t Edges() { return Child<SpinEdit>(algo, "randomEdges")->Value(); }
};

TEST_F(Algo, PagesInOrderWithRandomShownFirst)
{
  EXPECT_EQ(algo.windowTitle(), "Algos");
  EXPECT_EQ(algo.size(), QSize(816, 646));
  QStringList tabs;
  for (int i = 0; i < Child<QTabWidget>(algo, "pages")->count(); ++i)
    tabs << Child<QTabWidget>(algo, "pages")->tabText(i);
  EXPECT_EQ(tabs, QStringList({"Clique", "Stable", "Cycle", "Star", "Biclique", "Grid", "Spider", "Random", "Path",
                               "Wheel", "Hypercube", "k-ary Tree", "Famous", "G(n,p)", "Barabási–Albert",
                               "Watts–Strogatz", "Regular", "Geometric"}));
  // Random is the eighth tab, so the page shown at the start is not simply the first one.
  EXPECT_EQ(Child<QTabWidget>(algo, "pages")->currentWidget(), Child<QWidget>(algo, "randomPage"));
  // The captions alone do not prove which page lies behind a tab; this ties the third one,
  // "Cycle", to its page.
  EXPECT_EQ(Child<QTabWidget>(algo, "pages")->widget(2), Child<QWidget>(algo, "cyclePage"));
}

// Pins the layout as tables of expected values. A control that is moved, renamed or given another
// initial value needs its row changed too.
TEST_F(Algo, ControlsCaptionsPositionsAndInitialValues)
{
  // Each field's caption is the label named after it.
  struct Row {
    const char* name;
    const char* caption;
    QPoint at;
    const char* value;
  };
  const Row rows[] = {
      {"cliqueCount", "Kn (n=)", {40, 62}, "5"},        {"cliqueRadius", "Radius", {40, 150}, "500"},
      {"stableCount", "Sn (n=)", {32, 54}, "5"},        {"stableRadius", "Radius", {32, 142}, "500"},
      {"cycleCount", "Cn (n=)", {40, 64}, "5"},         {"cycleRadius", "Radius", {40, 152}, "500"},
      {"starCount", "Star n (n=)", {48, 72}, "5"},      {"starRadius", "Radius", {48, 160}, "500"},
      {"bicliqueSource", "Source (n=)", {56, 80}, "5"}, {"bicliqueTarget", "Target (m=)", {208, 80}, "5"},
      {"bicliqueWidth", "Width", {56, 161}, "800"},     {"bicliqueHeight", "Height", {208, 161}, "500"},
      {"gridRows", "Rows (m=)", {64, 88}, "5"},         {"gridColumns", "Columns (n=)", {216, 88}, "5"},
      {"gridWidth", "Width", {64, 176}, "800"},         {"gridHeight", "Height", {216, 176}, "600"},
      {"spiderSpikes", "Spikes (m=)", {72, 96}, "5"},   {"spiderRings", "Rings (n=)", {224, 96}, "5"},
      {"spiderRadius", "Radius", {72, 184}, "500"},     {"randomVertices", "Vertices", {80, 104}, "5"},
      {"randomEdges", "Edges", {232, 104}, "5"},        {"randomDensity", "Density (%)", {344, 104}, "10"},
      {"randomWidth", "Width", {80, 192}, "800"},       {"randomHeight", "Height", {232, 192}, "600"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Looked up as a plain QWidget because the rows mix SpinEdit and QLineEdit controls; the casts
    // further down sort them out.
    QWidget* control = Child(algo, r.name);
    QLabel* label = Child<QLabel>(algo, QString(r.name) + "Label");
    EXPECT_EQ(control->pos(), r.at);
    // The density edit is the one control in the table that is 65 pixels wide instead of 63.
    EXPECT_EQ(control->width(), control == Child<QLineEdit>(algo, "randomDensity") ? 65 : 63);
    EXPECT_EQ(label->text(), r.caption);
    // The caption sits 25 pixels above its field: cliqueCount at (40, 62) has its label at (40,
    // 37). Both positions are relative to the parent, so this only means something together with
    // the check that they share one.
    EXPECT_EQ(label->pos(), r.at - QPoint(0, 25));
    EXPECT_EQ(label->parentWidget(), control->parentWidget());
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pixelSize(), 16);
    if (auto* s = qobject_cast<SpinEdit*>(control))
      EXPECT_EQ(s->Text(), r.value);
    else
      EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text(), r.value);
  }
  struct Box {
    QCheckBox* box;
    const char* caption;
    QPoint at;
    bool checked;
  };
  const Box boxes[] = {
      {Child<QCheckBox>(algo, "gridHorizontal"), "Horizontal", {216, 240}, true},
      {Child<QCheckBox>(algo, "gridVertical"), "Vertical", {216, 263}, true},
      {Child<QCheckBox>(algo, "gridFirstDiagonal"), "First Diagonal", {216, 286}, false},
      {Child<QCheckBox>(algo, "gridSecondDiagonal"), "Second Diagonal", {216, 309}, false},
      {Child<QCheckBox>(algo, "spiderSpikeEdges"), "Spikes", {224, 248}, true},
      {Child<QCheckBox>(algo, "spiderRingEdges"), "Rings", {224, 271}, true},
      {Child<QCheckBox>(algo, "spiderFirstDiagonal"), "First Diagonal", {224, 294}, false},
      {Child<QCheckBox>(algo, "spiderSecondDiagonal"), "Second Diagonal", {224, 317}, false},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption);
    EXPECT_EQ(b.box->text(), b.caption);
    EXPECT_EQ(b.box->pos(), b.at);
    EXPECT_EQ(b.box->isChecked(), b.checked);
  }
  const std::pair<const char*, QPoint> buttons[] = {
      {"cliqueGenerate", {40, 214}}, {"stableGenerate", {32, 206}},   {"cycleGenerate", {40, 216}},
      {"starGenerate", {48, 224}},   {"bicliqueGenerate", {56, 232}}, {"gridGenerate", {64, 236}},
      {"spiderGenerate", {72, 244}}, {"randomGenerate", {80, 252}},
  };
  for (auto [name, at] : buttons) {
    SCOPED_TRACE(name);
    const QPushButton* b = Child<QPushButton>(algo, name);
    EXPECT_EQ(b->text(), "Generate");
    EXPECT_EQ(b->geometry(), QRect(at, QSize(63, 25)));
  }
}

// Follows Qt's focus chain from a page's first field and compares the names met with the expected
// order.
TEST_F(Algo, TabMovesThroughEachPageInTheOrderOfItsFields)
{
  struct Page {
    const char* name;
    QStringList order;
  };
  const Page pages[] = {
      {"cliquePage", {"cliqueCount", "cliqueRadius", "cliqueGenerate"}},
      {"bicliquePage", {"bicliqueSource", "bicliqueTarget", "bicliqueWidth", "bicliqueHeight", "bicliqueGenerate"}},
      {"gridPage",
       {"gridRows", "gridColumns", "gridWidth", "gridHeight", "gridHorizontal", "gridVertical", "gridFirstDiagonal",
        "gridSecondDiagonal", "gridGenerate"}},
      {"randomPage",
       {"randomVertices", "randomEdges", "randomDensity", "randomWidth", "randomHeight", "randomGenerate"}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.name);
    const QWidget* page = Child(algo, p.name);
    QWidget* first = Child(algo, p.order.front());
    QStringList order;
    QWidget* at = first;
    do {
      // The chain runs through the whole window, so widgets that are not direct children of this
      // page, or that Tab does not stop at, are passed over.
      if (at->parentWidget() == page && (at->focusPolicy() & Qt::TabFocus))
        order << at->objectName();
      at = at->nextInFocusChain();
    } while (at != first && order.size() <= p.order.size());
    EXPECT_EQ(order, p.order);
  }
}

TEST_F(Algo, CliqueFromTheInitialValuesIsSelectedInSelectMode)
{
  Generate(Child<QPushButton>(algo, "cliqueGenerate"));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g().vertices.size(), 5);
  // A clique joins every pair once: 5 * 4 / 2 = 10 edges.
  EXPECT_EQ(g().edges.size(), 10);
  EXPECT_THAT(g().selection, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 2);
  EXPECT_TRUE(Child<Panel>(w, "selectionBar")->isVisible());
  // On a circle of radius 500 around the drawing area's centre.
  const double cx = AreaOf(w)->width() / 2.0, cy = AreaOf(w)->height() / 2.0;
  for (const auto& [x, y] : Positions())
    EXPECT_NEAR(std::hypot(x - cx, y - cy), 500, 1);
  // Twice: two families, the second one selected.
  Generate(Child<QPushButton>(algo, "cliqueGenerate"));
  EXPECT_EQ(g().vertices.size(), 10);
  // The second clique is appended as vertices 5 to 9, and the selection is replaced rather than
  // extended.
  EXPECT_THAT(g().selection, ElementsAre(5, 6, 7, 8, 9));
}

// The initial 5 and 5 vertices give 10 vertices and 5 * 5 = 25 edges. The bounding box of the
// positions must then span the 800 by 500 of the page's own fields.
TEST_F(Algo, CompleteBipartiteTakesWidthAndHeightFromTheirFields)
{
  Generate(Child<QPushButton>(algo, "bicliqueGenerate"));
  ASSERT_EQ(g().vertices.size(), 10);
  EXPECT_EQ(g().edges.size(), 25);
  // The bounds start far outside the layout, so the first position replaces all four.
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
  const auto button = [this](const char* name) { return Child<QPushButton>(algo, name); };
  // With the initial fives, the star has 5 + 1 = 6 vertices, the grid 5 * 5 = 25 and the spider 5
  // * 5 + 1 = 26.
  const Row rows[] = {{button("stableGenerate"), 5}, {button("cycleGenerate"), 5},   {button("starGenerate"), 6},
                      {button("gridGenerate"), 25},  {button("spiderGenerate"), 26}, {button("randomGenerate"), 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button->objectName().toStdString());
    // Going back to mode 0 makes the later check prove that this very Generate switched to mode 2,
    // not an earlier one.
    ModesOf(w)->setCheckedIndex(0);
    // All rows build in the same document, so only the growth of the vertex count belongs to the
    // row.
    const int32_t before = g().vertices.size();
    Generate(r.button);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(g().vertices.size() - before, r.vertices);
    EXPECT_EQ(ModesOf(w)->checkedIndex(), 2);
    // Only the new vertices may be selected, even though those of earlier rows are still in the
    // graph.
    EXPECT_EQ(static_cast<int32_t>(g().selection.size()), r.vertices);
  }
}

// An unreadable radius gives one message and stops before anything changes: the placed vertex
// stays alone, the mode stays 0 and the selection bar stays hidden.
TEST_F(Algo, BadRadiusIsReportedAndChangesNothing)
{
  Place({{100, 100}});
  Child<QLineEdit>(algo, "cliqueRadius")->setText("abc");
  Generate(Child<QPushButton>(algo, "cliqueGenerate"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "'abc' is not a valid floating point value");
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 0);
  EXPECT_FALSE(Child<Panel>(w, "selectionBar")->isVisible());
}

// Unlike a bad radius, unreadable text in a spin edit is no error but counts as 0. The generated
// cycle is then empty, yet Generate still replaces the selection and switches to mode 2.
TEST_F(Algo, NonIntegerSpinTextReadsZero)
{
  Place({{100, 100}});
  // Selected by hand so that the emptied selection below can be seen as the work of Generate.
  g().selection = {0};
  Child<SpinEdit>(algo, "cycleCount")->SetText("x");
  EXPECT_EQ(Child<SpinEdit>(algo, "cycleCount")->Value(), 0);
  Generate(Child<QPushButton>(algo, "cycleGenerate"));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g().vertices.size(), 1);
  EXPECT_TRUE(g().selection.empty());
  EXPECT_EQ(ModesOf(w)->checkedIndex(), 2);
}

// Stepping goes below zero, from 0 by -3 to -3, and on from a large typed number, 123456789 to
// 123456790.
TEST_F(Algo, SpinEditsHaveNoBounds)
{
  Child<SpinEdit>(algo, "cliqueCount")->SetValue(0);
  Child<SpinEdit>(algo, "cliqueCount")->stepBy(-3);
  EXPECT_EQ(Child<SpinEdit>(algo, "cliqueCount")->Value(), -3);
  Child<SpinEdit>(algo, "cliqueCount")->SetText("123456789");
  Child<SpinEdit>(algo, "cliqueCount")->stepBy(1);
  EXPECT_EQ(Child<SpinEdit>(algo, "cliqueCount")->Value(), 123456790);
}

// Each locale accepts 2.5 written with its own separator and reports the other spelling as an
// error, with the text quoted as typed.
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
    // Clears the message left by the previous row's bad value, so that the count of exactly one
    // holds for each row.
    errors.clear();
    Child<QLineEdit>(algo, "cycleRadius")->setText(r.good);
    Generate(Child<QPushButton>(algo, "cycleGenerate"));
    EXPECT_TRUE(errors.empty());
    ASSERT_FALSE(Positions().empty());
    // The graph keeps the cycles of earlier rows, so the last vertex is taken: it belongs to the
    // cycle just generated.
    const auto [x, y] = Positions().back();
    const double cx = AreaOf(w)->width() / 2.0, cy = AreaOf(w)->height() / 2.0;
    EXPECT_NEAR(std::hypot(x - cx, y - cy), 2.5, 1e-9);
    Child<QLineEdit>(algo, "cycleRadius")->setText(r.bad);
    Generate(Child<QPushButton>(algo, "cycleGenerate"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], QString("'%1' is not a valid floating point value").arg(r.bad));
  }
}

// Ten vertices have 10 * 9 / 2 = 45 pairs, and the density is a percentage of them. 150 is cut to
// 100 and the field rewritten, giving 45 edges, while a negative density stays as it is. Of the
// fractions, 4.5 gives 4, -4.5 gives -4 and 0.45 gives 0.
TEST_F(Algo, DensitySetsTheEdgeCount)
{
  struct Row {
    const char* density;
    int32_t edges;
    const char* shown;
  };
  Child<SpinEdit>(algo, "randomVertices")->SetValue(10);
  for (const Row& r :
       {Row{"150", 45, "100"}, Row{"10", 4, "10"}, Row{"-10", -4, "-10"}, Row{"100", 45, "100"}, Row{"1", 0, "1"}}) {
    SCOPED_TRACE(r.density);
    Child<QLineEdit>(algo, "randomDensity")->setText(r.density);
    EXPECT_EQ(Edges(), r.edges);
    EXPECT_EQ(Child<QLineEdit>(algo, "randomDensity")->text(), r.shown);
  }
  EXPECT_TRUE(errors.empty());
  // Only the density recomputes: a new vertex count does not.
  Child<SpinEdit>(algo, "randomVertices")->SetValue(20);
  // The field was last set to 1 percent, which gave 0 edges. For 20 vertices with 190 pairs it
  // would be 1.9, so a count still at 0 shows that nothing was recomputed.
  EXPECT_EQ(Edges(), 0);
}

TEST_F(Algo, TypingTheDensityKeyByKey)
{
  Child<SpinEdit>(algo, "randomVertices")->SetValue(10);
  Child<QLineEdit>(algo, "randomDensity")->setText("50");
  // Half of the 45 pairs is 22.5, which gives 22. Starting from a count other than 0 or 4 makes
  // the changes during typing visible.
  ASSERT_EQ(Edges(), 22);
  Type(Child<QLineEdit>(algo, "randomDensity"), "10");
  // The emptied field keeps the count, without a message box; then "1" and "10".
  EXPECT_TRUE(errors.empty());
  // The key "1" alone makes 0.45, so 0 edges, and the full "10" makes 4.5, so 4. The last key
  // decides, and the mark for unreadable text must be gone by then.
  EXPECT_EQ(Edges(), 4);
  EXPECT_EQ(Child<QLineEdit>(algo, "randomDensity")->text(), "10");
  EXPECT_FALSE(IsMarked(*Child<QLineEdit>(algo, "randomDensity")));
}

// Typing the edge count, or the vertex count, shows the density it makes;
// the density typed back gives the same count.
TEST_F(Algo, TheDensityFollowsTheEdgeAndVertexCounts)
{
  struct Row {
    const char* field;  // the count typed
    const char* text;
    int32_t vertices, edges;  // what the fields then hold
  };
  SpinEdit* vertices = Child<SpinEdit>(algo, "randomVertices");
  SpinEdit* edges = Child<SpinEdit>(algo, "randomEdges");
  QLineEdit* density = Child<QLineEdit>(algo, "randomDensity");
  // Ctrl+A selects the old number, so the first key typed replaces it. Real keys are used because
  // the density must follow the user's typing.
  const auto typeInto = [](SpinEdit* spin, const QString& text) {
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
  };
  // The German pass shows and reads the density with a decimal comma, so both directions must use
  // the same locale.
  for (const char* locale : {"C", "de_DE"}) {
    SCOPED_TRACE(locale);
    QLocale::setDefault(QLocale(locale));
    // The previous locale's pass ends at 300 vertices, so the count is put back for the first
    // rows.
    vertices->SetValue(10);
    // The rows build on each other: each types one field and expects the other to keep its value
    // from the row before, as 45 edges stay when the vertices go from 10 to 1000.
    for (const Row& r :
         {Row{"randomEdges", "20", 10, 20}, Row{"randomEdges", "45", 10, 45}, Row{"randomVertices", "1000", 1000, 45},
          Row{"randomEdges", "20000", 1000, 20000}, Row{"randomEdges", "0", 1000, 0},
          Row{"randomVertices", "300", 300, 0}, Row{"randomEdges", "44850", 300, 44850}}) {
      SCOPED_TRACE(std::string(r.field) + " " + r.text);
      typeInto(Child<SpinEdit>(algo, r.field), r.text);
      ASSERT_EQ(vertices->Value(), r.vertices);
      ASSERT_EQ(edges->Value(), r.edges);
      // Subtracting 1.0 makes the product a double. 1000 vertices have 499500 pairs and 300 have
      // 44850, so the last row is a density of exactly 100 percent.
      const double pairs = r.vertices * (r.vertices - 1.0) / 2;
      // The tolerance of 1e-5 of the pairs lets the shown percentage be off by 0.001, which makes
      // about 5 edges at 1000 vertices.
      EXPECT_NEAR(EditToFloat(density->text()) / 100 * pairs, r.edges, 1e-5 * pairs);
      EXPECT_FALSE(IsMarked(*density));
      // The count stays as typed; the density shown gives it back.
      const QString shown = density->text();
      // QLineEdit reports no change when it is given the text it already holds. Emptying it first
      // makes the next line count as a change, so that the edge count is really computed from the
      // density.
      density->setText("");
      density->setText(shown);
      EXPECT_NEAR(Edges(), r.edges, 1);
      // The way back may be off by one edge, so the exact count is restored for the rows that
      // follow.
      edges->SetValue(r.edges);
    }
  }
  EXPECT_TRUE(errors.empty());
}

// Bad text shows up as a mark and a tooltip on the field, not as a message box, and the last good
// edge count stays. Good text takes both away again.
TEST_F(Algo, ABadDensityIsMarkedInTheFieldAndKeepsTheEdgeCount)
{
  QLineEdit* density = Child<QLineEdit>(algo, "randomDensity");
  // The mark replaces the field's tooltip, so its own is kept here to check that it comes back.
  const QString ownTip = density->toolTip();
  Child<SpinEdit>(algo, "randomVertices")->SetValue(10);
  density->setText("50");
  ASSERT_EQ(Edges(), 22);
  // Besides plain nonsense, these are states that a user passes through while typing a number,
  // such as an empty field, a lone minus or "1e".
  for (const char* bad : {"", "-", "1e", "abc", "5,,0"}) {
    SCOPED_TRACE(bad);
    density->setText(bad);
    EXPECT_TRUE(IsMarked(*density));
    EXPECT_EQ(density->toolTip(), QString("'%1' is not a valid floating point value").arg(bad));
    EXPECT_EQ(Edges(), 22);
  }
  EXPECT_TRUE(errors.empty());
  // Editing the panel's fields alone must not mark the document as changed.
  EXPECT_FALSE(doc.IsModified());
  density->setText("20");
  EXPECT_FALSE(IsMarked(*density));
  EXPECT_EQ(density->toolTip(), ownTip);
  // 20 percent of 45 pairs is 9, so the field works again after the bad texts.
  EXPECT_EQ(Edges(), 9);
}

TEST_F(Algo, GenerateBuildsOnTheDocumentShownInTheDrawingArea)
{
  Generate(Child<QPushButton>(algo, "starGenerate"));
  // Compares addresses: the scene must draw into the drawing area's own picture, not into a copy
  // of it.
  EXPECT_EQ(scene().picture, &AreaOf(w)->picture);
  EXPECT_EQ(g().vertices.size(), 6);
}
