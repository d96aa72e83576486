// Text files: encodings and line ends on reading, safe replacement on writing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "FileFixtures.h"
#include "base/Errors.h"
#include "base/TextFile.h"

namespace {

// Checks how bytes become lines and how text reaches disk. The decoding tests pass raw bytes
// through Lines, which runs DecodeLines and copies the result into plain strings that compare
// directly with a list. The file tests work in a TempDir, going through ReadLines and WriteText,
// and look at three things: the content, the exact error text and the names left in the folder.
// That last check is what shows a stray temporary file.
std::vector<std::string> Lines(const std::string& bytes)
{
  const TextLines t = DecodeLines(std::string_view(bytes));
  return std::vector<std::string>(t.lines.begin(), t.lines.end());
}

using L = std::vector<std::string>;

TEST(TextFile, EveryLineEndEndsALine)
{
  // An empty text has no lines, while a lone line end below gives one empty line. A line end
  // closes a line and does not separate two, so "a\r\n" is one line.
  EXPECT_EQ(Lines(""), L{});
  EXPECT_EQ(Lines("a"), L{"a"});
  EXPECT_EQ(Lines("a\r\n"), L{"a"});
  EXPECT_EQ(Lines("a\r\nb"), (L{"a", "b"}));
  EXPECT_EQ(Lines("a\rb\nc\r\nd"), (L{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("\r\n"), L{""});
  EXPECT_EQ(Lines("\n\r"), (L{"", ""}));  // LF then a lone CR: two empty lines
  // The first CR ends "a", the CR LF after it is a single end and gives "", LF ends "b", and the
  // last LF gives another "".
  EXPECT_EQ(Lines("a\r\r\nb\n\n"), (L{"a", "", "b", ""}));
}

TEST(TextFile, ByteOrderMarksSelectTheEncoding)
{
  // "Aé€😀" then a second line "b".
  const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\r\nb";
  const L expected{"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "b"};
  EXPECT_EQ(Lines(utf8), expected);
  EXPECT_EQ(Lines("\xEF\xBB\xBF" + utf8), expected);
  // The length is passed because the literal holds zero bytes, at which a plain C string would
  // stop. It is 2 bytes of mark plus 8 UTF-16 units of 2 bytes: four characters, one of them a
  // surrogate pair, then CR, LF and "b".
  const std::string le("\xFF\xFE"
                       "A\0\xE9\0\xAC\x20\x3D\xD8\x00\xDE\r\0\n\0b\0",
                       18);
  EXPECT_EQ(Lines(le), expected);
  // The same 8 units with the high byte first. The pair D83D DE00 is U+1F600: 0x10000 + 0x3D *
  // 0x400 + 0x200.
  const std::string be("\xFE\xFF"
                       "\0A\0\xE9\x20\xAC\xD8\x3D\xDE\x00\0\r\0\n\0b",
                       18);
  EXPECT_EQ(Lines(be), expected);
  // Only the mark is dropped; a mark of UTF-8 alone is an empty text.
  EXPECT_EQ(Lines("\xEF\xBB\xBF"), L{});
}

TEST(TextFile, DamagedUtf16AndMarkedUtf8ReadAsReplacementCharacters)
{
  // U+FFFD in UTF-8. Each damaged unit becomes one such character and the good letters around it
  // survive; the final "z" is half a unit, so it is replaced too.
  const std::string fffd = "\xEF\xBF\xBD";
  // A lone high surrogate, a lone low surrogate, an odd last byte.
  EXPECT_EQ(Lines(std::string("\xFF\xFE"
                              "\x3D\xD8x\0\x00\xDEy\0z",
                              11)),
            L{fffd + "x" + fffd + "y" + fffd});
  // The mark settles the encoding, so a bad byte is replaced on its own. Without the mark the same
  // byte would turn the whole text into Windows-1252 and read as "é".
  EXPECT_EQ(Lines("\xEF\xBB\xBF"
                  "a\xE9"
                  "b"),
            L{"a" + fffd + "b"});
}

TEST(TextFile, InvalidUtf8ReadsTheWholeFileAsWindows1252)
{
  // 0xE9 alone is no UTF-8: the file is Windows-1252, and then "\xC3\xA9"
  // is "Ã©", not "é".
  EXPECT_EQ(Lines("caf\xE9\r\n\xC3\xA9\r\n\x80\x81\x9F\xFF"),
            (L{"caf\xC3\xA9", "\xC3\x83\xC2\xA9", "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xBF"}));
  // Overlong forms, surrogates and code points above U+10FFFF are not UTF-8.
  for (const std::string bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"})
    EXPECT_NE(Lines("x" + bad)[0], "x" + bad) << bad.size();
  // Each byte becomes a character of its own, C0 as U+00C0 and AF as U+00AF, not the "/" that the
  // overlong form would spell.
  EXPECT_EQ(Lines("\xC0\xAF"), L{"\xC3\x80\xC2\xAF"});
}

TEST(TextFile, ReadsAFileAndNamesOneItCannotOpen)
{
  TempDir dir;
  WriteBytes(dir / "a.csv", "one\r\ntwo\r\n");
  const TextLines t = ReadLines(dir / "a.csv");
  EXPECT_EQ(std::vector<std::string>(t.lines.begin(), t.lines.end()), (L{"one", "two"}));

  const std::string missing = dir / "missing.csv";
  try {
    ReadLines(missing);
    ADD_FAILURE();
  } catch (const FileReadError& e) {
    EXPECT_EQ(e.what(), "Cannot open file \"" + missing + "\". No such file or directory");
  }
  try {
    // A folder can be opened for reading on Linux, so it needs a refusal of its own, with the same
    // exception type.
    ReadLines(dir.path.string());
    ADD_FAILURE();
  } catch (const FileReadError& e) {
    EXPECT_EQ(e.what(), "Cannot open file \"" + dir.path.string() + "\". Is a directory");
  }
}

TEST(TextFile, OnlyRegularFilesAreRead)
{
  TempDir dir;
  const std::string fifo = dir / "pipe.csv";
  // Fatal on failure, since without the pipe its row would meet a missing file instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::symlink("/dev/zero", (dir / "zero.csv").c_str());
  struct Case {
    std::string name;
    const char* reason;
  };
  // A FIFO without a writer would block the open, a device may never end.
  const Case cases[] = {
      {fifo, "Not a regular file"},
      {"/dev/zero", "Not a regular file"},
      {dir / "zero.csv", "Not a regular file"},
      {"/dev/null", "Not a regular file"},
      {dir.path.string(), "Is a directory"},
  };
  // The expected message holds the name as it was given, so a link is reported by its own path and
  // not by its target's.
  for (const Case& c : cases)
    EXPECT_EQ(MessageInChild([&] { ReadLines(c.name); }), "Cannot open file \"" + c.name + "\". " + c.reason);
  // A link to a regular file reads the file.
  WriteBytes(dir / "a.csv", "one\n");
  ::symlink((dir / "a.csv").c_str(), (dir / "link.csv").c_str());
  // What counts is the type of the file a link leads to, not that it is a link.
  EXPECT_EQ(ReadLines(dir / "link.csv").lines.size(), 1u);
}

TEST(TextFile, FileLargerThanTheMemoryIsRefusedBeforeReading)
{
  TempDir dir;
  WriteBytes(dir / "a.csv", std::string(10000, 'x'));
  {
    // The limit is twice the file size: 10000 bytes are refused at 19999 and read at 20000. The
    // inner block ends this limit before the next one is set.
    const SmallMemory small(19999);
    EXPECT_THROW(ReadLines(dir / "a.csv"), EOutOfMemory);
  }
  const SmallMemory enough(20000);
  EXPECT_EQ(ReadLines(dir / "a.csv").text.size(), 10000u);
}

TEST(TextFile, WritesAsGivenAndReplacesTheOldFile)
{
  TempDir dir;
  const std::string name = dir / "g.csv";
  WriteText(name, "old\r\n");
  WriteText(name, "new\r\ntext\r\n");
  EXPECT_EQ(ReadBytes(name), "new\r\ntext\r\n");
  // Only the target is left, so nothing used during the replacement stays beside it.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
}

TEST(TextFile, WritingThroughALinkReplacesTheFileItNames)
{
  TempDir dir;
  WriteText(dir / "real.csv", "old");
  // The relative target is resolved from the link's own folder, not from the working directory.
  std::filesystem::create_symlink("real.csv", dir / "link.csv");
  WriteText(dir / "link.csv", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.csv"));
  EXPECT_EQ(ReadBytes(dir / "real.csv"), "new");
}

TEST(TextFile, ReplacingKeepsTheFilesPermissions)
{
  TempDir dir;
  const std::string name = dir / "g.csv";
  WriteText(name, "old");
  // A mode set explicitly, so that a replacement made as a new file would show if it did not take
  // the old mode over.
  std::filesystem::permissions(name, std::filesystem::perms(0640));
  WriteText(name, "new");
  EXPECT_EQ(std::filesystem::status(name).permissions(), std::filesystem::perms(0640));
}

TEST(TextFile, FailedCreationNamesTheFileAndLeavesNothing)
{
  TempDir dir;
  const std::string noFolder = dir / "none/g.csv";
  try {
    WriteText(noFolder, "x");
    ADD_FAILURE();
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.what(), "Cannot create file \"" + noFolder + "\". No such file or directory");
  }
  std::filesystem::create_directory(dir / "sub");
  try {
    WriteText(dir / "sub", "x");
    ADD_FAILURE();
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.what(), "Cannot create file \"" + (dir / "sub") + "\". Is a directory");
  }
  // Neither failure leaves a file behind, and the absent folder "none" is not created.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"sub"});
}

// A write that fails midway (here at a file size limit, as on a full disk)
// leaves the old file as it was and no temporary file.
TEST(TextFile, FailureMidwayKeepsTheOldFile)
{
  TempDir dir;
  const std::string name = dir / "g.csv";
  WriteText(name, "the old content\r\n");

  std::string error;
  // The old file is written before the limit applies. 100000 bytes exceed 4096, so the write fails
  // partway. If nothing is thrown, error stays empty and the comparison below fails.
  WithFileSizeLimit(4096, [&] {
    try {
      WriteText(name, std::string(100000, 'x'));
    } catch (const FileWriteError& e) {
      error = e.what();
    }
  });

  EXPECT_EQ(error, "Cannot create file \"" + name + "\". File too large");
  EXPECT_EQ(ReadBytes(name), "the old content\r\n");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
}

TEST(TextFile, UnwritableFileOrFolderIsRefused)
{
  if (::geteuid() == 0)
    GTEST_SKIP() << "permissions do not bind the superuser";
  TempDir dir;
  const std::string name = dir / "g.csv";
  WriteText(name, "old");
  // Renaming over a file needs write access to the folder only, so the file's own read-only mode
  // has to be respected separately.
  std::filesystem::permissions(name, std::filesystem::perms(0444));
  EXPECT_THROW(WriteText(name, "new"), FileWriteError);
  EXPECT_EQ(ReadBytes(name), "old");
  std::filesystem::permissions(dir.path, std::filesystem::perms(0555));
  EXPECT_THROW(WriteText(dir / "other.csv", "new"), FileWriteError);
  // Removing entries needs a writable folder, so access is given back before dir goes out of
  // scope.
  std::filesystem::permissions(dir.path, std::filesystem::perms(0755));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
}

}  // namespace
