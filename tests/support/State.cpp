/*
 * Copies a graph in depth and compares two graphs for tests. Every comparing helper returns an
 * empty string when its parts are alike and a description otherwise. SameState runs them in a
 * fixed order and goes on only while that string is empty, so the failure message names the first
 * difference found.
 */
#include "State.h"

#include <cstring>
#include <sstream>

namespace {

std::unique_ptr<VertexList> CopyVertices(const VertexList& vs)
{
  auto out = std::make_unique<VertexList>();
  for (const VertexPtr& v : vs.vertices)
    out->vertices.push_back(v->clone());
  return out;
}

// Compares bits, not values: 0.0 and -0.0 differ, while a NaN equals a NaN of the same bits.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string VertexAsText(const Vertex& v)
{
  std::ostringstream s;
  // Seventeen significant digits are enough to tell any two doubles apart, so two positions
  // reported as different also print differently.
  s.precision(17);
  s << v.label << "@(" << v.x << "," << v.y << ")";
  return s.str();
}

bool SameVertex(const Vertex& a, const Vertex& b)
{
  return SameDouble(a.x, b.x) && SameDouble(a.y, b.y) && a.label == b.label;
}

std::string CompareVertices(const VertexList& a, const VertexList& b, const char* what)
{
  // The counts must agree first, because the loop below indexes b by a's size.
  if (a.size() != b.size())
    return std::string(what) + " count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  for (size_t i = 0; i < a.vertices.size(); ++i)
    if (!SameVertex(*a.vertices[i], *b.vertices[i]))
      return std::string(what) + " " + std::to_string(i) + ": " + VertexAsText(*a.vertices[i]) + " vs " +
             VertexAsText(*b.vertices[i]);
  return "";
}

std::string EdgesText(const EdgeList& e)
{
  std::string s;
  for (size_t i = 0; i < e.sources.size(); ++i)
    s += e.labels[i].str() + "(" + std::to_string(e.sources[i]) + "," + std::to_string(e.targets[i]) + ") ";
  return s;
}

std::string CompareEdges(const EdgeList& a, const EdgeList& b, const char* what)
{
  if (a.sources != b.sources || a.targets != b.targets || a.labels != b.labels)
    return std::string(what) + ":\n  " + EdgesText(a) + "\n  " + EdgesText(b);
  return "";
}

std::string ArrText(const IndexList& a)
{
  std::string s;
  for (int32_t k : a)
    s += std::to_string(k) + " ";
  return s;
}

}  // namespace

Graph CopyGraph(const Graph& g)
{
  Graph c;
  c.appearance = g.appearance;
  c.vertices = *CopyVertices(g.vertices);
  c.edges = g.edges;
  c.selection = g.selection;
  // A clipboard that is absent stays null in the copy, which SameState tells apart from one that
  // is present but empty.
  if (g.clipboardVertices)
    c.clipboardVertices = CopyVertices(*g.clipboardVertices);
  if (g.clipboardEdges)
    c.clipboardEdges = std::make_unique<EdgeList>(*g.clipboardEdges);
  return c;
}

testing::AssertionResult SameState(const Graph& a, const Graph& b)
{
  std::string diff = CompareVertices(a.vertices, b.vertices, "vertex");
  if (diff.empty())
    diff = CompareEdges(a.edges, b.edges, "edges");
  if (diff.empty() && a.selection != b.selection)
    diff = "selection " + ArrText(a.selection) + "vs " + ArrText(b.selection);
  // The negations turn each pointer into a bool, so only presence is compared. Once this passes,
  // testing a's pointer alone is enough before both are dereferenced below.
  if (diff.empty() && (!a.clipboardVertices != !b.clipboardVertices || !a.clipboardEdges != !b.clipboardEdges))
    diff = "clipboard presence";
  if (diff.empty() && a.clipboardVertices)
    diff = CompareVertices(*a.clipboardVertices, *b.clipboardVertices, "clipboard vertex");
  if (diff.empty() && a.clipboardEdges)
    diff = CompareEdges(*a.clipboardEdges, *b.clipboardEdges, "clipboard edges");
  if (diff.empty())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << diff;
}
