// The Properties window's "Position" group: the selected vertex's x and y, or
// the selection's box, following every change; a typed left or top moves the
// selection there as one undo step, a text that is no number changes nothing.
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include "FeaturesFixture.h"
#include "layouts/Placement.h"
#include "ui/FieldMark.h"
#include "ui/LocaleNumber.h"

namespace {

// Vertices 0, 2 and 3 selected; vertex 1 lies outside their box.
Graph Spread()
{
  Graph g = Points({{100.25, 300}, {50, 40}, {400, 120.5}, {250, 200}});
  g.selection = {2, 0, 3};
  return g;
}

Graph One(double x, double y)
{
  Graph g = Points({{x, y}, {300, 200}});
  g.selection = {0};
  return g;
}

class LocaleScope {
public:
  explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
  ~LocaleScope() { QLocale::setDefault(saved); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

private:
  QLocale saved;
};

class Position : public Features {
protected:
  Position() { Item("propertiesAction")->trigger(); }
  QLineEdit* Field(const char* name) { return Child<QLineEdit>(w, name); }
  QString Text(const char* name) { return Field(name)->text(); }
  // Types text over the field's and presses Enter, as the user does.
  void Type(const char* name, const QString& text)
  {
    QLineEdit* f = Field(name);
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
  }
  // The box of the selected centres as the fields should show it.
  std::vector<QString> Box()
  {
    const Rect b = BoundsOf(SelectedPoints(g()));
    return {FloatToEdit(b.left), FloatToEdit(b.top), FloatToEdit(b.Width()), FloatToEdit(b.Height())};
  }
  std::vector<QString> Shown()
  {
    return {Text("positionLeft"), Text("positionTop"), Text("positionWidth"), Text("positionHeight")};
  }
};

}  // namespace

TEST_F(Position, OneVertexShowsItsPlaceAndMovesExactlyToATypedOne)
{
  Use(One(123.25, 80));
  QGroupBox* group = Child<QGroupBox>(w, "positionGroup");
  EXPECT_EQ(group->title(), "Position");
  EXPECT_TRUE(group->isEnabled());
  EXPECT_EQ(Text("positionLeft"), "123.25");
  EXPECT_EQ(Text("positionTop"), "80");
  EXPECT_TRUE(Field("positionWidth")->isHidden());

  const std::string before = State(g());
  const QString undoBefore = UndoText();
  // A value that from + (value - from) would miss by a rounding.
  Type("positionLeft", "0.1");
  EXPECT_EQ(g().vertices.Get(0)->x, 0.1);
  EXPECT_EQ(g().vertices.Get(0)->y, 80);
  EXPECT_EQ(g().vertices.Get(1)->x, 300);
  EXPECT_EQ(UndoText(), "Undo Move");
  EXPECT_EQ(Text("positionLeft"), "0.1");
  Type("positionTop", "-7.5");
  EXPECT_EQ(g().vertices.Get(0)->y, -7.5);
  EXPECT_EQ(g().vertices.Get(0)->x, 0.1);

  // Enter on the field as shown is no step.
  const std::string moved = State(g());
  QTest::keyClick(Field("positionTop"), Qt::Key_Return);
  EXPECT_EQ(State(g()), moved);
  Undo();
  EXPECT_EQ(g().vertices.Get(0)->y, 80);
  EXPECT_EQ(g().vertices.Get(0)->x, 0.1);
  EXPECT_EQ(Text("positionTop"), "80");
  Undo();
  EXPECT_EQ(State(g()), before);
  EXPECT_EQ(UndoText(), undoBefore);
  EXPECT_EQ(Text("positionLeft"), "123.25");
}

TEST_F(Position, SeveralShowTheirBoxAndMoveTogetherByTheDifference)
{
  const struct {
    const char* field;
    const char* typed;
    double dx;
    double dy;
  } cases[] = {
      {"positionLeft", "130.5", 130.5 - 100.25, 0},
      {"positionLeft", "-1000", -1000 - 100.25, 0},
      {"positionTop", "0.3", 0, 0.3 - 120.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    Use(Spread());
    EXPECT_EQ(Shown(), Box());
    EXPECT_EQ(Text("positionWidth"), FloatToEdit(400 - 100.25));
    EXPECT_FALSE(Field("positionWidth")->isHidden());
    EXPECT_TRUE(Field("positionWidth")->isReadOnly());
    const std::string before = State(g());
    Graph expected = Copied(g());
    expected.MoveSelection(c.dx, c.dy);
    Type(c.field, c.typed);
    EXPECT_EQ(State(g()), State(expected));
    EXPECT_EQ(UndoText(), "Undo Move");
    EXPECT_EQ(Shown(), Box());
    Undo();
    EXPECT_EQ(State(g()), before);
  }
}

TEST_F(Position, TextThatIsNoNumberTurnsTheFieldRedAndChangesNothing)
{
  Use(Spread());
  const std::string before = State(g());
  const QString undoBefore = UndoText();
  for (const char* bad : {"abc", "", "-", "1.2.3", "12,5", "1e999"}) {
    SCOPED_TRACE(bad);
    Type("positionLeft", bad);
    EXPECT_TRUE(IsMarked(*Field("positionLeft")));
    EXPECT_FALSE(Field("positionLeft")->toolTip().isEmpty());
    EXPECT_EQ(State(g()), before);
    EXPECT_EQ(UndoText(), undoBefore);
    EXPECT_TRUE(errors.empty());
  }
  // A number then goes through and the field looks as usual.
  Type("positionLeft", "10");
  EXPECT_FALSE(IsMarked(*Field("positionLeft")));
  EXPECT_EQ(Text("positionLeft"), "10");
  EXPECT_NE(State(g()), before);
}

TEST_F(Position, FieldsFollowADragAnUndoAndTheSelection)
{
  Use(One(200, 200));
  SetMode(static_cast<int>(Mode::Select));
  Press(Qt::LeftButton, {200, 200});
  Move({260, 210});
  Move({290, 230});
  Release(Qt::LeftButton, {290, 230});
  ASSERT_NE(g().vertices.Get(0)->x, 200);
  EXPECT_EQ(Text("positionLeft"), FloatToEdit(g().vertices.Get(0)->x));
  EXPECT_EQ(Text("positionTop"), FloatToEdit(g().vertices.Get(0)->y));
  Undo();
  EXPECT_EQ(Text("positionLeft"), "200");
  EXPECT_EQ(Text("positionTop"), "200");

  // Nothing selected: the group is greyed out and empty; two: their box.
  Click(Qt::LeftButton, {600, 500});
  ASSERT_TRUE(g().selection.empty());
  EXPECT_FALSE(Child<QGroupBox>(w, "positionGroup")->isEnabled());
  EXPECT_EQ(Text("positionLeft"), "");
  Child<QToolButton>(w, "selectAllButton")->click();
  ASSERT_EQ(g().selection.size(), 2u);
  EXPECT_TRUE(Child<QGroupBox>(w, "positionGroup")->isEnabled());
  EXPECT_EQ(Shown(), Box());
}

TEST_F(Position, GermanLocaleShowsAndReadsADecimalComma)
{
  const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  Use(One(123.25, 80.5));
  EXPECT_EQ(Text("positionLeft"), "123,25");
  EXPECT_EQ(Text("positionTop"), "80,5");
  Type("positionLeft", "40,75");
  EXPECT_EQ(g().vertices.Get(0)->x, 40.75);
  EXPECT_EQ(Text("positionLeft"), "40,75");
}
