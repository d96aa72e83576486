/*
 * Reads and changes the attribute lists of a vertex, an edge or the graph itself, and picks each
 * value's type from its text. Lookups go through AttributesOf, which creates nothing; changes then
 * go through EditAttributes, which makes an element's data when it is absent. EditAttributes does
 * not check the index, so its callers must first know that the element exists.
 */
#include "model/AttributeEdit.h"

#include <charconv>
#include <cstdint>

#include "base/Errors.h"

namespace {

bool IsBoolean(std::string_view v) { return v == "true" || v == "false"; }

// from_chars accepts neither blanks nor a leading plus and reports overflow in ec, and at must
// reach the end, so "12a" fails. "2147483648" fails as int32_t but passes as int64_t.
template <typename Int>
bool IsInteger(std::string_view v)
{
  Int n = 0;
  const char* end = v.data() + v.size();
  const auto [at, ec] = std::from_chars(v.data(), end, n);
  return !v.empty() && ec == std::errc() && at == end;
}

bool Fits(std::string_view v, AttributeType type)
{
  switch (type) {
  case AttributeType::String:
    return true;
  case AttributeType::Boolean:
    return IsBoolean(v);
  case AttributeType::Int:
    return IsInteger<int32_t>(v);
  case AttributeType::Long:
    return IsInteger<int64_t>(v);
  case AttributeType::Float:
  case AttributeType::Double:
    return ParseNumber(v).has_value();
  }
  return false;
}

// The attributes of an element that exists, made when it has none.
Attributes& EditAttributes(Graph& g, ElementRef ref)
{
  switch (ref.kind) {
  case ElementKind::Vertex:
    return g.vertices.vertices[static_cast<size_t>(ref.index)]->EditData().attributes;
  case ElementKind::Edge:
    return g.edges.EditData(ref.index).attributes;
  case ElementKind::None:
    break;
  }
  return g.attributes;
}

void DropEmptyData(Graph& g, ElementRef ref)
{
  if (ref.kind == ElementKind::Vertex) {
    Vertex& v = *g.vertices.vertices[static_cast<size_t>(ref.index)];
    if (v.Data() && v.Data()->empty())
      v.ClearData();
  } else if (ref.kind == ElementKind::Edge) {
    const EdgeData* d = g.edges.Data(ref.index);
    if (d && d->empty())
      g.edges.ClearData(ref.index);
  }
}

// None stands for the graph, which needs no existence check.
bool Names(const Graph& g, ElementRef ref) { return ref.kind == ElementKind::None || Exists(g, ref); }

}  // namespace

const Attributes* AttributesOf(const Graph& g, ElementRef ref)
{
  if (ref.kind == ElementKind::None)
    return &g.attributes;
  if (!Exists(g, ref))
    return nullptr;
  if (ref.kind == ElementKind::Vertex) {
    const VertexData* d = g.vertices.vertices[static_cast<size_t>(ref.index)]->Data();
    return d ? &d->attributes : nullptr;
  }
  const EdgeData* d = g.edges.Data(ref.index);
  return d ? &d->attributes : nullptr;
}

AttributeType TypeFor(std::string_view value, const Attribute* old)
{
  // The old type goes first: "5" under a Double key stays Double instead of turning into Int.
  if (old && Fits(value, old->type))
    return old->type;
  if (IsInteger<int32_t>(value))
    return AttributeType::Int;
  if (IsInteger<int64_t>(value))
    return AttributeType::Long;
  // ParseNumber tolerates outer blanks and a leading plus, but under a new key " 5" and "+5"
  // become text. The search covers the whole value, so "1e+5" is text too, while "1e5" is Double.
  if (ParseNumber(value) && value.find_first_of(" \t\r\n+") == std::string_view::npos)
    return AttributeType::Double;
  return AttributeType::String;
}

std::optional<std::string> KeyRefusal(const Graph&, ElementRef ref, std::string_view key)
{
  if (key.empty())
    return "An attribute needs a key";
  const auto own = [&](std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
      if (key == k)
        return true;
    return false;
  };
  // The comparison is exact, so "X" passes where "x" is refused.
  if (ref.kind == ElementKind::Vertex && own({"label", "x", "y", "pinned"}))
    return "\"" + std::string(key) + "\" is the vertex's own, not an attribute";
  if (ref.kind == ElementKind::Edge && own({"label"}))
    return "\"label\" is the edge's own, not an attribute";
  return std::nullopt;
}

void SetAttribute(Graph& g, ElementRef ref, const std::string& key, const std::string& value)
{
  // The key is checked before the element: a refused key throws even when the element is missing,
  // while a good key on a missing element does nothing.
  if (const auto why = KeyRefusal(g, ref, key))
    throw Exception(*why);
  if (!Names(g, ref))
    return;
  const Attributes* now = AttributesOf(g, ref);
  const AttributeType type = TypeFor(value, now ? now->Find(key) : nullptr);
  EditAttributes(g, ref).Set(key, type, value);
}

bool RemoveAttribute(Graph& g, ElementRef ref, std::string_view key)
{
  const Attributes* now = AttributesOf(g, ref);
  // Stopping here keeps EditAttributes from creating data just to remove nothing, and from
  // indexing an element that does not exist.
  if (!now || !now->Find(key))
    return false;
  EditAttributes(g, ref).Remove(key);
  DropEmptyData(g, ref);
  return true;
}
