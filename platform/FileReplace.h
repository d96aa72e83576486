// Writing a file beside its target and putting it in place only when complete,
// so a failed write leaves the old file untouched.
#pragma once

#include <cstdio>
#include <string>

class TReplacingFile {
public:
  // Opens a new temporary file in the target's folder; EFCreateError on failure.
  explicit TReplacingFile(const std::string& target);
  // Removes the temporary file unless Commit succeeded.
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  FILE* File() const { return file; }
  // Flushes, closes and renames onto the target; EFCreateError on failure.
  void Commit();
  // The message of a failed write with the given reason.
  std::string Message(const std::string& reason) const;

private:
  std::string target;
  std::string temp;
  FILE* file = nullptr;
  bool committed = false;
};
