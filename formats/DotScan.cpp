#include "formats/DotScan.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// cgraph's memory, measured with graphviz 2.43 on files of 10^5 to 10^6
// elements: a node, and its entry in each subgraph around it; an edge, and
// its entries in each subgraph around it; a subgraph; an attribute's slot in
// an element. Rounded up, with what the reader keeps of a node (its name,
// label and position) and of an edge (its ends, and their pair while parallel
// edges are sorted out).
constexpr uint64_t kNodeBytes = 320 + 128;
constexpr uint64_t kNodeLevelBytes = 96;
constexpr uint64_t kEdgeBytes = 256 + 48;
constexpr uint64_t kEdgeLevelBytes = 128;
constexpr uint64_t kSubgraphBytes = 1400;
constexpr uint64_t kSlotBytes = 16;
constexpr uint64_t kTextBytes = 4;  // its strings, for each byte of the text

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max() / 4;

uint64_t Add(uint64_t a, uint64_t b) { return std::min(a + std::min(b, kMax), kMax); }

uint64_t Mul(uint64_t a, uint64_t b) { return a != 0 && b > kMax / a ? kMax : a * b; }

enum class Token { End, Id, Keyword, Open, Close, OpenList, CloseList, Equals, Separator, Colon, Plus, EdgeOp, Other };

class Tokens {
public:
  explicit Tokens(std::vector<char>& text) : s(text) {}

  Token Next()
  {
    Skip();
    line = currentLine;
    if (p >= s.size())
      return Token::End;
    const char c = s[p];
    const auto one = [&](Token t) {
      ++p;
      return t;
    };
    switch (c) {
    case '{':
      return one(Token::Open);
    case '}':
      return one(Token::Close);
    case '[':
      return one(Token::OpenList);
    case ']':
      return one(Token::CloseList);
    case '=':
      return one(Token::Equals);
    case ';':
    case ',':
      return one(Token::Separator);
    case ':':
      return one(Token::Colon);
    case '+':
      return one(Token::Plus);
    case '"':
      return Quoted();
    case '<':
      return Html();
    default:
      break;
    }
    if (c == '-' && p + 1 < s.size() && (s[p + 1] == '-' || s[p + 1] == '>')) {
      p += 2;
      return Token::EdgeOp;
    }
    const size_t start = p;
    if (IdStart(c)) {
      while (p < s.size() && (IdStart(s[p]) || Digit(s[p])))
        ++p;
      text = std::string_view(s.data() + start, p - start);
      return Keyword(text) ? Token::Keyword : Token::Id;
    }
    if (Digit(c) || c == '.' || c == '-') {
      ++p;
      while (p < s.size() && (Digit(s[p]) || s[p] == '.'))
        ++p;
      text = std::string_view(s.data() + start, p - start);
      return Token::Id;
    }
    return one(Token::Other);
  }

  std::string_view text;  // of the last Id or Keyword
  long line = 1;          // of the last token

private:
  std::vector<char>& s;
  size_t p = 0;
  long currentLine = 1;

  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  static bool IdStart(char c)
  {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  }

  static bool Keyword(std::string_view t)
  {
    if (t.size() > 8)
      return false;
    std::string lower(t);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return lower == "node" || lower == "edge" || lower == "graph" || lower == "digraph" || lower == "subgraph" ||
           lower == "strict";
  }

  void Pass()
  {
    currentLine += s[p] == '\n';
    ++p;
  }

  void Skip()
  {
    while (p < s.size()) {
      const char c = s[p];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
        Pass();
      } else if (c == '#') {
        // To the end of the line, as cgraph reads it, blanked.
        while (p < s.size() && s[p] != '\n')
          s[p++] = ' ';
      } else if (c == '/' && p + 1 < s.size() && s[p + 1] == '/') {
        while (p < s.size() && s[p] != '\n')
          ++p;
      } else if (c == '/' && p + 1 < s.size() && s[p + 1] == '*') {
        p += 2;
        while (p < s.size() && !(s[p] == '*' && p + 1 < s.size() && s[p + 1] == '/'))
          Pass();
        p = std::min(p + 2, s.size());
      } else {
        return;
      }
    }
  }

  Token Quoted()
  {
    const size_t start = p++;
    while (p < s.size() && s[p] != '"') {
      if (s[p] == '\\' && p + 1 < s.size())
        Pass();
      Pass();
    }
    p = std::min(p + 1, s.size());
    text = std::string_view(s.data() + start, p - start);
    return Token::Id;
  }

  Token Html()
  {
    const size_t start = p;
    int depth = 0;
    while (p < s.size()) {
      depth += s[p] == '<';
      depth -= s[p] == '>';
      Pass();
      if (depth == 0)
        break;
    }
    text = std::string_view(s.data() + start, p - start);
    return Token::Id;
  }
};

enum class Kind { Node, Edge, Graph, None };

// An edge end: a node, or a subgraph with all its nodes.
struct End {
  uint64_t nodes;         // of a node or an anonymous subgraph
  const uint64_t* named;  // a named subgraph's count, read when its edges are made
  uint64_t Count() const { return named ? *named : nodes; }
};

// A graph or subgraph being read: its nodes so far and the edge statement in it.
struct Frame {
  uint64_t* named = nullptr;  // its count, kept by name for a later reopening
  uint64_t initial = 0;       // nodes it had from an earlier opening
  uint64_t nodes = 0;
  std::vector<End> chain;
  bool edgeOp = false;  // an edge operator waits for its right end
};

class Scan {
public:
  explicit Scan(std::vector<char>& text) : tokens(text), textBytes(text.size()) {}

  DotEstimate Run()
  {
    bool inList = false, value = false, port = false, subgraphName = false, joined = false;
    Kind statement = Kind::None, list = Kind::None;
    std::string subgraph, lastId;
    bool haveName = false;
    for (Token t = tokens.Next(); t != Token::End; t = tokens.Next()) {
      if (frames.empty()) {
        // Between graphs: a header, "{" opens the graph.
        if (closedOne && est.trailingLine == 0)
          est.trailingLine = tokens.line;
        if (t == Token::Open)
          Push(nullptr);
        continue;
      }
      if (inList) {
        if (t == Token::CloseList) {
          inList = false;
          value = false;
        } else if (t == Token::Equals) {
          value = true;
        } else if (t == Token::Id || t == Token::Keyword) {
          if (!value)
            Attribute(list, std::string(tokens.text));
          value = false;
        }
        continue;
      }
      const bool wasJoined = std::exchange(joined, false);
      const bool wasPort = std::exchange(port, false);
      const bool wasValue = std::exchange(value, false);
      switch (t) {
      case Token::Keyword: {
        std::string k(tokens.text);
        std::transform(k.begin(), k.end(), k.begin(), [](char c) { return static_cast<char>(c | 0x20); });
        if (k == "subgraph") {
          subgraphName = true;
        } else {
          Flush(Top());
          statement = k == "node" ? Kind::Node : k == "edge" ? Kind::Edge : Kind::Graph;
        }
        break;
      }
      case Token::Id:
        if (subgraphName) {
          subgraph = std::string(tokens.text);
          haveName = true;
          subgraphName = false;
        } else if (!wasJoined && !wasPort && !wasValue) {
          lastId = std::string(tokens.text);
          Start(Top());
          ++Top().nodes;
          nodes = Add(nodes, 1);
          nodeBytes = Add(nodeBytes, kNodeBytes + kNodeLevelBytes * Depth());
          Complete(Top(), {1, nullptr});
        }
        break;
      case Token::Open:
        Start(Top());
        Push(haveName ? &named[subgraph] : nullptr);
        haveName = subgraphName = false;
        statement = Kind::None;
        break;
      case Token::Close:
        Pop();
        break;
      case Token::EdgeOp:
        Top().edgeOp = true;
        break;
      case Token::Equals:
        // "name = value" in a graph: an attribute of the graph.
        Attribute(Kind::Graph, lastId);
        value = true;
        break;
      case Token::OpenList:
        list = statement != Kind::None ? statement : Top().chain.size() > 1 ? Kind::Edge : Kind::Node;
        Flush(Top());
        inList = true;
        statement = Kind::None;
        break;
      case Token::Separator:
        Flush(Top());
        statement = Kind::None;
        break;
      case Token::Colon:
        port = true;
        break;
      case Token::Plus:
        joined = true;
        break;
      default:
        break;
      }
    }
    while (!frames.empty())
      Pop();
    uint64_t slots = 0;
    for (const Kind k : {Kind::Node, Kind::Edge, Kind::Graph})
      slots = Add(slots, Mul(names[static_cast<int>(k)].size(), Objects(k)));
    est.bytes = Add(Add(Add(nodeBytes, edgeBytes), Mul(subgraphs, kSubgraphBytes)),
                    Add(Mul(slots, kSlotBytes), Mul(textBytes, kTextBytes)));
    return est;
  }

private:
  Tokens tokens;
  uint64_t textBytes;
  DotEstimate est;
  std::vector<Frame> frames;
  std::unordered_map<std::string, uint64_t> named;
  std::unordered_set<std::string> names[3];
  uint64_t nodes = 0, subgraphs = 0, nodeBytes = 0, edgeBytes = 0;
  bool closedOne = false;

  Frame& Top() { return frames.back(); }
  uint64_t Depth() const { return frames.size() - 1; }

  uint64_t Objects(Kind k) const { return k == Kind::Node ? nodes : k == Kind::Edge ? est.edges : subgraphs + 1; }

  void Attribute(Kind k, std::string name)
  {
    if (k == Kind::None || !names[static_cast<int>(k)].insert(std::move(name)).second)
      return;
    // Every element of the kind made so far gets a slot: cgraph copies them all.
    const uint64_t before = est.attributeWork;
    est.attributeWork = Add(est.attributeWork, Mul(Objects(k), names[static_cast<int>(k)].size()));
    if (before <= kMaxDotAttributeWork && est.attributeWork > kMaxDotAttributeWork)
      est.attributeLine = tokens.line;
  }

  void Push(uint64_t* count)
  {
    Frame f;
    f.named = count;
    f.initial = f.nodes = count ? *count : 0;
    frames.push_back(std::move(f));
    if (frames.size() > 1)
      subgraphs = Add(subgraphs, 1);
  }

  void Pop()
  {
    Flush(Top());
    Frame f = std::move(Top());
    frames.pop_back();
    if (f.named)
      *f.named = std::max(*f.named, f.nodes);
    if (frames.empty()) {
      closedOne = true;
      return;
    }
    Top().nodes = Add(Top().nodes, f.nodes - f.initial);
    Complete(Top(), {f.nodes, f.named});
  }

  // An edge end begins: without an edge operator before it, a new statement.
  void Start(Frame& f)
  {
    if (!f.edgeOp)
      Flush(f);
  }

  void Complete(Frame& f, End e)
  {
    f.chain.push_back(e);
    f.edgeOp = false;
  }

  // The edges of the frame's statement: each end's nodes to the next one's.
  void Flush(Frame& f)
  {
    const uint64_t level = static_cast<uint64_t>(&f - frames.data());
    for (size_t i = 1; i < f.chain.size(); ++i) {
      const uint64_t made = Mul(f.chain[i - 1].Count(), f.chain[i].Count());
      est.edges = Add(est.edges, made);
      if (f.chain[i - 1].Count() > 1 || f.chain[i].Count() > 1) {
        const uint64_t before = est.productEdges;
        est.productEdges = Add(est.productEdges, Mul(made, level + 1));
        if (before <= kMaxDotProductEdges && est.productEdges > kMaxDotProductEdges)
          est.productLine = tokens.line;
      }
      edgeBytes = Add(edgeBytes, Mul(made, kEdgeBytes + kEdgeLevelBytes * level));
    }
    f.chain.clear();
    f.edgeOp = false;
  }
};

}  // namespace

DotEstimate ScanDot(std::vector<char>& text) { return Scan(text).Run(); }
