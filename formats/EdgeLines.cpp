/*
 * Gathers vertices by name and edges as index pairs while a reader goes through its lines, then
 * builds the graph at the end. The edges wait because their ends may be renumbered: Result sorts
 * the vertices when every name was a whole number. It moves the data out, so it is called once,
 * last.
 */
#include "formats/EdgeLines.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

bool IsIndex(std::string_view s, uint64_t& v)
{
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

int32_t NamedEdges::Vertex(std::string_view name)
{
  uint64_t unused = 0;
  // One name that is no number, or exceeds 64 bits, turns numeric order off for good.
  numbers = numbers && IsIndex(name, unused);
  return b.NewVertex(std::string(name));
}

void NamedEdges::Edge(std::string_view u, std::string_view v, ImportedEdge extra)
{
  // A statement of its own, so that u is numbered before v.
  const int32_t a = Vertex(u);
  pairs.emplace_back(a, Vertex(v));
  if (!extra.empty()) {
    extras.resize(pairs.size());
    extras.back() = std::move(extra);
  }
}

Imported NamedEdges::Result(bool byNumber)
{
  Imported& r = b.Partial();
  if (!byNumber || !numbers) {
    for (size_t k = 0; k < pairs.size(); ++k)
      b.Edge(pairs[k].first, pairs[k].second, k < extras.size() ? std::move(extras[k]) : ImportedEdge{});
    return std::move(b.Result());
  }
  std::vector<uint64_t> value(r.vertices.size());
  for (size_t i = 0; i < value.size(); ++i)
    IsIndex(r.vertices[i].label, value[i]);
  std::vector<int32_t> order(r.vertices.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t c) { return value[size_t(a)] < value[size_t(c)]; });
  // The inverse of order: labels 10, 2, 7 give order 1, 2, 0 and place 2, 0, 1, so edge 0-1
  // becomes 2-0.
  std::vector<int32_t> place(order.size());
  ImportBuilder sorted;
  for (size_t k = 0; k < order.size(); ++k) {
    place[size_t(order[k])] = static_cast<int32_t>(k);
    sorted.NewVertex(r.vertices[size_t(order[k])].label);
  }
  for (size_t k = 0; k < pairs.size(); ++k)
    sorted.Edge(place[size_t(pairs[k].first)], place[size_t(pairs[k].second)],
                k < extras.size() ? std::move(extras[k]) : ImportedEdge{});
  return std::move(sorted.Result());
}
