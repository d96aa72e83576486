// What the readers and writers of other tools' formats share about attributes
// and styles: GraphML's type names, colours as "#rrggbb", and the words for
// what a writer cannot keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Attributes.h"

class Graph;

// The length of the valid UTF-8 sequence at s[i], with its code point in cp;
// 0 when the bytes there are no UTF-8 (overlong, a surrogate, beyond U+10FFFF).
size_t Utf8Length(std::string_view s, size_t i, uint32_t& cp);

// GraphML's names of the types: "string", "boolean", "int", "long", "float", "double".
std::string_view TypeName(AttributeType type);
// The type of a GraphML name (in any case); none for another name.
std::optional<AttributeType> TypeNamed(std::string_view name);

// A number as GML and DOT write it: Int for a whole number, Double for a real;
// none for text that is not a number.
std::optional<AttributeType> NumberType(std::string_view text);

// 0x00BBGGRR as "#rrggbb", and back from "#rrggbb" or "#rrggbbaa" (the alpha
// left out); none for any other text.
std::string HexColor(int32_t color);
std::optional<int32_t> ColorOfHex(std::string_view text);

// What a writer cannot keep of a graph, as Save says it: "the vertex styles
// and the named styles"; empty for nothing.
class Losses {
public:
  void Add(std::string what);
  bool empty() const { return items.empty(); }
  std::string Text() const;

private:
  std::vector<std::string> items;
};

// What the graph holds that none of the other tools' formats keeps, and its
// vertex and edge styles when the format keeps no styles.
void AddStyleLosses(const Graph& g, bool keepsStyles, Losses& lost);
