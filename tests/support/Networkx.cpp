/*
 * Hands graphs to Python as source text and takes the answers back as printed lines. PyGraph and
 * PyList write the expressions, and RunNetworkx puts a script that may use them behind a preamble,
 * runs it from a temporary folder and splits its output.
 */
#include "Networkx.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Oracles.h"

std::string NetworkxMissing(bool igraph)
{
  int status = -1;
  RunCommand(std::string(kOraclePython) + " -c 'import networkx" + (igraph ? ", igraph" : "") + "' 2>/dev/null",
             &status);
  return status == 0 ? ""
                     : std::string(kOraclePython) + " with networkx" + (igraph ? " and igraph" : "") +
                           " is missing (scripts/install-deps installs them)";
}

std::string PyGraph(const Graph& g)
{
  // Three vertices joined 0-1 and 1-2 give G(3, [(0,1),(1,2),]); Python accepts the trailing
  // comma.
  std::string s = "G(" + std::to_string(g.vertices.size()) + ", [";
  for (int32_t k = 0; k < g.edges.size(); ++k)
    s += "(" + std::to_string(g.edges.sources[static_cast<size_t>(k)]) + "," +
         std::to_string(g.edges.targets[static_cast<size_t>(k)]) + "),";
  return s + "])";
}

std::string PyList(const IndexList& list)
{
  std::string s = "[";
  for (int32_t v : list)
    s += std::to_string(v) + ",";
  return s + "]";
}

std::vector<std::string> RunNetworkx(const std::string& script)
{
  TempDir dir;
  const std::string path = dir.Path("oracle.py");
  // G adds the nodes by count first, so vertices without edges are kept.
  std::ofstream(path) << "import networkx as nx\n"
                         "def G(n, edges):\n"
                         "    g = nx.Graph()\n"
                         "    g.add_nodes_from(range(n))\n"
                         "    g.add_edges_from(edges)\n"
                         "    return g\n"
                      << script;
  int status = -1;
  // With stderr merged in, a Python traceback appears in the failure message below.
  const std::string out = RunCommand(std::string(kOraclePython) + " " + ShellQuote(path) + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}
