// The one way a file is opened to be read: only a regular file is read, so
// that a FIFO without a writer cannot block the open, and a device such as
// /dev/zero, which may never end, is not read at all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/Fd.h"

struct ReadableFile {
  Fd fd;
  uint64_t size = 0;  // at the open; only a hint of what reading will find
};

// The file opened for reading, checked before a byte is read; "Cannot open
// file "NAME". REASON" when it cannot be opened or is not a regular file
// ("Not a regular file", "Is a directory"). A link is followed.
ReadableFile OpenRegularFile(const std::string& filename);

// Up to n bytes from the start of the file, opened as above.
std::string ReadHead(const std::string& filename, size_t n);

struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileClose>;

// The file opened as above, as a stream for the libraries that read one.
FilePtr OpenRegularStream(const std::string& filename);
