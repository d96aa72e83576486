// The program run as a separate process, in a fresh folder that holds a good
// and a bad graph file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GraphFixtures.h"
#include "Oracles.h"
#include "formats/GraphFile.h"
#include "formats/GraphML.h"
#include "model/GraphLib.h"

inline std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

// Four vertices, a triangle and a pendant edge, in colours and sizes that are
// not the defaults, so that a picture drawn with the default appearance differs.
inline Graph SampleGraph()
{
  Graph g = Points({{120, 90}, {400, 160}, {260, 330}, {520, 380}});
  g.AddEdge(*g.vertices.Get(0), *g.vertices.Get(1));
  g.AddEdge(*g.vertices.Get(1), *g.vertices.Get(2));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(0));
  g.AddEdge(*g.vertices.Get(2), *g.vertices.Get(3));
  g.appearance.vertexSize = 24;
  g.appearance.vertexFillColor = 0x0040C0FF;
  g.appearance.vertexOutlineColor = 0x00202080;
  g.appearance.edgeColor = 0x00008000;
  g.appearance.edgeWidth = 4;
  g.appearance.fontSize = 14;
  return g;
}

// A usage error's answer: "nodwright: " and what is wrong on one line, the
// short usage, and where to find more; not the whole usage.
inline void ExpectUsageError(const std::string& err)
{
  EXPECT_EQ(err.rfind("nodwright: ", 0), 0u) << err;
  const size_t first = err.find('\n');
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.substr(first + 1),
            "Usage: nodwright [FILE | convert IN OUT | generate FAMILY ARG... -o OUT | info FILE | edit FILE]\n"
            "Run \"nodwright --help\" for more.\n");
}

class CliTest : public ::testing::Test {
protected:
  TempDir dir;
  // The folder as the program sees it (its working directory, links resolved).
  std::string Here() const { return std::filesystem::canonical(dir.Dir()).string(); }
  std::string Full(const std::string& name) const { return Here() + "/" + name; }

  CliTest()
  {
    WriteAll(dir.Path("g.csv"), GraphFileText(SampleGraph()));
    WriteAll(dir.Path("bad.csv"), "vertexbrushsize=20\r\nV:V0,10,10\r\nV:V1,abc,20\r\n");
  }

  ChildResult Run(const std::vector<std::string>& args)
  {
    ChildResult r = RunChild(NodwrightProgram(), args, dir.Dir());
    EXPECT_TRUE(r.finished) << "still running";
    return r;
  }

  // What the window's Open shows for the file, or "" when it opens.
  static std::string OpenMessage(const std::string& path)
  {
    try {
      Graph g;
      ReadGraphFile(g, path);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};
