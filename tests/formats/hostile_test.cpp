// Files that attack the readers rather than hold a graph: FIFOs and devices,
// texts that multiply, megabyte tokens in messages, bytes that are no text.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "ChildProcess.h"
#include "Errors.h"
#include "FormatFixtures.h"
#include "Open.h"

namespace {

std::string NotRegular(const std::string& path)
{
  return "Cannot open file \"" + path + "\". Not a regular file";
}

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
    const std::string name = way.name.substr(way.name.find(' ') + 1);
    const std::string fifo = dir.Path(name);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(MessageInChild([&] { way.read(fifo); }), NotRegular(fifo));
    // A device that never ends, through a link named as a graph file.
    const std::string zero = dir.Path("zero-" + name);
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    EXPECT_EQ(MessageInChild([&] { way.read(zero); }), NotRegular(zero));
  }
}

}  // namespace

namespace {

std::string Big(char c, size_t n = 5u << 20)
{
  return std::string(n, c);
}

struct MessageCase {
  const char* name;
  const char* file;  // its extension names the reader
  std::string text;
  long line;  // the line the message names
};

// Megabyte tokens, and bytes that are no printable text, in what each reader quotes.
const MessageCase kMessageCases[] = {
    {"gml_huge_number", "a.gml", "graph [\n node [ id 0 x " + Big('7', 10u << 20) + " ]\n]\n", 2},
    {"gml_huge_id_twice", "a.gml", "graph [\n node [ id \"" + Big('n') + "\" ]\n node [ id \"" + Big('n') + "\" ]\n]\n", 3},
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
     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><graph>\n<node id=\"a\"><data key=\"x\">&#x1B;[2J\xC2\x9B</data>"
     "</node>\n</graph></graphml>\n",
     2},
    {"dot_huge_token", "a.dot", "graph {\n a -- b\n c -- " + Big('x') + " -- ;\n}\n", 3},
    {"dot_raw_bytes", "a.dot", "graph {\n a -- b\n \x1B[2J\x01\x02\x90 -- c\n}\n", 3},
};

bool PrintableUtf8(const std::string& m)
{
  for (const char c : m) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F)
      return false;
  }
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
      EXPECT_LE(m.size(), path.size() + 100 + 120) << m.substr(0, 300);
      EXPECT_TRUE(PrintableUtf8(m)) << m.substr(0, 300);
      EXPECT_NE(m.find("\"" + path + "\", line " + std::to_string(c.line) + ": "), std::string::npos)
          << m.substr(0, 300);
    }
  }
}

}  // namespace
