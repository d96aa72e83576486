// Files that attack the readers rather than hold a graph: FIFOs and devices,
// texts that multiply, megabyte tokens in messages, bytes that are no text.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "ChildProcess.h"
#include "FormatFixtures.h"
#include "base/Errors.h"
#include "base/Fd.h"
#include "base/SysInfo.h"
#include "formats/Open.h"

namespace {

// Writes hostile texts and special files into a temporary directory, hands them to the readers and
// checks the refusal. Tables of cases drive most of the tests; a line of 0 or an empty expected
// message marks a text that must be read, so the accepted side of a limit is tested too. Reads
// that could block or use up memory go through MessageInChild, which gives back the child's
// message, or "returned" when nothing was thrown. The others run in this process and catch the
// exception.
std::string NotRegular(const std::string& path) { return "Cannot open file \"" + path + "\". Not a regular file"; }

// Every way a name reaches a reader: each reader by its own extension, and the
// opening that tells the format by extension or by content. Each runs in a
// child that is killed after ten seconds, so a blocking open cannot hang the tests.
struct Path {
  std::string name;
  std::function<void(const std::string&)> read;
};

std::vector<Path> EveryWayIn()
{
  std::vector<Path> ways;
  for (const Format* f : Formats())
    if (f->read)
      ways.push_back({"f" + std::string(f->extensions.front()), [f](const std::string& p) { f->read(p); }});
  const auto open = [](const std::string& p) {
    Graph g;
    OpenGraphFile(g, p);
  };
  const auto sniff = [](const std::string& p) { ReadableFormatOf(p); };
  for (const char* name : {"f", "f.gml", "f.graphml", "f.dot", "f.txt", "f.csv", "f.unknown"})
    ways.push_back({std::string("open ") + name, open});
  for (const char* name : {"f", "f.unknown"})
    ways.push_back({std::string("sniff ") + name, sniff});
  return ways;
}

TEST(HostileFiles, AFifoOrADeviceIsRefusedBeforeAByteIsRead)
{
  for (const Path& way : EveryWayIn()) {
    SCOPED_TRACE(way.name);
    TempDir dir;
    // Without a space find gives npos, and npos + 1 wraps to 0, so "f.gml" stays whole while "open
    // f.gml" becomes "f.gml".
    const std::string name = way.name.substr(way.name.find(' ') + 1);
    const std::string fifo = dir.Path(name);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain open of a FIFO for reading waits for a writer, and none ever comes, so a reader that
    // opened before checking the kind of file would hang until the child is killed.
    EXPECT_EQ(MessageInChild([&] { way.read(fifo); }), NotRegular(fifo));
    // A device that never ends, through a link named as a graph file.
    const std::string zero = dir.Path("zero-" + name);
    // The link has an ordinary name, so only a check that follows it sees the device; the message
    // must still give the link's path, not /dev/zero.
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    EXPECT_EQ(MessageInChild([&] { way.read(zero); }), NotRegular(zero));
  }
}

}  // namespace

namespace {

std::string Big(char c, size_t n = 5u << 20) { return std::string(n, c); }

struct MessageCase {
  const char* name;
  const char* file;  // its extension names the reader
  std::string text;
  long line;  // the line the message names
};

// Megabyte tokens, and bytes that are no printable text, in what each reader quotes.
const MessageCase kMessageCases[] = {
    {"gml_huge_number", "a.gml", "graph [\n node [ id 0 x " + Big('7', 10u << 20) + " ]\n]\n", 2},
    {"gml_huge_id_twice", "a.gml", "graph [\n node [ id \"" + Big('n') + "\" ]\n node [ id \"" + Big('n') + "\" ]\n]\n",
     3},
    {"gml_huge_edge_end", "a.gml", "graph [\n node [ id 0 ]\n edge [ source 0 target \"" + Big('e') + "\" ]\n]\n", 3},
    {"gml_control_bytes", "a.gml", "graph [\n node [ id 0 x 1\x1B[2J\x07\xFF ]\n]\n", 2},
    {"graphml_huge_id_twice", "a.graphml",
     "<graphml><graph>\n<node id=\"" + Big('n') + "\"/>\n<node id=\"" + Big('n') + "\"/>\n</graph></graphml>\n", 3},
    {"graphml_huge_edge_end", "a.graphml",
     "<graphml><graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"" + Big('e') + "\"/>\n</graph></graphml>\n", 3},
    {"graphml_huge_number", "a.graphml",
     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><graph>\n<node id=\"a\"><data key=\"x\">" + Big('9') +
         "z</data></node>\n</graph></graphml>\n",
     2},
    {"graphml_control_characters", "a.graphml",
     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><graph>\n<node id=\"a\"><data "
     "key=\"x\">&#x1B;[2J\xC2\x9B</data>"
     "</node>\n</graph></graphml>\n",
     2},
    {"dot_huge_token", "a.dot", "graph {\n a -- b\n c -- " + Big('x') + " -- ;\n}\n", 3},
    {"edgelist_huge_line", "a.txt", "0 1\n1 2 3 " + Big('x') + "\n", 2},
    {"pajek_huge_line", "a.net", "*Vertices 2\n1 \"a\"\n2 \"b\"\n*Edges\n1 " + Big('9') + "\n", 5},
    {"dot_raw_bytes", "a.dot", "graph {\n a -- b\n \x1B[2J\x01\x02\x90 -- c\n}\n", 3},
};

bool PrintableUtf8(const std::string& m)
{
  for (const char c : m) {
    // Where char is signed, a byte such as 0xC3 would be -61 and count as below 0x20; the cast
    // lets the bytes of multi-byte characters pass.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F)
      return false;
  }
  // U+009B can stand for ESC [ on a terminal. Its two bytes in UTF-8, C2 and 9B, are both above
  // 0x7F, so the loop lets them through.
  return m.find("\xC2\x9B") == std::string::npos;
}

TEST(HostileFiles, MessagesQuoteAtMostAHundredPrintableBytesAndNameTheFileAndLine)
{
  TempDir dir;
  for (const MessageCase& c : kMessageCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(c.file);
    WriteFile(path, c.text);
    try {
      ReadableFormatOf(path)->read(path);
      ADD_FAILURE() << "read without complaint";
    } catch (const Exception& e) {
      const std::string m = e.what();
      // On top of the path, 100 bytes for the quoted text and 120 for the wording around it. The
      // failure output is cut to 300 bytes in case a whole token was quoted.
      EXPECT_LE(m.size(), path.size() + 100 + 120) << m.substr(0, 300);
      EXPECT_TRUE(PrintableUtf8(m)) << m.substr(0, 300);
      EXPECT_NE(m.find("\"" + path + "\", line " + std::to_string(c.line) + ": "), std::string::npos)
          << m.substr(0, 300);
    }
  }
}

}  // namespace

namespace {

// The names are distinct because XML forbids a repeated attribute in an element. The leading space
// lets the result follow an element's name directly: Attributes(2) gives a0="0" a1="1" with a
// space before each.
std::string Attributes(int n, const char* prefix = "a")
{
  std::string s;
  for (int i = 0; i < n; ++i)
    s += " " + std::string(prefix) + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  return s;
}

// The same text in UTF-16 LE with its byte-order mark.
std::string Utf16(const std::string& ascii)
{
  std::string out = "\xFF\xFE";
  // Right for ASCII only, where the low byte is the character and the high byte zero: '<' becomes
  // 3C 00.
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

struct AttributeCase {
  const char* name;
  std::string text;
  long line;  // of the refused element; 0: read
};

const std::string kGraph = "<graphml><graph>\n";
const std::string kEnd = "\n</graph></graphml>\n";

const AttributeCase kAttributeCases[] = {
    {"hundred_thousand", kGraph + "<node id=\"a\"" + Attributes(100000) + "/>" + kEnd, 2},
    {"one_past_the_bound", kGraph + "<node id=\"a\"" + Attributes(256) + "/>" + kEnd, 2},
    {"namespace_declarations", "<graphml" + Attributes(300, "xmlns:p") + ">\n<graph/></graphml>\n", 1},
    {"utf16",
     Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + kGraph + "<node id=\"a\"" + Attributes(300) + "/>" + kEnd),
     3},
    {"at_the_bound", kGraph + "<node id=\"a\"" + Attributes(255) + "/>" + kEnd, 0},
    // "=" that is no attribute's: in values, comments, CDATA, instructions, the DOCTYPE.
    {"equals_elsewhere",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [ <!ATTLIST graphml q CDATA \"" + std::string(300, '=') + "\"> ]>\n" +
         kGraph + "<!--" + std::string(300, '=') + "--><?pi " + std::string(300, '=') + "?>" + "<node id=\"" +
         std::string(300, '=') + "\"><data key=\"k\"><![CDATA[" + std::string(300, '=') + "]]></data></node>" + kEnd,
     0},
};

TEST(HostileFiles, GraphMLElementsWithTooManyAttributesAreRefused)
{
  TempDir dir;
  for (const AttributeCase& c : kAttributeCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(std::string(c.name) + ".graphml");
    WriteFile(path, c.text);
    try {
      const Imported r = GraphMLFormat().read(path);
      EXPECT_EQ(c.line, 0) << "read";
      EXPECT_EQ(r.vertices.size(), 1u);
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), "Cannot read \"" + path + "\", line " + std::to_string(c.line) +
                              ": an element has more than 256 attributes");
    }
  }
}

// What f writes to the standard error while it runs.
template <class F>
std::string StandardError(const std::string& scratch, F&& f)
{
  // Text still buffered from before belongs to the real standard error and would otherwise end up
  // in the scratch file.
  std::fflush(stderr);
  // The redirection works on descriptor 2 itself, so it also catches what a C library writes; this
  // copy is the way back.
  const int saved = ::dup(2);
  const Fd file(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
  ::dup2(file.get(), 2);
  try {
    f();
  } catch (...) {
    // The flush has to come before the descriptor is put back, or buffered text from f would miss
    // the scratch file. Restoring here too keeps the output of later tests when f throws.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    throw;
  }
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  return ReadFile(scratch);
}

TEST(HostileFiles, LibxmlReportsGoIntoTheMessageAndNoneToTheStandardError)
{
  TempDir dir;
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Bytes that their encodings do not allow: FF begins no character in EUC-JP, ESC $ B makes
  // ISO-2022-JP take the markup after it in pairs, and C3 needs a continuation byte from 80 to BF
  // where 28 follows.
  const Case cases[] = {
      {"bad_euc_jp",
       "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<graphml><graph><node id=\"\xFF\xFF\xFF\"/></graph></graphml>\n",
       "input conversion failed"},
      {"bad_iso2022",
       "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>\n<graphml><graph><node id=\"\x1B$B\"/></graph></graphml>\n",
       "input conversion failed"},
      {"not_utf8", "<graphml>\xC3\x28</graphml>", "Input is not proper UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(std::string(c.name) + ".graphml");
    WriteFile(path, c.text);
    // Stays empty when the read succeeds, so the search for c.says below fails then.
    std::string message;
    const std::string err = StandardError(dir.Path("stderr.txt"), [&] {
      try {
        GraphMLFormat().read(path);
      } catch (const NumberFormatError& e) {
        message = e.what();
      }
    });
    EXPECT_EQ(err, "");
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_TRUE(PrintableUtf8(message)) << message;
  }
}

}  // namespace

namespace {

// Pretends that the system has this much memory available while it lives.
class MemoryAvailable {
public:
  // The probe is a lambda without captures, so the number it returns has to be static, and it is
  // set first. Objects must not be nested: the end of the inner one would restore the probe but
  // not the outer number.
  explicit MemoryAvailable(uint64_t bytes)
  {
    available = bytes;
    old = SetMemoryProbe([] { return available; });
  }
  ~MemoryAvailable() { SetMemoryProbe(old); }
  MemoryAvailable(const MemoryAvailable&) = delete;
  MemoryAvailable& operator=(const MemoryAvailable&) = delete;

private:
  static inline uint64_t available = 0;
  MemoryProbe old;
};

// As DOT, the result is a list of statements that each declare a node: Names("a", 3) gives a0 a1
// a2.
std::string Names(const char* prefix, int n)
{
  std::string s;
  for (int i = 0; i < n; ++i)
    s += " " + std::string(prefix) + std::to_string(i);
  return s;
}

// Runs f in a child whose address space is limited (where the sanitizers'
// shadow memory allows a limit), so that a reader that builds without bound
// cannot take the machine's memory: it dies there instead.
template <class F>
std::string MessageInSmallChild(F&& f)
{
  return MessageInChild([&] {
#if !defined(__SANITIZE_ADDRESS__)
    // 3 GiB, counted in 64 bits because 3 << 30 does not fit an int. The limit is set in the
    // child, so the test process keeps its own.
    const rlimit limit{uint64_t{3} << 30, uint64_t{3} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    f();
  });
}

struct DotCase {
  const char* name;
  std::string text;
  std::string says;  // "Out of memory", or the end of a message that names the file and a line; "": read
  uint64_t memory = uint64_t{1} << 30;  // available
};

const std::string kOut = "Out of memory";
// Two groups of 2000 make 4,000,000 edges and are refused; two of 1000 make exactly 1,000,000 and
// are read. Depth multiplies as well: 250 * 250 is only 62,500, but held by 200 nested subgraphs
// it counts as 12,500,000.
const std::string kProducts = "edge statements between subgraphs would make more than 1,000,000 edges (each counted in "
                              "every subgraph that holds it)";

// What edge statements between subgraphs multiply, and what late attributes add.
const DotCase kDotCases[] = {
    {"product_4_million", "graph {\n{" + Names("a", 2000) + "} -- {" + Names("b", 2000) + "}\n}\n", kProducts},
    {"product_100_million", "graph {\n{" + Names("a", 10000) + "} -- {" + Names("b", 10000) + "}\n}\n", kProducts},
    {"chain_of_products",
     "graph {\n{" + Names("a", 1200) + "} -- {" + Names("b", 1200) + "} -- {" + Names("c", 1200) + "} -- {" +
         Names("d", 1200) + "}\n}\n",
     kProducts},
    {"named_subgraph_reopened",
     "graph {\nsubgraph s {" + Names("a", 1500) + "}\nsubgraph s {} -- subgraph s {} -- subgraph s {}\n}\n", kProducts},
    {"deep_subgraphs",
     "graph {\n" + std::string(200, '{') + "{" + Names("a", 250) + "} -- {" + Names("b", 250) + "}" +
         std::string(200, '}') + "\n}\n",
     kProducts},
    {"deep_within_bounds",
     "graph {\n" + std::string(10, '{') + "{" + Names("a", 100) + "} -- {" + Names("b", 100) + "}" +
         std::string(10, '}') + "\n}\n",
     ""},
    {"late_attributes",
     "graph {\n" + Names("n", 10000) + "\n" +
         [] {
           // Each line brings a new attribute name after the nodes exist, and cgraph gives a new
           // name to every node: 1500 names on 10,000 nodes are 15,000,000 values from a small
           // file.
           std::string s;
           for (int i = 0; i < 1500; ++i)
             s += "n0 [k" + std::to_string(i) + "=v]\n";
           return s;
         }() +
         "}\n",
     "too many attribute names come after the elements that would take them"},
    {"product_within_bounds", "graph {\n{" + Names("a", 1000) + "} -- {" + Names("b", 1000) + "}\n}\n", ""},
    // Explicit edges are bounded by memory alone.
    {"explicit_edges_beyond_memory",
     "graph {\n" +
         [] {
           // The graph is not strict, so each repeated statement is an edge of its own: 100,000
           // edges against 16 MiB.
           std::string s;
           for (int i = 0; i < 100000; ++i)
             s += "a -- b\n";
           return s;
         }() +
         "}\n",
     kOut, uint64_t{16} << 20},
};

TEST(HostileFiles, DotIsRefusedBeforeCgraphBuildsMoreThanMemoryHolds)
{
  TempDir dir;
  for (const DotCase& c : kDotCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(std::string(c.name) + ".dot");
    WriteFile(path, c.text);
    const std::string m = MessageInSmallChild([&] {
      const MemoryAvailable available(c.memory);
      DotFormat().read(path);
    });
    if (c.says.empty() || c.says == kOut) {
      EXPECT_EQ(m, c.says.empty() ? "returned" : c.says);
    } else {
      // rfind from 0 matches at the start only. The line number is not compared, since the table
      // holds none.
      EXPECT_EQ(m.rfind("Cannot read \"" + path + "\", line ", 0), 0u) << m;
      EXPECT_TRUE(m.ends_with(": " + c.says)) << m;
    }
  }
}

TEST(HostileFiles, DotUnderAnAddressSpaceLimitIsRefusedNotCrashed)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than the limit";
#else
  TempDir dir;
  const std::string path = dir.Path("million.dot");
  // A million edges: within the bound on products, beyond the address space.
  WriteFile(path, "graph {\n{" + Names("a", 1000) + "} -- {" + Names("b", 1000) + "}\n}\n");
  const std::string m = MessageInChild([&] {
    // 300 MiB. No memory probe is set here, so it is the failure to get address space that has to
    // end as an ordinary error and not as a dead child.
    const rlimit limit{uint64_t{300} << 20, uint64_t{300} << 20};
    ::setrlimit(RLIMIT_AS, &limit);
    DotFormat().read(path);
  });
  EXPECT_EQ(m, "Out of memory");
#endif
}

struct DotTextCase {
  const char* name;
  std::string text;
  std::string says;                 // part of the message; "": read
  long line;                        // the line it names
  std::vector<std::string> labels;  // when read
};

const DotTextCase kDotTextCases[] = {
    {"closing_braces_after", "graph { a -- b } } }\n", "text after the end of the graph", 1, {}},
    {"second_graph", "graph { a -- b }\n\ngraph { c -- d }\n", "text after the end of the graph", 3, {}},
    {"words_after", "graph { a -- b }\n/* fine */ // fine\n# fine\n junk\n", "text after the end of the graph", 4, {}},
    {"cgraph_end_mark", "graph { a -- b }\n@ hidden\n", "text after the end of the graph", 2, {}},
    {"line_directive", "graph {\n# 1 \"/etc/passwd\"\n a -- ;\n}\n", "syntax error", 3, {}},
    {"comments_after", "graph { a -- b }\n/* c */\n// d\n# 7 \"x\"\n", "", 0, {"a", "b"}},
    {"markup_in_strings",
     "graph {\n a [label=\"# } {\"];\n b [label=<<b>}#{</b>>];\n c [label=\"x\n# y\"];\n a -- b -- c\n}\n",
     "",
     0,
     {"# } {", "<b>}#{</b>", "x\n# y"}},
};

TEST(HostileFiles, DotTextAfterTheGraphIsRefusedAndItsOwnLineDirectivesIgnored)
{
  TempDir dir;
  for (const DotTextCase& c : kDotTextCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(std::string(c.name) + ".dot");
    WriteFile(path, c.text);
    try {
      const Imported r = DotFormat().read(path);
      EXPECT_EQ(c.says, "") << "read";
      std::vector<std::string> labels;
      for (const ImportedVertex& v : r.vertices)
        labels.push_back(v.label);
      EXPECT_EQ(labels, c.labels);
    } catch (const NumberFormatError& e) {
      const std::string m = e.what();
      EXPECT_NE(c.says, "") << m;
      EXPECT_NE(m.find("\"" + path + "\", line " + std::to_string(c.line) + ": " + c.says), std::string::npos) << m;
      // The name in the line directive must not reach a message.
      EXPECT_EQ(m.find("passwd"), std::string::npos) << m;
    }
  }
}

}  // namespace
