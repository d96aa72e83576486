/*
 * Runs edits of the graph as steps of an undo history. Step brackets one action between Begin and
 * Commit, while Gesture keeps a step open from press to release; calls made inside either join the
 * outer step through depth. Pointer events go to panning first and, if it does not take them, to
 * the current mode's tool. Saving inside an open step is noted in a flag that Commit acts on.
 */
#include "editor/Document.h"

#include <new>

#include "formats/GraphFile.h"

Document::Document() : savedLook(AppearanceLines(g.appearance)) {}

void Document::ShowIn(Picture& picture) { view.picture = &picture; }

Site Document::FamilySite()
{
  Site site = view.FamilySite();
  site.random = random;
  return site;
}

void Document::Safely(const std::function<void()>& f)
{
  // Running out of memory while recording costs the history, not the edit: the exception stops
  // here, and others pass through.
  try {
    f();
  } catch (const std::bad_alloc&) {
    steps.Clear();
  }
}

void Document::Nested(const std::function<void()>& action)
{
  // The destructor lowers the count even when action throws; a depth left above 0 would keep later
  // steps from being recorded.
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } nested(depth);
  action();
}

void Document::Closing(const std::function<void()>& action, const std::function<void()>& finish)
{
  // finish runs on both paths, so a step whose action throws is still committed with the changes
  // made so far.
  try {
    action();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void Document::Commit()
{
  Safely([this] { steps.Commit(g); });
  // The mark waited for the step to be recorded. Saved and MarkRecovered each clear the other's
  // flag, so the later of the two decides.
  if (savedInStep) {
    savedInStep = false;
    steps.MarkSaved();
  }
  if (recoveredInStep) {
    recoveredInStep = false;
    steps.ForgetSaved();
  }
}

void Document::Unrecorded(const std::function<void()>& action) { Nested(action); }

void Document::Step(const std::function<void()>& action, const char* name)
{
  if (depth > 0) {
    Nested(action);
    return;
  }
  // Anything else first closes a gesture whose end never came.
  gesture = false;
  Safely([this, name] { steps.Begin(g, name); });
  Closing([&] { Nested(action); }, [this] { Commit(); });
}

void Document::Gesture(::Gesture part, const std::function<void()>& action, const Tool* tool)
{
  std::function<const char*()> name;
  if (tool)
    name = [tool] { return tool->StepName(); };
  GestureNamed(part, action, name);
}

void Document::Gesture(::Gesture part, const std::function<void()>& action, const char* name)
{
  GestureNamed(part, action, [name] { return name; });
}

void Document::GestureNamed(::Gesture part, const std::function<void()>& action,
                            const std::function<const char*()>& name)
{
  if (depth > 0) {
    Nested(action);
    return;
  }
  // A press begins a step and leaves it open, moves join it, and the release clears gesture so
  // that the closing function below commits. A release with no open gesture begins and commits a
  // step of its own.
  const bool open = steps.IsOpen() && gesture;
  switch (part) {
  case ::Gesture::Opens:
    // A second button pressed during a drag continues it.
    if (!open)
      Safely([this] { steps.Begin(g); });
    gesture = true;
    break;
  case ::Gesture::Continues:
    // Outside a gesture it changes nothing that the history keeps.
    if (!open) {
      Nested(action);
      return;
    }
    break;
  case ::Gesture::Closes:
    if (!open)
      Safely([this] { steps.Begin(g); });
    gesture = false;
    break;
  }
  Closing([&] { Nested(action); },
          [&] {
            // The name is asked for after the action, when the tool knows what it did; a later
            // part of the gesture renames the step again.
            if (name && steps.IsOpen())
              steps.Rename(name());
            if (!gesture)
              Commit();
          });
}

void Document::SetMode(Mode mode)
{
  current = mode;
  Tools::ModeChanged(mode, view);
}

void Document::Pointer(PointerPhase phase, const std::function<void(Tool&)>& run)
{
  Tool* tool = toolbox.For(current);
  // Without a tool the phase still goes through Gesture, with an empty action, so a step opened
  // earlier can close.
  Gesture(
      tool ? tool->GestureOf(phase) : Tool::Usual(phase),
      [&] {
        if (tool)
          run(*tool);
      },
      tool);
}

void Document::Press(const PointerEvent& e, const std::function<void()>& after)
{
  if (pan.Press(e))
    return;
  Pointer(PointerPhase::Press, [&](Tool& tool) {
    tool.Press(g, view, e.button, e.modifiers, e.x, e.y);
    if (after)
      after();
  });
}

void Document::Move(const PointerEvent& e)
{
  if (pan.Move(view, e))
    return;
  Pointer(PointerPhase::Move, [&](Tool& tool) { tool.Move(g, view, e.modifiers, e.x, e.y); });
}

void Document::Release(const PointerEvent& e)
{
  if (pan.Release(e))
    return;
  Pointer(PointerPhase::Release, [&](Tool& tool) { tool.Release(g, view); });
}

WheelResult Document::Wheel(const PointerEvent& e) { return TurnWheel(view, e); }

bool Document::CancelGestures()
{
  const bool held = view.startVertex != nullptr;
  view.startVertex = nullptr;
  toolbox.Cancel();
  return held;
}

bool Document::Back(bool undo)
{
  // Cleared even when there is nothing to undo: moves that follow, with the button still down, run
  // unrecorded until the next press or release.
  gesture = false;
  if (!(undo ? steps.Undo(g) : steps.Redo(g)))
    return false;
  view.ClearMarks();
  // A rectangle begun before does not reach over the undo.
  toolbox.Cancel();
  view.Draw();
  return true;
}

bool Document::Undo() { return Back(true); }

bool Document::Redo() { return Back(false); }

// The look is compared by its text, apart from the history, so setting it back to the saved values
// counts as unmodified again.
bool Document::IsModified() const { return !steps.GraphAsSaved() || AppearanceLines(g.appearance) != savedLook; }

void Document::MarkSaved(const std::string& fileName) { Saved(fileName, {}); }

void Document::MarkOpened(const std::string& fileName) { Saved({}, fileName); }

void Document::Saved(const std::string& fileName, const std::string& openedFrom)
{
  file = fileName;
  foreign = openedFrom;
  savedLook = AppearanceLines(g.appearance);
  recoveredInStep = false;
  if (steps.IsOpen())
    savedInStep = true;
  else
    steps.MarkSaved();
}

void Document::MarkRecovered(const std::string& fileName, const std::string& openedFrom)
{
  file = fileName;
  foreign = openedFrom;
  savedLook = AppearanceLines(g.appearance);
  savedInStep = false;
  if (steps.IsOpen())
    recoveredInStep = true;
  else
    steps.ForgetSaved();
}

void Document::Renew()
{
  gesture = false;
  savedInStep = false;
  view.ClearMarks();
  toolbox.Cancel();
  g.selection.clear();
  g.vertices = VertexList();
  g.edges = EdgeList();
  g.attributes = Attributes();
  g.namedStyles.clear();
  g.keyDefaults = KeyDefaults();
  g.appearance = Appearance();
  view.view.Reset();
  steps.Clear();
  // Comes after the appearance is replaced, because Saved takes savedLook from it; earlier, it
  // would keep the old document's look.
  Saved({}, {});
  view.Draw();
}
