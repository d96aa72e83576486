// Undo history: one copy of the state, and per step the rows that it changed.
#include "editor/History.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Errors.h"
#include "editor/HistoryDiff.h"
#include "model/Graph.h"

#include "editor/HistoryRows.h"

using namespace history_rows;

struct History::Snapshot {
  VertexRows vertices;
  EdgeRows edges;
  IndexList selection;
  EdgeDataRows edgeData;
  GraphData graph;
  size_t heap = 0;  // label and data bytes of vertices and edges

  size_t Bytes() const
  {
    return sizeof(Snapshot) + PartBytes(vertices) + PartBytes(edges) + PartBytes(selection) + PartBytes(edgeData) +
           graph.Heap() + heap;
  }
};

// What most steps leave alone, held apart so that those steps do not pay for
// it: the edges' data, the graph's data, and a step's lead.
struct ChangeRare {
  Delta<EdgeDataRows> edgeData;
  std::optional<GraphData> graph;         // the other side's, when it differs
  std::unique_ptr<History::Change> lead;  // a body's only: see Step

  bool Empty() const { return edgeData.hunks.empty() && !graph; }
  size_t Bytes() const
  {
    return sizeof(ChangeRare) + BlockOverhead + ArrayBytes(edgeData.hunks) + PartBytes(edgeData.rows) +
           HeapOf(edgeData.rows, 0, Rows(edgeData.rows)) + (graph ? graph->Heap() : 0);
  }
};

struct History::Change {
  Delta<VertexRows> vertices;
  Delta<EdgeRows> edges;
  Delta<IndexList> selection;
  std::unique_ptr<ChangeRare> rare;  // null while it would be empty

  bool Empty() const
  {
    return vertices.hunks.empty() && edges.hunks.empty() && selection.hunks.empty() && (!rare || rare->Empty());
  }
  bool ChangesGraph() const { return !vertices.hunks.empty() || !edges.hunks.empty() || (rare && !rare->Empty()); }
  size_t Bytes() const
  {
    return ArrayBytes(vertices.hunks) + PartBytes(vertices.rows) + HeapOf(vertices.rows, 0, Rows(vertices.rows)) +
           ArrayBytes(edges.hunks) + PartBytes(edges.rows) + HeapOf(edges.rows, 0, Rows(edges.rows)) +
           ArrayBytes(selection.hunks) + PartBytes(selection.rows) + (rare ? rare->Bytes() : 0);
  }
};

struct History::Step {
  Change body;  // its rare part holds the lead, a change made outside any step just before this one
  size_t bytes = 0;

  Change* Lead() const { return body.rare ? body.rare->lead.get() : nullptr; }
  std::unique_ptr<Change> TakeLead() { return body.rare ? std::move(body.rare->lead) : nullptr; }
  void Count()
  {
    const Change* lead = Lead();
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
    s->heap += VertexHeap(s->vertices.back());
  }
  s->edges.sources = g.edges.sources;
  s->edges.targets = g.edges.targets;
  s->edges.labels = g.edges.labels;
  for (const Label& label : s->edges.labels)
    s->heap += HeapBytes(label);
  s->edgeData = g.edges.data;
  for (size_t k = 0; k < s->edgeData.size(); ++k)
    s->heap += RowHeap(s->edgeData, k);
  s->graph = GraphData::Of(g);
  s->selection = g.selection;
  return s;
}

bool SameState(const Snapshot& s, const Graph& g)
{
  const std::vector<VertexPtr>& vs = g.vertices.vertices;
  if (vs.size() != s.vertices.size() || g.edges.sources.size() != s.edges.sources.size() ||
      g.edges.targets.size() != s.edges.targets.size() || g.edges.labels.size() != s.edges.labels.size() ||
      g.selection != s.selection || g.edges.sources != s.edges.sources || g.edges.targets != s.edges.targets)
    return false;
  for (size_t i = 0; i < vs.size(); ++i)
    if (!SameDouble(vs[i]->x, s.vertices[i].x) || !SameDouble(vs[i]->y, s.vertices[i].y))
      return false;
  for (size_t i = 0; i < vs.size(); ++i)
    if (!SameText(vs[i]->label, s.vertices[i].label))
      return false;
  for (size_t i = 0; i < s.edges.labels.size(); ++i)
    if (!SameText(g.edges.labels[i], s.edges.labels[i]))
      return false;
  for (size_t i = 0; i < vs.size(); ++i)
    if (!SameData(*vs[i], s.vertices[i]))
      return false;
  return g.edges.data == s.edgeData && s.graph.SameAs(g);
}

// The rare part of c, made when the data differs: d the edges' data delta,
// graph the other side's graph data when it differs.
void SetRare(Change& c, Delta<EdgeDataRows> d, std::optional<GraphData> graph)
{
  if (d.hunks.empty() && !graph)
    return;
  c.rare = std::make_unique<ChangeRare>();
  c.rare->edgeData = std::move(d);
  c.rare->graph = std::move(graph);
}

// What changed from the state b to the graph, with the graph's rows.
Change Changes(const Snapshot& b, const Graph& g)
{
  const std::vector<VertexPtr>& vs = g.vertices.vertices;
  Change c;
  c.vertices =
      Compare<VertexRows>(VertexPair<VertexRows, std::vector<VertexPtr>>{b.vertices, vs}, b.vertices, vs, false);
  c.edges = Compare<EdgeRows>(EdgePair<EdgeRows, EdgeList>{b.edges, g.edges}, b.edges, g.edges, false);
  c.selection = Compare<IndexList>(SelectionPair{b.selection, g.selection}, b.selection, g.selection, false);
  SetRare(c, Compare<EdgeDataRows>(EdgeDataPair{b.edgeData, g.edges.data}, b.edgeData, g.edges.data, false),
          b.graph.SameAs(g) ? std::nullopt : std::optional<GraphData>(GraphData::Of(g)));
  return c;
}

// What changed from the state a to the state b, with the rows of a.
Change Changes(const Snapshot& a, const Snapshot& b)
{
  Change c;
  c.vertices =
      Compare<VertexRows>(VertexPair<VertexRows, VertexRows>{a.vertices, b.vertices}, a.vertices, b.vertices, true);
  c.edges = Compare<EdgeRows>(EdgePair<EdgeRows, EdgeRows>{a.edges, b.edges}, a.edges, b.edges, true);
  c.selection = Compare<IndexList>(SelectionPair{a.selection, b.selection}, a.selection, b.selection, true);
  SetRare(c, Compare<EdgeDataRows>(EdgeDataPair{a.edgeData, b.edgeData}, a.edgeData, b.edgeData, true),
          a.graph == b.graph ? std::nullopt : std::optional<GraphData>(a.graph));
  return c;
}

// Moves s across c, from its side after (or before) to the other; all or nothing.
void Cross(Snapshot& s, Change& c, bool after)
{
  Swap<VertexRows> vs(s.vertices, c.vertices, after);
  Swap<EdgeRows> es(s.edges, c.edges, after);
  Swap<IndexList> sel(s.selection, c.selection, after);
  std::optional<Swap<EdgeDataRows>> ds;
  if (c.rare)
    ds.emplace(s.edgeData, c.rare->edgeData, after);
  std::ptrdiff_t heap = vs.Apply() + es.Apply();
  sel.Apply();
  if (c.rare) {
    heap += ds->Apply();
    if (c.rare->graph)
      std::swap(s.graph, *c.rare->graph);
  }
  s.heap = static_cast<size_t>(static_cast<std::ptrdiff_t>(s.heap) + heap);
}

// The graph's parts on the other side of c from s.
ModelState Across(const Snapshot& s, const Change& c, bool after)
{
  ModelState st;
  Materialize(st.vertices, s.vertices, c.vertices, after);
  Materialize(st.edges, s.edges, c.edges, after);
  Materialize(st.selection, s.selection, c.selection, after);
  if (c.rare) {
    Materialize(st.edgeData, s.edgeData, c.rare->edgeData, after);
    st.graph = c.rare->graph ? *c.rare->graph : s.graph;
  } else {
    st.edgeData = s.edgeData;
    st.graph = s.graph;
  }
  return st;
}

}  // namespace

History::History(size_t maxStepsIn, size_t maxBytesIn) : maxSteps(maxStepsIn), maxBytes(maxBytesIn) {}
History::~History() = default;
History::History(History&&) noexcept = default;
History& History::operator=(History&&) noexcept = default;

bool History::CanRedo() const { return pos < steps.size(); }
size_t History::Steps() const { return steps.size(); }
const char* History::UndoName() const { return pos > 0 ? names[pos - 1] : nullptr; }
const char* History::RedoName() const { return pos < names.size() ? names[pos] : nullptr; }

void History::Begin(const Graph& g, const char* name)
{
  if (open)
    Commit(g);
  open = true;
  pendingName = name;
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
      Cross(*current, *steps[pos].Lead(), true);
      steps[pos].Count();
      atBefore = false;
      Recount();
    }
    if (pos > 0)
      lead = std::make_unique<Change>(Changes(*current, *drift));
  }
  const bool leadKept = !drift && atBefore;
  steps.reserve(pos + 1);
  names.reserve(pos + 1);
  if (!body.rare && (lead || leadKept))
    body.rare = std::make_unique<ChangeRare>();  // the lead's place
  Cross(drift ? *drift : *current, body, false);

  // Nothing below allocates.
  // The saved state among the steps dropped here, or the lead undone there, is gone.
  if (savedPos != Unreachable && (savedPos > pos || (savedPos == pos && savedAtBefore && !leadKept)))
    KeepOrLoseSaved();
  if (leadKept)
    lead = steps[pos].TakeLead();
  if (lead)
    body.rare->lead = std::move(lead);
  steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(pos), steps.end());
  names.erase(names.begin() + static_cast<std::ptrdiff_t>(pos), names.end());
  if (drift)
    current = std::move(drift);
  steps.push_back(Step{std::move(body), 0});
  names.push_back(pendingName);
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
      Cross(*current, *steps[pos].Lead(), true);
      steps[pos].Count();
      atBefore = false;
      Recount();
    }
    Step& s = steps[pos - 1];
    Restore(g, s.body, true);
    s.Count();
    --pos;
    atBefore = s.Lead() != nullptr;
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
    if (!atBefore && s.Lead()) {
      Cross(*current, *s.Lead(), false);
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
    Patch<EdgeList, EdgeRows> es(g.edges, current->edges, c.edges, after);
    Patch<IndexList, IndexList> sel(g.selection, current->selection, c.selection, after);
    const Delta<EdgeDataRows> none;
    Patch<EdgeDataRows, EdgeDataRows> ds(g.edges.data, current->edgeData, c.rare ? c.rare->edgeData : none, after);
    std::optional<GraphData> graph;
    if (c.rare && c.rare->graph)
      graph = *c.rare->graph;
    if (vs.Ready() && es.Ready() && sel.Ready() && ds.Ready()) {
      Cross(*current, c, after);
      vs.Apply();
      es.Apply();
      sel.Apply();
      ds.Apply();
      if (graph)
        graph->SwapWith(g);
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
  names.clear();
  pos = 0;
  atBefore = false;
  bytes = 0;
  savedPos = Unreachable;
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
  // The state before the dropped step, or the one after the lead reset below, is gone.
  if (savedPos == 0 || (savedPos == 1 && savedAtBefore))
    KeepOrLoseSaved();
  steps.erase(steps.begin());
  names.erase(names.begin());
  steps.front().TakeLead();
  steps.front().Count();
  --pos;
  if (savedPos != Unreachable)
    --savedPos;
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

void History::MarkSaved()
{
  savedPos = pos;
  savedAtBefore = atBefore;
}

bool History::AtSaved() const { return savedPos == pos && savedAtBefore == atBefore; }

bool History::GraphAsSaved() const
{
  if (savedPos == Unreachable)
    return false;
  // States in order: 2p before steps[p]'s lead, 2p + 1 after it; its body leads on to 2p + 2.
  size_t from = 2 * savedPos + (savedAtBefore ? 1 : 0);
  size_t to = 2 * pos + (atBefore ? 1 : 0);
  if (from > to)
    std::swap(from, to);
  for (size_t k = from; k < to; ++k) {
    const Step& s = steps[k / 2];
    const Change* c = k % 2 == 0 ? s.Lead() : &s.body;
    if (c && c->ChangesGraph())
      return false;
  }
  return true;
}

void History::KeepOrLoseSaved()
{
  if (GraphAsSaved()) {
    savedPos = pos;
    savedAtBefore = atBefore;
  } else {
    savedPos = Unreachable;
  }
}
