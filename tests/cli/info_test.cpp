// nodwright info on weighted graphs: the total weight and the weighted
// diameter follow the other properties, only when some edge has a weight.
#include <sstream>

#include "CliFixture.h"
#include "GraphFixtures.h"
#include "model/AttributeEdit.h"

namespace {

// The lines of out from the first that starts with prefix on.
std::vector<std::string> LinesFrom(const std::string& out, const std::string& prefix)
{
  std::vector<std::string> lines;
  std::istringstream in(out);
  bool on = false;
  for (std::string line; std::getline(in, line);) {
    on = on || line.rfind(prefix, 0) == 0;
    if (on)
      lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST_F(CliTest, InfoAddsTheWeightsWhenEdgesHaveThem)
{
  struct Case {
    const char* file;
    std::vector<std::string> weights;  // the weights of a path 0-1-2-3; "" for none
    std::vector<std::string> lines;    // from "clique number" on
  };
  const Case cases[] = {
      {"plain.csv", {"", "", ""}, {"clique number: 2"}},
      {"weighted.csv", {"2.5", "", "4"}, {"clique number: 2", "total weight: 7.5", "weighted diameter: 7.5"}},
      {"text.csv", {"heavy", "light", ""}, {"clique number: 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Graph g = Points({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    for (int32_t k = 0; k < 3; ++k) {
      g.AddEdge(*g.vertices.Get(k), *g.vertices.Get(k + 1));
      if (!c.weights[static_cast<size_t>(k)].empty())
        SetAttribute(g, {ElementKind::Edge, k}, "weight", c.weights[static_cast<size_t>(k)]);
    }
    WriteAll(dir.Path(c.file), GraphFileText(g));
    const ChildResult r = Run({"info", c.file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(LinesFrom(r.out, "clique number:"), c.lines) << r.out;
  }
}
