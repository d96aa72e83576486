/*
 * Checks, assigns and generates labels, and works out the text drawn at edges. Rename and
 * LabelSelection both test a label through LabelRefusal before they change anything, the latter by
 * way of PatternRefusal, which tries the first label of the series. The three functions for shown
 * edge labels follow the same appearance settings, so a list kept from ShownEdgeLabels can later
 * be compared with the graph by SameShownEdgeLabels.
 */
#include "model/Labels.h"

#include <limits>

#include "base/Errors.h"
#include "model/Weight.h"

std::optional<std::string> LabelRefusal(std::string_view label)
{
  if (label.empty())
    return "A label cannot be empty: the graph file would read it back as a new name";
  if (label.find_first_of("\r\n") != std::string_view::npos)
    return "A label cannot hold a line break: the graph file keeps one line per vertex and per edge";
  return std::nullopt;
}

bool Exists(const Graph& g, ElementRef ref)
{
  switch (ref.kind) {
  case ElementKind::Vertex:
    return ref.index >= 0 && ref.index < g.vertices.size();
  case ElementKind::Edge:
    return ref.index >= 0 && ref.index < g.edges.size();
  case ElementKind::None:
    break;
  }
  return false;
}

const Label& LabelOf(const Graph& g, ElementRef ref)
{
  const auto i = static_cast<size_t>(ref.index);
  // Nothing is checked here, and a kind other than Vertex is read as an edge: call it only for a
  // ref that Exists accepts.
  return ref.kind == ElementKind::Vertex ? g.vertices.vertices[i]->label : g.edges.labels[i];
}

void Rename(Graph& g, ElementRef ref, std::string label)
{
  // The label is judged first, so a refused one throws even when ref names no element; a good
  // label for a missing element is ignored.
  if (const auto why = LabelRefusal(label))
    throw Exception(*why);
  if (!Exists(g, ref))
    return;
  const auto i = static_cast<size_t>(ref.index);
  (ref.kind == ElementKind::Vertex ? g.vertices.vertices[i]->label : g.edges.labels[i]) = Label(label);
}

std::string PatternLabel(std::string_view pattern, int64_t number)
{
  std::string out;
  out.reserve(pattern.size() + 8);
  for (size_t k = 0; k < pattern.size(); ++k) {
    const std::string_view rest = pattern.substr(k);
    // Read from left to right: "{{{i}}}" with 7 gives "{", "7", "}", so "{7}". A single brace that
    // starts none of these forms is copied as it is.
    if (rest.starts_with("{i}")) {
      out += std::to_string(number);
      // With the loop's own step this passes the three characters of "{i}".
      k += 2;
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      out += pattern[k];
      ++k;
    } else {
      out += pattern[k];
    }
  }
  return out;
}

std::optional<std::string> PatternRefusal(std::string_view pattern, int64_t start, size_t count)
{
  // Returning here also keeps count - 1 from wrapping below zero.
  if (count == 0)
    return std::nullopt;
  const auto last = static_cast<int64_t>(count - 1);
  // Compared by subtraction, because start + last could itself overflow. For three labels, start
  // may be at most the maximum less 2.
  if (start > std::numeric_limits<int64_t>::max() - last)
    return "The numbers would run past " + std::to_string(std::numeric_limits<int64_t>::max());
  // The labels differ only in their numbers, which neither empty a label nor
  // break its line: the first shows any fault of them all.
  return LabelRefusal(PatternLabel(pattern, start));
}

void LabelSelection(Graph& g, std::string_view pattern, int64_t start)
{
  if (const auto why = PatternRefusal(pattern, start, g.selection.size()))
    throw Exception(*why);
  // Made first, so that running out of memory midway changes nothing.
  std::vector<Label> labels;
  labels.reserve(g.selection.size());
  for (size_t k = 0; k < g.selection.size(); ++k)
    labels.push_back(PatternLabel(pattern, start + static_cast<int64_t>(k)));
  // Moving a label does not throw, so once this loop begins all the labels are assigned. The
  // selection's indices are used unchecked and must be valid.
  for (size_t k = 0; k < labels.size(); ++k)
    g.vertices.vertices[static_cast<size_t>(g.selection[k])]->label = std::move(labels[k]);
}

std::string ShownEdgeLabel(const Graph& g, int32_t k)
{
  const Label& label = g.edges.labels[static_cast<size_t>(k)];
  if (!g.appearance.showWeights)
    return label.str();
  // The unchecked dereferences below depend on a weight being found only where the edge has data
  // with a "weight" attribute.
  if (EdgeWeight(g, k))
    return g.edges.Data(k)->attributes.Find("weight")->value;
  return g.appearance.showEdgeLabels ? label.str() : std::string();
}

bool SameShownEdgeLabels(const Graph& g, const std::vector<Label>& last)
{
  if (!g.appearance.showWeights)
    return g.edges.labels == last;
  // The loop indexes last by edge number, so the lengths must agree first.
  if (last.size() != g.edges.labels.size())
    return false;
  for (int32_t k = 0; k < g.edges.size(); ++k)
    if (ShownEdgeLabel(g, k) != last[static_cast<size_t>(k)])
      return false;
  return true;
}

std::vector<Label> ShownEdgeLabels(const Graph& g)
{
  if (!g.appearance.showWeights)
    return g.edges.labels;
  std::vector<Label> r;
  r.reserve(g.edges.labels.size());
  for (int32_t k = 0; k < g.edges.size(); ++k)
    r.push_back(ShownEdgeLabel(g, k));
  return r;
}
