// Per-element data: the attribute list, the accessors, and data that stays with
// its element through every editing operation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "GraphFixtures.h"
#include "model/Attributes.h"
#include "model/GraphLib.h"
#include "model/Weight.h"

// The list keeps the order in which keys were first set. Setting a known key overwrites type and
// value where it stands, so after four calls there are three items and "b" is still first, now
// Long 7.
TEST(Attributes, SetReplacesInPlaceAndRemoveKeepsOrder)
{
  Attributes a;
  a.Set("b", AttributeType::Int, "1");
  a.Set("a", AttributeType::String, "x");
  a.Set("c", AttributeType::Double, "2.5");
  a.Set("b", AttributeType::Long, "7");  // replaced where it stands
  ASSERT_EQ(a.items.size(), 3u);
  EXPECT_EQ(a.items[0], (Attribute{"b", AttributeType::Long, "7"}));
  EXPECT_EQ(a.items[1].key, "a");
  ASSERT_NE(a.Find("c"), nullptr);
  EXPECT_EQ(a.Find("c")->value, "2.5");
  EXPECT_EQ(a.Find("d"), nullptr);
  EXPECT_FALSE(a.Remove("d"));
  EXPECT_TRUE(a.Remove("b"));
  EXPECT_EQ(a.Find("b"), nullptr);
  // Removing the first item closes the gap without reordering: "a" and "c" move up one place each.
  ASSERT_EQ(a.items.size(), 2u);
  EXPECT_EQ(a.items[0].key, "a");
  EXPECT_EQ(a.items[1].key, "c");
  EXPECT_FALSE(a.empty());
  a.Remove("a");
  a.Remove("c");
  EXPECT_TRUE(a.empty());
}

// The whole text must be one finite decimal number. Blanks around it and a single leading plus are
// accepted; trailing characters, hexadecimal, a second sign or a second number are not. "1e999" is
// well formed but exceeds the range of a double, so it gives no value rather than infinity.
TEST(Attributes, NumberParsesFiniteValuesOnly)
{
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"2.5", 2.5},
      {" 3 ", 3.0},
      {"-1e3", -1000.0},
      {"+4", 4.0},
      {"0", 0.0},
      {".5", 0.5},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"1.5x", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1e999", std::nullopt},
      {"0x10", std::nullopt},
      {"++1", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, want] : cases) {
    Attributes a;
    // The attribute is stored as String in each case, so Number must go by the text and not by the
    // declared type.
    a.Set("w", AttributeType::String, text);
    EXPECT_EQ(a.Number("w"), want) << '"' << text << '"';
    EXPECT_EQ(ParseNumber(text), want) << '"' << text << '"';
  }
  // A missing key gives the same answer as an unreadable value, so callers can't tell the two
  // apart from the result.
  EXPECT_EQ(Attributes().Number("w"), std::nullopt);
}

// Each lambda sets a single field, which alone must make the data count as non-empty. What matters
// is that a value is present, not what it is: colour 0, a Circle shape, a Solid dash and an
// attribute with an empty value still count.
TEST(ElementData, EmptyMeansNothingSet)
{
  EXPECT_TRUE(VertexData().empty());
  EXPECT_TRUE(EdgeData().empty());
  std::vector<std::function<void(VertexData&)>> vertexSets = {
      [](VertexData& d) { d.pinned = true; },
      [](VertexData& d) { d.style.fillColor = 0; },
      [](VertexData& d) { d.style.outlineColor = 0xFF; },
      [](VertexData& d) { d.style.size = 3; },
      [](VertexData& d) { d.style.shape = VertexShape::Circle; },
      [](VertexData& d) { d.attributes.Set("k", AttributeType::String, ""); },
  };
  for (size_t i = 0; i < vertexSets.size(); ++i) {
    VertexData d;
    vertexSets[i](d);
    EXPECT_FALSE(d.empty()) << i;
    // Equality has to take in the same field; otherwise data differing in that field alone would
    // compare equal to none.
    EXPECT_NE(d, VertexData()) << i;
  }
  std::vector<std::function<void(EdgeData&)>> edgeSets = {
      [](EdgeData& d) { d.style.color = 0; },
      [](EdgeData& d) { d.style.width = 1; },
      [](EdgeData& d) { d.style.dash = EdgeDash::Solid; },
      [](EdgeData& d) { d.attributes.Set("weight", AttributeType::Double, "1"); },
  };
  for (size_t i = 0; i < edgeSets.size(); ++i) {
    EdgeData d;
    edgeSets[i](d);
    EXPECT_FALSE(d.empty()) << i;
    EXPECT_NE(d, EdgeData()) << i;
  }
}

// EditData creates the record on demand, while Data returns null as long as nothing is set in it.
// Readers therefore test one pointer and need not ask whether an empty record exists.
TEST(ElementData, VertexDataIsCreatedOnEditAndCopiedDeeply)
{
  Vertex v(1, 2);
  EXPECT_EQ(v.Data(), nullptr);
  v.EditData();
  EXPECT_EQ(v.Data(), nullptr);  // created but empty reads as none
  v.EditData().style.fillColor = 0x123456;
  ASSERT_NE(v.Data(), nullptr);
  EXPECT_EQ(v.Data()->style.fillColor, 0x123456);

  // The copy and the clone are each changed in a different field, and the original must show
  // neither change: its fill stays 0x123456 and it stays unpinned.
  Vertex copy = v;
  VertexPtr cloned = v.clone();
  copy.EditData().style.fillColor = 1;
  cloned->EditData().pinned = true;
  EXPECT_EQ(v.Data()->style.fillColor, 0x123456);
  EXPECT_FALSE(v.Data()->pinned);
  EXPECT_EQ(cloned->Data()->style.fillColor, 0x123456);
  EXPECT_TRUE(cloned->Data()->pinned);

  Vertex assigned;
  assigned = v;
  EXPECT_EQ(*assigned.Data(), *v.Data());
  // Assigning a vertex without data must drop what the target held, not merge the two.
  assigned = Vertex();
  EXPECT_EQ(assigned.Data(), nullptr);
  v.ClearData();
  EXPECT_EQ(v.Data(), nullptr);
  EXPECT_EQ(copy.Data()->style.fillColor, 1);
}

// Edge data lies in a list beside the edges, indexed by edge number. That list stays empty until
// the first EditData, so a graph without styles or attributes pays nothing for it.
TEST(ElementData, EdgeDataSitsAlongsideAndCostsNothingUntilUsed)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  for (int i = 0; i < 3; ++i)
    g.edges.Add("", i % 3, (i + 1) % 3);
  EXPECT_FALSE(g.edges.HasAnyData());
  EXPECT_TRUE(g.edges.data.empty());
  for (int32_t k = 0; k < 3; ++k)
    EXPECT_EQ(g.edges.Data(k), nullptr);

  g.edges.EditData(1).style.width = 4;
  EXPECT_TRUE(g.edges.HasAnyData());
  EXPECT_EQ(g.edges.Data(0), nullptr);
  ASSERT_NE(g.edges.Data(1), nullptr);
  EXPECT_EQ(g.edges.Data(1)->style.width, 4);
  EXPECT_EQ(g.edges.Data(2), nullptr);
  // The list of data may be shorter than the list of edges, so reading edge 3 has to give null
  // instead of running past the end.
  g.edges.Add("", 0, 2);  // a new edge has none
  EXPECT_EQ(g.edges.Data(3), nullptr);

  EdgeList copy = g.edges;
  copy.EditData(1).style.width = 9;
  EXPECT_EQ(g.edges.Data(1)->style.width, 4);

  g.edges.ClearData(0);  // clearing an edge without data changes nothing
  EXPECT_EQ(g.edges.Data(1)->style.width, 4);
  // The list has four edges, so 7 names none; clearing it must be harmless.
  g.edges.ClearData(7);
  g.edges.ClearData(1);
  EXPECT_EQ(g.edges.Data(1), nullptr);
  // Clearing the one edge that held data brings the whole list back to having none, so HasAnyData
  // does not stay true once set.
  EXPECT_FALSE(g.edges.HasAnyData());
}

// The key is matched by exact case, so "Weight" with value 2 does not count, nor does "weight"
// with the text "heavy". One readable weight is enough for HasWeights, and a negative one is
// valid; the other edges still report no weight.
TEST(ElementData, WeightIsTheNumericWeightAttribute)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  g.edges.Add("", 0, 1);
  g.edges.Add("", 1, 2);
  g.edges.Add("", 0, 2);
  EXPECT_FALSE(HasWeights(g));
  g.edges.EditData(0).attributes.Set("weight", AttributeType::String, "heavy");
  g.edges.EditData(1).attributes.Set("Weight", AttributeType::Double, "2");
  EXPECT_FALSE(HasWeights(g));
  EXPECT_EQ(EdgeWeight(g, 0), std::nullopt);
  EXPECT_EQ(EdgeWeight(g, 1), std::nullopt);
  g.edges.EditData(2).attributes.Set("weight", AttributeType::Double, "-0.25");
  EXPECT_TRUE(HasWeights(g));
  EXPECT_EQ(EdgeWeight(g, 2), -0.25);
  EXPECT_EQ(EdgeWeight(g, 1), std::nullopt);
}

namespace {

// A graph whose labels name their elements: each vertex "v<i>", each edge
// "e<i>", and every element whose index is not a multiple of three tagged
// with its own label (style and attribute), so that after any operation the
// data must still sit with the element of the same label.
Graph Tagged(int n, const std::vector<std::pair<int32_t, int32_t>>& pairs)
{
  Graph g;
  for (int i = 0; i < n; ++i) {
    // The x coordinate differs for each vertex, so no two share a position and a lookup by
    // position can't pick the wrong one.
    g.vertices.Add("v" + std::to_string(i), std::make_shared<Vertex>(100.0 * i, 37.0 * (i % 3)));
    // With seven vertices, 1, 2, 4 and 5 get data while 0, 3 and 6 have none. The mixture shows
    // both data that is lost and data that lands on an element which should be bare.
    if (i % 3 != 0) {
      VertexData& d = g.vertices.vertices.back()->EditData();
      d.attributes.Set("tag", AttributeType::String, "v" + std::to_string(i));
      d.style.size = i;
    }
  }
  for (size_t k = 0; k < pairs.size(); ++k) {
    g.edges.Add("e" + std::to_string(k), pairs[k].first, pairs[k].second);
    if (k % 3 != 0) {
      EdgeData& d = g.edges.EditData(static_cast<int32_t>(k));
      d.attributes.Set("tag", AttributeType::String, "e" + std::to_string(k));
      d.style.width = static_cast<int32_t>(k);
    }
  }
  return g;
}

// The three results stay apart: empty for no data, the value for tagged data, and "?" for data
// that exists without a tag. The last matches no expected text, so stray data makes the check
// fail.
std::string TagOf(const Attributes* a)
{
  if (!a)
    return "";
  const Attribute* t = a->Find("tag");
  return t ? t->value : "?";
}

// Each element's tag is its label when the label was tagged, else it has no
// data at all.
void ExpectDataFollowsLabels(const Graph& g, const std::string& what)
{
  for (int32_t i = 0; i < g.vertices.size(); ++i) {
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    const std::string text = v.label.str();
    // Labels not of the form "v" plus more text count as number 0 and so as untagged. A default
    // label such as "V7" has a capital and falls in this group, so it is expected to carry no
    // data.
    const int label = text.size() > 1 && text[0] == 'v' ? std::stoi(text.substr(1)) : 0;
    const bool tagged = text[0] == 'v' && label % 3 != 0;
    EXPECT_EQ(TagOf(v.Data() ? &v.Data()->attributes : nullptr), tagged ? text : "") << what << " vertex " << i;
  }
  // The data list may stop short of the edges but must not outlast them, since a leftover entry
  // could surface on an edge added later at that index.
  EXPECT_LE(g.edges.data.size(), g.edges.sources.size()) << what;
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const std::string& id = g.edges.labels[static_cast<size_t>(k)];
    // Default edge labels begin with a capital "E", so an edge given one by an operation is
    // expected to have no data; "e4" is tagged because 4 % 3 is 1.
    const bool named = id.size() > 1 && id[0] == 'e';
    const bool tagged = named && std::stoi(id.substr(1)) % 3 != 0;
    const EdgeData* d = g.edges.Data(k);
    EXPECT_EQ(TagOf(d ? &d->attributes : nullptr), tagged ? id : "") << what << " edge " << k << " " << id;
  }
}

}  // namespace

// Each operation runs on its own tagged graph of seven vertices and twelve edges. Indices may
// change freely during the run; the labels identify the elements afterwards, so the check needs no
// knowledge of the new numbering.
TEST(ElementData, EveryOperationKeepsDataWithItsElement)
{
  // Two triangles and a path between them, and a few chords.
  const std::vector<std::pair<int32_t, int32_t>> pairs = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {3, 4}, {4, 5},
                                                          {5, 6}, {4, 6}, {1, 5}, {0, 6}, {2, 4}, {3, 6}};
  struct Case {
    const char* name;
    std::function<void(Graph&)> run;
  };
  // The selection is written directly and in the given order, so the cases can use unsorted lists
  // such as {4, 1}.
  auto select = [](Graph& g, std::vector<int32_t> s) { g.selection = IndexList(s.begin(), s.end()); };
  const std::vector<Case> cases = {
      {"delete first edge", [](Graph& g) { g.DeleteEdge(0); }},
      {"delete middle edges",
       [](Graph& g) {
         // Each deletion moves the last edge into the freed slot, so the later indices refer to
         // the changed list. Deleting 4 brings e11 to slot 4, deleting 1 brings e10 to slot 1, and
         // deleting 7 brings e9 to slot 7; e4, e1 and e7 are gone.
         g.DeleteEdge(4);
         g.DeleteEdge(1);
         g.DeleteEdge(7);
       }},
      {"delete last edge", [](Graph& g) { g.DeleteEdge(g.edges.size() - 1); }},
      {"remove edge by ends", [](Graph& g) { g.RemoveEdge(*g.vertices.Get(4), *g.vertices.Get(5)); }},
      {"delete vertex 0", [](Graph& g) { g.DeleteVertex(0); }},
      {"delete vertex 4", [](Graph& g) { g.DeleteVertex(4); }},
      {"delete vertices 6 2",
       [](Graph& g) {
         // The higher index goes first, so 2 still means the original v2 in the second call.
         g.DeleteVertex(6);
         g.DeleteVertex(2);
       }},
      {"delete selected",
       [&](Graph& g) {
         select(g, {4, 1});
         g.DeleteSelected();
       }},
      {"delete selected all",
       [&](Graph& g) {
         g.SelectAll();
         g.DeleteSelected();
       }},
      {"clique",
       [&](Graph& g) {
         // Of the six pairs among these vertices, 5-6, 0-6 and 3-6 are already edges and three are
         // not, so the operation meets both kinds.
         select(g, {0, 3, 5, 6});
         g.MakeClique();
       }},
      {"stable",
       [&](Graph& g) {
         select(g, {4, 6, 5, 3});
         g.MakeStable();
       }},
      {"complement",
       [&](Graph& g) {
         // Six of the ten pairs here are edges and four are not: 0-4, 1-4, 1-6 and 2-6.
         select(g, {6, 2, 4, 0, 1});
         g.Complement();
       }},
      {"complement all",
       [&](Graph& g) {
         g.SelectAll();
         g.Complement();
       }},
      {"copy paste",
       [&](Graph& g) {
         select(g, {1, 2, 5, 0});
         g.CopySelection();
         // Two pastes from one copy: the first must leave the copied data intact for the second.
         g.Paste();
         g.Paste();
       }},
      {"copy delete paste",
       [&](Graph& g) {
         select(g, {2, 1, 4});
         g.CopySelection();
         // The originals are deleted before the paste, so the copy has to hold its own data rather
         // than refer to the graph's elements.
         g.DeleteSelected();
         g.Paste();
       }},
  };
  for (const Case& c : cases) {
    Graph g = Tagged(7, pairs);
    c.run(g);
    ExpectDataFollowsLabels(g, c.name);
    // Pastes copy data: each pasted element carries the data of its original.
    if (std::string(c.name).find("paste") != std::string::npos) {
      // The label check passes on a graph without edges too, so at least one edge must be seen to
      // hold data.
      int withData = 0;
      for (int32_t k = 0; k < g.edges.size(); ++k)
        withData += g.edges.Data(k) != nullptr;
      EXPECT_GT(withData, 0) << c.name;
    }
  }
}
