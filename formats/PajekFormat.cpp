// Pajek's .net files, as Pajek, igraph and networkx write them, read by
// igraph's reader: the vertex labels ("name", else the vertex's number) and,
// when the file gives them, x and y as the file has them. networkx writes
// "0.0 0.0" for a graph without positions: a file whose vertices all stand at
// one point is laid out instead.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>
#include <optional>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/SysInfo.h"
#include "base/TextFile.h"
#include "bridge/Igraph.h"
#include "formats/Formats.h"

namespace {

// igraph keeps vertex attributes only while its C attribute table is set; it
// is process-wide, so it is set only around one reading (no other igraph
// graph is made or destroyed on the way) and the graph is destroyed with it set.
class AttributeTable {
public:
  AttributeTable() : previous(igraph_set_attribute_table(&igraph_cattribute_table)) {}
  ~AttributeTable() { igraph_set_attribute_table(previous); }
  AttributeTable(const AttributeTable&) = delete;
  AttributeTable& operator=(const AttributeTable&) = delete;

private:
  igraph_attribute_table_t* previous;
};

std::string Lower(std::string_view s)
{
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The first word of the line, lower case.
std::string FirstWord(std::string_view line)
{
  const size_t a = line.find_first_not_of(" \t");
  if (a == std::string_view::npos)
    return {};
  const size_t b = line.find_first_of(" \t", a);
  return Lower(line.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
}

// Every vertex that "*Vertices N" announces is made, listed or not: a count
// far beyond what the file could list, or than memory holds, is refused
// before igraph makes them.
constexpr uint64_t kVerticesPerByte = 64;
constexpr uint64_t kVertexBytes = 512;  // igraph's vertex with its attributes, and ours

void CheckVertexCounts(const std::string& filename, const TextLines& text)
{
  const uint64_t limit = kVerticesPerByte * text.text.size() + 1024;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    const std::string_view line = text.lines[i];
    if (FirstWord(line) != "*vertices")
      continue;
    const size_t a = line.find_first_not_of(" \t", line.find_first_of(" \t", line.find('*')));
    uint64_t n = 0;
    if (a == std::string_view::npos || std::from_chars(line.data() + a, line.data() + line.size(), n).ec != std::errc())
      continue;  // igraph says what is wrong
    if (n > limit)
      Malformed(filename, "\"" + QuoteText(line) + "\" announces more vertices than the file could list",
                static_cast<long>(i + 1));
    if (n > INT32_MAX || n > AvailableMemory() / kVertexBytes)
      throw EOutOfMemory();
  }
}

// igraph's "Parse error in Pajek file, line 6 (syntax error, ...) (Parse
// error)" as our message with the line; any other message as it is.
[[noreturn]] void RefuseFromIgraph(const std::string& filename, std::string_view message)
{
  constexpr std::string_view kAt = "Pajek file, line ";
  const size_t at = message.find(kAt);
  long line = 0;
  if (at != std::string_view::npos) {
    const char* digits = message.data() + at + kAt.size();
    const auto [end, ec] = std::from_chars(digits, message.data() + message.size(), line);
    const size_t open = static_cast<size_t>(end - message.data());
    const size_t close = message.find(')', open);
    if (ec == std::errc() && open + 2 < message.size() && message.substr(open, 2) == " (" &&
        close != std::string_view::npos)
      Malformed(filename, QuoteText(message.substr(open + 2, close - open - 2)), line);
  }
  // igraph gives some errors no reason: " (Invalid vertex ID)".
  const size_t a = message.find_first_not_of(" (");
  const size_t b = message.find_last_not_of(" )");
  Malformed(filename, QuoteText(a == std::string_view::npos ? message : message.substr(a, b - a + 1)));
}

bool HasAttribute(const igraph_t* g, const char* name)
{
  return igraph_cattribute_has_attr(g, IGRAPH_ATTRIBUTE_VERTEX, name);
}

Imported ReadPajek(const std::string& filename)
{
  // The lines, igraph's copy of them and its graph.
  CheckReadRoom(filename, 16);
  try {
    // Decoded, so that labels of a Windows Pajek file arrive as UTF-8.
    const TextLines text = ReadLines(filename);
    CheckVertexCounts(filename, text);
    std::string joined;
    for (size_t i = 0; i < text.lines.size(); ++i) {
      if (text.lines[i].find('\0') != std::string_view::npos)
        Malformed(filename, "not a text file", static_cast<long>(i + 1));
      joined.append(text.lines[i]);
      joined += '\n';
    }
    if (joined.empty())
      joined = "\n";  // fmemopen takes no empty buffer
    const FilePtr stream(fmemopen(joined.data(), joined.size(), "r"));
    if (!stream)
      throw EOutOfMemory();
    const AttributeTable attributes;
    Igraph g;
    try {
      IgraphRun run(nullptr);
      g = Igraph([&](igraph_t* out) { return igraph_read_graph_pajek(out, stream.get()); });
    } catch (const EIgraphError& e) {
      RefuseFromIgraph(filename, e.what());
    }
    const igraph_t* graph = g.get();
    const igraph_integer_t n = igraph_vcount(graph);
    Imported r;
    r.vertices.resize(static_cast<size_t>(n));
    const bool names = HasAttribute(graph, "name"), ids = HasAttribute(graph, "id");
    const bool xy = HasAttribute(graph, "x") && HasAttribute(graph, "y");
    std::optional<std::pair<double, double>> first;
    bool spread = false;
    for (igraph_integer_t i = 0; i < n; ++i) {
      ImportedVertex& v = r.vertices[static_cast<size_t>(i)];
      const char* name = names ? VAS(graph, "name", i) : "";
      if (!*name && ids)
        name = VAS(graph, "id", i);
      v.label = *name ? name : std::to_string(i + 1);
      if (xy) {
        const double x = VAN(graph, "x", i), y = VAN(graph, "y", i);
        if (std::isfinite(x) && std::isfinite(y)) {
          v.position = {{x, y}};
          if (!first)
            first = v.position;
          spread = spread || *v.position != *first;
        }
      }
    }
    if (!spread)
      for (ImportedVertex& v : r.vertices)
        v.position.reset();
    ImportBuilder b;
    b.Partial() = std::move(r);
    const igraph_integer_t m = igraph_ecount(graph);
    for (igraph_integer_t k = 0; k < m; ++k)
      b.Edge(static_cast<int32_t>(IGRAPH_FROM(graph, k)), static_cast<int32_t>(IGRAPH_TO(graph, k)));
    b.Partial().directed = igraph_is_directed(graph);
    return std::move(b.Result());
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

// A first line (after blanks and "%" comments) of "*Network" or "*Vertices".
bool LooksLikePajek(std::string_view head)
{
  size_t start = 0;
  while (start < head.size()) {
    const size_t end = std::min(head.find('\n', start), head.size());
    const std::string_view line = head.substr(start, end - start);
    const std::string word = FirstWord(line);
    if (!word.empty() && word[0] != '%')
      return word == "*network" || word == "*vertices";
    start = end + 1;
  }
  return false;
}

}  // namespace

const Format& PajekFormat()
{
  static const Format f{"Pajek", {".net", ".pajek"}, LooksLikePajek, ReadPajek, nullptr, nullptr, nullptr, nullptr,
                        nullptr};
  return f;
}
