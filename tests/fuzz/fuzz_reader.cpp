// libFuzzer target over one reader of another tool's format, chosen at build
// time (FUZZ_FORMAT, FUZZ_EXTENSION).
//
// Aborts when the reader fails other than with the program's own messages,
// when what it read holds an edge end outside the vertices, a loop, a pair
// twice or a position that is not finite, or when putting it into a graph
// fails without leaving the graph as it was.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "base/Errors.h"
#include "formats/Formats.h"
#include "formats/GraphFile.h"
#include "formats/Imported.h"
#include "model/GraphLib.h"

namespace {

void Check(bool ok, const char* what)
{
  if (!ok) {
    std::fprintf(stderr, "fuzz_reader: %s\n", what);
    std::abort();
  }
}

// One scratch file for this process, named as the format's files are, and
// removed when the process ends.
struct ScratchFile {
  std::string name = "/tmp/nodwright-fuzz-" + std::to_string(::getpid()) + FUZZ_EXTENSION;
  ~ScratchFile() { std::remove(name.c_str()); }
};

const std::string& Scratch()
{
  static const ScratchFile scratch;
  return scratch.name;
}

void CheckResult(const Imported& r)
{
  const auto n = static_cast<int64_t>(r.vertices.size());
  std::set<std::pair<int32_t, int32_t>> seen;
  for (const auto& [u, v] : r.edges) {
    Check(u >= 0 && u < n && v >= 0 && v < n, "an edge end names no vertex");
    Check(u != v, "a loop was kept");
    Check(seen.insert(std::minmax(u, v)).second, "a pair was kept twice");
  }
  for (const ImportedVertex& v : r.vertices)
    if (v.position)
      Check(std::isfinite(v.position->first) && std::isfinite(v.position->second), "a position is not finite");
  Check(r.loops >= 0 && r.parallel >= 0, "negative counts");
  Check(r.edgeExtras.size() <= r.edges.size(), "an edge's data has no edge");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  {
    std::ofstream out(Scratch(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Imported r;
  try {
    r = FUZZ_FORMAT().read(Scratch());
  } catch (const NumberFormatError&) {
    return 0;
  } catch (const EOutOfMemory&) {
    return 0;
  } catch (const FileReadError&) {
    return 0;
  }
  CheckResult(r);
  // Small graphs also go into a graph: the layout of big ones costs the fuzzer's time.
  if (r.vertices.size() > 200)
    return 0;
  Graph g;
  g.AddVertex(1, 2);
  const size_t vertices = r.vertices.size(), edges = r.edges.size();
  AddImported(g, std::move(r), Placement::AsInFile);
  Check(g.vertices.size() == static_cast<int32_t>(1 + vertices), "vertices lost");
  Check(g.edges.size() == static_cast<int32_t>(edges), "edges lost");
  Check(g.edges.data.size() <= static_cast<size_t>(g.edges.size()), "edge data beyond the edges");
  for (const VertexPtr& v : g.vertices.vertices)
    Check(std::isfinite(v->x) && std::isfinite(v->y), "a vertex was placed nowhere");
  return 0;
}
