// Attributes as the user edits them: of a vertex, an edge or the graph.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Attributes.h"
#include "model/Graph.h"
#include "model/Labels.h"

// The element's attributes (the graph's own for None); null when it has none
// or does not exist.
const Attributes* AttributesOf(const Graph& g, ElementRef ref);

// The type a value given for key takes: a key that exists keeps its type while
// the value still reads as one (text stays text); a new one, or one whose
// value no longer fits, is an integer (Int, else Long), another number
// (Double) or text.
AttributeType TypeFor(std::string_view value, const Attribute* old);

// Why key cannot be given to the element, or nothing: an empty key, or one
// that names what the element has of its own (a vertex's label, x, y and
// pin, an edge's label), which the files write under those keys.
std::optional<std::string> KeyRefusal(const Graph& g, ElementRef ref, std::string_view key);

// Gives the element key = value, typed by TypeFor; a refused key raises an
// Exception and changes nothing.
void SetAttribute(Graph& g, ElementRef ref, const std::string& key, const std::string& value);
// Removes key; false when the element had none. An element left with no
// data of its own gives its data up, as one that never had any.
bool RemoveAttribute(Graph& g, ElementRef ref, std::string_view key);
