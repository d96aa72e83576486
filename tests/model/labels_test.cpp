// Labels given by the user: what the graph file keeps, renaming, and labels
// made from a pattern with a running number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "GraphFixtures.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "model/Labels.h"

using ::testing::ElementsAre;

namespace {

// g written as the graph file and read back into a graph of its own.
Graph ThroughTheFile(const Graph& g)
{
  // DecodeLines takes a view, so the text lives in a named variable until the lines are loaded; a
  // temporary would be gone after its own statement.
  const std::string text = GraphFileText(g);
  const TextLines t = DecodeLines(std::string_view(text));
  Graph back;
  LoadLines(back, t.lines);
  return back;
}

std::vector<std::string> VertexLabels(const Graph& g)
{
  std::vector<std::string> r;
  for (const VertexPtr& v : g.vertices.vertices)
    r.push_back(v->label);
  return r;
}

}  // namespace

TEST(Labels, WhatTheGraphFileKeepsIsAcceptedAndWhatItLosesIsRefused)
{
  const std::vector<std::string> labels = {"a,b",      ",",
                                           "1,2",      "x,1,2",
                                           "9,9,9,9",  "=",
                                           "k=v",      "\"quoted\"",
                                           "$v_1$",    "\u00e9t\u00e9 \u9876\u70b9",
                                           " spaced ", "V:",
                                           "E:1,2,3",  "tab\there",
                                           "a\nb",     "a\rb",
                                           "line\r\n", ""};
  for (const std::string& label : labels) {
    Graph g = Points({{10, 20}, {30, 40}});
    g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
    const std::optional<std::string> why = LabelRefusal(label);
    // A label refused is one the file could not give back; one accepted it gives back exactly.
    g.vertices.vertices[0]->label = label;
    g.edges.labels[0] = label;
    // Stays false when writing or reading throws: an exception counts as a label lost, not as a
    // failed test.
    bool kept = false;
    try {
      const Graph back = ThroughTheFile(g);
      // Counts and the neighbour's label are compared too: a label that upset the line structure
      // could come back whole yet add, drop or alter another element.
      kept = back.vertices.size() == 2 && back.edges.size() == 1 && back.vertices.vertices[0]->label == label &&
             back.edges.labels[0] == label && back.vertices.vertices[1]->label == "V1";
    } catch (const Exception&) {
    }
    // Fails both ways: for an accepted label that is lost and for a refused one that would have
    // survived.
    EXPECT_EQ(kept, !why.has_value()) << "label \"" << label << "\"";
  }
}

TEST(Labels, RefusalsSayWhy)
{
  // An accepted label turns into an empty string here, which contains neither word, so a missing
  // refusal fails the check.
  EXPECT_THAT(LabelRefusal("a\nb").value_or(""), ::testing::HasSubstr("line break"));
  EXPECT_THAT(LabelRefusal("").value_or(""), ::testing::HasSubstr("empty"));
}

TEST(Labels, RenameGivesTheLabelOrRefusesAndChangesNothing)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(2));
  Rename(g, {ElementKind::Vertex, 1}, "middle, of all");
  Rename(g, {ElementKind::Edge, 0}, "long");
  EXPECT_THAT(VertexLabels(g), ElementsAre("V0", "middle, of all", "V2"));
  EXPECT_THAT(g.edges.labels, ElementsAre("long"));
  for (const ElementRef ref : {ElementRef{ElementKind::Vertex, 0}, ElementRef{ElementKind::Edge, 0}})
    for (const char* bad : {"", "two\nlines"})
      EXPECT_THROW(Rename(g, ref, bad), Exception) << bad;
  // No such element: nothing to rename.
  for (const ElementRef ref : {ElementRef{ElementKind::Vertex, 3}, ElementRef{ElementKind::Edge, 1},
                               ElementRef{ElementKind::Vertex, -1}, ElementRef{}})
    Rename(g, ref, "ghost");
  // Index 3 is one past the three vertices and index 1 one past the single edge; these, the
  // negative index and the default reference are ignored without an exception.
  EXPECT_THAT(VertexLabels(g), ElementsAre("V0", "middle, of all", "V2"));
  EXPECT_THAT(g.edges.labels, ElementsAre("long"));
}

TEST(Labels, PatternReplacesEveryRunningNumberAndKeepsTheRest)
{
  struct Case {
    const char* pattern;
    int64_t number;
    const char* label;
  };
  const Case cases[] = {
      {"v{i}", 1, "v1"},
      {"{i}", 0, "0"},
      {"n{i}", -2, "n-2"},
      {"x", 5, "x"},
      {"{i}-{i}", 3, "3-3"},
      {"{{i}}", 2, "{i}"},
      {"{{{i}}}", 4, "{4}"},
      {"a{b}c", 1, "a{b}c"},
      {"{i", 7, "{i"},
      {"i}", 7, "i}"},
      {"{I}", 7, "{I}"},
      {"$v_{{{i}}}$", 12, "$v_{12}$"},
      {"\u9876\u70b9{i}", 9, "\u9876\u70b99"},
      {"{i}", std::numeric_limits<int64_t>::max(), "9223372036854775807"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PatternLabel(c.pattern, c.number), c.label) << c.pattern << " " << c.number;
}

TEST(Labels, LabelSelectionNumbersInSelectionOrderAsOneChangeOrNone)
{
  Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
  // Numbers follow the order of the selection, not of the vertices: 2 gets v1, 0 gets v2, 3 gets
  // v3, and the unselected vertex 1 keeps V1.
  g.selection = {2, 0, 3};
  LabelSelection(g, "v{i}", 1);
  EXPECT_THAT(VertexLabels(g), ElementsAre("v2", "V1", "v1", "v3"));
  g.selection = {1, 3};
  LabelSelection(g, "w{i},", -1);
  EXPECT_THAT(VertexLabels(g), ElementsAre("v2", "w-1,", "v1", "w0,"));
  // A refused pattern, or numbers past the range, leave every label as it was.
  const auto before = VertexLabels(g);
  // Two vertices are selected, so starting at the maximum would fit the first and overflow for the
  // second; the labels must stay unchanged even though the first number was valid.
  for (const auto& [pattern, start] :
       {std::pair<const char*, int64_t>{"", 1}, {"a\n{i}", 1}, {"{i}", std::numeric_limits<int64_t>::max()}}) {
    EXPECT_THROW(LabelSelection(g, pattern, start), Exception) << pattern << " " << start;
    EXPECT_EQ(VertexLabels(g), before);
  }
  // The last number exactly at the end of the range is fine.
  LabelSelection(g, "{i}", std::numeric_limits<int64_t>::max() - 1);
  // Vertex 1 takes the maximum less one and vertex 3 the maximum itself; no number after the last
  // is needed.
  EXPECT_THAT(VertexLabels(g), ElementsAre("v2", "9223372036854775806", "v1", "9223372036854775807"));
}
