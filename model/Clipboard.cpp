// The internal clipboard: copying the selected subgraph and pasting a
// shifted duplicate of it.
#include <algorithm>
#include <new>

#include "base/Errors.h"
#include "model/Graph.h"
#include "model/GraphFrame.h"

namespace {

// Room for `extra` more elements in one step, keeping the doubling growth so
// that many small pastes stay cheap.
template <class T>
void Grow(std::vector<T>& v, size_t extra)
{
  const size_t need = v.size() + extra;
  if (need > v.capacity())
    v.reserve(std::max(need, 2 * v.capacity()));
}

}  // namespace

void Graph::CopySelection()
try {
  // Built aside and put in place at the end: running out of memory midway
  // keeps the clipboard as it was.
  auto vs = std::make_unique<VertexList>();
  auto es = std::make_unique<EdgeList>();
  const int32_t n = vertices.size();
  // Vertex index -> selection position, -1 when not selected.
  IndexList map(static_cast<size_t>(n), -1);
  vs->vertices.reserve(selection.size());
  for (size_t j = 0; j < selection.size(); ++j) {
    const int32_t k = selection[j];
    map[static_cast<size_t>(k)] = static_cast<int32_t>(j);
    VertexPtr copy = vertices.vertices[static_cast<size_t>(k)]->clone();
    const std::string label = copy->label;
    vs->Add(label, std::move(copy));
  }
  auto at = [&](int32_t v) { return v >= 0 && v < n ? map[static_cast<size_t>(v)] : -1; };
  size_t inside = 0;
  for (size_t e = 0; e < edges.sources.size(); ++e)
    inside += at(edges.sources[e]) >= 0 && at(edges.targets[e]) >= 0;
  es->sources.reserve(inside);
  es->targets.reserve(inside);
  es->labels.reserve(inside);
  for (size_t e = 0; e < edges.sources.size(); ++e) {
    const int32_t s = at(edges.sources[e]), t = at(edges.targets[e]);
    if (s >= 0 && t >= 0) {
      es->Add(edges.labels[e], s, t);
      if (const EdgeData* d = edges.Data(static_cast<int32_t>(e)))
        es->EditData(es->size() - 1) = *d;
    }
  }
  clipboardVertices = std::move(vs);
  clipboardEdges = std::move(es);
} catch (const std::bad_alloc&) {
  throw EOutOfMemory();
}

GraphChange Graph::Paste()
{
  if (!clipboardVertices)
    return {};
  const int32_t count = clipboardVertices->size();
  const int32_t base = vertices.size();
  GraphFrame frame(*this);
  const size_t ne = clipboardEdges ? clipboardEdges->sources.size() : 0;
  // The new selection and all room first; what is appended after that is cut
  // off again if memory runs out, and the old selection comes back.
  IndexList pasted;
  try {
    pasted.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
      pasted[static_cast<size_t>(i)] = base + i;
    Grow(vertices.vertices, static_cast<size_t>(count));
    Grow(edges.sources, ne);
    Grow(edges.targets, ne);
    Grow(edges.labels, ne);
    // The offset is read now, at paste time.
    const double offset = static_cast<double>(appearance.vertexSize);
    for (int32_t i = 0; i < count; ++i) {
      VertexPtr copy = clipboardVertices->vertices[static_cast<size_t>(i)]->clone();
      copy->move(offset, offset);
      const std::string label = copy->label;
      vertices.Add(label, std::move(copy));
    }
    for (size_t e = 0; e < ne; ++e) {
      edges.Add(clipboardEdges->labels[e], base + clipboardEdges->sources[e], base + clipboardEdges->targets[e]);
      if (const EdgeData* d = clipboardEdges->Data(static_cast<int32_t>(e)))
        edges.EditData(edges.size() - 1) = *d;
    }
  } catch (const std::bad_alloc&) {
    frame.RollBack();
    throw EOutOfMemory();
  }
  frame.SwapSelection(pasted);
  return frame.Appended();
}
