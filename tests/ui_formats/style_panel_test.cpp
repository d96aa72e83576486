// The "Style" window: the selection's values ("(mixed)" where they differ),
// each change given to the selected vertices or the edges between them as one
// undo step, "Reset to appearance", and named styles saved and applied.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "FeaturesFixture.h"
#include "model/ElementLook.h"
#include "ui/Colors.h"
#include "ui/FieldMark.h"
#include "ui/StylePanel.h"

namespace {

// A path 0-1-2-3 with a chord 0-2; vertex 0 red, vertex 1 a square of size 20,
// the chord dotted; vertices 0, 1 and 2 selected (edges 0-1, 1-2, 0-2 between them).
Graph Mixed()
{
  Graph g = Points({{100, 100}, {200, 100}, {300, 100}, {400, 200}});
  // Edge indexes follow the order of adding: 0 is 0-1, 1 is 1-2, 2 is 2-3 and 3 is the chord 0-2.
  // The tests address edges by these numbers, and edge 2 is the one with an end outside the
  // selection.
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 2, 3);
  g.edges.Add("", 0, 2);
  g.vertices.vertices[0]->EditData().style.fillColor = 0x000000FF;
  // The empty braces give vertex 1 no colours of its own, so it takes the appearance's. With
  // vertex 0 red the fill is therefore mixed, while the outline is shared by all three.
  g.vertices.vertices[1]->EditData().style = VertexStyle{{}, {}, 20, VertexShape::Square};
  g.edges.EditData(3).style.dash = EdgeDash::Dotted;
  g.selection = {0, 1, 2};
  return g;
}

// Opens the panel on the Mixed() graph and replaces the colour dialog by a queue. A test pushes a
// colour before it clicks a colour button; with an empty queue the dialog counts as cancelled.
class Style : public Features {
public:
  Style()
  {
    w.dialogs.ChooseColor = [this](QWidget*, int32_t& color) {
      // On entry color holds what the panel proposes, and on a true return it holds the answer, so
      // the proposal must be recorded before it is overwritten.
      proposed.push_back(color);
      if (colors.empty())
        return false;
      color = colors.front();
      colors.pop_front();
      return true;
    };
    Use(Mixed());
    Item("styleAction")->trigger();
  }
  template <class T>
  T* Control(const char* name)
  {
    return Child<T>(w, name);
  }
  QString Shown(const char* name) { return Control<QPushButton>(name)->text(); }
  // One text for the looks of the whole graph, vertices first and then edges, to compare states
  // before and after a step. LookOf is given the appearance too, so an element without data of its
  // own still has an entry.
  std::string Styles()
  {
    std::string s;
    for (const VertexPtr& v : g().vertices.vertices) {
      const VertexLook l = LookOf(g().appearance, *v);
      s +=
          std::to_string(l.fill) + "/" + std::to_string(l.size) + "/" + std::to_string(static_cast<int>(l.shape)) + " ";
    }
    for (int32_t k = 0; k < g().edges.size(); ++k) {
      const EdgeLook l = LookOf(g().appearance, g().edges, k);
      s += std::to_string(l.color) + "/" + std::to_string(l.width) + "/" + std::to_string(static_cast<int>(l.dash)) +
           " ";
    }
    return s;
  }
  // Undo gives the state before, redo the one after, and the step's name shows.
  void OneStep(const std::string& before, const std::string& after, const QString& name)
  {
    // Strips the mnemonic mark and the shortcut after the tab: a text such as "&Undo
    // Style\tCtrl+Z" becomes "Undo Style".
    EXPECT_EQ(UndoText().remove('&').section('\t', 0, 0), "Undo " + name);
    Undo();
    EXPECT_EQ(Styles(), before);
    // The step ends redone, so a caller can go on from the changed graph.
    Item("redoAction")->trigger();
    EXPECT_EQ(Styles(), after);
  }
  std::deque<int32_t> colors;     // answers of the colour dialog
  std::vector<int32_t> proposed;  // what it proposed
};

}  // namespace

TEST_F(Style, ShowsSharedValuesAndMixedOnes)
{
  QWidget* panel = Child<QWidget>(w, "stylePanel");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowTitle(), "Style");
  EXPECT_EQ(Item("styleAction")->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_EQ(Control<QLabel>("styleSummary")->text(), "3 vertices, 3 edges between them");
  EXPECT_EQ(Shown("styleFill"), StylePanel::Mixed);
  EXPECT_EQ(Shown("styleOutline"), FromBGR(g().appearance.vertexOutlineColor).name());
  // Read as text, because the value of a spin box is a number and cannot say that the sizes
  // differ.
  EXPECT_EQ(Control<QSpinBox>("styleSize")->text(), StylePanel::Mixed);
  // With index -1 a combo box has no current item and shows its placeholder text instead.
  EXPECT_EQ(Control<QComboBox>("styleShape")->currentIndex(), -1);
  EXPECT_EQ(Control<QComboBox>("styleShape")->placeholderText(), StylePanel::Mixed);
  EXPECT_EQ(Control<QSpinBox>("styleEdgeWidth")->value(), g().appearance.edgeWidth);
  EXPECT_EQ(Control<QComboBox>("styleEdgeDash")->currentIndex(), -1);
  EXPECT_TRUE(Control<QPushButton>("styleReset")->isEnabled());
  // Two plain vertices: the appearance's values, nothing to reset; no edge between them.
  w.Guard([this] {
    // The change is made inside w.Guard, and the panel shows the new selection as soon as that
    // call returns.
    g().selection = {2, 0};
    g().vertices.vertices[0]->ClearData();
  });
  EXPECT_EQ(Shown("styleFill"), FromBGR(g().appearance.vertexFillColor).name());
  EXPECT_EQ(Control<QSpinBox>("styleSize")->value(), g().appearance.vertexSize);
  EXPECT_EQ(Control<QComboBox>("styleShape")->currentText(), "Circle");
  EXPECT_EQ(Control<QComboBox>("styleEdgeDash")->currentText(), "Dotted");  // the chord between them
  // Neither vertex has values of its own now, but the dotted chord between them does, and that
  // alone keeps the button enabled until its data is cleared below.
  EXPECT_TRUE(Control<QPushButton>("styleReset")->isEnabled());
  w.Guard([this] { g().edges.ClearData(3); });
  EXPECT_EQ(Control<QComboBox>("styleEdgeDash")->currentText(), "Solid");
  EXPECT_FALSE(Control<QPushButton>("styleReset")->isEnabled());
  w.Guard([this] { g().selection = {3}; });
  // Edge 2-3 has only one end in the selection, so it does not count and the edge controls are
  // disabled.
  EXPECT_EQ(Control<QLabel>("styleSummary")->text(), "1 vertices, 0 edges between them");
  EXPECT_FALSE(Control<QSpinBox>("styleEdgeWidth")->isEnabled());
  w.Guard([this] { g().selection.clear(); });
  EXPECT_EQ(Control<QLabel>("styleSummary")->text(), "Nothing selected");
  EXPECT_FALSE(Control<QPushButton>("styleFill")->isEnabled());
}

TEST_F(Style, EachChangeGoesToTheWholeSelectionAsOneStep)
{
  // change works a control as a user would; took looks at an element of the selection that had no
  // own value for that property in Mixed(), such as vertex 1 for the fill, so a change that missed
  // it is noticed.
  struct Case {
    const char* what;
    std::function<void(Style&)> change;
    std::function<bool(const Graph&)> took;
  };
  const Case cases[] = {
      {"fill",
       [](Style& t) {
         // The answer must be queued before the click, because the dialog is asked during it.
         t.colors.push_back(0x00008800);
         QTest::mouseClick(t.Control<QPushButton>("styleFill"), Qt::LeftButton);
       },
       [](const Graph& g) { return LookOf(g.appearance, *g.vertices.vertices[1]).fill == 0x00008800; }},
      {"size", [](Style& t) { t.Control<QSpinBox>("styleSize")->setValue(33); },
       [](const Graph& g) { return LookOf(g.appearance, *g.vertices.vertices[0]).size == 33; }},
      {"shape",
       [](Style& t) {
         QComboBox* c = t.Control<QComboBox>("styleShape");
         c->setCurrentIndex(2);
         // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the
         // user, so the test emits it.
         emit c->activated(2);
       },
       [](const Graph& g) { return LookOf(g.appearance, *g.vertices.vertices[2]).shape == VertexShape::Diamond; }},
      {"edge colour",
       [](Style& t) {
         t.colors.push_back(0x00FF00FF);
         QTest::mouseClick(t.Control<QPushButton>("styleEdgeColor"), Qt::LeftButton);
       },
       [](const Graph& g) { return LookOf(g.appearance, g.edges, 3).color == 0x00FF00FF; }},
      {"edge width", [](Style& t) { t.Control<QSpinBox>("styleEdgeWidth")->setValue(2); },
       [](const Graph& g) { return LookOf(g.appearance, g.edges, 0).width == 2; }},
      {"dash",
       [](Style& t) {
         QComboBox* c = t.Control<QComboBox>("styleEdgeDash");
         c->setCurrentIndex(1);
         emit c->activated(1);
       },
       [](const Graph& g) { return LookOf(g.appearance, g.edges, 1).dash == EdgeDash::Dashed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew in each round: OneStep leaves the change in place, so the cases build on one
    // another.
    const std::string before = Styles();
    c.change(*this);
    EXPECT_TRUE(c.took(g()));
    // The vertex and the edge outside the selection keep the appearance.
    EXPECT_EQ(g().vertices.vertices[3]->Data(), nullptr);
    // Edge 2 joins vertices 2 and 3; one selected end is not enough for it to be given a style.
    EXPECT_EQ(g().edges.Data(2), nullptr);
    EXPECT_TRUE(doc.IsModified());
    OneStep(before, Styles(), "Style");
  }
  // A colour dialog given up changes nothing.
  const std::string before = Styles();
  // The fill and edge colour cases have used up both queued answers, so ChooseColor returns false
  // here.
  QTest::mouseClick(Control<QPushButton>("styleOutline"), Qt::LeftButton);
  EXPECT_EQ(proposed.back(), g().appearance.vertexOutlineColor);
  EXPECT_EQ(Styles(), before);
}

TEST_F(Style, ResetToAppearanceDropsTheOwnValues)
{
  const std::string before = Styles();
  QTest::mouseClick(Control<QPushButton>("styleReset"), Qt::LeftButton);
  for (int32_t i : {0, 1, 2})
    EXPECT_EQ(g().vertices.vertices[static_cast<size_t>(i)]->Data(), nullptr) << i;
  EXPECT_EQ(g().edges.Data(3), nullptr);
  EXPECT_EQ(Shown("styleFill"), FromBGR(g().appearance.vertexFillColor).name());
  // Only elements that had own values are counted: vertices 0 and 1 of the three selected, and the
  // chord of the three edges.
  EXPECT_EQ(StatusResult(), "Reset to appearance: 2 vertices, 1 edge");
  OneStep(before, Styles(), "Reset to appearance");
}

TEST_F(Style, NamedStylesAreSavedFromTheSelectionAndApplied)
{
  // Vertices 0 and 2 share a size and a shape of their own.
  w.Guard([this] {
    // The whole style is replaced, so vertex 0 loses its red fill as well and the two vertices
    // agree in every value.
    for (int32_t i : {0, 2})
      g().vertices.vertices[static_cast<size_t>(i)]->EditData().style =
          VertexStyle{{}, 0x00112233, 15, VertexShape::Diamond};
    g().selection = {0, 2};
  });
  QLineEdit* name = Control<QLineEdit>("styleName");
  // No name: the field says so and nothing is kept.
  QTest::mouseClick(Control<QPushButton>("styleSave"), Qt::LeftButton);
  EXPECT_TRUE(IsMarked(*name));
  EXPECT_TRUE(g().namedStyles.empty());
  QTest::keyClicks(name, "hub");
  // Return in the name field saves just as the button does.
  QTest::keyClick(name, Qt::Key_Return);
  ASSERT_EQ(g().namedStyles.size(), 1u);
  EXPECT_EQ(g().namedStyles[0].name, "hub");
  // Values that are not set stay unset in the saved style; the appearance's present ones are not
  // written into it.
  EXPECT_EQ(g().namedStyles[0].vertex, (VertexStyle{{}, 0x00112233, 15, VertexShape::Diamond}));
  EXPECT_EQ(g().namedStyles[0].edge, (EdgeStyle{{}, {}, EdgeDash::Dotted}));  // the chord, the one edge between them
  EXPECT_EQ(Control<QComboBox>("styleNames")->currentText(), "hub");
  EXPECT_EQ(UndoText().remove('&').section('\t', 0, 0), "Undo Save Style");
  // Applied to vertex 3 alone.
  w.Guard([this] { g().selection = {3}; });
  const std::string before = Styles();
  QTest::mouseClick(Control<QPushButton>("styleApply"), Qt::LeftButton);
  EXPECT_EQ(g().vertices.vertices[3]->Data()->style, g().namedStyles[0].vertex);
  OneStep(before, Styles(), "Apply Style");
  // Undoing the save takes the name away again.
  Undo();
  // The undo above took back "Apply Style". Selection changes may lie between it and the save, so
  // this goes back until the save is next, at most three steps, and the undo after the loop
  // removes the name.
  for (int i = 0; i < 3 && UndoText().remove('&').section('\t', 0, 0) != "Undo Save Style"; ++i)
    Undo();
  Undo();
  EXPECT_TRUE(g().namedStyles.empty());
  EXPECT_EQ(Control<QComboBox>("styleNames")->count(), 0);
  EXPECT_FALSE(Control<QPushButton>("styleApply")->isEnabled());
}
