// The pointer's gestures of the view, apart from the mode's tool and from the
// history: a drag with Space held pans, the wheel zooms about the pointer or,
// with Shift or turned across, pans.
#pragma once

#include <optional>

#include "editor/PointerEvent.h"
#include "editor/Tools.h"

class Scene;

// Each wheel notch and each Zoom In or Zoom Out.
constexpr double ZoomStep = 1.25;

class ViewPan {
public:
  // Whether the pan takes the event: a press with Space held and no other
  // button begins it; until the last button comes up every event is the pan's.
  bool Press(const PointerEvent& e);
  bool Move(Scene& scene, const PointerEvent& e);
  bool Release(const PointerEvent& e);
  bool Active() const { return from.has_value(); }
  void Cancel() { from.reset(); }

private:
  std::optional<ViewPixel> from;  // the pointer when last seen
};

// What a turn of the wheel did to the view.
enum class WheelResult { Nothing, Panned, ZoomPreviewed };

// Pans by the turn across (or down with Shift held), or shows a scaled preview
// of the zoom about the pointer; the exact picture is the caller's to ask for
// once the wheel rests.
WheelResult TurnWheel(Scene& scene, const PointerEvent& e);
