/*
 * Estimates the bytes a planned growth needs and compares them with the available memory, only
 * reading the graph, so a refusal leaves it unchanged.
 */
#include "model/Room.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "base/Errors.h"
#include "base/SysInfo.h"
#include "model/Graph.h"

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// New bytes for a list of elements of the given size that gets extra more.
template <class T>
uint64_t GrowthBytes(const std::vector<T>& v, uint64_t extra, uint64_t elementBytes)
{
  const uint64_t need = v.size() + extra;
  // A reallocation counts the whole new block, since the old one lives on while elements move: 100
  // elements at capacity 100 plus one more count as 150.
  return need <= v.capacity() ? 0 : std::max<uint64_t>(need, v.capacity() + v.capacity() / 2) * elementBytes;
}

}  // namespace

void CheckRoom(const Graph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes)
{
  // Subtracting from the limit keeps the test itself from overflowing, as adding a huge request to
  // the size could.
  if (newVertices > kMaxCount - g.vertices.size() || newEdges > kMaxCount - g.edges.size())
    throw EOutOfMemory();
  const uint64_t nv = static_cast<uint64_t>(std::max<int64_t>(newVertices, 0));
  const uint64_t ne = static_cast<uint64_t>(std::max<int64_t>(newEdges, 0));
  uint64_t bytes = extraBytes;
  // GrowthBytes already covers the list slot, so its size is taken out of kVertexBytes.
  if (nv > 0)
    bytes += GrowthBytes(g.vertices.vertices, nv, sizeof(VertexPtr)) + nv * (kVertexBytes - sizeof(VertexPtr)) +
             nv * (kVertexPaintBytes + (g.appearance.showVertexLabels ? kVertexLabelBytes : 0)) +
             (static_cast<uint64_t>(g.vertices.size()) + nv) * kVertexHistoryBytes;
  // The spare capacity of labels stands in for that of the sources and targets too.
  if (ne > 0)
    bytes += GrowthBytes(g.edges.labels, ne, kEdgeBytes) +
             ne * (kEdgePaintBytes + (g.appearance.showEdgeLabels ? kEdgeLabelBytes : 0)) +
             (static_cast<uint64_t>(g.edges.size()) + ne) * kEdgeHistoryBytes;
  uint64_t available = 0;
  try {
    available = AvailableMemory();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();  // not even room to ask
  }
  if (bytes > available)
    throw EOutOfMemory();
}
