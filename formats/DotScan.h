// What a DOT text would make cgraph build, found before cgraph builds any of
// it: cgraph cannot be stopped once it runs, and crashes when an allocation
// fails. An edge statement between subgraphs makes the product of their node
// counts, so a few kilobytes can ask for millions of edges; an attribute name
// that appears late is added to every element made before it.
#pragma once

#include <cstdint>
#include <vector>

struct DotEstimate {
  uint64_t bytes = 0;          // cgraph's memory for the text, at most
  uint64_t edges = 0;          // the edges the statements make, at most
  uint64_t productEdges = 0;   // of those, the ones of edge ends that are subgraphs, once for each graph holding them
  long productLine = 0;        // the line where productEdges passed the bound
  uint64_t attributeWork = 0;  // attribute slots that cgraph copies as new names come
  long attributeLine = 0;      // the line where attributeWork passed the bound
  long trailingLine = 0;       // the line of text after the first graph's end; 0: none
};

// Edges that statements between subgraphs may make: far more than a drawing
// written by hand or by a tool has, and few enough to build in a second.
constexpr uint64_t kMaxDotProductEdges = 1'000'000;

// Attribute slot copies allowed: a few seconds of cgraph's time. Files that
// name their attributes where they start (as every tool writes them) need few.
constexpr uint64_t kMaxDotAttributeWork = uint64_t{1} << 32;

// Scans the text with cgraph's rules for strings, comments and statements
// and counts what they make, with counts that never fall below cgraph's.
// Comments that start with "#" are blanked in the text: cgraph would take a
// line "# 1 "/etc/passwd"" as the file's name and line in its messages.
DotEstimate ScanDot(std::vector<char>& text);
