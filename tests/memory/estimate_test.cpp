// Refusing up front: the estimate covers what a family really takes once it
// is drawn and recorded by the history, and the process's own limits count.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "FailingAllocation.h"
#include "GeneratorFixtures.h"
#include "base/Errors.h"
#include "editor/History.h"
#include "generators/Generators.h"

namespace {

struct Family {
  const char* name;
  std::function<void(Graph&, const Site&)> build;
};

const Family kFamilies[] = {
    {"Stable", [](Graph& g, const Site& site) { generators::Edgeless(g, site, 6000, 100); }},
    {"Cycle", [](Graph& g, const Site& site) { generators::Cycle(g, site, 6000, 100); }},
    {"Biclique, mostly edges",
     [](Graph& g, const Site& site) { generators::CompleteBipartite(g, site, 2, 8000, 100, 100); }},
    {"grid", [](Graph& g, const Site& site) { generators::Grid(g, site, 60, 60, 200, 200, true, true, true, true); }},
    {"Spider", [](Graph& g, const Site& site) { generators::SpiderWeb(g, site, 50, 50, 100, true, true, true, true); }},
    {"Cycle, labelled",
     [](Graph& g, const Site& site) {
       g.appearance.showVertexLabels = true;
       g.appearance.showEdgeLabels = true;
       generators::Cycle(g, site, 3000, 100);
     }},
};

// A drawn graph with a few elements and an open history step, as in the window.
struct Recorded : Area {
  History history;
  Recorded() : Area(320, 240)
  {
    for (int i = 0; i < 4; ++i)
      g.AddVertex(20 + 30 * i, 40);
    g.edges.Add("", 0, 1);
    scene.Draw();
    history.Begin(g);
  }
};

}  // namespace

TEST(UpFront, EstimateCoversTheDrawnAndRecordedFamily)
{
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    int64_t used = 0;
    {
      Recorded r;
      const int64_t before = HeldBytes();
      f.build(r.g, r.site());
      r.history.Commit(r.g);
      used = HeldBytes() - before;
    }
    ASSERT_GT(used, 0);
    {
      // Less than it will take: refused, nothing changed.
      Recorded r;
      const State before(r.g);
      FakeMemory tight(static_cast<uint64_t>(used) - 1);
      EXPECT_THROW(f.build(r.g, r.site()), EOutOfMemory);
      EXPECT_TRUE(State(r.g) == before);
    }
    {
      // Ample room: built.
      Recorded r;
      const int32_t n = r.g.vertices.size();
      FakeMemory ample(2 * static_cast<uint64_t>(used));
      EXPECT_NO_THROW(f.build(r.g, r.site()));
      EXPECT_GT(r.g.vertices.size(), n);
    }
  }
}

namespace {

// Bytes of a "Key: value kB" line of /proc/self/status.
uint64_t StatusBytes(const char* key)
{
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f)
    return 0;
  char line[256];
  unsigned long long kb = 0;
  const size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && std::sscanf(line + n, ": %llu", &kb) == 1)
      break;
  std::fclose(f);
  return static_cast<uint64_t>(kb) * 1024;
}

struct Limit {
  const char* name;
  int resource;
  const char* usage;  // what the kernel counts against it
};

// In a child process under the limit (a little above what it uses now): a
// small family fits, a large one is refused before anything is added.
// Exit status 0 when so, else which step went wrong. (Unused where the
// address sanitizer skips the test.)
[[maybe_unused]] int ChildUnderLimit(const Limit& l)
{
  rlimit lim{};
  getrlimit(l.resource, &lim);
  lim.rlim_cur = StatusBytes(l.usage) + (uint64_t{256} << 20);
  if (setrlimit(l.resource, &lim) != 0)
    return 10;
  Graph g;
  try {
    generators::Edgeless(g, {}, 1000, 100);
  } catch (...) {
    return 11;
  }
  try {
    // Its lists' room fits under the limit, its vertex objects do not.
    generators::Edgeless(g, {}, 5000000, 100);
    return 12;  // built against the limit
  } catch (const EOutOfMemory&) {
    return g.vertices.size() == 1000 && g.edges.size() == 0 && g.selection.size() == 1000 ? 0 : 13;
  } catch (...) {
    return 14;
  }
}

}  // namespace

TEST(UpFront, ProcessLimitsCount)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space or data limit";
#else
  const Limit limits[] = {
      {"address space", RLIMIT_AS, "VmSize"},
      {"data segment", RLIMIT_DATA, "VmData"},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      _exit(ChildUnderLimit(l));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
#endif
}
