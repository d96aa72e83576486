// The pairs joined so far among n new vertices, with near-constant insertion:
// one bit per possible pair when enough of them are expected, else an
// open-addressing hash of the pairs themselves.
#pragma once

#include <cstdint>
#include <vector>

class PairSet {
public:
  // For pairs of 0 .. n - 1, about expected of them.
  PairSet(int32_t n, int64_t expected);

  // Bytes that such a set takes.
  static uint64_t Bytes(int32_t n, int64_t expected);

  // Adds the pair lo < hi; false when it was there already.
  bool Insert(int32_t lo, int32_t hi);

private:
  std::vector<uint64_t> bits;   // bit hi(hi-1)/2 + lo, when dense
  std::vector<uint64_t> table;  // (lo << 32 | hi), 0 for a free slot, when sparse
  int shift = 64;

  static uint64_t BitmapWords(int32_t n);
  static uint64_t TableSlots(int64_t expected);
};
