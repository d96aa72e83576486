// The versions of the libraries behind the formats and the graph algorithms.
#pragma once

#include <vector>

#include "base/Library.h"

// igraph and libxml2, as loaded.
std::vector<Library> FormatLibraries();
