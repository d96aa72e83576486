// Attributes as the user edits them: their types, the keys refused, and an
// element left without data giving it up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GraphFixtures.h"
#include "base/Errors.h"
#include "model/AttributeEdit.h"

namespace {

// Edge 0 joins vertices 0 and 1, edge 1 joins 1 and 2. The ends are passed as vertices rather than
// indices, so each is looked up again in the graph's own list.
Graph Path3()
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  return g;
}

}  // namespace

// A new key gets the narrowest type the text fits: 2147483647 is the largest Int, so 2147483648
// becomes Long, and twenty nines, too big for Long, become Double. An existing type wins while the
// text still reads as it, so "7" stays String, Double or Float. When it no longer fits, the text
// is typed afresh: "7.5" under Int gives Double, "yes" under Boolean gives String.
TEST(AttributeEdit, ANewValueIsTypedByWhatItReadsAsAndAnOldKeyKeepsItsTypeWhileItFits)
{
  using T = AttributeType;
  struct Case {
    const char* value;
    std::optional<T> old;  // the key's type before; none for a new key
    T type;
  };
  const Case cases[] = {
      {"3", {}, T::Int},
      {"-2147483648", {}, T::Int},
      {"2147483648", {}, T::Long},
      {"99999999999999999999", {}, T::Double},
      {"2.5", {}, T::Double},
      {"1e3", {}, T::Double},
      {" 2.5", {}, T::String},
      {"+1", {}, T::String},
      {"inf", {}, T::String},
      {"Mr. Hi", {}, T::String},
      {"true", {}, T::String},
      {"", {}, T::String},
      {"7", T::String, T::String},
      {"7", T::Double, T::Double},
      {"7", T::Float, T::Float},
      {"7", T::Long, T::Long},
      {"7.5", T::Int, T::Double},
      {"4294967296", T::Int, T::Long},
      {"false", T::Boolean, T::Boolean},
      {"yes", T::Boolean, T::String},
      {"seven", T::Double, T::String},
  };
  for (const Case& c : cases) {
    // The String fallback merely lets the object be built; rows without an old type pass a null
    // pointer below, so it never counts as one. The old value "x" is no number, yet "7" keeps
    // Double, so the old type decides and not the old value.
    const Attribute old{"k", c.old.value_or(T::String), "x"};
    EXPECT_EQ(TypeFor(c.value, c.old ? &old : nullptr), c.type) << "\"" << c.value << "\"";
  }
}

// The refused names depend on the kind of element: "x" is refused on a vertex but allowed on an
// edge, and "label" is allowed on the graph itself. The empty key is refused for the three kinds.
TEST(AttributeEdit, KeysThatNameTheElementsOwnAreRefused)
{
  struct Case {
    ElementRef ref;
    const char* key;
    bool refused;
  };
  const Case cases[] = {
      {{ElementKind::Vertex, 0}, "", true},
      {{ElementKind::Vertex, 0}, "label", true},
      {{ElementKind::Vertex, 0}, "x", true},
      {{ElementKind::Vertex, 0}, "y", true},
      {{ElementKind::Vertex, 0}, "pinned", true},
      {{ElementKind::Vertex, 0}, "club", false},
      {{ElementKind::Edge, 0}, "label", true},
      {{ElementKind::Edge, 0}, "x", false},
      {{ElementKind::Edge, 0}, "weight", false},
      {{ElementKind::Edge, 0}, "", true},
      {{}, "label", false},
      {{}, "", true},
  };
  for (const Case& c : cases) {
    // A fresh graph for each row keeps an attribute set by an earlier row from answering the
    // lookup of a later one.
    Graph h = Path3();
    const auto why = KeyRefusal(h, c.ref, c.key);
    EXPECT_EQ(why.has_value(), c.refused) << c.key;
    if (c.refused)
      EXPECT_THROW(SetAttribute(h, c.ref, c.key, "1"), Exception) << c.key;
    else
      SetAttribute(h, c.ref, c.key, "1");
    const Attributes* a = AttributesOf(h, c.ref);
    // An element without data has no attribute list, so the pointer is tested before the search. A
    // refused key must leave nothing behind, even though the setter threw.
    EXPECT_EQ(a != nullptr && a->Find(c.key) != nullptr, !c.refused) << c.key;
  }
}

TEST(AttributeEdit, SetChangesInPlaceAndRemoveGivesUpEmptyData)
{
  Graph g = Path3();
  // A default ElementRef stands for the graph, whose attributes lie in g.attributes rather than in
  // per-element data.
  const ElementRef edge{ElementKind::Edge, 1}, vertex{ElementKind::Vertex, 2}, graph{};
  SetAttribute(g, edge, "weight", "2.5");
  SetAttribute(g, edge, "colour", "red");
  // On a new key "4" would read as Int. The key is already Double, so it stays Double, and it
  // keeps its place before "colour".
  SetAttribute(g, edge, "weight", "4");
  ASSERT_NE(g.edges.Data(1), nullptr);
  EXPECT_EQ(g.edges.Data(0), nullptr);
  EXPECT_THAT(g.edges.Data(1)->attributes.items,
              ::testing::ElementsAre(Attribute{"weight", AttributeType::Double, "4"},
                                     Attribute{"colour", AttributeType::String, "red"}));
  SetAttribute(g, vertex, "club", "Officer");
  SetAttribute(g, graph, "name", "path");
  EXPECT_EQ(g.attributes.items, (std::vector<Attribute>{{"name", AttributeType::String, "path"}}));

  EXPECT_FALSE(RemoveAttribute(g, edge, "nothing"));
  EXPECT_FALSE(RemoveAttribute(g, {ElementKind::Edge, 0}, "weight"));
  EXPECT_EQ(g.edges.Data(0), nullptr);  // asking made no data
  EXPECT_TRUE(RemoveAttribute(g, edge, "weight"));
  // This was the edge's last attribute and it has no style, so its data is empty and reads as null
  // again.
  EXPECT_TRUE(RemoveAttribute(g, edge, "colour"));
  EXPECT_EQ(g.edges.Data(1), nullptr);
  EXPECT_TRUE(RemoveAttribute(g, vertex, "club"));
  EXPECT_EQ(g.vertices.vertices[2]->Data(), nullptr);
  // Styled, a vertex keeps its data when its last attribute goes.
  SetAttribute(g, vertex, "club", "Officer");
  // The flag lies in the same data as the attributes but is not one of them, so removing "club"
  // below leaves the data non-empty.
  g.vertices.vertices[2]->EditData().pinned = true;
  EXPECT_TRUE(RemoveAttribute(g, vertex, "club"));
  ASSERT_NE(g.vertices.vertices[2]->Data(), nullptr);
  EXPECT_TRUE(g.vertices.vertices[2]->Data()->pinned);
  EXPECT_TRUE(RemoveAttribute(g, graph, "name"));
  EXPECT_TRUE(g.attributes.empty());
  // Elements that are not there: nothing happens.
  SetAttribute(g, {ElementKind::Edge, 5}, "w", "1");
  EXPECT_EQ(AttributesOf(g, {ElementKind::Edge, 5}), nullptr);
}
