// An event of the drawing area's pointer as the widget reports it to the
// document: where, which button, what is held, how far a wheel turned.
#pragma once

#include <cstdint>

#include "editor/Modifiers.h"

// The drawing area's events of a gesture.
enum class PointerPhase { Press, Move, Release };

struct PointerEvent {
  // The pixel under the pointer, in the area's own pixels.
  int32_t x = 0;
  int32_t y = 0;
  // The button pressed or released; a move or a wheel names none.
  Button button = Button::Left;
  // The keys and buttons held; a press counts its own button.
  Modifiers modifiers{};
  // A wheel's turn in eighths of a degree, across and down, and the pixels a
  // touchpad reports instead where it does (0: none).
  int32_t turnX = 0;
  int32_t turnY = 0;
  int32_t pixelsX = 0;
  int32_t pixelsY = 0;
};
