// "nodwright run": an algorithm's steps on a graph file written as PDF pages
// or beamer frames, and "run --list" of the algorithms.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// args from "run" on; raises UsageError for a usage error, Exception for a failure.
int RunAlgorithm(const std::vector<std::string>& args, std::ostream& out);
