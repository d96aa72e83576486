// GraphML of this program, networkx, igraph, Gephi and yEd, read with libxml2's
// streaming reader: positions from x/y data keys, Gephi's viz:position or
// yEd's geometry; labels from a label or name key, else the node's id.
// igraph's own GraphML reader sees none of the namespaced positions, so the
// document is read here.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <new>
#include <unordered_map>

#include <unistd.h>

#include "Convert.h"
#include "Errors.h"
#include "Formats.h"
#include "GraphML.h"
#include "RegularFile.h"
#include "XmlPtr.h"
#include "XmlTags.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

enum class KeyUse { Other, Label, Name, X, Y };

std::string_view View(const xmlChar* s)
{
  return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}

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
  {
  }

  Imported Run()
  {
    int status;
    while ((status = xmlTextReaderRead(r)) == 1) {
      switch (xmlTextReaderNodeType(r)) {
      case XML_READER_TYPE_DOCUMENT_TYPE: DocumentType(); break;
      case XML_READER_TYPE_ELEMENT: Element(); break;
      case XML_READER_TYPE_END_ELEMENT: End(View(xmlTextReaderConstLocalName(r))); break;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        if (collecting)
          text += View(xmlTextReaderConstValue(r));
        break;
      case XML_READER_TYPE_ENTITY_REFERENCE: Fail("the document refers to an entity");
      default: break;
      }
    }
    if (input.tooMany)
      TooMany(input.tags.Line());
    if (input.error != 0)
      throw EFOpenError("Cannot open file \"" + file + "\". " + std::strerror(input.error));
    if (status < 0 || !error.message.empty())
      Fail(error.message.empty() ? "malformed XML" : QuoteText(error.message), error.line > 0 ? error.line : -1);
    if (!root)
      Fail("not a GraphML document");
    for (const auto& [s, t, line] : pending) {
      const int32_t u = b.Find(s), v = b.Find(t);
      if (u < 0 || v < 0)
        Fail("an edge names no node \"" + QuoteText(u < 0 ? s : t) + "\"", line);
      b.Edge(u, v);
    }
    Imported& out = b.Result();
    for (size_t i = 0; i < out.vertices.size(); ++i) {
      if (labelRank[i] > 0)
        out.vertices[i].label = std::move(labels[i]);
      if (!std::isnan(xs[i]) && !std::isnan(ys[i]))
        out.vertices[i].position = {{xs[i], ys[i]}};
    }
    return std::move(out);
  }

private:
  struct Pending {
    std::string source, target;
    long line;
  };

  const std::string& file;
  xmlTextReaderPtr r;
  const XmlInput& input;
  const XmlError& error;
  ImportBuilder b;
  std::unordered_map<std::string, KeyUse> keys;
  std::vector<std::string> labels;   // from the file's data, by vertex
  std::vector<int> labelRank;        // 2: a label key, 1: a name key, 0: none yet
  std::vector<double> xs, ys;
  std::vector<int32_t> nodes;        // the open node elements, innermost last
  std::vector<Pending> pending;     // edges met before one of their nodes
  bool root = false;
  bool collecting = false;
  KeyUse use = KeyUse::Other;      // of the data element being read
  int labelDepth = 0;                // inside yEd's NodeLabel
  std::string text;

  // The line of the node being read (the parser itself reads ahead).
  long Line()
  {
    const xmlNodePtr node = xmlTextReaderCurrentNode(r);
    return node ? xmlGetLineNo(node) : xmlTextReaderGetParserLineNumber(r);
  }

  [[noreturn]] void Fail(const std::string& what, long line = -1)
  {
    Malformed(file, what, line < 0 ? Line() : line);
  }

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
    if (name == "key") {
      Key();
    } else if (name == "graph") {
      if (XmlAttribute(r, "edgedefault").value_or("") == "directed")
        b.Partial().directed = true;
    } else if (name == "node") {
      NodeElement(empty);
    } else if (name == "edge") {
      Edge();
    } else if (name == "data" && Node() >= 0 && !empty) {
      const auto key = XmlAttribute(r, "key");
      const auto it = key ? keys.find(*key) : keys.end();
      use = it == keys.end() ? KeyUse::Other : it->second;
      collecting = use != KeyUse::Other;
      text.clear();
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
    if (name == "node") {
      if (!nodes.empty())
        nodes.pop_back();
    } else if (name == "data" && collecting) {
      Finish();
    } else if (name == "NodeLabel" && labelDepth > 0) {
      if (--labelDepth == 0 && collecting)
        Finish();
    }
  }

  void Key()
  {
    const auto id = XmlAttribute(r, "id");
    if (!id)
      Fail("a key has no id");
    const std::string target = XmlAttribute(r, "for").value_or("all");
    const std::string name = XmlAttribute(r, "attr.name").value_or("");
    KeyUse k = KeyUse::Other;
    if (target == "node" || target == "all") {
      if (name == "label")
        k = KeyUse::Label;
      else if (name == "name")
        k = KeyUse::Name;
      else if (name == "x")
        k = KeyUse::X;
      else if (name == "y")
        k = KeyUse::Y;
    }
    keys[*id] = k;
  }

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
    if (!empty)
      nodes.push_back(k);
  }

  void Edge()
  {
    const auto s = XmlAttribute(r, "source"), t = XmlAttribute(r, "target");
    if (!s || !t)
      Fail("an edge has no source or target");
    if (XmlAttribute(r, "directed").value_or("") == "true")
      b.Partial().directed = true;
    const int32_t u = b.Find(*s), v = b.Find(*t);
    if (u >= 0 && v >= 0)
      b.Edge(u, v);
    else
      pending.push_back({*s, *t, Line()});
  }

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
    const auto i = static_cast<size_t>(Node());
    switch (use) {
    case KeyUse::Label:
    case KeyUse::Name: {
      const int rank = use == KeyUse::Label ? 2 : 1;
      if (rank > labelRank[i]) {
        labels[i] = text;
        labelRank[i] = rank;
      }
      break;
    }
    case KeyUse::X:
    case KeyUse::Y:
      if (!Number(text, use == KeyUse::X ? xs[i] : ys[i]))
        Fail("\"" + QuoteText(text) + "\" is not a number");
      break;
    default: break;
    }
  }
};

bool LooksLikeGraphML(std::string_view head)
{
  return head.find("<graphml") != std::string_view::npos;
}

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

std::string WriteGraphML(const Graph& g, const WriteOptions&)
{
  return GraphMLText(g);
}

}  // namespace

const Format& GraphMLFormat()
{
  static const Format f{"GraphML", {".graphml", ".xml"}, LooksLikeGraphML, ReadGraphML, WriteGraphML, ReadGraphMLBytes};
  return f;
}
