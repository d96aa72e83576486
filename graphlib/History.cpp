// Undo history: one copy of the state, and per step the rows that it changed.
#include "History.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "Errors.h"
#include "Graph.h"
#include "HistoryDiff.h"

namespace {

using TVertexRows = std::vector<TVertex>;

// The rows of one part that a step changed, hunk after hunk: those of the side
// where the history does not stand.
template <class Part>
struct TDelta {
  std::vector<THunk> hunks;
  Part rows;
};

// Heap bytes of a string beyond the object itself (none while it fits inline).
size_t HeapBytes(const std::string& s)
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

uint64_t Mix(uint64_t h, uint64_t v)
{
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

uint64_t TextHash(const std::string& s)
{
  return std::hash<std::string_view>()(std::string_view(s));
}

// Bitwise, so that a restored coordinate is the very value that was saved and a
// NaN read from a file does not count as a change at every step.
bool SameDouble(double a, double b)
{
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Labels are short: an inline loop beats a library call per label.
bool SameText(const std::string& a, const std::string& b)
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
struct TSlotLabel {
  char text[24];
  size_t size;
  explicit TSlotLabel(size_t k)
  {
    text[0] = 'E';
    size = static_cast<size_t>(std::to_chars(text + 1, text + sizeof text, k).ptr - text);
  }
};

// Whether s is "E" + k (edge indices have at most ten digits), read without
// formatting k: this runs for every edge that a step moved.
bool IsSlotLabel(const std::string& s, size_t k)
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

const TVertex& VertexAt(const TVertexRows& v, size_t i) { return v[i]; }
const TVertex& VertexAt(const std::vector<PVertex>& v, size_t i) { return *v[i]; }

size_t Rows(const TVertexRows& v) { return v.size(); }
size_t Rows(const TEdges& e) { return e.sources.size(); }
size_t Rows(const arrint& s) { return s.size(); }

void Reserve(TVertexRows& v, size_t n) { v.reserve(n); }
void Reserve(std::vector<PVertex>& v, size_t n) { v.reserve(n); }
void Reserve(TEdges& e, size_t n)
{
  e.sources.reserve(n);
  e.targets.reserve(n);
  e.ids.reserve(n);
}
void Reserve(arrint& s, size_t n) { s.reserve(n); }

// Room for n rows, growing by half at least so that steps adding rows one
// after another do not copy the part each time.
size_t Capacity(const std::vector<PVertex>& v) { return v.capacity(); }
void Truncate(std::vector<PVertex>& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
void Move(std::vector<PVertex>& to, std::vector<PVertex>& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::move(from[i]));
}
void Place(std::vector<PVertex>& to, size_t at, std::vector<PVertex>& from, size_t i) { to[at] = std::move(from[i]); }
void Place(TEdges& to, size_t at, TEdges& from, size_t i)
{
  to.sources[at] = from.sources[i];
  to.targets[at] = from.targets[i];
  to.ids[at] = std::move(from.ids[i]);
}
void Place(arrint& to, size_t at, arrint& from, size_t i) { to[at] = from[i]; }

size_t Capacity(const TVertexRows& v) { return v.capacity(); }
size_t Capacity(const TEdges& e) { return std::min({e.sources.capacity(), e.targets.capacity(), e.ids.capacity()}); }
size_t Capacity(const arrint& s) { return s.capacity(); }

template <class Part>
void ReserveGrow(Part& p, size_t n)
{
  const size_t cap = Capacity(p);
  if (n > cap)
    Reserve(p, std::max(n, cap + cap / 2));
}

void SwapRow(TVertexRows& a, size_t i, TVertexRows& b, size_t j) { std::swap(a[i], b[j]); }
void SwapRow(TEdges& a, size_t i, TEdges& b, size_t j)
{
  std::swap(a.sources[i], b.sources[j]);
  std::swap(a.targets[i], b.targets[j]);
  std::swap(a.ids[i], b.ids[j]);
}
void SwapRow(arrint& a, size_t i, arrint& b, size_t j) { std::swap(a[i], b[j]); }

void Truncate(TVertexRows& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
void Truncate(TEdges& e, size_t n)
{
  e.sources.resize(n);
  e.targets.resize(n);
  e.ids.erase(e.ids.begin() + static_cast<std::ptrdiff_t>(n), e.ids.end());
}
void Truncate(arrint& s, size_t n) { s.resize(n); }

size_t RowHeap(const TVertexRows& v, size_t i) { return HeapBytes(v[i].id); }
size_t RowHeap(const TEdges& e, size_t i) { return HeapBytes(e.ids[i]); }
size_t RowHeap(const arrint&, size_t) { return 0; }

size_t PartBytes(const TVertexRows& v) { return ArrayBytes(v); }
size_t PartBytes(const TEdges& e) { return ArrayBytes(e.sources) + ArrayBytes(e.targets) + ArrayBytes(e.ids); }
size_t PartBytes(const arrint& s) { return ArrayBytes(s); }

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
void Move(TVertexRows& to, TVertexRows& from, size_t i, std::ptrdiff_t) { to.push_back(std::move(from[i])); }
void Move(arrint& to, arrint& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
void Move(TEdges& to, TEdges& from, size_t i, std::ptrdiff_t shift)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  std::string& id = from.ids[i];
  if (shift != 0 && IsSlotLabel(id, i)) {
    const TSlotLabel moved(static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift));
    id.assign(moved.text, moved.size);  // fits the inline buffer: no allocation
  }
  to.ids.push_back(std::move(id));
}

// The same, copied, into the graph's own form.
void Copy(std::vector<PVertex>& to, const TVertexRows& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::make_shared<TVertex>(from[i]));
}
void Copy(arrint& to, const arrint& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
void Copy(TEdges& to, const TEdges& from, size_t i, std::ptrdiff_t shift)
{
  const std::string& id = from.ids[i];
  if (shift != 0 && IsSlotLabel(id, i)) {
    const TSlotLabel moved(static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift));
    to.ids.emplace_back(moved.text, moved.size);
  } else {
    to.ids.push_back(id);
  }
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
}

// Appends row i of a graph part or a stored part, as a stored row.
template <class V>
void Take(TVertexRows& to, const V& from, size_t i)
{
  to.push_back(VertexAt(from, i));
}
void Take(TEdges& to, const TEdges& from, size_t i)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  to.ids.push_back(from.ids[i]);
}
void Take(arrint& to, const arrint& from, size_t i) { to.push_back(from[i]); }

// ---- Comparing two versions of a part ----------------------------------------

template <class A, class B>
struct TVertexPair {
  const A& a;
  const B& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  bool Same(size_t i, size_t j) const
  {
    const TVertex& u = VertexAt(a, i);
    const TVertex& v = VertexAt(b, j);
    return SameDouble(u.x, v.x) && SameDouble(u.y, v.y) && SameText(u.id, v.id);
  }
  static uint64_t Hash(const TVertex& v)
  {
    return Mix(Mix(std::bit_cast<uint64_t>(v.x), std::bit_cast<uint64_t>(v.y)), TextHash(v.id));
  }
  uint64_t HashBefore(size_t i) const { return Hash(VertexAt(a, i)); }
  uint64_t HashAfter(size_t j) const { return Hash(VertexAt(b, j)); }
};

// Edges are the same when their ends are, and their labels are either the
// same text or both "E" + their own index: an edge list rebuilt after a
// removal renumbers its labels, and those need not be kept.
struct TEdgePair {
  const TEdges& a;
  const TEdges& b;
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
  static uint64_t Hash(const TEdges& e, size_t i)
  {
    const uint64_t ends = (static_cast<uint64_t>(static_cast<uint32_t>(e.sources[i])) << 32) |
                          static_cast<uint32_t>(e.targets[i]);
    return Mix(ends, IsSlotLabel(e.ids[i], i) ? 0 : TextHash(e.ids[i]));
  }
  uint64_t HashBefore(size_t i) const { return Hash(a, i); }
  uint64_t HashAfter(size_t j) const { return Hash(b, j); }
};

struct TSelectionPair {
  const arrint& a;
  const arrint& b;
  size_t Before() const { return a.size(); }
  size_t After() const { return b.size(); }
  bool Same(size_t i, size_t j) const { return a[i] == b[j]; }
  uint64_t HashBefore(size_t i) const { return Mix(0, static_cast<uint32_t>(a[i])); }
  uint64_t HashAfter(size_t j) const { return Mix(0, static_cast<uint32_t>(b[j])); }
};

// The hunks of two versions, with the rows of the version before (keepBefore)
// or after.
template <class Part, class Pair, class B, class F>
TDelta<Part> Compare(const Pair& pair, const B& before, const F& after, bool keepBefore)
{
  TDelta<Part> d;
  d.hunks = Diff(pair);
  size_t n = 0;
  for (const THunk& h : d.hunks)
    n += keepBefore ? h.blen : h.flen;
  Reserve(d.rows, n);
  for (const THunk& h : d.hunks) {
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

struct TRange {
  size_t pos, len;
};
TRange Side(const THunk& h, bool after) { return after ? TRange{h.fpos, h.flen} : TRange{h.bpos, h.blen}; }

// Walks cur, standing on side `after` of d, and emits the other side: the rows
// between hunks from cur (with how far they move), the hunks' rows from d.
template <class Run, class HunkRows>
void Walk(size_t n, const std::vector<THunk>& hunks, bool after, Run run, HunkRows rows)
{
  size_t c = 0, v = 0;
  std::ptrdiff_t shift = 0;
  for (const THunk& h : hunks) {
    const TRange here = Side(h, after), there = Side(h, !after);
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
class TSwap {
public:
  TSwap(Part& curIn, TDelta<Part>& dIn, bool afterIn) : cur(curIn), d(dIn), after(afterIn)
  {
    const size_t n = Rows(cur);
    size_t out = 0, heapOut = 0;
    for (size_t k = 0; k < d.hunks.size(); ++k) {
      const TRange here = Side(d.hunks[k], after), there = Side(d.hunks[k], !after);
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
      const TRange here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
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
          [&](TRange here, size_t v, size_t len) {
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
      const TRange here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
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
    for (const THunk& h : d.hunks) {
      const TRange here = Side(h, after), there = Side(h, !after);
      if (here.len == there.len)
        for (size_t r = 0; r < here.len; ++r)
          SwapRow(cur, here.pos + r, d.rows, v + r);
      v += there.len;
    }
    return heapChange;
  }

private:
  Part& cur;
  TDelta<Part>& d;
  bool after;
  bool inPlace = true;
  std::ptrdiff_t heapChange = 0;
  Part next, left;
};

// The other side of d, from cur standing on side `after`, in the graph's form.
template <class Out, class Part>
void Materialize(Out& out, const Part& cur, const TDelta<Part>& d, bool after)
{
  size_t n = Rows(cur);
  for (const THunk& h : d.hunks)
    n = n - Side(h, after).len + Side(h, !after).len;
  Reserve(out, n);
  Walk(
      Rows(cur), d.hunks, after,
      [&](size_t from, size_t to, std::ptrdiff_t shift) {
        for (size_t r = from; r < to; ++r)
          Copy(out, cur, r, shift);
      },
      [&](TRange, size_t v, size_t len) {
        for (size_t r = v; r < v + len; ++r)
          Copy(out, d.rows, r, 0);
      });
}

// Brings a graph's part that equals cur to the other side of d where it
// stands, when no row moves: only the hunks' rows are copied (beforehand, so
// that Apply cannot fail). Ready() is false when rows move; the part is then
// built anew instead.
template <class GPart, class Part>
class TPatch {
public:
  TPatch(GPart& gpIn, const Part& cur, const TDelta<Part>& dIn, bool afterIn) : gp(gpIn), d(dIn), after(afterIn)
  {
    const size_t n = Rows(cur);
    for (size_t k = 0; k < d.hunks.size(); ++k) {
      const TRange here = Side(d.hunks[k], after), there = Side(d.hunks[k], !after);
      if (here.len != there.len && !(k + 1 == d.hunks.size() && here.pos + here.len == n))
        ready = false;
    }
    if (!ready)
      return;
    Reserve(rows, Rows(d.rows));
    for (size_t r = 0; r < Rows(d.rows); ++r)
      Copy(rows, d.rows, r, 0);
    if (!d.hunks.empty()) {
      const TRange here = Side(d.hunks.back(), after), there = Side(d.hunks.back(), !after);
      ReserveGrow(gp, here.pos + there.len);
    }
  }
  bool Ready() const { return ready; }

  void Apply() noexcept
  {
    size_t v = 0;
    for (const THunk& h : d.hunks) {
      const TRange here = Side(h, after), there = Side(h, !after);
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
  const TDelta<Part>& d;
  bool after;
  bool ready = true;
  GPart rows;
};

// The parts of a graph, built before any of them replaces the graph's.
struct TGraphState {
  std::vector<PVertex> vertices;
  TEdges edges;
  arrint selection;

  void Install(TGraph& g) noexcept
  {
    g.vertices.vertices.swap(vertices);
    std::swap(g.edges, edges);
    g.vertexSelection.swap(selection);
    g.initvertex.reset();
    g.finalvertex.reset();
    g.SelectedEdge = -1;
  }
};

}  // namespace

struct THistory::TSnapshot {
  TVertexRows vertices;
  TEdges edges;
  arrint selection;
  size_t heap = 0;  // label bytes of vertices and edges

  size_t Bytes() const
  {
    return sizeof(TSnapshot) + PartBytes(vertices) + PartBytes(edges) + PartBytes(selection) + heap;
  }
};

struct THistory::TChange {
  TDelta<TVertexRows> vertices;
  TDelta<TEdges> edges;
  TDelta<arrint> selection;

  bool Empty() const { return vertices.hunks.empty() && edges.hunks.empty() && selection.hunks.empty(); }
  size_t Bytes() const
  {
    return ArrayBytes(vertices.hunks) + PartBytes(vertices.rows) + HeapOf(vertices.rows, 0, Rows(vertices.rows)) +
           ArrayBytes(edges.hunks) + PartBytes(edges.rows) + HeapOf(edges.rows, 0, Rows(edges.rows)) +
           ArrayBytes(selection.hunks) + PartBytes(selection.rows);
  }
};

struct THistory::TStep {
  std::unique_ptr<TChange> lead;  // a change made outside any step just before this one
  TChange body;
  size_t bytes = 0;

  void Count()
  {
    bytes = sizeof(TStep) + body.Bytes() + (lead ? sizeof(TChange) + BlockOverhead + lead->Bytes() : 0);
  }
};

namespace {

using TSnapshot = THistory::TSnapshot;

// Made beforehand: with memory gone, even its message could not be.
const EOutOfMemory outOfMemory;
using TChange = THistory::TChange;

std::unique_ptr<TSnapshot> Capture(const TGraph& g)
{
  auto s = std::make_unique<TSnapshot>();
  s->vertices.reserve(g.vertices.vertices.size());
  for (const PVertex& v : g.vertices.vertices) {
    s->vertices.push_back(*v);
    s->heap += HeapBytes(s->vertices.back().id);
  }
  s->edges = g.edges;
  for (const std::string& id : s->edges.ids)
    s->heap += HeapBytes(id);
  s->selection = g.vertexSelection;
  return s;
}

bool SameState(const TSnapshot& s, const TGraph& g)
{
  const std::vector<PVertex>& vs = g.vertices.vertices;
  if (vs.size() != s.vertices.size() || g.edges.sources.size() != s.edges.sources.size() ||
      g.edges.targets.size() != s.edges.targets.size() || g.edges.ids.size() != s.edges.ids.size() ||
      g.vertexSelection != s.selection || g.edges.sources != s.edges.sources || g.edges.targets != s.edges.targets)
    return false;
  for (size_t i = 0; i < vs.size(); ++i)
    if (!SameDouble(vs[i]->x, s.vertices[i].x) || !SameDouble(vs[i]->y, s.vertices[i].y))
      return false;
  for (size_t i = 0; i < vs.size(); ++i)
    if (!SameText(vs[i]->id, s.vertices[i].id))
      return false;
  for (size_t i = 0; i < s.edges.ids.size(); ++i)
    if (!SameText(g.edges.ids[i], s.edges.ids[i]))
      return false;
  return true;
}

// What changed from the state b to the graph, with the graph's rows.
TChange Changes(const TSnapshot& b, const TGraph& g)
{
  const std::vector<PVertex>& vs = g.vertices.vertices;
  TChange c;
  c.vertices = Compare<TVertexRows>(TVertexPair<TVertexRows, std::vector<PVertex>>{b.vertices, vs}, b.vertices, vs, false);
  c.edges = Compare<TEdges>(TEdgePair{b.edges, g.edges}, b.edges, g.edges, false);
  c.selection = Compare<arrint>(TSelectionPair{b.selection, g.vertexSelection}, b.selection, g.vertexSelection, false);
  return c;
}

// What changed from the state a to the state b, with the rows of a.
TChange Changes(const TSnapshot& a, const TSnapshot& b)
{
  TChange c;
  c.vertices = Compare<TVertexRows>(TVertexPair<TVertexRows, TVertexRows>{a.vertices, b.vertices}, a.vertices, b.vertices, true);
  c.edges = Compare<TEdges>(TEdgePair{a.edges, b.edges}, a.edges, b.edges, true);
  c.selection = Compare<arrint>(TSelectionPair{a.selection, b.selection}, a.selection, b.selection, true);
  return c;
}

// Moves s across c, from its side after (or before) to the other; all or nothing.
void Cross(TSnapshot& s, TChange& c, bool after)
{
  TSwap<TVertexRows> vs(s.vertices, c.vertices, after);
  TSwap<TEdges> es(s.edges, c.edges, after);
  TSwap<arrint> sel(s.selection, c.selection, after);
  const std::ptrdiff_t heap = vs.Apply() + es.Apply();
  sel.Apply();
  s.heap = static_cast<size_t>(static_cast<std::ptrdiff_t>(s.heap) + heap);
}

// The graph's parts on the other side of c from s.
TGraphState Across(const TSnapshot& s, const TChange& c, bool after)
{
  TGraphState st;
  Materialize(st.vertices, s.vertices, c.vertices, after);
  Materialize(st.edges, s.edges, c.edges, after);
  Materialize(st.selection, s.selection, c.selection, after);
  return st;
}

}  // namespace

THistory::THistory(size_t maxStepsIn, size_t maxBytesIn) : maxSteps(maxStepsIn), maxBytes(maxBytesIn) {}
THistory::~THistory() = default;
THistory::THistory(THistory&&) noexcept = default;
THistory& THistory::operator=(THistory&&) noexcept = default;

bool THistory::CanRedo() const { return pos < steps.size(); }
size_t THistory::Steps() const { return steps.size(); }

void THistory::Begin(const TGraph& g)
{
  if (open)
    Commit(g);
  open = true;
  pending.reset();
  // Usually the graph is still as the history left it: nothing is copied then.
  if (current && SameState(*current, g))
    return;
  for (;;) {
    try {
      pending = Capture(g);
      return;
    } catch (const std::bad_alloc&) {
      if (DropOldest())
        continue;
      if (current || !steps.empty()) {
        Clear();
        open = true;
        continue;
      }
      // Not even the graph's state fits: this action makes no step.
      open = false;
      return;
    }
  }
}

bool THistory::Commit(const TGraph& g)
{
  if (!open)
    return false;
  open = false;
  std::unique_ptr<TSnapshot> drift = std::move(pending);
  for (;;) {
    try {
      return Record(g, drift);
    } catch (const std::bad_alloc&) {
      // No room for the step: older steps make room, or else the history goes.
      if (!DropOldest()) {
        Clear();
        return false;
      }
    }
  }
}

bool THistory::Record(const TGraph& g, std::unique_ptr<TSnapshot>& drift)
{
  TChange body = Changes(drift ? *drift : *current, g);
  if (body.Empty()) {
    // Nothing to record; without steps, the graph's state is simply the new standpoint.
    if (drift && steps.empty()) {
      current = std::move(drift);
      Recount();
      Trim();
    }
    return false;
  }
  std::unique_ptr<TChange> lead;
  if (drift) {
    if (atBefore) {
      // Back to the state after the step before, which the new lead starts from.
      Cross(*current, *steps[pos].lead, true);
      steps[pos].Count();
      atBefore = false;
      Recount();
    }
    if (pos > 0)
      lead = std::make_unique<TChange>(Changes(*current, *drift));
  }
  steps.reserve(pos + 1);
  Cross(drift ? *drift : *current, body, false);

  // Nothing below allocates.
  if (!drift && atBefore)
    lead = std::move(steps[pos].lead);
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(pos), steps.end());
  if (drift)
    current = std::move(drift);
  steps.push_back(TStep{std::move(lead), std::move(body), 0});
  steps.back().Count();
  pos = steps.size();
  atBefore = false;
  Recount();
  Trim();
  return true;
}

bool THistory::Undo(TGraph& g)
{
  if (open)
    Commit(g);
  if (pos == 0)
    return false;
  try {
    if (atBefore) {
      Cross(*current, *steps[pos].lead, true);
      steps[pos].Count();
      atBefore = false;
      Recount();
    }
    TStep& s = steps[pos - 1];
    Restore(g, s.body, true);
    s.Count();
    --pos;
    atBefore = s.lead != nullptr;
    Recount();
  } catch (const std::bad_alloc&) {
    throw outOfMemory;
  }
  return true;
}

bool THistory::Redo(TGraph& g)
{
  if (open)
    Commit(g);
  if (pos >= steps.size())
    return false;
  try {
    TStep& s = steps[pos];
    if (!atBefore && s.lead) {
      Cross(*current, *s.lead, false);
      atBefore = true;
      s.Count();
      Recount();
    }
    Restore(g, s.body, false);
    s.Count();
    ++pos;
    atBefore = false;
    Recount();
  } catch (const std::bad_alloc&) {
    throw outOfMemory;
  }
  return true;
}

void THistory::Restore(TGraph& g, TChange& c, bool after)
{
  // A graph still as the history left it is patched where the step changed
  // it; else, or when rows move, its parts are built anew.
  if (SameState(*current, g)) {
    TPatch<std::vector<PVertex>, TVertexRows> vs(g.vertices.vertices, current->vertices, c.vertices, after);
    TPatch<TEdges, TEdges> es(g.edges, current->edges, c.edges, after);
    TPatch<arrint, arrint> sel(g.vertexSelection, current->selection, c.selection, after);
    if (vs.Ready() && es.Ready() && sel.Ready()) {
      Cross(*current, c, after);
      vs.Apply();
      es.Apply();
      sel.Apply();
      g.initvertex.reset();
      g.finalvertex.reset();
      g.SelectedEdge = -1;
      return;
    }
  }
  TGraphState st = Across(*current, c, after);
  Cross(*current, c, after);
  st.Install(g);
}

void THistory::Clear()
{
  steps.clear();
  pos = 0;
  atBefore = false;
  bytes = 0;
  current.reset();
  pending.reset();
  open = false;
}

bool THistory::DropOldest()
{
  // The oldest step can go while the one after it is done too: that one's
  // lead then leads from a state that is gone.
  if (pos < 2)
    return false;
  steps.erase(steps.begin());
  steps.front().lead.reset();
  steps.front().Count();
  --pos;
  Recount();
  return true;
}

void THistory::Recount()
{
  size_t total = current ? current->Bytes() : 0;
  for (const TStep& s : steps)
    total += s.bytes;
  bytes = total;
}

void THistory::Trim()
{
  // Oldest first; a single step larger than the whole budget is not kept either.
  while (!steps.empty() && (steps.size() > maxSteps || bytes > maxBytes))
    if (!DropOldest())
      Clear();
  if (steps.empty() && bytes > maxBytes)
    Clear();
}
