// Creating or replacing a file so that a failure never destroys the old one.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "base/Fd.h"

// "Cannot create file "NAME". REASON", the message of every failed write.
std::string CreateFileMessage(const std::string& name, const std::string& reason);

// Creates or replaces a file safely: what is written goes into a temporary
// file in the target's folder, which replaces the file at Commit. Where the
// file system allows, the temporary file has no name until it is complete,
// so a killed program leaves nothing; otherwise it has a recognisable name
// that the next save of the same file removes. Without a Commit (a failure
// on the way) the temporary file goes and the old file stays. A symbolic
// link is followed, also to a file it would create. Only a regular file is
// replaced ("Not a regular file" for a device, FIFO or socket), keeping its
// mode, and its owner and group where permitted; its other hard links, if
// any, keep the old file.
// Every failure is "Cannot create file "NAME". REASON".
class SafeFile {
public:
  explicit SafeFile(const std::string& filename);
  ~SafeFile();
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  void Write(std::string_view text);
  // Flushes the text to disk and puts the file in place.
  void Commit();

private:
  std::string name_;    // as given, for messages
  std::string base_;    // the name of the file replaced within dir_
  std::string prefix_;  // of the temporary names for this file
  std::string temp_;    // the temporary file's name while it has one
  Fd dir_;
  Fd fd_;
  bool committed_ = false;
};

// Opens an unnamed file in the folder dirfd for writing with mode, or -1
// with errno set. Tests replace it to see the way of file systems that have
// no unnamed files; null restores the system's. Returns the one in use.
using UnnamedFileOpener = int (*)(int dirfd, mode_t mode);
UnnamedFileOpener SetUnnamedFileOpener(UnnamedFileOpener opener);

// Whether the file a name leads to (links followed) is a regular file with
// other hard links, which a replacement leaves with the old text.
bool HasOtherHardLinks(const std::string& filename);

// Creates or replaces the file with text (written as it is, so lines carry
// their own ends); "Cannot create file "NAME". REASON" on any failure, with
// the old file intact and no temporary file left behind.
void WriteText(const std::string& filename, std::string_view text);
