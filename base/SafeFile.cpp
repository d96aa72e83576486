#include "base/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/Errors.h"

namespace {

[[noreturn]] void CreateError(const std::string& name, const std::string& reason)
{
  throw FileWriteError(CreateFileMessage(name, reason));
}

[[noreturn]] void CreateError(const std::string& name, int err)
{
  CreateError(name, std::generic_category().message(err));
}

constexpr const char* kNotRegular = "Not a regular file";

// A device, FIFO or socket is never replaced by a file: as the superuser that
// would take the system's /dev/null away.
void CheckReplaceable(const std::string& name, const struct stat& st)
{
  if (S_ISDIR(st.st_mode))
    CreateError(name, EISDIR);
  if (!S_ISREG(st.st_mode))
    CreateError(name, kNotRegular);
}

int OpenUnnamed(int dirfd, mode_t mode)
{
#ifdef O_TMPFILE
  return ::openat(dirfd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
  (void)dirfd;
  (void)mode;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

UnnamedFileOpener unnamedOpener = OpenUnnamed;

// The file a name stands for: symbolic links followed, also one that names
// no file yet, a relative one from its own folder. errno on a loop.
bool FollowLinks(std::string& path)
{
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return true;
    std::string link(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0)
      return true;  // gone meanwhile: the name itself is the file
    link.resize(static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    if (link.empty() || link[0] == '/' || slash == std::string::npos)
      path = link;
    else
      path = path.substr(0, slash + 1) + link;
  }
  errno = ELOOP;
  return false;
}

// ".NAME.nodwright-": temporary names of a file start so, followed by six
// characters. A name too long for that is cut and told apart by its hash.
std::string TempPrefix(const std::string& base, long nameMax)
{
  static constexpr std::string_view kMark = ".nodwright-";
  const size_t room = nameMax > 0 ? static_cast<size_t>(nameMax) : 255;
  const size_t fixed = 1 + kMark.size() + 6;
  std::string tag = base;
  if (fixed + tag.size() > room) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : base)
      h = (h ^ c) * 1099511628211ull;
    char hex[18];
    std::snprintf(hex, sizeof hex, "~%016llx", static_cast<unsigned long long>(h));
    size_t keep = room > fixed + 17 ? room - fixed - 17 : 0;
    // Cut between characters, not inside one.
    while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
      --keep;
    tag = base.substr(0, keep) + hex;
  }
  return "." + tag + std::string(kMark);
}

// Whether the name in dirfd still is the file fd is open on.
bool SameFile(int dirfd, const std::string& name, int fd)
{
  struct stat a {
  }, b{};
  return ::fstatat(dirfd, name.c_str(), &a, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

// Removes what killed saves of the same file left. A save in progress holds
// a lock on its temporary file; a dead one's lock is gone with it.
void RemoveLeftovers(int dirfd, const std::string& prefix)
{
  const int scan = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (scan < 0)
    return;
  const std::unique_ptr<DIR, int (*)(DIR*)> d(::fdopendir(scan), ::closedir);
  if (!d) {
    ::close(scan);
    return;
  }
  while (const dirent* e = ::readdir(d.get())) {
    const std::string name = e->d_name;
    struct stat st {};
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0 ||
        ::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    Fd f(::openat(dirfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (f.get() < 0)
      f.reset(::openat(dirfd, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (f.get() >= 0 && ::flock(f.get(), LOCK_EX | LOCK_NB) == 0 && SameFile(dirfd, name, f.get()))
      ::unlinkat(dirfd, name.c_str(), 0);
  }
}

uint64_t FreshSeed()
{
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (static_cast<uint64_t>(::getpid()) << 32);
}

// Six characters for a fresh temporary name.
std::string RandomTag(uint64_t& seed)
{
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  seed = seed * 6364136223846793005ull + 1442695040888963407ull;
  std::string tag;
  for (int k = 0; k < 6; ++k)
    tag += kAlphabet[(seed >> (16 + 5 * k)) % 36];
  return tag;
}

}  // namespace

std::string CreateFileMessage(const std::string& name, const std::string& reason)
{
  return "Cannot create file \"" + name + "\". " + reason;
}

UnnamedFileOpener SetUnnamedFileOpener(UnnamedFileOpener opener)
{
  const UnnamedFileOpener old = unnamedOpener;
  unnamedOpener = opener ? opener : OpenUnnamed;
  return old;
}

SafeFile::SafeFile(const std::string& filename) : name_(filename)
{
  std::string target = filename;
  if (!FollowLinks(target))
    CreateError(name_, errno);
  bool exists = false;
  mode_t mode = 0666;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    CheckReplaceable(name_, st);
    // A file the user may not write stays as it is, although the directory
    // would allow replacing it.
    if (::access(target.c_str(), W_OK) != 0)
      CreateError(name_, errno);
    exists = true;
    mode = st.st_mode & 07777;
  }

  // The temporary file lives in the target's folder, so that the rename
  // stays on one file system; everything is done relative to that folder.
  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  base_ = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base_.empty())
    CreateError(name_, ENOENT);
  dir_.reset(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_.get() < 0)
    CreateError(name_, errno);
  prefix_ = TempPrefix(base_, ::fpathconf(dir_.get(), _PC_NAME_MAX));
  RemoveLeftovers(dir_.get(), prefix_);

  // Linking an unnamed file in needs /proc.
  if (::access("/proc/self/fd", X_OK) == 0) {
    fd_.reset(unnamedOpener(dir_.get(), mode));
    if (fd_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      CreateError(name_, errno);
  }
  uint64_t seed = FreshSeed();
  for (int attempt = 0; attempt < 100 && fd_.get() < 0; ++attempt) {
    temp_ = prefix_ + RandomTag(seed);
    fd_.reset(::openat(dir_.get(), temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd_.get() < 0) {
      if (errno != EEXIST)
        CreateError(name_, errno);
      continue;
    }
    // Locked while this save lives, so no other save takes it for a leftover.
    // Another save that took it just before (locked or removed it) wins; a
    // file system without locks only loses the protection.
    const bool taken = ::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (taken || !SameFile(dir_.get(), temp_, fd_.get()))
      fd_.reset();
  }
  if (fd_.get() < 0) {
    temp_.clear();
    CreateError(name_, EEXIST);
  }
  if (temp_.empty())
    ::flock(fd_.get(), LOCK_EX | LOCK_NB);  // for the moment it has a name at Commit
  if (exists) {
    // The owner and group stay where permitted (the superuser saving another
    // user's file), else the group alone where the user belongs to it. The
    // mode comes after them, as a change of owner clears set-id bits.
    struct stat made {};
    if (::fstat(fd_.get(), &made) == 0 && (made.st_uid != st.st_uid || made.st_gid != st.st_gid) &&
        ::fchown(fd_.get(), st.st_uid, st.st_gid) != 0)
      (void)::fchown(fd_.get(), static_cast<uid_t>(-1), st.st_gid);
    ::fchmod(fd_.get(), mode);
  }
}

SafeFile::~SafeFile()
{
  if (!committed_ && !temp_.empty() && dir_.get() >= 0)
    ::unlinkat(dir_.get(), temp_.c_str(), 0);
}

void SafeFile::Write(std::string_view text)
{
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t w = ::write(fd_.get(), p, left);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      CreateError(name_, errno);
    }
    p += w;
    left -= static_cast<size_t>(w);
  }
}

void SafeFile::Commit()
{
  if (::fsync(fd_.get()) != 0)
    CreateError(name_, errno);
  if (temp_.empty()) {
    // A link cannot replace a name, so the complete file gets a temporary
    // name first, which the rename then puts over the target at once.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    uint64_t seed = FreshSeed();
    for (int attempt = 0; attempt < 100 && temp_.empty(); ++attempt) {
      temp_ = prefix_ + RandomTag(seed);
      if (::linkat(AT_FDCWD, self.c_str(), dir_.get(), temp_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int err = errno;
        temp_.clear();
        if (err != EEXIST)
          CreateError(name_, err);
      }
    }
    if (temp_.empty())
      CreateError(name_, EEXIST);
  }
  // What became of the name meanwhile is checked again.
  struct stat st {};
  if (::fstatat(dir_.get(), base_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode))
    CheckReplaceable(name_, st);
  // Renamed while still open and locked, so no other save removes it first.
  if (::renameat(dir_.get(), temp_.c_str(), dir_.get(), base_.c_str()) != 0)
    CreateError(name_, errno);
  committed_ = true;
  if (fd_.close() != 0)
    CreateError(name_, errno);

  // Make the rename itself durable; the new file is complete either way.
  ::fsync(dir_.get());
}

bool HasOtherHardLinks(const std::string& filename)
{
  struct stat st {};
  return ::stat(filename.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

void WriteText(const std::string& filename, std::string_view text)
{
  SafeFile file(filename);
  file.Write(text);
  file.Commit();
}
