// Labels edited where they are drawn: a double click in Select mode, Edit
// Label (Return) and the area's menu open a field over the label; Enter
// renames as one step, Escape or a click elsewhere gives up. Label Selected
// numbers the selection from a pattern.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "UiFixture.h"
#include "paint/LabelPlace.h"

using ::testing::ElementsAre;

namespace {

class LabelEditing : public UiTest {
protected:
  const QPoint a{200, 300}, b{600, 300}, c{400, 600};

  void SetUp() override
  {
    Place({a, b, c});
    SetMode(1);
    Click(Qt::LeftButton, a);
    Click(Qt::LeftButton, b);
    SetMode(2);
    Click(Qt::LeftButton, {900, 100});  // nothing selected
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.dialogs.AskLabelPattern = [this](QWidget*, QString& pattern, int64_t& start) {
      proposedPatterns.emplace_back(pattern, start);
      if (!patternAnswer)
        return false;
      std::tie(pattern, start) = *patternAnswer;
      return true;
    };
  }

  std::optional<std::pair<QString, int64_t>> patternAnswer;
  std::vector<std::pair<QString, int64_t>> proposedPatterns;

  QLineEdit* Editor() { return Child<QLineEdit>(w, "labelEditor"); }
  bool Editing() { return Editor()->isVisible(); }

  // A double click as Qt delivers it: press, release, double click, release.
  void DoubleClick(QPoint p)
  {
    Click(Qt::LeftButton, p);
    const QPointF at(p);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, AreaOf(w)->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(AreaOf(w), &e);
    Release(Qt::LeftButton, p);
  }
  void Type(const QString& text)
  {
    Editor()->selectAll();
    QTest::keyClicks(Editor(), text);
  }
  void Key(Qt::Key key) { QTest::keyClick(Editor(), key); }
  void Redraw()
  {
    w.Guard([this] { scene().Draw(); });
  }
  // The middle of the element's label box, in view pixels.
  QPoint OnLabel(ElementRef ref)
  {
    const Rect box = LabelBox(g(), ref);
    const auto [x, y] = scene().view.ToScreen((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return {static_cast<int>(x), static_cast<int>(y)};
  }
  std::vector<std::string> VertexLabels()
  {
    std::vector<std::string> r;
    for (const VertexPtr& v : g().vertices.vertices)
      r.push_back(v->label);
    return r;
  }
};

TEST_F(LabelEditing, DoubleClickRenamesWhatItHitsAsOneStepThatUndoes)
{
  struct Case {
    const char* what;
    QPoint at;        // where the double click lands
    bool edgeLabels;  // edge labels shown
    ElementRef renamed;
  };
  const Case cases[] = {
      {"vertex disc", {203, 298}, false, {ElementKind::Vertex, 0}},
      {"edge line", {400, 304}, false, {ElementKind::Edge, 0}},
      {"edge label", {}, true, {ElementKind::Edge, 0}},
      {"other vertex", {400, 600}, false, {ElementKind::Vertex, 2}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    g().appearance.showEdgeLabels = t.edgeLabels;
    Redraw();
    const QPoint at = t.at.isNull() ? OnLabel(t.renamed) : t.at;
    const std::string before = LabelOf(g(), t.renamed);
    DoubleClick(at);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(Editor()->text().toStdString(), before);
    EXPECT_TRUE(Editor()->hasFocus());
    Type("new, name");
    EXPECT_EQ(LabelOf(g(), t.renamed), before);  // nothing before Enter
    Key(Qt::Key_Return);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(LabelOf(g(), t.renamed), "new, name");
    ASSERT_NE(doc.UndoName(), nullptr);
    EXPECT_STREQ(doc.UndoName(), "Rename");
    EXPECT_TRUE(doc.IsModified());
    ActionOf(w, "undoAction")->trigger();
    EXPECT_EQ(LabelOf(g(), t.renamed), before);
    ActionOf(w, "redoAction")->trigger();
    EXPECT_EQ(LabelOf(g(), t.renamed), "new, name");
    ActionOf(w, "undoAction")->trigger();
  }
}

TEST_F(LabelEditing, ASpaceTypedWithThePointerOverTheDrawingIsText)
{
  DoubleClick(a);
  ASSERT_TRUE(Editing());
  // The pointer rests over the drawing, where a held space pans.
  QTest::mouseMove(AreaOf(w), {700, 500});
  ASSERT_TRUE(AreaOf(w)->underMouse());
  Type("two words");
  EXPECT_EQ(Editor()->text(), "two words");
  Key(Qt::Key_Return);
  EXPECT_EQ(g().vertices.vertices[0]->label, "two words");
}

TEST_F(LabelEditing, AnEdgeLabelIsFoundOnlyWhereItIsShown)
{
  // Off the line, on the spot where the label is drawn when shown.
  const QPoint spot = OnLabel({ElementKind::Edge, 0});
  ASSERT_GT(spot.y() - b.y(), 8);
  g().appearance.showEdgeLabels = false;
  Redraw();
  DoubleClick(spot);
  EXPECT_FALSE(Editing());
  // Nor anywhere far from everything.
  DoubleClick({900, 700});
  EXPECT_FALSE(Editing());
}

TEST_F(LabelEditing, EscapeOrAClickElsewhereGivesUp)
{
  struct Case {
    const char* what;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"Escape", [this] { Key(Qt::Key_Escape); }},
      {"click elsewhere",
       [this] {
         QTest::mouseClick(AreaOf(w), Qt::LeftButton, {}, {900, 100});
       }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    DoubleClick(a);
    ASSERT_TRUE(Editing());
    const char* undoBefore = doc.UndoName();  // the click's "Select"
    const bool canRedo = doc.history().CanRedo();
    Type("never");
    t.leave();
    EXPECT_FALSE(Editing());
    EXPECT_THAT(VertexLabels(), ElementsAre("V0", "V1", "V2"));
    EXPECT_EQ(doc.UndoName(), undoBefore);
    EXPECT_EQ(doc.history().CanRedo(), canRedo);
  }
  // Escape was the field's: it did not empty the selection as the window's key does.
  DoubleClick(a);
  ASSERT_THAT(g().selection, ElementsAre(0));
  Key(Qt::Key_Escape);
  EXPECT_THAT(g().selection, ElementsAre(0));
}

TEST_F(LabelEditing, ReturnEditsTheSingleSelectedVertexOnly)
{
  // Two selected: nothing to edit.
  // The keys of the drawing area, which a click there gives the focus.
  AreaOf(w)->setFocus(Qt::MouseFocusReason);
  g().selection = {0, 1};
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_FALSE(Editing());
  g().selection = {1};
  QTest::keyClick(&w, Qt::Key_Return);
  ASSERT_TRUE(Editing());
  EXPECT_EQ(Editor()->text(), "V1");
  Type("b");
  // The Return that commits is the field's, not a second Edit Label.
  Key(Qt::Key_Return);
  EXPECT_FALSE(Editing());
  EXPECT_THAT(VertexLabels(), ElementsAre("V0", "b", "V2"));
  EXPECT_STREQ(doc.UndoName(), "Rename");
}

TEST_F(LabelEditing, ReturnInAFieldOfAToolWindowStaysTheFields)
{
  g().selection = {1};
  ActionOf(w, "propertiesAction")->trigger();
  QWidget& properties = *Child<QWidget>(w, "propertiesPanel");
  ASSERT_TRUE(properties.isVisible());
  auto* field = Child<QLineEdit>(properties, "positionLeft");
  // Clicked into, as the user does: the tool window active, the field focused.
  QApplication::setActiveWindow(&properties);
  QTest::mouseClick(field, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->selectAll();
  QTest::keyClicks(field, "123");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(Editing());
  EXPECT_EQ(g().vertices.vertices[1]->x, 123.0);
}

TEST_F(LabelEditing, TheFieldShowsTheLabelWhileLabelsAreHidden)
{
  ASSERT_FALSE(g().appearance.showVertexLabels);
  g().selection = {2};
  ActionOf(w, "editLabelAction")->trigger();
  ASSERT_TRUE(Editing());
  EXPECT_EQ(Editor()->text(), "V2");
  // Over the place of the label: right of the disc, at its top.
  const Rect box = LabelBox(g(), {ElementKind::Vertex, 2});
  const auto [x, y] = scene().view.ToScreen(box.left, box.top);
  EXPECT_EQ(Editor()->geometry().topLeft(), QPoint(static_cast<int>(x), static_cast<int>(y)));
}

TEST_F(LabelEditing, RefusedTextIsSaidAndKeptForMending)
{
  for (const QString& bad : {QString(""), QString("two\nlines")}) {
    SCOPED_TRACE(bad.toStdString());
    errors.clear();
    DoubleClick(b);
    ASSERT_TRUE(Editing());
    Editor()->setText(bad);  // a pasted line break reaches the field so
    Key(Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Editing());
    EXPECT_EQ(Editor()->text(), bad);
    EXPECT_THAT(VertexLabels(), ElementsAre("V0", "V1", "V2"));
    Type("fine");
    Key(Qt::Key_Return);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(g().vertices.vertices[1]->label, "fine");
    ActionOf(w, "undoAction")->trigger();
  }
}

TEST_F(LabelEditing, TheAreaMenuEditsTheElementItWasOpenedOn)
{
  struct Case {
    const char* what;
    QPoint at;
    ElementRef edited;
  };
  const Case cases[] = {
      {"edge", {400, 302}, {ElementKind::Edge, 0}},
      {"vertex beside a selected one", c, {ElementKind::Vertex, 2}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    g().selection = {0};
    Press(Qt::RightButton, t.at);
    QContextMenuEvent e(QContextMenuEvent::Mouse, t.at, AreaOf(w)->mapToGlobal(t.at));
    QApplication::sendEvent(AreaOf(w), &e);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* item = ActionOf(w, "editLabelAction");
    ASSERT_TRUE(menu->actions().contains(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    ASSERT_TRUE(Editing());
    EXPECT_EQ(Editor()->text().toStdString(), LabelOf(g(), t.edited));
    Type("picked");
    Key(Qt::Key_Return);
    EXPECT_EQ(LabelOf(g(), t.edited), "picked");
  }
  // The menu gone, Edit Label is for the selection again.
  g().selection = {1};
  ActionOf(w, "editLabelAction")->trigger();
  ASSERT_TRUE(Editing());
  EXPECT_EQ(Editor()->text(), "V1");
}

TEST_F(LabelEditing, DoubleClickEditsOnlyInSelectMode)
{
  for (const int mode : {0, 1}) {
    SetMode(mode);
    const int32_t n = g().vertices.size();
    DoubleClick({800, 500});
    EXPECT_FALSE(Editing()) << "mode " << mode;
    while (g().vertices.size() > n)
      doc.Undo();
  }
}

TEST_F(LabelEditing, LabelSelectedNumbersTheSelectionInItsOrderAsOneStep)
{
  g().selection = {2, 0};
  patternAnswer = {{"v{i}", 1}};
  ActionOf(w, "labelSelectedAction")->trigger();
  EXPECT_THAT(VertexLabels(), ElementsAre("v2", "V1", "v1"));
  EXPECT_STREQ(doc.UndoName(), "Label Selected\u2026");
  ActionOf(w, "undoAction")->trigger();
  EXPECT_THAT(VertexLabels(), ElementsAre("V0", "V1", "V2"));
  ActionOf(w, "redoAction")->trigger();
  EXPECT_THAT(VertexLabels(), ElementsAre("v2", "V1", "v1"));

  // The dialog proposes what was given last; Cancel changes nothing.
  g().selection = {1, 2, 0};
  patternAnswer.reset();
  ActionOf(w, "labelSelectedAction")->trigger();
  ASSERT_EQ(proposedPatterns.size(), 2u);
  EXPECT_EQ(proposedPatterns[0], std::pair(QString("v{i}"), int64_t{1}));
  EXPECT_EQ(proposedPatterns[1], std::pair(QString("v{i}"), int64_t{1}));
  EXPECT_THAT(VertexLabels(), ElementsAre("v2", "V1", "v1"));

  // A refused pattern is said and changes nothing.
  patternAnswer = {{"", 5}};
  ActionOf(w, "labelSelectedAction")->trigger();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_THAT(VertexLabels(), ElementsAre("v2", "V1", "v1"));

  patternAnswer = {{"x{i}", 0}};
  ActionOf(w, "labelSelectedAction")->trigger();
  EXPECT_THAT(VertexLabels(), ElementsAre("x2", "x0", "x1"));

  // Nothing selected: no dialog.
  g().selection.clear();
  ActionOf(w, "labelSelectedAction")->trigger();
  EXPECT_EQ(proposedPatterns.size(), 4u);
}

}  // namespace
