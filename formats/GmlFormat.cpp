// GML as igraph and networkx write it: graph [ directed node [ id label
// graphics [ x y ] ] edge [ source target ] ]. Read here: igraph's GML reader
// drops nested lists, so it loses graphics [ x y ].
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <new>
#include <optional>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/AttributeText.h"
#include "formats/Formats.h"
#include "formats/GmlNames.h"
#include "formats/GmlWrite.h"
#include "model/Graph.h"

using namespace gml;

namespace {

// Value calls itself for each nested list, so this bounds the stack that a file of many "[" can
// use.
constexpr int kMaxDepth = 64;

// A node as its block gave it, kept until Run has read the whole text and makes the vertices.
struct NodeText {
  std::string id;
  std::string label;
  int labelRank = 0;  // 2: label, 1: name
  // NaN stands for "not given"; Run sets a position only when both are there.
  double x = NAN, y = NAN;
  size_t at = 0;  // offset in the file, for the line of a message
  DataBox<VertexData> data;
};

// The ends stay as id texts, since an edge may come before the nodes it names.
struct EdgeText {
  std::string source, target;
  size_t at;  // offset in the file, for the line of a message
  ImportedEdge extra;
};

// A recursive descent parser with one cursor, p, that each reading method moves past what it has
// read. The blocks only fill nodes, edges and attributes; Run turns them into the graph
// afterwards. It refers to the file name and the text without copying them, so both must outlive
// it.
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
        // Other keys at the top, such as "Creator", are dropped, but their values must be read to
        // reach the next key.
        Value(0);
      }
    }
    if (!graph)
      Fail("no graph [ ... ] in the file");
    ImportBuilder b;
    for (NodeText& n : nodes) {
      int32_t k = 0;
      // NewVertex returns false for an id it already has; otherwise k is the new vertex's index.
      if (!b.NewVertex(n.id, k))
        Fail("the node id " + QuoteText(n.id) + " appears twice", n.at);
      ImportedVertex& v = b.Partial().vertices[static_cast<size_t>(k)];
      if (n.labelRank > 0)
        v.label = std::move(n.label);
      if (!std::isnan(n.x) && !std::isnan(n.y))
        v.position = {{n.x, n.y}};
      v.data = std::move(n.data);
    }
    // All nodes are in the builder by now, so an end that Find does not know is missing from the
    // whole file, not just further down.
    for (EdgeText& e : edges) {
      const int32_t u = b.Find(e.source), v = b.Find(e.target);
      if (u < 0 || v < 0)
        Fail("an edge names no node " + QuoteText(u < 0 ? e.source : e.target), e.at);
      b.Edge(u, v, std::move(e.extra));
    }
    b.Partial().directed = directed;
    b.Partial().attributes = std::move(attributes);
    return std::move(b.Result());
  }

private:
  const std::string& file;
  std::string_view s;
  size_t p = 0;
  std::vector<NodeText> nodes;
  std::vector<EdgeText> edges;
  Attributes attributes;  // the graph's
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
    // A "#" starts a comment wherever a key, value or bracket could stand, not only at a line's
    // start. One inside a string never gets here, as Value reads strings itself.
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

  // Does not skip blanks: p must already be on the key, as it is after Skip returns true or Close
  // returns false. The result is a view into the text.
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
    // When this is no "]", p is left on the next key's first character, so "while (!Close())" can
    // go straight on to Key.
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
      // depth is the number of lists the caller counts around this value, so the limit holds for
      // lists in skipped keys too.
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
      // There is no backslash escape: the next quote ends the string, and a quote within it has to
      // be written as "&quot;".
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
    // A bracket ends a number as a blank does, so "x 1]" gives 1 and leaves "]" for Close.
    while (p < s.size() && !(s[p] == ' ' || s[p] == '\t' || s[p] == '\n' || s[p] == '\r' || s[p] == ']' || s[p] == '['))
      ++p;
    double v = 0;
    const std::string_view t = s.substr(start, p - start);
    // This also catches a key without a value: before "]" the text is empty, which ToNumber
    // refuses.
    if (!ToNumber(t, v))
      Fail("\"" + QuoteText(t) + "\" is not a value");
    if (out)
      *out = std::string(t);
    return Kind::Number;
  }

  static bool ToNumber(std::string_view t, double& v)
  {
    // from_chars takes a minus sign but no plus, so "+1.5" is read as "1.5".
    if (!t.empty() && t.front() == '+')
      t.remove_prefix(1);
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
  }

  double NumberValue(int depth)
  {
    std::string t;
    // Kept because Value moves p on, and the message should name the line where the value was
    // looked for.
    const size_t at = p;
    if (Value(depth, &t) != Kind::Number)
      Fail("a number was expected", at);
    double v = 0;
    ToNumber(t, v);
    // from_chars reads "inf" and "nan" as numbers, so Value lets them through. Here they would
    // spoil coordinates and sizes, and the NaN that means "not given".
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
        // The longest reference needed, "&#x10FFFF;", has its semicolon 9 characters after the
        // "&"; one further off than 10 belongs to other text.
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
          // An unknown or invalid reference leaves rep empty, and the "&" is then copied as it
          // stands: "a & b;" keeps its text.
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
    // Zero, surrogates and values above 0x10FFFF are refused with an empty text, which makes
    // Decode keep the reference as written.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return {};
    std::string u;
    // Writes the code point as UTF-8, one to four bytes by its size. "&#233;" is 0xE9: 0xC0 | 3
    // gives 0xC3, 0x80 | 0x29 gives 0xA9.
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

  // Starts after the "[" that Open passed and ends past its "]". A second graph block adds to the
  // same nodes and edges, and its directed replaces the first one's.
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
        Keep(key, 1, attributes);
    }
  }

  // A key's value as an attribute: a string or a number (lists are left out).
  void Keep(std::string_view key, int depth, Attributes& into)
  {
    std::string t;
    switch (Value(depth, &t)) {
    case Kind::String:
      into.Set(std::string(key), AttributeType::String, std::move(t));
      break;
    case Kind::Number: {
      // A number that NumberType gives no type for is still kept, as a Double.
      const AttributeType type = NumberType(t).value_or(AttributeType::Double);
      into.Set(std::string(key), type, std::move(t));
      break;
    }
    case Kind::List:
      break;
    }
  }

  // The text of a string or of a number alike; a list is passed over and gives an empty text.
  std::string StringValue(int depth)
  {
    std::string t;
    Value(depth, &t);
    return t;
  }

  // A colour "#rrggbb" of graphics; another text is left out.
  std::optional<int32_t> Color(int depth) { return ColorOfHex(StringValue(depth)); }

  void NodeGraphics(NodeText& n)
  {
    Open();
    // Width and height may come in either order, so the size waits for the list's end. A w of 30
    // with h 30 or no h gives size 15; with h 20 none is set.
    double w = NAN, h = NAN;
    while (!Close()) {
      const std::string_view g = Key();
      if (g == "x") {
        n.x = NumberValue(3);
      } else if (g == "y") {
        n.y = NumberValue(3);
      } else if (g == "w" || g == "h") {
        (g == "w" ? w : h) = NumberValue(3);
      } else if (g == "fill" || g == "outline") {
        if (const auto c = Color(3))
          (g == "fill" ? n.data.edit().style.fillColor : n.data.edit().style.outlineColor) = c;
      } else if (g == "type") {
        if (const auto shape = ShapeNamed(StringValue(3)))
          n.data.edit().style.shape = shape;
      } else {
        // An unknown key's value still has to be read, or the loop would take it for the next key.
        Value(3);
      }
    }
    // A size of ours: the radius of a round vertex, written as its width and height.
    if (!std::isnan(w) && (std::isnan(h) || h == w) && w > 0 && w < 1e6)
      n.data.edit().style.size = static_cast<int32_t>(std::lround(w / 2));
  }

  void EdgeGraphics(EdgeText& e)
  {
    Open();
    while (!Close()) {
      const std::string_view g = Key();
      if (g == "fill") {
        if (const auto c = Color(3))
          e.extra.data.style.color = c;
      } else if (g == "width") {
        const double w = NumberValue(3);
        // The bound also keeps the rounded width within int32_t; a width outside the range is left
        // out without an error.
        if (w >= 0 && w < 1e6)
          e.extra.data.style.width = static_cast<int32_t>(std::lround(w));
      } else if (g == "style") {
        if (const auto d = DashNamed(StringValue(3)))
          e.extra.data.style.dash = d;
      } else {
        Value(3);
      }
    }
  }

  void Node()
  {
    // Just after the word "node", so that an error names the line where the node starts, not where
    // it ends.
    const size_t at = p;
    Open();
    NodeText n;
    n.at = at;
    bool id = false;
    while (!Close()) {
      const std::string_view key = Key();
      if (key == "id") {
        // Ids are compared as text: 1 and "1" name the same node, 1 and 01 do not.
        Value(2, &n.id);
        id = true;
      } else if (key == "label") {
        std::string t;
        Value(2, &t);
        n.label = std::move(t);
        // Rank 2 makes a label win over a name whichever comes first: a later name no longer
        // passes the test for rank below 1.
        n.labelRank = 2;
      } else if (key == "name") {
        // The label where there is none; kept too: igraph names its vertices so.
        const size_t start = p;
        Keep(key, 2, n.data.edit().attributes);
        if (n.labelRank < 1) {
          // Keep has moved past the value, so p goes back to read it a second time, now as the
          // label.
          p = start;
          Value(2, &n.label);
          n.labelRank = 1;
        }
      } else if (key == "x") {
        n.x = NumberValue(2);
      } else if (key == "y") {
        n.y = NumberValue(2);
      } else if (key == "graphics") {
        NodeGraphics(n);
      } else if (key == "pinned") {
        n.data.edit().pinned = NumberValue(2) != 0;
      } else {
        Keep(key, 2, n.data.edit().attributes);
      }
    }
    if (!id)
      Fail("a node has no id", at);
    // Only after the whole block is it certain that neither label nor name came; the id is then
    // the label.
    if (n.labelRank == 0)
      n.label = n.id;
    nodes.push_back(std::move(n));
  }

  void Edge()
  {
    const size_t at = p;
    Open();
    EdgeText e{{}, {}, at, {}};
    bool source = false, target = false;
    while (!Close()) {
      const std::string_view key = Key();
      if (key == "source") {
        Value(2, &e.source);
        source = true;
      } else if (key == "target") {
        Value(2, &e.target);
        target = true;
      } else if (key == "label") {
        // The optional must hold a string before Value can write into it. A label of "" therefore
        // counts as a label, unlike a missing one.
        e.extra.label.emplace();
        Value(2, &*e.extra.label);
      } else if (key == "graphics") {
        EdgeGraphics(e);
      } else {
        Keep(key, 2, e.extra.data.attributes);
      }
    }
    // Checked at the block's end because the keys may come in any order; whether the ends exist is
    // left to Run.
    if (!source || !target)
      Fail("an edge has no source or target", at);
    edges.push_back(std::move(e));
  }
};

bool LooksLikeGml(std::string_view head)
{
  // A first key of "graph [" or igraph's and networkx's "Creator" line.
  size_t i = 0;
  // Passes blanks and comment lines, as Skip does, to find the first key.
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
  // 5 is the length of "graph". The bracket test tells GML from DOT's "graph G {", where "G" is
  // found, and refuses longer words such as "graphics".
  const size_t open = rest.find_first_not_of(" \t\r\n", 5);
  return open != std::string_view::npos && rest[open] == '[';
}

// The text, and the node and edge records: about six bytes for each byte of the file.
constexpr uint64_t kBytesPerByte = 6;

Imported ReadGml(const std::string& filename)
{
  CheckReadRoom(filename, kBytesPerByte);
  try {
    // The parser only views these bytes, so they are held here until Run has returned.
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
    // Parses the caller's bytes in place; name serves only for messages.
    return GmlParser(name, bytes).Run();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

}  // namespace

const Format& GmlFormat()
{
  // Built on the first call and shared from then on, so the reference stays valid. The last two
  // nulls are load and save: files go through ReadGml and WriteGml.
  static const Format f{"GML", {".gml"}, LooksLikeGml, ReadGml, WriteGml, ReadGmlBytes, GmlLosses, nullptr, nullptr};
  return f;
}
