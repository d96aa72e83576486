// GraphML of this program, networkx, igraph, Gephi and yEd, read with libxml2's
// streaming reader: positions from x/y data keys, Gephi's viz:position or
// yEd's geometry; labels from a label or name key, else the node's id.
// igraph's own GraphML reader sees none of the namespaced positions, so the
// document is read here.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <unordered_map>

#include <unistd.h>

#include "base/Convert.h"
#include "base/Errors.h"
#include "base/RegularFile.h"
#include "formats/AttributeText.h"
#include "formats/Formats.h"
#include "formats/GraphML.h"
#include "formats/XmlPtr.h"
#include "formats/XmlTags.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

enum class KeyUse { Other, Label, Name, X, Y, Pinned, Ignored };

// What a <key> declares: where its data goes, under which name and type, and its default.
struct KeyInfo {
  KeyUse node = KeyUse::Other;  // for a node's data
  KeyUse edge = KeyUse::Other;  // for an edge's data
  std::string domain;           // "node", "edge", "graph", "all", ...
  std::string name;
  AttributeType type = AttributeType::String;
  std::optional<std::string> fallback;  // the key's <default>
};

// The element whose data is being read.
enum class Holder { Graph, Node, Edge, Other };

std::string_view View(const xmlChar* s)
{
  // libxml2 returns null for a missing namespace or value, which becomes an empty view. The view
  // owns nothing and must be used or copied before the reader moves on.
  return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

// Accepts blanks around the number and a leading plus, neither of which std::from_chars allows: "
// +1.5" followed by a line break gives 1.5. Anything left over, or a value that is not finite,
// gives false.
bool Number(std::string_view s, double& v)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  if (!s.empty() && s.front() == '+')
    s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

// The file as libxml2 reads it.
// More than any GraphML element needs (a yEd or Gephi one has a dozen), and
// few enough that libxml2's checks of each against all others stay quick.
constexpr size_t kMaxAttributes = 256;

struct XmlInput {
  int fd;                  // -1: the text in memory
  std::string_view bytes;  // the text in memory not yet read
  int error = 0;           // errno of a failed read
  StartTagCounter tags{kMaxAttributes};
  bool tooMany = false;  // a start tag with more than kMaxAttributes
};

int ReadInput(void* context, char* buffer, int length)
{
  auto* in = static_cast<XmlInput*>(context);
  if (in->fd < 0) {
    const size_t n = std::min(in->bytes.size(), static_cast<size_t>(length));
    std::copy_n(in->bytes.data(), n, buffer);
    if (!in->tags.Feed(in->bytes.substr(0, n))) {
      in->tooMany = true;
      return -1;
    }
    in->bytes.remove_prefix(n);
    return static_cast<int>(n);
  }
  for (;;) {
    const ssize_t r = ::read(in->fd, buffer, static_cast<size_t>(length));
    if (r >= 0) {
      if (!in->tags.Feed(std::string_view(buffer, static_cast<size_t>(r)))) {
        in->tooMany = true;
        return -1;
      }
      return static_cast<int>(r);
    }
    if (errno != EINTR) {
      in->error = errno;
      return -1;
    }
  }
}

int CloseInput(void*)
{
  return 0;  // the file is closed by its owner
}

class GraphMLReading {
public:
  GraphMLReading(const std::string& filename, xmlTextReaderPtr reader, const XmlInput& in, const XmlError& first)
      : file(filename), r(reader), input(in), error(first)
  {}

  Imported Run()
  {
    int status;
    while ((status = xmlTextReaderRead(r)) == 1) {
      switch (xmlTextReaderNodeType(r)) {
      case XML_READER_TYPE_DOCUMENT_TYPE:
        DocumentType();
        break;
      case XML_READER_TYPE_ELEMENT:
        Element();
        break;
      case XML_READER_TYPE_END_ELEMENT:
        End(View(xmlTextReaderConstLocalName(r)));
        break;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        if (collecting || collectingDefault)
          text += View(xmlTextReaderConstValue(r));
        break;
      case XML_READER_TYPE_ENTITY_REFERENCE:
        Fail("the document refers to an entity");
      default:
        break;
      }
    }
    if (input.tooMany)
      TooMany(input.tags.Line());
    if (input.error != 0)
      throw FileReadError("Cannot open file \"" + file + "\". " + std::strerror(input.error));
    if (status < 0 || !error.message.empty())
      Fail(error.message.empty() ? "malformed XML" : QuoteText(error.message), error.line > 0 ? error.line : -1);
    if (!root)
      Fail("not a GraphML document");
    for (Pending& e : pending) {
      const int32_t u = b.Find(e.source), v = b.Find(e.target);
      if (u < 0 || v < 0)
        Fail("an edge names no node \"" + QuoteText(u < 0 ? e.source : e.target) + "\"", e.line);
      b.Edge(u, v, std::move(e.extra));
    }
    Imported& out = b.Result();
    for (size_t i = 0; i < out.vertices.size(); ++i) {
      if (labelRank[i] > 0)
        out.vertices[i].label = std::move(labels[i]);
      if (!std::isnan(xs[i]) && !std::isnan(ys[i]))
        out.vertices[i].position = {{xs[i], ys[i]}};
    }
    out.attributes = std::move(graphAttributes);
    // Kept so that a save writes them back as defaults, not on every element.
    for (const KeyInfo* d : Defaults()) {
      if (For(*d, "node") && (d->node == KeyUse::Other || d->node == KeyUse::Name))
        out.keyDefaults.vertex.Set(d->name, d->type, *d->fallback);
      if (For(*d, "edge") && d->edge == KeyUse::Other)
        out.keyDefaults.edge.Set(d->name, d->type, *d->fallback);
    }
    return std::move(out);
  }

private:
  struct Pending {
    std::string source, target;
    long line;
    ImportedEdge extra;
  };

  // An edge element open: its ends, and its data as read so far.
  struct OpenEdge {
    std::string source, target;
    long line = 0;
    ImportedEdge extra;
  };

  const std::string& file;
  xmlTextReaderPtr r;
  const XmlInput& input;
  const XmlError& error;
  ImportBuilder b;
  std::unordered_map<std::string, KeyInfo> keys;
  std::vector<const KeyInfo*> defaults;  // the keys with a <default>, in the file's order
  std::vector<std::string> labels;       // from the file's data, by vertex
  std::vector<int> labelRank;            // 4: a label key, 3: its default, 2: a name key, 1: its default, 0: none yet
  std::vector<double> xs, ys;
  std::vector<int32_t> nodes;    // the open node elements, innermost last
  std::vector<Holder> holders;   // the open graph, node and edge elements, innermost last
  std::optional<OpenEdge> edge;  // the edge element open
  std::vector<Pending> pending;  // edges met before one of their nodes
  Attributes graphAttributes;
  bool root = false;
  bool collecting = false;
  KeyUse use = KeyUse::Other;        // of the data element being read
  const KeyInfo* dataKey = nullptr;  // of the data element being read
  std::string dataId;                // its key's id
  Holder dataHolder = Holder::Other;
  int dataDepth = 0;           // elements inside the data element being read
  KeyInfo* openKey = nullptr;  // the key element being read
  bool collectingDefault = false;
  int labelDepth = 0;  // inside yEd's NodeLabel
  std::string text;

  // The line of the node being read (the parser itself reads ahead).
  long Line()
  {
    const xmlNodePtr node = xmlTextReaderCurrentNode(r);
    return node ? xmlGetLineNo(node) : xmlTextReaderGetParserLineNumber(r);
  }

  [[noreturn]] void Fail(const std::string& what, long line = -1) { Malformed(file, what, line < 0 ? Line() : line); }

  void DocumentType()
  {
    // Entities could read other files or expand without bound; GraphML needs none.
    // Through the node: asking the reader for its document would leave that to us to free.
    const xmlNodePtr node = xmlTextReaderCurrentNode(r);
    const xmlDtdPtr dtd = node && node->doc ? node->doc->intSubset : nullptr;
    if (dtd && (dtd->entities || dtd->pentities))
      Fail("the document declares entities", 0);
  }

  [[noreturn]] void TooMany(long line)
  {
    Fail("an element has more than " + Thousands(kMaxAttributes) + " attributes", line);
  }

  int32_t Node() const { return nodes.empty() ? -1 : nodes.back(); }
  Holder Inner() const { return holders.empty() ? Holder::Other : holders.back(); }

  void Element()
  {
    const std::string_view name = View(xmlTextReaderConstLocalName(r));
    const std::string_view ns = View(xmlTextReaderConstNamespaceUri(r));
    const bool empty = xmlTextReaderIsEmptyElement(r) == 1;
    // Also where the bytes did not show it (an encoding the look ahead cannot read).
    if (xmlTextReaderAttributeCount(r) > static_cast<int>(kMaxAttributes))
      TooMany(Line());
    if (!root) {
      if (name != "graphml")
        Fail("not a GraphML document");
      root = true;
      return;
    }
    if (dataKey) {
      // Markup inside a value: another tool's own data (yEd's), no value of ours.
      if (!empty)
        ++dataDepth;
      if (use != KeyUse::Ignored)
        collecting = false;
    }
    if (name == "key") {
      Key(empty);
    } else if (name == "default" && openKey && !empty) {
      collectingDefault = true;
      text.clear();
    } else if (name == "graph") {
      if (XmlAttribute(r, "edgedefault").value_or("") == "directed")
        b.Partial().directed = true;
      // Only the outermost graph's data are the graph's.
      if (!empty)
        holders.push_back(std::find(holders.begin(), holders.end(), Holder::Graph) == holders.end() ? Holder::Graph
                                                                                                    : Holder::Other);
    } else if (name == "node") {
      NodeElement(empty);
    } else if (name == "edge") {
      Edge(empty);
    } else if (name == "data" && !empty && !dataKey && Inner() != Holder::Other) {
      Data();
    } else if (name == "position" && ns.find("viz") != std::string_view::npos && Node() >= 0) {
      Position(XmlAttribute(r, "x"), XmlAttribute(r, "y"), 0, 0);
    } else if (name == "Geometry" && ns.find("yworks") != std::string_view::npos && Node() >= 0) {
      double w = 0, h = 0;
      Number(XmlAttribute(r, "width").value_or("0"), w);
      Number(XmlAttribute(r, "height").value_or("0"), h);
      Position(XmlAttribute(r, "x"), XmlAttribute(r, "y"), w / 2, h / 2);
    } else if (name == "NodeLabel" && ns.find("yworks") != std::string_view::npos && Node() >= 0 && !empty) {
      ++labelDepth;
      if (labelDepth == 1 && labelRank[static_cast<size_t>(Node())] == 0) {
        collecting = true;
        use = KeyUse::Label;
        text.clear();
      }
    }
  }

  void End(std::string_view name)
  {
    if (dataKey && dataDepth > 0) {
      --dataDepth;
      if (name == "NodeLabel" && labelDepth > 0 && --labelDepth == 0 && collecting)
        Finish();
      return;
    }
    if (name == "node") {
      if (!nodes.empty())
        nodes.pop_back();
      if (!holders.empty())
        holders.pop_back();
    } else if (name == "edge") {
      if (!holders.empty())
        holders.pop_back();
      if (edge)
        AddEdge();
    } else if (name == "graph") {
      if (!holders.empty())
        holders.pop_back();
    } else if (name == "key") {
      openKey = nullptr;
    } else if (name == "default" && collectingDefault) {
      collectingDefault = false;
      if (openKey)
        openKey->fallback = text;
    } else if (name == "data" && dataKey) {
      if (collecting)
        Finish();
      dataKey = nullptr;
      collecting = false;
    } else if (name == "NodeLabel" && labelDepth > 0) {
      if (--labelDepth == 0 && collecting)
        Finish();
    }
  }

  void Key(bool empty)
  {
    const auto id = XmlAttribute(r, "id");
    if (!id)
      Fail("a key has no id");
    KeyInfo k;
    k.domain = XmlAttribute(r, "for").value_or("all");
    const auto name = XmlAttribute(r, "attr.name");
    k.name = name.value_or(*id);
    k.type = TypeNamed(XmlAttribute(r, "attr.type").value_or("string")).value_or(AttributeType::String);
    if (XmlAttribute(r, "yfiles.type")) {
      // yEd's drawing data: read for its positions and labels, kept as no value.
      k.node = k.edge = KeyUse::Ignored;
    } else if (name) {
      if (*name == "label")
        k.node = k.edge = KeyUse::Label;
      else if (*name == "name")
        k.node = KeyUse::Name;
      else if (*name == "x")
        k.node = KeyUse::X;
      else if (*name == "y")
        k.node = KeyUse::Y;
      else if (*name == "pinned" && k.type == AttributeType::Boolean)
        k.node = KeyUse::Pinned;
    }
    if (!keys.contains(*id))
      keyOrder.push_back(*id);
    KeyInfo& kept = keys[*id] = std::move(k);
    if (!empty)
      openKey = &kept;
  }

  bool For(const KeyInfo& k, std::string_view domain) const { return k.domain == domain || k.domain == "all"; }

  void NodeElement(bool empty)
  {
    const auto id = XmlAttribute(r, "id");
    if (!id)
      Fail("a node has no id");
    int32_t k = 0;
    if (!b.NewVertex(*id, k))
      Fail("the node id \"" + QuoteText(*id) + "\" appears twice");
    labels.emplace_back();
    labelRank.push_back(0);
    xs.push_back(kNone);
    ys.push_back(kNone);
    nodes.push_back(k);
    // The defaults first, so that the node's own data replace them.
    for (const KeyInfo* d : Defaults())
      if (For(*d, "node"))
        Value(*d, d->node, Holder::Node, *d->fallback, true);
    if (empty)
      nodes.pop_back();
    else
      holders.push_back(Holder::Node);
  }

  void Edge(bool empty)
  {
    const auto s = XmlAttribute(r, "source"), t = XmlAttribute(r, "target");
    if (!s || !t)
      Fail("an edge has no source or target");
    if (XmlAttribute(r, "directed").value_or("") == "true")
      b.Partial().directed = true;
    edge = OpenEdge{*s, *t, Line(), {}};
    for (const KeyInfo* d : Defaults())
      if (For(*d, "edge"))
        Value(*d, d->edge, Holder::Edge, *d->fallback, true);
    if (empty)
      AddEdge();
    else
      holders.push_back(Holder::Edge);
  }

  void AddEdge()
  {
    const int32_t u = b.Find(edge->source), v = b.Find(edge->target);
    if (u >= 0 && v >= 0)
      b.Edge(u, v, std::move(edge->extra));
    else
      pending.push_back({std::move(edge->source), std::move(edge->target), edge->line, std::move(edge->extra)});
    edge.reset();
  }

  // The keys with a default in the file's order, found once the keys are read
  // (they come before the graph).
  const std::vector<const KeyInfo*>& Defaults()
  {
    if (!defaultsFound) {
      defaultsFound = true;
      for (const std::string& id : keyOrder)
        if (const KeyInfo& k = keys.at(id); k.fallback)
          defaults.push_back(&k);
    }
    return defaults;
  }
  bool defaultsFound = false;
  std::vector<std::string> keyOrder;

  void Data()
  {
    const auto key = XmlAttribute(r, "key");
    const auto it = key ? keys.find(*key) : keys.end();
    if (it == keys.end()) {
      // A key declared nowhere: kept under its id, as text.
      const std::string id = key.value_or("");
      KeyInfo& k = keys[id];
      k.domain = "all";
      k.name = id;
      dataKey = &k;
    } else {
      dataKey = &it->second;
    }
    dataHolder = Inner();
    use = dataHolder == Holder::Node ? dataKey->node : dataHolder == Holder::Edge ? dataKey->edge : KeyUse::Other;
    collecting = use != KeyUse::Ignored;
    dataDepth = 0;
    text.clear();
  }

  // Needs an open node. A missing or unreadable coordinate refuses the whole file rather than
  // leaving the node without a position.
  void Position(const std::optional<std::string>& x, const std::optional<std::string>& y, double dx, double dy)
  {
    double vx = 0, vy = 0;
    if (!x || !y || !Number(*x, vx) || !Number(*y, vy))
      Fail("a position is not a pair of numbers");
    const auto i = static_cast<size_t>(Node());
    xs[i] = vx + dx;
    ys[i] = vy + dy;
  }

  void Finish()
  {
    collecting = false;
    if (dataKey)
      Value(*dataKey, use, dataHolder, text, false);
    else if (use == KeyUse::Label && Node() >= 0)
      Label(static_cast<size_t>(Node()), 4, text);  // yEd's NodeLabel
  }

  void Label(size_t i, int rank, const std::string& value)
  {
    if (rank > labelRank[i]) {
      labels[i] = value;
      labelRank[i] = rank;
    }
  }

  // A value of the key for the innermost element of its kind.
  void Value(const KeyInfo& k, KeyUse how, Holder holder, const std::string& value, bool fallback)
  {
    if (holder == Holder::Graph) {
      if (For(k, "graph"))
        graphAttributes.Set(k.name, k.type, value);
      return;
    }
    if (holder == Holder::Edge) {
      if (!edge || !For(k, "edge"))
        return;
      if (how == KeyUse::Label)
        edge->extra.label = value;
      else if (how == KeyUse::Other)
        edge->extra.data.attributes.Set(k.name, k.type, value);
      return;
    }
    if (holder != Holder::Node || Node() < 0 || !For(k, "node"))
      return;
    const auto i = static_cast<size_t>(Node());
    switch (how) {
    case KeyUse::Label:
      Label(i, fallback ? 3 : 4, value);
      break;
    case KeyUse::Name:
      Label(i, fallback ? 1 : 2, value);
      // Also kept: igraph names its vertices so, and reads them back so.
      b.Partial().vertices[i].data.edit().attributes.Set(k.name, k.type, value);
      break;
    case KeyUse::X:
    case KeyUse::Y:
      if (!Number(value, how == KeyUse::X ? xs[i] : ys[i]))
        Fail("\"" + QuoteText(value) + "\" is not a number");
      break;
    case KeyUse::Pinned:
      b.Partial().vertices[i].data.edit().pinned = value == "true" || value == "1";
      break;
    case KeyUse::Other:
      b.Partial().vertices[i].data.edit().attributes.Set(k.name, k.type, value);
      break;
    case KeyUse::Ignored:
      break;
    }
  }
};

bool LooksLikeGraphML(std::string_view head) { return head.find("<graphml") != std::string_view::npos; }

// The names, the pending edges and the lists: about four bytes for each byte of the file.
constexpr uint64_t kBytesPerByte = 4;

Imported GraphMLOf(const std::string& filename, XmlInput& input)
{
  UseXml();
  // No entity substitution, no DTD loading, no network; libxml2's own limits
  // on text and depth stay on (no XML_PARSE_HUGE).
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
  // libxml2's own reports go into the message, none to the standard error.
  XmlError error;
  const XmlErrorCapture capture(error);
  XmlReaderPtr reader(xmlReaderForIO(ReadInput, CloseInput, &input, nullptr, nullptr, options));
  if (!reader)
    throw EOutOfMemory();
  try {
    xmlTextReaderSetStructuredErrorHandler(reader.get(), KeepFirstXmlError, &error);
    GraphMLReading reading(filename, reader.get(), input, error);
    return reading.Run();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  }
}

Imported ReadGraphML(const std::string& filename)
{
  CheckReadRoom(filename, kBytesPerByte);
  // Given the opened file, never its name: libxml2 would open anything.
  const ReadableFile file = OpenRegularFile(filename);
  XmlInput input{file.fd.get(), {}};
  return GraphMLOf(filename, input);
}

Imported ReadGraphMLBytes(const std::string& name, std::string_view bytes)
{
  CheckTextRoom(bytes.size(), kBytesPerByte);
  XmlInput input{-1, bytes};
  return GraphMLOf(name, input);
}

std::string WriteGraphML(const Graph& g, const WriteOptions&) { return GraphMLText(g); }

}  // namespace

const Format& GraphMLFormat()
{
  static const Format f{"GraphML",        {".graphml", ".xml"}, LooksLikeGraphML, ReadGraphML, WriteGraphML,
                        ReadGraphMLBytes, GraphMLLosses,        nullptr,          nullptr};
  return f;
}
