// Files of other tools' formats in a scratch folder, and what the program
// reads of them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GraphFixtures.h"
#include "Oracles.h"
#include "formats/Formats.h"
#include "formats/Imported.h"
#include "model/GraphLib.h"

inline void WriteFile(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A graph as plain data, whoever read or wrote it: vertices in file order,
// edges as unordered index pairs.
struct PlainGraph {
  int n = 0;
  std::vector<std::optional<std::pair<double, double>>> positions;
  std::set<std::pair<int, int>> edges;
};

inline std::pair<int, int> Unordered(int u, int v) { return u < v ? std::pair{u, v} : std::pair{v, u}; }

inline PlainGraph Plain(const Imported& r)
{
  PlainGraph p;
  p.n = static_cast<int>(r.vertices.size());
  for (const ImportedVertex& v : r.vertices)
    p.positions.push_back(v.position);
  for (const auto& [u, v] : r.edges)
    p.edges.insert(Unordered(u, v));
  return p;
}

inline PlainGraph Plain(const Graph& g)
{
  PlainGraph p;
  p.n = g.vertices.size();
  for (const VertexPtr& v : g.vertices.vertices)
    p.positions.push_back(std::pair{v->x, v->y});
  for (int32_t k = 0; k < g.edges.size(); ++k)
    p.edges.insert(Unordered(g.edges.sources[size_t(k)], g.edges.targets[size_t(k)]));
  return p;
}

// Positions equal within a relative 1e-9 (some writers keep fewer digits);
// positions absent on one side are not compared when absent on that side.
inline void ExpectSameGraph(const PlainGraph& want, const PlainGraph& got, bool positions = true)
{
  ASSERT_EQ(want.n, got.n);
  EXPECT_EQ(want.edges, got.edges);
  if (!positions)
    return;
  ASSERT_EQ(want.positions.size(), got.positions.size());
  for (size_t i = 0; i < want.positions.size(); ++i) {
    ASSERT_TRUE(want.positions[i] && got.positions[i]) << "vertex " << i << " has no position";
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); };
    EXPECT_TRUE(near(want.positions[i]->first, got.positions[i]->first) &&
                near(want.positions[i]->second, got.positions[i]->second))
        << "vertex " << i << ": (" << want.positions[i]->first << ", " << want.positions[i]->second << ") vs ("
        << got.positions[i]->first << ", " << got.positions[i]->second << ")";
  }
}
