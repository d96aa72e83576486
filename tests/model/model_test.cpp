// The graph objects: defaults, labels, vertex sharing.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "model/GraphLib.h"
#include "paint/Scene.h"

TEST(Model, NewGraphIsEmptyWithDefaults)
{
  Graph g;
  EXPECT_EQ(g.vertices.size(), 0);
  EXPECT_EQ(g.edges.size(), 0);
  EXPECT_TRUE(g.selection.empty());
  EXPECT_EQ(g.clipboardVertices, nullptr);
  EXPECT_EQ(g.clipboardEdges, nullptr);
  // A fresh scene refers to nothing: -1 is the edge index for none, and the pointers are null.
  const Scene s(g);
  EXPECT_EQ(s.highlightedEdge, -1);
  EXPECT_EQ(s.startVertex, nullptr);
  EXPECT_EQ(s.hoverVertex, nullptr);
  EXPECT_EQ(s.picture, nullptr);
  const Appearance& c = g.appearance;
  EXPECT_EQ(c.vertexOutlineColor, 7798844);
  EXPECT_EQ(c.vertexFillColor, 16777088);
  EXPECT_EQ(c.vertexSize, 50);
  EXPECT_EQ(c.startOutlineColor, 255);
  EXPECT_EQ(c.startFillColor, 65535);
  EXPECT_EQ(c.endOutlineColor, 65535);
  EXPECT_EQ(c.endFillColor, 8388736);
  EXPECT_EQ(c.selectedOutlineColor, 65280);
  EXPECT_EQ(c.selectedFillColor, 8421504);
  EXPECT_EQ(c.edgeColor, 16711680);
  EXPECT_EQ(c.edgeWidth, 10);
  EXPECT_EQ(c.selectorColor, 0);
  EXPECT_EQ(c.selectorWidth, 0);
  EXPECT_FALSE(c.showVertexLabels);
  EXPECT_FALSE(c.showEdgeLabels);
  EXPECT_EQ(c.fontSize, 20);
}

TEST(Model, VertexLabelsFollowTheCurrentCount)
{
  Graph g;
  for (int i = 0; i < 3; ++i)
    g.AddVertex(i, i);
  EXPECT_EQ(g.vertices.Get(0)->label, "V0");
  EXPECT_EQ(g.vertices.Get(2)->label, "V2");
  // Two vertices remain after the delete, so the next default label is V2 again, which the last
  // kept vertex already has: labels are not unique and cannot identify a vertex.
  g.DeleteVertex(0);
  g.AddVertex(9, 9);
  EXPECT_EQ(g.vertices.Get(2)->label, "V2");
  EXPECT_EQ(g.vertices.Get(0)->label, "V1");
}

TEST(Model, AddWithLabelReplacesTheVertexLabel)
{
  VertexList vs;
  auto v = std::make_shared<Vertex>(1, 2);
  v->label = "old";
  // A given label overrides the vertex's own; an empty one asks for V and the position, here V1
  // for the second vertex.
  vs.Add("mine", v);
  EXPECT_EQ(vs.Get(0)->label, "mine");
  vs.Add("", std::make_shared<Vertex>(0, 0));
  EXPECT_EQ(vs.Get(1)->label, "V1");
}

TEST(Model, EdgeLabelsAndGetOnEmptyList)
{
  EdgeList es;
  es.Add("", 0, 1);
  es.Add("x", 1, 2);
  es.Add("", 2, 3);
  // Default edge labels use the position in the list, counting named edges as well, so the third
  // edge is E2 and not E1.
  EXPECT_EQ(es.labels, (std::vector<Label>{"E0", "x", "E2"}));
  VertexList vs;
  EXPECT_EQ(vs.Get(0), nullptr);
}

TEST(Model, CloneAndMoveKeepFractionsAndIndependence)
{
  Vertex v(1.25, -3.5);
  v.label = "A";
  auto c = v.clone();
  // Moving the clone gives 1.25 + 0.5 = 1.75 and -3.5 + 0.25 = -3.25; the original must keep its
  // own coordinates.
  c->move(0.5, 0.25);
  EXPECT_DOUBLE_EQ(c->x, 1.75);
  EXPECT_DOUBLE_EQ(c->y, -3.25);
  EXPECT_EQ(c->label, "A");
  EXPECT_DOUBLE_EQ(v.x, 1.25);
  EXPECT_DOUBLE_EQ(v.y, -3.5);
}

TEST(Model, IndexListCopyIsIndependent)
{
  IndexList a{5, 2, 7};
  IndexList b = IndexList(a);
  b[0] = 1;
  EXPECT_EQ(a, (IndexList{5, 2, 7}));
  EXPECT_EQ(b, (IndexList{1, 2, 7}));
}

TEST(Model, RemovedVertexStaysValidThroughStartVertex)
{
  Graph g;
  g.AddVertex(10, 20);
  g.AddVertex(30, 40);
  Scene s(g);
  s.startVertex = g.vertices.Get(0);
  // A weak pointer observes the vertex without owning it; after the delete the scene's startVertex
  // is the last owner, so resetting it must free the vertex.
  std::weak_ptr<Vertex> watch = s.startVertex;
  g.DeleteVertex(0);
  ASSERT_NE(s.startVertex, nullptr);
  EXPECT_DOUBLE_EQ(s.startVertex->x, 10);
  EXPECT_EQ(s.startVertex->label, "V0");
  s.startVertex.reset();
  EXPECT_TRUE(watch.expired());  // released once nobody refers to it
}

TEST(Model, AnEdgeNamesVerticesOnlyWhenBothEndsLieInTheList)
{
  // Files and hand-built lists may hold ends past either side of the list.
  struct Case {
    int32_t s, t;
    bool named;
  };
  // With three vertices the valid ends are 0 to 2, in either order, and a loop such as 1-1 counts;
  // the extreme integers check that the range test does not wrap.
  const Case cases[] = {{0, 2, true},   {2, 0, true},          {1, 1, true},         {-1, 0, false},
                        {0, -1, false}, {3, 0, false},         {0, 3, false},        {-5, 7, false},
                        {2, 3, false},  {INT32_MIN, 0, false}, {0, INT32_MAX, false}};
  const int32_t n = 3;
  EdgeList edges;
  for (const Case& c : cases)
    edges.Add("", c.s, c.t);
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(edges.EndsAreVertices(k, n), cases[k].named) << cases[k].s << "-" << cases[k].t;
    // With a count of zero no index is valid, so even the pairs named above are refused.
    EXPECT_FALSE(edges.EndsAreVertices(k, 0)) << "no vertices";
  }
}
