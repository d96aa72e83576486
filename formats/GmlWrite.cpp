// GML written as networkx and igraph read it, and what it cannot keep.
#include "formats/GmlWrite.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/Convert.h"
#include "formats/AttributeText.h"
#include "formats/Formats.h"
#include "formats/GmlNames.h"
#include "model/Graph.h"

using namespace gml;

namespace {

// Text as a GML string, which holds ASCII only: quotes, ampersands, line
// breaks and every character beyond ASCII as character references, as
// networkx writes and reads them.
std::string Quoted(std::string_view t)
{
  std::string out = "\"";
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    const auto u = static_cast<unsigned char>(c);
    uint32_t cp = 0;
    size_t n = 0;
    if (u >= 0x80)
      n = Utf8Length(t, i, cp);
    if (c == '"') {
      out += "&quot;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '\n' || c == '\r') {
      out += c == '\n' ? "&#10;" : "&#13;";
    } else if (n > 0) {
      out += "&#" + std::to_string(cp) + ";";
      i += n - 1;
    } else {
      out += c;  // a byte that is no UTF-8 stays as it is
    }
  }
  return out + "\"";
}

// A value as GML writes it: numbers as they are, where they are numbers; text quoted.
std::string GmlValue(const Attribute& a)
{
  if (a.type != AttributeType::String && a.type != AttributeType::Boolean && NumberType(a.value))
    return a.value;
  return Quoted(a.value);
}

void WriteAttributes(std::string& out, const char* indent, const Attributes& a, bool node)
{
  for (const Attribute& x : a.items)
    if (IsGmlKey(x.key) && !(node ? Among(kNodeKeys, x.key) : Among(kEdgeKeys, x.key)))
      out += indent + x.key + " " + GmlValue(x) + "\n";
}

std::string Num(double v)
{
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string t(buf, r.ptr);
  // GML readers take a real only with a point or an exponent.
  if (t.find_first_of(".eEn") == std::string::npos)
    t += ".0";
  return t;
}

}  // namespace

std::string WriteGml(const Graph& g, const WriteOptions&)
{
  std::string out = "Creator \"nodwright\"\ngraph [\n  directed 0\n";
  for (const Attribute& a : g.attributes.items)
    if (IsGmlKey(a.key) && !Among(kGraphKeys, a.key))
      out += "  " + a.key + " " + GmlValue(a) + "\n";
  const auto& vs = g.vertices.vertices;
  // The position twice: graphics [ x y ] for networkx, yEd and Gephi, plain x
  // and y for igraph, which drops nested lists.
  for (size_t i = 0; i < vs.size(); ++i) {
    const std::string x = Num(vs[i]->x), y = Num(vs[i]->y);
    out += "  node [\n    id " + std::to_string(i) + "\n    label " + Quoted(vs[i]->label.str()) + "\n    x " + x +
           "\n    y " + y + "\n    graphics [\n      x " + x + "\n      y " + y + "\n";
    const VertexData* d = vs[i]->Data();
    if (d) {
      const VertexStyle& st = d->style;
      if (st.fillColor)
        out += "      fill \"" + HexColor(*st.fillColor) + "\"\n";
      if (st.outlineColor)
        out += "      outline \"" + HexColor(*st.outlineColor) + "\"\n";
      if (st.shape)
        out += std::string("      type \"") + ShapeName(*st.shape) + "\"\n";
      if (st.size)
        out += "      w " + Num(2.0 * *st.size) + "\n      h " + Num(2.0 * *st.size) + "\n";
    }
    out += "    ]\n";
    if (d) {
      WriteAttributes(out, "    ", d->attributes, true);
      if (d->pinned)
        out += "    pinned 1\n";
    }
    out += "  ]\n";
  }
  for (size_t k = 0; k < g.edges.labels.size(); ++k) {
    out += "  edge [\n    source " + std::to_string(g.edges.sources[k]) + "\n    target " +
           std::to_string(g.edges.targets[k]) + "\n    label " + Quoted(g.edges.labels[k].str()) + "\n";
    if (const EdgeData* d = g.edges.Data(static_cast<int32_t>(k))) {
      const EdgeStyle& st = d->style;
      if (!st.empty()) {
        out += "    graphics [\n";
        if (st.color)
          out += "      fill \"" + HexColor(*st.color) + "\"\n";
        if (st.width)
          out += "      width " + std::to_string(*st.width) + "\n";
        if (st.dash)
          out += std::string("      style \"") + DashName(*st.dash) + "\"\n";
        out += "    ]\n";
      }
      WriteAttributes(out, "    ", d->attributes, false);
    }
    out += "  ]\n";
  }
  return out + "]\n";
}

std::string GmlLosses(const Graph& g)
{
  Losses lost;
  AddStyleLosses(g, true, lost);
  const auto attributes = [&](const Attributes& a, const auto& reserved) {
    for (const Attribute& x : a.items) {
      if (!IsGmlKey(x.key))
        lost.Add("the attributes whose names GML cannot hold");
      else if (Among(reserved, x.key))
        lost.Add("the attributes named \"" + x.key + "\"");
      // GML knows strings, whole numbers and reals only.
      const bool number = x.type != AttributeType::String && x.type != AttributeType::Boolean;
      if (!(x.type == AttributeType::String ||
            (number &&
             NumberType(x.value) == (x.type == AttributeType::Int ? AttributeType::Int : AttributeType::Double))))
        lost.Add("the types of " + std::string(TypeName(x.type)) + " attributes");
    }
  };
  attributes(g.attributes, kGraphKeys);
  for (const VertexPtr& v : g.vertices.vertices)
    if (const VertexData* d = v->Data()) {
      attributes(d->attributes, kNodeKeys);
      if (d->style.size && *d->style.size < 0)
        lost.Add("the vertex styles");
    }
  if (g.edges.HasAnyData())
    for (int32_t k = 0; k < g.edges.size(); ++k)
      if (const EdgeData* d = g.edges.Data(k))
        attributes(d->attributes, kEdgeKeys);
  return lost.Text();
}
