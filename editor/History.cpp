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

using VertexRows = std::vector<Vertex>;

// The rows of one part that a step changed, hunk after hunk: those of the side
// where the history does not stand.
template <class Part>
struct Delta {
  std::vector<Hunk> hunks;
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

const Vertex& VertexAt(const VertexRows& v, size_t i) { return v[i]; }
const Vertex& VertexAt(const std::vector<VertexPtr>& v, size_t i) { return *v[i]; }

size_t Rows(const VertexRows& v) { return v.size(); }
size_t Rows(const EdgeList& e) { return e.sources.size(); }
size_t Rows(const IndexList& s) { return s.size(); }

void Reserve(VertexRows& v, size_t n) { v.reserve(n); }
void Reserve(std::vector<VertexPtr>& v, size_t n) { v.reserve(n); }
void Reserve(EdgeList& e, size_t n)
{
  e.sources.reserve(n);
  e.targets.reserve(n);
  e.ids.reserve(n);
}
void Reserve(IndexList& s, size_t n) { s.reserve(n); }

// Room for n rows, growing by half at least so that steps adding rows one
// after another do not copy the part each time.
size_t Capacity(const std::vector<VertexPtr>& v) { return v.capacity(); }
void Truncate(std::vector<VertexPtr>& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
void Move(std::vector<VertexPtr>& to, std::vector<VertexPtr>& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::move(from[i]));
}
void Place(std::vector<VertexPtr>& to, size_t at, std::vector<VertexPtr>& from, size_t i) { to[at] = std::move(from[i]); }
void Place(EdgeList& to, size_t at, EdgeList& from, size_t i)
{
  to.sources[at] = from.sources[i];
  to.targets[at] = from.targets[i];
  to.ids[at] = std::move(from.ids[i]);
}
void Place(IndexList& to, size_t at, IndexList& from, size_t i) { to[at] = from[i]; }

size_t Capacity(const VertexRows& v) { return v.capacity(); }
size_t Capacity(const EdgeList& e) { return std::min({e.sources.capacity(), e.targets.capacity(), e.ids.capacity()}); }
size_t Capacity(const IndexList& s) { return s.capacity(); }

template <class Part>
void ReserveGrow(Part& p, size_t n)
{
  const size_t cap = Capacity(p);
  if (n > cap)
    Reserve(p, std::max(n, cap + cap / 2));
}

void SwapRow(VertexRows& a, size_t i, VertexRows& b, size_t j) { std::swap(a[i], b[j]); }
void SwapRow(EdgeList& a, size_t i, EdgeList& b, size_t j)
{
  std::swap(a.sources[i], b.sources[j]);
  std::swap(a.targets[i], b.targets[j]);
  std::swap(a.ids[i], b.ids[j]);
}
void SwapRow(IndexList& a, size_t i, IndexList& b, size_t j) { std::swap(a[i], b[j]); }

void Truncate(VertexRows& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); }
void Truncate(EdgeList& e, size_t n)
{
  e.sources.resize(n);
  e.targets.resize(n);
  e.ids.erase(e.ids.begin() + static_cast<std::ptrdiff_t>(n), e.ids.end());
}
void Truncate(IndexList& s, size_t n) { s.resize(n); }

size_t RowHeap(const VertexRows& v, size_t i) { return HeapBytes(v[i].id); }
size_t RowHeap(const EdgeList& e, size_t i) { return HeapBytes(e.ids[i]); }
size_t RowHeap(const IndexList&, size_t) { return 0; }

size_t PartBytes(const VertexRows& v) { return ArrayBytes(v); }
size_t PartBytes(const EdgeList& e) { return ArrayBytes(e.sources) + ArrayBytes(e.targets) + ArrayBytes(e.ids); }
size_t PartBytes(const IndexList& s) { return ArrayBytes(s); }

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
void Move(VertexRows& to, VertexRows& from, size_t i, std::ptrdiff_t) { to.push_back(std::move(from[i])); }
void Move(IndexList& to, IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
void Move(EdgeList& to, EdgeList& from, size_t i, std::ptrdiff_t shift)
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
void Copy(std::vector<VertexPtr>& to, const VertexRows& from, size_t i, std::ptrdiff_t)
{
  to.push_back(std::make_shared<Vertex>(from[i]));
}
void Copy(IndexList& to, const IndexList& from, size_t i, std::ptrdiff_t) { to.push_back(from[i]); }
void Copy(EdgeList& to, const EdgeList& from, size_t i, std::ptrdiff_t shift)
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
void Take(EdgeList& to, const EdgeList& from, size_t i)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  to.ids.push_back(from.ids[i]);
}
void Take(IndexList& to, const IndexList& from, size_t i) { to.push_back(from[i]); }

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
Range Side(const Hunk& h, bool after) { return after ? Range{h.fpos, h.flen} : Range{h.bpos, h.blen}; }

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

}  // namespace

struct History::Snapshot {
  VertexRows vertices;
  EdgeList edges;
  IndexList selection;
  size_t heap = 0;  // label bytes of vertices and edges

  size_t Bytes() const
  {
    return sizeof(Snapshot) + PartBytes(vertices) + PartBytes(edges) + PartBytes(selection) + heap;
  }
};

struct History::Change {
  Delta<VertexRows> vertices;
  Delta<EdgeList> edges;
  Delta<IndexList> selection;

  bool Empty() const { return vertices.hunks.empty() && edges.hunks.empty() && selection.hunks.empty(); }
  size_t Bytes() const
  {
    return ArrayBytes(vertices.hunks) + PartBytes(vertices.rows) + HeapOf(vertices.rows, 0, Rows(vertices.rows)) +
           ArrayBytes(edges.hunks) + PartBytes(edges.rows) + HeapOf(edges.rows, 0, Rows(edges.rows)) +
           ArrayBytes(selection.hunks) + PartBytes(selection.rows);
  }
};

struct History::Step {
  std::unique_ptr<Change> lead;  // a change made outside any step just before this one
  Change body;
  size_t bytes = 0;

  void Count()
  {
    bytes = sizeof(Step) + body.Bytes() + (lead ? sizeof(Change) + BlockOverhead + lead->Bytes() : 0);
  }
};

namespace {

using Snapshot = History::Snapshot;

// Made beforehand: with memory gone, even its message could not be.
const EOutOfMemory outOfMemory;
using Change = History::Change;

std::unique_ptr<Snapshot> Capture(const Graph& g)
{
  auto s = std::make_unique<Snapshot>();
  s->vertices.reserve(g.vertices.vertices.size());
  for (const VertexPtr& v : g.vertices.vertices) {
    s->vertices.push_back(*v);
    s->heap += HeapBytes(s->vertices.back().id);
  }
  s->edges = g.edges;
  for (const std::string& id : s->edges.ids)
    s->heap += HeapBytes(id);
  s->selection = g.selection;
  return s;
}

bool SameState(const Snapshot& s, const Graph& g)
{
  const std::vector<VertexPtr>& vs = g.vertices.vertices;
  if (vs.size() != s.vertices.size() || g.edges.sources.size() != s.edges.sources.size() ||
      g.edges.targets.size() != s.edges.targets.size() || g.edges.ids.size() != s.edges.ids.size() ||
      g.selection != s.selection || g.edges.sources != s.edges.sources || g.edges.targets != s.edges.targets)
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
Change Changes(const Snapshot& b, const Graph& g)
{
  const std::vector<VertexPtr>& vs = g.vertices.vertices;
  Change c;
  c.vertices = Compare<VertexRows>(VertexPair<VertexRows, std::vector<VertexPtr>>{b.vertices, vs}, b.vertices, vs, false);
  c.edges = Compare<EdgeList>(EdgePair{b.edges, g.edges}, b.edges, g.edges, false);
  c.selection = Compare<IndexList>(SelectionPair{b.selection, g.selection}, b.selection, g.selection, false);
  return c;
}

// What changed from the state a to the state b, with the rows of a.
Change Changes(const Snapshot& a, const Snapshot& b)
{
  Change c;
  c.vertices = Compare<VertexRows>(VertexPair<VertexRows, VertexRows>{a.vertices, b.vertices}, a.vertices, b.vertices, true);
  c.edges = Compare<EdgeList>(EdgePair{a.edges, b.edges}, a.edges, b.edges, true);
  c.selection = Compare<IndexList>(SelectionPair{a.selection, b.selection}, a.selection, b.selection, true);
  return c;
}

// Moves s across c, from its side after (or before) to the other; all or nothing.
void Cross(Snapshot& s, Change& c, bool after)
{
  Swap<VertexRows> vs(s.vertices, c.vertices, after);
  Swap<EdgeList> es(s.edges, c.edges, after);
  Swap<IndexList> sel(s.selection, c.selection, after);
  const std::ptrdiff_t heap = vs.Apply() + es.Apply();
  sel.Apply();
  s.heap = static_cast<size_t>(static_cast<std::ptrdiff_t>(s.heap) + heap);
}

// The graph's parts on the other side of c from s.
ModelState Across(const Snapshot& s, const Change& c, bool after)
{
  ModelState st;
  Materialize(st.vertices, s.vertices, c.vertices, after);
  Materialize(st.edges, s.edges, c.edges, after);
  Materialize(st.selection, s.selection, c.selection, after);
  return st;
}

}  // namespace

History::History(size_t maxStepsIn, size_t maxBytesIn) : maxSteps(maxStepsIn), maxBytes(maxBytesIn) {}
History::~History() = default;
History::History(History&&) noexcept = default;
History& History::operator=(History&&) noexcept = default;

bool History::CanRedo() const { return pos < steps.size(); }
size_t History::Steps() const { return steps.size(); }

void History::Begin(const Graph& g)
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

bool History::Commit(const Graph& g)
{
  if (!open)
    return false;
  open = false;
  std::unique_ptr<Snapshot> drift = std::move(pending);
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

bool History::Record(const Graph& g, std::unique_ptr<Snapshot>& drift)
{
  Change body = Changes(drift ? *drift : *current, g);
  if (body.Empty()) {
    // Nothing to record; without steps, the graph's state is simply the new standpoint.
    if (drift && steps.empty()) {
      current = std::move(drift);
      Recount();
      Trim();
    }
    return false;
  }
  std::unique_ptr<Change> lead;
  if (drift) {
    if (atBefore) {
      // Back to the state after the step before, which the new lead starts from.
      Cross(*current, *steps[pos].lead, true);
      steps[pos].Count();
      atBefore = false;
      Recount();
    }
    if (pos > 0)
      lead = std::make_unique<Change>(Changes(*current, *drift));
  }
  steps.reserve(pos + 1);
  Cross(drift ? *drift : *current, body, false);

  // Nothing below allocates.
  if (!drift && atBefore)
    lead = std::move(steps[pos].lead);
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(pos), steps.end());
  if (drift)
    current = std::move(drift);
  steps.push_back(Step{std::move(lead), std::move(body), 0});
  steps.back().Count();
  pos = steps.size();
  atBefore = false;
  Recount();
  Trim();
  return true;
}

bool History::Undo(Graph& g)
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
    Step& s = steps[pos - 1];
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

bool History::Redo(Graph& g)
{
  if (open)
    Commit(g);
  if (pos >= steps.size())
    return false;
  try {
    Step& s = steps[pos];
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

void History::Restore(Graph& g, Change& c, bool after)
{
  // A graph still as the history left it is patched where the step changed
  // it; else, or when rows move, its parts are built anew.
  if (SameState(*current, g)) {
    Patch<std::vector<VertexPtr>, VertexRows> vs(g.vertices.vertices, current->vertices, c.vertices, after);
    Patch<EdgeList, EdgeList> es(g.edges, current->edges, c.edges, after);
    Patch<IndexList, IndexList> sel(g.selection, current->selection, c.selection, after);
    if (vs.Ready() && es.Ready() && sel.Ready()) {
      Cross(*current, c, after);
      vs.Apply();
      es.Apply();
      sel.Apply();
      return;
    }
  }
  ModelState st = Across(*current, c, after);
  Cross(*current, c, after);
  st.Install(g);
}

void History::Clear()
{
  steps.clear();
  pos = 0;
  atBefore = false;
  bytes = 0;
  current.reset();
  pending.reset();
  open = false;
}

bool History::DropOldest()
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

void History::Recount()
{
  size_t total = current ? current->Bytes() : 0;
  for (const Step& s : steps)
    total += s.bytes;
  bytes = total;
}

void History::Trim()
{
  // Oldest first; a single step larger than the whole budget is not kept either.
  while (!steps.empty() && (steps.size() > maxSteps || bytes > maxBytes))
    if (!DropOldest())
      Clear();
  if (steps.empty() && bytes > maxBytes)
    Clear();
}
