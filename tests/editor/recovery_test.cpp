// The recovery files without a window: their header, their folder, the locks
// that keep one instance from taking another's file, and the background write.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "base/SafeFile.h"
#include "base/TextFile.h"
#include "editor/Recovery.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  Folder()
  {
    std::string pattern = (fs::temp_directory_path() / "nodwright-recovery-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    path = pattern;
  }
  ~Folder() { fs::remove_all(path); }
  std::string State() const { return (path / "nodwright").string(); }
};

std::string ReadAll(const std::string& name)
{
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Graph Sample()
{
  Graph g;
  g.appearance.edgeWidth = 4;
  g.AddVertex(1.5, 2.25);
  g.AddVertex(300, -7);
  g.vertices.vertices[1]->label = "h\u00fcb";
  g.edges.Add("road", 0, 1);
  return g;
}

// Writes the snapshot and waits for the writer; its failure, empty when written.
std::string WriteAndWait(RecoveryStore& store, const Graph& g, const RecoveryHeader& h)
{
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::string failure;
  store.Write(g, h, [&](const std::string& f) {
    std::lock_guard lock(m);
    failure = f;
    done = true;
    cv.notify_one();
  });
  std::unique_lock lock(m);
  cv.wait(lock, [&] { return done; });
  return failure;
}

TEST(RecoveryFolder, StateHomeElseHomeElseNone)
{
  struct Case {
    const char* state;
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {"/s", "/h", "/s/nodwright"},
      {nullptr, "/h", "/h/.local/state/nodwright"},
      {"", "/h", "/h/.local/state/nodwright"},  // an empty value is no value
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    const std::map<std::string, const char*> env{{"XDG_STATE_HOME", c.state}, {"HOME", c.home}};
    EXPECT_EQ(RecoveryFolder([&](const char* name) { return env.at(name); }), c.folder)
        << (c.state ? c.state : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(RecoveryHeader, ReadsBackWhatWasWrittenAndTheGraphFileSkipsIt)
{
  const RecoveryHeader cases[] = {
      {"/home/u/net.csv", "", 1767355320, 1767355000123, 4567},
      {"", "/data/karate.graphml", 0},
      {"", "", -5},
      // Line ends and backslashes in a name must not end the header or start a graph line.
      {"/tmp/odd\nV:x,1,2\\n.csv", "a\\b\r\nE:1,0,0\rV:y,0,0", 42},
      // Bytes that are not UTF-8 must not turn the labels' UTF-8 into another encoding.
      {"/tmp/caf\xe9.csv", "\\x41", 3},
      {"/tmp/vertexbrushsize=99.csv", "", 7},
  };
  const Graph g = Sample();
  for (const RecoveryHeader& h : cases) {
    const std::string text = RecoveryText(h, GraphFileText(g));
    const std::optional<RecoveryHeader> back = ParseRecoveryHeader(text);
    ASSERT_TRUE(back) << h.fileName;
    EXPECT_EQ(back->fileName, h.fileName);
    EXPECT_EQ(back->openedFrom, h.openedFrom);
    EXPECT_EQ(back->time, h.time);
    EXPECT_EQ(back->fileTime, h.fileTime);
    EXPECT_EQ(back->fileSize, h.fileSize);
    // The recovery file opens as the graph file it holds.
    const TextLines lines = DecodeLines(std::string_view(text));
    Graph read;
    LoadLines(read, lines.lines);
    EXPECT_EQ(GraphFileText(read), GraphFileText(g)) << h.fileName;
  }
  EXPECT_FALSE(ParseRecoveryHeader(GraphFileText(g)));
  EXPECT_FALSE(ParseRecoveryHeader(""));
}

TEST(RecoveryStore, WritesInTheBackgroundWhatTheGraphWasWhenTaken)
{
  Folder f;
  RecoveryStore store(f.State());
  Graph g = Sample();
  g.AddVertex(0, 0);  // an empty label is written as it is
  g.vertices.vertices[2]->label = "";
  const std::string before = GraphFileText(g);
  std::mutex m;
  std::condition_variable cv;
  std::string failure = "not done";
  store.Write(g, {"/x/net.csv", "", 9}, [&](const std::string& why) {
    std::lock_guard lock(m);
    failure = why;
    cv.notify_one();
  });
  // Changes after the write began are not in the file.
  g.vertices.vertices[0]->x = 999;
  g.vertices.vertices[1]->label = "other";
  g.edges.labels[0] = "changed";
  g.AddVertex(5, 5);
  {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return failure != "not done"; });
  }
  EXPECT_EQ(failure, "");
  const std::string text = ReadAll(store.fileName());
  EXPECT_EQ(ParseRecoveryHeader(text)->fileName, "/x/net.csv");
  EXPECT_EQ(text.substr(text.size() - before.size()), before);

  // The next write, into the kept copy, holds the graph as it is now, also when it shrank.
  g.DeleteVertex(0);
  ASSERT_EQ(WriteAndWait(store, g, {"/x/net.csv", "", 10}), "");
  const std::string next = ReadAll(store.fileName());
  EXPECT_EQ(next.substr(next.size() - GraphFileText(g).size()), GraphFileText(g));
  store.Remove();
  EXPECT_FALSE(fs::exists(store.fileName()));
}

TEST(RecoveryStore, KeepsWhatTheElementsCarry)
{
  Folder f;
  RecoveryStore store(f.State());
  Graph g = Sample();
  g.vertices.vertices[1]->EditData().style.fillColor = 0x00FF00;
  g.vertices.vertices[1]->EditData().pinned = true;
  g.edges.EditData(0).attributes.Set("weight", AttributeType::Double, "2.5");
  g.attributes.Set("name", AttributeType::String, "a,b=c");
  g.namedStyles.push_back(NamedStyle{"thick", {}, EdgeStyle{{}, 8, {}}});
  ASSERT_EQ(WriteAndWait(store, g, {"/x/net.csv", "", 9}), "");
  const std::string text = ReadAll(store.fileName());
  const std::string graph = GraphFileText(g);
  ASSERT_NE(graph.find("\r\nA:"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - graph.size()), graph);
  // Read back, the recovered graph carries all of it.
  const TextLines lines = DecodeLines(std::string_view(text));
  Graph back;
  LoadLines(back, lines.lines);
  EXPECT_EQ(GraphFileText(back), graph);

  // The kept copy forgets data that is gone.
  g.vertices.vertices[1]->ClearData();
  g.edges.ClearData(0);
  g.attributes = Attributes();
  g.namedStyles.clear();
  ASSERT_EQ(WriteAndWait(store, g, {"/x/net.csv", "", 10}), "");
  const std::string next = ReadAll(store.fileName());
  EXPECT_EQ(next.substr(next.size() - GraphFileText(g).size()), GraphFileText(g));
  EXPECT_EQ(next.find("\r\nA:"), std::string::npos);
  store.Remove();
}

int NoSpace(int, mode_t)
{
  errno = ENOSPC;
  return -1;
}

TEST(RecoveryStore, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
  Folder f;
  RecoveryStore store(f.State());
  ASSERT_EQ(WriteAndWait(store, Sample(), {"/x/a.csv", "", 1}), "");
  const std::string old = ReadAll(store.fileName());
  const UnnamedFileOpener system = SetUnnamedFileOpener(NoSpace);
  Graph bigger = Sample();
  bigger.AddVertex(8, 8);
  const std::string failure = WriteAndWait(store, bigger, {"/x/a.csv", "", 2});
  SetUnnamedFileOpener(system);
  EXPECT_EQ(failure, CreateFileMessage(store.fileName(), std::strerror(ENOSPC)));
  EXPECT_EQ(ReadAll(store.fileName()), old);
}

TEST(RecoveryStore, OnlyTheFilesOfInstancesGoneAreLeft)
{
  Folder f;
  auto gone = std::make_unique<RecoveryStore>(f.State());
  RecoveryStore live(f.State());
  RecoveryStore me(f.State());
  ASSERT_EQ(WriteAndWait(*gone, Sample(), {"/x/gone.csv", "", 20}), "");
  ASSERT_EQ(WriteAndWait(live, Sample(), {"/x/live.csv", "", 10}), "");
  ASSERT_EQ(WriteAndWait(me, Sample(), {"/x/me.csv", "", 5}), "");
  // Another instance's file without its lock: as a killed one leaves it.
  const fs::path killed = fs::path(f.State()) / "recovery-1-00000000.csv";
  fs::copy_file(live.fileName(), killed);
  const std::string goneFile = gone->fileName();
  gone.reset();  // ends holding its file and drops its lock
  ASSERT_TRUE(fs::exists(goneFile));

  {
    std::vector<LeftWork> left = me.Left();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].header.fileName, "/x/live.csv");  // oldest first: the copy is stamped 10
    EXPECT_EQ(left[0].file, killed.string());
    EXPECT_EQ(left[1].header.fileName, "/x/gone.csv");
    // While claimed, another start is not offered them.
    RecoveryStore other(f.State());
    EXPECT_EQ(other.Left().size(), 0u);
  }
  // Given up (Later), they are offered again.
  std::vector<LeftWork> again = me.Left();
  ASSERT_EQ(again.size(), 2u);
  me.Discard(again[0]);
  EXPECT_FALSE(fs::exists(killed));
  me.Adopt(again[1]);
  EXPECT_FALSE(fs::exists(goneFile));
  EXPECT_EQ(ParseRecoveryHeader(ReadAll(me.fileName()))->fileName, "/x/gone.csv");
  EXPECT_EQ(me.Left().size(), 0u);
}

TEST(RecoveryStore, ACleanEndLeavesNoLockAndKeepsTheFile)
{
  Folder f;
  std::string file;
  {
    RecoveryStore store(f.State());
    file = store.fileName();
    ASSERT_EQ(WriteAndWait(store, Sample(), {"", "", 1}), "");
  }
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(fs::exists(fs::path(file).replace_extension(".lock")));
}

}  // namespace
