/*
 * Output goes to a temporary file beside the target, and a rename puts it in the target's place.
 * The constructor opens that file and sets its mode, then the caller writes through File(). Commit
 * comes last; without its success the destructor deletes the temporary file.
 */
#include "FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Errors.h"

namespace {

std::string CreateMessage(const std::string& name, const std::string& reason)
{
  return "Cannot create file \"" + name + "\". " + reason;
}

}  // namespace

TReplacingFile::TReplacingFile(const std::string& t) : target(t)
{
  // A read-only file is not silently replaced: the rename below would ignore
  // the file's own permissions.
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && access(target.c_str(), W_OK) != 0)
    throw EFCreateError(Message(std::strerror(errno)));
  if (exists && S_ISDIR(old.st_mode))
    throw EFCreateError(Message(std::strerror(EISDIR)));

  std::vector<char> pattern(target.begin(), target.end());
  const char suffix[] = ".partXXXXXX";
  // sizeof counts the terminating zero, which mkstemp needs.
  pattern.insert(pattern.end(), suffix, suffix + sizeof suffix);
  const int fd = mkstemp(pattern.data());
  if (fd < 0)
    throw EFCreateError(Message(std::strerror(errno)));
  temp = pattern.data();

  // mkstemp makes the file private; give it the mode a plain create would.
  mode_t mode;
  if (exists) {
    mode = old.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);

  file = fdopen(fd, "wb");
  if (!file) {
    // Saved first, as close and unlink may change errno. Cleanup is done here because a throwing
    // constructor gets no destructor call.
    const int err = errno;
    close(fd);
    unlink(temp.c_str());
    throw EFCreateError(Message(std::strerror(err)));
  }
}

TReplacingFile::~TReplacingFile()
{
  if (file)
    std::fclose(file);
  if (!committed && !temp.empty())
    unlink(temp.c_str());
}

void TReplacingFile::Commit()
{
  FILE* f = file;
  // Cleared before closing, so the destructor cannot close it again.
  file = nullptr;
  int err = 0;
  // ferror also catches an earlier failed write, whose errno may be gone; EIO then stands in.
  if (std::fflush(f) != 0 || std::ferror(f))
    err = errno ? errno : EIO;
  if (std::fclose(f) != 0 && err == 0)
    err = errno;
  if (err != 0)
    throw EFCreateError(Message(std::strerror(err)));
  if (std::rename(temp.c_str(), target.c_str()) != 0)
    throw EFCreateError(Message(std::strerror(errno)));
  committed = true;
}

std::string TReplacingFile::Message(const std::string& reason) const
{
  return CreateMessage(target, reason);
}
