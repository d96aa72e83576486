// One open graph: the graph, the scene that shows it, its undo history, the
// drawing area's tools and the file it was last opened from or saved to.
//
// Every handler of the window runs as one step of the history, or as part of
// a gesture's step that the current tool says it opens, continues or closes.
// A handler run from inside another belongs to the outer one's step. A step
// whose handler fails is closed with what the handler changed, and the
// failure passed on.
//
// The drawing area's pointer events come in here: the document holds the
// mode, picks its tool and runs it inside the gesture's step; a drag with
// Space held and the wheel change the view instead, outside any step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/History.h"
#include "editor/PointerEvent.h"
#include "editor/Tools.h"
#include "editor/ViewGestures.h"
#include "model/GraphLib.h"
#include "model/Site.h"
#include "paint/Scene.h"

class Picture;
class Random;

class Document {
public:
  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Graph& graph() { return g; }
  Scene& scene() { return view; }
  History& history() { return steps; }
  Tools& tools() { return toolbox; }

  // The picture the scene paints into (the drawing area's).
  void ShowIn(Picture& picture);

  // Where the generators build; their random families draw from the source
  // given here (not owned; null, the default: the program's source).
  Site FamilySite();
  void UseRandom(Random* source) { random = source; }

  // Runs action as one undo step with the name, if any (a string literal: "Build Clique").
  void Step(const std::function<void()>& action, const char* name = nullptr);
  // Runs action outside any step, as Undo and Redo run.
  void Unrecorded(const std::function<void()>& action);
  // Runs an event of the drawing area as the given part of a gesture's step,
  // which takes the tool's name for what the gesture did.
  void Gesture(::Gesture part, const std::function<void()>& action, const Tool* tool);
  // The same for a held key, whose step takes the name (a string literal): its
  // press opens it, the repeats while it is held continue it, the release closes it.
  void Gesture(::Gesture part, const std::function<void()>& action, const char* name);

  // The mode of the drawing area, which the mode switch shows.
  Mode mode() const { return current; }
  // Another mode: the overlays of the last one's gestures go.
  void SetMode(Mode mode);
  // The drawing area's pointer, taken by a pan of the view while one goes on
  // or Space is held at the press, else by the tool of the mode as a part of
  // its gesture. after, if any, runs inside the press's step once the tool
  // has taken it (the window's own answer to what was pressed).
  void Press(const PointerEvent& e, const std::function<void()>& after = {});
  void Move(const PointerEvent& e);
  void Release(const PointerEvent& e);
  WheelResult Wheel(const PointerEvent& e);
  bool Panning() const { return pan.Active(); }
  // Forgets the tools' gestures in progress (a rectangle begun); true when a
  // start or grabbed vertex was let go.
  bool CancelGestures();

  // Take back or do again a step; the marks go and a selection rectangle
  // begun before is forgotten. False when there was nothing to do.
  bool Undo();
  bool Redo();
  const char* UndoName() const { return steps.UndoName(); }
  const char* RedoName() const { return steps.RedoName(); }

  // The file of the program's own format last opened or saved, which Save
  // writes; empty for none.
  const std::string& fileName() const { return file; }
  // The file of another format the graph was opened from (or last written
  // back to in that format), which Save writes only in its format; empty when
  // the graph has its own file or came from none.
  const std::string& openedFrom() const { return foreign; }
  // Whether the graph differs from the one last opened or saved, as the
  // history can tell, the selection aside; or whether one of the appearance
  // values that the file holds differs.
  bool IsModified() const;
  // The graph is now in fileName. Inside a step it counts the state that the step leaves.
  void MarkSaved(const std::string& fileName);
  // The graph was read from fileName, of another format, or written back to
  // it in that format: unchanged, but with no file of its own.
  void MarkOpened(const std::string& fileName);
  // The graph is unsaved work on fileName (or on the file of another format
  // it was opened from), as a recovery file kept it: modified until saved.
  void MarkRecovered(const std::string& fileName, const std::string& openedFrom);
  // A new untitled document: no vertices or edges, the appearance and the
  // view as at start, no history and no file. The clipboard stays.
  void Renew();

private:
  Graph g;
  Scene view{g};
  History steps;
  Tools toolbox;
  Mode current = Mode::Vertices;
  ViewPan pan;
  std::string file;
  std::string foreign;
  std::vector<std::string> savedLook;  // the appearance lines as last opened or saved
  Random* random = nullptr;
  int depth = 0;                 // nesting of the handlers run
  bool gesture = false;          // a press's step is open until the release
  bool savedInStep = false;      // MarkSaved ran inside the step now open
  bool recoveredInStep = false;  // MarkRecovered ran inside the step now open

  // Runs f; without the memory for the history, gives the history up rather than the program.
  void Safely(const std::function<void()>& f);
  void Nested(const std::function<void()>& action);
  // Runs action, then finish, also when action fails.
  static void Closing(const std::function<void()>& action, const std::function<void()>& finish);
  void Pointer(PointerPhase phase, const std::function<void(Tool&)>& run);
  void GestureNamed(::Gesture part, const std::function<void()>& action, const std::function<const char*()>& name);
  void Commit();
  bool Back(bool undo);
  void Saved(const std::string& fileName, const std::string& openedFrom);
};
