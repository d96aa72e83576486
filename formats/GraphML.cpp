// GraphML export: the document text and its writing.
#include "GraphML.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "Graph.h"
#include "SafeFile.h"

namespace {

const char Replacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when invalid.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp)
{
  // As unsigned char, because a plain char may be signed and the range tests below need 0 to 255.
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  // Checks the length first, so a sequence cut off by the end of the text is invalid and is not
  // read past its end. The index i itself must be within the text.
  const auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
    cp = (uint32_t{c} & 0x1F) << 6 | (b(i + 1) & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
    cp = (uint32_t{c} & 0x0F) << 12 | uint32_t{b(i + 1) & 0x3Fu} << 6 | (b(i + 2) & 0x3F);
    // Refuses overlong forms and surrogates: E0 80 80 would give 0, and ED A0 80 gives 0xD800.
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
      return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
    cp = (uint32_t{c} & 0x07) << 18 | uint32_t{b(i + 1) & 0x3Fu} << 12 | uint32_t{b(i + 2) & 0x3Fu} << 6 |
         (b(i + 3) & 0x3F);
    if (cp < 0x10000 || cp > 0x10FFFF)
      return 0;
    return 4;
  }
  return 0;
}

// XML 1.0 Char production.
bool XmlChar(uint32_t cp)
{
  // Surrogates and values above 0x10FFFF need no test here, since DecodeUtf8 has already refused
  // them.
  if (cp < 0x20)
    return cp == 0x09 || cp == 0x0A || cp == 0x0D;
  return cp != 0xFFFE && cp != 0xFFFF;
}

// Shortest text that reads back as the same double; XML Schema spellings for the rest.
std::string Number(double v)
{
  // Handled before std::to_chars, which would write these values as "nan" and "inf".
  if (std::isnan(v))
    return "NaN";
  if (std::isinf(v))
    return v > 0 ? "INF" : "-INF";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Puts the value in as it is, so text must go through XmlEscape first; the output of Number holds
// no markup characters.
void Data(std::string& out, const char* key, std::string_view value)
{
  out += "<data key=\"";
  out += key;
  out += "\">";
  out += value;
  out += "</data>";
}

}  // namespace

std::string XmlEscape(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = 0;
    const size_t n = DecodeUtf8(text, i, cp);
    if (n == 0 || !XmlChar(cp)) {
      out += Replacement;
      // After an invalid byte only that byte is skipped, since the next may start a valid
      // character: C3 followed by "(" gives U+FFFD and then "(". A decoded but forbidden character
      // is skipped whole, so the three bytes of U+FFFE give one replacement and not three.
      i += n == 0 ? 1 : n;
      continue;
    }
    switch (cp) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
    // As references, so that parsers neither normalise nor drop them.
    case '\t': out += "&#9;"; break;
    case '\n': out += "&#10;"; break;
    case '\r': out += "&#13;"; break;
    default: out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

std::string GraphMLText(const Graph& g)
{
  std::string out;
  // Only an estimate to save reallocations; longer labels make the string grow as usual.
  out.reserve(256 + static_cast<size_t>(g.vertices.size()) * 96 + static_cast<size_t>(g.edges.size()) * 72);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
         "    xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
         "    xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
         "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
         "  <key id=\"d0\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
         "  <key id=\"d1\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
         "  <key id=\"d2\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
         "  <key id=\"d3\" for=\"edge\" attr.name=\"label\" attr.type=\"string\"/>\n"
         "  <graph id=\"G\" edgedefault=\"undirected\">\n";
  const auto& vs = g.vertices.vertices;
  // The node name is built from the position in the list and not from the vertex's id, so it is
  // unique and a valid XML name whatever the id holds. The id itself becomes the label.
  for (size_t i = 0; i < vs.size(); ++i) {
    out += "    <node id=\"n";
    out += std::to_string(i);
    out += "\">";
    // The key names here and in the edge loop must match the <key> declarations above, which tell
    // a reader what each value means.
    Data(out, "d0", XmlEscape(vs[i]->id));
    Data(out, "d1", Number(vs[i]->x));
    Data(out, "d2", Number(vs[i]->y));
    out += "</node>\n";
  }
  const EdgeList& es = g.edges;
  for (size_t k = 0; k < es.sources.size(); ++k) {
    out += "    <edge id=\"e";
    out += std::to_string(k);
    out += "\" source=\"n";
    // Refers to nodes by position, so the numbers in sources and targets must count as the vertex
    // loop does.
    out += std::to_string(es.sources[k]);
    out += "\" target=\"n";
    out += std::to_string(es.targets[k]);
    out += "\">";
    Data(out, "d3", XmlEscape(es.ids[k]));
    out += "</edge>\n";
  }
  out += "  </graph>\n</graphml>\n";
  return out;
}

// The whole document is in memory before WriteText is called, so running out of memory while
// building it does not touch the file.
void SaveGraphML(const Graph& g, const std::string& filename)
{
  WriteText(filename, GraphMLText(g));
}
