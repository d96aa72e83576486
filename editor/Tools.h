// The tools of the drawing area, one per mode. Each keeps the state of its own
// gesture; the graph and the scene it works on are passed with every event.
#pragma once

#include <cstdint>
#include <optional>

#include "editor/Modifiers.h"
#include "editor/PointerEvent.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"

// In the order of the mode switch's items.
enum class Mode { Vertices = 0, Edges = 1, Select = 2 };

// Where an event stands in an undo step: a press opens a gesture, the moves of
// the drag continue it, the release closes it.
enum class Gesture { Opens, Continues, Closes };

// A pixel of the drawing area.
struct ViewPixel {
  int32_t x = 0;
  int32_t y = 0;
};

class Tool {
public:
  virtual ~Tool() = default;

  virtual void Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y) = 0;
  virtual void Move(Graph&, Scene&, Modifiers, int32_t, int32_t) {}
  virtual void Release(Graph&, Scene&) {}
  // Forgets a gesture in progress, as after an undo.
  virtual void Cancel() {}

  // What the last gesture did, as the undo step's name ("Move"); null for nothing.
  const char* StepName() const { return did; }

  virtual Gesture GestureOf(PointerPhase phase) const { return Usual(phase); }
  // A press opens, a move continues, a release closes.
  static Gesture Usual(PointerPhase phase);

protected:
  const char* did = nullptr;

  // Hit tests and new vertices at the graph point under the view point (x, y).
  static int32_t WithinReach(const Graph& g, const Scene& scene, int32_t x, int32_t y);
  static int32_t NearestEdge(const Graph& g, const Scene& scene, int32_t x, int32_t y);
  // While the grid snaps the vertex lands on its nearest point, unless Alt is held.
  static void AddVertexAt(Graph& g, const Scene& scene, Modifiers shift, int32_t x, int32_t y);
};

// Left adds a vertex; right or middle deletes the one within reach, else adds.
class VertexTool final : public Tool {
public:
  void Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y) override;
};

// Left picks a start vertex, then ends the edge on a vertex or on a new one;
// right deletes the nearest edge, or cancels a pending start.
class EdgeTool final : public Tool {
public:
  void Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y) override;
  void Move(Graph& g, Scene& scene, Modifiers shift, int32_t x, int32_t y) override;
};

// Grabs and drags the selection, or draws a selection rectangle. The grabbed
// vertex lands on the grid while it snaps and is drawn to other vertices' x and
// y, shown by guides until the release; Alt held places freely.
class SelectTool final : public Tool {
public:
  void Press(Graph& g, Scene& scene, Button button, Modifiers shift, int32_t x, int32_t y) override;
  void Move(Graph& g, Scene& scene, Modifiers shift, int32_t x, int32_t y) override;
  void Release(Graph& g, Scene& scene) override;
  void Cancel() override;

  // Where the rectangle being drawn was begun, in view pixels; none while no
  // press on empty space began one. The rectangle itself is the overlay's.
  const std::optional<ViewPixel>& Anchor() const { return anchor; }

private:
  std::optional<ViewPixel> anchor;
};

// The three tools and the reaction to a change of mode.
class Tools {
public:
  VertexTool vertices;
  EdgeTool edges;
  SelectTool select;

  // The tool of a mode; null for an index the switch does not have.
  Tool* For(Mode mode);
  // Forgets the gestures in progress, as after an undo.
  void Cancel();

  // Outside Edges mode the edge highlight goes, painted away at once.
  static void ModeChanged(Mode mode, Scene& scene);
};
