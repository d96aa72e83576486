/*
 * Records pairs and reports repeats in one of two layouts. The constructor compares their sizes
 * and fills just one vector; a non-empty table then tells Insert which layout is in use. Neither
 * vector grows afterwards.
 */
#include "model/PairSet.h"

#include <algorithm>
#include <bit>

uint64_t PairSet::BitmapWords(int32_t n)
{
  const uint64_t pairs = n > 1 ? static_cast<uint64_t>(n) * static_cast<uint64_t>(n - 1) / 2 : 0;
  return (pairs + 63) / 64;
}

uint64_t PairSet::TableSlots(int64_t expected)
{
  // At most half full, so probes stay short.
  return std::bit_ceil(std::max<uint64_t>(16, 2 * static_cast<uint64_t>(std::max<int64_t>(expected, 0))));
}

uint64_t PairSet::Bytes(int32_t n, int64_t expected) { return 8 * std::min(BitmapWords(n), TableSlots(expected)); }

PairSet::PairSet(int32_t n, int64_t expected)
{
  const uint64_t words = BitmapWords(n), slots = TableSlots(expected);
  if (words <= slots) {
    bits.assign(words, 0);
  } else {
    table.assign(slots, 0);
    // The top bits of the product pick the slot: 16 slots give shift 60, which leaves 0 .. 15.
    shift = 64 - std::countr_zero(slots);
  }
}

bool PairSet::Insert(int32_t lo, int32_t hi)
{
  if (table.empty()) {
    // Pairs are numbered by hi first: (0, 1) is bit 0, (0, 2) bit 1, (1, 2) bit 2.
    const uint64_t i = static_cast<uint64_t>(hi) * static_cast<uint64_t>(hi - 1) / 2 + static_cast<uint64_t>(lo);
    uint64_t& word = bits[i / 64];
    const uint64_t bit = uint64_t{1} << (i % 64);
    if (word & bit)
      return false;
    word |= bit;
    return true;
  }
  // hi >= 1, so no pair has the key 0 of a free slot.
  const uint64_t key = static_cast<uint64_t>(lo) << 32 | static_cast<uint64_t>(hi);
  const uint64_t mask = table.size() - 1;
  // The probe stops only at the pair itself or at a free slot, so a new pair needs one free.
  for (uint64_t i = (key * 0x9E3779B97F4A7C15ULL) >> shift;; i = (i + 1) & mask) {
    if (table[i] == key)
      return false;
    if (table[i] == 0) {
      table[i] = key;
      return true;
    }
  }
}
