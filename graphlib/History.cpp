// Undo history: shared immutable states, compared before they are copied.
#include "History.h"

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "Graph.h"

namespace {

// Heap bytes of a string beyond the object itself (none while it fits inline).
size_t HeapBytes(const std::string& s)
{
  static const size_t inlineCapacity = std::string().capacity();
  return s.capacity() > inlineCapacity ? s.capacity() + 1 : 0;
}

// Allocation overhead of a shared part: the control block and the allocator's header.
constexpr size_t PartOverhead = 64;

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

bool SameTexts(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size() != b[i].size())
      return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameText(a[i], b[i]))
      return false;
  return true;
}

bool SameVertices(const std::vector<PVertex>& g, const std::vector<TVertex>& s)
{
  if (g.size() != s.size())
    return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const TVertex& a = *g[i];
    if (!SameDouble(a.x, s[i].x) || !SameDouble(a.y, s[i].y))
      return false;
  }
  for (size_t i = 0; i < s.size(); ++i)
    if (!SameText(g[i]->id, s[i].id))
      return false;
  return true;
}

bool SameEdges(const TEdges& g, const TEdges& s)
{
  return g.sources.size() == s.sources.size() && g.targets.size() == s.targets.size() &&
         g.ids.size() == s.ids.size() && g.sources == s.sources && g.targets == s.targets &&
         SameTexts(g.ids, s.ids);
}

THistory::VertexPart CopyVertices(const std::vector<PVertex>& g)
{
  auto p = std::make_shared<THistory::Part<std::vector<TVertex>>>();
  p->value.reserve(g.size());
  size_t b = PartOverhead + g.size() * sizeof(TVertex);
  for (const PVertex& v : g) {
    p->value.push_back(*v);
    b += HeapBytes(v->id);
  }
  p->bytes = b;
  return p;
}

THistory::EdgePart CopyEdges(const TEdges& g)
{
  auto p = std::make_shared<THistory::Part<TEdges>>();
  p->value = g;
  const TEdges& e = p->value;
  size_t b = PartOverhead + e.sources.capacity() * sizeof(int32_t) +
             e.targets.capacity() * sizeof(int32_t) + e.ids.capacity() * sizeof(std::string);
  for (const std::string& s : e.ids)
    b += HeapBytes(s);
  p->bytes = b;
  return p;
}

THistory::SelectionPart CopySelection(const arrint& g)
{
  auto p = std::make_shared<THistory::Part<arrint>>();
  p->value = g;
  p->bytes = PartOverhead + p->value.capacity() * sizeof(int32_t);
  return p;
}

// The graph's state, sharing every part that equals the part of base.
// changed tells whether any part had to be copied.
THistory::PState Capture(const TGraph& g, const THistory::PState& base, bool& changed)
{
  auto s = std::make_shared<THistory::State>();
  changed = false;
  if (base && SameVertices(g.vertices.vertices, base->vertices->value)) {
    s->vertices = base->vertices;
  } else {
    s->vertices = CopyVertices(g.vertices.vertices);
    changed = true;
  }
  if (base && SameEdges(g.edges, base->edges->value)) {
    s->edges = base->edges;
  } else {
    s->edges = CopyEdges(g.edges);
    changed = true;
  }
  if (base && g.vertexSelection == base->selection->value) {
    s->selection = base->selection;
  } else {
    s->selection = CopySelection(g.vertexSelection);
    changed = true;
  }
  if (!changed && base)
    return base;
  return s;
}

}  // namespace

THistory::THistory(size_t maxStepsIn, size_t maxBytesIn) : maxSteps(maxStepsIn), maxBytes(maxBytesIn) {}

void THistory::Begin(const TGraph& g)
{
  if (pending)
    Commit(g);
  bool changed = false;
  // Usually the graph is still as the last step left it: nothing is copied then.
  pending = Capture(g, current, changed);
  current = pending;
}

bool THistory::Commit(const TGraph& g)
{
  if (!pending)
    return false;
  PState before = std::move(pending);
  pending.reset();
  bool changed = false;
  PState after = Capture(g, before, changed);
  current = after;
  if (!changed)
    return false;
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(pos), steps.end());
  steps.push_back(Step{std::move(before), std::move(after)});
  pos = steps.size();
  Trim();
  return true;
}

bool THistory::Undo(TGraph& g)
{
  if (pending)
    Commit(g);
  if (pos == 0)
    return false;
  Restore(g, steps[pos - 1].before);
  --pos;
  return true;
}

bool THistory::Redo(TGraph& g)
{
  if (pending)
    Commit(g);
  if (pos >= steps.size())
    return false;
  Restore(g, steps[pos].after);
  ++pos;
  return true;
}

void THistory::Clear()
{
  steps.clear();
  pos = 0;
  bytes = 0;
  current.reset();
  pending.reset();
}

void THistory::Restore(TGraph& g, const PState& s)
{
  // Everything is built first, so that running out of memory leaves the graph as it was.
  std::vector<PVertex> vs;
  vs.reserve(s->vertices->value.size());
  for (const TVertex& v : s->vertices->value)
    vs.push_back(std::make_shared<TVertex>(v));
  TEdges es = s->edges->value;
  arrint sel = s->selection->value;

  g.vertices.vertices.swap(vs);
  std::swap(g.edges, es);
  g.vertexSelection.swap(sel);
  g.initvertex.reset();
  g.finalvertex.reset();
  g.SelectedEdge = -1;
  current = s;
}

void THistory::Recount()
{
  std::unordered_set<const void*> seen;
  size_t total = 0;
  auto count = [&](const State& st) {
    if (seen.insert(st.vertices.get()).second)
      total += st.vertices->bytes;
    if (seen.insert(st.edges.get()).second)
      total += st.edges->bytes;
    if (seen.insert(st.selection.get()).second)
      total += st.selection->bytes;
  };
  for (const Step& st : steps) {
    count(*st.before);
    count(*st.after);
  }
  bytes = total;
}

void THistory::Trim()
{
  Recount();
  // Oldest first; a single step larger than the whole budget is not kept either.
  while (!steps.empty() && (steps.size() > maxSteps || bytes > maxBytes)) {
    steps.erase(steps.begin());
    if (pos > 0)
      --pos;
    Recount();
  }
}
