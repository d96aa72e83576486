// Comparing two versions of a part and swapping a step's rows in and out, the
// same for the three parts (vertices, edges, selection). Only History.cpp
// includes this.
#pragma once

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "editor/HistoryDataRows.h"
#include "editor/HistoryDiff.h"
#include "editor/HistoryEdgeRows.h"
#include "editor/HistoryRowCommon.h"
#include "editor/HistorySelectionRows.h"
#include "editor/HistoryVertexRows.h"
#include "model/Graph.h"

namespace history_rows {

// Room for n rows, growing by half at least so that steps adding rows one
// after another do not copy the part each time.
template <class Part>
void ReserveGrow(Part& p, size_t n)
{
  const size_t cap = Capacity(p);
  if (n > cap)
    Reserve(p, std::max(n, cap + cap / 2));
}

template <class Part>
size_t HeapOf(const Part& p, size_t from, size_t n)
{
  size_t h = 0;
  for (size_t i = from; i < from + n; ++i)
    h += RowHeap(p, i);
  return h;
}

// ---- Comparing two versions of a part ----------------------------------------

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
  EdgeDataRows edgeData;
  GraphData graph;

  void Install(Graph& g) noexcept
  {
    g.edges.data.swap(edgeData);
    graph.SwapWith(g);
    g.vertices.vertices.swap(vertices);
    g.edges.sources.swap(edges.sources);
    g.edges.targets.swap(edges.targets);
    g.edges.labels.swap(edges.labels);
    g.selection.swap(selection);
  }
};

}  // namespace history_rows
