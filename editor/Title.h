// The texts that name the document to the user: the window's title and the
// question before its changes would be lost.
#pragma once

#include <string>
#include <string_view>

// The file's own name without its folders; "Untitled" for a graph without a file.
std::string ShownName(std::string_view fileName);

// "Nodwright" for a new graph without changes, "net.csv[*] — Nodwright" with a
// file (its own, or the one of another format it was opened from),
// "Untitled[*] — Nodwright" for a changed graph without one. "[*]" is where
// the platform puts its modified marker. With the format Save writes the
// file in, when not the program's own: "karate.gml[*] (GML) — Nodwright".
std::string WindowTitle(std::string_view fileName, bool modified, std::string_view format = {});

// Save changes to "net.csv"? For a graph read from a file of another format,
// which Save does not write: Save changes to the graph opened from "karate.graphml"?
std::string SaveQuestion(std::string_view fileName, std::string_view openedFrom = {});

// Recover unsaved work on "net.csv" from 14:02? (time as the caller shows it),
// naming the graph's own file, else the one of another format, else "Untitled".
std::string RecoverQuestion(std::string_view fileName, std::string_view openedFrom, std::string_view time);

// The name Save proposes for a graph that came from fileName but has no file
// of its own: the same folder and name with ".csv" for its extension.
std::string OwnFileNameFor(std::string_view fileName);
