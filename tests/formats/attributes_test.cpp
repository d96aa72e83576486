// Attributes, styles and pins through the readers and writers of other tools'
// formats: what each reads, what each writes back, and what each says it
// cannot keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "FormatFixtures.h"
#include "formats/AttributeText.h"
#include "formats/GraphML.h"

// Runs attributes, styles, pins and labels through the readers and writers. A table of small files
// is read and compared with the expected data. Then graphs built in memory are written and read
// back, each format is asked what it would lose, and GraphML defaults and edge list weights are
// checked in the written text as well as after reading. TikZ output is checked by counting pieces
// of its text. The PrintTo overloads for the model's types stand outside the unnamed namespace so
// that GoogleTest finds them by argument-dependent lookup when a comparison fails.
void PrintTo(const Attribute& a, std::ostream* os)
{
  *os << a.key << ":" << TypeName(a.type) << "=\"" << a.value << "\"";
}

// Prints the items as a list, each one through the overload above.
void PrintTo(const Attributes& a, std::ostream* os) { *os << ::testing::PrintToString(a.items); }

namespace {

using T = AttributeType;

Attributes A(std::vector<Attribute> items) { return Attributes{std::move(items)}; }

// The attributes in key order: DOT's reader meets them in graphviz's order.
std::vector<Attribute> Sorted(const Attributes& a)
{
  std::vector<Attribute> s = a.items;
  // The sort leaves the order of equal keys open, so comparing two sorted lists relies on a key
  // occurring once per element.
  std::sort(s.begin(), s.end(), [](const Attribute& x, const Attribute& y) { return x.key < y.key; });
  return s;
}

// Compares the data of one vertex, ignoring the order of attributes. When nothing is wanted the
// pointer must be null: an empty object would fail, so plain vertices have to stay without data.
// The fatal check ends only this helper, and the caller goes on to the next vertex.
void ExpectSameData(const VertexData* got, const VertexData& want)
{
  if (want.empty()) {
    EXPECT_EQ(got, nullptr);
    return;
  }
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->style, want.style);
  EXPECT_EQ(got->pinned, want.pinned);
  EXPECT_EQ(Sorted(got->attributes), Sorted(want.attributes));
}

// The same rule for edges: null when nothing is wanted, otherwise equal style and attributes.
// Edges have no pin to compare.
void ExpectSameData(const EdgeData* got, const EdgeData& want)
{
  if (want.empty()) {
    EXPECT_EQ(got, nullptr);
    return;
  }
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->style, want.style);
  EXPECT_EQ(Sorted(got->attributes), Sorted(want.attributes));
}

// An expected edge. The ends are vertex indices in either order, and the label stands apart from
// the data because readers deliver it separately from the attributes.
struct EdgeWant {
  int u, v;
  std::optional<std::string> label;
  EdgeData data;
};

// One file and what must be read from it. Vertices are listed in file order and matched by index;
// edges are matched by their ends, so their order is free.
struct AttributeCase {
  const char* name;
  const char* file;  // its extension names the format
  const char* text;
  Attributes graph;
  std::vector<VertexData> vertices;
  std::vector<EdgeWant> edges;
};

// Colours hold red in the lowest byte and blue in the highest, the reverse of the "#rrggbb" in the
// files: "#ff0000" is read as 0x0000FF.
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Values keep their spelling in GraphML, so "True" stays "True", and an undeclared key becomes a
// string named by its id. Sizes are half the drawn width: 20 in GML gives 10, and 0.25 inch in DOT
// at 96 to the inch is 24, giving 12; a pen of 1.5 points becomes 2. DOT values without a matching
// style, such as the shape "egg", stay as string attributes. Drawing data like "bb", an edge's
// "pos" and the yFiles block is dropped, as is a nested GML list.
const AttributeCase kAttributeCases[] = {
    {"graphml_types_defaults_and_graph_data",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="c" for="node" attr.name="club" attr.type="string"><default>none</default></key>
  <key id="w" for="edge" attr.name="weight" attr.type="double"/>
  <key id="k" for="node" attr.name="count" attr.type="long"/>
  <key id="t" for="edge" attr.name="ok" attr.type="boolean"/>
  <key id="g" for="graph" attr.name="name" attr.type="string"/>
  <key id="el" for="edge" attr.name="label" attr.type="string"/>
  <key id="p" for="node" attr.name="pinned" attr.type="boolean"/>
  <key id="y6" for="node" yfiles.type="nodegraphics"/>
  <graph edgedefault="undirected">
    <data key="g">Zachary's club</data>
    <node id="a"><data key="c">Mr. Hi</data><data key="k">3</data><data key="p">true</data></node>
    <node id="b"><data key="y6"><ShapeNode>drawn</ShapeNode></data><data key="zz">undeclared</data></node>
    <edge source="a" target="b"><data key="w">4.5</data><data key="t">True</data><data key="el">a, "b" &amp; &#xFC;</data></edge>
  </graph>
</graphml>)",
     A({{"name", T::String, "Zachary's club"}}),
     {VertexData{{}, A({{"club", T::String, "Mr. Hi"}, {"count", T::Long, "3"}}), true},
      VertexData{{}, A({{"club", T::String, "none"}, {"zz", T::String, "undeclared"}}), false}},
     {{0, 1, "a, \"b\" & \xC3\xBC", EdgeData{{}, A({{"weight", T::Double, "4.5"}, {"ok", T::Boolean, "True"}})}}}},
    {"graphml_data_of_an_edge_stays_off_its_group_node",
     "a.graphml",
     R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="l" for="all" attr.name="label"/><key id="r" for="all" attr.name="role"/>
  <graph edgedefault="undirected">
    <node id="group"><data key="r">outer</data>
      <graph id="inner" edgedefault="undirected"><data key="r">not the graph's</data>
        <node id="i1"/><node id="i2"/>
        <edge source="i1" target="i2"><data key="l">inner edge</data><data key="r">link</data></edge>
      </graph>
    </node>
  </graph>
</graphml>)",
     {},
     {VertexData{{}, A({{"role", T::String, "outer"}}), false}, {}, {}},
     {{1, 2, "inner edge", EdgeData{{}, A({{"role", T::String, "link"}})}}}},
    {"gml_strings_numbers_graphics_and_graph_keys",
     "a.gml",
     R"(graph [
  name "Karate"
  directed 0
  node [ id 0 label "Zo&#235;" club "Mr. Hi" age 42 score 0.5
         graphics [ x 1 y 2 fill "#ff0000" outline "#0000ff" type "diamond" w 20 h 20 ] pinned 1 ]
  node [ id 1 name "b" extra [ nested 1 ] ]
  edge [ source 0 target 1 label "heavy" weight 4 graphics [ fill "#00ff00" width 3 style "dashed" ] ]
]
)",
     A({{"name", T::String, "Karate"}}),
     {VertexData{VertexStyle{kRed, kBlue, 10, VertexShape::Diamond},
                 A({{"club", T::String, "Mr. Hi"}, {"age", T::Int, "42"}, {"score", T::Double, "0.5"}}), true},
      VertexData{{}, A({{"name", T::String, "b"}}), false}},
     {{0, 1, "heavy", EdgeData{EdgeStyle{kGreen, 3, EdgeDash::Dashed}, A({{"weight", T::Int, "4"}})}}}},
    {"dot_attributes_styles_and_graph_attributes",
     "a.dot",
     R"(graph G {
  graph [name="K", bb="0,0,10,10"];
  a [club="Mr. Hi", style=filled, fillcolor="#ff0000", color="#0000ff", shape=diamond,
     width=0.25, height=0.25, fixedsize=true, pinned=true];
  b [color=red, shape=egg, width=0.75];
  a -- b [weight=4, label="w 4", color="#00ff00", penwidth=1.5, style=dotted, pos="1,1 2,2"];
}
)",
     A({{"name", T::String, "K"}}),
     {VertexData{VertexStyle{kRed, kBlue, 12, VertexShape::Diamond}, A({{"club", T::String, "Mr. Hi"}}), true},
      VertexData{
          {}, A({{"color", T::String, "red"}, {"shape", T::String, "egg"}, {"width", T::String, "0.75"}}), false}},
     {{0, 1, "w 4", EdgeData{EdgeStyle{kGreen, 2, EdgeDash::Dotted}, A({{"weight", T::String, "4"}})}}}},
    {"edge_list_weight_column",
     "a.txt",
     "0 1 4.5\n1 2 2\n2 0\n",
     {},
     {{}, {}, {}},
     {{0, 1, std::nullopt, EdgeData{{}, A({{"weight", T::Double, "4.5"}})}},
      {1, 2, std::nullopt, EdgeData{{}, A({{"weight", T::Double, "2"}})}},
      {0, 2, std::nullopt, {}}}},
    {"edge_list_networkx_data",
     "a.edgelist",
     "a b {'weight': 4, 'club': 'x, \\'y\\'', 'ok': True, 'color': '#ff0000', 'label': '4 contexts'}  # a comment\n"
     "b c {}\n",
     {},
     {{}, {}, {}},
     {{0, 1, "4 contexts",
       EdgeData{{},
                A({{"weight", T::Int, "4"},
                   {"club", T::String, "x, 'y'"},
                   {"ok", T::Boolean, "true"},
                   {"color", T::String, "#ff0000"}})}},
      {1, 2, std::nullopt, {}}}},
};

class AttributeRead : public ::testing::TestWithParam<AttributeCase> {};

// The extension in the row picks the format, so the choice of reader is tested along with the
// reading.
TEST_P(AttributeRead, KeepsEveryValueWithItsTypeAndReadsTheStylesItCan)
{
  const AttributeCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Path(c.file);
  WriteFile(path, c.text);
  const Format* f = ReadableFormatOf(path);
  ASSERT_NE(f, nullptr);
  const Imported r = f->read(path);
  EXPECT_EQ(Sorted(r.attributes), Sorted(c.graph));
  // Fatal, because the loop below indexes both lists with the same i.
  ASSERT_EQ(r.vertices.size(), c.vertices.size());
  for (size_t i = 0; i < c.vertices.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    ExpectSameData(r.vertices[i].data.get(), c.vertices[i]);
  }
  ASSERT_EQ(r.edges.size(), c.edges.size());
  for (const EdgeWant& e : c.edges) {
    SCOPED_TRACE("edge " + std::to_string(e.u) + "-" + std::to_string(e.v));
    // Edges are looked up by their ends in either order: the line "2 0" of the edge list satisfies
    // the expected edge 0-2.
    const auto at = std::find_if(r.edges.begin(), r.edges.end(),
                                 [&](const auto& p) { return Unordered(p.first, p.second) == Unordered(e.u, e.v); });
    ASSERT_NE(at, r.edges.end());
    const size_t k = static_cast<size_t>(at - r.edges.begin());
    const ImportedEdge none;
    // The extras run parallel to the edges but may be shorter. An edge past their end counts as
    // one with no label and no data.
    const ImportedEdge& got = k < r.edgeExtras.size() ? r.edgeExtras[k] : none;
    EXPECT_EQ(got.label, e.label);
    // Here the data is held by value, so empty data is turned into null, the form in which
    // ExpectSameData expects "nothing".
    ExpectSameData(got.data.empty() ? nullptr : &got.data, e.data);
  }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, AttributeRead, ::testing::ValuesIn(kAttributeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A graph of texts that the formats must escape, attributes of the given
// types on the graph, the vertices and the edges, and styles when the format
// keeps them.
Graph Rich(const std::vector<AttributeType>& types, bool styles)
{
  // Fractions, negative values and one small number, so that writing and parsing of coordinates is
  // tested beyond whole numbers.
  Graph g = Points({{10.5, -20.25}, {300, 40}, {-5, 1e-3}, {77, 88}});
  const char* labels[] = {"Zo\xC3\xAB, \"the\" <one> & \xC3\xBC", "comma, here", "quote's \"x\"\ntwo lines",
                          "\xE6\x9D\x8E $v_1$"};
  for (size_t i = 0; i < 4; ++i)
    g.vertices.vertices[i]->label = labels[i];
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(3));
  g.edges.labels[0] = "w, \"4\" & \xC3\xBC";
  // Gives a valid text for each type. The long value exceeds the 32-bit limit of 2147483647, and
  // the double is in exponent form because values are compared as text, where even an equal number
  // spelled otherwise would fail.
  const auto value = [](AttributeType t) -> std::string {
    switch (t) {
    case T::String:
      return "x, \"y\" & <z> \xC3\xBC";
    case T::Boolean:
      return "true";
    case T::Int:
      return "42";
    case T::Long:
      return "9000000000";
    case T::Float:
      return "0.5";
    case T::Double:
      return "-1.25e-3";
    }
    return "";
  };
  // Each type gets its own key, so none overwrites another. The keys go on the graph, on vertex 1
  // and on edge 2 only; a value that turned up on any other element after reading would be
  // noticed.
  for (const AttributeType t : types) {
    const std::string key = "k_" + std::string(TypeName(t));
    g.attributes.Set(key, t, value(t));
    g.vertices.vertices[1]->EditData().attributes.Set(key, t, value(t));
    g.edges.EditData(2).attributes.Set(key, t, value(t));
  }
  // Uses the last type of the list, which therefore must not be empty. With DOT that is String and
  // the weight is "2.5"; with GraphML and GML it is Double and the weight is "-1.25e-3".
  g.edges.EditData(0).attributes.Set("weight", types.back(), types.back() == T::String ? "2.5" : value(types.back()));
  // A pin with no attribute beside it, so the pin alone must be enough for the vertex to get data
  // back.
  g.vertices.vertices[2]->EditData().pinned = true;
  // Vertex 0 and edge 0 set every field, vertex 3 and edge 1 a single one. A partial style must
  // come back partial, not filled up with default values.
  if (styles) {
    g.vertices.vertices[0]->EditData().style = VertexStyle{0x123456, 0x00AB00, 17, VertexShape::Diamond};
    g.vertices.vertices[3]->EditData().style.shape = VertexShape::Square;
    g.edges.EditData(0).style = EdgeStyle{0x0000C0, 5, EdgeDash::Dashed};
    g.edges.EditData(1).style.dash = EdgeDash::Dotted;
  }
  return g;
}

// A format with the attribute types and the styles it claims to keep. The format is held as a
// function and fetched when the test runs.
struct KeptCase {
  const Format& (*format)();
  std::vector<AttributeType> types;
  bool styles;
};

// Ties the claim to the result: loses must report nothing for a graph, and that same graph must
// then survive writing and reading. Widening a row here without support in the format fails at one
// of the two.
TEST(AttributeWrite, WhatAFormatSaysItKeepsReadsBackExactly)
{
  const KeptCase cases[] = {
      {GraphMLFormat, {T::String, T::Boolean, T::Int, T::Long, T::Float, T::Double}, false},
      {GmlFormat, {T::String, T::Int, T::Double}, true},
      {DotFormat, {T::String}, true},
  };
  TempDir dir;
  for (const KeptCase& c : cases) {
    const Format& f = c.format();
    SCOPED_TRACE(std::string(f.name));
    const Graph g = Rich(c.types, c.styles);
    // The member is a pointer that can be null, so it is checked before the call.
    ASSERT_NE(f.loses, nullptr);
    EXPECT_EQ(f.loses(g), "");
    const std::string path = dir.Path(WithExtension("rich", f));
    ExportGraph(g, path, f);
    Graph back;
    // The positions must stay those of the file, since they are compared with the original ones
    // below.
    AddImported(back, f.read(path), Placement::AsInFile);
    EXPECT_EQ(back.attributes, g.attributes);
    ASSERT_EQ(back.vertices.size(), g.vertices.size());
    for (int32_t i = 0; i < g.vertices.size(); ++i) {
      SCOPED_TRACE("vertex " + std::to_string(i));
      const Vertex& want = *g.vertices.Get(i);
      const Vertex& got = *back.vertices.Get(i);
      EXPECT_EQ(got.label, want.label);
      // The tolerance is relative for large values and absolute below 1: 3e-7 at 300, but 1e-9 at
      // 0.001.
      EXPECT_NEAR(got.x, want.x, 1e-9 * std::max(1.0, std::abs(want.x)));
      EXPECT_NEAR(got.y, want.y, 1e-9 * std::max(1.0, std::abs(want.y)));
      // A vertex without data is passed as empty data, which makes the helper demand null on the
      // other side.
      ExpectSameData(got.Data(), want.Data() ? *want.Data() : VertexData{});
    }
    ASSERT_EQ(back.edges.size(), g.edges.size());
    // Here edges are compared by index, so writing and reading must also keep their order.
    for (int32_t k = 0; k < g.edges.size(); ++k) {
      SCOPED_TRACE("edge " + std::to_string(k));
      EXPECT_EQ(back.edges.labels[size_t(k)], g.edges.labels[size_t(k)]);
      ExpectSameData(back.edges.Data(k), g.edges.Data(k) ? *g.edges.Data(k) : EdgeData{});
    }
  }
}

// A change that makes a graph lose something in a format, and the exact phrase with which the
// format must name that loss.
struct LossCase {
  const char* name;
  const Format& (*format)();
  void (*change)(Graph&);
  const char* lost;
};

// Each row breaks one rule of its format. In GML a double "4" has neither point nor exponent and
// would come back as an int. In DOT a final backslash would escape the closing quote. XML 1.0 has
// no way to write the character 7. Names like "x" in GraphML and "pos" in DOT are taken by the
// position.
const LossCase kLossCases[] = {
    {"graphml_vertex_style", GraphMLFormat, [](Graph& g) { g.vertices.vertices[0]->EditData().style.size = 9; },
     "the vertex styles"},
    {"graphml_edge_style", GraphMLFormat, [](Graph& g) { g.edges.EditData(1).style.width = 2; }, "the edge styles"},
    {"graphml_named_style_and_vertex_style", GraphMLFormat,
     [](Graph& g) {
       // Zero is black, a colour that is set, and so differs from having no fill colour.
       g.vertices.vertices[1]->EditData().style.fillColor = 0;
       // Named styles come first in the message although the vertex style is set first, so the
       // order of the phrase does not follow the order of the changes.
       g.namedStyles.push_back({"hub", {}, {}});
     },
     "the named styles and the vertex styles"},
    {"graphml_control_character", GraphMLFormat, [](Graph& g) { g.vertices.vertices[0]->label = "bell\x07"; },
     "text that XML cannot hold"},
    {"graphml_attribute_named_x", GraphMLFormat,
     [](Graph& g) { g.vertices.vertices[0]->EditData().attributes.Set("x", T::String, "left"); },
     "the attributes named \"x\""},
    {"gml_boolean", GmlFormat, [](Graph& g) { g.edges.EditData(0).attributes.Set("ok", T::Boolean, "true"); },
     "the types of boolean attributes"},
    {"gml_double_that_reads_as_int", GmlFormat, [](Graph& g) { g.attributes.Set("w", T::Double, "4"); },
     "the types of double attributes"},
    {"gml_key_with_a_blank", GmlFormat,
     [](Graph& g) { g.vertices.vertices[0]->EditData().attributes.Set("two words", T::String, "x"); },
     "the attributes whose names GML cannot hold"},
    {"gml_named_style", GmlFormat,
     [](Graph& g) {
       // Both styles inside are empty, so the name alone already counts as something to lose.
       g.namedStyles.push_back({"hub", {}, {}});
     },
     "the named styles"},
    {"dot_int", DotFormat, [](Graph& g) { g.edges.EditData(0).attributes.Set("weight", T::Int, "4"); },
     "the types of int attributes"},
    {"dot_trailing_backslash", DotFormat, [](Graph& g) { g.edges.labels[0] = "back\\"; },
     "the texts that end in a backslash"},
    {"dot_attribute_named_pos", DotFormat,
     [](Graph& g) { g.vertices.vertices[2]->EditData().attributes.Set("pos", T::String, "1,2"); },
     "the attributes named \"pos\""},
};

TEST(AttributeWrite, AFormatNamesWhatItCannotKeep)
{
  for (const LossCase& c : kLossCases) {
    SCOPED_TRACE(c.name);
    // A new graph for every row, so changes do not add up. The rows rely on its size: vertices 0
    // to 2 and edges 0 and 1.
    Graph g = Points({{0, 0}, {10, 0}, {20, 0}});
    g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
    g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
    const Format& f = c.format();
    ASSERT_NE(f.loses, nullptr);
    // Nothing is lost before the change, so the phrase found afterwards comes from the change
    // alone.
    EXPECT_EQ(f.loses(g), "");
    c.change(g);
    EXPECT_EQ(f.loses(g), c.lost);
  }
}

// The keys of a GraphML document as written: for each, its element kind, its
// default if it has one, and how many elements carry a data element of it.
struct WrittenKey {
  std::string domain, name;
  // Absent when the key has no default element. A default without text is an empty string instead,
  // and the two compare as different.
  std::optional<std::string> fallback;
  size_t data = 0;
  bool operator==(const WrittenKey&) const = default;
};

void PrintTo(const WrittenKey& k, std::ostream* os)
{
  *os << k.domain << " " << k.name << " default " << (k.fallback ? "\"" + *k.fallback + "\"" : "none") << " on "
      << k.data;
}

// Lists the keys in the order the document declares them, and that order is part of what the tests
// compare.
std::vector<WrittenKey> KeysOf(const std::string& text)
{
  // Matches only the writer's own spelling: ids of "d" and digits, and the attributes in this
  // order. Other valid GraphML would yield no keys. Group 5 is the default's text and is matched
  // only in the second alternative, where a default element is present.
  static const std::regex key(
      R"re(<key id="(d\d+)" for="(\w+)" attr\.name="([^"]*)" attr\.type="\w+"(/>|><default>([^<]*)</default></key>))re");
  std::vector<WrittenKey> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    WrittenKey k{m[2], m[3], {}, 0};
    if (m[5].matched)
      k.fallback = std::regex_replace(m[5].str(), std::regex("&amp;"), "&");
    // The closing quote belongs to the search text, so that looking for d1 does not also count
    // d10.
    const std::string data = "<data key=\"" + m[1].str() + "\">";
    for (size_t at = text.find(data); at != std::string::npos; at = text.find(data, at + 1))
      ++k.data;
    // These three carry labels and positions and not attributes, so they are left out of the
    // result.
    if (k.name != "label" && k.name != "x" && k.name != "y")
      out.push_back(std::move(k));
  }
  return out;
}

// A key's <default> read from GraphML is written back as one, and an element
// whose value equals it carries no data element of it. Where an element of
// the kind lacks the key (or holds it with another type) a reader would give
// it the default, so then every value is written and no default.
TEST(AttributeWrite, GraphMLWritesTheDefaultsOfItsKeysBack)
{
  // The key for "all" is written back as two, one for nodes and one for edges. Node "c" spells out
  // "none", which equals the default, so after writing only "a" carries a club. Node "b" and the
  // second edge have no data and take every value from the defaults.
  const std::string text = R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="c" for="node" attr.name="club" attr.type="string"><default>none</default></key>
  <key id="w" for="edge" attr.name="weight" attr.type="double"><default>1.5</default></key>
  <key id="r" for="all" attr.name="role" attr.type="string"><default>x &amp; y</default></key>
  <key id="n" for="node" attr.name="note" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="a"><data key="c">Mr. Hi</data><data key="n">first</data></node>
    <node id="b"/>
    <node id="c"><data key="c">none</data><data key="r">hub</data></node>
    <edge source="a" target="b"><data key="w">4</data></edge>
    <edge source="b" target="c"/>
  </graph>
</graphml>)";
  using K = WrittenKey;
  // Expected keys for each change. When "b" loses its club the default goes, and "a" and "c" both
  // write theirs: 2. A new vertex has neither club nor role, so the other three write both. A
  // weight held as a string gets a second key of that type after the others, and neither weight
  // key keeps a default, since each is missing on one edge.
  const struct {
    const char* name;
    void (*change)(Graph&);
    std::vector<WrittenKey> keys;
  } cases[] = {
      {"as read",
       [](Graph&) {},
       {K{"node", "club", "none", 1}, K{"node", "role", "x & y", 1}, K{"node", "note", {}, 1},
        K{"edge", "weight", "1.5", 1}, K{"edge", "role", "x & y", 0}}},
      {"a value changed",
       [](Graph& g) { g.vertices.Get(1)->EditData().attributes.Set("club", T::String, "Officer"); },
       {K{"node", "club", "none", 2}, K{"node", "role", "x & y", 1}, K{"node", "note", {}, 1},
        K{"edge", "weight", "1.5", 1}, K{"edge", "role", "x & y", 0}}},
      {"a vertex without the key",
       [](Graph& g) { g.vertices.Get(1)->EditData().attributes.Remove("club"); },
       {K{"node", "club", {}, 2}, K{"node", "role", "x & y", 1}, K{"node", "note", {}, 1},
        K{"edge", "weight", "1.5", 1}, K{"edge", "role", "x & y", 0}}},
      {"a new vertex",
       [](Graph& g) { g.AddVertex(5, 5); },
       {K{"node", "club", {}, 3}, K{"node", "role", {}, 3}, K{"node", "note", {}, 1}, K{"edge", "weight", "1.5", 1},
        K{"edge", "role", "x & y", 0}}},
      {"another type",
       [](Graph& g) { g.edges.EditData(1).attributes.Set("weight", T::String, "1.5"); },
       {K{"node", "club", "none", 1}, K{"node", "role", "x & y", 1}, K{"node", "note", {}, 1},
        K{"edge", "weight", {}, 1}, K{"edge", "role", "x & y", 0}, K{"edge", "weight", {}, 1}}},
  };
  TempDir dir;
  const std::string path = dir.Path("defaults.graphml");
  WriteFile(path, text);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g;
    // The file is read anew for each case, so every change starts from the same graph.
    AddImported(g, GraphMLFormat().read(path), Placement::AsInFile);
    c.change(g);
    const std::string written = GraphMLText(g);
    EXPECT_EQ(KeysOf(written), c.keys);
    // Read back, every element holds what it held.
    const std::string again = dir.Path("again.graphml");
    // A second file, because the next case still reads the first.
    WriteFile(again, written);
    Graph back;
    AddImported(back, GraphMLFormat().read(again), Placement::AsInFile);
    ASSERT_EQ(back.vertices.size(), g.vertices.size());
    for (int32_t i = 0; i < g.vertices.size(); ++i) {
      SCOPED_TRACE("vertex " + std::to_string(i));
      const VertexData* want = g.vertices.Get(i)->Data();
      // Compared with the changed graph, so an element whose key was removed must still lack it
      // and not pick up a default.
      ExpectSameData(back.vertices.Get(i)->Data(), want ? *want : VertexData{});
    }
    ASSERT_EQ(back.edges.size(), g.edges.size());
    for (int32_t k = 0; k < g.edges.size(); ++k) {
      SCOPED_TRACE("edge " + std::to_string(k));
      ExpectSameData(back.edges.Data(k), g.edges.Data(k) ? *g.edges.Data(k) : EdgeData{});
    }
  }
}

TEST(AttributeWrite, OnlyGraphMLGmlAndDotAreWrittenBackToTheirFiles)
{
  // Formats are compared by address, which relies on each format function returning the same
  // object on every call. The extension counts in either case, and "gv" is DOT as well.
  EXPECT_EQ(SaveBackFormat("/d/karate.graphml"), &GraphMLFormat());
  EXPECT_EQ(SaveBackFormat("karate.GML"), &GmlFormat());
  EXPECT_EQ(SaveBackFormat("k.gv"), &DotFormat());
  // Being readable is not enough: "txt" is read as an edge list, yet it has no format for saving
  // back.
  for (const char* other : {"k.txt", "k.net", "k.adjlist", "k.csv", "k.tex", "k"})
    EXPECT_EQ(SaveBackFormat(other), nullptr) << other;
}

TEST(EdgeListWrite, WeightsAreAColumnWhenEveryEdgeHasOneElseNetworkxData)
{
  struct Case {
    const char* name;
    std::vector<const char*> weights;  // null: none
  };
  // A single missing weight changes the form of every line that has one: "0 1 4.5" in the first
  // row becomes "0 1 {'weight': 4.5}" in the second.
  const Case cases[] = {
      {"every_edge", {"4.5", "2", "1e-3"}},
      {"some_edges", {"4.5", nullptr, "7"}},
      {"none", {nullptr, nullptr, nullptr}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g = Points({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    for (int i = 0; i < 3; ++i)
      g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
    for (size_t k = 0; k < 3; ++k)
      if (c.weights[k])
        g.edges.EditData(int32_t(k)).attributes.Set("weight", T::Double, c.weights[k]);
    const std::string text = EdgeListFormat().write(g, {});
    // False for the row without weights as well, but there no line has a weight to add, so the
    // lines are bare pairs.
    const bool all = std::all_of(c.weights.begin(), c.weights.end(), [](const char* w) { return w != nullptr; });
    std::string lines;
    // Builds the expected text by hand. Vertices without labels are written as their indices, and
    // the weights keep their spelling, "1e-3" included.
    for (size_t k = 0; k < 3; ++k) {
      lines += std::to_string(k) + " " + std::to_string(k + 1);
      if (c.weights[k])
        lines += all ? std::string(" ") + c.weights[k] : std::string(" {'weight': ") + c.weights[k] + "}";
      lines += "\n";
    }
    EXPECT_EQ(text, lines);
    const std::string path = dir.Path(std::string(c.name) + ".txt");
    WriteFile(path, text);
    Graph back;
    AddImported(back, EdgeListFormat().read(path), Placement::AsInFile);
    ASSERT_EQ(back.edges.size(), 3);
    for (int32_t k = 0; k < 3; ++k) {
      // Compared as numbers and not as attributes, because a whole number such as 7 in the braces
      // is read back as an int although it was set as a double.
      const std::optional<double> want =
          c.weights[size_t(k)] ? std::optional(std::stod(c.weights[size_t(k)])) : std::nullopt;
      EXPECT_EQ(back.edges.Data(k) ? back.edges.Data(k)->attributes.Number("weight") : std::nullopt, want) << k;
    }
  }
}

}  // namespace

namespace {

// Counts the places where a text occurs. The search moves on by one character, so overlapping
// occurrences count too.
size_t Count(const std::string& text, const std::string& what)
{
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// Two vertices share one style, a third has the style of a named one and the fourth has none; two
// of the three edges are dashed. That makes three style sets in all: one for the pair, the named
// one and one for the dashes.
TEST(TikzWriter, GivesEachDistinctStyleOneNamedStyleAndWritesMathAndWeightsAsTheyAre)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  for (int i = 0; i < 3; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  const VertexStyle red{0x0000FF, std::nullopt, std::nullopt, std::nullopt};
  const VertexStyle hub{0xFF0000, 0, 20, VertexShape::Diamond};
  g.vertices.vertices[0]->EditData().style = red;
  g.vertices.vertices[1]->EditData().style = red;
  g.vertices.vertices[2]->EditData().style = hub;
  // The vertex has no reference to this name. The writer has to connect the two because their
  // styles are equal.
  g.namedStyles.push_back({"hub, big", hub, {}});
  g.edges.EditData(0).style.dash = EdgeDash::Dashed;
  g.edges.EditData(1).style.dash = EdgeDash::Dashed;
  // Only edge 1 has a weight, which must not keep it from sharing the dashed style of edge 0.
  g.edges.EditData(1).attributes.Set("weight", T::Double, "2.5");
  g.vertices.vertices[0]->label = "$v_1$";
  // One dollar sign opens no formula, so it is escaped along with the underscore; the pair in the
  // label above is kept as math.
  g.vertices.vertices[1]->label = "a_b $x";
  g.appearance.showVertexLabels = true;

  const std::string tex = TikzFormat().write(g, {});
  EXPECT_EQ(Count(tex, "\\tikzset{"), 3u) << tex;
  EXPECT_EQ(Count(tex, "\\node[vertex, vertex style 1]"), 2u) << tex;
  // The named style's name, with what a key cannot hold made a dash.
  EXPECT_EQ(Count(tex, "\\tikzset{hub- big/.style={diamond, "), 1u) << tex;
  EXPECT_EQ(Count(tex, "\\node[vertex, hub- big]"), 1u) << tex;
  EXPECT_EQ(Count(tex, "\\node[vertex] "), 1u) << tex;
  EXPECT_EQ(Count(tex, "\\draw[edge, edge style 1]"), 2u) << tex;
  EXPECT_EQ(Count(tex, "\\draw[edge] "), 1u) << tex;
  // The diamond shape comes from this TikZ library, so the output names it in a comment line.
  EXPECT_EQ(Count(tex, "% \\usetikzlibrary{shapes.geometric}"), 1u) << tex;
  EXPECT_EQ(Count(tex, "{$v_1$}"), 1u) << tex;
  EXPECT_EQ(Count(tex, "{a\\_b \\$x}"), 1u) << tex;
  // The weight is set, but showWeights is not yet on, so it must not appear.
  EXPECT_EQ(Count(tex, "{2.5}"), 0u) << tex;

  // With the weights shown, as the window shows them: the weighted edge's weight, no other text.
  g.appearance.showWeights = true;
  const std::string weighted = TikzFormat().write(g, {});
  EXPECT_EQ(Count(weighted, "{2.5};"), 1u) << weighted;
  EXPECT_EQ(Count(weighted, "{E0};") + Count(weighted, "{E2};"), 0u) << weighted;
  // With both on, an edge shows its weight if it has one and its label otherwise: edge 1 gives 2.5
  // in place of E1, while the others give E0 and E2.
  g.appearance.showEdgeLabels = true;
  const std::string both = TikzFormat().write(g, {});
  EXPECT_EQ(Count(both, "{2.5};"), 1u) << both;
  EXPECT_EQ(Count(both, "{E0};") + Count(both, "{E2};"), 2u) << both;
  EXPECT_EQ(Count(both, "{E1};"), 0u) << both;
  // Without styles the picture is as it was: no style sets, no library.
  Graph plain = Points({{0, 0}, {100, 0}});
  plain.AddEdge(*plain.vertices.Get(0), *plain.vertices.Get(1));
  const std::string before = TikzFormat().write(plain, {});
  EXPECT_EQ(Count(before, "\\tikzset"), 0u);
  EXPECT_EQ(Count(before, "usetikzlibrary"), 0u);
}

}  // namespace
