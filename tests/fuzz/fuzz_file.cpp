// libFuzzer target over the reading of graph files and the number conversions.
//
// Aborts when a conversion contradicts itself or a plain reference, when a
// load that failed changed the graph, when a load that succeeded left an
// edge end that names no vertex, or when a loaded graph does not save and
// load back to the same text (the elements' data included).
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"

namespace {

void Check(bool ok, const char* what)
{
  if (!ok) {
    std::fprintf(stderr, "fuzz_file: %s\n", what);
    std::abort();
  }
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The integer rule spelled out plainly: blanks, a sign, digits, blanks.
bool ReferenceInt(std::string_view s, int32_t& value)
{
  while (!s.empty() && Blank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && Blank(s.back()))
    s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty())
    return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9')
      return false;
    v = v * 10 + (c - '0');
    if (v > 2147483648LL)
      return false;
  }
  if (negative)
    v = -v;
  if (v > INT32_MAX || v < INT32_MIN)
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

// A message as what() shows it: a C string ends at the first NUL.
bool SameMessage(const char* what, const std::string& expected)
{
  return what == expected.substr(0, expected.find('\0'));
}

// Text as a message quotes it: printable characters as they are, anything
// else (control and reordering characters, bytes that are no UTF-8) byte by
// byte as "\xHH"; once the next piece would pass 100 bytes, "..." instead.
std::string Quoted(std::string_view s)
{
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto at = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned lead = at(i);
    const size_t n = lead < 0x80                   ? 1
                     : lead >= 0xC2 && lead < 0xE0 ? 2
                     : lead >= 0xE0 && lead < 0xF0 ? 3
                     : lead >= 0xF0 && lead < 0xF5 ? 4
                                                   : 0;
    uint32_t cp = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = n > 0;
    for (size_t k = 1; valid && k < n; ++k) {
      valid = (at(i + k) & 0xC0) == 0x80;
      cp = cp << 6 | (at(i + k) & 0x3F);
    }
    valid = valid && !(n == 3 && cp < 0x800) && !(n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
            !(cp >= 0xD800 && cp <= 0xDFFF);
    const size_t len = valid ? n : 1;
    const bool printable = valid && cp >= 0x20 && cp != 0x7F && (cp < 0x80 || cp >= 0xA0) &&
                           (cp < 0x202A || cp > 0x202E) && (cp < 0x2066 || cp > 0x2069);
    std::string piece;
    if (printable) {
      piece = s.substr(i, len);
    } else {
      for (size_t k = 0; k < len; ++k) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", at(i + k));
        piece += hex;
      }
    }
    if (out.size() + piece.size() > 100)
      return out + "...";
    out += piece;
    i += len;
  }
  return out;
}

void CheckConversions(std::string_view s)
{
  int32_t i = 0, ri = 0;
  const bool isInt = TryStrToInt(s, i);
  Check(isInt == ReferenceInt(s, ri), "integer differs from the reference");
  Check(!isInt || i == ri, "integer value differs from the reference");
  if (!isInt) {
    try {
      StrToInt(s);
      Check(false, "StrToInt accepted what TryStrToInt refused");
    } catch (const NumberFormatError& e) {
      Check(SameMessage(e.what(), "'" + Quoted(s) + "' is not a valid integer value"), "integer message");
    }
  }

  for (const char sep : {'.', ','}) {
    double v = 0;
    if (!TryStrToFloat(s, v, sep)) {
      try {
        StrToFloat(s, sep);
        Check(false, "StrToFloat accepted what TryStrToFloat refused");
      } catch (const NumberFormatError& e) {
        Check(SameMessage(e.what(), "'" + Quoted(s) + "' is not a valid floating point value"), "float message");
      }
      continue;
    }
    Check(std::isfinite(v), "a non-finite value was accepted");
    if (s.find('\0') == std::string_view::npos) {
      // strtod of the C locale, which this program never changes, reads a point.
      std::string text(s);
      for (char& c : text)
        if (c == sep)
          c = '.';
      char* end = nullptr;
      const double r = std::strtod(text.c_str(), &end);
      Check(r == v || (v == 0 && std::abs(r) < 1e-300), "float differs from strtod");
    }
    const std::string written = FloatToStr(v, sep);
    double back = 0;
    Check(TryStrToFloat(written, back, sep), "written float does not read back");
    Check(FloatToStr(back, sep) == written, "written float changes on a second round");
  }
}

// A graph with something of everything, for a load to leave alone or add to.
Graph Busy()
{
  Graph g;
  g.AddVertex(10, 20);
  g.AddVertex(30.5, -4);
  g.AddVertex(7, 7);
  g.edges.Add("", 0, 1);
  g.edges.Add("x", 2, 1);
  g.appearance.edgeWidth = 3;
  g.selection = {2, 0};
  g.vertices.Get(1)->EditData().style.size = 4;
  g.edges.EditData(1).attributes.Set("weight", AttributeType::Double, "2");
  g.attributes.Set("name", AttributeType::String, "busy");
  g.namedStyles.push_back(NamedStyle{"s", {}, EdgeStyle{{}, 3, {}}});
  return g;
}

auto State(const Graph& g)
{
  std::vector<std::tuple<const Vertex*, double, double, std::string>> vertices;
  for (const VertexPtr& v : g.vertices.vertices)
    vertices.emplace_back(v.get(), v->x, v->y, v->label);
  // The file's text holds the elements' data too.
  return std::make_tuple(AppearanceLines(g.appearance), g.appearance.fontSize, vertices, g.edges.sources,
                         g.edges.targets, g.edges.labels, g.selection, GraphFileText(g));
}

void CheckLoad(std::string_view bytes)
{
  const TextLines text = DecodeLines(bytes);
  for (std::string_view line : text.lines)
    Check(line.find_first_of("\r\n") == std::string_view::npos, "a line holds a line end");

  Graph g = Busy();
  const auto before = State(g);
  try {
    LoadLines(g, text.lines);
  } catch (const Exception&) {
    Check(State(g) == before, "a failed load changed the graph");
    return;
  }
  const int32_t n = g.vertices.size();
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    const auto s = g.edges.sources[static_cast<size_t>(k)], t = g.edges.targets[static_cast<size_t>(k)];
    Check(s >= 0 && s < n && t >= 0 && t < n, "an edge end names no vertex");
  }

  const std::string saved = GraphFileText(g);
  const TextLines again = DecodeLines(std::string_view(saved));
  Graph h;
  try {
    LoadLines(h, again.lines);
  } catch (const Exception&) {
    Check(false, "a saved graph does not load");
  }
  Check(GraphFileText(h) == saved, "a saved graph loads differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Numbers are short: the conversions get the first line.
  CheckConversions(bytes.substr(0, bytes.find_first_of("\r\n")));
  CheckLoad(bytes);
  return 0;
}
