// The program without a window: convert, generate, info, --help and --version. It
// makes no Qt application, so it runs where there is no display.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What the window is asked to start with.
struct WindowStart {
  std::optional<std::string> file;  // the file to open, if any
  // nodwright edit FILE: the window edits FILE for another program, and the
  // exit status says whether it was saved.
  bool edit = false;
};

// What the arguments (without the program's name) ask of the window: nothing,
// a FILE that exists, "edit" and a FILE that exists, or "--" and then at most
// a FILE of any name. None when
// they are for the command line: a command or option, more words, or a single
// word that names no file (answered as a usage error).
std::optional<WindowStart> WindowRequest(const std::vector<std::string>& args);

// Runs the command; messages go to err. Returns the exit status: 0 on success,
// 1 on a failure (the window's message), 2 on a usage error (its message, the
// short usage and where to find more).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What --help prints.
std::string UsageText();
