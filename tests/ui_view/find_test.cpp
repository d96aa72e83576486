// Edit → Find in the real main window: the bar selects the vertices whose label
// the text finds, counts them, centres the view on each in turn, and closes
// with Escape; none of it marks the document changed.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "ViewDriving.h"
#include "ui/FindBar.h"

namespace {

using ::testing::UnorderedElementsAreArray;

class FindTest : public UiTest {
protected:
  // Spread wider than the area, so that centring on one of them pans.
  const std::vector<std::pair<QPoint, std::string>> labelled = {
      {{100, 100}, "Alpha"}, {{700, 150}, "beta"},   {{300, 500}, "ALPHABET"},
      {{900, 600}, "Gamma"}, {{500, 300}, "delta7"}, {{150, 650}, "x"},
  };

  void SetUp() override
  {
    std::vector<QPoint> at;
    for (const auto& [p, label] : labelled)
      at.push_back(p);
    Place(at);
    w.Guard([this] {
      for (size_t k = 0; k < labelled.size(); ++k)
        g().vertices.vertices[k]->label = labelled[k].second;
    });
    scene().view.SetPan(3000, 3000);  // none of them in sight
    answers.push_back(Path("net"));
    Shortcut(w, Qt::Key_S);
    ASSERT_FALSE(doc.IsModified());
  }

  QLineEdit* Field() { return Child<QLineEdit>(w, "findField"); }
  QString Count() { return Child<QLabel>(w, "findCount")->text(); }
  bool BarShown() { return Child<FindBar>(w, "findBar")->isVisible(); }
  void Type(const QString& text)
  {
    Field()->clear();
    QTest::keyClicks(Field(), text);
  }
  std::vector<std::string> Selected()
  {
    std::vector<std::string> r;
    for (int32_t k : g().selection)
      r.push_back(g().vertices.vertices[static_cast<size_t>(k)]->label);
    return r;
  }
  // The vertex whose point the view's middle shows, or "" for none.
  std::string Centred()
  {
    DrawingArea* area = AreaOf(w);
    for (const VertexPtr& v : g().vertices.vertices) {
      const auto [x, y] = scene().view.ToScreen(v->x, v->y);
      if (std::abs(x - area->width() / 2.0) < 1e-6 && std::abs(y - area->height() / 2.0) < 1e-6)
        return v->label;
    }
    return {};
  }
};

TEST_F(FindTest, TypingSelectsTheLabelsFoundAndCountsThem)
{
  struct Case {
    const char* text;
    std::vector<std::string> found;
    const char* count;
  };
  const Case cases[] = {
      {"alpha", {"Alpha", "ALPHABET"}, "2 found"},  // any case
      {"BET", {"beta", "ALPHABET"}, "2 found"},     // anywhere in the label
      {"/^a", {"Alpha", "ALPHABET"}, "2 found"},    // an expression, any case
      {"/\\d$", {"delta7"}, "1 found"},
      {"/^(x|gamma)$", {"Gamma", "x"}, "2 found"},
      {"a.p", {}, "No match"},  // plain text: the dot is a dot
      {"zzz", {}, "No match"},
      // Attribute values find their vertex too; keys do not.
      {"officer", {"Gamma"}, "1 found"},
      {"mr. hi", {"beta", "x"}, "2 found"},
      {"/^mr\\.", {"beta", "x"}, "2 found"},
      {"club", {}, "No match"},
      {"/^7$", {"delta7"}, "1 found"},
  };
  w.Guard([this] {
    auto club = [this](size_t k, const char* value) {
      g().vertices.vertices[k]->EditData().attributes.Set("club", AttributeType::String, value);
    };
    club(1, "Mr. Hi");
    club(3, "Officer");
    club(5, "Mr. Hi");
    g().vertices.vertices[4]->EditData().attributes.Set("age", AttributeType::Int, "7");
  });
  Shortcut(w, Qt::Key_S);  // saved again, with the attributes
  ASSERT_FALSE(doc.IsModified());
  Shortcut(w, Qt::Key_F);
  ASSERT_TRUE(BarShown());
  EXPECT_TRUE(Field()->hasFocus());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Shortcut(w, Qt::Key_A);  // the whole graph selected before
    Type(c.text);
    EXPECT_THAT(Selected(), UnorderedElementsAreArray(c.found));
    EXPECT_EQ(Count(), c.count);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(w.isWindowModified());
  }
}

TEST_F(FindTest, AnInvalidExpressionSaysSoAndSelectsNothing)
{
  Shortcut(w, Qt::Key_F);
  for (const char* text : {"/a(", "/[b", "/*"}) {
    SCOPED_TRACE(text);
    Shortcut(w, Qt::Key_A);
    Type(text);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Count().startsWith("Invalid regular expression: ")) << Count().toStdString();
    EXPECT_GT(Count().size(), QString("Invalid regular expression: ").size());
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(FindTest, EnterAndShiftEnterCentreOnTheNextAndPreviousFound)
{
  Shortcut(w, Qt::Key_F);
  Type("A");  // Alpha, beta, ALPHABET, Gamma, delta7 in the graph's order
  const double zoom = scene().view.Zoom();
  struct Step {
    Qt::KeyboardModifiers shift;
    const char* centred;
    const char* count;
  };
  const Step steps[] = {
      {{}, "Alpha", "1 of 5"},
      {{}, "beta", "2 of 5"},
      {{}, "ALPHABET", "3 of 5"},
      {Qt::ShiftModifier, "beta", "2 of 5"},
      {Qt::ShiftModifier, "Alpha", "1 of 5"},
      {Qt::ShiftModifier, "delta7", "5 of 5"},  // round to the last
      {{}, "Alpha", "1 of 5"},                  // and back to the first
  };
  for (const Step& s : steps) {
    QTest::keyClick(Field(), Qt::Key_Return, s.shift);
    EXPECT_EQ(Centred(), s.centred);
    EXPECT_EQ(Count(), s.count);
  }
  EXPECT_EQ(scene().view.Zoom(), zoom);
  EXPECT_EQ(Selected().size(), 5u);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FindTest, EscapeClosesTheBarAndKeepsTheSelection)
{
  Shortcut(w, Qt::Key_F);
  Type("alpha");
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_FALSE(BarShown());
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(std::vector<std::string>{"Alpha", "ALPHABET"}));
  // Find again: the bar comes back with the text, ready to be replaced.
  Shortcut(w, Qt::Key_F);
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(Field()->selectedText(), "alpha");
  QTest::keyClicks(Field(), "gam");
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(std::vector<std::string>{"Gamma"}));
  EXPECT_FALSE(doc.IsModified());
}

// The text typed in one go is one undo step, not one per key: after a Pin,
// typing, and another action, two undos take that action and the typing
// back, and the next one offered is the Pin.
TEST_F(FindTest, TextTypedInOneGoIsOneStep)
{
  QAction* undo = ActionOf(w, "undoAction");
  w.Guard([this] { g().selection = {0}; });
  ActionOf(w, "pinAction")->trigger();
  ASSERT_EQ(undo->text(), "Undo Pin");
  const IndexList pinned = g().selection;
  Shortcut(w, Qt::Key_F);
  QTest::keyClicks(Field(), "alph");
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(std::vector<std::string>{"Alpha", "ALPHABET"}));
  EXPECT_EQ(undo->text(), "Undo Find");
  ActionOf(w, "arrangeCircleAction")->trigger();
  EXPECT_EQ(undo->text(), "Undo Circle Layout");
  undo->trigger();
  EXPECT_EQ(undo->text(), "Undo Find");
  undo->trigger();
  EXPECT_EQ(undo->text(), "Undo Pin");
  EXPECT_EQ(g().selection, pinned);
  // Typing again after leaving the field is a step of its own.
  Field()->clear();
  QTest::keyClicks(Field(), "x");
  QTest::keyClick(Field(), Qt::Key_Escape);
  Shortcut(w, Qt::Key_F);
  QTest::keyClicks(Field(), "gam");
  undo->trigger();
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(std::vector<std::string>{"x"}));
  undo->trigger();
  EXPECT_EQ(g().selection, pinned);
}

}  // namespace
