// Plain edge lists: "u v" per line, perhaps followed by a weight (igraph's and
// ncol's) or networkx's "{...}" data, "#" starting a comment, a line of one
// name a vertex without edges. Names or numbers; when every name is a number
// the vertices go in numeric order. No library reads these with comments and
// names both.
#include <algorithm>
#include <charconv>
#include <new>
#include <optional>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/AttributeText.h"
#include "formats/EdgeLines.h"
#include "formats/Formats.h"
#include "model/Graph.h"
#include "model/Weight.h"

namespace {

constexpr const char* kWeight = "weight";

bool Blank(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';'; }

std::string_view Trimmed(std::string_view s)
{
  size_t a = 0, b = s.size();
  while (a < b && Blank(s[a]))
    ++a;
  while (b > a && Blank(s[b - 1]))
    --b;
  return s.substr(a, b - a);
}

// After the two ends: nothing, a number (a weight) or networkx's "{...}".
bool IsData(std::string_view rest)
{
  if (rest.empty() || (rest.front() == '{' && rest.back() == '}'))
    return true;
  double v = 0;
  const auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  return ec == std::errc() && p == rest.data() + rest.size();
}

// Where a comment starts: the first "#" outside networkx's "{...}" data and its strings.
size_t CommentAt(std::string_view line)
{
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
    } else if (depth > 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && depth > 0) {
      --depth;
    } else if (c == '#' && depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// A line before any comment: up to two words, what follows them, and whether
// that is more than a weight or data.
struct Words {
  std::string_view w[2];
  int n = 0;
  std::string_view rest;
  bool more = false;

  explicit Words(std::string_view line)
  {
    const size_t hash = CommentAt(line);
    if (hash != std::string_view::npos)
      line = line.substr(0, hash);
    size_t i = 0;
    while (n < 2) {
      while (i < line.size() && Blank(line[i]))
        ++i;
      if (i == line.size())
        break;
      const size_t start = i;
      while (i < line.size() && !Blank(line[i]))
        ++i;
      w[n++] = line.substr(start, i - start);
    }
    rest = Trimmed(line.substr(i));
    more = !IsData(rest);
  }
};

// networkx's "{'weight': 4, 'color': 'red'}": a Python dictionary of names
// and numbers, texts or truth values. Its entries, or none when it is not one.
class DictReader {
public:
  explicit DictReader(std::string_view text) : s(text) {}

  std::optional<Attributes> Read()
  {
    Attributes out;
    if (!Eat('{'))
      return std::nullopt;
    if (Eat('}'))
      return End() ? std::optional(out) : std::nullopt;
    do {
      std::string key;
      Attribute value;
      if (!String(key) || !Eat(':') || !Value(value))
        return std::nullopt;
      out.Set(std::move(key), value.type, std::move(value.value));
    } while (Eat(','));
    if (!Eat('}') || !End())
      return std::nullopt;
    return out;
  }

private:
  std::string_view s;
  size_t p = 0;

  void Blanks()
  {
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t'))
      ++p;
  }
  bool Eat(char c)
  {
    Blanks();
    if (p < s.size() && s[p] == c) {
      ++p;
      return true;
    }
    return false;
  }
  bool End()
  {
    Blanks();
    return p == s.size();
  }

  bool String(std::string& out)
  {
    Blanks();
    if (p >= s.size() || (s[p] != '\'' && s[p] != '"'))
      return false;
    const char quote = s[p++];
    while (p < s.size() && s[p] != quote) {
      char c = s[p++];
      if (c == '\\' && p < s.size()) {
        c = s[p++];
        if (c == 'n')
          c = '\n';
        else if (c == 't')
          c = '\t';
        else if (c == 'r')
          c = '\r';
      }
      out += c;
    }
    if (p >= s.size())
      return false;
    ++p;
    return true;
  }

  bool Value(Attribute& a)
  {
    Blanks();
    if (p < s.size() && (s[p] == '\'' || s[p] == '"')) {
      a.type = AttributeType::String;
      return String(a.value);
    }
    const size_t start = p;
    while (p < s.size() && s[p] != ',' && s[p] != '}' && s[p] != ' ' && s[p] != '\t')
      ++p;
    const std::string_view word = s.substr(start, p - start);
    if (word == "True" || word == "False") {
      a.type = AttributeType::Boolean;
      a.value = word == "True" ? "true" : "false";
      return true;
    }
    const auto type = NumberType(word);
    if (!type)
      return false;
    a.type = *type;
    a.value = std::string(word);
    return true;
  }
};

// What follows an edge's ends: its weight, or networkx's data.
ImportedEdge EdgeExtra(std::string_view rest)
{
  ImportedEdge e;
  if (rest.empty())
    return e;
  if (rest.front() == '{') {
    if (auto a = DictReader(rest).Read()) {
      e.data.attributes = std::move(*a);
      // As in every other format, an edge's label is its label.
      if (const Attribute* label = e.data.attributes.Find("label"); label && label->type == AttributeType::String) {
        e.label = label->value;
        e.data.attributes.Remove("label");
      }
    }
  } else {
    e.data.attributes.Set(kWeight, AttributeType::Double, std::string(rest));
  }
  return e;
}

enum class Content {
  Other,  // a line of markup or prose
  Empty,  // blanks and comments
  Names,  // vertices without edges
  Edges,
};

// What the whole lines of a head are: an edge list when each is blank, a
// comment, or one or two words without markup, with at most a weight or data
// after them. edgeBefore: an edge came before the first line of another kind.
Content ContentOf(std::string_view head, bool* edgeBefore = nullptr)
{
  size_t start = 0;
  bool edge = false, any = false;
  if (edgeBefore)
    *edgeBefore = false;
  while (start < head.size()) {
    const size_t end = head.find('\n', start);
    if (end == std::string_view::npos && start > 0)
      break;  // a line cut by the head's end
    const std::string_view line = head.substr(start, end == std::string_view::npos ? head.size() - start : end - start);
    const Words words(line);
    if (words.n >= 1) {
      bool markup = false;
      for (int k = 0; k < words.n; ++k)
        markup = markup || words.w[k].find_first_of("<>{}[]=:\"") != std::string_view::npos;
      if (markup || words.more) {  // prose, not "u v" with a weight or networkx's data
        if (edgeBefore)
          *edgeBefore = edge;
        return Content::Other;
      }
      edge = edge || words.n == 2;
      any = true;
    }
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return edge ? Content::Edges : any ? Content::Names : Content::Empty;
}

bool LooksLikeEdgeList(std::string_view head)
{
  return head.find('\0') == std::string_view::npos && ContentOf(head) == Content::Edges;
}

constexpr size_t kCheckedBytes = 4096;

Imported EdgeListOf(const std::string& filename, const TextLines& text)
{
  {
    // Whatever the extension, the start must be an edge list (or nothing):
    // prose read as one would give a graph of its words. After an edge, a
    // bad line is one of an edge list, named below. A NUL is left to the
    // lines, which name where it is.
    std::string head(text.text.data(), std::min(text.text.size(), kCheckedBytes));
    std::replace(head.begin(), head.end(), '\0', ' ');
    bool edgeBefore = false;
    if (ContentOf(head, &edgeBefore) == Content::Other && !edgeBefore)
      throw NumberFormatError(filename + " is not an edge list");
    NamedEdges edges;
    for (size_t i = 0; i < text.lines.size(); ++i) {
      const std::string_view line = text.lines[i];
      const Words words(line);
      if (words.n == 0)
        continue;
      const long at = static_cast<long>(i + 1);
      if (line.find('\0') != std::string_view::npos)
        Malformed(filename, "not a text file", at);
      if (words.more)
        Malformed(filename, "\"" + QuoteText(line) + "\" has more than two ends and a weight or {...} data", at);
      if (words.n == 1)
        edges.Vertex(words.w[0]);
      else
        edges.Edge(words.w[0], words.w[1], EdgeExtra(words.rest));
    }
    return edges.Result(true);
  }
}

// The lines and the names: about eight bytes for each byte of the file.
constexpr uint64_t kBytesPerByte = 8;

Imported ReadEdgeList(const std::string& filename)
{
  CheckReadRoom(filename, kBytesPerByte);
  try {
    return EdgeListOf(filename, ReadLines(filename));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

Imported ReadEdgeListBytes(const std::string& name, std::string_view bytes)
{
  CheckTextRoom(bytes.size(), kBytesPerByte);
  try {
    return EdgeListOf(name, DecodeLines(bytes));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

// A weight as the file shows it: its text where that is a plain number.
std::string WeightText(const Graph& g, int32_t k, double w)
{
  const Attribute* a = g.edges.Data(k)->attributes.Find(kWeight);
  double v = 0;
  const std::string& t = a->value;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc() && p == t.data() + t.size())
    return t;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, w);
  return std::string(buf, r.ptr);
}

std::string WriteEdgeList(const Graph& g, const WriteOptions&)
{
  // Indices from 0 and no comment line: igraph's reader takes nothing else.
  // Weights as a third column when every edge has one (igraph's ncol and
  // networkx's weighted edge list read it), else as networkx's data.
  const int32_t m = g.edges.size();
  std::vector<std::optional<double>> weights;
  bool all = m > 0;
  if (HasWeights(g)) {
    weights.resize(static_cast<size_t>(m));
    for (int32_t k = 0; k < m; ++k) {
      weights[static_cast<size_t>(k)] = EdgeWeight(g, k);
      all = all && weights[static_cast<size_t>(k)];
    }
  }
  std::string out;
  out.reserve(g.edges.sources.size() * 14);
  for (size_t k = 0; k < g.edges.sources.size(); ++k) {
    out += std::to_string(g.edges.sources[k]) + " " + std::to_string(g.edges.targets[k]);
    if (!weights.empty() && weights[k]) {
      const std::string w = WeightText(g, static_cast<int32_t>(k), *weights[k]);
      out += all ? " " + w : " {'weight': " + w + "}";
    }
    out += "\n";
  }
  return out;
}

}  // namespace

const Format& EdgeListFormat()
{
  static const Format f{"edge list",
                        {".txt", ".edgelist", ".edges", ".el", ".ncol"},
                        LooksLikeEdgeList,
                        ReadEdgeList,
                        WriteEdgeList,
                        ReadEdgeListBytes,
                        nullptr,
                        nullptr,
                        nullptr};
  return f;
}
