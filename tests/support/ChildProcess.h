// Running a program as a separate process, as a script or Makefile would:
// without a display, with its output and error captured.
#pragma once

#include <string>
#include <vector>

struct ChildResult {
  bool finished = false;  // false: it was killed after the time allowed
  int status = -1;        // its exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs program with args in folder cwd, in this process's environment without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (so no Qt platform could start).
// A program still running after seconds is killed; the limit only keeps a
// hanging program from stopping the tests.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                      const std::string& cwd, int seconds = 120);

#ifdef NODWRIGHT_BINARY_DIR
// The built program.
inline std::string NodwrightProgram()
{
  return NODWRIGHT_BINARY_DIR "/bin/nodwright";
}
#endif
