// DOT, read with graphviz's cgraph.
// Positions are graphviz's: points (1/72 inch) with y upwards; the picture's
// are pixels at 96 dpi with y downwards.
#include <graphviz/cgraph.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/SysInfo.h"
#include "base/TextFile.h"
#include "formats/AttributeText.h"
#include "formats/DotScan.h"
#include "formats/Formats.h"
#include "model/Graph.h"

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
    what = what.substr(0, at) +
           what.substr(what.find(' ', at + 9) == std::string::npos ? what.size() : what.find(' ', at + 9));
  }
  if (what.starts_with("Error: "))
    what = what.substr(7);
  if (what.starts_with("<stdin>: "))
    what = what.substr(9);
  Malformed(filename, what.empty() ? "not a DOT graph" : QuoteText(what), line);
}

std::optional<VertexShape> ShapeNamed(std::string_view t)
{
  if (t == "circle" || t == "ellipse")
    return VertexShape::Circle;
  if (t == "square" || t == "box" || t == "rect" || t == "rectangle")
    return VertexShape::Square;
  if (t == "diamond")
    return VertexShape::Diamond;
  return std::nullopt;
}

const char* ShapeName(VertexShape s)
{
  static constexpr const char* names[] = {"circle", "square", "diamond"};  // in the enum's order
  const auto i = static_cast<size_t>(s);
  return i < std::size(names) ? names[i] : names[0];
}

std::optional<EdgeDash> DashNamed(std::string_view t)
{
  if (t == "solid")
    return EdgeDash::Solid;
  if (t == "dashed")
    return EdgeDash::Dashed;
  if (t == "dotted")
    return EdgeDash::Dotted;
  return std::nullopt;
}

const char* DashName(EdgeDash d)
{
  static constexpr const char* names[] = {"solid", "dashed", "dotted"};  // in the enum's order
  const auto i = static_cast<size_t>(d);
  return i < std::size(names) ? names[i] : names[0];
}

// A DOT number in the whole, finite.
std::optional<double> DotNumber(const char* text)
{
  const std::string_view t(text);
  double v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// An edge's line width: pixels at 96 dpi, graphviz's penwidth in points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// A vertex's size is its radius in pixels, graphviz's width and height its extent in inches.
constexpr double kPixelsPerInch = 96.0;

// What a graphviz layout adds besides the nodes' positions: the splines and the
// labels' places, no longer true once a vertex moves.
bool LaidOut(std::string_view key)
{
  return key == "lp" || key == "xlp" || key == "head_lp" || key == "tail_lp" || key == "bb";
}

// The attributes of a node that are neither its label nor its position:
// styles where graphviz's values are ours, the rest kept as text.
void NodeData(Agraph_t* g, Agnode_t* n, ImportedVertex& v)
{
  std::optional<double> width, height;
  bool fixed = false;
  std::string style;
  for (Agsym_t* sym = agnxtattr(g, AGNODE, nullptr); sym; sym = agnxtattr(g, AGNODE, sym)) {
    const std::string_view key = sym->name;
    const char* value = agxget(n, sym);
    if (!value || !*value || key == "label" || key == "pos" || LaidOut(key))
      continue;
    VertexStyle& st = v.data.edit().style;
    if (key == "fillcolor" && ColorOfHex(value)) {
      st.fillColor = ColorOfHex(value);
    } else if (key == "color" && ColorOfHex(value)) {
      st.outlineColor = ColorOfHex(value);
    } else if (key == "shape" && ShapeNamed(value)) {
      st.shape = ShapeNamed(value);
    } else if (key == "style") {
      style = value;
    } else if (key == "width" || key == "height") {
      (key == "width" ? width : height) = DotNumber(value);
      v.data.edit().attributes.Set(std::string(key), AttributeType::String, value);
    } else if (key == "fixedsize") {
      fixed = std::string_view(value) == "true";
      v.data.edit().attributes.Set(std::string(key), AttributeType::String, value);
    } else if (key == "pinned") {
      v.data.edit().pinned = std::string_view(value) == "true";
    } else {
      v.data.edit().attributes.Set(std::string(key), AttributeType::String, value);
    }
  }
  if (!style.empty() && !(style == "filled" && v.data.get() && v.data.get()->style.fillColor))
    v.data.edit().attributes.Set("style", AttributeType::String, style);
  // A size of ours: a round vertex of a fixed size, as the writer gives it.
  if (fixed && width && (!height || *height == *width) && *width > 0 && *width < 1e4) {
    Attributes& a = v.data.edit().attributes;
    a.Remove("width");
    a.Remove("height");
    a.Remove("fixedsize");
    v.data.edit().style.size = static_cast<int32_t>(std::lround(*width * kPixelsPerInch / 2));
  }
}

ImportedEdge EdgeExtraOf(Agraph_t* g, Agedge_t* e)
{
  ImportedEdge out;
  for (Agsym_t* sym = agnxtattr(g, AGEDGE, nullptr); sym; sym = agnxtattr(g, AGEDGE, sym)) {
    const std::string_view key = sym->name;
    const char* value = agxget(e, sym);
    if (!value || !*value || key == "pos" || LaidOut(key))
      continue;
    EdgeStyle& st = out.data.style;
    if (key == "label")
      out.label = value;
    else if (key == "color" && ColorOfHex(value))
      st.color = ColorOfHex(value);
    else if (key == "penwidth" && DotNumber(value) && *DotNumber(value) >= 0 && *DotNumber(value) < 1e6)
      st.width = static_cast<int32_t>(std::lround(*DotNumber(value) / kPointsPerPixel));
    else if (key == "style" && DashNamed(value))
      st.dash = DashNamed(value);
    else
      out.data.attributes.Set(std::string(key), AttributeType::String, value);
  }
  return out;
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
    Malformed(filename,
              "edge statements between subgraphs would make more than " + Thousands(kMaxDotProductEdges) +
                  " edges (each counted in every subgraph that holds it)",
              made.productLine);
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
          Malformed(filename,
                    "the pos \"" + QuoteText(pos) + "\" of node \"" + QuoteText(agnameof(n)) + "\" is not \"x,y\"");
        v.position = {{x * kPixelsPerPoint, -y * kPixelsPerPoint}};
      }
      NodeData(g.get(), n, v);
    }
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n))
      for (Agedge_t* e = agfstout(g.get(), n); e; e = agnxtout(g.get(), e))
        b.Edge(b.Find(agnameof(agtail(e))), b.Find(agnameof(aghead(e))), EdgeExtraOf(g.get(), e));
    for (Agsym_t* sym = agnxtattr(g.get(), AGRAPH, nullptr); sym; sym = agnxtattr(g.get(), AGRAPH, sym))
      if (const char* value = agxget(g.get(), sym); value && *value && !LaidOut(sym->name))
        b.Partial().attributes.Set(sym->name, AttributeType::String, value);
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

// An attribute's name as a DOT ID: bare where it is a plain name, else quoted.
std::string DotKey(std::string_view k)
{
  bool plain = !k.empty() && !(k[0] >= '0' && k[0] <= '9');
  for (const char c : k)
    plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
  std::string lower(k);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"node", "edge", "graph", "digraph", "subgraph", "strict"})
    plain = plain && lower != word;
  return plain ? std::string(k) : Quoted(k);
}

// The keys that a vertex's or an edge's style writes: its attributes of those names are left out.
std::vector<std::string_view> StyleKeys(const VertexStyle& st)
{
  std::vector<std::string_view> keys = {"label", "pos", "pinned"};
  if (st.fillColor)
    keys.insert(keys.end(), {"fillcolor", "style"});
  if (st.outlineColor)
    keys.push_back("color");
  if (st.shape)
    keys.push_back("shape");
  if (st.size)
    keys.insert(keys.end(), {"width", "height", "fixedsize"});
  return keys;
}

std::vector<std::string_view> StyleKeys(const EdgeStyle& st)
{
  std::vector<std::string_view> keys = {"label"};
  if (st.color)
    keys.push_back("color");
  if (st.width)
    keys.push_back("penwidth");
  if (st.dash)
    keys.push_back("style");
  return keys;
}

void DotAttributes(std::string& out, const Attributes& a, const std::vector<std::string_view>& taken)
{
  for (const Attribute& x : a.items)
    if (std::find(taken.begin(), taken.end(), x.key) == taken.end())
      out += ", " + DotKey(x.key) + "=" + Quoted(x.value);
}

std::string WriteDot(const Graph& g, const WriteOptions&)
{
  const auto& vs = g.vertices.vertices;
  std::string out = "graph {\n";
  if (!g.attributes.empty()) {
    std::string list;
    DotAttributes(list, g.attributes, {});
    out += "  graph [" + list.substr(2) + "];\n";
  }
  for (size_t i = 0; i < vs.size(); ++i) {
    out += "  " + std::to_string(i) + " [label=" + Quoted(vs[i]->label.str()) + ", pos=\"" +
           Num(vs[i]->x / kPixelsPerPoint) + "," + Num(-vs[i]->y / kPixelsPerPoint) + "\"";
    if (const VertexData* d = vs[i]->Data()) {
      const VertexStyle& st = d->style;
      if (st.fillColor)
        out += ", style=filled, fillcolor=\"" + HexColor(*st.fillColor) + "\"";
      if (st.outlineColor)
        out += ", color=\"" + HexColor(*st.outlineColor) + "\"";
      if (st.shape)
        out += std::string(", shape=") + ShapeName(*st.shape);
      if (st.size) {
        const std::string w = Num(2.0 * *st.size / kPixelsPerInch);
        out += ", width=" + w + ", height=" + w + ", fixedsize=true";
      }
      if (d->pinned)
        out += ", pinned=true";
      DotAttributes(out, d->attributes, StyleKeys(st));
    }
    out += "];\n";
  }
  // Graphviz draws every label it is given: an edge's own "E" + index, which
  // every edge has until renamed, would clutter the drawing and say nothing.
  for (size_t k = 0; k < g.edges.sources.size(); ++k) {
    out += "  " + std::to_string(g.edges.sources[k]) + " -- " + std::to_string(g.edges.targets[k]);
    std::string list;
    if (g.edges.labels[k] != "E" + std::to_string(k))
      list += ", label=" + Quoted(g.edges.labels[k].str());
    if (const EdgeData* d = g.edges.Data(static_cast<int32_t>(k))) {
      const EdgeStyle& st = d->style;
      if (st.color)
        list += ", color=\"" + HexColor(*st.color) + "\"";
      if (st.width)
        list += ", penwidth=" + Num(*st.width * kPointsPerPixel);
      if (st.dash)
        list += std::string(", style=") + DashName(*st.dash);
      DotAttributes(list, d->attributes, StyleKeys(st));
    }
    if (!list.empty())
      out += " [" + list.substr(2) + "]";
    out += ";\n";
  }
  return out + "}\n";
}

// Text that a DOT string gives back as it is: a backslash before the closing
// quote or before a line break would be read as an escape.
bool DotHolds(std::string_view t)
{
  return !(t.ends_with('\\') || t.find("\\\n") != std::string_view::npos || t.find("\\\r") != std::string_view::npos);
}

std::string DotLosses(const Graph& g)
{
  Losses lost;
  AddStyleLosses(g, true, lost);
  const auto text = [&](std::string_view t) {
    if (!DotHolds(t))
      lost.Add("the texts that end in a backslash");
  };
  const auto attributes = [&](const Attributes& a, const std::vector<std::string_view>& taken) {
    for (const Attribute& x : a.items) {
      text(x.key);
      text(x.value);
      if (x.type != AttributeType::String)
        lost.Add("the types of " + std::string(TypeName(x.type)) + " attributes");
      if (std::find(taken.begin(), taken.end(), x.key) != taken.end())
        lost.Add("the attributes named \"" + x.key + "\"");
    }
  };
  attributes(g.attributes, {});
  for (const VertexPtr& v : g.vertices.vertices) {
    text(v->label.str());
    if (v->label == "\\N")
      lost.Add("the labels that graphviz reads as the vertex's name");
    if (const VertexData* d = v->Data())
      attributes(d->attributes, StyleKeys(d->style));
  }
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    text(g.edges.labels[static_cast<size_t>(k)].str());
    if (const EdgeData* d = g.edges.Data(k))
      attributes(d->attributes, StyleKeys(d->style));
  }
  return lost.Text();
}

}  // namespace

const Format& DotFormat()
{
  static const Format f{"DOT",        {".dot", ".gv"}, LooksLikeDot, ReadDot, WriteDot,
                        ReadDotBytes, DotLosses,       nullptr,      nullptr};
  return f;
}
