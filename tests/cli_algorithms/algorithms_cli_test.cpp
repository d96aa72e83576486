// The command line's igraph families, convert --arrange and info, run as a
// script runs them and read back by networkx.
#include <cmath>

#include "../cli/CliFixture.h"
#include "Networkx.h"

namespace {

// The python expression of a GraphML file as networkx reads it, without labels.
std::string ReadBack(const std::string& path)
{
  // networkx reads GraphML node names as strings; the conversion renumbers the nodes from 0. The
  // quotes that ShellQuote adds serve here as Python's string quotes.
  return "nx.convert_node_labels_to_integers(nx.read_graphml(" + ShellQuote(path) + "))";
}

}  // namespace

// The graphs are written first and one Python script then checks them together, so the interpreter
// is started once for the whole table. Isomorphism is tested instead of equality, which leaves the
// numbering of the vertices free.
TEST_F(CliTest, GeneratedFamiliesReadBackAsTheirFamily)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  struct Case {
    std::vector<std::string> args;
    std::string check;  // on g, the file as networkx reads it
  };
  // Random families are checked by what holds for whatever seed. A rewiring chance of 0 leaves the
  // plain ring, and an edge chance of 1.0 gives the complete graph. A radius of 1.5 exceeds the
  // unit square's diagonal, about 1.414, so all points are joined. In ba with 50 vertices and 2
  // edges each, the second vertex can join just the first, and the other 48 add 2 each: 1 + 96 =
  // 97. In ws, 30 vertices of degree 4 make 30 * 4 / 2 = 60 edges, and rewiring keeps that count.
  const Case cases[] = {
      {{"famous", "petersen"}, "nx.is_isomorphic(g, nx.petersen_graph())"},
      {{"hypercube", "4"}, "nx.is_isomorphic(g, nx.hypercube_graph(4))"},
      {{"wheel", "7"}, "nx.is_isomorphic(g, nx.wheel_graph(7))"},
      {{"tree", "2", "4"}, "nx.is_isomorphic(g, nx.balanced_tree(2, 4))"},
      {{"path", "9"}, "nx.is_isomorphic(g, nx.path_graph(9))"},
      {{"ws", "24", "4", "0"}, "nx.is_isomorphic(g, nx.watts_strogatz_graph(24, 4, 0))"},
      {{"gnp", "9", "1.0", "--seed", "4"}, "nx.is_isomorphic(g, nx.complete_graph(9))"},
      {{"regular", "40", "3", "--seed", "9"}, "sorted(d for _, d in g.degree()) == [3] * 40"},
      {{"ws", "30", "4", "0.2", "--seed", "5"},
       "len(g) == 30 and g.number_of_edges() == 60 and nx.number_of_selfloops(g) == 0"},
      {{"ba", "50", "2", "--seed", "3"}, "len(g) == 50 and g.number_of_edges() == 1 + 2 * 48 and nx.is_connected(g)"},
      {{"geometric", "20", "1.5", "--seed", "3"}, "nx.is_isomorphic(g, nx.complete_graph(20))"},
  };
  std::string script;
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<std::string> args = {"generate"};
    args.insert(args.end(), cases[i].args.begin(), cases[i].args.end());
    const std::string out = "f" + std::to_string(i) + ".graphml";
    args.insert(args.end(), {"-o", out});
    const ChildResult r = Run(args);
    EXPECT_EQ(r.status, 0) << cases[i].args[0] << ": " << r.err;
    // Each piece sets g anew and prints its index with True or False, so a result can be matched
    // to its case.
    script += "g = " + ReadBack(Full(out)) + "\nprint(" + std::to_string(i) + ", bool(" + cases[i].check + "))\n";
  }
  const std::vector<std::string> lines = RunNetworkx(script);
  // A script that stops early prints fewer lines. The assertion ends the test before the loop
  // below would index past the end.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(lines[i], std::to_string(i) + " True") << cases[i].args[0] << " " << cases[i].check;
}

// The same seed must repeat the file byte for byte, and a neighbouring seed must change it. Both
// halves are needed: a program that ignored the seed and used a fixed one would pass the first
// alone.
TEST_F(CliTest, ASeedRepeatsTheRandomFamilies)
{
  for (const std::vector<std::string>& family : {std::vector<std::string>{"ba", "40", "2"},
                                                 {"ws", "30", "4", "0.3"},
                                                 {"regular", "30", "4"},
                                                 {"gnp", "30", "0.2"},
                                                 {"geometric", "30", "0.3"}}) {
    SCOPED_TRACE(family[0]);
    // Writes the family with a seed and returns the file's bytes. As the contents are returned,
    // a.csv may be overwritten by a later call without harm.
    auto run = [&](const std::string& seed, const std::string& out) {
      std::vector<std::string> args = {"generate"};
      args.insert(args.end(), family.begin(), family.end());
      args.insert(args.end(), {"--seed", seed, "-o", out});
      EXPECT_EQ(Run(args).status, 0);
      return ReadAll(dir.Path(out));
    };
    EXPECT_EQ(run("17", "a.csv"), run("17", "b.csv"));
    EXPECT_NE(run("17", "a.csv"), run("18", "c.csv"));
  }
}

// The expected text is computed by networkx and printed in info's own format, then compared whole.
// A new line in info's output, or a changed order, therefore needs the same change in the script.
TEST_F(CliTest, InfoPrintsNetworkxsProperties)
{
  if (const std::string why = NetworkxMissing(); !why.empty())
    GTEST_SKIP() << why;
  // The graph is saved twice, as GraphML for networkx and as a graph file for info. A famous graph
  // involves no chance, so both files hold the same one.
  ASSERT_EQ(Run({"generate", "famous", "heawood", "-o", "h.graphml"}).status, 0);
  ASSERT_EQ(Run({"generate", "famous", "heawood", "-o", "h.csv"}).status, 0);
  const ChildResult r = Run({"info", "h.csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The Heawood graph suits the script because it is connected and has cycles: networkx's diameter
  // raises an error on a disconnected graph, and a graph without cycles would leave min nothing to
  // choose from. A minimum cycle basis contains a shortest cycle, so its shortest member gives the
  // girth, 6 here.
  const std::vector<std::string> expected =
      RunNetworkx("g = " + ReadBack(Full("h.graphml")) +
                  "\nd = [k for _, k in g.degree()]\n"
                  "print('vertices: %d' % len(g))\nprint('edges: %d' % g.number_of_edges())\n"
                  "print('degree min: %d' % min(d))\nprint('degree max: %d' % max(d))\n"
                  "print('degree mean: %.6g' % (sum(d) / len(d)))\n"
                  "print('components: %d' % nx.number_connected_components(g))\n"
                  "print('connected: ' + ('yes' if nx.is_connected(g) else 'no'))\n"
                  "print('bipartite: ' + ('yes' if nx.is_bipartite(g) else 'no'))\n"
                  "print('diameter: %d' % nx.diameter(g))\n"
                  "print('girth: %d' % min(len(c) for c in nx.minimum_cycle_basis(g)))\n"
                  "print('clique number: %d' % max(len(c) for c in nx.find_cliques(g)))\n");
  std::string joined;
  for (const std::string& line : expected)
    joined += line + "\n";
  EXPECT_EQ(r.out, joined);
}

// Arranging may change positions but nothing else: the vertex count and the edges must survive,
// and each vertex must lie within the requested size, borders included.
TEST_F(CliTest, ConvertArrangesTheWholeGraphIntoTheDrawingArea)
{
  // Three children per vertex to depth 3 make 1 + 3 + 9 + 27 = 40 vertices. A tree is bipartite,
  // so the same input also serves the bipartite layout, which refuses other graphs.
  ASSERT_EQ(Run({"generate", "tree", "3", "3", "-o", "t.csv"}).status, 0);
  for (const char* layout : {"fr", "kk", "circle", "grid", "tree", "bipartite"}) {
    SCOPED_TRACE(layout);
    const ChildResult r = Run({"convert", "t.csv", "o.csv", "--arrange", layout, "--size", "640x480"});
    ASSERT_EQ(r.status, 0) << r.err;
    Graph in, out;
    ReadGraphFile(in, dir.Path("t.csv"));
    ReadGraphFile(out, dir.Path("o.csv"));
    ASSERT_EQ(out.vertices.size(), in.vertices.size());
    EXPECT_EQ(EdgesOf(out), EdgesOf(in));
    bool moved = false;
    for (int32_t i = 0; i < out.vertices.size(); ++i) {
      const Vertex& v = *out.vertices.Get(i);
      EXPECT_TRUE(v.x >= 0 && v.x <= 640 && v.y >= 0 && v.y <= 480) << i << ": " << v.x << "," << v.y;
      // Vertices are compared by index, so the order in the file must be kept. One changed
      // coordinate is enough; without this check, a convert that ignored the option could pass if
      // the input already fitted the area.
      moved = moved || v.x != in.vertices.Get(i)->x || v.y != in.vertices.Get(i)->y;
    }
    EXPECT_TRUE(moved);
  }
  // The path drawn as a tree from its first vertex: one column.
  ASSERT_EQ(Run({"generate", "path", "6", "-o", "p.csv"}).status, 0);
  ASSERT_EQ(Run({"convert", "p.csv", "q.csv", "--arrange", "tree"}).status, 0);
  Graph q;
  ReadGraphFile(q, dir.Path("q.csv"));
  // Starts at 1 because each vertex is compared with the one before it. The strict growth of y
  // also shows that the first vertex is the root and that no two share a level.
  for (int32_t i = 1; i < q.vertices.size(); ++i) {
    EXPECT_DOUBLE_EQ(q.vertices.Get(i)->x, q.vertices.Get(0)->x);
    EXPECT_GT(q.vertices.Get(i)->y, q.vertices.Get(i - 1)->y);
  }
}

// As elsewhere, status 2 is for a command line of the wrong shape and status 1 for a request that
// is well formed but cannot be met.
TEST_F(CliTest, BadAlgorithmRequestsSayWhyAndWriteNothing)
{
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // the start of the error output
  };
  // The bipartite case relies on g.csv having an odd cycle, so that file cannot be changed freely.
  // A regular graph with 5 vertices of degree 3 would need 5 * 3 / 2 = 7.5 edges and so cannot
  // exist. An expected text that ends in a newline fixes the whole first line, while the others
  // fix just its start.
  const Case cases[] = {
      {{"convert", "g.csv", "o.csv", "--arrange", "spiral"},
       2,
       "nodwright: --arrange takes fr, kk, circle, grid, tree or bipartite, not \"spiral\""},
      {{"convert", "g.csv", "o.csv", "--arrange"}, 2, "nodwright: --arrange needs a value"},
      {{"convert", "g.csv", "o.csv", "--arrange", "bipartite"}, 1, "The graph is not bipartite\n"},
      {{"info"}, 2, "nodwright: info takes FILE"},
      {{"info", "g.csv", "h.csv"}, 2, "nodwright: info takes FILE"},
      {{"info", "g.csv", "--arrange", "fr"}, 2, "nodwright: info has no option --arrange"},
      {{"info", "--size", "10x10", "g.csv"}, 2, "nodwright: info has no option --size"},
      {{"info", "missing.csv"}, 1, "Cannot open file"},
      {{"generate", "wheel", "-o", "o.csv"}, 2, "nodwright: wheel takes N"},
      {{"generate", "tree", "2", "-o", "o.csv"}, 2, "nodwright: tree takes K DEPTH"},
      {{"generate", "path", "4", "--seed", "3", "-o", "o.csv"},
       2,
       "nodwright: only random, gnp, ba, ws, regular and geometric take --seed"},
      {{"generate", "path", "4", "--h", "-o", "o.csv"}, 2, "nodwright: path has no option --h"},
      {{"generate", "path", "4"}, 2, "nodwright: generate needs -o OUT"},
      {{"generate", "path", "-4", "-o", "o.csv"}, 1, "Range check error\n"},
      {{"generate", "famous", "nosuch", "-o", "o.csv"}, 1, "Unknown graph \"nosuch\""},
      {{"generate", "regular", "5", "3", "-o", "o.csv"}, 1, "A regular graph needs"},
      {{"generate", "gnp", "5", "2.0", "-o", "o.csv"}, 1, "The probability must be between 0 and 1\n"},
      {{"generate", "gnp", "5", "x", "-o", "o.csv"}, 1, ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args)
      line += a + " ";
    SCOPED_TRACE(line);
    const ChildResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    // The last case expects an empty start, which matches whatever is printed, so this line is
    // what demands a message there.
    EXPECT_NE(r.err, "");
    EXPECT_EQ(r.out, "");
    // The cases share a folder and the name o.csv, so a file left by one would fail the later ones
    // too.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("o.csv")));
  }
}

TEST_F(CliTest, HelpNamesTheNewFamiliesArrangeAndInfo)
{
  const ChildResult help = Run({"--help"});
  // The operands are spelled as in the usage errors, such as K DEPTH for tree, so a renamed
  // operand has to change in both places.
  for (const char* word : {"path N", "wheel N", "hypercube D", "tree K DEPTH", "famous NAME", "gnp N P", "ba N M",
                           "ws N K P", "regular N K", "geometric N R", "--arrange", "nodwright info FILE"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}
