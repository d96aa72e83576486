// Positions that other tools wrote, through the window's Open and Import: at
// another scale they spread over the view, Graphviz's y-up drawings open the
// right way up inside it, and our own exports come back where they were.
#include <QApplication>
#include <random>

#include "FeaturesFixture.h"
#include "formats/Formats.h"
#include "formats/GraphML.h"

namespace {

// 200 points of the unit square joined when closer than 0.125, with x and y
// keys, as a random geometric graph of networkx is written.
std::string UnitSquareGraphML()
{
  std::mt19937 rnd(27);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<std::pair<double, double>> p(200);
  for (auto& q : p)
    q = {u(rnd), u(rnd)};
  std::string t = R"(<?xml version='1.0' encoding='utf-8'?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="x" attr.type="double"/>
  <key id="d1" for="node" attr.name="y" attr.type="double"/>
  <graph edgedefault="undirected">
)";
  for (size_t i = 0; i < p.size(); ++i)
    t += "<node id=\"" + std::to_string(i) + "\"><data key=\"d0\">" + std::to_string(p[i].first) +
         "</data><data key=\"d1\">" + std::to_string(p[i].second) + "</data></node>\n";
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j)
      if (std::hypot(p[i].first - p[j].first, p[i].second - p[j].second) < 0.125)
        t += "<edge source=\"" + std::to_string(i) + "\" target=\"" + std::to_string(j) + "\"/>\n";
  return t + "</graph></graphml>\n";
}

// What neato writes: points, y upwards, the bounding box from the origin.
const char kNeato[] = R"(graph G {
  graph [bb="0,0,300,200"];
  a [pos="150,180"];
  b [pos="50,20"];
  c [pos="250,20"];
  a -- b; a -- c; b -- c;
}
)";

Rect Bounds(const Graph& g, int32_t from = 0)
{
  std::vector<Point> p;
  for (int32_t i = from; i < g.vertices.size(); ++i)
    p.push_back({g.vertices.Get(i)->x, g.vertices.Get(i)->y});
  return BoundsOf(p);
}

}  // namespace

class Positions : public Features {
protected:
  Positions()
  {
    w.resize(1200, 900);
    QApplication::processEvents();
  }
  Rect Seen()
  {
    const Rect r = scene().VisibleArea();
    return {r.left, r.top, r.right, r.bottom};
  }
  void Open(const QString& name, const char* action = "openAction")
  {
    answers.push_back(Path(name));
    Item(action)->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  }
};

// Once one pixel wide at 3,200 % after Fit: now the drawing spreads over the
// view, its vertices apart, and every vertex is in view.
TEST_F(Positions, AnotherToolsUnitSquareSpreadsOverTheViewOnOpenAndImport)
{
  Write("rgg.graphml", UnitSquareGraphML());
  for (const char* action : {"openAction", "importAction"}) {
    SCOPED_TRACE(action);
    const int32_t before = action == std::string("importAction") ? g().vertices.size() : 0;
    Open("rgg.graphml", action);
    ASSERT_EQ(g().vertices.size(), before + 200);
    EXPECT_TRUE(Inside(Seen()));
    const Rect box = Bounds(g(), before);
    const double zoom = scene().view.Zoom();
    const double shorter = std::min(Area().Width(), Area().Height());
    EXPECT_GE(std::min(box.Width(), box.Height()) * zoom, shorter / 2);
    EXPECT_LE(std::max(box.Width(), box.Height()) * zoom, std::max(Area().Width(), Area().Height()));
    // Square stays square.
    EXPECT_NEAR(box.Width() / box.Height(), 1, 0.05);
  }
  Item("fitAction")->trigger();
  EXPECT_LT(scene().view.Zoom(), 1.0);
}

TEST_F(Positions, AGraphvizDrawingOpensInViewTheRightWayUpAtItsScale)
{
  Write("neato.dot", kNeato);
  Open("neato.dot");
  ASSERT_EQ(g().vertices.size(), 3);
  EXPECT_TRUE(Inside(Seen()));
  const Vertex &a = *g().vertices.Get(0), &b = *g().vertices.Get(1), &c = *g().vertices.Get(2);
  // a is on top; points become pixels at 96 dpi.
  EXPECT_NEAR(b.y - a.y, 160 * 96.0 / 72, 1e-9);
  EXPECT_NEAR(c.x - b.x, 200 * 96.0 / 72, 1e-9);
  EXPECT_EQ(b.y, c.y);
}

// Our own exports, drawn at our scale, open exactly where they were, also
// with vertices left of and above the origin.
TEST_F(Positions, OurOwnExportsOpenWhereTheirVerticesWere)
{
  Graph drawn = Points({{120.5, 80}, {300, 95.25}, {210, 260}, {400, 300}, {-150, -40}, {1800, 1000.125}});
  drawn.AddEdge(*drawn.vertices.Get(0), *drawn.vertices.Get(1));
  drawn.AddEdge(*drawn.vertices.Get(4), *drawn.vertices.Get(5));
  for (const Format* f : {&GmlFormat(), &DotFormat(), static_cast<const Format*>(nullptr)}) {
    const QString name = f ? QString::fromUtf8(f->extensions.front().data()).prepend("ours") : "ours.graphml";
    SCOPED_TRACE(name.toStdString());
    if (f)
      ExportGraph(drawn, LocalPath(name), *f);
    else
      ExportGraph(drawn, LocalPath(name), GraphMLFormat());
    Open(name);
    ASSERT_EQ(g().vertices.size(), drawn.vertices.size());
    for (int32_t i = 0; i < drawn.vertices.size(); ++i) {
      EXPECT_NEAR(g().vertices.Get(i)->x, drawn.vertices.Get(i)->x, 1e-9);
      EXPECT_NEAR(g().vertices.Get(i)->y, drawn.vertices.Get(i)->y, 1e-9);
    }
  }
}
