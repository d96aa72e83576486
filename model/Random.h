// The program's pseudo-random source: uniform reals in [0, 1) and uniform
// integers below a bound. Tests derive from it to feed fixed draws.
#pragma once

#include <cstdint>

class Random {
public:
  Random();                        // seeded from the clock
  explicit Random(uint64_t seed);  // a fixed sequence
  virtual ~Random() = default;

  // A uniform real in [0, 1).
  virtual double Real();
  // A uniform integer in 0 .. n - 1; n must be at least 1.
  virtual int32_t Below(int32_t n);

  // The one source of the program, seeded once from the clock at start-up.
  static Random& Program();

private:
  uint64_t state[4];
  uint64_t Next();
};
