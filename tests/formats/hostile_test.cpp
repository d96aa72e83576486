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
