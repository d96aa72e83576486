// The graph file's lines for what elements carry, which a reader that knows
// only appearance, vertex and edge lines skips (a letter other than V or E
// before the ":"):
//   D:V3,fill=255,shape=square     the own style of vertex 3 of the file
//   D:E0,color=65280,dash=dotted   the own style of edge 0 of the file
//   A:V3,string,club=Mr. Hi        one attribute of vertex 3 (or E<k>, or G
//                                  for the graph); a pin is the vertex
//                                  attribute "pinned", boolean "true"
//   S:red,fill=255,width=4         a named style
//   L:V3,caf%E9                    the label of vertex 3 (or E<k>) as its
//                                  bytes, for a label that is not UTF-8:
//                                  its V: or E: line holds it with U+FFFD
//                                  for each such byte, so that the file
//                                  stays UTF-8 and no other label is read
//                                  in another encoding
// Indices count the file's vertex and edge lines from 0. Keys, values and
// names escape "%", ",", "=", control characters and bytes that are not
// UTF-8 as "%" and two hexadecimal digits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Graph.h"

// Whether the line has the form of a data line (it may still be malformed).
bool IsDataLine(std::string_view line);

// Text with the characters above escaped, and back; false for a "%" that is
// not followed by two hexadecimal digits.
std::string EscapeField(std::string_view text);
bool UnescapeField(std::string_view text, std::string& out);

// One data line read: what it is about and what it gives.
struct DataLine {
  enum class Target : uint8_t { Vertex, Edge, Graph, Style };
  Target target = Target::Graph;
  int64_t index = 0;   // the vertex or edge among the file's
  VertexStyle vertex;  // D: and S: lines
  EdgeStyle edge;
  Attribute attribute;  // A: lines
  bool isAttribute = false;
  std::string name;   // S: lines
  std::string label;  // L: lines
  bool isLabel = false;
};

// Reads a data line; false, with why in `why`, when it is malformed.
bool ReadDataLine(std::string_view line, DataLine& out, std::string& why);

// Hands the data lines of g to line, one at a time and without their line
// end, in order: graph attributes, named styles, then each vertex's and each
// edge's. None for a graph without data.
void WriteDataLines(const Graph& g, const std::function<void(std::string_view)>& line);

// The L: line of a label that the file's text cannot hold as it is, or
// nothing; target is "V3" or "E0".
std::optional<std::string> LabelLine(std::string_view target, std::string_view label);

// Applies a line read to the element it names (the caller has checked the index).
void ApplyDataLine(const DataLine& d, VertexData& v);
void ApplyDataLine(const DataLine& d, EdgeData& e);
// Graph attributes are set and named styles replaced by name or appended.
void ApplyDataLine(const DataLine& d, Attributes& graph, std::vector<NamedStyle>& styles);

// Gives the new vertices (made, not yet in the list) and the edges from
// oldEdges on the data of the lines, all checked before; the graph's
// attributes and named styles as the lines leave them go into attributes and
// namedStyles, and the return says whether there are any: the caller puts
// them in place.
bool ApplyDataLines(Graph& g, const std::vector<std::string_view>& lines, size_t oldEdges, std::vector<VertexPtr>& made,
                    Attributes& attributes, std::vector<NamedStyle>& namedStyles);
