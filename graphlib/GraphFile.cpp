// The graph file: appearance lines "key=value", vertex lines "V:label,x,y"
// and edge lines "E:label,source,target". Numbers are written and read with
// a point as decimal separator whatever the locale, so a file reads back as
// written wherever it is opened.
#include "GraphFile.h"

#include "Convert.h"
#include "Errors.h"
#include "GraphLib.h"
#include "TextFile.h"

namespace {

using Lines = std::vector<std::string_view>;

struct TKey {
  std::string_view name;
  int32_t TConfig::*field;
};

// In the order in which they are written.
constexpr TKey kKeys[] = {
  {"vertexpencolor", &TConfig::vertexpencolor},
  {"vertexbrushcolor", &TConfig::vertexbrushcolor},
  {"vertexbrushsize", &TConfig::vertexbrushsize},
  {"initvertexpencolor", &TConfig::initvertexpencolor},
  {"initvertexbrushcolor", &TConfig::initvertexbrushcolor},
  {"finalvertexpencolor", &TConfig::finalvertexpencolor},
  {"finalvertexbrushcolor", &TConfig::finalvertexbrushcolor},
  {"selectvertexpencolor", &TConfig::selectvertexpencolor},
  {"selectvertexbrushcolor", &TConfig::selectvertexbrushcolor},
  {"edgecolor", &TConfig::edgecolor},
  {"edgesize", &TConfig::edgesize},
};

// The tail of a line whose text before the first ":" is exactly the one
// letter kind; false for every other line.
bool LineOfKind(std::string_view line, char kind, std::string_view& tail)
{
  if (line.size() < 2 || line[0] != kind || line[1] != ':')
    return false;
  tail = line.substr(2);
  return true;
}

struct TVertexText {
  std::string_view id;
  double x, y;
};

// "label,x,y": everything after the second comma is the y text.
TVertexText ParseVertex(std::string_view s)
{
  const auto [id, rest] = Split(s, ",");
  const auto [xs, ys] = Split(rest, ",");
  const double x = StrToFloat(xs);
  const double y = StrToFloat(ys);
  return {id, x, y};
}

struct TEdgeText {
  std::string_view label;
  int32_t source, target;
  size_t line;  // 0-based position in the list of lines
};

TEdgeText ParseEdge(std::string_view s, size_t line)
{
  const auto [label, rest] = Split(s, ",");
  const auto [ss, ts] = Split(rest, ",");
  const int32_t source = StrToInt(ss);
  const int32_t target = StrToInt(ts);
  return {label, source, target, line};
}

// Reads the appearance lines into c; the last of several lines of a key wins.
void ReadConfig(const Lines& lines, TConfig& c)
{
  for (const std::string_view line : lines) {
    // Vertex and edge lines hold a ":" before any "=", so they name no key.
    if (line.size() >= 2 && line[1] == ':')
      continue;
    const auto [head, tail] = Split(line, "=");
    for (const TKey& key : kKeys)
      if (head == key.name) {
        c.*key.field = StrToInt(tail);
        break;
      }
  }
}

void AssignConfig(TConfig& to, const TConfig& from) noexcept
{
  for (const TKey& key : kKeys)
    to.*key.field = from.*key.field;
}

std::vector<TVertexText> ReadVertices(const Lines& lines)
{
  std::vector<TVertexText> result;
  std::string_view tail;
  for (const std::string_view line : lines)
    if (LineOfKind(line, 'V', tail))
      result.push_back(ParseVertex(tail));
  return result;
}

std::vector<TEdgeText> ReadEdges(const Lines& lines)
{
  std::vector<TEdgeText> result;
  std::string_view tail;
  for (size_t i = 0; i < lines.size(); ++i)
    if (LineOfKind(lines[i], 'E', tail))
      result.push_back(ParseEdge(tail, i));
  return result;
}

// Adding happens in two steps: the first makes every object and reserves
// all room, and may fail; the second only moves what was made into the lists.

// New vertex objects, labelled as Add labels them, after the list's vertices.
std::vector<PVertex> PrepareVertices(TVertices& list, const std::vector<TVertexText>& texts)
{
  std::vector<PVertex> made;
  made.reserve(texts.size());
  size_t count = list.vertices.size();
  for (const TVertexText& t : texts) {
    auto v = std::make_shared<TVertex>(t.x, t.y);
    v->id = "V" + std::to_string(count++);
    made.push_back(std::move(v));
  }
  list.vertices.reserve(count);
  return made;
}

void CommitVertices(TVertices& list, std::vector<PVertex>& made) noexcept
{
  for (PVertex& v : made)
    list.vertices.push_back(std::move(v));
}

// The labels of new edges, as Add gives them (an empty one becomes "E" + count).
std::vector<std::string> PrepareEdges(TEdges& edges, const std::vector<TEdgeText>& texts)
{
  std::vector<std::string> labels;
  labels.reserve(texts.size());
  size_t count = edges.ids.size();
  for (const TEdgeText& t : texts) {
    labels.push_back(t.label.empty() ? "E" + std::to_string(count) : std::string(t.label));
    ++count;
  }
  edges.sources.reserve(count);
  edges.targets.reserve(count);
  edges.ids.reserve(count);
  return labels;
}

void CommitEdges(TEdges& edges, const std::vector<TEdgeText>& texts, std::vector<std::string>& labels) noexcept
{
  for (size_t k = 0; k < texts.size(); ++k) {
    edges.sources.push_back(texts[k].source);
    edges.targets.push_back(texts[k].target);
    edges.ids.push_back(std::move(labels[k]));
  }
}

Lines Views(const std::vector<std::string>& list)
{
  return Lines(list.begin(), list.end());
}

// A line quoted in a message, cut short (at a character boundary) when long.
std::string Quote(std::string_view line)
{
  constexpr size_t kMax = 100;
  if (line.size() <= kMax)
    return "\"" + std::string(line) + "\"";
  size_t n = kMax;
  while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80)
    --n;
  return "\"" + std::string(line.substr(0, n)) + "...\"";
}

// The lines of each part, handed to emit one at a time without line end.
template <class Emit>
void ConfigLines(const TConfig& c, Emit&& emit)
{
  std::string line;
  for (const TKey& key : kKeys) {
    line.assign(key.name);
    line += '=';
    AppendInt(line, c.*key.field);
    emit(line);
  }
}

void AppendVertexText(std::string& out, const TVertex& v)
{
  out += v.id;
  out += ',';
  AppendFloat(out, v.x);
  out += ',';
  AppendFloat(out, v.y);
}

template <class Emit>
void VertexLines(const TVertices& list, Emit&& emit)
{
  std::string line;
  for (const PVertex& v : list.vertices) {
    line.assign("V:");
    AppendVertexText(line, *v);
    emit(line);
  }
}

template <class Emit>
void EdgeLines(const TEdges& edges, Emit&& emit)
{
  std::string line;
  for (size_t i = 0; i < edges.ids.size(); ++i) {
    line.assign("E:");
    line += edges.ids[i];
    line += ',';
    AppendInt(line, edges.sources[i]);
    line += ',';
    AppendInt(line, edges.targets[i]);
    emit(line);
  }
}

}  // namespace

std::string TVertex::astext() const
{
  std::string s;
  AppendVertexText(s, *this);
  return s;
}

void TVertex::from(const std::string& s)
{
  const TVertexText t = ParseVertex(s);
  id = t.id;
  x = t.x;
  y = t.y;
}

std::vector<std::string> TConfig::astext() const
{
  std::vector<std::string> list;
  ConfigLines(*this, [&](const std::string& line) { list.push_back(line); });
  return list;
}

void TConfig::fromtext(const std::vector<std::string>& list)
{
  TConfig read = *this;
  ReadConfig(Views(list), read);
  AssignConfig(*this, read);
}

std::vector<std::string> TVertices::astext() const
{
  std::vector<std::string> list;
  VertexLines(*this, [&](const std::string& line) { list.push_back(line); });
  return list;
}

void TVertices::fromtext(const std::vector<std::string>& list)
{
  auto made = PrepareVertices(*this, ReadVertices(Views(list)));
  CommitVertices(*this, made);
}

std::vector<std::string> TEdges::astext() const
{
  std::vector<std::string> list;
  EdgeLines(*this, [&](const std::string& line) { list.push_back(line); });
  return list;
}

// The ends are stored unchecked: the edge list does not know the vertices.
// The graph's load is what refuses ends that name no vertex.
void TEdges::fromtext(const std::vector<std::string>& list)
{
  const auto texts = ReadEdges(Views(list));
  auto labels = PrepareEdges(*this, texts);
  CommitEdges(*this, texts, labels);
}

std::string GraphFileText(const TGraph& g)
{
  std::string text;
  text.reserve(512 + g.vertices.vertices.size() * 48 + g.edges.ids.size() * 28);
  const auto emit = [&](const std::string& line) {
    text += line;
    text += "\r\n";
  };
  ConfigLines(g.config, emit);
  VertexLines(g.vertices, emit);
  EdgeLines(g.edges, emit);
  return text;
}

void LoadLines(TGraph& g, const std::vector<std::string_view>& lines)
{
  // Everything is read and checked in the three passes of the file's
  // reading order before the graph changes.
  TConfig config = g.config;
  ReadConfig(lines, config);
  const std::vector<TVertexText> vertexTexts = ReadVertices(lines);
  const std::vector<TEdgeText> edgeTexts = ReadEdges(lines);

  const int64_t count = static_cast<int64_t>(g.vertices.vertices.size()) +
                        static_cast<int64_t>(vertexTexts.size());
  for (const TEdgeText& e : edgeTexts)
    if (e.source < 0 || e.source >= count || e.target < 0 || e.target >= count)
      throw EConvertError("Line " + std::to_string(e.line + 1) + ": " + Quote(lines[e.line]) +
                          " names no vertex");

  auto made = PrepareVertices(g.vertices, vertexTexts);
  auto labels = PrepareEdges(g.edges, edgeTexts);
  AssignConfig(g.config, config);
  CommitVertices(g.vertices, made);
  CommitEdges(g.edges, edgeTexts, labels);
}

void TGraph::save(const std::string& filename) const
{
  // Without a "." in the last path component the name gets ".csv"; a name
  // ending in "." counts as having an extension.
  std::string name = filename;
  const size_t slash = name.rfind('/');
  if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
    name += ".csv";
  WriteText(name, GraphFileText(*this));
}

void TGraph::load(const std::string& filename)
{
  const TTextLines text = ReadLines(filename);
  LoadLines(*this, text.lines);
  Draw();
}
