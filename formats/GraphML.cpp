// GraphML export: the document text and its writing.
#include "formats/GraphML.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "formats/AttributeText.h"
#include "model/Graph.h"

namespace {

// Builds a GraphML document from a graph as one string, and names what of the graph that document
// would lose. The keys beyond the fixed ones are gathered from the whole graph first, since they
// are declared ahead of the graph element and each data element refers to one by id. Vertices and
// edges are then written in list order, a vertex's position serving as the id that edges name.
// Text passes through one escaping routine that replaces what XML cannot hold, and the loss report
// walks text by the same test, so the two must change together.
const char Replacement[] = "\xEF\xBF\xBD";  // U+FFFD

// XML 1.0 Char production.
bool XmlChar(uint32_t cp)
{
  // Of the characters below space only tab, line feed and carriage return are allowed, so 0x1F
  // fails and 0x20 passes.
  if (cp < 0x20)
    return cp == 0x09 || cp == 0x0A || cp == 0x0D;
  return cp != 0xFFFE && cp != 0xFFFF;
}

// Shortest text that reads back as the same double; XML Schema spellings for the rest.
std::string Number(double v)
{
  if (std::isnan(v))
    return "NaN";
  if (std::isinf(v))
    return v > 0 ? "INF" : "-INF";
  char buf[64];
  // Without a precision to_chars gives the shortest form that reads back, with a point whatever
  // the locale: 0.1 becomes "0.1". It writes no terminating null, so the string must end at r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Puts value in as it stands, so text must have been through XmlEscape; the output of Number has
// nothing to escape.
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
    const size_t n = Utf8Length(text, i, cp);
    if (n == 0 || !XmlChar(cp)) {
      out += Replacement;
      // A byte that does not decode is skipped alone, so decoding resumes at the next byte and
      // each such byte gives its own U+FFFD. A character that decodes but is not allowed is
      // skipped whole and gives one. Either way i advances, which ends the loop.
      i += n == 0 ? 1 : n;
      continue;
    }
    switch (cp) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    // As references, so that parsers neither normalise nor drop them.
    case '\t':
      out += "&#9;";
      break;
    case '\n':
      out += "&#10;";
      break;
    case '\r':
      out += "&#13;";
      break;
    default:
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

// The keys beyond label, x and y: one for each name and type of an element
// kind's attributes, in the order they first appear, then the pins'.
class Keys {
public:
  explicit Keys(const Graph& g)
  {
    // Ids are handed out in the order of these scans: graph, vertices, edges, pins. Everything
    // written later must be met here, or Of finds no id for it.
    for (const Attribute& a : g.attributes.items)
      Add("graph", a);
    bool pins = false;
    for (const VertexPtr& v : g.vertices.vertices)
      if (const VertexData* d = v->Data()) {
        for (const Attribute& a : d->attributes.items)
          Add("node", a);
        pins = pins || d->pinned;
      }
    if (g.edges.HasAnyData())
      for (int32_t k = 0; k < g.edges.size(); ++k)
        if (const EdgeData* d = g.edges.Data(k))
          for (const Attribute& a : d->attributes.items)
            Add("edge", a);
    // Added once, after the scans, and only when some vertex is pinned. The value is empty because
    // a key is identified by domain, name and type alone.
    if (pins)
      pinned = Add("node", Attribute{"pinned", AttributeType::Boolean, ""});
    FindDefaults(g);
  }

  // Throws std::out_of_range for an attribute whose domain, name and type the constructor did not
  // add.
  const std::string& Of(std::string_view domain, const Attribute& a) const { return ids.at(Name(domain, a)); }
  const std::string& Pinned() const { return pinned; }
  // Whether a is its key's default, which its element then leaves out.
  bool IsDefault(std::string_view domain, const Attribute& a) const
  {
    // Spares building a lookup string for each attribute when no default is written.
    if (fallbacks.empty())
      return false;
    const auto it = fallbacks.find(Name(domain, a));
    return it != fallbacks.end() && it->second == a.value;
  }

  void Declare(std::string& out) const
  {
    for (const auto& [domain, name, type, id] : declared) {
      out += "  <key id=\"" + id + "\" for=\"" + domain + "\" attr.name=\"" + XmlEscape(name) + "\" attr.type=\"" +
             std::string(TypeName(type)) + "\"";
      const auto it = fallbacks.find(Name(domain, Attribute{name, type, ""}));
      if (it == fallbacks.end())
        out += "/>\n";
      else
        out += "><default>" + XmlEscape(it->second) + "</default></key>\n";
    }
  }

private:
  // One key element to write; the vector keeps the order of first appearance, which the hash map
  // ids does not.
  struct Declared {
    std::string domain, name;
    AttributeType type;
    std::string id;
  };
  std::vector<Declared> declared;
  std::unordered_map<std::string, std::string> ids;
  std::unordered_map<std::string, std::string> fallbacks;  // the defaults written, by Name
  std::string pinned;

  // The defaults the graph keeps for its keys that a reader can apply: those
  // that every element of their kind holds with the same type, since a
  // reader gives an element without the key the default.
  void FindDefaults(const Graph& g)
  {
    const auto vertexHolds = [&](const Attribute& d) {
      // With no vertices the loop below would pass vacuously, so the empty list is refused first.
      if (g.vertices.vertices.empty())
        return false;
      for (const VertexPtr& v : g.vertices.vertices) {
        const VertexData* data = v->Data();
        const Attribute* a = data ? data->attributes.Find(d.key) : nullptr;
        // One vertex without the attribute, or with another type under that name, rules the
        // default out: a reader would otherwise give that vertex a value it never had.
        if (!a || a->type != d.type)
          return false;
      }
      return true;
    };
    const auto edgeHolds = [&](const Attribute& d) {
      if (g.edges.size() == 0)
        return false;
      for (int32_t k = 0; k < g.edges.size(); ++k) {
        const EdgeData* data = g.edges.Data(k);
        const Attribute* a = data ? data->attributes.Find(d.key) : nullptr;
        if (!a || a->type != d.type)
          return false;
      }
      return true;
    };
    for (const Attribute& d : g.keyDefaults.vertex.items)
      if (vertexHolds(d))
        fallbacks.emplace(Name("node", d), d.value);
    for (const Attribute& d : g.keyDefaults.edge.items)
      if (edgeHolds(d))
        fallbacks.emplace(Name("edge", d), d.value);
  }

  static std::string Name(std::string_view domain, const Attribute& a)
  {
    std::string n(domain);
    // The null separators keep the parts apart, so that domain, key and type do not run together.
    // The type is part of the name, so "age" as a string and "age" as a boolean get separate keys.
    n += '\0';
    n += a.key;
    n += '\0';
    n += static_cast<char>(a.type);
    return n;
  }

  std::string Add(const char* domain, const Attribute& a)
  {
    const auto [it, added] = ids.try_emplace(Name(domain, a));
    if (added) {
      // d0 to d3 are taken by the fixed keys in GraphMLText, so the first key added is d4 and the
      // next d5. The 4 must follow any change to those. The id is made before the push_back, while
      // size() still counts only the earlier keys.
      it->second = "d" + std::to_string(4 + declared.size());
      declared.push_back({domain, a.key, a.type, it->second});
    }
    return it->second;
  }
};

void AttributeData(std::string& out, const Keys& keys, const char* domain, const Attributes& a)
{
  // An attribute equal to its key's default is left out, since Declare has written that value in
  // the key and a reader fills it in.
  for (const Attribute& x : a.items)
    if (!keys.IsDefault(domain, x))
      Data(out, keys.Of(domain, x).c_str(), XmlEscape(x.value));
}

// True exactly when XmlEscape would put in no U+FFFD; empty text passes.
bool XmlHolds(std::string_view text)
{
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = 0;
    const size_t n = Utf8Length(text, i, cp);
    if (n == 0 || !XmlChar(cp))
      return false;
    i += n;
  }
  return true;
}

std::string GraphMLText(const Graph& g)
{
  std::string out;
  // Only an estimate to save reallocations; longer labels or attributes just make the string grow.
  out.reserve(256 + static_cast<size_t>(g.vertices.size()) * 96 + static_cast<size_t>(g.edges.size()) * 72);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
         "    xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
         "    xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
         "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
         "  <key id=\"d0\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
         "  <key id=\"d1\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
         "  <key id=\"d2\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n"
         "  <key id=\"d3\" for=\"edge\" attr.name=\"label\" attr.type=\"string\"/>\n";
  const Keys keys(g);
  keys.Declare(out);
  out += "  <graph id=\"G\" edgedefault=\"undirected\">\n";
  // Written without asking for defaults, because FindDefaults makes them for nodes and edges only.
  for (const Attribute& a : g.attributes.items) {
    out += "    ";
    Data(out, keys.Of("graph", a).c_str(), XmlEscape(a.value));
    out += "\n";
  }
  const auto& vs = g.vertices.vertices;
  for (size_t i = 0; i < vs.size(); ++i) {
    out += "    <node id=\"n";
    // The id comes from the position, not the label, so equal or empty labels still give distinct
    // ids. An edge with source 0 and target 2 names "n0" and "n2".
    out += std::to_string(i);
    out += "\">";
    Data(out, "d0", XmlEscape(vs[i]->label.str()));
    Data(out, "d1", Number(vs[i]->x));
    Data(out, "d2", Number(vs[i]->y));
    if (const VertexData* d = vs[i]->Data()) {
      AttributeData(out, keys, "node", d->attributes);
      if (d->pinned)
        Data(out, keys.Pinned().c_str(), "true");
    }
    out += "</node>\n";
  }
  const EdgeList& es = g.edges;
  for (size_t k = 0; k < es.sources.size(); ++k) {
    out += "    <edge id=\"e";
    out += std::to_string(k);
    out += "\" source=\"n";
    out += std::to_string(es.sources[k]);
    out += "\" target=\"n";
    out += std::to_string(es.targets[k]);
    out += "\">";
    Data(out, "d3", XmlEscape(es.labels[k].str()));
    if (const EdgeData* d = es.Data(static_cast<int32_t>(k)))
      AttributeData(out, keys, "edge", d->attributes);
    out += "</edge>\n";
  }
  out += "  </graph>\n</graphml>\n";
  return out;
}

std::string GraphMLLosses(const Graph& g)
{
  Losses lost;
  AddStyleLosses(g, false, lost);
  const auto text = [&](std::string_view t) {
    if (!XmlHolds(t))
      lost.Add("text that XML cannot hold");
  };
  // Keys are checked as well as values, since both are written as text. The reserved names are
  // those the document already uses for that kind of element: x, y and pinned count for vertices
  // but not for edges. They match by name whatever the attribute's type.
  const auto attributes = [&](const Attributes& a, std::initializer_list<std::string_view> reserved) {
    for (const Attribute& x : a.items) {
      text(x.key);
      text(x.value);
      for (const std::string_view r : reserved)
        if (x.key == r)
          lost.Add("the attributes named \"" + std::string(r) + "\"");
    }
  };
  attributes(g.attributes, {});
  for (const VertexPtr& v : g.vertices.vertices) {
    text(v->label.str());
    if (const VertexData* d = v->Data())
      attributes(d->attributes, {"label", "x", "y", "pinned"});
  }
  for (int32_t k = 0; k < g.edges.size(); ++k) {
    text(g.edges.labels[static_cast<size_t>(k)].str());
    if (const EdgeData* d = g.edges.Data(k))
      attributes(d->attributes, {"label"});
  }
  return lost.Text();
}
