/*
 * Opens files for reading and turns each failure into a FileReadError with the system's reason.
 * ReadHead and OpenRegularStream both build on OpenRegularFile, which examines the open descriptor
 * and not the name, so the file checked is the file read. Fd owns the descriptor, so a throw
 * closes it.
 */
#include "base/RegularFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Errors.h"

namespace {

[[noreturn]] void OpenError(const std::string& name, const std::string& reason)
{
  throw FileReadError("Cannot open file \"" + name + "\". " + reason);
}

[[noreturn]] void OpenError(const std::string& name, int err) { OpenError(name, std::generic_category().message(err)); }

}  // namespace

ReadableFile OpenRegularFile(const std::string& filename)
{
  // Without blocking, so that opening a FIFO does not wait for a writer.
  Fd fd(::open(filename.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0)
    OpenError(filename, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    OpenError(filename, errno);
  // Opening a directory read-only succeeds, so it has to be caught here.
  if (S_ISDIR(st.st_mode))
    OpenError(filename, EISDIR);
  if (!S_ISREG(st.st_mode))
    OpenError(filename, "Not a regular file");
  // A regular file never blocks; the flag would only surprise a library.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0)
    ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return {std::move(fd), static_cast<uint64_t>(st.st_size)};
}

std::string ReadHead(const std::string& filename, size_t n)
{
  const ReadableFile file = OpenRegularFile(filename);
  std::string head(n, '\0');
  size_t used = 0;
  // One read may return less than asked, so it repeats until n bytes or the end.
  while (used < n) {
    const ssize_t r = ::read(file.fd.get(), head.data() + used, n - used);
    if (r < 0 && errno == EINTR)
      continue;
    if (r < 0)
      OpenError(filename, errno);
    if (r == 0)
      break;
    used += static_cast<size_t>(r);
  }
  // Cuts off the zero filling when the file is shorter than n.
  head.resize(used);
  return head;
}

FilePtr OpenRegularStream(const std::string& filename)
{
  ReadableFile file = OpenRegularFile(filename);
  // Only borrowed at first: if fdopen fails, Fd still closes the descriptor.
  FilePtr stream(::fdopen(file.fd.get(), "rb"));
  if (!stream)
    OpenError(filename, errno);
  file.fd.release();  // the stream closes it now
  return stream;
}
