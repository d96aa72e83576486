// Edge lists as spreadsheets, pandas and Gephi's edge table write them: one
// pair a line, the fields separated by commas, semicolons or tabs (the one the
// first line uses most), perhaps in double quotes, perhaps under a header that
// names the columns ("source,target,weight"). Read only for a .csv file that
// holds no line of the graph file, whose extension it shares.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "formats/EdgeLines.h"
#include "formats/Formats.h"

namespace {

using Fields = std::vector<std::string>;

bool Space(char c, char sep) { return (c == ' ' || c == '\t') && c != sep; }

// The fields of line split at sep; a field in double quotes may hold sep, and
// "" for a quote. Blanks around a field are dropped, and so are empty fields
// at the end (a spreadsheet's unused columns). False when a quote is not closed.
bool Split(std::string_view line, char sep, Fields& out)
{
  out.clear();
  size_t i = 0;
  for (;;) {
    while (i < line.size() && Space(line[i], sep))
      ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      for (++i;; ++i) {
        if (i == line.size())
          return false;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"')
            ++i;
          else
            break;
        }
        field += line[i];
      }
      ++i;
      while (i < line.size() && Space(line[i], sep))
        ++i;
      if (i < line.size() && line[i] != sep)
        return false;
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != sep)
        ++i;
      size_t end = i;
      while (end > start && Space(line[end - 1], sep))
        --end;
      field.assign(line.substr(start, end - start));
    }
    out.push_back(std::move(field));
    if (i >= line.size())
      break;
    ++i;  // the separator
  }
  while (!out.empty() && out.back().empty())
    out.pop_back();
  return true;
}

// The separator the line uses most outside quotes; 0 when it uses none.
char SeparatorOf(std::string_view line)
{
  int count[3] = {};
  const char seps[3] = {',', ';', '\t'};
  bool quoted = false;
  for (const char c : line) {
    if (c == '"')
      quoted = !quoted;
    for (int k = 0; k < 3 && !quoted; ++k)
      count[k] += c == seps[k];
  }
  const int best = static_cast<int>(std::max_element(count, count + 3) - count);
  return count[best] > 0 ? seps[best] : 0;
}

std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsNumber(const std::string& s)
{
  double v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The columns of the ends that a header names, when the line is one.
struct Header {
  size_t source, target, columns;
};

std::optional<Header> HeaderOf(const Fields& fields)
{
  static const std::pair<const char*, const char*> kNames[] = {
      {"source", "target"}, {"from", "to"}, {"node1", "node2"}, {"src", "dst"}};
  for (const auto& [a, b] : kNames) {
    size_t s = fields.size(), t = fields.size();
    for (size_t k = 0; k < fields.size(); ++k) {
      const std::string name = Lower(fields[k]);
      if (name == a && s == fields.size())
        s = k;
      else if (name == b && t == fields.size())
        t = k;
    }
    if (s < fields.size() && t < fields.size())
      return Header{s, t, fields.size()};
  }
  return std::nullopt;
}

struct Problem {
  long line = 0;
  std::string what;
};

// Reads the lines into edges (when given); returns the first line that is not
// a pair, a vertex alone, or a row under the header, if any. edgesSeen tells
// whether a line held a pair.
std::optional<Problem> Parse(const std::vector<std::string_view>& lines, NamedEdges* edges, bool& edgesSeen)
{
  edgesSeen = false;
  char sep = 0;
  std::optional<Header> header;
  bool first = true;
  Fields fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const long at = static_cast<long>(i + 1);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#')
      continue;
    if (line.find('\0') != std::string_view::npos)
      return Problem{at, "not a text file"};
    if (!sep)
      sep = SeparatorOf(line);
    if (!sep || line.find(sep) == std::string_view::npos)
      return Problem{at, "no separator (a comma, a semicolon or a tab)"};
    if (!Split(line, sep, fields))
      return Problem{at, "a quote is not closed"};
    if (fields.empty())
      continue;
    if (first) {
      first = false;
      header = HeaderOf(fields);
      if (header)
        continue;
    }
    std::string_view u, v;
    if (header) {
      if (fields.size() > header->columns)
        return Problem{at,
                       std::to_string(fields.size()) + " columns under a header of " + std::to_string(header->columns)};
      u = header->source < fields.size() ? std::string_view(fields[header->source]) : std::string_view();
      v = header->target < fields.size() ? std::string_view(fields[header->target]) : std::string_view();
    } else {
      if (fields.size() > 3 || (fields.size() == 3 && !IsNumber(fields[2])))
        return Problem{at, "\"" + QuoteText(line) + "\" has more than two ends and a weight"};
      u = fields[0];
      v = fields.size() > 1 ? std::string_view(fields[1]) : std::string_view();
    }
    if (u.empty())
      return Problem{at, "a vertex without a name"};
    edgesSeen = edgesSeen || !v.empty();
    if (!edges)
      continue;
    if (v.empty())
      edges->Vertex(u);
    else
      edges->Edge(u, v);
  }
  return std::nullopt;
}

bool LooksLikeCsvEdgeList(std::string_view head)
{
  if (head.find('\0') != std::string_view::npos)
    return false;
  // Whole lines only: the head may end inside one.
  const size_t last = head.find_last_of("\r\n");
  const TextLines text = DecodeLines(last == std::string_view::npos ? head : head.substr(0, last + 1));
  // Pairs before any bad line: an edge list, whose reader names that line.
  bool edges = false;
  Parse(text.lines, nullptr, edges);
  return edges;
}

Imported ReadCsvEdgeList(const std::string& filename)
{
  // The lines, the fields and the names: about eight bytes for each byte of the file.
  CheckReadRoom(filename, 8);
  try {
    const TextLines text = ReadLines(filename);
    NamedEdges edges;
    bool any = false;
    if (const std::optional<Problem> p = Parse(text.lines, &edges, any))
      Malformed(filename, p->what, p->line);
    return edges.Result(true);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

}  // namespace

const Format& CsvEdgeListFormat()
{
  static const Format f{"CSV edge list", {".csv"}, LooksLikeCsvEdgeList, ReadCsvEdgeList, nullptr, nullptr, nullptr,
                        nullptr,         nullptr};
  return f;
}
