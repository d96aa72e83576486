// Creating or replacing a file so that a failure never destroys the old one.
#pragma once

#include <string>
#include <string_view>

// "Cannot create file "NAME". REASON", the message of every failed write.
std::string CreateFileMessage(const std::string& name, const std::string& reason);

// Creates or replaces a file safely: what is written goes into a temporary
// file beside it, which replaces the file at Commit. Without a Commit (a
// failure on the way) the temporary file is removed and the old file stays.
// Every failure is "Cannot create file "NAME". REASON".
class TSafeFile {
public:
  explicit TSafeFile(const std::string& filename);
  ~TSafeFile();
  TSafeFile(const TSafeFile&) = delete;
  TSafeFile& operator=(const TSafeFile&) = delete;

  void Write(std::string_view text);
  // Flushes the text to disk and puts the file in place.
  void Commit();

private:
  std::string name_;    // as given, for messages
  std::string target_;  // the file replaced, a link followed
  std::string dir_;
  std::string temp_;
  int fd_ = -1;
  bool committed_ = false;
};

// Creates or replaces the file with text (written as it is, so lines carry
// their own ends); "Cannot create file "NAME". REASON" on any failure, with
// the old file intact and no temporary file left behind.
void WriteText(const std::string& filename, std::string_view text);
