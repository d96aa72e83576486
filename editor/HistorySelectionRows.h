// The selection's rows: indices of the selected vertices.
#pragma once

#include <cstdint>
#include <utility>

#include "editor/HistoryRowCommon.h"
#include "model/Graph.h"

namespace history_rows {

// Gives a plain index list the row operations that the generic diff and swap code calls. A step
// and the graph hold the selection in the same type, so one set of overloads serves both, and the
// entries own no heap.
inline size_t Rows(const IndexList& s) { return s.size(); }
inline void Reserve(IndexList& s, size_t n) { s.reserve(n); }
inline void Place(IndexList& to, size_t at, IndexList& from, size_t i) { to[at] = from[i]; }
inline size_t Capacity(const IndexList& s) { return s.capacity(); }
inline void SwapRow(IndexList& a, size_t i, IndexList& b, size_t j) { std::swap(a[i], b[j]); }
inline void Truncate(IndexList& s, size_t n) { s.resize(n); }
inline size_t RowHeap(const IndexList&, size_t) { return 0; }
inline size_t PartBytes(const IndexList& s) { return ArrayBytes(s); }
// The shift is ignored: it says how far the entry moves within the list, not how vertex indices
// change.
inline void Move(IndexList& to, IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
inline void Copy(IndexList& to, const IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
inline void Take(IndexList& to, const IndexList& from, size_t i) { to.push_back(from[i]); }

struct SelectionPair {
  const IndexList& a;
  const IndexList& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  // Order counts: from {3, 5} to {5, 3}, Diff gives one hunk that replaces both rows.
  bool Same(size_t i, size_t j) const { return a[i] == b[j]; }
  uint64_t HashBefore(size_t i) const { return Mix(0, static_cast<uint32_t>(a[i])); }
  uint64_t HashAfter(size_t j) const { return Mix(0, static_cast<uint32_t>(b[j])); }
};

}  // namespace history_rows
