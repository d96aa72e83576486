// Allocation failure at a chosen point, for the tests of this program: while
// an object lives, the allocation numbered after (from 0) throws
// std::bad_alloc, and every other one succeeds.
#pragma once

class FailingNew {
public:
  explicit FailingNew(long after);
  ~FailingNew();
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;

  // True once the chosen allocation has been refused.
  static bool Failed();
};
