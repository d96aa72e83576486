// Text files as whole lists of lines.
//
// Reading: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE. Without
// one the file is UTF-8 when all of it is valid UTF-8, and otherwise all of it
// is read as Windows-1252: a file is written in one encoding, and an 8-bit
// text whose bytes happen to form a valid UTF-8 sequence here and there must
// not be read half one way and half the other. Invalid sequences under a
// byte-order mark read as U+FFFD. CR, LF and CR LF each end a line; a last
// line without a line end counts as a line.
//
// Writing: UTF-8 without a byte-order mark, into a temporary file beside the
// target that replaces the target only when all of it is on disk, so a failed
// save leaves the previous file as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/SafeFile.h"

// The lines of a text, as UTF-8 views into the text it holds. Movable (the
// views stay valid), not copyable.
struct TextLines {
  std::vector<char> text;
  std::vector<std::string_view> lines;

  TextLines() = default;
  TextLines(TextLines&&) = default;
  TextLines& operator=(TextLines&&) = default;
  TextLines(const TextLines&) = delete;
  TextLines& operator=(const TextLines&) = delete;
};

// Decodes the bytes of a text file and splits them into lines.
TextLines DecodeLines(std::vector<char> bytes);
TextLines DecodeLines(std::string_view bytes);

// The whole file; "Cannot open file "NAME". REASON" when it cannot be read or
// is not a regular file (a folder, a FIFO, a device); EOutOfMemory when it
// is larger than half the memory available.
std::vector<char> ReadFileBytes(const std::string& filename);
TextLines ReadLines(const std::string& filename);

// Whether text is valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);
// text with U+FFFD in place of each byte that starts no valid UTF-8 sequence.
std::string RepairedUtf8(std::string_view text);
