// Plain edge lists: "u v" per line, anything after them (networkx's "{}"
// data, igraph's and ncol's weights) ignored, "#" starting a comment, a line
// of one name a vertex without edges. Names or numbers; when every name is a
// number the vertices go in numeric order. No library reads these with
// comments and names both.
#include <algorithm>
#include <charconv>
#include <new>
#include <numeric>

#include "Errors.h"
#include "Formats.h"
#include "Graph.h"
#include "TextFile.h"

namespace {

bool Blank(char c)
{
  return c == ' ' || c == '\t' || c == ',' || c == ';';
}

// Up to three words of the line before any "#": the third only tells that there is more.
int Words(std::string_view line, std::string_view (&w)[2])
{
  const size_t hash = line.find('#');
  if (hash != std::string_view::npos)
    line = line.substr(0, hash);
  int n = 0;
  size_t i = 0;
  while (n < 3) {
    while (i < line.size() && Blank(line[i]))
      ++i;
    if (i == line.size())
      break;
    const size_t start = i;
    while (i < line.size() && !Blank(line[i]))
      ++i;
    if (n < 2)
      w[n] = line.substr(start, i - start);
    ++n;
  }
  return n;
}

bool Index(std::string_view s, uint64_t& v)
{
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

Imported ReadEdgeList(const std::string& filename)
{
  // The lines and the names: about eight bytes for each byte of the file.
  CheckReadRoom(filename, 8);
  try {
    const TextLines text = ReadLines(filename);
    ImportBuilder b;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    bool numbers = true;
    for (size_t i = 0; i < text.lines.size(); ++i) {
      std::string_view w[2];
      const int n = Words(text.lines[i], w);
      if (n == 0)
        continue;
      if (text.lines[i].find('\0') != std::string_view::npos)
        Malformed(filename, "not a text file", static_cast<long>(i + 1));
      uint64_t unused = 0;
      numbers = numbers && Index(w[0], unused) && (n == 1 || Index(w[1], unused));
      const int32_t u = b.NewVertex(std::string(w[0]));
      if (n >= 2)
        pairs.emplace_back(u, b.NewVertex(std::string(w[1])));
    }
    Imported& r = b.Partial();
    if (!numbers) {
      for (const auto& [u, v] : pairs)
        b.Edge(u, v);
      return std::move(b.Result());
    }
    // Numbered vertices in the order of their numbers.
    std::vector<uint64_t> value(r.vertices.size());
    for (size_t i = 0; i < value.size(); ++i)
      Index(r.vertices[i].label, value[i]);
    std::vector<int32_t> order(r.vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t c) { return value[size_t(a)] < value[size_t(c)]; });
    std::vector<int32_t> place(order.size());
    ImportBuilder sorted;
    for (size_t k = 0; k < order.size(); ++k) {
      place[size_t(order[k])] = static_cast<int32_t>(k);
      sorted.NewVertex(r.vertices[size_t(order[k])].label);
    }
    for (const auto& [u, v] : pairs)
      sorted.Edge(place[size_t(u)], place[size_t(v)]);
    return std::move(sorted.Result());
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

// After "u v": a number (a weight) or networkx's "{...}".
bool IsData(std::string_view line)
{
  const size_t hash = line.find('#');
  if (hash != std::string_view::npos)
    line = line.substr(0, hash);
  size_t i = 0;
  for (int word = 0; word < 2; ++word) {
    while (i < line.size() && Blank(line[i]))
      ++i;
    while (i < line.size() && !Blank(line[i]))
      ++i;
  }
  while (i < line.size() && Blank(line[i]))
    ++i;
  const std::string_view rest = line.substr(i);
  if (rest.starts_with("{"))
    return true;
  size_t end = 0;
  while (end < rest.size() && !Blank(rest[end]))
    ++end;
  double v = 0;
  const auto [p, ec] = std::from_chars(rest.data(), rest.data() + end, v);
  return ec == std::errc() && p == rest.data() + end;
}

bool LooksLikeEdgeList(std::string_view head)
{
  if (head.find('\0') != std::string_view::npos)
    return false;
  // Every whole line of the head is blank, a comment, or one to a few words
  // of which the first two hold no markup.
  size_t start = 0;
  bool edge = false;
  while (start < head.size()) {
    const size_t end = head.find('\n', start);
    if (end == std::string_view::npos && start > 0)
      break;  // a line cut by the head's end
    const std::string_view line = head.substr(start, end == std::string_view::npos ? head.size() - start : end - start);
    std::string_view w[2];
    const int n = Words(line, w);
    if (n >= 1) {
      for (int k = 0; k < std::min(n, 2); ++k)
        if (w[k].find_first_of("<>{}[]=:\"") != std::string_view::npos)
          return false;
      if (n > 2 && !IsData(line))
        return false;  // prose, not "u v" with a weight or networkx's data
      edge = edge || n >= 2;
    }
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return edge;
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
                         WriteEdgeList};
  return f;
}
