// The versions of the libraries the program runs with, for the About box.
#pragma once

#include <string>
#include <vector>

struct Library {
  std::string name;
  std::string version;
};

// cairo, pango and the JPEG library of the drawing and the pictures.
std::vector<Library> DrawingLibraries();
