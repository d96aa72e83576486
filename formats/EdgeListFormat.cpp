// Plain edge lists: "u v" per line, perhaps followed by a weight (igraph's and
// ncol's) or networkx's "{...}" data, "#" starting a comment, a line of one
// name a vertex without edges. Names or numbers; when every name is a number
// the vertices go in numeric order. No library reads these with comments and
// names both.
#include <algorithm>
#include <charconv>
#include <new>

#include "Convert.h"
#include "EdgeLines.h"
#include "Errors.h"
#include "Formats.h"
#include "Graph.h"
#include "TextFile.h"

namespace {

bool Blank(char c)
{
  return c == ' ' || c == '\t' || c == ',' || c == ';';
}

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

// A line before any "#": up to two words, and whether what follows them is
// more than a weight or data.
struct Words {
  std::string_view w[2];
  int n = 0;
  bool more = false;

  explicit Words(std::string_view line)
  {
    const size_t hash = line.find('#');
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
    more = !IsData(Trimmed(line.substr(i)));
  }
};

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
      throw EConvertError(filename + " is not an edge list");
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
        edges.Edge(words.w[0], words.w[1]);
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

std::string WriteEdgeList(const Graph& g, const WriteOptions&)
{
  // Indices from 0 and no comment line: igraph's reader takes nothing else.
  std::string out;
  out.reserve(g.edges.sources.size() * 14);
  for (size_t k = 0; k < g.edges.sources.size(); ++k)
    out += std::to_string(g.edges.sources[k]) + " " + std::to_string(g.edges.targets[k]) + "\n";
  return out;
}

}  // namespace

const Format& EdgeListFormat()
{
  static const Format f{"edge list", {".txt", ".edgelist", ".edges", ".el", ".ncol"}, LooksLikeEdgeList, ReadEdgeList,
                         WriteEdgeList, ReadEdgeListBytes};
  return f;
}
