// What the rows of every part share: a step's delta, byte counts, hashing and
// bitwise comparing.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/HistoryDiff.h"
#include "model/Label.h"

namespace history_rows {

// The rows of one part that a step changed, hunk after hunk: those of the side
// where the history does not stand.
template <class Part>
struct Delta {
  std::vector<Hunk> hunks;
  Part rows;
};

// Heap bytes of a string beyond the object itself (none while it fits inline).
inline size_t HeapBytes(const std::string& s)
{
  static const size_t inlineCapacity = std::string().capacity();
  return s.capacity() > inlineCapacity ? s.capacity() + 1 : 0;
}

inline size_t HeapBytes(const Label& l) { return l.HeapBytes(); }

// The allocator's header of one heap block.
constexpr size_t BlockOverhead = 16;

template <class T>
size_t ArrayBytes(const std::vector<T>& v)
{
  return v.capacity() == 0 ? 0 : v.capacity() * sizeof(T) + BlockOverhead;
}

inline uint64_t Mix(uint64_t h, uint64_t v)
{
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

inline uint64_t TextHash(const std::string& s) { return std::hash<std::string_view>()(std::string_view(s)); }
inline uint64_t TextHash(const Label& l) { return l.Hash(); }

// Bitwise, so that a restored coordinate is the very value that was saved and a
// NaN read from a file does not count as a change at every step.
inline bool SameDouble(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Labels are short: an inline loop beats a library call per label.
inline bool SameText(const std::string& a, const std::string& b)
{
  const size_t n = a.size();
  if (n != b.size())
    return false;
  const char* p = a.data();
  const char* q = b.data();
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i])
      return false;
  return true;
}
inline bool SameText(const Label& a, const Label& b) { return a == b; }

// Each part gives, per row form, the same set of overloads that the history's
// generic code calls: Rows, Reserve, Capacity, Truncate, SwapRow, RowHeap,
// PartBytes; Move (appends row i of from, moved; shift is how far the row
// moves, and capacity is reserved beforehand, so nothing allocates), Copy (the
// same, copied, into the graph's own form), Take (appends row i of a graph part
// or a stored part, as a stored row), Place; and a Pair for Diff.

}  // namespace history_rows
