// Memory running out in a painting thread: the failure reaches the caller,
// which paints in full, and the picture is the one the full repaint gives.
#include "FailingAllocation.h"
#include "GeneratorFixtures.h"
#include "Pixels.h"

namespace {

// A labelled grid, not yet drawn, for the cached painter with four threads or in full.
struct Painted : Area {
  explicit Painted(bool full) : Area(320, 240)
  {
    g.appearance.showVertexLabels = true;
    g.appearance.showEdgeLabels = true;
    scene.fullRepaint = full;
    scene.paint.Use(4);
    // Built without the picture, so that the threads paint first in the test.
    generators::Grid(g, {}, 5, 6, 250, 180, true, true, true, false);
    g.selection = {3, 7, 12};
  }
};

}  // namespace

TEST(RunningOutWhilePainting, WorkerFailureGivesTheFullRepaint)
{
  Painted reference(true);
  reference.scene.Draw();
  ASSERT_TRUE(reference.image.HasPicture());
  bool reached = false;
  int idle = 0;
  for (int64_t at = 0;; ++at) {
    SCOPED_TRACE(at);
    Painted p(false);
    bool failed = false;
    {
      FailingAllocation failing(at, FailingAllocation::Threads::Others);
      EXPECT_NO_THROW(p.scene.Draw());
      failed = failing.Failed();
    }
    reached = reached || failed;
    EXPECT_TRUE(SamePixels(p.image, reference.image));
    // The cache is left sound: a change after it paints as the full repaint.
    p.g.vertices.vertices[4]->move(9, 5);
    reference.g.vertices.vertices[4]->move(9, 5);
    p.scene.Draw();
    reference.scene.Draw();
    EXPECT_TRUE(SamePixels(p.image, reference.image));
    reference.g.vertices.vertices[4]->move(-9, -5);
    reference.scene.Draw();
    if (testing::Test::HasFailure())
      break;
    if (!failed) {
      // Under load the calling thread may take every part before a worker
      // wakes, so that no worker allocates: try the same allocation again.
      if (!reached && ++idle < 100) {
        --at;
        continue;
      }
      break;
    }
  }
  EXPECT_TRUE(reached) << "no allocation of a painting thread failed";
}
