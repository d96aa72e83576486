// The versions of the libraries the program runs with, for the About box.
#pragma once

#include <vector>

#include "base/Library.h"

// cairo, pango and the JPEG library of the drawing and the pictures.
std::vector<Library> DrawingLibraries();
