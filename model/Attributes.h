// Keys with values on a vertex, an edge or the graph, as the files give them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AttributeType : uint8_t { String, Boolean, Int, Long, Float, Double };

struct Attribute {
  std::string key;
  AttributeType type = AttributeType::String;
  std::string value;  // as written, so that a file reads back exactly
  bool operator==(const Attribute&) const = default;
};

// A small list in insertion order: elements carry few keys, and a file's order is kept.
class Attributes {
public:
  std::vector<Attribute> items;

  // The attribute with this key; null when there is none.
  const Attribute* Find(std::string_view key) const;
  // Replaces the value of key in place, or appends it.
  void Set(std::string key, AttributeType type, std::string value);
  // False when there was no such key.
  bool Remove(std::string_view key);
  // The value of key as a finite number, whatever its type says; unset when it does not parse.
  std::optional<double> Number(std::string_view key) const;

  bool empty() const { return items.empty(); }
  bool operator==(const Attributes&) const = default;
};

// The defaults that a file declared for its keys, by the kind of element: a
// writer that can declare them writes each back and leaves out the values
// equal to it, where every element of the kind holds the key with that type.
struct KeyDefaults {
  Attributes vertex, edge;

  bool empty() const { return vertex.empty() && edge.empty(); }
  bool operator==(const KeyDefaults&) const = default;
};

// A text as a finite number: optional blanks around a decimal or exponent form.
std::optional<double> ParseNumber(std::string_view text);
