// The command line's usage text; families and more are its lists of families,
// a line each.
#pragma once

#include <string>

std::string UsageWith(const std::string& families, const std::string& more);
