// Writing through a temporary file and rename(2).
#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "Errors.h"

namespace {

std::string Reason(int err)
{
  return std::strerror(err);
}

}  // namespace

TAtomicFile::TAtomicFile(std::string name) : filename(std::move(name))
{
  if (filename.empty())
    Fail(ENOENT);
  // The file would be replaced, not written into: keep a read-only file read-only.
  struct stat st {};
  if (::stat(filename.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      Fail(EISDIR);
    if (::access(filename.c_str(), W_OK) != 0)
      Fail(errno);
  }
  // The directory part keeps its slash: "a/b.txt" gives "a/" and "b.txt", so the temporary file
  // lies beside the target, as rename cannot cross file systems.
  const size_t slash = filename.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : filename.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? filename : filename.substr(slash + 1);
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempname = dir + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(rd() % 1000000) + ".tmp";
    // 0666 and the umask: the same permissions as a file made in place.
    fd = ::open(tempname.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
      return;
    // Only a name already taken is worth another random number; other errors would just repeat.
    if (errno != EEXIST)
      break;
  }
  const int err = errno;
  // No file was made under this name, so Discard must not unlink what another writer may own
  // there.
  tempname.clear();
  Fail(err);
}

TAtomicFile::~TAtomicFile()
{
  Discard();
}

void TAtomicFile::Write(const void* data, size_t size)
{
  if (fd < 0)
    Fail(EBADF);
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Fail(errno);
    }
    // A write may take fewer bytes than asked; the loop goes on with the rest.
    p += n;
    size -= static_cast<size_t>(n);
  }
}

void TAtomicFile::Commit()
{
  if (fd < 0)
    Fail(EBADF);
  // Data reaches the disk before the rename, lest a crash leave the target's name on incomplete
  // contents.
  if (::fsync(fd) != 0)
    Fail(errno);
  const int closed = ::close(fd);
  // Cleared even when close failed, so that Discard does not close the number again.
  fd = -1;
  if (closed != 0)
    Fail(errno);
  if (::rename(tempname.c_str(), filename.c_str()) != 0)
    Fail(errno);
  // The temporary name is gone now; with it empty, the destructor has nothing to remove.
  tempname.clear();
}

void TAtomicFile::Fail(int err)
{
  // Cleans up here because a throwing constructor never gets its destructor run.
  Discard();
  throw EFCreateError("Cannot create file \"" + filename + "\". " + Reason(err));
}

void TAtomicFile::Discard() noexcept
{
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
  if (!tempname.empty()) {
    ::unlink(tempname.c_str());
    tempname.clear();
  }
}
