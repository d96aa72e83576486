// A recording replays to any step, in any order, as the marks were when the
// step was recorded, across the states it keeps on the way.
#include <gtest/gtest.h>

#include "AlgorithmFixtures.h"

TEST(Recording, ShowsEveryStepAsRecordedInAnyOrder)
{
  Random rnd(7);
  constexpr int32_t n = 100, m = 1000, steps = 2000;
  ::Recording r(n, m);
  std::vector<Marks> seen;
  const Mark kinds[] = {Mark::None, Mark::Visited, Mark::Current, Mark::Frontier, Mark::Result, Mark::Refused};
  for (int32_t s = 0; s < steps; ++s) {
    r.Step("step " + std::to_string(s));
    // Some steps change nothing; the others a few marks, texts and colours.
    for (int32_t c = rnd.Below(40); c > 0; --c) {
      switch (rnd.Below(3)) {
      case 0:
        r.MarkVertex(rnd.Below(n), kinds[rnd.Below(6)], rnd.Below(4) - 1);
        break;
      case 1:
        r.MarkEdge(rnd.Below(m), kinds[rnd.Below(6)], rnd.Below(4) - 1);
        break;
      default:
        r.Label(rnd.Below(n), rnd.Below(3) == 0 ? "" : std::to_string(rnd.Below(1000)));
        break;
      }
    }
    seen.push_back(r.Shown());
  }
  ASSERT_GT(r.Changes(), size_t{34000});  // enough to pass kept states
  ASSERT_EQ(r.Count(), steps);
  EXPECT_EQ(r.At(), steps - 1);
  // Far jumps both ways, single steps both ways, and the ends.
  std::vector<int32_t> order = {0, steps - 1, 1, steps - 2, steps / 2, steps / 2 + 1, steps / 2 - 1, 0, 0};
  for (int i = 0; i < 300; ++i)
    order.push_back(rnd.Below(steps));
  for (int32_t step : order) {
    r.Show(step);
    ASSERT_EQ(r.At(), step);
    ASSERT_EQ(r.Shown(), seen[static_cast<size_t>(step)]) << "step " << step;
  }
  // Outside the steps: held to the first and the last.
  r.Show(-5);
  EXPECT_EQ(r.At(), 0);
  r.Show(steps + 5);
  EXPECT_EQ(r.At(), steps - 1);
  EXPECT_EQ(r.Shown(), seen.back());
}

TEST(Recording, AMarkBeforeAnyStepIsRefused)
{
  ::Recording r(2, 1);
  EXPECT_THROW(r.MarkVertex(0, Mark::Visited), Exception);
  EXPECT_EQ(r.Count(), 0);
  r.Show(0);  // nothing to show, nothing breaks
  EXPECT_EQ(r.At(), -1);
}
