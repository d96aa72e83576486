// The elements' data as the history keeps it: the edges' data as a part of its
// own, aligned with the edges as far as it reaches (as the edge list holds
// it), and the graph's attributes and named styles as one value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/HistoryRowCommon.h"
#include "model/Graph.h"

namespace history_rows {

using EdgeDataRows = std::vector<DataBox<EdgeData>>;

inline size_t AttributeHeap(const Attributes& a)
{
  // Leaves out the Attributes object itself, whose size the holder counts: GraphData through its
  // own sizeof, an element's data through sizeof(D) in DataHeap.
  size_t h = ArrayBytes(a.items);
  for (const Attribute& x : a.items)
    h += HeapBytes(x.key) + HeapBytes(x.value);
  return h;
}
template <class D>
size_t DataHeap(const D* d)
{
  return d ? sizeof(D) + BlockOverhead + AttributeHeap(d->attributes) : 0;
}

inline uint64_t AttributeHash(uint64_t h, const Attributes& a)
{
  for (const Attribute& x : a.items)
    h = Mix(Mix(h, TextHash(x.key)), TextHash(x.value));
  return h;
}
inline uint64_t DataHash(const EdgeData* d)
{
  if (!d)
    return 0;
  const EdgeStyle& s = d->style;
  // Dash is stored plus one so that an enumerator of value 0 still differs from no dash: it gives
  // 1 << 60 where an unset dash gives 0. Different styles may still share a hash.
  const uint64_t look = (static_cast<uint64_t>(s.color.value_or(-1)) << 32) ^
                        static_cast<uint64_t>(s.width.value_or(-1)) ^
                        (static_cast<uint64_t>(s.dash ? 1 + static_cast<int>(*s.dash) : 0) << 60);
  return AttributeHash(Mix(1, look), d->attributes);
}

inline size_t Rows(const EdgeDataRows& d) { return d.size(); }
inline void Reserve(EdgeDataRows& d, size_t n) { d.reserve(n); }
inline size_t Capacity(const EdgeDataRows& d) { return d.capacity(); }
// n must not exceed the size, or the erase starts past the end.
inline void Truncate(EdgeDataRows& d, size_t n) { d.erase(d.begin() + static_cast<std::ptrdiff_t>(n), d.end()); }
inline void SwapRow(EdgeDataRows& a, size_t i, EdgeDataRows& b, size_t j) { std::swap(a[i], b[j]); }
inline void Place(EdgeDataRows& to, size_t at, EdgeDataRows& from, size_t i) { to[at] = std::move(from[i]); }
// The vector does not grow here if Reserve has made room. The offset goes unused, as these rows
// hold nothing to shift.
inline void Move(EdgeDataRows& to, EdgeDataRows& from, size_t i, std::ptrdiff_t) { to.push_back(std::move(from[i])); }
inline void Copy(EdgeDataRows& to, const EdgeDataRows& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
inline void Take(EdgeDataRows& to, const EdgeDataRows& from, size_t i) { to.push_back(from[i]); }
inline size_t RowHeap(const EdgeDataRows& d, size_t i) { return DataHeap(d[i].get()); }
// Counts the array of boxes only. What the boxes point to is counted row by row through RowHeap,
// which Capture sums into the snapshot's heap and Cross then adjusts by what moved.
inline size_t PartBytes(const EdgeDataRows& d) { return ArrayBytes(d); }

struct EdgeDataPair {
  const EdgeDataRows& a;
  const EdgeDataRows& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  // i and j may differ, so a row can be matched after others before it were added or removed.
  bool Same(size_t i, size_t j) const { return a[i] == b[j]; }
  uint64_t HashBefore(size_t i) const { return DataHash(a[i].get()); }
  uint64_t HashAfter(size_t j) const { return DataHash(b[j].get()); }
};

// The graph's own data, kept whole: it is small and rarely changes.
struct GraphData {
  Attributes attributes;
  std::vector<NamedStyle> namedStyles;
  KeyDefaults keyDefaults;

  // A new field must be added here, in SameAs and in SwapWith alike: left out of SameAs, a change
  // to it alone makes no step; left out of SwapWith, a patching undo does not bring it back.
  static GraphData Of(const Graph& g) { return GraphData{g.attributes, g.namedStyles, g.keyDefaults}; }
  bool SameAs(const Graph& g) const
  {
    return attributes == g.attributes && namedStyles == g.namedStyles && keyDefaults == g.keyDefaults;
  }
  void SwapWith(Graph& g) noexcept
  {
    // Exchanges buffers without allocating, since Restore calls this after Cross has already moved
    // the history, when a failure would leave graph and history apart.
    g.attributes.items.swap(attributes.items);
    g.namedStyles.swap(namedStyles);
    g.keyDefaults.vertex.items.swap(keyDefaults.vertex.items);
    g.keyDefaults.edge.items.swap(keyDefaults.edge.items);
  }
  size_t Heap() const
  {
    size_t h = AttributeHeap(attributes) + ArrayBytes(namedStyles) + AttributeHeap(keyDefaults.vertex) +
               AttributeHeap(keyDefaults.edge);
    for (const NamedStyle& s : namedStyles)
      h += HeapBytes(s.name);
    return h;
  }
  bool operator==(const GraphData&) const = default;
};

}  // namespace history_rows
