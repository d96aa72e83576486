/*
 * Writes go to a temporary file in the target's directory, and a rename then swaps it in whole.
 * The constructor settles the target and opens the temporary file, Write appends to it, and Commit
 * syncs, closes and renames. Write has to come before Commit, which gives up the descriptor.
 * System call failures that stop the work are thrown as EFCreateError with the name the caller
 * gave.
 */
#include "SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "Errors.h"
#include "Fd.h"

namespace {

[[noreturn]] void CreateError(const std::string& name, int err)
{
  throw EFCreateError(CreateFileMessage(name, std::generic_category().message(err)));
}

}  // namespace

std::string CreateFileMessage(const std::string& name, const std::string& reason)
{
  return "Cannot create file \"" + name + "\". " + reason;
}

TSafeFile::TSafeFile(const std::string& filename) : name_(filename)
{
  // Through a symbolic link the file it names is replaced, not the link.
  target_ = filename;
  struct stat st {};
  if (::lstat(filename.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(filename.c_str(), nullptr)) {
      target_ = real;
      std::free(real);
    }
  }
  bool exists = false;
  mode_t mode = 0666;
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      CreateError(name_, EISDIR);
    // A file the user may not write stays as it is, although the directory
    // would allow replacing it.
    if (::access(target_.c_str(), W_OK) != 0)
      CreateError(name_, errno);
    exists = true;
    mode = st.st_mode & 07777;
  }

  const size_t slash = target_.rfind('/');
  // The slash stays on: "/a.txt" gives "/" and the prefix "/.a.txt.", while a bare "a.txt" gives
  // "." and ".a.txt.".
  dir_ = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  const std::string prefix = (slash == std::string::npos ? std::string() : dir_) + "." + base + ".";

  // A fresh name beside the target, so that the rename stays on one file system.
  auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              (static_cast<uint64_t>(::getpid()) << 32);
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    temp_ = prefix;
    for (int k = 0; k < 6; ++k)
      temp_ += kAlphabet[(seed >> (16 + 5 * k)) % 36];
    temp_ += ".tmp";
    // O_EXCL makes a taken name fail with EEXIST, which moves on to the next name; other errors
    // end the search at once.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST)
      CreateError(name_, errno);
  }
  if (fd_ < 0)
    CreateError(name_, EEXIST);
  // The umask trims the mode given to open but not fchmod, so a replaced file's permission bits
  // carry over exactly.
  if (exists)
    ::fchmod(fd_, mode);
}

TSafeFile::~TSafeFile()
{
  if (fd_ >= 0)
    ::close(fd_);
  if (!committed_)
    ::unlink(temp_.c_str());
}

void TSafeFile::Write(std::string_view text)
{
  const char* p = text.data();
  size_t left = text.size();
  // write may accept fewer bytes than asked, so the rest is offered again.
  while (left > 0) {
    const ssize_t w = ::write(fd_, p, left);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      CreateError(name_, errno);
    }
    p += w;
    left -= static_cast<size_t>(w);
  }
}

void TSafeFile::Commit()
{
  // Synced before the rename, so that after a crash the name does not lead to text that never
  // reached the disk.
  if (::fsync(fd_) != 0)
    CreateError(name_, errno);
  const int closed = ::close(fd_);
  // Cleared before the check, so that the destructor does not close the same number twice when
  // this throws.
  fd_ = -1;
  if (closed != 0)
    CreateError(name_, errno);
  if (::rename(temp_.c_str(), target_.c_str()) != 0)
    CreateError(name_, errno);
  committed_ = true;

  // Make the rename itself durable; the new file is complete either way.
  TFd d(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0)
    ::fsync(d.get());
}

void WriteText(const std::string& filename, std::string_view text)
{
  TSafeFile file(filename);
  file.Write(text);
  file.Commit();
}
