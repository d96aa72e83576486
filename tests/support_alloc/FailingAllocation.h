// This test program replaces the global operator new: while a FailingAllocation
// lives, one chosen allocation throws std::bad_alloc, as when memory runs out.
// It also keeps the bytes that operator new holds, for measuring footprints.
#pragma once

#include <cstdint>

class FailingAllocation {
public:
  enum class Threads { Any, Others };  // count every thread's, or only other threads' allocations

  enum class After { OthersSucceed, NoneSucceeds };  // one failure, or memory gone from then on

  // The allocation with this number (0: the next one) throws.
  explicit FailingAllocation(int64_t at, Threads who = Threads::Any, After after = After::OthersSucceed);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the chosen allocation came (and threw).
  bool Failed() const;
};

// Bytes held now through operator new (usable sizes).
int64_t HeldBytes();
