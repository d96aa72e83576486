// The rows of the history's three parts (vertices, edges, selection): copying,
// moving and comparing them, and swapping a step's rows in and out. Only
// History.cpp includes this.
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Errors.h"
#include "Graph.h"
#include "HistoryDiff.h"

namespace history_rows {

using VertexRows = std::vector<Vertex>;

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

inline uint64_t TextHash(const std::string& s)
{
  return std::hash<std::string_view>()(std::string_view(s));
}

// Bitwise, so that a restored coordinate is the very value that was saved and a
// NaN read from a file does not count as a change at every step.
inline bool SameDouble(double a, double b)
{
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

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

// An edge label as the edge list gives it to edge k: "E" + k.
struct SlotLabel {
  char text[24];
  size_t size;
  explicit SlotLabel(size_t k)
  {
    text[0] = 'E';
    size = static_cast<size_t>(std::to_chars(text + 1, text + sizeof text, k).ptr - text);
  }
};

// Whether s is "E" + k (edge indices have at most ten digits), read without
// formatting k: this runs for every edge that a step moved.
inline bool IsSlotLabel(const std::string& s, size_t k)
{
  const size_t n = s.size();
  if (n < 2 || n > 11 || s[0] != 'E' || (s[1] == '0' && n > 2))
    return false;
  uint64_t v = 0;
  for (size_t i = 1; i < n; ++i) {
    const unsigned d = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    if (d > 9)
      return false;
    v = v * 10 + d;
  }
  return v == k;
}

// ---- Rows of the three parts -------------------------------------------------

inline const Vertex& VertexAt(const VertexRows& v, size_t i) { return v[i]; }
inline const Vertex& VertexAt(const std::vector<VertexPtr>& v, size_t i) { return *v[i]; }

inline size_t Rows(const VertexRows& v) { return v.size(); }
inline size_t Rows(const EdgeList& e) { return e.sources.size(); }
inline size_t Rows(const IndexList& s) { return s.size(); }

inline void Reserve(VertexRows& v, size_t n) { v.reserve(n); }
inline void Reserve(std::vector<VertexPtr>& v, size_t n) { v.reserve(n); }
inline void Reserve(EdgeList& e, size_t n)
{
  e.sources.reserve(n);
  e.targets.reserve(n);
  e.ids.reserve(n);
}
inline void Reserve(IndexList& s, size_t n) { s.reserve(n); }

// Room for n rows, growing by half at least so that steps adding rows one
// after another do not copy the part each time.
inline size_t Capacity(const std::vector<VertexPtr>& v) { return v.capacity(); }
inline void Truncate(std::vector<VertexPtr>& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
inline void Move(std::vector<VertexPtr>& to, std::vector<VertexPtr>& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::move(from[i]));
}
inline void Place(std::vector<VertexPtr>& to, size_t at, std::vector<VertexPtr>& from, size_t i) { to[at] = std::move(from[i]); }
inline void Place(EdgeList& to, size_t at, EdgeList& from, size_t i)
{
  to.sources[at] = from.sources[i];
  to.targets[at] = from.targets[i];
  to.ids[at] = std::move(from.ids[i]);
}
inline void Place(IndexList& to, size_t at, IndexList& from, size_t i) { to[at] = from[i]; }

inline size_t Capacity(const VertexRows& v) { return v.capacity(); }
inline size_t Capacity(const EdgeList& e) { return std::min({e.sources.capacity(), e.targets.capacity(), e.ids.capacity()}); }
inline size_t Capacity(const IndexList& s) { return s.capacity(); }

template <class Part>
void ReserveGrow(Part& p, size_t n)
{
  const size_t cap = Capacity(p);
  if (n > cap)
    Reserve(p, std::max(n, cap + cap / 2));
}

inline void SwapRow(VertexRows& a, size_t i, VertexRows& b, size_t j) { std::swap(a[i], b[j]); }
inline void SwapRow(EdgeList& a, size_t i, EdgeList& b, size_t j)
{
  std::swap(a.sources[i], b.sources[j]);
  std::swap(a.targets[i], b.targets[j]);
  std::swap(a.ids[i], b.ids[j]);
}
inline void SwapRow(IndexList& a, size_t i, IndexList& b, size_t j) { std::swap(a[i], b[j]); }

inline void Truncate(VertexRows& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
inline void Truncate(EdgeList& e, size_t n)
{
  e.sources.resize(n);
  e.targets.resize(n);
  e.ids.erase(e.ids.begin() + static_cast<std::ptrdiff_t>(n), e.ids.end());
}
inline void Truncate(IndexList& s, size_t n) { s.resize(n); }

inline size_t RowHeap(const VertexRows& v, size_t i) { return HeapBytes(v[i].id); }
inline size_t RowHeap(const EdgeList& e, size_t i) { return HeapBytes(e.ids[i]); }
inline size_t RowHeap(const IndexList&, size_t) { return 0; }

inline size_t PartBytes(const VertexRows& v) { return ArrayBytes(v); }
inline size_t PartBytes(const EdgeList& e) { return ArrayBytes(e.sources) + ArrayBytes(e.targets) + ArrayBytes(e.ids); }
inline size_t PartBytes(const IndexList& s) { return ArrayBytes(s); }

template <class Part>
size_t HeapOf(const Part& p, size_t from, size_t n)
{
  size_t h = 0;
  for (size_t i = from; i < from + n; ++i)
    h += RowHeap(p, i);
  return h;
}

// Appends row i of from, moved; shift is how far the row moves, which renumbers
// an edge label of the form "E" + its index. Capacity is reserved beforehand,
// so nothing here allocates.
inline void Move(VertexRows& to, VertexRows& from, size_t i, std::ptrdiff_t) { to.push_back(std::move(from[i])); }
inline void Move(IndexList& to, IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
inline void Move(EdgeList& to, EdgeList& from, size_t i, std::ptrdiff_t shift)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  std::string& id = from.ids[i];
  if (shift != 0 && IsSlotLabel(id, i)) {
    const SlotLabel moved(static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift));
    id.assign(moved.text, moved.size);  // fits the inline buffer: no allocation
  }
  to.ids.push_back(std::move(id));
}

// The same, copied, into the graph's own form.
inline void Copy(std::vector<VertexPtr>& to, const VertexRows& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::make_shared<Vertex>(from[i]));
}
inline void Copy(IndexList& to, const IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
inline void Copy(EdgeList& to, const EdgeList& from, size_t i, std::ptrdiff_t shift)
{
  const std::string& id = from.ids[i];
  if (shift != 0 && IsSlotLabel(id, i)) {
    const SlotLabel moved(static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift));
    to.ids.emplace_back(moved.text, moved.size);
  } else {
    to.ids.push_back(id);
  }
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
}

// Appends row i of a graph part or a stored part, as a stored row.
template <class V>
void Take(VertexRows& to, const V& from, size_t i)
{
  to.push_back(VertexAt(from, i));
}
inline void Take(EdgeList& to, const EdgeList& from, size_t i)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  to.ids.push_back(from.ids[i]);
}
inline void Take(IndexList& to, const IndexList& from, size_t i) { to.push_back(from[i]); }

// ---- Comparing two versions of a part ----------------------------------------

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
    return SameDouble(u.x, v.x) && SameDouble(u.y, v.y) && SameText(u.id, v.id);
  }
  static uint64_t Hash(const Vertex& v)
  {
    return Mix(Mix(std::bit_cast<uint64_t>(v.x), std::bit_cast<uint64_t>(v.y)), TextHash(v.id));
  }
  uint64_t HashBefore(size_t i) const { return Hash(VertexAt(a, i)); }
  uint64_t HashAfter(size_t j) const { return Hash(VertexAt(b, j)); }
};

// Edges are the same when their ends are, and their labels are either the
// same text or both "E" + their own index: an edge list rebuilt after a
// removal renumbers its labels, and those need not be kept.
struct EdgePair {
  const EdgeList& a;
  const EdgeList& b;
  size_t Before() const { return a.sources.size(); }
  size_t After() const { return b.sources.size(); }
  bool Same(size_t i, size_t j) const
  {
    if (a.sources[i] != b.sources[j] || a.targets[i] != b.targets[j])
      return false;
    const std::string& x = a.ids[i];
    const std::string& y = b.ids[j];
    if (i == j)
      return SameText(x, y);
    const bool sx = IsSlotLabel(x, i), sy = IsSlotLabel(y, j);
    return sx == sy && (sx || SameText(x, y));
  }
  static uint64_t Hash(const EdgeList& e, size_t i)
  {
    const uint64_t ends = (static_cast<uint64_t>(static_cast<uint32_t>(e.sources[i])) << 32) |
                          static_cast<uint32_t>(e.targets[i]);
    return Mix(ends, IsSlotLabel(e.ids[i], i) ? 0 : TextHash(e.ids[i]));
  }
  uint64_t HashBefore(size_t i) const { return Hash(a, i); }
  uint64_t HashAfter(size_t j) const { return Hash(b, j); }
};

struct SelectionPair {
  const IndexList& a;
  const IndexList& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  bool Same(size_t i, size_t j) const { return a[i] == b[j]; }
  uint64_t HashBefore(size_t i) const { return Mix(0, static_cast<uint32_t>(a[i])); }
  uint64_t HashAfter(size_t j) const { return Mix(0, static_cast<uint32_t>(b[j])); }
};

// The hunks of two versions, with the rows of the version before (keepBefore)
// or after.
template <class Part, class Pair, class B, class F>
Delta<Part> Compare(const Pair& pair, const B& before, const F& after, bool keepBefore)
{
  Delta<Part> d;
  d.hunks = Diff(pair);
  size_t n = 0;
  for (const Hunk& h : d.hunks)
    n += keepBefore ? h.blen : h.flen;
  Reserve(d.rows, n);
  for (const Hunk& h : d.hunks) {
    if (keepBefore)
      for (size_t r = h.bpos; r < size_t{h.bpos} + h.blen; ++r)
        Take(d.rows, before, r);
    else
      for (size_t r = h.fpos; r < size_t{h.fpos} + h.flen; ++r)
        Take(d.rows, after, r);
  }
  return d;
}

// ---- Swapping a step's rows in and out -----------------------------------------

struct Range {
  size_t pos, len;
};
inline Range Side(const Hunk& h, bool after) { return after ? Range{h.fpos, h.flen} : Range{h.bpos, h.blen}; }

// Walks cur, standing on side `after` of d, and emits the other side: the rows
// between hunks from cur (with how far they move), the hunks' rows from d.
template <class Run, class HunkRows>
void Walk(size_t n, const std::vector<Hunk>& hunks, bool after, Run run, HunkRows rows)
{
  size_t c = 0, v = 0;
  std::ptrdiff_t shift = 0;
  for (const Hunk& h : hunks) {
    const Range here = Side(h, after), there = Side(h, !after);
    shift = static_cast<std::ptrdiff_t>(there.pos) - static_cast<std::ptrdiff_t>(here.pos);
    run(c, here.pos, shift);
    rows(here, v, there.len);
    c = here.pos + here.len;
    v += there.len;
    shift = static_cast<std::ptrdiff_t>(there.pos + there.len) - static_cast<std::ptrdiff_t>(c);
  }
  run(c, n, shift);
}

// Moves cur to the other side of d, and d's rows to the side cur left. The
// constructor takes all the memory needed, so that Apply cannot fail: when
// memory runs out, nothing has changed but spare capacity.
template <class Part>
class Swap {
public:
  Swap(Part& curIn, Delta<Part>& dIn, bool afterIn) : cur(curIn), d(dIn), after(afterIn)
  {
    const size_t n = Rows(cur);
    size_t out = 0, heapOut = 0;
    for (size_t k = 0; k < d.hunks.size(); ++k) {
      const Range here = Side(d.hunks[k], after), there = Side(d.hunks[k], !after);
      out += here.len;
      heapOut += HeapOf(cur, here.pos, here.len);
      if (here.len != there.len && !(k + 1 == d.hunks.size() && here.pos + here.len == n))
        inPlace = false;
    }
    const size_t in = Rows(d.rows);
    heapChange = static_cast<std::ptrdiff_t>(HeapOf(d.rows, 0, in)) - static_cast<std::ptrdiff_t>(heapOut);
    if (!inPlace) {
      Reserve(next, n - out + in);
      Reserve(left, out);
    } else if (!d.hunks.empty()) {
      const Range here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
      if (here.len != there.len) {
        Reserve(left, here.len);
        ReserveGrow(cur, here.pos + there.len);
        Reserve(d.rows, in - there.len + here.len);
      }
    }
  }

  std::ptrdiff_t Apply() noexcept
  {
    const size_t n = Rows(cur);
    if (!inPlace) {
      Walk(
          n, d.hunks, after,
          [&](size_t from, size_t to, std::ptrdiff_t shift) {
            for (size_t r = from; r < to; ++r)
              Move(next, cur, r, shift);
          },
          [&](Range here, size_t v, size_t len) {
            for (size_t r = here.pos; r < here.pos + here.len; ++r)
              Move(left, cur, r, 0);
            for (size_t r = v; r < v + len; ++r)
              Move(next, d.rows, r, 0);
          });
      cur = std::move(next);
      d.rows = std::move(left);
      return heapChange;
    }
    // Hunks that keep the row count swap rows in place; a last one that
    // changes it reaches the end of the part.
    if (!d.hunks.empty()) {
      const Range here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
      if (here.len != there.len) {
        const size_t in = Rows(d.rows), v = in - there.len;
        for (size_t r = here.pos; r < n; ++r)
          Move(left, cur, r, 0);
        Truncate(cur, here.pos);
        for (size_t r = v; r < in; ++r)
          Move(cur, d.rows, r, 0);
        Truncate(d.rows, v);
        for (size_t r = 0; r < here.len; ++r)
          Move(d.rows, left, r, 0);
      }
    }
    size_t v = 0;
    for (const Hunk& h : d.hunks) {
      const Range here = Side(h, after), there = Side(h, !after);
      if (here.len == there.len)
        for (size_t r = 0; r < here.len; ++r)
          SwapRow(cur, here.pos + r, d.rows, v + r);
      v += there.len;
    }
    return heapChange;
  }

private:
  Part& cur;
  Delta<Part>& d;
  bool after;
  bool inPlace = true;
  std::ptrdiff_t heapChange = 0;
  Part next, left;
};

// The other side of d, from cur standing on side `after`, in the graph's form.
template <class Out, class Part>
void Materialize(Out& out, const Part& cur, const Delta<Part>& d, bool after)
{
  size_t n = Rows(cur);
  for (const Hunk& h : d.hunks)
    n = n - Side(h, after).len + Side(h, !after).len;
  Reserve(out, n);
  Walk(
      Rows(cur), d.hunks, after,
      [&](size_t from, size_t to, std::ptrdiff_t shift) {
        for (size_t r = from; r < to; ++r)
          Copy(out, cur, r, shift);
      },
      [&](Range, size_t v, size_t len) {
        for (size_t r = v; r < v + len; ++r)
          Copy(out, d.rows, r, 0);
      });
}

// Brings a graph's part that equals cur to the other side of d where it
// stands, when no row moves: only the hunks' rows are copied (beforehand, so
// that Apply cannot fail). Ready() is false when rows move; the part is then
// built anew instead.
template <class GPart, class Part>
class Patch {
public:
  Patch(GPart& gpIn, const Part& cur, const Delta<Part>& dIn, bool afterIn) : gp(gpIn), d(dIn), after(afterIn)
  {
    const size_t n = Rows(cur);
    for (size_t k = 0; k < d.hunks.size(); ++k) {
      const Range here = Side(d.hunks[k], after), there = Side(d.hunks[k], !after);
      if (here.len != there.len && !(k + 1 == d.hunks.size() && here.pos + here.len == n))
        ready = false;
    }
    if (!ready)
      return;
    Reserve(rows, Rows(d.rows));
    for (size_t r = 0; r < Rows(d.rows); ++r)
      Copy(rows, d.rows, r, 0);
    if (!d.hunks.empty()) {
      const Range here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
      ReserveGrow(gp, here.pos + there.len);
    }
  }
  bool Ready() const { return ready; }

  void Apply() noexcept
  {
    size_t v = 0;
    for (const Hunk& h : d.hunks) {
      const Range here = Side(h, after), there = Side(h, !after);
      if (here.len == there.len) {
        for (size_t r = 0; r < here.len; ++r)
          Place(gp, here.pos + r, rows, v + r);
      } else {
        Truncate(gp, here.pos);
        for (size_t r = 0; r < there.len; ++r)
          Move(gp, rows, v + r, 0);
      }
      v += there.len;
    }
  }

private:
  GPart& gp;
  const Delta<Part>& d;
  bool after;
  bool ready = true;
  GPart rows;
};

// The parts of a graph, built before any of them replaces the graph's.
struct ModelState {
  std::vector<VertexPtr> vertices;
  EdgeList edges;
  IndexList selection;

  void Install(Graph& g) noexcept
  {
    g.vertices.vertices.swap(vertices);
    std::swap(g.edges, edges);
    g.selection.swap(selection);
  }
};

}  // namespace history_rows
