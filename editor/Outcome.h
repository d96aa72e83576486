// The status line's account of the last operation, as
// "Complement: 1,234 edges added, 567 removed": the operation's name and the
// counts it returned, numbers with thousands separators.
#pragma once

#include <string>
#include <string_view>

#include "formats/Open.h"
#include "model/GraphChange.h"

enum class Operation { Clique, Stable, Complement, DeleteSelected, Paste };

// "Clique: 45 edges added", "Stable set: 12 edges removed", "Complement: ...",
// "Delete Selected: 3 vertices, 12 edges removed", "Paste: 3 vertices, 2 edges added".
std::string OutcomeLine(Operation operation, const GraphChange& change);

// "Generate Cycle: 10 vertices, 10 edges added", family as the panel names it.
std::string GenerateOutcome(std::string_view family, const GraphChange& change);

// The "Opened 1,000 vertices, 4,980 edges; left out 3 loops, 17 parallel edges"
// line of any file opened, the program's own graph file included.
std::string OpenOutcome(const Opened& opened);

// "Force-directed: 2,000 vertices": the layout as the menu names it and the
// vertices it placed.
std::string ArrangeOutcome(std::string_view layout, int64_t vertices);

// "Components: 120 vertices selected": the command as the menu names it and
// the selection it left.
std::string SelectOutcome(std::string_view command, int64_t selected);

// "Undo Build Clique", or the verb alone for a step without a name.
std::string StepCaption(std::string_view verb, const char* step);

// The counts alone: what was added, then what was removed ("1,234 edges added,
// 567 removed", "3 vertices, 12 edges removed"), or "no change".
std::string ChangeText(const GraphChange& change);
