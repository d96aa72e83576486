/*
 * Conversions between text and the values of attributes, colours and characters, and the
 * collecting of what a save would lose. The parsers accept a text only as a whole and report
 * failure by an empty optional, or by length 0 for UTF-8. AddStyleLosses looks through a graph and
 * adds its findings to a Losses, which joins them into one phrase.
 */
#include "formats/AttributeText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "model/Graph.h"

namespace {

// Must stay in the order of AttributeType's enumerators, since index and type are cast into each
// other.
constexpr std::string_view kTypeNames[] = {"string", "boolean", "int", "long", "float", "double"};

int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

// The byte at i is read unchecked, so i must be below s.size(). After a 0, cp means nothing.
size_t Utf8Length(std::string_view s, size_t i, uint32_t& cp)
{
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  const auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // C0 and C1 could only begin overlong forms. C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
  if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
    cp = (uint32_t{c} & 0x1F) << 6 | (b(i + 1) & 0x3F);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
    cp = (uint32_t{c} & 0x0F) << 12 | uint32_t{b(i + 1) & 0x3Fu} << 6 | (b(i + 2) & 0x3F);
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))
      return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
    cp = (uint32_t{c} & 0x07) << 18 | uint32_t{b(i + 1) & 0x3Fu} << 12 | uint32_t{b(i + 2) & 0x3Fu} << 6 |
         (b(i + 3) & 0x3F);
    // The lead byte F4 alone does not keep the limit: F4 90 80 80 would be 0x110000.
    if (cp < 0x10000 || cp > 0x10FFFF)
      return 0;
    return 4;
  }
  return 0;
}

std::string_view TypeName(AttributeType type) { return kTypeNames[static_cast<size_t>(type)]; }

std::optional<AttributeType> TypeNamed(std::string_view name)
{
  for (size_t i = 0; i < std::size(kTypeNames); ++i) {
    const std::string_view t = kTypeNames[i];
    // Only name is lowered, so the table must be lower case; equal sizes keep the comparison
    // inside name.
    if (t.size() == name.size() && std::equal(t.begin(), t.end(), name.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      return static_cast<AttributeType>(i);
  }
  return std::nullopt;
}

std::optional<AttributeType> NumberType(std::string_view text)
{
  std::string_view t = text;
  if (!t.empty() && (t.front() == '+' || t.front() == '-'))
    t.remove_prefix(1);
  if (t.empty())
    return std::nullopt;
  if (std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int64_t v = 0;
    // from_chars takes a minus but no plus, so a plus is stepped over. Whole numbers too large for
    // int64_t fall through and become Double.
    const auto [p, ec] = std::from_chars(text.data() + (text.front() == '+'), text.data() + text.size(), v);
    if (ec == std::errc() && p == text.data() + text.size())
      return AttributeType::Int;
  }
  double v = 0;
  const char* begin = text.data() + (text.front() == '+');
  const auto [p, ec] = std::from_chars(begin, text.data() + text.size(), v);
  if (ec == std::errc() && p == text.data() + text.size())
    return AttributeType::Double;
  return std::nullopt;
}

std::string HexColor(int32_t color)
{
  char buf[8];
  // Red is the lowest byte: 0x00FF8000 gives "#0080ff".
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
  return buf;
}

std::optional<int32_t> ColorOfHex(std::string_view text)
{
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    return std::nullopt;
  int d[8] = {};
  // The alpha digits must be valid too, though their value is dropped.
  for (size_t i = 1; i < text.size(); ++i)
    if ((d[i - 1] = HexDigit(text[i])) < 0)
      return std::nullopt;
  const int32_t r = d[0] * 16 + d[1], g = d[2] * 16 + d[3], b = d[4] * 16 + d[5];
  return r | g << 8 | b << 16;
}

void Losses::Add(std::string what)
{
  // Repeats are dropped, so callers may report the same loss more than once.
  if (std::find(items.begin(), items.end(), what) == items.end())
    items.push_back(std::move(what));
}

std::string Losses::Text() const
{
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0)
      out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

void AddStyleLosses(const Graph& g, bool keepsStyles, Losses& lost)
{
  // Reported even when the format keeps styles.
  if (!g.namedStyles.empty())
    lost.Add("the named styles");
  if (keepsStyles)
    return;
  for (const VertexPtr& v : g.vertices.vertices)
    if (const VertexData* d = v->Data(); d && !d->style.empty()) {
      lost.Add("the vertex styles");
      break;
    }
  // Spares a graph without edge data the walk over its edges.
  if (g.edges.HasAnyData())
    for (int32_t k = 0; k < g.edges.size(); ++k)
      if (const EdgeData* d = g.edges.Data(k); d && !d->style.empty()) {
        lost.Add("the edge styles");
        break;
      }
}
