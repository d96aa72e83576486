// An algorithm's steps as a LaTeX beamer file: one frame per step (not
// overlays, so that each frame stands alone), the drawing in TikZ with the
// marks as named styles, the step's text under it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/Graph.h"
#include "model/Marks.h"

struct StepSlide {
  const Marks* marks = nullptr;  // valid until the next call
  std::string text;
};

// The whole document: count frames, frame i from step(i).
std::string BeamerSteps(const Graph& g, const std::string& title, int32_t count,
                        const std::function<StepSlide(int32_t)>& step);
