// An algorithm's steps as a PDF file, one page a step: the whole drawing as
// the fitted export draws it, the step's marks over it, its title line above
// and the step's text under it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/Graph.h"
#include "model/Marks.h"

struct StepPage {
  const Marks* marks = nullptr;  // valid until the next call
  std::string text;
};

// Writes count pages, page i from step(i); the whole file or nothing. Errors
// as the other PDF exports.
void ExportStepsPdf(const Graph& g, const std::string& filename, const std::string& title, int32_t count,
                    const std::function<StepPage(int32_t)>& step, double dpi = 96.0, double margin = 20.0);
