// The graph file's data lines: escaping, reading and writing.
#include "formats/GraphFileData.h"

#include <array>
#include <charconv>

#include "base/Convert.h"
#include "base/TextFile.h"
#include "model/Labels.h"

namespace {

// The length of the valid UTF-8 sequence that starts at s[i], 0 if none.
size_t Utf8Length(std::string_view s, size_t i)
{
  // The cast matters where char is signed: a byte such as 0xC2 would be negative and fail the
  // range tests below.
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
  // character.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
    // encode a surrogate, U+D800 to U+DFFF.
    lo = c == 0xE0 ? 0xA0 : 0x80;
    hi = c == 0xED ? 0x9F : 0xBF;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
    // U+10FFFF.
    lo = c == 0xF0 ? 0x90 : 0x80;
    hi = c == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  // The length test must come first: it keeps at(i + 1) inside the text when a sequence is cut off
  // at the end.
  if (i + n > s.size() || at(i + 1) < lo || at(i + 1) > hi)
    return 0;
  for (size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF)
      return 0;
  return n;
}

int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// A name's position in these tables is the number of its enum value: NamedValue casts the index to
// the enum and the writers index with the enum. A table and its enum must therefore change
// together.
constexpr std::array<std::string_view, 6> kTypeNames = {"string", "boolean", "int", "long", "float", "double"};
constexpr std::array<std::string_view, 3> kShapeNames = {"circle", "square", "diamond"};
constexpr std::array<std::string_view, 3> kDashNames = {"solid", "dashed", "dotted"};

template <class Enum, size_t N>
bool NamedValue(std::string_view text, const std::array<std::string_view, N>& names, std::optional<Enum>& out)
{
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) {
      out = static_cast<Enum>(i);
      return true;
    }
  return false;
}

bool IntValue(std::string_view text, std::optional<int32_t>& out)
{
  // Parsed into a local, so that a refused text leaves out as it was.
  int32_t v = 0;
  if (!TryStrToInt(text, v))
    return false;
  out = v;
  return true;
}

// "V3", "E0" or, where allowed, "G".
bool ReadTarget(std::string_view text, bool graphAllowed, DataLine& d)
{
  if (graphAllowed && text == "G") {
    d.target = DataLine::Target::Graph;
    return true;
  }
  // A leading zero is refused, so an index has one spelling: "V0" and "V10" pass, "V03" does not.
  if (text.size() < 2 || (text[0] != 'V' && text[0] != 'E') || (text[1] == '0' && text.size() > 2))
    return false;
  d.target = text[0] == 'V' ? DataLine::Target::Vertex : DataLine::Target::Edge;
  uint32_t index = 0;
  // The unsigned type refuses "V-1", the test of end refuses "V3x", and ec reports an index beyond
  // 32 bits. d.index is set even then, so it counts only when the result is true.
  const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
  d.index = index;
  return ec == std::errc() && end == text.data() + text.size();
}

// One "name=value" field of a D: or S: line.
bool ReadStyleField(std::string_view field, bool vertexFields, bool edgeFields, DataLine& d, std::string& why)
{
  const size_t eq = field.find('=');
  if (eq == std::string_view::npos) {
    why = "has a field without \"=\"";
    return false;
  }
  const std::string_view name = field.substr(0, eq), value = field.substr(eq + 1);
  // Two flags, so that an unknown name and a bad value get different messages. A vertex field on
  // an edge's D: line counts as unknown, because its group is switched off.
  bool known = true, ok = false;
  if (vertexFields && name == "fill")
    ok = IntValue(value, d.vertex.fillColor);
  else if (vertexFields && name == "outline")
    ok = IntValue(value, d.vertex.outlineColor);
  else if (vertexFields && name == "size")
    ok = IntValue(value, d.vertex.size);
  else if (vertexFields && name == "shape")
    ok = NamedValue(value, kShapeNames, d.vertex.shape);
  else if (edgeFields && name == "color")
    ok = IntValue(value, d.edge.color);
  else if (edgeFields && name == "width")
    ok = IntValue(value, d.edge.width);
  else if (edgeFields && name == "dash")
    ok = NamedValue(value, kDashNames, d.edge.dash);
  else
    known = false;
  if (!known)
    why = "has an unknown field \"" + QuoteText(name) + "\"";
  else if (!ok)
    why = "has a bad value \"" + QuoteText(value) + "\" for " + std::string(name);
  return known && ok;
}

bool ReadStyleFields(std::string_view rest, bool vertexFields, bool edgeFields, DataLine& d, std::string& why)
{
  // Each round eats one comma and one field: ",fill=1,size=2" gives "fill=1" and leaves ",size=2".
  // An empty rest is accepted, while a trailing comma leaves an empty field, which is refused for
  // having no "=".
  while (!rest.empty()) {
    // rest starts with the "," before a field.
    rest.remove_prefix(1);
    const size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    if (!ReadStyleField(field, vertexFields, edgeFields, d, why))
      return false;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma);
  }
  return true;
}

void PutInt(std::string& s, std::string_view name, const std::optional<int32_t>& v)
{
  // An unset value writes no field at all, so reading the line back leaves it unset too.
  if (!v)
    return;
  s += ',';
  s += name;
  s += '=';
  s += std::to_string(*v);
}

template <class Enum, size_t N>
void PutNamed(std::string& s, std::string_view name, const std::optional<Enum>& v,
              const std::array<std::string_view, N>& names)
{
  if (!v)
    return;
  s += ',';
  s += name;
  s += '=';
  s += names[static_cast<size_t>(*v)];
}

void PutVertexStyle(std::string& s, const VertexStyle& v)
{
  PutInt(s, "fill", v.fillColor);
  PutInt(s, "outline", v.outlineColor);
  PutInt(s, "size", v.size);
  PutNamed(s, "shape", v.shape, kShapeNames);
}

void PutEdgeStyle(std::string& s, const EdgeStyle& e)
{
  PutInt(s, "color", e.color);
  PutInt(s, "width", e.width);
  PutNamed(s, "dash", e.dash, kDashNames);
}

void PutAttribute(std::string& s, std::string_view target, const Attribute& a)
{
  // This assigns where the style writers append, so a caller can reuse one buffer from line to
  // line.
  s = "A:";
  s += target;
  s += ',';
  s += kTypeNames[static_cast<size_t>(a.type)];
  s += ',';
  // Key and value are escaped, so the bare commas and the bare "=" left in the line are its
  // separators.
  s += EscapeField(a.key);
  s += '=';
  s += EscapeField(a.value);
}

// A pin has no line kind of its own: WriteDataLines writes it as a boolean attribute with this key
// and the value "true", and ApplyDataLine for vertices turns exactly that back into the flag.
constexpr std::string_view kPinKey = "pinned";

}  // namespace

bool IsDataLine(std::string_view line)
{
  // ReadDataLine relies on this test having passed: it takes line[0] and cuts two characters
  // without looking at the length.
  return line.size() >= 2 && line[1] == ':' && (line[0] == 'D' || line[0] == 'A' || line[0] == 'S' || line[0] == 'L');
}

std::string EscapeField(std::string_view text)
{
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // A whole UTF-8 sequence is copied unchanged. A byte that belongs to none falls through to
      // the escape below, so 0xFF becomes "%FF" and no byte is lost.
      if (const size_t n = Utf8Length(text, i)) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    } else if (c >= 0x20 && c != 0x7F && c != '%' && c != ',' && c != '=') {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // The high half comes first: "=" is 0x3D and becomes "%3D". "%" is escaped as well, or a text
    // holding "%3D" would read back as "=". Line breaks become "%0D" and "%0A", which keeps a
    // field on its line.
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
    ++i;
  }
  return out;
}

bool UnescapeField(std::string_view text, std::string& out)
{
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the "%", so "%4" at the end is refused. After a failure out holds the
    // part decoded so far.
    if (i + 3 > text.size())
      return false;
    const int a = HexDigit(text[i + 1]), b = HexDigit(text[i + 2]);
    if (a < 0 || b < 0)
      return false;
    out += static_cast<char>(a * 16 + b);
    i += 2;
  }
  return true;
}

bool ReadDataLine(std::string_view line, DataLine& d, std::string& why)
{
  // Callers reuse d from line to line; without the reset a field of the last line would carry over
  // into this one.
  d = DataLine();
  const char kind = line[0];
  const std::string_view tail = line.substr(2);
  const size_t comma = tail.find(',');
  const std::string_view head = tail.substr(0, comma);
  // rest keeps its leading comma, which tells "L:V3," with an empty label from "L:V3" with none.
  const std::string_view rest = comma == std::string_view::npos ? std::string_view() : tail.substr(comma);
  if (kind == 'S') {
    d.target = DataLine::Target::Style;
    if (!UnescapeField(head, d.name)) {
      why = "has a bad escape in the name";
      return false;
    }
    return ReadStyleFields(rest, true, true, d, why);
  }
  // Only an attribute may belong to the graph, so "D:G" and "L:G" are refused here.
  if (!ReadTarget(head, kind == 'A', d)) {
    why = "names no vertex, edge or graph";
    return false;
  }
  if (kind == 'L') {
    d.isLabel = true;
    // All that follows the first comma is the label, so a bare comma in it is kept: "L:V3,a,b"
    // gives "a,b".
    if (rest.empty() || !UnescapeField(rest.substr(1), d.label)) {
      why = "has no label or a bad escape in it";
      return false;
    }
    // Tested after unescaping, since an escape can bring in characters that the line itself does
    // not show.
    if (const auto refused = LabelRefusal(d.label)) {
      why = "has a label that is refused: " + *refused;
      return false;
    }
    return true;
  }
  if (kind == 'D') {
    const bool vertex = d.target == DataLine::Target::Vertex;
    return ReadStyleFields(rest, vertex, !vertex, d, why);
  }
  // "A:target,type,key=value"
  d.isAttribute = true;
  // The search starts behind the leading comma. For "A:V3,int,size=5" rest is ",int,size=5",
  // typeEnd is 4, the type is "int" and the pair "size=5".
  const size_t typeEnd = rest.find(',', 1);
  if (rest.empty() || typeEnd == std::string_view::npos) {
    why = "has no type and key";
    return false;
  }
  std::optional<AttributeType> type;
  if (!NamedValue(rest.substr(1, typeEnd - 1), kTypeNames, type)) {
    why = "has an unknown type \"" + QuoteText(rest.substr(1, typeEnd - 1)) + "\"";
    return false;
  }
  d.attribute.type = *type;
  const std::string_view pair = rest.substr(typeEnd + 1);
  const size_t eq = pair.find('=');
  // Looked for before unescaping: a comma or "=" that belongs to the key or value stands here as
  // "%2C" or "%3D", so a bare extra one means a malformed line.
  if (eq == std::string_view::npos || pair.find(',') != std::string_view::npos ||
      pair.find('=', eq + 1) != std::string_view::npos) {
    why = "has no single key=value";
    return false;
  }
  if (!UnescapeField(pair.substr(0, eq), d.attribute.key) || !UnescapeField(pair.substr(eq + 1), d.attribute.value)) {
    why = "has a bad escape";
    return false;
  }
  return true;
}

std::optional<std::string> LabelLine(std::string_view target, std::string_view label)
{
  // A label in valid UTF-8 needs no line of this kind; nullopt tells the caller to write none.
  if (IsUtf8(label))
    return std::nullopt;
  std::string s = "L:";
  s += target;
  s += ',';
  s += EscapeField(label);
  return s;
}

void WriteDataLines(const Graph& g, const std::function<void(std::string_view)>& line)
{
  // One buffer serves line after line, so the view passed to line holds only until that call
  // returns; a callback that keeps the text must copy it.
  std::string s;
  for (const Attribute& a : g.attributes.items) {
    PutAttribute(s, "G", a);
    line(s);
  }
  for (const NamedStyle& n : g.namedStyles) {
    // Written even when no field is set, so that a style with a name alone survives.
    s = "S:" + EscapeField(n.name);
    PutVertexStyle(s, n.vertex);
    PutEdgeStyle(s, n.edge);
    line(s);
  }
  std::string target;
  for (size_t i = 0; i < g.vertices.vertices.size(); ++i) {
    const VertexData* d = g.vertices.vertices[i]->Data();
    if (!d)
      continue;
    target = "V" + std::to_string(i);
    if (!d->style.empty()) {
      s = "D:" + target;
      PutVertexStyle(s, d->style);
      line(s);
    }
    for (const Attribute& a : d->attributes.items) {
      PutAttribute(s, target, a);
      line(s);
    }
    if (d->pinned) {
      PutAttribute(s, target, Attribute{std::string(kPinKey), AttributeType::Boolean, "true"});
      line(s);
    }
  }
  // The bound is the size of the data list, not the number of edges; an entry without data is
  // skipped below.
  const int32_t withData = static_cast<int32_t>(g.edges.data.size());
  for (int32_t k = 0; k < withData; ++k) {
    const EdgeData* d = g.edges.Data(k);
    if (!d)
      continue;
    target = "E" + std::to_string(k);
    if (!d->style.empty()) {
      s = "D:" + target;
      PutEdgeStyle(s, d->style);
      line(s);
    }
    for (const Attribute& a : d->attributes.items) {
      PutAttribute(s, target, a);
      line(s);
    }
  }
}

namespace {

template <class T>
void Merge(std::optional<T>& to, const std::optional<T>& from)
{
  // Only set fields overwrite, so several D: lines for one element add up, and the later one wins
  // where both set the same field.
  if (from)
    to = from;
}

void MergeStyle(VertexStyle& to, const VertexStyle& from)
{
  Merge(to.fillColor, from.fillColor);
  Merge(to.outlineColor, from.outlineColor);
  Merge(to.size, from.size);
  Merge(to.shape, from.shape);
}

void MergeStyle(EdgeStyle& to, const EdgeStyle& from)
{
  Merge(to.color, from.color);
  Merge(to.width, from.width);
  Merge(to.dash, from.dash);
}

}  // namespace

void ApplyDataLine(const DataLine& d, VertexData& v)
{
  if (!d.isAttribute)
    MergeStyle(v.style, d.vertex);
  else if (d.attribute.key == kPinKey && d.attribute.type == AttributeType::Boolean && d.attribute.value == "true")
    v.pinned = true;
  else
    v.attributes.Set(d.attribute.key, d.attribute.type, d.attribute.value);
}

void ApplyDataLine(const DataLine& d, EdgeData& e)
{
  if (!d.isAttribute)
    MergeStyle(e.style, d.edge);
  else
    e.attributes.Set(d.attribute.key, d.attribute.type, d.attribute.value);
}

void ApplyDataLine(const DataLine& d, Attributes& graph, std::vector<NamedStyle>& styles)
{
  if (d.target == DataLine::Target::Graph) {
    graph.Set(d.attribute.key, d.attribute.type, d.attribute.value);
    return;
  }
  for (NamedStyle& n : styles)
    if (n.name == d.name) {
      // A repeated style name replaces both halves instead of merging: "S:a,fill=1" followed by
      // "S:a,size=2" leaves only the size. The entry keeps its place in the list.
      n.vertex = d.vertex;
      n.edge = d.edge;
      return;
    }
  styles.push_back(NamedStyle{d.name, d.vertex, d.edge});
}

// Gives the new vertices and edges the data of the lines, all checked, and
// makes the graph's attributes and named styles as the lines leave them,
// returning whether they change; the caller puts those in place.
bool ApplyDataLines(Graph& g, const std::vector<std::string_view>& lines, size_t oldEdges, std::vector<VertexPtr>& made,
                    Attributes& attributes, std::vector<NamedStyle>& namedStyles)
{
  bool graphData = false;
  DataLine d;
  std::string why;
  for (const std::string_view line : lines) {
    if (!IsDataLine(line) || !ReadDataLine(line, d, why))
      continue;
    // Indexes count from the start of the loaded lines, not of the graph: with 10 edges there
    // before, "E2" is edge 12. They are used unchecked, so the caller must have tested them
    // against the new vertices and edges, and the new edges must already be in g.
    const size_t k = static_cast<size_t>(d.index);
    if (d.isLabel) {
      if (d.target == DataLine::Target::Vertex)
        made[k]->label = std::move(d.label);
      else
        g.edges.labels[oldEdges + k] = std::move(d.label);
      continue;
    }
    switch (d.target) {
    case DataLine::Target::Vertex:
      ApplyDataLine(d, made[k]->EditData());
      break;
    case DataLine::Target::Edge:
      ApplyDataLine(d, g.edges.EditData(static_cast<int32_t>(oldEdges + k)));
      break;
    case DataLine::Target::Graph:
    case DataLine::Target::Style:
      // The first graph or style line copies what g has now, and later lines build on that copy
      // while g keeps its own. Without such a line both outputs stay untouched.
      if (!graphData) {
        attributes = g.attributes;
        namedStyles = g.namedStyles;
        graphData = true;
      }
      ApplyDataLine(d, attributes, namedStyles);
      break;
    }
  }
  // True means that a graph or style line was applied, even if the values came out the same; only
  // then do the two outputs hold anything to put in place.
  return graphData;
}
