// The system clipboard as the Copy, Cut and Paste commands use it: the copied
// part of the graph in the program's own type, as GraphML text, as TikZ and
// as a picture; and the graph text that Paste takes from it.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

class Graph;

// The program's own type: the graph file's text of the copied part.
inline constexpr const char* kGraphMime = "application/x-nodwright-graph";

class SystemClipboard {
public:
  SystemClipboard();

  // Puts part (the graph of the copied vertices and the edges among them) on
  // the clipboard, marked as this window's copy.
  void Put(Graph& part);
  // The clipboard holds the copy this window put there last.
  bool HoldsOwnCopy() const;
  // The text of a graph to paste: the program's own type (from any window or
  // instance), else plain text; none when it holds neither.
  std::optional<std::string> GraphText() const;

private:
  QByteArray owner;  // tells this window's copies from all others'
};

// The graph of g's internal clipboard, with g's appearance.
void ClipboardGraph(const Graph& g, Graph& part);
