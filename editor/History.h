// The undo history of a graph's vertices, edges and selection.
//
// The history keeps one whole copy of the graph's state (vertices as values,
// edges, selection): the state where it stands. Each step keeps only what its
// action changed in each part, as hunks of rows (see HistoryDiff.h), so a step
// that moved a few vertices or added or removed a few edges of a huge graph
// costs those rows, not the graph. Undo and redo swap a step's rows with the
// rows of the state where the history stands: a step done holds the rows of
// its state before, a step undone those of its state after. A change made
// outside any step is kept the same way, as the step's lead: what changed
// between the state after the step before and the state at Begin.
// Vertices are kept as values, never as the graph's vertex objects, which stay
// mutable and may be held by startVertex and hoverVertex. Appearance settings,
// the clipboard and the interaction state are not kept.
//
// Running out of memory never leaves the graph or the history half changed: a
// step that cannot be recorded drops the oldest steps, or the whole history,
// and an undo or redo that cannot be done changes nothing and throws
// EOutOfMemory.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "geometry/Geometry.h"
#include "model/EdgeList.h"
#include "model/Vertex.h"

class Graph;

class History {
public:
  static constexpr size_t DefaultMaxSteps = 100;
  static constexpr size_t DefaultMaxBytes = size_t{512} << 20;

  explicit History(size_t maxSteps = DefaultMaxSteps, size_t maxBytes = DefaultMaxBytes);
  ~History();
  History(History&&) noexcept;
  History& operator=(History&&) noexcept;

  // Before an action: remembers the graph's state. A step still open is
  // committed first. The step takes the name (a string literal, or null for
  // none), which Rename may change while it is open.
  void Begin(const Graph& g, const char* name = nullptr);
  void Rename(const char* name) { pendingName = name; }
  // After the action: records a step if the graph differs from the state at
  // Begin; a new step drops the steps that were undone. Returns whether a step
  // was recorded. Does nothing without an open step.
  bool Commit(const Graph& g);
  bool IsOpen() const { return open; }

  bool CanUndo() const { return pos > 0; }
  bool CanRedo() const;
  // Names of the steps that Undo and Redo would take back or do again; null
  // when there is none or it has no name.
  const char* UndoName() const;
  const char* RedoName() const;
  // Bring back the state before (Undo) or after (Redo) a step (the caller
  // clears the scene's marks). An open step is committed first. Return false when there is nothing to undo or redo. Without the
  // memory to do it, nothing changes and EOutOfMemory is thrown.
  bool Undo(Graph& g);
  bool Redo(Graph& g);

  void Clear();

  // Marks where the history stands as the saved state. AtSaved tells whether it
  // stands there again; once the steps leading back to it are dropped (a new
  // step after undoing past it, the oldest steps, a cleared history) it never
  // does until marked anew, unless only the selection lay between: then the
  // mark moves to where the history stands. A new history starts at its saved
  // state.
  void MarkSaved();
  // No state of the history is the saved one until marked anew.
  void ForgetSaved() { savedPos = Unreachable; }
  bool AtSaved() const;
  // Whether the vertices and edges are as in the saved state: the history
  // stands there, or every change between there and here touched the
  // selection only, which the file does not hold.
  bool GraphAsSaved() const;

  size_t Steps() const;
  size_t UndoSteps() const { return pos; }
  // Estimated memory held: the steps and the copy of the graph's state.
  size_t Bytes() const { return bytes; }
  size_t MaxSteps() const { return maxSteps; }
  size_t MaxBytes() const { return maxBytes; }

  struct Snapshot;
  struct Change;
  struct Step;

private:
  size_t maxSteps;
  size_t maxBytes;
  std::vector<Step> steps;
  // The steps' names, one per step; a pointer each, left out of Bytes.
  std::vector<const char*> names;
  size_t pos = 0;  // steps[0, pos) are done, steps[pos, end) undone
  // The history stands at the state before steps[pos], that step's lead done;
  // otherwise at the state after steps[pos - 1] (or before any step).
  bool atBefore = false;
  std::unique_ptr<Snapshot> current;  // where the history stands; null: not known
  bool open = false;
  std::unique_ptr<Snapshot> pending;  // the state at Begin when it was not current
  const char* pendingName = nullptr;  // the open step's
  size_t bytes = 0;
  static constexpr size_t Unreachable = static_cast<size_t>(-1);
  size_t savedPos = 0;  // Unreachable: the saved state is gone
  bool savedAtBefore = false;

  bool Record(const Graph& g, std::unique_ptr<Snapshot>& drift);
  // The saved state, about to be dropped: kept where the history stands when
  // only the selection lies between, else lost.
  void KeepOrLoseSaved();
  void Restore(Graph& g, Change& c, bool after);
  bool DropOldest();
  void Recount();
  void Trim();
};
