// The names GML gives to shapes, dashes and keys, and the keys that the GML
// reader and writer give a meaning of their own.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "model/ElementStyle.h"

namespace gml {

// The keys that the reader and the writer give a meaning of their own.
constexpr std::string_view kNodeKeys[] = {"id", "label", "x", "y", "graphics", "pinned"};
constexpr std::string_view kEdgeKeys[] = {"source", "target", "label", "graphics"};
constexpr std::string_view kGraphKeys[] = {"node", "edge", "directed"};

template <size_t N>
bool Among(const std::string_view (&keys)[N], std::string_view key)
{
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

std::optional<VertexShape> ShapeNamed(std::string_view t);
const char* ShapeName(VertexShape s);
std::optional<EdgeDash> DashNamed(std::string_view t);
const char* DashName(EdgeDash d);
// Whether k can stand as a GML key as it is.
bool IsGmlKey(std::string_view k);

}  // namespace gml
