// The undo history of a graph's vertices, edges and selection.
//
// A step is the state before an action and the state after it. States are
// immutable and made of three shared parts (vertices, edges, selection): a part
// that an action left alone is shared with the state before it, and the state
// after step N is the state before step N+1, so a step copies only what the
// action changed. Vertices are kept as values, never as the graph's vertex
// objects, which stay mutable and may be held by initvertex and finalvertex.
// Appearance settings, the clipboard and the interaction state are not kept.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Edges.h"
#include "Lib.h"
#include "Vertex.h"

class TGraph;

class THistory {
public:
  static constexpr size_t DefaultMaxSteps = 100;
  static constexpr size_t DefaultMaxBytes = size_t{512} << 20;

  explicit THistory(size_t maxSteps = DefaultMaxSteps, size_t maxBytes = DefaultMaxBytes);

  // Before an action: remembers the graph's state. A step still open is
  // committed first.
  void Begin(const TGraph& g);
  // After the action: records a step if the graph differs from the state at
  // Begin; a new step drops the steps that were undone. Returns whether a step
  // was recorded. Does nothing without an open step.
  bool Commit(const TGraph& g);
  bool IsOpen() const { return pending != nullptr; }

  bool CanUndo() const { return pos > 0; }
  bool CanRedo() const { return pos < steps.size(); }
  // Bring back the state before (Undo) or after (Redo) a step; initvertex and
  // finalvertex become null and SelectedEdge -1. An open step is committed
  // first. Return false when there is nothing to undo or redo.
  bool Undo(TGraph& g);
  bool Redo(TGraph& g);

  void Clear();

  size_t Steps() const { return steps.size(); }
  size_t UndoSteps() const { return pos; }
  // Estimated memory held by the steps, every shared part counted once.
  size_t Bytes() const { return bytes; }
  size_t MaxSteps() const { return maxSteps; }
  size_t MaxBytes() const { return maxBytes; }

  template <class T>
  struct Part {
    T value;
    size_t bytes = 0;
  };
  using VertexPart = std::shared_ptr<const Part<std::vector<TVertex>>>;
  using EdgePart = std::shared_ptr<const Part<TEdges>>;
  using SelectionPart = std::shared_ptr<const Part<arrint>>;

  struct State {
    VertexPart vertices;
    EdgePart edges;
    SelectionPart selection;
  };
  using PState = std::shared_ptr<const State>;

private:
  struct Step {
    PState before;
    PState after;
  };

  size_t maxSteps;
  size_t maxBytes;
  std::vector<Step> steps;
  size_t pos = 0;         // steps[0, pos) are done, steps[pos, end) undone
  size_t bytes = 0;
  PState current;         // the graph's state as last recorded or restored
  PState pending;         // the state at Begin of the open step

  void Restore(TGraph& g, const PState& s);
  void Recount();
  void Trim();
};
