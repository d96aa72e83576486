// Reading the graph file: appearance lines "key=value", vertex lines
// "V:label,x,y" and edge lines "E:label,source,target", loaded all or nothing.
// Numbers are read with a point as decimal separator whatever the locale.
#include "formats/GraphFile.h"

#include <charconv>
#include <iterator>
#include <stdexcept>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFileData.h"
#include "formats/GraphFileKeys.h"
#include "model/GraphLib.h"
#include "model/Room.h"

namespace {

using Lines = std::vector<std::string_view>;

// The kind of a line: 'V' and 'E' for "V:" and "E:" lines, '=' for a line
// that may be an appearance line, 0 for any other line with ":" second.
// A line whose text before the first ":" is not exactly one letter is no
// vertex or edge line; one with ":" before any "=" names no key.
char KindOf(std::string_view line, std::string_view& tail)
{
  if (line.size() >= 2 && line[1] == ':') {
    tail = line.substr(2);
    return line[0] == 'V' || line[0] == 'E' ? line[0] : 0;
  }
  return '=';
}

// The field of the key that the line names, or null.
int32_t Appearance::*KeyOf(std::string_view line, std::string_view& tail)
{
  const auto [head, rest] = Split(line, "=");
  for (const AppearanceKey& key : kAppearanceKeys)
    if (head == key.name) {
      tail = rest;
      return key.field;
    }
  return nullptr;
}

bool TryNumber(std::string_view s, double& value) { return TryStrToFloat(s, value); }
bool TryNumber(std::string_view s, int32_t& value) { return TryStrToInt(s, value); }

// "label,first,second": everything after the second comma is the second
// number's text. A line that does not convert so is read again with the label
// running to the last two fields, so that a label with commas reads back as it
// was written (a line with exactly two commas never gets there). False when a
// number does not convert either way.
template <typename Number>
bool TryLine(std::string_view tail, std::string_view& label, Number& first, Number& second)
{
  const auto [head, rest] = Split(tail, ",");
  const auto [a, b] = Split(rest, ",");
  label = head;
  if (TryNumber(a, first) && TryNumber(b, second))
    return true;
  const size_t last = tail.rfind(',');
  if (last == std::string_view::npos || last == 0)
    return false;
  const size_t before = tail.rfind(',', last - 1);
  if (before == std::string_view::npos)
    return false;
  label = tail.substr(0, before);
  return TryNumber(tail.substr(before + 1, last - before - 1), first) && TryNumber(tail.substr(last + 1), second);
}

struct VertexText {
  std::string_view label;
  double x, y;
};

bool TryVertex(std::string_view tail, VertexText& v) { return TryLine(tail, v.label, v.x, v.y); }

struct EdgeText {
  std::string_view label;
  int32_t source, target;
};

bool TryEdge(std::string_view tail, EdgeText& e) { return TryLine(tail, e.label, e.source, e.target); }

// Raises the conversion error of a line whose number does not convert, by
// converting its fields again with the conversions that raise.
void RaiseForText(std::string_view line)
{
  std::string_view tail;
  const char kind = KindOf(line, tail);
  if (kind == '=') {
    if (KeyOf(line, tail))
      StrToInt(tail);
    return;
  }
  const auto [head, rest] = Split(tail, ",");
  const auto [first, second] = Split(rest, ",");
  if (kind == 'V') {
    StrToFloat(first);
    StrToFloat(second);
  } else if (kind == 'E') {
    StrToInt(first);
    StrToInt(second);
  }
}

// What comes before a line's error: the file and the line when the lines are
// a file's, else the line alone.
std::string LineLabel(size_t index, const std::string* file)
{
  const long line = static_cast<long>(index + 1);
  return file ? CannotRead(*file, line) + ": " : "Line " + std::to_string(line) + ": ";
}

// The same error, with the number of the line (from 0 in the list) before it.
[[noreturn]] void RaiseForLine(const Lines& lines, size_t index, const std::string* file)
{
  try {
    RaiseForText(lines[index]);
  } catch (const NumberFormatError& e) {
    throw NumberFormatError(LineLabel(index, file) + e.what());
  }
  throw std::logic_error("the conversions disagree");  // a fault of ours
}

void AppendEdge(EdgeList& edges, const EdgeText& e)
{
  // As Add labels an edge, without copying the label twice.
  if (e.label.empty())
    edges.labels.push_back(Label::Numbered('E', edges.labels.size()));
  else
    edges.labels.emplace_back(e.label);
  edges.sources.push_back(e.source);
  edges.targets.push_back(e.target);
}

// Takes the edges from position old on back out of the list.
void TruncateEdges(EdgeList& edges, size_t old) noexcept { edges.Truncate(old); }

// What one reading of a list of lines found, before anything is applied.
// The file is read in one pass, but a failure is reported as three passes
// in turn (appearance, vertices, edges) would meet it: the first bad
// appearance line, else the first bad vertex line, else the first bad edge
// line.
struct Reading {
  Appearance appearance;
  std::vector<VertexText> vertices;
  size_t badConfig = kNone, badVertex = kNone, badEdge = kNone, badData = kNone;
  std::string whyData;  // what is wrong with the line badData
  size_t dataLines = 0;
  // The file's vertex and edge lines, which data lines name; data lines are
  // read only when given.
  const size_t* fileVertices = nullptr;
  size_t fileEdges = 0;
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // Appearance lines go into appearance, vertex lines into vertices, edge lines
  // straight onto edges (when given, with room for edgeLines more), which the
  // caller takes back on failure.
  void Read(const Lines& lines, EdgeList* edges, size_t edgeLines = 0, ProgressCounter* counter = nullptr)
  {
    if (edges) {
      const size_t count = edges->labels.size() + edgeLines;
      edges->labels.reserve(count);
      edges->sources.reserve(count);
      edges->targets.reserve(count);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      if (counter)
        counter->Step();
      std::string_view tail;
      switch (KindOf(lines[i], tail)) {
      case '=':
        if (badConfig == kNone) {
          int32_t Appearance::*field = KeyOf(lines[i], tail);
          if (field && !TryStrToInt(tail, appearance.*field))
            badConfig = i;
        }
        break;
      case 'V':
        if (badVertex == kNone) {
          VertexText v;
          if (TryVertex(tail, v))
            vertices.push_back(v);
          else
            badVertex = i;
        }
        break;
      case 'E':
        if (edges && badEdge == kNone) {
          EdgeText e;
          if (TryEdge(tail, e))
            AppendEdge(*edges, e);
          else
            badEdge = i;
        }
        break;
      case 0:
        if (fileVertices && IsDataLine(lines[i])) {
          ++dataLines;
          if (badData == kNone && !CheckDataLine(lines[i], whyData))
            badData = i;
        }
        break;
      }
    }
  }

  // Whether the data line reads and names an element of the file.
  bool CheckDataLine(std::string_view line, std::string& why) const
  {
    DataLine d;
    if (!ReadDataLine(line, d, why))
      return false;
    if (d.target == DataLine::Target::Vertex && static_cast<uint64_t>(d.index) >= *fileVertices) {
      why = "names no vertex";
      return false;
    }
    if (d.target == DataLine::Target::Edge && static_cast<uint64_t>(d.index) >= fileEdges) {
      why = "names no edge";
      return false;
    }
    return true;
  }

  void RaiseData(const Lines& lines, const std::string* file) const
  {
    if (badData != kNone)
      throw NumberFormatError(LineLabel(badData, file) + "\"" + QuoteText(lines[badData]) + "\" " + whyData);
  }

  // Raises the error of the first bad line in the order above, if any.
  void RaiseFirst(const Lines& lines, size_t bad, const std::string* file = nullptr) const
  {
    if (bad != kNone)
      RaiseForLine(lines, bad, file);
  }
};

std::vector<VertexText> ReadVertices(const Lines& lines)
{
  Reading r;
  r.Read(lines, nullptr);
  r.RaiseFirst(lines, r.badVertex);
  return std::move(r.vertices);
}

void AssignConfig(Appearance& to, const Appearance& from) noexcept
{
  for (const AppearanceKey& key : kAppearanceKeys)
    to.*key.field = from.*key.field;
}

// Whether label is "V" + k, the label Add gives the k-th vertex of a list.
bool IsDefaultLabel(std::string_view label, size_t k)
{
  if (label.size() < 2 || label[0] != 'V' || (label[1] == '0' && label.size() > 2))
    return false;
  size_t value = 0;
  const auto [end, ec] = std::from_chars(label.data() + 1, label.data() + label.size(), value);
  return ec == std::errc() && end == label.data() + label.size() && value == k;
}

// New vertex objects after the list's vertices, with room for them in the
// list, so that appending them cannot fail. Each keeps the label of its line;
// an empty label, or the default label of the line's place among the vertex
// lines, becomes the default label of the vertex's place in the list, so that
// a file of default labels loads after other vertices as it always did.
std::vector<VertexPtr> PrepareVertices(VertexList& list, const std::vector<VertexText>& texts, ProgressCounter& counter)
{
  std::vector<VertexPtr> made;
  made.reserve(texts.size());
  size_t count = list.vertices.size();
  for (size_t k = 0; k < texts.size(); ++k, ++count) {
    const VertexText& t = texts[k];
    counter.Step();
    auto v = std::make_shared<Vertex>(t.x, t.y);
    if (t.label.empty() || IsDefaultLabel(t.label, k))
      v->label = Label::Numbered('V', count);
    else
      v->label = t.label;
    made.push_back(std::move(v));
  }
  list.vertices.reserve(count);
  return made;
}

void CommitVertices(VertexList& list, std::vector<VertexPtr>& made) noexcept
{
  for (VertexPtr& v : made)
    list.vertices.push_back(std::move(v));
}

Lines Views(const std::vector<std::string>& list) { return Lines(list.begin(), list.end()); }

}  // namespace

void ReadVertexFields(Vertex& v, const std::string& s)
{
  VertexText t;
  if (!TryVertex(s, t)) {
    RaiseForText("V:" + s);
    throw std::logic_error("the conversions disagree");  // a fault of ours
  }
  v.label = t.label;
  v.x = t.x;
  v.y = t.y;
}

void ReadAppearanceLines(Appearance& a, const std::vector<std::string>& list)
{
  const Lines lines = Views(list);
  Reading r;
  r.appearance = a;
  r.Read(lines, nullptr);
  r.RaiseFirst(lines, r.badConfig);
  AssignConfig(a, r.appearance);
}

void ReadVertexListLines(VertexList& vertices, const std::vector<std::string>& list)
{
  ProgressCounter uncounted(nullptr, 0);
  auto made = PrepareVertices(vertices, ReadVertices(Views(list)), uncounted);
  CommitVertices(vertices, made);
}

namespace {

bool IsLine(std::string_view line, char kind) { return line.size() >= 2 && line[0] == kind && line[1] == ':'; }

size_t CountEdgeLines(const Lines& lines)
{
  size_t n = 0;
  for (const std::string_view line : lines)
    n += IsLine(line, 'E');
  return n;
}

}  // namespace

void ReadEdgeListLines(EdgeList& edges, const std::vector<std::string>& list)
{
  const Lines lines = Views(list);
  const size_t old = edges.labels.size();
  Reading r;
  try {
    r.Read(lines, &edges, CountEdgeLines(lines));
    r.RaiseFirst(lines, r.badEdge);
  } catch (...) {
    TruncateEdges(edges, old);
    throw;
  }
}

bool IsGraphText(const std::vector<std::string_view>& lines)
{
  bool blank = true;
  for (const std::string_view line : lines) {
    std::string_view tail;
    const char kind = KindOf(line, tail);
    if (kind == 'V' || kind == 'E' || (kind == '=' && KeyOf(line, tail)))
      return true;
    blank = blank && line.find_first_not_of(" \t") == std::string_view::npos;
  }
  return blank;
}

namespace {

void Load(Graph& g, const Lines& lines, Progress* progress, const std::string* file)
{
  // Refused before anything changes when the lists cannot grow by this much;
  // the labels are at most as long as their lines.
  size_t vertexLines = 0, edgeLines = 0;
  uint64_t labelBytes = 0;
  for (const std::string_view line : lines) {
    const bool vertex = IsLine(line, 'V'), edge = IsLine(line, 'E');
    vertexLines += vertex;
    edgeLines += edge;
    if (vertex || edge)
      labelBytes += line.size();
  }
  CheckRoom(g, static_cast<int64_t>(vertexLines), static_cast<int64_t>(edgeLines),
            vertexLines * sizeof(VertexText) + labelBytes);

  // Edges go onto the list as they are read and are taken back on failure or
  // a cancel; settings and vertices are applied only when every line has
  // passed. The work: reading the lines, checking the edges, making the vertices.
  const size_t oldEdges = g.edges.labels.size();
  Reading r;
  r.appearance = g.appearance;
  r.fileVertices = &vertexLines;
  r.fileEdges = edgeLines;
  Attributes attributes;
  std::vector<NamedStyle> namedStyles;
  bool graphData = false;
  std::vector<VertexPtr> made;
  ProgressCounter counter(progress, static_cast<int64_t>(lines.size() + edgeLines + vertexLines));
  try {
    r.Read(lines, &g.edges, edgeLines, &counter);
    r.RaiseFirst(lines, r.badConfig, file);
    r.RaiseFirst(lines, r.badVertex, file);
    // Edges were read up to the first bad one, so an end that names no
    // vertex there lies on an earlier line than that bad edge.
    const int64_t count = static_cast<int64_t>(g.vertices.vertices.size() + r.vertices.size());
    for (size_t k = oldEdges; k < g.edges.labels.size(); ++k) {
      counter.Step();
      const int32_t s = g.edges.sources[k], t = g.edges.targets[k];
      if (s >= 0 && s < count && t >= 0 && t < count)
        continue;
      // Rare: find the line of the edge by counting edge lines.
      size_t edge = oldEdges, line = 0;
      std::string_view tail;
      for (;; ++line)
        if (KindOf(lines[line], tail) == 'E' && edge++ == k)
          break;
      throw NumberFormatError(LineLabel(line, file) + "\"" + QuoteText(lines[line]) + "\" names no vertex");
    }
    r.RaiseFirst(lines, r.badEdge, file);
    r.RaiseData(lines, file);
    made = PrepareVertices(g.vertices, r.vertices, counter);
    if (r.dataLines > 0)
      graphData = ApplyDataLines(g, lines, oldEdges, made, attributes, namedStyles);
    counter.Finish();
  } catch (...) {
    TruncateEdges(g.edges, oldEdges);
    throw;
  }
  AssignConfig(g.appearance, r.appearance);
  CommitVertices(g.vertices, made);
  if (graphData) {
    g.attributes.items.swap(attributes.items);
    g.namedStyles.swap(namedStyles);
  }
}

GraphChange LoadFrom(Graph& g, const Lines& lines, Progress* progress, const std::string* file)
{
  // Running out of memory anywhere here has changed nothing once Load is left.
  const int32_t vertices = g.vertices.size(), edges = g.edges.size();
  try {
    Load(g, lines, progress, file);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  return {g.vertices.size() - vertices, 0, g.edges.size() - edges, 0};
}

}  // namespace

GraphChange LoadLines(Graph& g, const std::vector<std::string_view>& lines, Progress* progress)
{
  return LoadFrom(g, lines, progress, nullptr);
}

GraphChange LoadNamedLines(Graph& g, const std::vector<std::string_view>& lines, const std::string& name,
                           Progress* progress)
{
  return LoadFrom(g, lines, progress, &name);
}
