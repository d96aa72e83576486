/*
 * Translates GML words into vertex shapes and edge dashes and back, and tests whether a key can be
 * written as it stands. Several words read as one value but one is written for it, so "box" comes
 * back out as "rectangle". An unknown word gives nullopt, which leaves the choice to the caller.
 * The comparisons are case-sensitive.
 */
#include "formats/GmlNames.h"

namespace gml {

// yEd's and Gephi's shapes, as GML's graphics type names them.
std::optional<VertexShape> ShapeNamed(std::string_view t)
{
  if (t == "ellipse" || t == "circle" || t == "oval")
    return VertexShape::Circle;
  if (t == "rectangle" || t == "square" || t == "box")
    return VertexShape::Square;
  if (t == "diamond")
    return VertexShape::Diamond;
  return std::nullopt;
}

const char* ShapeName(VertexShape s)
{
  switch (s) {
  case VertexShape::Circle:
    return "ellipse";
  case VertexShape::Square:
    return "rectangle";
  case VertexShape::Diamond:
    return "diamond";
  }
  return "ellipse";
}

std::optional<EdgeDash> DashNamed(std::string_view t)
{
  if (t == "line" || t == "solid")
    return EdgeDash::Solid;
  if (t == "dashed")
    return EdgeDash::Dashed;
  if (t == "dotted")
    return EdgeDash::Dotted;
  return std::nullopt;
}

const char* DashName(EdgeDash d)
{
  switch (d) {
  case EdgeDash::Solid:
    return "line";
  case EdgeDash::Dashed:
    return "dashed";
  case EdgeDash::Dotted:
    return "dotted";
  }
  return "line";
}

bool IsGmlKey(std::string_view k)
{
  if (k.empty())
    return false;
  for (size_t i = 0; i < k.size(); ++i) {
    const char c = k[i];
    // A digit is refused only in first place: "x1" passes, "1x" does not.
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (i > 0 && c >= '0' && c <= '9')))
      return false;
  }
  return true;
}

}  // namespace gml
