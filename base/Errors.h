// The exceptions of the platform layer; their messages are shown to the user as they are.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected form.
class NumberFormatError : public Exception {
public:
  using Exception::Exception;
};

// A file that cannot be created or written: "Cannot create file "NAME". REASON".
class FileWriteError : public Exception {
public:
  using Exception::Exception;
};

// A file that cannot be opened or read: "Cannot open file "NAME". REASON".
class FileReadError : public Exception {
public:
  using Exception::Exception;
};

// A count that would make an array length negative: "Range check error".
class RangeError : public Exception {
public:
  RangeError() : Exception("Range check error") {}
};

// "Floating point division by zero".
class DivisionByZero : public Exception {
public:
  DivisionByZero() : Exception("Floating point division by zero") {}
};

// A request too large for memory or for 32-bit indices: "Out of memory".
class EOutOfMemory : public Exception {
public:
  EOutOfMemory() : Exception("Out of memory") {}
};

// The start of a message about a file that does not read as its format:
// "Cannot read "NAME"", with ", line N" when line is above zero.
inline std::string CannotRead(const std::string& filename, long line = 0)
{
  std::string text = "Cannot read \"" + filename + "\"";
  if (line > 0)
    text += ", line " + std::to_string(line);
  return text;
}
