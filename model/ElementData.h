// What a vertex or an edge carries beyond its place and label.
#pragma once

#include "model/Attributes.h"
#include "model/ElementStyle.h"

struct VertexData {
  VertexStyle style;
  Attributes attributes;
  bool pinned = false;

  bool empty() const { return style.empty() && attributes.empty() && !pinned; }
  bool operator==(const VertexData&) const = default;
};

struct EdgeData {
  EdgeStyle style;
  Attributes attributes;

  bool empty() const { return style.empty() && attributes.empty(); }
  bool operator==(const EdgeData&) const = default;
};
