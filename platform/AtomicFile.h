// A file written in full or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only on Commit. Until then, and after
// any failure, the target is untouched; the destructor removes what is left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TAtomicFile {
public:
  // Makes the temporary file; EFCreateError "Cannot create file "NAME". REASON"
  // when that is impossible or the target may not be replaced.
  explicit TAtomicFile(std::string filename);
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  void Write(const void* data, size_t size);
  void Write(std::string_view text) { Write(text.data(), text.size()); }
  // Flushes the data to disk and puts the file in the target's place.
  void Commit();

  const std::string& FileName() const { return filename; }

private:
  std::string filename;
  std::string tempname;
  int fd = -1;

  [[noreturn]] void Fail(int err);
  void Discard() noexcept;
};
