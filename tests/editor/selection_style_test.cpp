// The selection's style as the Style window shows and changes it: the
// selected vertices and the edges between them, mixed values, resets and
// named styles.
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "editor/SelectionStyle.h"
#include "model/GraphLib.h"

namespace {

// A path 0-1-2-3 and a chord 0-2; vertices 0, 1 and 2 selected, so edges
// 0-1, 1-2 and 0-2 lie among them and 2-3 does not.
Graph Path()
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 2, 3);
  g.edges.Add("", 0, 2);
  g.selection = {2, 0, 1};
  return g;
}

}  // namespace

TEST(SelectionStyle, EdgesAmongTheSelectionHaveBothEndsSelected)
{
  Graph g = Path();
  EXPECT_EQ(EdgesAmongSelection(g), (std::vector<int32_t>{0, 1, 3}));
  g.selection = {3};
  EXPECT_TRUE(EdgesAmongSelection(g).empty());
  g.selection.clear();
  EXPECT_TRUE(EdgesAmongSelection(g).empty());
}

TEST(SelectionStyle, SharedValuesShowAndDifferentOnesAreMixed)
{
  Graph g = Path();
  SelectionLook l = LookOfSelection(g);
  EXPECT_EQ(l.vertices, 3);
  EXPECT_EQ(l.edges, 3);
  EXPECT_FALSE(l.own);
  EXPECT_FALSE(l.fill.mixed);
  EXPECT_EQ(l.fill.value, g.appearance.vertexFillColor);
  EXPECT_EQ(l.width.value, g.appearance.edgeWidth);
  // An own value equal to the appearance's is not mixed; another one is.
  g.vertices.vertices[0]->EditData().style.fillColor = g.appearance.vertexFillColor;
  g.vertices.vertices[1]->EditData().style.size = 9;
  g.edges.EditData(3).style.dash = EdgeDash::Dotted;
  g.edges.EditData(2).style.color = 0x123456;  // not among the selection
  l = LookOfSelection(g);
  EXPECT_TRUE(l.own);
  EXPECT_FALSE(l.fill.mixed);
  EXPECT_TRUE(l.size.mixed);
  EXPECT_FALSE(l.shape.mixed);
  EXPECT_TRUE(l.dash.mixed);
  EXPECT_FALSE(l.color.mixed);
  g.selection.clear();
  l = LookOfSelection(g);
  EXPECT_FALSE(l.fill.any);
  EXPECT_FALSE(l.color.any);
}

TEST(SelectionStyle, EachFieldGoesToTheSelectionAndTheEdgesAmongIt)
{
  struct Case {
    StyleField field;
    int32_t value;
    StyleCount reached;
  };
  for (const Case& c : {Case{StyleField::Fill, 0x0000FF, {3, 0}}, Case{StyleField::Outline, 0x00FF00, {3, 0}},
                        Case{StyleField::Size, 7, {3, 0}}, Case{StyleField::Shape, 2, {3, 0}},
                        Case{StyleField::EdgeColor, 0xFF0000, {0, 3}}, Case{StyleField::EdgeWidth, 1, {0, 3}},
                        Case{StyleField::EdgeDash, 1, {0, 3}}}) {
    SCOPED_TRACE(static_cast<int>(c.field));
    Graph g = Path();
    const StyleCount n = SetSelectionStyle(g, c.field, c.value);
    EXPECT_EQ(n.vertices, c.reached.vertices);
    EXPECT_EQ(n.edges, c.reached.edges);
    // The unselected vertex and the edge leaving the selection keep none.
    EXPECT_EQ(g.vertices.vertices[3]->Data(), nullptr);
    EXPECT_EQ(g.edges.Data(2), nullptr);
    const SelectionLook l = LookOfSelection(g);
    const Shared<int32_t>* ints[] = {&l.fill, &l.outline, &l.size, nullptr, &l.color, &l.width, nullptr};
    if (const Shared<int32_t>* v = ints[static_cast<int>(c.field)]) {
      EXPECT_FALSE(v->mixed);
      EXPECT_EQ(v->value, c.value);
    } else if (c.field == StyleField::Shape) {
      EXPECT_EQ(l.shape.value, VertexShape::Diamond);
    } else {
      EXPECT_EQ(l.dash.value, EdgeDash::Dashed);
    }
    // Again: nothing changes.
    const StyleCount again = SetSelectionStyle(g, c.field, c.value);
    EXPECT_EQ(again.vertices + again.edges, 0);
  }
}

TEST(SelectionStyle, ResetDropsOwnValuesAndKeepsOtherData)
{
  Graph g = Path();
  SetSelectionStyle(g, StyleField::Size, 4);
  SetSelectionStyle(g, StyleField::EdgeWidth, 2);
  g.vertices.vertices[0]->EditData().pinned = true;
  g.edges.EditData(2).style.width = 3;  // outside the selection
  const StyleCount n = ResetSelectionStyle(g);
  EXPECT_EQ(n.vertices, 3);
  EXPECT_EQ(n.edges, 3);
  EXPECT_FALSE(LookOfSelection(g).own);
  ASSERT_NE(g.vertices.vertices[0]->Data(), nullptr);
  EXPECT_TRUE(g.vertices.vertices[0]->Data()->pinned);
  EXPECT_EQ(g.vertices.vertices[1]->Data(), nullptr);
  ASSERT_NE(g.edges.Data(2), nullptr);
  EXPECT_EQ(g.edges.Data(2)->style.width, 3);
  EXPECT_EQ(StyleOutcome("Reset to appearance", ResetSelectionStyle(g)), "Reset to appearance: no change");
  EXPECT_EQ(StyleOutcome("Style", n), "Style: 3 vertices, 3 edges");
}

TEST(SelectionStyle, NamedStylesKeepWhatTheSelectionSharesAndApplyIt)
{
  Graph g = Path();
  SetSelectionStyle(g, StyleField::Fill, 0x0000FF);
  SetSelectionStyle(g, StyleField::EdgeDash, 2);
  g.vertices.vertices[0]->EditData().style.size = 30;  // the others have none: not shared
  const NamedStyle red = StyleOfSelection(g, "red");
  EXPECT_EQ(red.name, "red");
  EXPECT_EQ(red.vertex, (VertexStyle{0x0000FF, {}, {}, {}}));
  EXPECT_EQ(red.edge, (EdgeStyle{{}, {}, EdgeDash::Dotted}));
  KeepNamedStyle(g, red);
  KeepNamedStyle(g, NamedStyle{"big", VertexStyle{{}, {}, 40, VertexShape::Square}, {}});
  KeepNamedStyle(g, NamedStyle{"red", VertexStyle{0x0000EE, {}, {}, {}}, {}});  // in place of the first
  ASSERT_EQ(g.namedStyles.size(), 2u);
  EXPECT_EQ(g.namedStyles[0].name, "red");
  EXPECT_EQ(g.namedStyles[0].vertex.fillColor, 0x0000EE);

  // Applied to vertices 2 and 3 and the edge between them: its values over theirs.
  g.selection = {3, 2};
  const StyleCount n = ApplyNamedStyle(g, g.namedStyles[1]);
  EXPECT_EQ(n.vertices, 2);
  EXPECT_EQ(n.edges, 0);  // the style has no edge values
  EXPECT_EQ(g.vertices.vertices[2]->Data()->style, (VertexStyle{0x0000FF, {}, 40, VertexShape::Square}));
  EXPECT_EQ(g.vertices.vertices[3]->Data()->style, (VertexStyle{{}, {}, 40, VertexShape::Square}));
  EXPECT_EQ(g.vertices.vertices[1]->Data()->style.size, std::nullopt);
  const StyleCount dotted = ApplyNamedStyle(g, red);
  EXPECT_EQ(dotted.edges, 1);
  EXPECT_EQ(g.edges.Data(2)->style.dash, EdgeDash::Dotted);
}
