// The Properties window's attributes: of the one selected vertex, of the edge
// clicked while no vertex is selected, else of the graph; adding, changing
// and removing a key is one undo step each.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "UiFixture.h"
#include "model/AttributeEdit.h"

using ::testing::ElementsAre;

namespace {

// Works the panel through its own widgets and compares what the table shows with the attributes
// stored in the graph. SetUp places three vertices, joins the first two, goes to mode 2 with
// nothing selected and opens the panel. A test then clicks a subject and edits it with SetKey,
// EditValue or RemoveRow; these take no subject, so the click has to come first. Rows reads the
// table and Of reads the model, so a value that reached one but not the other is caught.
class AttributesPanel : public UiTest {
protected:
  // a and b share y = 300, so their edge crosses (400, 300); the tests click it at (400, 302), far
  // from the three vertices.
  const QPoint a{200, 300}, b{600, 300}, c{400, 600};

  void SetUp() override
  {
    Place({a, b, c});
    SetMode(1);
    Click(Qt::LeftButton, a);
    Click(Qt::LeftButton, b);
    SetMode(2);
    Click(Qt::LeftButton, {900, 100});  // nothing selected
    ActionOf(w, "propertiesAction")->trigger();
    ASSERT_TRUE(Panel().isVisible());
  }

  QWidget& Panel() { return *Child<QWidget>(w, "propertiesPanel"); }
  QString Title() { return Child<QLabel>(Panel(), "attributesTitle")->text(); }
  QTableWidget* Table() { return Child<QTableWidget>(Panel(), "attributeTable"); }
  // The rows as "key=value".
  QStringList Rows()
  {
    QStringList r;
    // item() gives null for a cell that was never filled, so a row needs items in both columns to
    // be read here.
    for (int i = 0; i < Table()->rowCount(); ++i)
      r << Table()->item(i, 0)->text() + "=" + Table()->item(i, 1)->text();
    return r;
  }
  void SetKey(const QString& key, const QString& value)
  {
    Child<QLineEdit>(Panel(), "attributeKey")->setText(key);
    Child<QLineEdit>(Panel(), "attributeValue")->setText(value);
    QTest::mouseClick(Child<QPushButton>(Panel(), "attributeSet"), Qt::LeftButton);
  }
  void RemoveRow(int row)
  {
    // The button's click names no row; the table's selection is what says which one to remove.
    Table()->selectRow(row);
    QTest::mouseClick(Child<QPushButton>(Panel(), "attributeRemove"), Qt::LeftButton);
  }
  void EditValue(int row, const QString& text)
  {
    Table()->item(row, 1)->setText(text);  // as the cell's editor commits it
    QApplication::processEvents();
  }
  std::vector<Attribute> Of(ElementRef ref)
  {
    const Attributes* at = AttributesOf(g(), ref);
    // A null result becomes an empty list, so an element without stored attributes compares like
    // one whose last key was removed.
    return at ? at->items : std::vector<Attribute>{};
  }
  void Undo()
  {
    ActionOf(w, "undoAction")->trigger();
    QApplication::processEvents();
  }
  void Redo()
  {
    ActionOf(w, "redoAction")->trigger();
    QApplication::processEvents();
  }
};

TEST_F(AttributesPanel, ShowsTheSelectedVertexTheClickedEdgeOrTheGraph)
{
  struct Case {
    const char* what;
    std::vector<QPoint> clicks;  // in Select mode, the first without Ctrl
    const char* title;
  };
  const Case cases[] = {
      {"nothing", {{900, 100}}, "Graph"},
      {"one vertex", {b}, "Vertex V1"},
      {"edge line", {{400, 302}}, "Edge E0 (V0 \u2013 V1)"},
      {"two vertices", {a, c}, "Graph"},
      {"edge, then empty space", {{400, 302}, {900, 100}}, "Graph"},
      {"edge, then a vertex", {{400, 302}, c}, "Vertex V2"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    // Clears the selection and the clicked edge left by the case before, so a title cannot be
    // carried over.
    Click(Qt::LeftButton, {900, 100});
    for (size_t k = 0; k < t.clicks.size(); ++k)
      Click(Qt::LeftButton, t.clicks[k], k == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier);
    EXPECT_EQ(Title(), t.title);
  }
  // Renamed, the heading follows.
  Click(Qt::LeftButton, {900, 100});
  Click(Qt::LeftButton, b);
  w.Guard([this] { g().vertices.vertices[1]->label = "hub"; }, "Rename");
  EXPECT_EQ(Title(), "Vertex hub");
}

TEST_F(AttributesPanel, AddChangeAndRemoveAreOneStepEachThatUndo)
{
  struct Case {
    const char* what;
    QPoint click;
    ElementRef subject;
  };
  const Case cases[] = {
      {"vertex", c, {ElementKind::Vertex, 2}},
      {"edge", {400, 302}, {ElementKind::Edge, 0}},
      {"graph", {900, 100}, {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Click(Qt::LeftButton, t.click);
    // The type comes from the text: 2.5 is stored as Double, Mr. Hi as String. New keys go to the
    // end, so weight is row 0 and club row 1 below.
    SetKey("weight", "2.5");
    EXPECT_STREQ(doc.UndoName(), "Add Attribute");
    SetKey("club", "Mr. Hi");
    EXPECT_THAT(Of(t.subject), ElementsAre(Attribute{"weight", AttributeType::Double, "2.5"},
                                           Attribute{"club", AttributeType::String, "Mr. Hi"}));
    EXPECT_EQ(Rows(), QStringList({"weight=2.5", "club=Mr. Hi"}));
    EXPECT_TRUE(Child<QLineEdit>(Panel(), "attributeKey")->text().isEmpty());

    EditValue(0, "4");
    EXPECT_STREQ(doc.UndoName(), "Change Attribute");
    EXPECT_THAT(Of(t.subject), ElementsAre(Attribute{"weight", AttributeType::Double, "4"},
                                           Attribute{"club", AttributeType::String, "Mr. Hi"}));
    RemoveRow(1);
    EXPECT_STREQ(doc.UndoName(), "Remove Attribute");
    EXPECT_EQ(Rows(), QStringList({"weight=4"}));

    // Four steps are on the stack: add weight, add club, change to 4, remove club. The first Undo
    // brings club back, the second restores 2.5, and two Redos return to weight=4 alone.
    Undo();
    EXPECT_EQ(Rows(), QStringList({"weight=4", "club=Mr. Hi"}));
    Undo();
    EXPECT_EQ(Rows(), QStringList({"weight=2.5", "club=Mr. Hi"}));
    Redo();
    Redo();
    EXPECT_THAT(Of(t.subject), ElementsAre(Attribute{"weight", AttributeType::Double, "4"}));
    RemoveRow(0);
    EXPECT_TRUE(Of(t.subject).empty());
    EXPECT_EQ(Table()->rowCount(), 0);
  }
  // Each element kept its own: nothing leaked from one to another.
  EXPECT_TRUE(Of({ElementKind::Vertex, 0}).empty());
  EXPECT_TRUE(Of({ElementKind::Vertex, 1}).empty());
}

TEST_F(AttributesPanel, ARefusedKeyIsSaidAndChangesNothing)
{
  Click(Qt::LeftButton, a);
  for (const char* key : {"label", "x", ""}) {
    SCOPED_TRACE(key);
    errors.clear();
    const char* before = doc.UndoName();
    SetKey(key, "5");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Of({ElementKind::Vertex, 0}).empty());
    // Compares the two pointers, not their characters, which also works when both are null.
    EXPECT_EQ(doc.UndoName(), before);
    EXPECT_EQ(Table()->rowCount(), 0);
  }
}

TEST_F(AttributesPanel, AValueChangedInTheTableOfAnEdgeIsItsWeight)
{
  Click(Qt::LeftButton, {400, 302});
  SetKey("weight", "1");
  EditValue(0, "7.25");
  ASSERT_NE(g().edges.Data(0), nullptr);
  EXPECT_EQ(g().edges.Data(0)->attributes.Number("weight"), 7.25);
  EXPECT_EQ(Rows(), QStringList({"weight=7.25"}));
  // A value that is no number is kept as text.
  EditValue(0, "heavy");
  // The edit works the type out anew, so the key does not stay a number.
  EXPECT_EQ(g().edges.Data(0)->attributes.Find("weight")->type, AttributeType::String);
  EXPECT_EQ(Rows(), QStringList({"weight=heavy"}));
}

}  // namespace

namespace {

TEST_F(AttributesPanel, ShowWeightsDrawsTheWeightsAndFollowsTheAppearance)
{
  Click(Qt::LeftButton, {400, 302});
  SetKey("weight", "12.5");
  QAction* item = ActionOf(w, "showWeightsAction");
  ASSERT_TRUE(item->isCheckable());
  // Where the edge's text goes: right of and below its midpoint.
  const auto area = [this] {
    // Takes 60 by 30 pixels with (400, 300), the middle of the edge, as the top left corner.
    std::vector<QRgb> r;
    for (int y = 300; y < 330; ++y)
      for (int x = 400; x < 460; ++x)
        r.push_back(Pixel(x, y));
    return r;
  };
  // Taken after the weight is set, so the difference found later comes from the toggle and not
  // from adding the key.
  const std::vector<QRgb> before = area();
  item->trigger();
  EXPECT_TRUE(g().appearance.showWeights);
  EXPECT_TRUE(item->isChecked());
  QApplication::processEvents();
  EXPECT_NE(area(), before);
  item->trigger();
  EXPECT_FALSE(g().appearance.showWeights);
  // Changed elsewhere, the item shows it when its menu opens.
  g().appearance.showWeights = true;
  // Sending the signal by hand stands for opening the menu, without a popup that would have to be
  // closed.
  emit Child<QMenu>(w, "viewMenu")->aboutToShow();
  EXPECT_TRUE(item->isChecked());
}

}  // namespace
