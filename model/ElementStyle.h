// An element's own look: the values a vertex or an edge draws with instead of
// the graph's Appearance. An unset value means "as the Appearance says".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class VertexShape : uint8_t { Circle, Square, Diamond };
enum class EdgeDash : uint8_t { Solid, Dashed, Dotted };

struct VertexStyle {
  std::optional<int32_t> fillColor;     // 0x00BBGGRR, as Appearance
  std::optional<int32_t> outlineColor;  // 0x00BBGGRR
  std::optional<int32_t> size;          // as Appearance::vertexSize
  std::optional<VertexShape> shape;     // unset = Circle

  bool empty() const { return !fillColor && !outlineColor && !size && !shape; }
  bool operator==(const VertexStyle&) const = default;
};

struct EdgeStyle {
  std::optional<int32_t> color;  // 0x00BBGGRR
  std::optional<int32_t> width;  // as Appearance::edgeWidth
  std::optional<EdgeDash> dash;  // unset = Solid

  bool empty() const { return !color && !width && !dash; }
  bool operator==(const EdgeStyle&) const = default;
};

// A style saved under a name, applied to a selection later.
struct NamedStyle {
  std::string name;
  VertexStyle vertex;
  EdgeStyle edge;
  bool operator==(const NamedStyle&) const = default;
};
