// Positions for a graph whose file has none. A plain function on its own so
// that a better layout can replace it without touching the readers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Progress.h"
#include "layouts/Fit.h"

// Places n vertices to fit a width x height area (a margin left free): on a
// circle for up to kCircleMost vertices, force-directed beyond (reporting to
// progress, which may cancel it with ECancelled).
std::vector<Point> LayOut(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges, double width, double height,
                          Progress* progress = nullptr);

constexpr int32_t kCircleMost = 40;
