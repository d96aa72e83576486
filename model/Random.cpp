// xoshiro256** seeded through splitmix64: fast, and good enough for layouts
// and random edge sets.
#include "model/Random.h"

#include <chrono>

namespace {

uint64_t SplitMix(uint64_t& x)
{
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t ClockSeed()
{
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<uint64_t>(wall) ^ Rotl(static_cast<uint64_t>(mono), 32);
}

// Seeds the program's source while the program starts, not at its first draw.
[[maybe_unused]] const bool seededAtStart = (Random::Program(), true);

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(uint64_t seed)
{
  for (uint64_t& s : state)
    s = SplitMix(seed);
}

uint64_t Random::Next()
{
  const uint64_t result = Rotl(state[1] * 5, 7) * 9;
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

double Random::Real()
{
  // The top 53 bits give every double of the form k / 2^53.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int32_t Random::Below(int32_t n)
{
  // Lemire's multiply-and-shift: unbiased, and a division only in the rare
  // case that the low half falls below the bound.
  const uint32_t bound = static_cast<uint32_t>(n);
  uint64_t product = (Next() >> 32) * bound;
  if (static_cast<uint32_t>(product) < bound) {
    const uint32_t threshold = (0u - bound) % bound;  // 2^32 mod bound
    while (static_cast<uint32_t>(product) < threshold)
      product = (Next() >> 32) * bound;
  }
  return static_cast<int32_t>(product >> 32);
}

Random& Random::Program()
{
  static Random source;
  return source;
}
