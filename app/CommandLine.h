// The program without a window: convert, generate, info, --help and --version. It
// makes no Qt application, so it runs where there is no display.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Whether the arguments (without the program's name) are for the command line
// rather than the window: a command or option of its own, or a first word
// followed by more words (an unknown command; the window takes at most a FILE).
bool IsCommandLine(const std::vector<std::string>& args);

// Runs the command; messages go to err. Returns the exit status: 0 on success,
// 1 on a failure (the window's message), 2 on a usage error (with the usage).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What --help prints.
std::string UsageText();
