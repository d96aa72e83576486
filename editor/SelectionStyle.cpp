/*
 * Reads and changes the style of the selected vertices and of the edges with both ends selected.
 * Each function gets its elements from SelectedVertices and EdgesAmongSelection, which ignore
 * out-of-range indices and give each element once, so the counts are right even when the selection
 * repeats an index. LookOfSelection reports the values drawn, while StyleOfSelection gathers just
 * the elements' own values. The changing functions count only elements they really alter, and
 * StyleOutcome turns that count into text.
 */
#include "editor/SelectionStyle.h"

#include <algorithm>
#include <optional>

#include "formats/Imported.h"

namespace {

// The selected vertices, each once.
std::vector<int32_t> SelectedVertices(const Graph& g)
{
  // The order of first appearance in the selection is kept: 4, 2, 4 gives 4, 2.
  std::vector<int32_t> out;
  std::vector<uint8_t> seen(static_cast<size_t>(g.vertices.size()), 0);
  for (int32_t k : g.selection)
    if (k >= 0 && k < g.vertices.size() && !seen[static_cast<size_t>(k)]) {
      seen[static_cast<size_t>(k)] = 1;
      out.push_back(k);
    }
  return out;
}

// A value all have alike, or none.
template <class T>
struct Common {
  // Tells "nothing added yet" from "no common value", as value is empty in both cases.
  bool first = true;
  std::optional<T> value;
  void Add(const std::optional<T>& v)
  {
    // An element without a value counts as different from one that has it. Once value is empty it
    // stays so: 3, 5, 5 ends with none, and so does none, 3.
    if (first)
      value = v;
    else if (value != v)
      value.reset();
    first = false;
  }
};

// Copies a value only when there is one and it differs; the result says whether into changed. An
// absent value never erases one already there.
template <class T>
bool Take(std::optional<T>& into, const std::optional<T>& from)
{
  if (!from || into == from)
    return false;
  into = from;
  return true;
}

}  // namespace

std::vector<int32_t> EdgesAmongSelection(const Graph& g)
{
  // Marking the vertices first makes the test of each edge two lookups, however large the
  // selection.
  std::vector<uint8_t> selected(static_cast<size_t>(g.vertices.size()), 0);
  for (int32_t k : g.selection)
    if (k >= 0 && k < g.vertices.size())
      selected[static_cast<size_t>(k)] = 1;
  std::vector<int32_t> out;
  const int32_t n = g.vertices.size();
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const int32_t s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    if (s >= 0 && s < n && t >= 0 && t < n && selected[static_cast<size_t>(s)] && selected[static_cast<size_t>(t)])
      out.push_back(k);
  }
  return out;
}

SelectionLook LookOfSelection(const Graph& g)
{
  SelectionLook l;
  for (int32_t i : SelectedVertices(g)) {
    const Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    // LookOf works out the values from the graph's appearance and the element, so an element
    // without data still adds a full look.
    const VertexLook look = LookOf(g.appearance, v);
    l.fill.Add(look.fill);
    l.outline.Add(look.outline);
    l.size.Add(look.size);
    l.shape.Add(look.shape);
    // Asks about the element's own style, not its look: one styled element is enough to set it.
    l.own = l.own || (v.Data() && !v.Data()->style.empty());
    ++l.vertices;
  }
  for (int32_t k : EdgesAmongSelection(g)) {
    const EdgeLook look = LookOf(g.appearance, g.edges, k);
    l.color.Add(look.color);
    l.width.Add(look.width);
    l.dash.Add(look.dash);
    l.own = l.own || (g.edges.Data(k) && !g.edges.Data(k)->style.empty());
    ++l.edges;
  }
  return l;
}

// A zero count is left out: 0 vertices and 1 edge give "Style: 1 edge" for the step "Style".
std::string StyleOutcome(std::string_view step, const StyleCount& count)
{
  std::string s;
  if (count.vertices)
    s = Thousands(count.vertices) + (count.vertices == 1 ? " vertex" : " vertices");
  if (count.edges)
    s += (s.empty() ? "" : ", ") + Thousands(count.edges) + (count.edges == 1 ? " edge" : " edges");
  return std::string(step) + ": " + (s.empty() ? "no change" : s);
}

StyleCount SetSelectionStyle(Graph& g, StyleField field, int32_t value)
{
  StyleCount changed;
  // The field decides which kind is touched; the other kind's count stays 0.
  const bool edges = field == StyleField::EdgeColor || field == StyleField::EdgeWidth || field == StyleField::EdgeDash;
  if (!edges) {
    for (int32_t i : SelectedVertices(g)) {
      // Works on a copy, starting from an empty style where the vertex has no data, so that the
      // result can be compared before anything is stored.
      VertexStyle s = g.vertices.vertices[static_cast<size_t>(i)]->Data()
                          ? g.vertices.vertices[static_cast<size_t>(i)]->Data()->style
                          : VertexStyle{};
      const VertexStyle before = s;
      if (field == StyleField::Fill)
        s.fillColor = value;
      else if (field == StyleField::Outline)
        s.outlineColor = value;
      else if (field == StyleField::Size)
        s.size = value;
      else
        s.shape = static_cast<VertexShape>(std::clamp(value, 0, 2));
      // EditData is called only for a real change, so a vertex that already has the value as its
      // own is neither touched nor counted.
      if (s != before) {
        g.vertices.vertices[static_cast<size_t>(i)]->EditData().style = s;
        ++changed.vertices;
      }
    }
    return changed;
  }
  for (int32_t k : EdgesAmongSelection(g)) {
    EdgeStyle s = g.edges.Data(k) ? g.edges.Data(k)->style : EdgeStyle{};
    const EdgeStyle before = s;
    // The last branch takes EdgeDash without a test, as edges admits just three fields. Its number
    // is held to 0 to 2, so 7 becomes 2.
    if (field == StyleField::EdgeColor)
      s.color = value;
    else if (field == StyleField::EdgeWidth)
      s.width = value;
    else
      s.dash = static_cast<EdgeDash>(std::clamp(value, 0, 2));
    if (s != before) {
      g.edges.EditData(k).style = s;
      ++changed.edges;
    }
  }
  return changed;
}

StyleCount ResetSelectionStyle(Graph& g)
{
  StyleCount changed;
  for (int32_t i : SelectedVertices(g)) {
    Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
    // A vertex without own values is passed over before EditData is called, and is not counted.
    if (!v.Data() || v.Data()->style.empty())
      continue;
    v.EditData().style = VertexStyle{};
    if (v.Data() == nullptr)
      v.ClearData();  // nothing else left: none at all
    ++changed.vertices;
  }
  for (int32_t k : EdgesAmongSelection(g)) {
    if (!g.edges.Data(k) || g.edges.Data(k)->style.empty())
      continue;
    g.edges.EditData(k).style = EdgeStyle{};
    if (g.edges.Data(k) == nullptr)
      g.edges.ClearData(k);
    ++changed.edges;
  }
  return changed;
}

NamedStyle StyleOfSelection(const Graph& g, const std::string& name)
{
  // One Common per field, so fields are judged apart: two vertices with the same fill but
  // different sizes give a style with the fill and no size.
  Common<int32_t> fill, outline, size, color, width;
  Common<VertexShape> shape;
  Common<EdgeDash> dash;
  for (int32_t i : SelectedVertices(g)) {
    const VertexData* d = g.vertices.vertices[static_cast<size_t>(i)]->Data();
    const VertexStyle s = d ? d->style : VertexStyle{};
    fill.Add(s.fillColor);
    outline.Add(s.outlineColor);
    size.Add(s.size);
    shape.Add(s.shape);
  }
  for (int32_t k : EdgesAmongSelection(g)) {
    const EdgeStyle s = g.edges.Data(k) ? g.edges.Data(k)->style : EdgeStyle{};
    color.Add(s.color);
    width.Add(s.width);
    dash.Add(s.dash);
  }
  // With no vertex selected the vertex half stays empty, and ApplyNamedStyle then leaves vertices
  // alone; the same holds for edges.
  return NamedStyle{name, VertexStyle{fill.value, outline.value, size.value, shape.value},
                    EdgeStyle{color.value, width.value, dash.value}};
}

void KeepNamedStyle(Graph& g, const NamedStyle& style)
{
  // Names are compared exactly. Replacing in place keeps the style's position in the list; a new
  // name goes to the end.
  auto same = std::find_if(g.namedStyles.begin(), g.namedStyles.end(),
                           [&](const NamedStyle& s) { return s.name == style.name; });
  if (same != g.namedStyles.end())
    *same = style;
  else
    g.namedStyles.push_back(style);
}

StyleCount ApplyNamedStyle(Graph& g, const NamedStyle& style)
{
  StyleCount changed;
  // An empty half has nothing to give, so the walk over its elements is skipped.
  if (!style.vertex.empty())
    for (int32_t i : SelectedVertices(g)) {
      Vertex& v = *g.vertices.vertices[static_cast<size_t>(i)];
      VertexStyle s = v.Data() ? v.Data()->style : VertexStyle{};
      // The single | is needed: every Take must run. With || the first field that changed would
      // stop the rest from being copied.
      const bool any = Take(s.fillColor, style.vertex.fillColor) | Take(s.outlineColor, style.vertex.outlineColor) |
                       Take(s.size, style.vertex.size) | Take(s.shape, style.vertex.shape);
      if (any) {
        v.EditData().style = s;
        ++changed.vertices;
      }
    }
  if (!style.edge.empty())
    for (int32_t k : EdgesAmongSelection(g)) {
      EdgeStyle s = g.edges.Data(k) ? g.edges.Data(k)->style : EdgeStyle{};
      // Fields the style lacks keep the edge's own value. An edge of width 2 given a style with
      // only a color keeps its width and counts once if the color is new to it.
      const bool any =
          Take(s.color, style.edge.color) | Take(s.width, style.edge.width) | Take(s.dash, style.edge.dash);
      if (any) {
        g.edges.EditData(k).style = s;
        ++changed.edges;
      }
    }
  return changed;
}
