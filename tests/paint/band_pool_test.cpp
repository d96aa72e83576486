// The painting threads: every unit of a job runs once, on a thread the pool
// names, also when jobs follow each other faster than the threads wake; a
// failure in a unit reaches the caller and leaves the pool usable.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "paint/BandPool.h"

TEST(BandPool, EveryUnitRunsOnceInBackToBackJobs)
{
  BandPool pool(4);
  // Jobs of every size, one after the other: a worker that wakes late for one
  // job must take no unit of the next.
  for (int round = 0; round < 300; ++round) {
    const int count = std::vector<int>{0, 1, 2, 7, 48, 500}[static_cast<size_t>(round % 6)];
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    std::atomic<bool> badThread{false};
    pool.Run(count, [&](int u, int thread) {
      runs[static_cast<size_t>(u)].fetch_add(1);
      if (thread < 0 || thread >= pool.Threads())
        badThread = true;
    });
    for (int u = 0; u < count; ++u)
      ASSERT_EQ(runs[static_cast<size_t>(u)].load(), 1) << "unit " << u << " of " << count << ", round " << round;
    ASSERT_FALSE(badThread);
  }
}

TEST(BandPool, FailureReachesTheCallerAndThePoolGoesOn)
{
  BandPool pool(4);
  for (int failing : {0, 3, 47}) {
    SCOPED_TRACE(failing);
    std::vector<std::atomic<int>> runs(48);
    EXPECT_THROW(pool.Run(48,
                          [&](int u, int) {
                            runs[static_cast<size_t>(u)].fetch_add(1);
                            if (u == failing)
                              throw std::runtime_error("unit failed");
                          }),
                 std::runtime_error);
    for (const auto& r : runs)
      EXPECT_LE(r.load(), 1);
    std::atomic<int> after{0};
    pool.Run(48, [&](int, int) { after.fetch_add(1); });
    EXPECT_EQ(after.load(), 48);
  }
}
