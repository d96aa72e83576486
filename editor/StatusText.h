// The texts of the status line that come from the editor: the graph's counts
// and what the mouse does in each mode.
#pragma once

#include <cstdint>
#include <string>

#include "editor/Tools.h"

// "1,234 vertices, 1 edge, 3 selected".
std::string CountsText(int64_t vertices, int64_t edges, int64_t selected);

// What a click does in the mode: "Click to add a vertex; right-click deletes".
const char* ModeHint(Mode mode);
