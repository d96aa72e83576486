// A library the program runs with and its version, for the About box.
#pragma once

#include <string>

struct Library {
  std::string name;
  std::string version;
};
