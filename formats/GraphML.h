// Export of the graph as an undirected GraphML file for other graph tools.
#pragma once

#include <string>
#include <string_view>

class Graph;

// The GraphML document: node n<i> per vertex (label, x, y, its attributes and
// pin), one edge per stored edge (label, attributes) in list order, parallel
// edges and loops included; the graph's attributes; a key for each name and
// type of an element kind's attributes, with the default the graph keeps for
// it where every element of the kind holds the key (values equal to it then
// left out of the elements).
std::string GraphMLText(const Graph& g);

// What GraphMLText cannot keep of g, as Save says it; empty for nothing.
std::string GraphMLLosses(const Graph& g);

// text as XML character data (also fit for attribute values): markup characters
// escaped, and every byte sequence that is not valid UTF-8 or not allowed in
// XML 1.0 (control characters, U+FFFE, U+FFFF) replaced by U+FFFD.
std::string XmlEscape(std::string_view text);
// Whether XmlEscape keeps the text (valid UTF-8 of characters XML 1.0 allows).
bool XmlHolds(std::string_view text);
