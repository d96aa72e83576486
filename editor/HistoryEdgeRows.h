// The edge rows, whose labels of the form "E" + index follow the edge's index.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/HistoryRowCommon.h"
#include "model/Graph.h"

namespace history_rows {

// The edges as a step stores them: ends and labels. Their data is a part of
// its own (HistoryDataRows.h), so that a step that changed none pays nothing.
struct EdgeRows {
  std::vector<int32_t> sources;
  std::vector<int32_t> targets;
  std::vector<Label> labels;
};

// The stored rows and the graph's edge list alike; the list's data is left alone.
template <class E>
concept EdgeRowsLike = requires(E e)
{
  e.sources;
  e.targets;
  e.labels;
};

template <EdgeRowsLike E>
size_t Rows(const E& e)
{
  return e.sources.size();
}
template <EdgeRowsLike E>
void Reserve(E& e, size_t n)
{
  e.sources.reserve(n);
  e.targets.reserve(n);
  e.labels.reserve(n);
}
template <EdgeRowsLike E, EdgeRowsLike F>
void Place(E& to, size_t at, F& from, size_t i)
{
  to.sources[at] = from.sources[i];
  to.targets[at] = from.targets[i];
  to.labels[at] = std::move(from.labels[i]);
}
template <EdgeRowsLike E>
size_t Capacity(const E& e)
{
  return std::min({e.sources.capacity(), e.targets.capacity(), e.labels.capacity()});
}
template <EdgeRowsLike E>
void SwapRow(E& a, size_t i, E& b, size_t j)
{
  std::swap(a.sources[i], b.sources[j]);
  std::swap(a.targets[i], b.targets[j]);
  std::swap(a.labels[i], b.labels[j]);
}
template <EdgeRowsLike E>
void Truncate(E& e, size_t n)
{
  e.sources.resize(n);
  e.targets.resize(n);
  e.labels.erase(e.labels.begin() + static_cast<std::ptrdiff_t>(n), e.labels.end());
}
template <EdgeRowsLike E>
size_t RowHeap(const E& e, size_t i)
{
  return HeapBytes(e.labels[i]);
}
template <EdgeRowsLike E>
size_t PartBytes(const E& e)
{
  return ArrayBytes(e.sources) + ArrayBytes(e.targets) + ArrayBytes(e.labels);
}

// Moving or copying an edge renumbers a label of the form "E" + its index.
template <EdgeRowsLike E, EdgeRowsLike F>
void Move(E& to, F& from, size_t i, std::ptrdiff_t shift)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  Label& label = from.labels[i];
  if (shift != 0 && label.Is('E', i))
    label = Label::Numbered('E', static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift));
  to.labels.push_back(std::move(label));
}
template <EdgeRowsLike E, EdgeRowsLike F>
void Copy(E& to, const F& from, size_t i, std::ptrdiff_t shift)
{
  const Label& label = from.labels[i];
  if (shift != 0 && label.Is('E', i))
    to.labels.push_back(Label::Numbered('E', static_cast<size_t>(static_cast<std::ptrdiff_t>(i) + shift)));
  else
    to.labels.push_back(label);
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
}
template <EdgeRowsLike F>
void Take(EdgeRows& to, const F& from, size_t i)
{
  to.sources.push_back(from.sources[i]);
  to.targets.push_back(from.targets[i]);
  to.labels.push_back(from.labels[i]);
}

// Edges are the same when their ends are, and their labels are either the
// same text or both "E" + their own index: an edge list rebuilt after a
// removal renumbers its labels, and those need not be kept.
template <EdgeRowsLike A, EdgeRowsLike B>
struct EdgePair {
  const A& a;
  const B& b;
  size_t Before() const { return a.sources.size(); }
  size_t After() const { return b.sources.size(); }
  bool Same(size_t i, size_t j) const
  {
    if (a.sources[i] != b.sources[j] || a.targets[i] != b.targets[j])
      return false;
    const Label& x = a.labels[i];
    const Label& y = b.labels[j];
    if (i == j)
      return x == y;
    const bool sx = x.Is('E', i), sy = y.Is('E', j);
    return sx == sy && (sx || x == y);
  }
  template <EdgeRowsLike E>
  static uint64_t Hash(const E& e, size_t i)
  {
    const uint64_t ends =
        (static_cast<uint64_t>(static_cast<uint32_t>(e.sources[i])) << 32) | static_cast<uint32_t>(e.targets[i]);
    return Mix(ends, e.labels[i].Is('E', i) ? 0 : TextHash(e.labels[i]));
  }
  uint64_t HashBefore(size_t i) const { return Hash(a, i); }
  uint64_t HashAfter(size_t j) const { return Hash(b, j); }
};

}  // namespace history_rows
