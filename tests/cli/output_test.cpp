// What an output name may lead to: only a regular file is replaced; a file
// with other hard links is replaced under its name alone, and the program says so.
#include <sys/stat.h>
#include <unistd.h>

#include "CliFixture.h"
#include "base/SafeFile.h"

namespace {

bool IsFifo(const std::string& path)
{
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

TEST_F(CliTest, EveryWriterRefusesAFifo)
{
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  std::vector<std::vector<std::string>> cases;
  for (const char* ext : {"csv", "graphml", "gml", "dot", "tex", "txt", "svg", "pdf", "jpg"}) {
    const std::string out = std::string("o.") + ext;
    ASSERT_EQ(::mkfifo(dir.Path(out).c_str(), 0600), 0);
    cases.push_back({"convert", "g.csv", out});
  }
  ASSERT_EQ(::symlink("fifo", dir.Path("link.csv").c_str()), 0);
  cases.push_back({"convert", "g.csv", "link.csv"});
  cases.push_back({"generate", "cycle", "5", "100", "-o", "o.csv"});
  cases.push_back({"generate", "famous", "petersen", "-o", "o.jpg"});
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const std::string out = args[0] == "convert" ? args[2] : args.back();
    // Opening a FIFO for writing waits for a reader: a child killed after 10 s.
    const ChildResult r = RunChild(NodwrightProgram(), args, dir.Dir(), 10);
    EXPECT_TRUE(r.finished) << "hangs";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, CreateFileMessage(Full(out), "Not a regular file") + "\n");
    EXPECT_TRUE(IsFifo(dir.Path(out == "link.csv" ? "fifo" : out))) << "the FIFO stays";
  }
}

TEST_F(CliTest, ReplacingAHardLinkedFileSaysTheOtherNamesKeepTheOldOne)
{
  const std::vector<std::vector<std::string>> cases = {
      {"convert", "g.csv", "o.csv"},
      {"convert", "g.csv", "o.svg"},
      {"generate", "cycle", "5", "100", "-o", "o.csv"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const std::string out = args[0] == "convert" ? args[2] : args.back();
    WriteAll(dir.Path(out), "old");
    ASSERT_EQ(::link(dir.Path(out).c_str(), dir.Path("other").c_str()), 0);
    const ChildResult r = Run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "\"" + Full(out) + "\" had other hard links: they keep the old contents\n");
    EXPECT_EQ(ReadAll(dir.Path("other")), "old");
    EXPECT_NE(ReadAll(dir.Path(out)), "old");
    // Alone now, it is replaced without a word.
    const ChildResult again = Run(args);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    std::filesystem::remove(dir.Path("other"));
    std::filesystem::remove(dir.Path(out));
  }
}
