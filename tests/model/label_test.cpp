// Labels kept as a number where the text allows it: every text reads back as
// given, and the default labels hold no string, through every edit that
// moves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GraphFixtures.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "model/Label.h"
#include "model/Labels.h"

namespace {

// Texts on both sides of the number form's edges.
const std::vector<std::string> kTexts = {"",
                                         "V",
                                         "E",
                                         "V0",
                                         "E0",
                                         "V00",
                                         "V01",
                                         "V10",
                                         "E123",
                                         "e5",
                                         "v7",
                                         "V-1",
                                         "V+1",
                                         "V 1",
                                         "1V",
                                         "7",
                                         "77",
                                         "0",
                                         "VV1",
                                         "V1V",
                                         "V1,2",
                                         "\u00e91",
                                         "\x7f"
                                         "1",
                                         "V72057594037927935",
                                         "V72057594037927936",
                                         "V99999999999999999999",
                                         "a label long enough to be kept on the heap",
                                         "E4294967296"};

}  // namespace

// Each text is compared with each other one, so pairs such as "V0" and "V00" must stay distinct
// even though their digits give the same number.
TEST(Label, EveryTextReadsBackAndComparesAsItsText)
{
  for (const std::string& text : kTexts) {
    const Label l(text);
    // A label kept as a number has no string to point to, so View is handed this buffer for its
    // text. It has to live as long as the view is used.
    Label::Buffer b;
    EXPECT_EQ(l.View(b), text);
    EXPECT_EQ(l.str(), text);
    EXPECT_EQ(l.size(), text.size()) << text;
    EXPECT_EQ(l.empty(), text.empty()) << text;
    // The "<" already in the string shows that AppendTo adds to the end and does not overwrite.
    std::string appended = "<";
    l.AppendTo(appended);
    EXPECT_EQ(appended, "<" + text);
    for (const std::string& other : kTexts) {
      const Label o(other);
      EXPECT_EQ(l == o, text == other) << text << " / " << other;
      EXPECT_EQ(l == other, text == other) << text << " / " << other;
      // Equal labels must hash alike, but different ones may collide, so nothing is asked of the
      // other pairs.
      if (text == other) {
        EXPECT_EQ(l.Hash(), o.Hash()) << text;
      }
    }
  }
}

TEST(Label, CopiesAndMovesKeepTheText)
{
  for (const std::string& text : kTexts) {
    Label a(text);
    Label b = a;
    EXPECT_EQ(b, text);
    Label c = std::move(a);
    EXPECT_EQ(c, text);
    // A label that was moved from must read as empty, whether its text was kept as a number or as
    // a string.
    EXPECT_TRUE(a.empty());  // NOLINT: moved from on purpose
    Label d("x");
    d = b;
    EXPECT_EQ(d, text);
    // Assigning a label to itself must not release its string before copying it.
    d = d;
    EXPECT_EQ(d, text);
    d = std::move(c);
    EXPECT_EQ(d, text);
    EXPECT_EQ(b, text);
  }
}

// The number form holds values below 2^56, so the cases sit on both sides of that limit. Larger
// numbers must still give the right text, though by way of a string.
TEST(Label, NumberedIsThePrefixAndTheNumberWithoutAString)
{
  struct Case {
    char prefix;
    uint64_t number;
  };
  const std::vector<Case> cases = {{'V', 0},
                                   {'E', 0},
                                   {'E', 9},
                                   {'V', 10},
                                   {'v', 123},
                                   {'E', 4294967295},
                                   {'E', 4294967296},
                                   {'V', (uint64_t{1} << 56) - 1},
                                   {'V', uint64_t{1} << 56},
                                   {'E', UINT64_MAX},
                                   {'7', 1},
                                   {' ', 2}};
  for (const Case& c : cases) {
    // A char plus a std::string joins text, so 'V' and 10 give "V10"; adding the char to the
    // number itself would be arithmetic.
    const std::string text = c.prefix + std::to_string(c.number);
    const Label l = Label::Numbered(c.prefix, c.number);
    EXPECT_EQ(l, text);
    EXPECT_EQ(l, Label(text)) << text;
    // Either the text was recognised as prefix and number, or it had to be kept as a string on the
    // heap. Both are allowed because some cases exceed the number form.
    EXPECT_TRUE(Label(text).Is(c.prefix, c.number) || Label(text).HeapBytes() > 0) << text;
    // For UINT64_MAX the sum wraps round to 0, which is still a different number, so the check
    // holds there too.
    EXPECT_FALSE(l.Is(c.prefix, c.number + 1)) << text;
    EXPECT_FALSE(l.Is(c.prefix == 'V' ? 'E' : 'V', c.number)) << text;
  }
  // The labels the program gives: no heap at all.
  for (const Case& c : std::vector<Case>{{'V', 0}, {'E', 5}, {'E', 9999999}, {'V', 4294967296}}) {
    EXPECT_EQ(Label::Numbered(c.prefix, c.number).HeapBytes(), 0u);
    EXPECT_TRUE(Label::Numbered(c.prefix, c.number).Is(c.prefix, c.number));
  }
  // Kept as the number 1, this text would read back as "V1" and lose its zero, so it needs a
  // string and must not be taken for that number.
  EXPECT_GT(Label("V01").HeapBytes(), 0u);
  EXPECT_FALSE(Label("V01").Is('V', 1));
}

TEST(Label, DefaultLabelsHoldNoHeapInTheGraph)
{
  Graph g = Points({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  for (int32_t i = 1; i < 4; ++i)
    g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(i));
  for (const VertexPtr& v : g.vertices.vertices)
    EXPECT_EQ(v->label.HeapBytes(), 0u) << v->label;
  for (const Label& l : g.edges.labels)
    EXPECT_EQ(l.HeapBytes(), 0u) << l;
  // Renamed to its own default, or to another vertex's: no string either.
  Rename(g, {ElementKind::Vertex, 1}, "X");
  // "X" has no digits to keep as a number, so it takes heap space. This makes the zero after the
  // next rename meaningful: the string was really given up.
  EXPECT_GT(g.vertices.vertices[1]->label.HeapBytes(), 0u);
  Rename(g, {ElementKind::Vertex, 1}, "V1");
  Rename(g, {ElementKind::Edge, 2}, "E0");
  EXPECT_EQ(g.vertices.vertices[1]->label.HeapBytes(), 0u);
  EXPECT_EQ(g.edges.labels[2].HeapBytes(), 0u);
  EXPECT_EQ(LabelOf(g, {ElementKind::Vertex, 1}), "V1");
  EXPECT_EQ(LabelOf(g, {ElementKind::Edge, 2}), "E0");
}

// Each element's label as plain text beside the graph, the edges' by their
// end vertices: what every edit must leave, wherever it moves an element.
TEST(Label, EditsKeepEachLabelsTextWhereverItMoves)
{
  Graph g = Points({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}});
  for (int32_t i = 0; i < 5; ++i)
    g.AddEdge(*g.vertices.Get(i), *g.vertices.Get(i + 1));
  // The graph now has two vertices labelled "V3" and, after the next line, two edges labelled
  // "E4". An edit that worked labels out again from positions would lose these.
  Rename(g, {ElementKind::Vertex, 5}, "V3");  // another vertex's default
  Rename(g, {ElementKind::Edge, 1}, "E4");
  // Vertices are identified by address, which stays the same when their indices shift. The
  // pointers own nothing; the graph keeps the vertices alive.
  std::vector<std::pair<const Vertex*, std::string>> vertices;
  for (const VertexPtr& v : g.vertices.vertices)
    vertices.emplace_back(v.get(), v->label);
  // The key is the pair of end vertices in stored order, because deletions change both edge slots
  // and vertex indices. It works as long as no two edges have the same ends, as in this path.
  std::map<std::pair<const Vertex*, const Vertex*>, std::string> edges;
  auto ends = [](const Graph& h, size_t k) {
    return std::make_pair(h.vertices.vertices[static_cast<size_t>(h.edges.sources[k])].get(),
                          h.vertices.vertices[static_cast<size_t>(h.edges.targets[k])].get());
  };
  for (size_t k = 0; k < g.edges.labels.size(); ++k)
    edges[ends(g, k)] = g.edges.labels[k];
  // The lambda captures by reference, so each call compares the graph with the expected lists as
  // they are then. Each edit below must therefore be made in those lists as well.
  auto check = [&](const char* what) {
    // A failed assertion leaves the lambda at once, which keeps the loop from indexing past a
    // shorter list, but the test itself goes on.
    ASSERT_EQ(g.vertices.vertices.size(), vertices.size()) << what;
    for (size_t i = 0; i < vertices.size(); ++i) {
      EXPECT_EQ(g.vertices.vertices[i].get(), vertices[i].first) << what << " vertex " << i;
      EXPECT_EQ(g.vertices.vertices[i]->label, vertices[i].second) << what << " vertex " << i;
    }
    ASSERT_EQ(g.edges.labels.size(), edges.size()) << what;
    for (size_t k = 0; k < g.edges.labels.size(); ++k) {
      const auto it = edges.find(ends(g, k));
      // The entry must exist before its label is read; an edge with unexpected ends stops the
      // check here.
      ASSERT_NE(it, edges.end()) << what << " edge " << k;
      EXPECT_EQ(g.edges.labels[k], it->second) << what << " edge " << k;
    }
  };
  check("renamed");
  {
    // The graph is written as text and loaded into an empty one. The loaded vertices are new
    // objects, so the comparison goes by index, and the file must keep the order of vertices and
    // edges.
    const std::string text = GraphFileText(g);
    Graph back;
    LoadLines(back, DecodeLines(std::string_view(text)).lines);
    for (size_t i = 0; i < vertices.size(); ++i)
      EXPECT_EQ(back.vertices.vertices[i]->label, vertices[i].second) << "read back, vertex " << i;
    for (size_t k = 0; k < g.edges.labels.size(); ++k)
      EXPECT_EQ(back.edges.labels[k], g.edges.labels[k]) << "read back, edge " << k;
  }
  // Deleting edge 0 moves the last edge into its place.
  edges.erase(ends(g, 0));
  // The expected entry is erased before this call, because ends() reads the edge's vertices from
  // the graph and slot 0 holds another edge afterwards.
  g.DeleteEdge(0);
  check("edge 0 deleted");
  EXPECT_EQ(g.edges.labels[0], "E4");
  // Deleting vertex 2 shifts the vertices after it and takes its edges.
  const Vertex* gone = vertices[2].first;
  // The vertex may be either end of an edge: here 1-2 has it as target and 2-3 as source, so both
  // entries go.
  std::erase_if(edges, [&](const auto& e) { return e.first.first == gone || e.first.second == gone; });
  vertices.erase(vertices.begin() + 2);
  g.DeleteVertex(2);
  check("vertex 2 deleted");
  // Five vertices remain, labelled V0, V1, V3, V4 and V3. Slot 2 now holds the original V3, and
  // slot 4 the vertex that was renamed.
  EXPECT_EQ(g.vertices.vertices[2]->label, "V3");
  EXPECT_EQ(g.vertices.vertices[4]->label, "V3");
  // A vertex added now takes its own place's default.
  g.AddVertex(60, 0);
  // The new vertex has index 5 and is named after it. No label in use is consulted, so the name is
  // free here merely because the old V5 was renamed.
  EXPECT_EQ(g.vertices.vertices.back()->label, "V5");
}
