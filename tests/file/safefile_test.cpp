// The safe writer under file names at the file system's limit, symbolic
// links to files not there yet, and saves killed midway.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "FileFixtures.h"
#include "base/Errors.h"
#include "base/Fd.h"
#include "base/SafeFile.h"
#include "formats/GraphFile.h"
#include "render/JpegWriter.h"

namespace {

namespace fs = std::filesystem;

int NoUnnamedFiles(int, mode_t)
{
  errno = EOPNOTSUPP;
  return -1;
}

// Saves as on a file system without unnamed files while it lives.
class WithoutUnnamedFiles {
public:
  explicit WithoutUnnamedFiles(bool active = true)
      : old_(active ? SetUnnamedFileOpener(NoUnnamedFiles) : nullptr), active_(active)
  {}
  ~WithoutUnnamedFiles()
  {
    if (active_)
      SetUnnamedFileOpener(old_);
  }
  WithoutUnnamedFiles(const WithoutUnnamedFiles&) = delete;
  WithoutUnnamedFiles& operator=(const WithoutUnnamedFiles&) = delete;

private:
  UnnamedFileOpener old_;
  bool active_;
};

// A name of exactly bytes bytes ending in ".csv", made of units.
std::string NameOfLength(size_t bytes, const std::string& unit)
{
  std::string name;
  while (name.size() + unit.size() + 4 <= bytes)
    name += unit;
  return name + std::string(bytes - 4 - name.size(), 'x') + ".csv";
}

std::string ErrorOf(const std::function<void()>& f)
{
  try {
    f();
  } catch (const FileWriteError& e) {
    return e.what();
  }
  return {};
}

TEST(SafeFile, EveryNameTheFileSystemTakesSavesAndExports)
{
  const unsigned char white[4 * 2 * 2] = {};
  struct Writer {
    const char* what;
    std::function<void(const std::string&)> write;
  };
  const Writer writers[] = {
      {"text", [](const std::string& n) { WriteText(n, "x\r\n"); }},
      {"graph", [](const std::string& n) { WriteGraphFile(Busy(), n); }},
      {"jpeg", [&](const std::string& n) { WriteJpeg(n, white, 2, 2, 8); }},
  };
  for (const bool unnamed : {true, false})
    for (const size_t length : {200, 243, 244, 250, 254, 255})
      for (const std::string unit : {"g", "\xC3\xA9", "\xE2\x82\xAC"})
        for (const Writer& w : writers) {
          SCOPED_TRACE(std::string(w.what) + " " + std::to_string(length) + " bytes of " + unit +
                       (unnamed ? "" : ", named temporary file"));
          WithoutUnnamedFiles mode(!unnamed);
          TempDir dir;
          const std::string base = NameOfLength(length, unit);
          ASSERT_EQ(base.size(), length);
          // Created, then replaced.
          EXPECT_EQ(ErrorOf([&] { w.write(dir / base); }), "");
          EXPECT_EQ(ErrorOf([&] { w.write(dir / base); }), "");
          EXPECT_EQ(dir.Names(), std::set<std::string>{base});
        }
}

TEST(SafeFile, SavingThroughADanglingLinkCreatesTheFileItNames)
{
  struct Case {
    const char* link;                // in the scratch folder
    std::vector<std::string> chain;  // what the link and any further links name
    const char* created;             // the file the save must make
  };
  const Case cases[] = {
      {"link.csv", {"new.csv"}, "new.csv"},
      {"link.csv", {"sub/new.csv"}, "sub/new.csv"},
      {"sub/link.csv", {"../new.csv"}, "new.csv"},  // from the link's folder, not the current one
      {"sub/link.csv", {"new.csv"}, "sub/new.csv"},
      {"link.csv", {"@/sub/new.csv"}, "sub/new.csv"},  // @ is the scratch folder: an absolute link
      {"link.csv", {"mid.csv", "sub/last.csv", "../new.csv"}, "new.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.link) + " -> " + c.chain.front());
    TempDir dir;
    fs::create_directory(dir.path / "sub");
    std::string from = dir / c.link;
    for (std::string to : c.chain) {
      if (to[0] == '@')
        to = dir.path.string() + to.substr(1);
      fs::create_symlink(to, from);
      from = (fs::path(from).parent_path() / to).string();
    }
    const std::string created = dir / c.created;
    ASSERT_FALSE(fs::exists(created));

    EXPECT_EQ(ErrorOf([&] { WriteText(dir / c.link, "first"); }), "");
    EXPECT_TRUE(fs::is_symlink(dir / c.link));
    EXPECT_EQ(ReadBytes(created), "first");
    // The second save replaces the file as through any link.
    EXPECT_EQ(ErrorOf([&] { WriteText(dir / c.link, "second"); }), "");
    EXPECT_TRUE(fs::is_symlink(dir / c.link));
    EXPECT_EQ(ReadBytes(created), "second");
  }
}

TEST(SafeFile, LinksThatLeadNowhereAreRefusedAndKept)
{
  struct Case {
    std::vector<std::pair<const char*, const char*>> links;
    const char* reason;
  };
  const Case cases[] = {
      {{{"a.csv", "a.csv"}}, "Too many levels of symbolic links"},
      {{{"a.csv", "b.csv"}, {"b.csv", "a.csv"}}, "Too many levels of symbolic links"},
      {{{"a.csv", "none/new.csv"}}, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TempDir dir;
    std::set<std::string> names;
    for (const auto& [link, to] : c.links) {
      fs::create_symlink(to, dir / link);
      names.insert(link);
    }
    const std::string name = dir / "a.csv";
    EXPECT_EQ(ErrorOf([&] { WriteText(name, "x"); }), CreateFileMessage(name, c.reason));
    EXPECT_EQ(dir.Names(), names);
    for (const auto& [link, to] : c.links)
      EXPECT_EQ(fs::read_symlink(dir / link), to);
  }
}

// A child process saves a large file and tells after each step how far it
// is; the parent kills it after the given number of steps (the first is the
// opening, each further one a megabyte written).
void KillSaveAfter(const std::string& name, int steps, bool unnamed)
{
  int tell[2];
  ASSERT_EQ(::pipe(tell), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(tell[0]);
    WithoutUnnamedFiles mode(!unnamed);
    SafeFile file(name);
    const std::string megabyte(1 << 20, 'v');
    for (;;) {
      if (::write(tell[1], "s", 1) != 1)
        ::_exit(1);
      file.Write(megabyte);
    }
  }
  ::close(tell[1]);
  char c;
  for (int k = 0; k < steps; ++k)
    ASSERT_EQ(::read(tell[0], &c, 1), 1);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(tell[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(SafeFile, AKilledSaveLeavesNothingAfterTheNextSave)
{
  for (const bool unnamed : {true, false})
    for (const int steps : {1, 2, 5, 20}) {
      SCOPED_TRACE(
          (unnamed ? "unnamed temporary file, killed after step " : "named temporary file, killed after step ") +
          std::to_string(steps));
      TempDir dir;
      const std::string name = dir / "g.csv";
      WriteText(name, "old");
      KillSaveAfter(name, steps, unnamed);
      EXPECT_EQ(ReadBytes(name), "old");
      // An unnamed file goes with the process.
      if (unnamed) {
        EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
      }

      WithoutUnnamedFiles mode(!unnamed);
      WriteText(name, "new");
      EXPECT_EQ(ReadBytes(name), "new");
      EXPECT_EQ(dir.Names(), std::set<std::string>{"g.csv"});
    }
}

TEST(SafeFile, ANextSaveRemovesOnlyWhatKilledSavesOfTheSameFileLeft)
{
  WithoutUnnamedFiles mode;
  TempDir dir;
  // Long names that share all but their ends, so their temporary names are cut.
  const std::string a = NameOfLength(255, "a");
  const std::string b = a.substr(0, 250) + "b.csv";
  const std::string other = "other.csv";
  for (const std::string& n : {a, b, other})
    WriteText(dir / n, "old " + n);
  KillSaveAfter(dir / a, 2, false);
  KillSaveAfter(dir / b, 2, false);
  ASSERT_EQ(dir.Names().size(), 5u);

  // A save in progress of the same file is no leftover.
  SafeFile inProgress(dir / other);
  inProgress.Write("in progress");
  WriteText(dir / other, "meanwhile");
  EXPECT_EQ(dir.Names().size(), 6u);
  inProgress.Commit();
  EXPECT_EQ(ReadBytes(dir / other), "in progress");

  WriteText(dir / a, "new a");
  EXPECT_EQ(dir.Names().size(), 4u);  // b's leftover stays until b is saved
  WriteText(dir / b, "new b");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{a, b, other}));
  EXPECT_EQ(ReadBytes(dir / a), "new a");
  EXPECT_EQ(ReadBytes(dir / b), "new b");
}

// The kind of file a name is, links not followed.
mode_t KindOf(const std::string& path)
{
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

TEST(SafeFile, OnlyARegularFileIsReplaced)
{
  TempDir dir;
  // A device like /dev/null where one may be made (the superuser); a socket anywhere.
  const bool device = ::mknod((dir / "mynull").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  const Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketName = dir / "socket";
  ASSERT_LT(socketName.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketName.c_str());
  ASSERT_EQ(::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::symlink("socket", (dir / "to-socket.csv").c_str()), 0);
  ASSERT_EQ(::symlink("mynull", (dir / "out.csv").c_str()), 0);

  struct Case {
    std::string name;    // written to
    std::string target;  // what stays as it was
  };
  std::vector<Case> cases = {{dir / "socket", dir / "socket"}, {dir / "to-socket.csv", dir / "socket"}};
  if (device) {
    cases.push_back({dir / "mynull", dir / "mynull"});
    cases.push_back({dir / "out.csv", dir / "mynull"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const mode_t kind = KindOf(c.target);
    EXPECT_EQ(ErrorOf([&] { WriteText(c.name, "text"); }), CreateFileMessage(c.name, "Not a regular file"));
    EXPECT_EQ(KindOf(c.target), kind);
    EXPECT_NE(kind, static_cast<mode_t>(S_IFREG));
  }
  if (!device)
    GTEST_SKIP() << "no device could be made here; the socket was tried";
}

TEST(SafeFile, ReplacingKeepsTheOwnerAndGroupWherePermitted)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "only the superuser may give a file to another user";
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    WithoutUnnamedFiles mode(!unnamed);
    TempDir dir;
    const std::string name = dir / "theirs.csv";
    WriteText(name, "old");
    ASSERT_EQ(::chown(name.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(name.c_str(), 02640), 0);
    WriteText(name, "new");
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    EXPECT_EQ(ReadBytes(name), "new");
  }
}

}  // namespace
