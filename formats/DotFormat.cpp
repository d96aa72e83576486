// DOT, read with graphviz's cgraph.
// Positions are graphviz's: points (1/72 inch) with y upwards; the picture's
// are pixels at 96 dpi with y downwards.
#include <graphviz/cgraph.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "Convert.h"
#include "DotScan.h"
#include "Errors.h"
#include "Formats.h"
#include "Graph.h"
#include "RegularFile.h"
#include "SysInfo.h"
#include "TextFile.h"

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

struct AgClose {
  void operator()(Agraph_t* g) const { agclose(g); }
};
using AgraphPtr = std::unique_ptr<Agraph_t, AgClose>;

struct Free {
  void operator()(char* p) const { std::free(p); }
};

// "x,y" (or "x,y!") in points; false for anything else.
bool Pos(const char* text, double& x, double& y)
{
  const std::string_view s(text);
  const size_t comma = s.find(',');
  if (comma == std::string_view::npos)
    return false;
  std::string_view ys = s.substr(comma + 1);
  if (!ys.empty() && ys.back() == '!')
    ys.remove_suffix(1);
  const std::string_view xs = s.substr(0, comma);
  const auto rx = std::from_chars(xs.data(), xs.data() + xs.size(), x);
  const auto ry = std::from_chars(ys.data(), ys.data() + ys.size(), y);
  return rx.ec == std::errc() && rx.ptr == xs.data() + xs.size() && ry.ec == std::errc() &&
         ry.ptr == ys.data() + ys.size() && std::isfinite(x) && std::isfinite(y);
}

// The line and the words of cgraph's last error, "syntax error in line 3 near 'x'".
[[noreturn]] void CgraphFailed(const std::string& filename)
{
  // A copy of the message that is ours to free.
  const std::unique_ptr<char, Free> last(aglasterr());
  std::string what = last ? last.get() : "";
  while (!what.empty() && (what.back() == '\n' || what.back() == ' '))
    what.pop_back();
  long line = 0;
  const size_t at = what.find(" in line ");
  if (at != std::string::npos) {
    const char* p = what.c_str() + at + 9;
    std::from_chars(p, what.c_str() + what.size(), line);
    what = what.substr(0, at) + what.substr(what.find(' ', at + 9) == std::string::npos ? what.size()
                                                                                          : what.find(' ', at + 9));
  }
  if (what.starts_with("Error: "))
    what = what.substr(7);
  if (what.starts_with("<stdin>: "))
    what = what.substr(9);
  Malformed(filename, what.empty() ? "not a DOT graph" : QuoteText(what), line);
}

// cgraph keeps a few hundred bytes for a node or an edge of a few bytes of text.
constexpr uint64_t kBytesPerByte = 40;

Imported DotOf(const std::string& filename, std::vector<char> text)
{
  if (text.empty())
    Malformed(filename, "not a DOT graph");
  // What the text would make, refused before cgraph makes any of it.
  const DotEstimate made = ScanDot(text);
  if (made.productEdges > kMaxDotProductEdges)
    Malformed(filename, "edge statements between subgraphs would make more than " + Thousands(kMaxDotProductEdges) +
                            " edges (each counted in every subgraph that holds it)", made.productLine);
  if (made.attributeWork > kMaxDotAttributeWork)
    Malformed(filename, "too many attribute names come after the elements that would take them", made.attributeLine);
  if (made.edges > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) || made.bytes > AvailableMemory())
    throw EOutOfMemory();
  FilePtr in(::fmemopen(text.data(), text.size(), "rb"));
  if (!in)
    throw EOutOfMemory();
  // Its messages are kept for aglasterr, not printed.
  agseterr(AGMAX);
  agreseterrors();
  agreadline(1);
  AgraphPtr g(agread(in.get(), nullptr));
  if (!g || agerrors() > 0)
    CgraphFailed(filename);
  // The first graph is the one read; reading to the end leaves cgraph's
  // scanner with nothing of this file, which would shift the next file's lines.
  while (AgraphPtr more{agread(in.get(), nullptr)})
    ;
  agreseterrors();
  if (made.trailingLine > 0)
    Malformed(filename, "text after the end of the graph", made.trailingLine);
  try {
    ImportBuilder b;
    b.Partial().directed = agisdirected(g.get());
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
      int32_t k = 0;
      b.NewVertex(agnameof(n), k);
      ImportedVertex& v = b.Partial().vertices[static_cast<size_t>(k)];
      // As GraphML and GML: the label, else the name (igraph's), else the id.
      // An attribute that some node declares reads "" on the others.
      const char* label = agget(n, const_cast<char*>("label"));
      const char* name = agget(n, const_cast<char*>("name"));
      if (label && *label && std::strcmp(label, "\\N") != 0)
        v.label = label;
      else if (name && *name)
        v.label = name;
      const char* pos = agget(n, const_cast<char*>("pos"));
      double x = 0, y = 0;
      if (pos && *pos) {
        if (!Pos(pos, x, y))
          Malformed(filename, "the pos \"" + QuoteText(pos) + "\" of node \"" + QuoteText(agnameof(n)) + "\" is not \"x,y\"");
        v.position = {{x * kPixelsPerPoint, -y * kPixelsPerPoint}};
      }
    }
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n))
      for (Agedge_t* e = agfstout(g.get(), n); e; e = agnxtout(g.get(), e))
        b.Edge(b.Find(agnameof(agtail(e))), b.Find(agnameof(aghead(e))));
    return std::move(b.Result());
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

bool LooksLikeDot(std::string_view head)
{
  size_t i = head.find_first_not_of(" \t\r\n");
  while (i != std::string_view::npos && (head.substr(i, 2) == "//" || head.substr(i, 2) == "/*" || head[i] == '#')) {
    const size_t end = head.substr(i, 2) == "/*" ? head.find("*/", i) : head.find('\n', i);
    if (end == std::string_view::npos)
      return false;
    i = head.find_first_not_of(" \t\r\n", end + (head[end] == '*' ? 2 : 1));
  }
  if (i == std::string_view::npos)
    return false;
  std::string_view rest = head.substr(i);
  if (rest.starts_with("strict"))
    rest = rest.substr(rest.find_first_not_of(" \t\r\n", 6) == std::string_view::npos
                           ? rest.size()
                           : rest.find_first_not_of(" \t\r\n", 6));
  if (!(rest.starts_with("graph") || rest.starts_with("digraph")))
    return false;
  const size_t brace = rest.find('{');
  return brace != std::string_view::npos && rest.substr(0, brace).find_first_of(";[]\n") == std::string_view::npos;
}

// A text of the shortest form that reads back as v.
std::string Num(double v)
{
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A DOT string: inside quotes only \" is an escape, every other character
// stands for itself. A backslash before the closing quote would escape it,
// so a trailing one gets a blank after it.
std::string Quoted(std::string_view t)
{
  std::string out = "\"";
  for (const char c : t) {
    if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  if (!t.empty() && t.back() == '\\')
    out += ' ';
  return out + "\"";
}

// Written here rather than by igraph's DOT writer, which doubles backslashes
// that graphviz then reads as two.
Imported ReadDot(const std::string& filename)
{
  CheckReadRoom(filename, kBytesPerByte);
  // cgraph is given the text, never the name: it would open anything.
  return DotOf(filename, ReadFileBytes(filename));
}

Imported ReadDotBytes(const std::string& name, std::string_view bytes)
{
  CheckTextRoom(bytes.size(), kBytesPerByte);
  std::vector<char> text;
  try {
    text.assign(bytes.begin(), bytes.end());
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
  return DotOf(name, std::move(text));
}

std::string WriteDot(const Graph& g, const WriteOptions&)
{
  const auto& vs = g.vertices.vertices;
  std::string out = "graph {\n";
  for (size_t i = 0; i < vs.size(); ++i)
    out += "  " + std::to_string(i) + " [label=" + Quoted(vs[i]->id) + ", pos=\"" + Num(vs[i]->x / kPixelsPerPoint) +
           "," + Num(-vs[i]->y / kPixelsPerPoint) + "\"];\n";
  // Graphviz draws every label it is given: an edge's own "E" + index, which
  // every edge has until renamed, would clutter the drawing and say nothing.
  for (size_t k = 0; k < g.edges.sources.size(); ++k) {
    out += "  " + std::to_string(g.edges.sources[k]) + " -- " + std::to_string(g.edges.targets[k]);
    if (g.edges.ids[k] != "E" + std::to_string(k))
      out += " [label=" + Quoted(g.edges.ids[k]) + "]";
    out += ";\n";
  }
  return out + "}\n";
}

}  // namespace

const Format& DotFormat()
{
  static const Format f{"DOT", {".dot", ".gv"}, LooksLikeDot, ReadDot, WriteDot, ReadDotBytes};
  return f;
}
