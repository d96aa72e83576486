// The texts that name the document to the user: the window's title and the
// question before its changes would be lost.
#pragma once

#include <string>
#include <string_view>

// The file's own name without its folders; "Untitled" for a graph without a file.
std::string ShownName(std::string_view fileName);

// "Nodwright" for a new graph without changes, "net.csv[*] — Nodwright" with a
// file, "Untitled[*] — Nodwright" for a changed graph without one. "[*]" is
// where the platform puts its modified marker.
std::string WindowTitle(std::string_view fileName, bool modified);

// Save changes to "net.csv"?
std::string SaveQuestion(std::string_view fileName);
