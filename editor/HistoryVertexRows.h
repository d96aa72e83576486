// The vertex rows: as stored in a step and as the graph holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "editor/HistoryDataRows.h"
#include "editor/HistoryRowCommon.h"
#include "model/Graph.h"

namespace history_rows {

using VertexRows = std::vector<Vertex>;

inline const Vertex& VertexAt(const VertexRows& v, size_t i) { return v[i]; }
// Dereferences unchecked, so a slot emptied by Move or Place must not be read again.
inline const Vertex& VertexAt(const std::vector<VertexPtr>& v, size_t i) { return *v[i]; }

inline size_t Rows(const VertexRows& v) { return v.size(); }
inline void Reserve(VertexRows& v, size_t n) { v.reserve(n); }
inline void Reserve(std::vector<VertexPtr>& v, size_t n) { v.reserve(n); }
inline size_t Capacity(const std::vector<VertexPtr>& v) { return v.capacity(); }
inline void Truncate(std::vector<VertexPtr>& v, size_t n)
{
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
}
inline void Move(std::vector<VertexPtr>& to, std::vector<VertexPtr>& from, size_t i, std::ptrdiff_t)
{
  // Hands over the pointer, not the vertex: nothing is allocated while capacity is reserved, and
  // from[i] is left null.
  to.push_back(std::move(from[i]));
}
inline void Place(std::vector<VertexPtr>& to, size_t at, std::vector<VertexPtr>& from, size_t i)
{
  to[at] = std::move(from[i]);
}
inline size_t Capacity(const VertexRows& v) { return v.capacity(); }
inline void SwapRow(VertexRows& a, size_t i, VertexRows& b, size_t j) { std::swap(a[i], b[j]); }
// Unlike resize, erase needs no default constructor; n must not exceed the row count.
inline void Truncate(VertexRows& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
// The heap a vertex value holds: its label and its data.
inline size_t VertexHeap(const Vertex& v)
{
  // The Vertex object itself is left out, since PartBytes already counts it through the array's
  // capacity.
  size_t h = HeapBytes(v.label);
  if (const VertexData* d = v.Data())
    h += sizeof(VertexData) + BlockOverhead + AttributeHeap(d->attributes);
  return h;
}
inline bool SameData(const Vertex& u, const Vertex& v)
{
  const VertexData* a = u.Data();
  const VertexData* b = v.Data();
  // A shared block, or none on both sides, is equal without comparing contents; data on one side
  // only counts as a difference.
  return a == b || (a && b && *a == *b);
}
inline size_t RowHeap(const VertexRows& v, size_t i) { return VertexHeap(v[i]); }
inline size_t PartBytes(const VertexRows& v) { return ArrayBytes(v); }
inline void Move(VertexRows& to, VertexRows& from, size_t i, std::ptrdiff_t) { to.push_back(std::move(from[i])); }
inline void Copy(std::vector<VertexPtr>& to, const VertexRows& from, size_t i, std::ptrdiff_t)
{
  // Makes a new vertex for the graph, which may throw; Patch therefore copies in its constructor
  // and only moves pointers in Apply.
  to.push_back(std::make_shared<Vertex>(from[i]));
}

template <class V>
void Take(VertexRows& to, const V& from, size_t i)
{
  to.push_back(VertexAt(from, i));
}

template <class A, class B>
struct VertexPair {
  const A& a;
  const B& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  bool Same(size_t i, size_t j) const
  {
    const Vertex& u = VertexAt(a, i);
    const Vertex& v = VertexAt(b, j);
    // The cheap comparisons come first. Being bitwise, they take 0.0 and -0.0 as different.
    return SameDouble(u.x, v.x) && SameDouble(u.y, v.y) && SameText(u.label, v.label) && SameData(u, v);
  }
  static uint64_t Hash(const Vertex& v)
  {
    // Data is left out, so vertices that differ only there hash alike. That costs Diff at most a
    // wasted candidate, because Same confirms every match. What must hold is the reverse: rows
    // that Same accepts need equal hashes, hence the coordinates' bits here, as in SameDouble.
    return Mix(Mix(std::bit_cast<uint64_t>(v.x), std::bit_cast<uint64_t>(v.y)), TextHash(v.label));
  }
  uint64_t HashBefore(size_t i) const { return Hash(VertexAt(a, i)); }
  uint64_t HashAfter(size_t j) const { return Hash(VertexAt(b, j)); }
};

}  // namespace history_rows
