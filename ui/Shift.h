// Mouse buttons and the shift state as the drawing area reports them.
#pragma once

#include <cstdint>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of held modifier keys and buttons, plus the double-click flag.
using TShiftState = uint32_t;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssLeft = 1u << 3;
constexpr TShiftState ssRight = 1u << 4;
constexpr TShiftState ssMiddle = 1u << 5;
constexpr TShiftState ssDouble = 1u << 6;
