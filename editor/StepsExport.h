// Writes a run's steps by the file's extension: ".pdf" one page a step,
// ".tex" a LaTeX beamer file of one frame a step. The run shows the step it
// showed before when done.
#pragma once

#include <string>

#include "algorithms/Recording.h"
#include "model/Graph.h"

// Raises an Exception for another extension and FileWriteError when the file
// cannot be written.
void ExportSteps(Recording& run, const Graph& g, const std::string& title, const std::string& filename);
