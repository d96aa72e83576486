// Draw with sizes from a file that reach far beyond any picture: the picture
// shows what those sizes cover, drawn at the picture's cost.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "Pixels.h"
#include "formats/GraphFile.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

// Three vertices and two edges inside a 400 x 300 picture, with the given settings.
std::vector<std::string_view> FileLines(std::string_view brushSize, std::string_view edgeSize)
{
  return {brushSize, edgeSize, "V:V0,100,100", "V:V1,300,200", "V:V2,200,250", "E:E0,0,1", "E:E1,1,2"};
}

struct Sheet {
  Picture img;
  Graph g;
  Scene scene{g};
  Sheet(std::string_view brushSize, std::string_view edgeSize)
  {
    LoadLines(g, FileLines(brushSize, edgeSize));
    img.Width = 400;
    img.Height = 300;
    scene.picture = &img;
  }
};

constexpr std::string_view HugeBrush = "vertexbrushsize=2147483647";
constexpr std::string_view HugeEdge = "edgesize=2147483647";

// Every vertex circle, its brush disc (radius half the size) and every edge
// cover the whole picture: the element painted last shows everywhere.
TEST(FarSettings, ThePictureShowsTheElementPaintedLast)
{
  struct Case {
    const char* name;
    std::string_view brush, edge;
    std::function<void(Scene&)> set;
    std::function<int32_t(const Appearance&)> shown;
  };
  const Case cases[] = {
      {"both sizes huge", HugeBrush, HugeEdge, [](Scene&) {}, [](const Appearance& c) { return c.vertexFillColor; }},
      {"vertex size huge", HugeBrush, "edgesize=10", [](Scene&) {},
       [](const Appearance& c) { return c.vertexFillColor; }},
      {"start vertex", HugeBrush, HugeEdge, [](Scene& v) { v.startVertex = v.graph.vertices.Get(0); },
       [](const Appearance& c) { return c.startFillColor; }},
      {"end vertex", HugeBrush, HugeEdge,
       [](Scene& v) {
         v.startVertex = v.graph.vertices.Get(0);
         v.hoverVertex = v.graph.vertices.Get(1);
       },
       [](const Appearance& c) { return c.endFillColor; }},
      {"selected vertex", HugeBrush, HugeEdge, [](Scene& v) { v.graph.selection = {2}; },
       [](const Appearance& c) { return c.selectedFillColor; }},
      // A vertex size of 0 paints a dot at each vertex, over the edges.
      {"edge size huge", "vertexbrushsize=0", HugeEdge, [](Scene&) {}, [](const Appearance& c) { return c.edgeColor; }},
      {"highlighted edge", "vertexbrushsize=0", "edgesize=1073741824", [](Scene& v) { v.highlightedEdge = 1; },
       [](const Appearance&) { return int32_t{0x000000FF}; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet s(k.brush, k.edge);
    k.set(s.scene);
    s.scene.Draw();
    const int32_t want = k.shown(s.g.appearance);
    // A vertex of size 0 is a dot one pixel wide at a pixel corner: four pixels.
    const int dots = s.g.appearance.vertexSize == 0 ? 3 * 4 : 0;
    EXPECT_GE(CountColor(s.img, want), 400 * 300 - dots);
    // The cached painting above, and every element painted anew.
    s.scene.fullRepaint = true;
    s.scene.Draw();
    EXPECT_GE(CountColor(s.img, want), 400 * 300 - dots);
  }
}

// The selection rectangle's pen, wider than anything, covers the picture.
TEST(FarSettings, HugeSelectorPenCoversThePicture)
{
  Sheet s("vertexbrushsize=50", "edgesize=10");
  s.g.appearance.selectorColor = 0x00123456;
  s.g.appearance.selectorWidth = 2147483647;
  s.scene.Draw();
  s.scene.SetSelector(150, 100, 250, 200);
  s.scene.Draw();
  EXPECT_EQ(CountColor(s.img, s.g.appearance.selectorColor), 400 * 300);
}

}  // namespace
