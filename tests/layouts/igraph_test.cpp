// igraph's errors and interruptions as the program meets them: exceptions,
// never an abort, and nothing left behind for the next call.
#include <gtest/gtest.h>

#include <string>

#include "bridge/Igraph.h"
#include "layouts/ForceLayout.h"

namespace {

Igraph Famous(const char* name)
{
  return Igraph([&](igraph_t* t) { return igraph_famous(t, name); });
}

class CancelAt : public Progress {
public:
  explicit CancelAt(int reports) : left(reports) {}
  void Report(double) override { --left; }
  bool Cancelled() override { return left <= 0; }

private:
  int left;
};

}  // namespace

TEST(Igraph, ErrorsBecomeExceptionsWithIgraphsMessage)
{
  try {
    Famous("no such graph");
    ADD_FAILURE() << "no error";
  } catch (const EIgraphError& e) {
    EXPECT_NE(std::string(e.what()).find("no such graph"), std::string::npos) << e.what();
  }
  // The process goes on, and so does igraph.
  const Igraph petersen = Famous("Petersen");
  EXPECT_EQ(igraph_vcount(petersen.get()), 10);

  struct Case {
    igraph_error_t code;
    std::string message;
  };
  const Case cases[] = {{IGRAPH_ENOMEM, EOutOfMemory().what()}, {IGRAPH_INTERRUPTED, ECancelled().what()}};
  for (const Case& c : cases) {
    try {
      IgraphCheck(c.code);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_NO_THROW(IgraphCheck(IGRAPH_SUCCESS));
}

TEST(Igraph, AnInterruptedRunLeavesNothingForTheNextError)
{
  // Interrupted layouts leave their objects on igraph's list of what to free
  // on an error unless the hook frees them: the next error would free them
  // again, long after their frames are gone.
  const Igraph graph = Famous("Zachary");
  for (int i = 0; i < 3; ++i) {
    CancelAt cancel(3);
    EXPECT_THROW(FruchtermanReingold(graph.get(), nullptr, &cancel), ECancelled);
    CancelAt cancelKk(3);
    EXPECT_THROW(KamadaKawai(graph.get(), nullptr, &cancelKk), ECancelled);
  }
  EXPECT_EQ(IGRAPH_FINALLY_STACK_SIZE(), 0);
  EXPECT_THROW(Famous("no such graph"), EIgraphError);
  EXPECT_EQ(FruchtermanReingold(graph.get(), nullptr, nullptr).size(), 34u);
}

TEST(Igraph, ObjectsMoveTheirOwnership)
{
  IgraphIntVector a = MakeIgraphIntVector(5);
  IgraphIntVector b = std::move(a);
  EXPECT_FALSE(a);
  ASSERT_TRUE(b);
  EXPECT_EQ(igraph_vector_int_size(b.get()), 5);
  a = std::move(b);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}
