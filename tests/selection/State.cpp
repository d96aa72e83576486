/*
 * Makes a separate copy of a graph and compares two graphs, so that two implementations can start
 * from equal states and be checked after each operation. The comparison helpers return an empty
 * string for equality and a readable description otherwise. SameState chains them and reports the
 * first difference it meets, going from vertices and edges to the selection, the start and end
 * vertex and finally the clipboard. The config is copied but not compared.
 */
#include "State.h"

#include <cstring>
#include <sstream>

namespace {

// Clones each vertex, because sharing the pointers would let a move in one graph show up in the
// other. The order is kept, which CopyGraph relies on to match vertices by index.
std::unique_ptr<TVertices> CopyVertices(const TVertices& vs)
{
  auto out = std::make_unique<TVertices>();
  for (const PVertex& v : vs.vertices)
    out->vertices.push_back(v->clone());
  return out;
}

bool SameDouble(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string VertexText(const TVertex& v)
{
  std::ostringstream s;
  // With 17 significant digits, two different finite doubles never print alike.
  s.precision(17);
  s << v.id << "@(" << v.x << "," << v.y << ")";
  return s.str();
}

bool SameVertex(const TVertex& a, const TVertex& b)
{
  return SameDouble(a.x, b.x) && SameDouble(a.y, b.y) && a.id == b.id;
}

std::string CompareVertices(const TVertices& a, const TVertices& b, const char* what)
{
  // Equal counts must be settled first, since the loop indexes both lists by the size of the
  // first.
  if (a.size() != b.size())
    return std::string(what) + " count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  for (size_t i = 0; i < a.vertices.size(); ++i)
    if (!SameVertex(*a.vertices[i], *b.vertices[i]))
      return std::string(what) + " " + std::to_string(i) + ": " + VertexText(*a.vertices[i]) + " vs " +
             VertexText(*b.vertices[i]);
  return "";
}

std::string EdgesText(const TEdges& e)
{
  std::string s;
  for (size_t i = 0; i < e.sources.size(); ++i)
    s += e.ids[i] + "(" + std::to_string(e.sources[i]) + "," + std::to_string(e.targets[i]) + ") ";
  return s;
}

std::string CompareEdges(const TEdges& a, const TEdges& b, const char* what)
{
  // Edge order and orientation count: (1, 2) against (2, 1) is a difference.
  if (a.sources != b.sources || a.targets != b.targets || a.ids != b.ids)
    return std::string(what) + ":\n  " + EdgesText(a) + "\n  " + EdgesText(b);
  return "";
}

std::string ArrText(const arrint& a)
{
  std::string s;
  for (int32_t k : a)
    s += std::to_string(k) + " ";
  return s;
}

std::string CompareRef(const PVertex& a, const PVertex& b, const char* what)
{
  // The negations compare only whether each pointer is set; after this, testing one of them covers
  // both.
  if (!a != !b)
    return std::string(what) + (a ? " set vs null" : " null vs set");
  if (a && !SameVertex(*a, *b))
    return std::string(what) + ": " + VertexText(*a) + " vs " + VertexText(*b);
  return "";
}

}  // namespace

TGraph CopyGraph(const TGraph& g)
{
  TGraph c;
  c.config = g.config;
  c.vertices = *CopyVertices(g.vertices);
  c.edges = g.edges;
  c.vertexSelection = g.vertexSelection;
  c.SelectedEdge = g.SelectedEdge;
  // The start and end vertex follow the copy when they are vertices of the list.
  auto follow = [&](const PVertex& v) -> PVertex {
    if (!v)
      return nullptr;
    // Matches by pointer, not by value, so two vertices with equal contents are not confused. This
    // needs the copied vertex list to be filled already.
    for (size_t i = 0; i < g.vertices.vertices.size(); ++i)
      if (g.vertices.vertices[i] == v)
        return c.vertices.vertices[i];
    // A vertex outside the list gets its own clone, so the copy shares nothing with the source.
    return v->clone();
  };
  c.initvertex = follow(g.initvertex);
  c.finalvertex = follow(g.finalvertex);
  if (g.clpVertices)
    c.clpVertices = CopyVertices(*g.clpVertices);
  if (g.clpEdges)
    c.clpEdges = std::make_unique<TEdges>(*g.clpEdges);
  return c;
}

testing::AssertionResult SameState(const TGraph& a, const TGraph& b)
{
  std::string diff = CompareVertices(a.vertices, b.vertices, "vertex");
  if (diff.empty())
    diff = CompareEdges(a.edges, b.edges, "edges");
  if (diff.empty() && a.vertexSelection != b.vertexSelection)
    diff = "selection " + ArrText(a.vertexSelection) + "vs " + ArrText(b.vertexSelection);
  if (diff.empty())
    diff = CompareRef(a.initvertex, b.initvertex, "initvertex");
  if (diff.empty())
    diff = CompareRef(a.finalvertex, b.finalvertex, "finalvertex");
  if (diff.empty() && a.SelectedEdge != b.SelectedEdge)
    diff = "SelectedEdge";
  // Presence must match before the clipboards are compared, because the checks below test only the
  // first graph's pointers and then dereference both.
  if (diff.empty() && (!a.clpVertices != !b.clpVertices || !a.clpEdges != !b.clpEdges))
    diff = "clipboard presence";
  if (diff.empty() && a.clpVertices)
    diff = CompareVertices(*a.clpVertices, *b.clpVertices, "clipboard vertex");
  if (diff.empty() && a.clpEdges)
    diff = CompareEdges(*a.clpEdges, *b.clpEdges, "clipboard edges");
  if (diff.empty())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << diff;
}
