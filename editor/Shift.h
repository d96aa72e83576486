// Mouse buttons and the shift state as the drawing area reports them.
#pragma once

#include <cstdint>

enum class MouseButton { mbLeft, mbRight, mbMiddle };

// A set of held modifier keys and buttons, plus the double-click flag.
using ShiftState = uint32_t;
constexpr ShiftState ssShift = 1u << 0;
constexpr ShiftState ssAlt = 1u << 1;
constexpr ShiftState ssCtrl = 1u << 2;
constexpr ShiftState ssLeft = 1u << 3;
constexpr ShiftState ssRight = 1u << 4;
constexpr ShiftState ssMiddle = 1u << 5;
constexpr ShiftState ssDouble = 1u << 6;
