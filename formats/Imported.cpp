/*
 * Collects the vertices and edges a format reader finds and puts them into a graph. ImportBuilder
 * turns the file's ids into indexes from 0 as vertices arrive, counts loops instead of keeping
 * them, and in Result drops repeated pairs. AddImported then settles a position for each vertex,
 * builds the new vertices, labels and attributes beside the graph, and appends them at the end,
 * edge ends shifted by the number of vertices already there. OpenedLine puts the counts, with what
 * was left out, into one sentence.
 */
#include "formats/Imported.h"

#include <algorithm>
#include <charconv>
#include <new>

#include "base/Errors.h"
#include "formats/Layout.h"
#include "model/Graph.h"
#include "model/Room.h"

namespace {

// One key for both directions of an undirected edge: the smaller index goes in the high half, so
// (5, 2) and (2, 5) both give 2 << 32 | 5.
uint64_t PairKey(int32_t u, int32_t v)
{
  if (u > v)
    std::swap(u, v);
  return uint64_t(uint32_t(u)) << 32 | uint32_t(v);
}

// Another tool's positions onto the area, where they are not at our scale and place.
void Map(Imported& r, const Rect& area, int32_t vertexSize)
{
  std::vector<Point> at;
  for (const ImportedVertex& v : r.vertices)
    if (v.position)
      at.push_back({v.position->first, v.position->second});
  // A vertex is drawn with its outline half the size again on either side.
  if (!MapForeign(at, area, 3.0 * std::max(vertexSize, 1)))
    return;
  // Counts only vertices with a position, in the order in which at was filled, so that at[k]
  // belongs to the vertex at hand.
  size_t k = 0;
  for (ImportedVertex& v : r.vertices)
    if (v.position) {
      v.position = std::pair{at[k].x, at[k].y};
      ++k;
    }
}

// The heap that a copy of the attributes takes, about.
uint64_t AttributeBytes(const Attributes& a)
{
  // Strings of up to 15 characters are counted as taking no heap, as they fit inside std::string
  // itself; longer ones count with their terminator.
  uint64_t n = a.items.size() * sizeof(Attribute);
  for (const Attribute& x : a.items)
    n += (x.key.size() > 15 ? x.key.size() + 1 : 0) + (x.value.size() > 15 ? x.value.size() + 1 : 0);
  return n;
}

// Only exactly 1 takes the singular: "1 edge", "0 edges", "1,200 edges".
std::string Counted(int64_t n, const char* one, const char* many) { return Thousands(n) + " " + (n == 1 ? one : many); }

}  // namespace

// Gives the index of the id, whether it was added now or known before; a caller that must refuse
// repeats needs the other overload.
int32_t ImportBuilder::NewVertex(const std::string& id)
{
  int32_t k = 0;
  NewVertex(id, k);
  return k;
}

// The index held in an id of the form prefix + number, or -1 if no vertex made so far has that id.
// With prefix "n" and three vertices, "n2" gives 2, while "n3", "n2x" and "n" give -1. A number
// too large for 32 bits fails in from_chars.
int32_t ImportBuilder::Numbered(const std::string& id) const
{
  if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0)
    return -1;
  const char* digits = id.data() + prefix.size();
  const char* end = id.data() + id.size();
  if (*digits == '0' && end - digits > 1)
    return -1;  // "n01" is not "n1"
  uint32_t k = 0;
  const auto [p, ec] = std::from_chars(digits, end, k);
  if (ec != std::errc() || p != end || k >= result.vertices.size())
    return -1;
  return static_cast<int32_t>(k);
}

// Leaves the numbered mode for good. Until now vertex i had the id prefix + i and no entry in
// names, so the entries are rebuilt from the indexes before any lookup uses the table.
void ImportBuilder::StopNumbering()
{
  numbered = false;
  names.reserve(result.vertices.size() * 2);
  for (size_t i = 0; i < result.vertices.size(); ++i)
    names.emplace(prefix + std::to_string(i), static_cast<int32_t>(i));
}

// Returns true for a new vertex and false for a known id, index being set either way. As long as
// ids run "n0", "n1", "n2" in order, no table is kept; the first one out of step, say "n5" after
// "n2", goes through StopNumbering and from then on names decides.
bool ImportBuilder::NewVertex(const std::string& id, int32_t& index)
{
  if (result.vertices.size() >= size_t{INT32_MAX})
    throw EOutOfMemory();
  const auto next = static_cast<int32_t>(result.vertices.size());
  if (numbered) {
    // The first id sets the prefix only if its number is just 0: "n0" gives "n", but "n10" gives
    // none, as its number is 10 and not the index 0.
    if (next == 0 && !id.empty() && id.back() == '0' &&
        (id.size() == 1 || id[id.size() - 2] < '0' || id[id.size() - 2] > '9'))
      prefix = id.substr(0, id.size() - 1);
    // False only for a first id that starts no numbering; an empty prefix is valid where the ids
    // are "0", "1", "2".
    if (next > 0 || !prefix.empty() || id == "0") {
      const int32_t k = Numbered(id);
      if (k >= 0) {
        index = k;
        return false;
      }
      if (id == prefix + std::to_string(next)) {
        result.vertices.push_back({id, std::nullopt, {}});
        index = next;
        return true;
      }
    }
    StopNumbering();
  }
  const auto [it, added] = names.try_emplace(id, next);
  index = it->second;
  if (!added)
    return false;
  // If the vertex cannot be stored its name is taken out again, or names would hold an index past
  // the end of the vertices.
  try {
    result.vertices.push_back({id, std::nullopt, {}});
  } catch (...) {
    names.erase(it);
    throw;
  }
  return true;
}

// Gives -1 for an unknown id, on which the GraphML reader puts an edge aside until its nodes are
// read. In numbered mode names is empty, so the id itself must be parsed.
int32_t ImportBuilder::Find(const std::string& id) const
{
  if (numbered)
    return Numbered(id);
  const auto it = names.find(id);
  return it == names.end() ? -1 : it->second;
}

// Returns the edge's index, or -1 for a loop, which is only counted. The index holds until Result
// closes the gaps left by repeated pairs.
int32_t ImportBuilder::Edge(int32_t u, int32_t v)
{
  if (u == v) {
    ++result.loops;
    return -1;
  }
  if (result.edges.size() >= size_t{INT32_MAX})
    throw EOutOfMemory();
  result.edges.emplace_back(u, v);
  simple = false;
  return static_cast<int32_t>(result.edges.size() - 1);
}

// Extras reach only as far as the last edge that has any: if only edge 3 of five has a label,
// there are four entries, the first three empty. Code reading them must check the size. A loop's
// extras are dropped with it.
void ImportBuilder::Edge(int32_t u, int32_t v, ImportedEdge extra)
{
  const int32_t k = Edge(u, v);
  if (k < 0 || extra.empty())
    return;
  auto& extras = result.edgeExtras;
  extras.resize(static_cast<size_t>(k) + 1);
  extras[static_cast<size_t>(k)] = std::move(extra);
}

Imported& ImportBuilder::Result()
{
  if (simple)
    return result;
  // Sorting finds the repeated pairs faster than a hash table does for
  // millions of edges; the first of each pair in the file stays, in file order.
  auto& edges = result.edges;
  std::vector<std::pair<uint64_t, uint32_t>> keys(edges.size());
  for (size_t k = 0; k < edges.size(); ++k)
    keys[k] = {PairKey(edges[k].first, edges[k].second), static_cast<uint32_t>(k)};
  // The index breaks ties, so equal pairs stand in file order and all but the first are marked.
  // Edges (0,1), (1,2), (1,0) sort as 0, 2, 1, and edge 2 is the repeat.
  std::sort(keys.begin(), keys.end());
  std::vector<bool> repeated(edges.size());
  for (size_t k = 1; k < keys.size(); ++k)
    if (keys[k].first == keys[k - 1].first)
      repeated[keys[k].second] = true;
  auto& extras = result.edgeExtras;
  size_t kept = 0;
  for (size_t k = 0; k < edges.size(); ++k)
    if (!repeated[k]) {
      // An edge beyond the end of extras still has to overwrite the slot it moves to; otherwise it
      // would take over the label and data of the edge that was there.
      if (kept != k && kept < extras.size())
        extras[kept] = k < extras.size() ? std::move(extras[k]) : ImportedEdge{};
      edges[kept++] = edges[k];
    }
  result.parallel += static_cast<int64_t>(edges.size() - kept);
  edges.resize(kept);
  if (extras.size() > kept)
    extras.resize(kept);
  simple = true;
  return result;
}

// Works in two stages: up to the counter's Finish only r, local copies and the capacity of g's
// lists change, so a failed allocation leaves g's contents as they were. The new vertices become
// the selection.
GraphChange AddImported(Graph& g, Imported r, Placement placement, ImportArea area, Progress* progress)
{
  const int64_t nv = static_cast<int64_t>(r.vertices.size()), ne = static_cast<int64_t>(r.edges.size());
  uint64_t labelBytes = 0;
  for (const ImportedVertex& v : r.vertices) {
    labelBytes += v.label.size() > 15 ? v.label.size() + 1 : 0;
    if (const VertexData* d = v.data.get())
      labelBytes += sizeof(VertexData) + AttributeBytes(d->attributes);
  }
  for (const ImportedEdge& e : r.edgeExtras)
    labelBytes += sizeof(EdgeData) + AttributeBytes(e.data.attributes) + (e.label ? e.label->size() : 0);
  // The layout's copy of the positions and igraph's own for the force-directed one.
  CheckRoom(g, nv, ne, labelBytes + static_cast<uint64_t>(nv) * 64 + static_cast<uint64_t>(ne) * 16);
  try {
    const double width = area.width;
    const double height = area.height;
    bool any = false, all = true;
    for (const ImportedVertex& v : r.vertices) {
      any = any || v.position.has_value();
      all = all && v.position.has_value();
    }
    // The force layout is most of the work when there is one; then the making.
    constexpr double kLaidOut = 0.8;
    ProgressShare layout(progress, 0, kLaidOut), making(progress, kLaidOut, 1);
    // Mapped before missing positions are filled in, as those are laid out in the area's own
    // coordinates and must not be scaled again.
    if (placement == Placement::Mapped && any)
      Map(r, Rect{area.left, area.top, area.left + width, area.top + height}, g.appearance.vertexSize);
    if (!any) {
      const std::vector<Point> p = LayOut(static_cast<int32_t>(nv), r.edges, width, height, layout.get());
      for (size_t i = 0; i < r.vertices.size(); ++i)
        r.vertices[i].position = std::pair{area.left + p[i].x, area.top + p[i].y};
    } else if (!all) {
      // The few vertices a file left without a position are laid out on their own.
      int32_t missing = 0;
      for (const ImportedVertex& v : r.vertices)
        missing += !v.position;
      // No edges are passed: their ends count all vertices of r, whereas p counts only the missing
      // ones.
      const std::vector<Point> p = LayOut(missing, {}, width, height);
      size_t k = 0;
      for (ImportedVertex& v : r.vertices)
        if (!v.position) {
          v.position = std::pair{area.left + p[k].x, area.top + p[k].y};
          ++k;
        }
    }
    double dx = 0, dy = 0;
    if (placement == Placement::AtCentre && nv > 0) {
      double x0 = r.vertices[0].position->first, x1 = x0, y0 = r.vertices[0].position->second, y1 = y0;
      for (const ImportedVertex& v : r.vertices) {
        x0 = std::min(x0, v.position->first);
        x1 = std::max(x1, v.position->first);
        y0 = std::min(y0, v.position->second);
        y1 = std::max(y1, v.position->second);
      }
      // Moves the middle of the bounding box to the middle of the area: x from 10 to 30 in an area
      // 100 wide from 0 gives dx = 50 - 20 = 30.
      dx = area.left + width / 2 - (x0 + x1) / 2;
      dy = area.top + height / 2 - (y0 + y1) / 2;
    }

    // Everything is made first; then it is moved in, which cannot fail.
    ProgressCounter counter(making.get(), nv + ne);
    const int32_t b = g.vertices.size();
    std::vector<VertexPtr> made;
    made.reserve(r.vertices.size());
    for (ImportedVertex& v : r.vertices) {
      counter.Step();
      auto p = std::make_shared<Vertex>(v.position->first + dx, v.position->second + dy);
      p->label = std::move(v.label);
      if (v.data.get())
        p->EditData() = std::move(v.data.edit());
      made.push_back(std::move(p));
    }
    std::vector<std::string> labels;
    labels.reserve(r.edges.size());
    const size_t e0 = g.edges.labels.size();
    // An edge without a label is named by its index in the whole graph: with 5 edges there
    // already, the first new one is "E5".
    for (size_t k = 0; k < r.edges.size(); ++k) {
      counter.Step();
      if (k < r.edgeExtras.size() && r.edgeExtras[k].label)
        labels.push_back(std::move(*r.edgeExtras[k].label));
      else
        labels.push_back("E" + std::to_string(e0 + k));
    }
    // The edges' data as the edge list holds it, aligned from the first new edge.
    std::vector<DataBox<EdgeData>> edgeData;
    for (size_t k = 0; k < r.edgeExtras.size(); ++k)
      if (!r.edgeExtras[k].data.empty()) {
        edgeData.resize(k + 1);
        edgeData[k].edit() = std::move(r.edgeExtras[k].data);
      }
    if (!edgeData.empty())
      g.edges.data.reserve(e0 + edgeData.size());
    // Merged in copies that are swapped in at the end, as Set may allocate.
    Attributes attributes = g.attributes;
    for (Attribute& a : r.attributes.items)
      attributes.Set(std::move(a.key), a.type, std::move(a.value));
    KeyDefaults defaults = g.keyDefaults;
    for (Attribute& a : r.keyDefaults.vertex.items)
      defaults.vertex.Set(std::move(a.key), a.type, std::move(a.value));
    for (Attribute& a : r.keyDefaults.edge.items)
      defaults.edge.Set(std::move(a.key), a.type, std::move(a.value));
    IndexList selection(made.size());
    for (size_t i = 0; i < made.size(); ++i)
      selection[i] = b + static_cast<int32_t>(i);
    // Room for every push_back below, so that none of them has to allocate.
    g.vertices.vertices.reserve(g.vertices.vertices.size() + made.size());
    g.edges.labels.reserve(e0 + labels.size());
    g.edges.sources.reserve(e0 + labels.size());
    g.edges.targets.reserve(e0 + labels.size());
    counter.Finish();

    for (VertexPtr& v : made)
      g.vertices.vertices.push_back(std::move(v));
    for (size_t k = 0; k < r.edges.size(); ++k) {
      g.edges.labels.push_back(std::move(labels[k]));
      g.edges.sources.push_back(b + r.edges[k].first);
      g.edges.targets.push_back(b + r.edges[k].second);
    }
    if (!edgeData.empty()) {
      // Filled up to one entry for each old edge, so that edgeData[k] lands at e0 + k, the index
      // of its edge.
      g.edges.data.resize(e0);
      for (DataBox<EdgeData>& d : edgeData)
        g.edges.data.push_back(std::move(d));
    }
    g.attributes.items.swap(attributes.items);
    g.keyDefaults.vertex.items.swap(defaults.vertex.items);
    g.keyDefaults.edge.items.swap(defaults.edge.items);
    g.selection.swap(selection);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  return {nv, 0, ne, 0};
}

// A comma goes before each digit with a multiple of three digits left, except the first: 1234567
// gives "1,234,567". The sign is added last and so is not counted as a digit.
std::string Thousands(int64_t n)
{
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string OpenedLine(const Imported& r)
{
  return OpenedLine(static_cast<int64_t>(r.vertices.size()), static_cast<int64_t>(r.edges.size()), r.loops, r.parallel,
                    r.directed);
}

// For example "Opened 3 vertices, 1 edge; left out 2 loops, 1 parallel edge; read as undirected".
// Parts with a count of zero are omitted after the first two.
std::string OpenedLine(int64_t vertices, int64_t edges, int64_t loops, int64_t parallel, bool directed)
{
  std::string line = "Opened " + Counted(vertices, "vertex", "vertices") + ", " + Counted(edges, "edge", "edges");
  std::vector<std::string> out;
  if (loops > 0)
    out.push_back(Counted(loops, "loop", "loops"));
  if (parallel > 0)
    out.push_back(Counted(parallel, "parallel edge", "parallel edges"));
  if (!out.empty()) {
    line += "; left out " + out[0];
    if (out.size() > 1)
      line += ", " + out[1];
  }
  if (directed)
    line += "; read as undirected";
  return line;
}
