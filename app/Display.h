// Whether a window can start at all, decided before Qt is asked: Qt's X11
// platform aborts the program when it finds no display.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Looks up an environment variable: null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Why no window can start, as "DISPLAY is not set", or none when one may:
// only when every platform Qt would try (QT_QPA_PLATFORM, a list separated by
// ";", else Wayland when WAYLAND_DISPLAY is set, else X11) is X11 and DISPLAY
// is unset or empty. Platforms that need no display (offscreen, minimal, vnc)
// and others Qt checks itself are left to Qt.
std::optional<std::string> NoDisplay(const Environment& env);
