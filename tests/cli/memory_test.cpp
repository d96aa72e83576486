// A picture that the memory cannot hold is refused before anything is drawn,
// as a family too large is refused.
#include <sstream>

#include "CliFixture.h"
#include "app/CommandLine.h"
#include "base/SysInfo.h"

namespace {

constexpr uint64_t kSmallMachine = uint64_t{64} << 20;

// The machine reports 64 MB available while this lives.
class SmallMachine {
public:
  SmallMachine() : before(SetMemoryProbe([] { return kSmallMachine; })) {}
  ~SmallMachine() { SetMemoryProbe(before); }
  SmallMachine(const SmallMachine&) = delete;
  SmallMachine& operator=(const SmallMachine&) = delete;

private:
  MemoryProbe before;
};

}  // namespace

TEST_F(CliTest, PicturesBeyondTheAvailableMemoryAreRefused)
{
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::string in = dir.Path("g.csv");
  const std::string out = dir.Path("o");
  // 8000 x 8000 pixels take 256 MB; 2000 x 2000 take 16 MB.
  const Case cases[] = {
      {{"convert", in, out + ".jpg", "--size", "8000x8000"}, 1},
      {{"generate", "cycle", "5", "100", "-o", out + ".jpg", "--size", "8000x8000"}, 1},
      {{"convert", in, out + ".jpg", "--size", "2000x2000"}, 0},
      {{"generate", "cycle", "5", "100", "-o", out + ".csv", "--size", "2000x2000"}, 0},
      // Vector pictures keep no pixels, and a graph file is no picture.
      {{"convert", in, out + ".svg", "--size", "8000x8000"}, 0},
      {{"generate", "cycle", "5", "100", "-o", out + ".csv", "--size", "8000x8000"}, 0},
  };
  SmallMachine machine;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::ostringstream sout, serr;
    EXPECT_EQ(RunCommandLine(c.args, sout, serr), c.status);
    EXPECT_EQ(serr.str(), c.status == 0 ? "" : "Out of memory\n");
    const size_t files = dir.List().size();
    EXPECT_EQ(files, c.status == 0 ? 3u : 2u) << "a refused picture writes nothing";
    for (const char* ext : {".jpg", ".csv", ".svg"})
      std::filesystem::remove(out + ext);
  }
}
