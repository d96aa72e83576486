// GML as igraph and networkx write it: graph [ directed node [ id label
// graphics [ x y ] ] edge [ source target ] ]. Read here: igraph's GML reader
// drops nested lists, so it loses graphics [ x y ].
#include <charconv>
#include <cmath>
#include <new>

#include "Convert.h"
#include "Errors.h"
#include "Formats.h"
#include "Graph.h"
#include "TextFile.h"

namespace {

constexpr int kMaxDepth = 64;

struct NodeText {
  std::string id;
  std::string label;
  int labelRank = 0;  // 2: label, 1: name
  double x = NAN, y = NAN;
  size_t at = 0;  // offset in the file, for the line of a message
};

struct EdgeText {
  std::string source, target;
  size_t at;  // offset in the file, for the line of a message
};

class GmlParser {
public:
  GmlParser(const std::string& filename, std::string_view text) : file(filename), s(text) {}

  Imported Run()
  {
    bool graph = false;
    while (Skip()) {
      const std::string_view key = Key();
      if (key == "graph") {
        Open();
        GraphBlock();
        graph = true;
      } else {
        Value(0);
      }
    }
    if (!graph)
      Fail("no graph [ ... ] in the file");
    ImportBuilder b;
    for (NodeText& n : nodes) {
      int32_t k = 0;
      if (!b.NewVertex(n.id, k))
        Fail("the node id " + QuoteText(n.id) + " appears twice", n.at);
      ImportedVertex& v = b.Partial().vertices[static_cast<size_t>(k)];
      if (n.labelRank > 0)
        v.label = std::move(n.label);
      if (!std::isnan(n.x) && !std::isnan(n.y))
        v.position = {{n.x, n.y}};
    }
    for (const EdgeText& e : edges) {
      const int32_t u = b.Find(e.source), v = b.Find(e.target);
      if (u < 0 || v < 0)
        Fail("an edge names no node " + QuoteText(u < 0 ? e.source : e.target), e.at);
      b.Edge(u, v);
    }
    b.Partial().directed = directed;
    return std::move(b.Result());
  }

private:
  const std::string& file;
  std::string_view s;
  size_t p = 0;
  std::vector<NodeText> nodes;
  std::vector<EdgeText> edges;
  bool directed = false;

  [[noreturn]] void Fail(const std::string& what, size_t at = std::string_view::npos)
  {
    if (at == std::string_view::npos)
      at = p;
    long line = 1;
    for (size_t i = 0; i < at && i < s.size(); ++i)
      line += s[i] == '\n';
    Malformed(file, what, line);
  }

  // Skips blanks and comment lines; false at the end of the text.
  bool Skip()
  {
    while (p < s.size()) {
      const char c = s[p];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
        ++p;
      else if (c == '#')
        while (p < s.size() && s[p] != '\n')
          ++p;
      else
        return true;
    }
    return false;
  }

  static bool KeyChar(char c, bool first)
  {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (!first && c >= '0' && c <= '9');
  }

  std::string_view Key()
  {
    const size_t start = p;
    while (p < s.size() && KeyChar(s[p], p == start))
      ++p;
    if (p == start)
      Fail("a key was expected");
    return s.substr(start, p - start);
  }

  void Open()
  {
    if (!Skip() || s[p] != '[')
      Fail("\"[\" was expected");
    ++p;
  }

  // True at "]", which it passes; an error at the end of the text.
  bool Close()
  {
    if (!Skip())
      Fail("\"]\" is missing at the end of the file");
    if (s[p] != ']')
      return false;
    ++p;
    return true;
  }

  enum class Kind { Number, String, List };

  // Reads a value; its text (a string decoded) into out when given. Lists are skipped.
  Kind Value(int depth, std::string* out = nullptr)
  {
    if (!Skip())
      Fail("a value was expected");
    if (s[p] == '[') {
      if (depth >= kMaxDepth)
        Fail("lists nested too deeply");
      ++p;
      while (!Close()) {
        Key();
        Value(depth + 1);
      }
      return Kind::List;
    }
    if (s[p] == '"') {
      const size_t start = ++p;
      while (p < s.size() && s[p] != '"')
        ++p;
      if (p == s.size())
        Fail("a string has no closing quote", start - 1);
      if (out)
        *out = Decode(s.substr(start, p - start));
      ++p;
      return Kind::String;
    }
    const size_t start = p;
    while (p < s.size() && !(s[p] == ' ' || s[p] == '\t' || s[p] == '\n' || s[p] == '\r' || s[p] == ']' || s[p] == '['))
      ++p;
    double v = 0;
    const std::string_view t = s.substr(start, p - start);
    if (!ToNumber(t, v))
      Fail("\"" + QuoteText(t) + "\" is not a value");
    if (out)
      *out = std::string(t);
    return Kind::Number;
  }

  static bool ToNumber(std::string_view t, double& v)
  {
    if (!t.empty() && t.front() == '+')
      t.remove_prefix(1);
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
  }

  double NumberValue(int depth)
  {
    std::string t;
    const size_t at = p;
    if (Value(depth, &t) != Kind::Number)
      Fail("a number was expected", at);
    double v = 0;
    ToNumber(t, v);
    if (!std::isfinite(v))
      Fail("\"" + QuoteText(t) + "\" is not a finite number", at);
    return v;
  }

  // The character references that networkx and igraph write.
  static std::string Decode(std::string_view t)
  {
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '&') {
        const size_t semi = t.find(';', i);
        if (semi != std::string_view::npos && semi - i <= 10) {
          const std::string_view name = t.substr(i + 1, semi - i - 1);
          std::string rep;
          if (name == "quot")
            rep = "\"";
          else if (name == "amp")
            rep = "&";
          else if (name == "lt")
            rep = "<";
          else if (name == "gt")
            rep = ">";
          else if (name == "apos")
            rep = "'";
          else if (name.size() > 1 && name[0] == '#')
            rep = CodePoint(name.substr(1));
          if (!rep.empty()) {
            out += rep;
            i = semi;
            continue;
          }
        }
      }
      out += t[i];
    }
    return out;
  }

  static std::string CodePoint(std::string_view digits)
  {
    uint32_t cp = 0;
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
      digits.remove_prefix(1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return {};
    std::string u;
    if (cp < 0x80) {
      u += static_cast<char>(cp);
    } else if (cp < 0x800) {
      u += static_cast<char>(0xC0 | cp >> 6);
      u += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      u += static_cast<char>(0xE0 | cp >> 12);
      u += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      u += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      u += static_cast<char>(0xF0 | cp >> 18);
      u += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      u += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      u += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return u;
  }

  void GraphBlock()
  {
    while (!Close()) {
      const std::string_view key = Key();
      if (key == "directed")
        directed = NumberValue(1) != 0;
      else if (key == "node")
        Node();
      else if (key == "edge")
        Edge();
      else
        Value(1);
    }
  }

  void Node()
  {
    const size_t at = p;
    Open();
    NodeText n;
    n.at = at;
    bool id = false;
    while (!Close()) {
      const std::string_view key = Key();
      if (key == "id") {
        Value(2, &n.id);
        id = true;
      } else if (key == "label" || key == "name") {
        const int rank = key == "label" ? 2 : 1;
        std::string t;
        Value(2, &t);
        if (rank > n.labelRank) {
          n.label = std::move(t);
          n.labelRank = rank;
        }
      } else if (key == "x") {
        n.x = NumberValue(2);
      } else if (key == "y") {
        n.y = NumberValue(2);
      } else if (key == "graphics") {
        Open();
        while (!Close()) {
          const std::string_view g = Key();
          if (g == "x")
            n.x = NumberValue(3);
          else if (g == "y")
            n.y = NumberValue(3);
          else
            Value(3);
        }
      } else {
        Value(2);
      }
    }
    if (!id)
      Fail("a node has no id", at);
    if (n.labelRank == 0)
      n.label = n.id;
    nodes.push_back(std::move(n));
  }

  void Edge()
  {
    const size_t at = p;
    Open();
    EdgeText e{{}, {}, at};
    bool source = false, target = false;
    while (!Close()) {
      const std::string_view key = Key();
      if (key == "source") {
        Value(2, &e.source);
        source = true;
      } else if (key == "target") {
        Value(2, &e.target);
        target = true;
      } else {
        Value(2);
      }
    }
    if (!source || !target)
      Fail("an edge has no source or target", at);
    edges.push_back(std::move(e));
  }
};

bool LooksLikeGml(std::string_view head)
{
  // A first key of "graph [" or igraph's and networkx's "Creator" line.
  size_t i = 0;
  while (i < head.size()) {
    if (head[i] == '#') {
      while (i < head.size() && head[i] != '\n')
        ++i;
    } else if (head[i] == ' ' || head[i] == '\t' || head[i] == '\n' || head[i] == '\r') {
      ++i;
    } else {
      break;
    }
  }
  const std::string_view rest = head.substr(i);
  if (rest.starts_with("Creator") || rest.starts_with("Version"))
    return true;
  if (!rest.starts_with("graph"))
    return false;
  const size_t open = rest.find_first_not_of(" \t\r\n", 5);
  return open != std::string_view::npos && rest[open] == '[';
}

// The text, and the node and edge records: about six bytes for each byte of the file.
constexpr uint64_t kBytesPerByte = 6;

Imported ReadGml(const std::string& filename)
{
  CheckReadRoom(filename, kBytesPerByte);
  try {
    const std::vector<char> bytes = ReadFileBytes(filename);
    return GmlParser(filename, std::string_view(bytes.data(), bytes.size())).Run();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

Imported ReadGmlBytes(const std::string& name, std::string_view bytes)
{
  CheckTextRoom(bytes.size(), kBytesPerByte);
  try {
    return GmlParser(name, bytes).Run();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

// Labels as GML strings: quotes and ampersands as character references.
std::string Quoted(std::string_view t)
{
  std::string out = "\"";
  for (const char c : t) {
    if (c == '"')
      out += "&quot;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '\n' || c == '\r')
      out += c == '\n' ? "&#10;" : "&#13;";
    else
      out += c;
  }
  return out + "\"";
}

std::string Num(double v)
{
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string t(buf, r.ptr);
  // GML readers take a real only with a point or an exponent.
  if (t.find_first_of(".eEn") == std::string::npos)
    t += ".0";
  return t;
}

std::string WriteGml(const Graph& g, const WriteOptions&)
{
  std::string out = "Creator \"nodwright\"\ngraph [\n  directed 0\n";
  const auto& vs = g.vertices.vertices;
  // The position twice: graphics [ x y ] for networkx, yEd and Gephi, plain x
  // and y for igraph, which drops nested lists.
  for (size_t i = 0; i < vs.size(); ++i) {
    const std::string x = Num(vs[i]->x), y = Num(vs[i]->y);
    out += "  node [\n    id " + std::to_string(i) + "\n    label " + Quoted(vs[i]->id) + "\n    x " + x + "\n    y " + y +
           "\n    graphics [\n      x " + x + "\n      y " + y + "\n    ]\n  ]\n";
  }
  for (size_t k = 0; k < g.edges.ids.size(); ++k)
    out += "  edge [\n    source " + std::to_string(g.edges.sources[k]) + "\n    target " +
           std::to_string(g.edges.targets[k]) + "\n    label " + Quoted(g.edges.ids[k]) + "\n  ]\n";
  return out + "]\n";
}

}  // namespace

const Format& GmlFormat()
{
  static const Format f{"GML", {".gml"}, LooksLikeGml, ReadGml, WriteGml, ReadGmlBytes};
  return f;
}
