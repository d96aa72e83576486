// A command line that does not say what to do; answered with the usage.
#pragma once

#include <stdexcept>

class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
