#include "Family.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Image.h"
#include "SysInfo.h"

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// Capacity a list grows to when it must hold need elements: amortised growth,
// so that many small families on a large graph do not copy it every time.
size_t Grown(size_t capacity, size_t need)
{
  return need <= capacity ? capacity : std::max(need, capacity + capacity / 2);
}

template <class T>
void Grow(std::vector<T>& v, size_t extra)
{
  v.reserve(Grown(v.capacity(), v.size() + extra));
}

// New bytes for a list of elements of the given size that gets extra more.
template <class T>
uint64_t GrowthBytes(const std::vector<T>& v, uint64_t extra, uint64_t elementBytes)
{
  const uint64_t need = v.size() + extra;
  return need <= v.capacity() ? 0 : std::max<uint64_t>(need, v.capacity() + v.capacity() / 2) * elementBytes;
}

}  // namespace

void CheckRoom(const TGraph& g, int64_t newVertices, int64_t newEdges, uint64_t extraBytes)
{
  if (newVertices > kMaxCount - g.vertices.size() || newEdges > kMaxCount - g.edges.size())
    throw EOutOfMemory();
  const uint64_t nv = static_cast<uint64_t>(std::max<int64_t>(newVertices, 0));
  const uint64_t ne = static_cast<uint64_t>(std::max<int64_t>(newEdges, 0));
  const uint64_t bytes = GrowthBytes(g.vertices.vertices, nv, sizeof(PVertex)) + nv * (kVertexBytes - sizeof(PVertex)) +
                         GrowthBytes(g.edges.ids, ne, kEdgeBytes) + extraBytes;
  if (bytes > AvailableMemory())
    throw EOutOfMemory();
}

TFamily::TFamily(TGraph& graph, int64_t newVertices, int64_t newEdges, uint64_t extraBytes) : g(graph)
{
  if (newVertices < 0)
    throw ERangeError();
  CheckRoom(g, newVertices, newEdges, extraBytes);
  vertexCount = static_cast<size_t>(newVertices);
  edgeCount = static_cast<size_t>(std::max<int64_t>(newEdges, 0));
  if (g.Image) {
    cx = static_cast<double>(g.Image->Width) / 2;
    cy = static_cast<double>(g.Image->Height) / 2;
  }
  b = g.vertices.size();
}

void TFamily::Begin()
{
  // Room first, so that a refusal here changes nothing that anyone sees.
  Grow(g.vertices.vertices, vertexCount);
  Grow(g.edges.sources, edgeCount);
  Grow(g.edges.targets, edgeCount);
  Grow(g.edges.ids, edgeCount);
  arrint selection(vertexCount);
  g.vertexSelection.swap(selection);
  begun = true;
}
