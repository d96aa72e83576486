// Clique, stable set and complement of the selected vertices.
//
// Every pair of selection positions goes through the rules of AddEdge and
// RemoveEdge: ends located by position, the ordered (lo, hi) comparison,
// labels from the edge count, removal by moving the last edge. Positions do
// not change during one transform, so each is resolved once, and the stored
// pairs that matter are held in bit sets instead of being scanned for.
// Everything a transform needs is allocated before its first change, so
// running out of memory (EOutOfMemory) leaves the graph as it was; a cancel
// (ECancelled) is seen only where the graph is still as it was, or is rolled
// back as a failed family is.
#include <algorithm>
#include <charconv>
#include <new>
#include <numeric>
#include <queue>
#include <vector>

#include "base/Errors.h"
#include "model/Graph.h"
#include "model/GraphFrame.h"
#include "model/PairSet.h"
#include "model/PositionIndex.h"

namespace {

// One bit per unordered pair of the numbers 0 .. m-1.
class PairBits {
public:
  explicit PairBits(int32_t count) : m(static_cast<uint64_t>(count))
  {
    const uint64_t pairs = m * (m > 0 ? m - 1 : 0) / 2;
    bits.assign(static_cast<size_t>((pairs + 63) / 64), 0);
  }
  bool test(int32_t p, int32_t q) const
  {
    const uint64_t i = index(p, q);
    return (bits[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1;
  }
  void set(int32_t p, int32_t q)
  {
    const uint64_t i = index(p, q);
    bits[static_cast<size_t>(i >> 6)] |= uint64_t{1} << (i & 63);
  }

private:
  uint64_t m;
  std::vector<uint64_t> bits;
  uint64_t index(int32_t p, int32_t q) const
  {
    uint64_t a = static_cast<uint64_t>(std::min(p, q)), b = static_cast<uint64_t>(std::max(p, q));
    return a * (2 * m - a - 1) / 2 + (b - a - 1);
  }
};

// The selection resolved by position: the vertex each position stands for in
// AddEdge and RemoveEdge, and a dense number for each distinct such vertex.
struct ResolvedSelection {
  std::vector<int32_t> vertex;  // per selection position
  std::vector<int32_t> local;   // per vertex index: dense number, or -1
  int32_t count = 0;            // distinct resolved vertices

  ResolvedSelection(const IndexList& selection, int32_t n, PositionResolver& resolver)
      : vertex(selection.size()), local(static_cast<size_t>(n), -1)
  {
    for (size_t i = 0; i < selection.size(); ++i) {
      const int32_t a = resolver.Resolve(selection[i]);
      vertex[i] = a;
      if (local[static_cast<size_t>(a)] < 0)
        local[static_cast<size_t>(a)] = count++;
    }
  }
  int32_t Local(int32_t v) const
  {
    return v >= 0 && static_cast<size_t>(v) < local.size() ? local[static_cast<size_t>(v)] : -1;
  }
};

// Marks every stored (lo, hi) edge, lo < hi, between resolved vertices: the
// pairs that AddEdge would refuse as existing.
void MarkStored(const EdgeList& edges, const ResolvedSelection& rs, PairBits& present)
{
  for (size_t e = 0; e < edges.sources.size(); ++e) {
    const int32_t s = edges.sources[e], t = edges.targets[e];
    if (s < t) {
      const int32_t p = rs.Local(s), q = rs.Local(t);
      if (p >= 0 && q >= 0)
        present.set(p, q);
    }
  }
}

// Pairs of k selection positions: the work of one pass of AddPairs.
int64_t PairCount(size_t k) { return static_cast<int64_t>(k) * (static_cast<int64_t>(k) - 1) / 2; }

// The pair loop of MakeClique and step 3 of Complement: AddEdge for every pair
// in pair order, unless skip(i, j) says the pair is left out. New edges are
// (lo, hi), labelled "E" + edge count. A first pass counts them so that the
// edge arrays grow once. Returns the count; the counter steps a row of pairs
// at a time, two passes of PairCount.
template <class Skip>
size_t AddPairs(EdgeList& edges, const ResolvedSelection& rs, const PairBits& stored, ProgressCounter& counter,
                Skip skip)
{
  const size_t k = rs.vertex.size();
  auto pass = [&](auto&& add) {
    PairBits present = stored;
    for (size_t i = 0; i + 1 < k; ++i) {
      counter.Step(static_cast<int64_t>(k - i - 1));
      const int32_t a = rs.vertex[i];
      const int32_t p = rs.local[static_cast<size_t>(a)];
      for (size_t j = i + 1; j < k; ++j) {
        const int32_t b = rs.vertex[j];
        if (a == b || skip(i, j))
          continue;
        const int32_t q = rs.local[static_cast<size_t>(b)];
        if (present.test(p, q))
          continue;
        present.set(p, q);
        add(std::min(a, b), std::max(a, b));
      }
    }
  };
  size_t count = 0;
  pass([&](int32_t, int32_t) { ++count; });
  const size_t n = edges.sources.size() + count;
  edges.sources.reserve(n);
  edges.targets.reserve(n);
  edges.labels.reserve(n);
  pass([&](int32_t lo, int32_t hi) {
    edges.labels.push_back(Label::Numbered('E', edges.labels.size()));
    edges.sources.push_back(lo);
    edges.targets.push_back(hi);
  });
  return count;
}

}  // namespace

GraphChange Graph::MakeClique(Progress* progress)
try {
  if (selection.size() < 2)
    return {};
  PositionResolver resolver(vertices);
  const ResolvedSelection rs(selection, vertices.size(), resolver);
  PairBits present(rs.count);
  MarkStored(edges, rs, present);
  ProgressCounter counter(progress, 2 * PairCount(selection.size()));
  // The second pass appends: a cancel there cuts the new edges off again.
  GraphFrame frame(*this);
  GraphChange change;
  try {
    const auto none = [](size_t, size_t) { return false; };
    change.edgesAdded = static_cast<int64_t>(AddPairs(edges, rs, present, counter, none));
    counter.Finish();
  } catch (...) {
    frame.RollBack();
    throw;
  }
  return change;
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

GraphChange Graph::MakeStable(Progress* progress)
try {
  if (selection.size() < 2)
    return {};
  PositionResolver resolver(vertices);
  const ResolvedSelection rs(selection, vertices.size(), resolver);
  const int64_t m = rs.count;

  // Worked out on copies of the ends, with the edge each slot holds, and
  // only then applied: a cancel midway leaves the list as it was.
  std::vector<int32_t> sources = edges.sources, targets = edges.targets;
  std::vector<int32_t> from(sources.size());
  std::iota(from.begin(), from.end(), 0);

  // RemoveEdge acts only on the first visit of a pair of resolved vertices
  // (later visits find nothing left), so the pairs are taken in the order of
  // their first visit: by the dense numbers, which follow first occurrence.
  auto rank = [&](size_t e) -> int64_t {
    const int32_t s = sources[e], t = targets[e];
    if (s >= t)
      return -1;
    const int32_t p = rs.Local(s), q = rs.Local(t);
    if (p < 0 || q < 0)
      return -1;
    return int64_t{std::min(p, q)} * m + std::max(p, q);
  };
  using Item = std::pair<int64_t, int32_t>;  // (rank, slot)
  std::vector<Item> items;
  // Each edge is ranked once, and each ranked one taken from the queue at least once.
  ProgressCounter counter(progress, 2 * static_cast<int64_t>(sources.size()));
  for (size_t e = 0; e < sources.size(); ++e) {
    counter.Step();
    if (const int64_t r = rank(e); r >= 0)
      items.emplace_back(r, static_cast<int32_t>(e));
  }
  counter.Step(static_cast<int64_t>(sources.size() - items.size()));  // unranked: never queued
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue(std::greater<Item>(), std::move(items));

  auto popLast = [&] {
    sources.pop_back();
    targets.pop_back();
    from.pop_back();
  };
  // RemoveEdge scans upward from slot 0; for one pair that means: at each of
  // its slots, lowest first, the last edge moves in, and is removed again
  // while it belongs to the pair too. Entries of slots that have been
  // vacated or refilled since are stale and skipped.
  while (!queue.empty()) {
    counter.Step();
    const auto [r, slot] = queue.top();
    queue.pop();
    const size_t i = static_cast<size_t>(slot);
    if (i >= sources.size() || rank(i) != r)
      continue;
    const int32_t lo = sources[i], hi = targets[i];
    for (;;) {
      const size_t last = sources.size() - 1;
      if (last == i) {
        popLast();
        break;
      }
      if (sources[last] == lo && targets[last] == hi) {
        popLast();
        continue;
      }
      sources[i] = sources[last];
      targets[i] = targets[last];
      from[i] = from[last];
      popLast();
      if (const int64_t moved = rank(i); moved >= 0)
        queue.emplace(moved, slot);
      break;
    }
  }
  counter.Finish();

  // A slot only ever takes an edge from a slot above it (from[i] >= i, each
  // edge once), so the labels can follow in place, upward; nothing here throws.
  GraphChange change;
  change.edgesRemoved = static_cast<int64_t>(edges.labels.size() - from.size());
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i] != static_cast<int32_t>(i))
      edges.labels[i] = std::move(edges.labels[static_cast<size_t>(from[i])]);
  for (size_t i = 0; i < from.size() && i < edges.data.size(); ++i)
    if (from[i] != static_cast<int32_t>(i))
      edges.MoveData(static_cast<size_t>(from[i]), i);
  edges.sources.swap(sources);
  edges.targets.swap(targets);
  edges.Truncate(from.size());
  return change;
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

GraphChange Graph::Complement(Progress* progress)
try {
  const int32_t n = vertices.size();
  const size_t k = selection.size();
  ProgressCounter counter(progress, static_cast<int64_t>(edges.sources.size()) + 2 * PairCount(k));
  std::vector<int32_t> position(static_cast<size_t>(n), -1);
  for (size_t i = 0; i < k; ++i)
    position[static_cast<size_t>(selection[i])] = static_cast<int32_t>(i);

  // The new list is built beside the old one and swapped in at the end, so
  // running out of memory midway leaves the edges as they were.
  const EdgeList& old = edges;
  EdgeList fresh;
  PositionResolver resolver(vertices);
  PairBits joined(static_cast<int32_t>(k));  // by selection positions
  PairSet stored(n, static_cast<int64_t>(old.sources.size()));
  for (size_t e = 0; e < old.sources.size(); ++e) {
    counter.Step();
    if (!old.EndsAreVertices(e, n))
      continue;  // names no vertex: nothing to rebuild it from
    const int32_t s = old.sources[e], t = old.targets[e];
    const int32_t ps = position[static_cast<size_t>(s)], pt = position[static_cast<size_t>(t)];
    if (s != t && ps >= 0 && pt >= 0) {
      joined.set(ps, pt);
      continue;
    }
    const int32_t a = resolver.Resolve(s), b = resolver.Resolve(t);
    if (a == b)
      continue;
    const int32_t lo = std::min(a, b), hi = std::max(a, b);
    if (stored.Insert(lo, hi))
      fresh.Add(std::string(), lo, hi);
  }
  GraphChange change;
  if (k >= 2) {
    const ResolvedSelection rs(selection, n, resolver);
    PairBits present(rs.count);
    MarkStored(fresh, rs, present);
    change.edgesAdded = static_cast<int64_t>(AddPairs(fresh, rs, present, counter, [&](size_t i, size_t j) {
      return joined.test(static_cast<int32_t>(i), static_cast<int32_t>(j));
    }));
  }
  counter.Finish();
  // Removed: the pairs inside the selection, and the loops, repeats and
  // dangling edges that the rebuilt list leaves out.
  change.edgesRemoved = static_cast<int64_t>(old.sources.size()) + change.edgesAdded - fresh.size();
  edges = std::move(fresh);
  return change;
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}
