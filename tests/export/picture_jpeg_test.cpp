// The JPEG of the picture as last painted: its own size, every interaction colour.
#include <gtest/gtest.h>

#include <cstring>

#include "GraphFixtures.h"
#include "Oracles.h"
#include "Pixels.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/JpegWriter.h"
#include "render/Picture.h"

namespace {

uint32_t PicturePixel(Picture& im, int x, int y)
{
  uint32_t v;
  std::memcpy(&v, im.Data() + static_cast<size_t>(y) * static_cast<size_t>(im.Stride()) + 4 * static_cast<size_t>(x),
              4);
  return v & 0xFFFFFF;
}

}  // namespace

TEST(PictureJpeg, ThePictureAsLastPaintedAtItsOwnSize)
{
  TempDir dir;
  Picture image;
  image.Width = 640;
  image.Height = 400;
  Graph g = Points({{100, 100}, {400, 100}, {250, 300}, {550, 300}});
  Scene scene(g);
  scene.picture = &image;
  g.edges.Add("", 0, 1);
  g.edges.Add("", 2, 3);
  g.selection = {3};
  scene.startVertex = g.vertices.Get(1);
  scene.hoverVertex = g.vertices.Get(2);
  scene.highlightedEdge = 1;
  scene.Draw();
  scene.SetSelector(20, 20, 600, 380);
  scene.Draw();
  // The control has since grown; the picture keeps the size it was painted at.
  image.Width = 900;
  image.Height = 700;

  const std::string name = dir.Path("pic.jpg");
  SaveImageJpeg(image, name);
  const DecodedJpeg j = DecodeJpeg(name);
  ASSERT_EQ(j.width, image.PictureWidth());
  ASSERT_EQ(j.height, image.PictureHeight());
  EXPECT_EQ(j.width, 640);
  EXPECT_EQ(j.components, 3);
  EXPECT_TRUE(j.baseline);

  // Close to the picture everywhere on average, and in flat areas closely.
  double total = 0;
  for (int y = 0; y < j.height; ++y)
    for (int x = 0; x < j.width; ++x)
      total += ColorDistance(j.At(x, y), PicturePixel(image, x, y));
  EXPECT_LT(total / (j.width * j.height), 3.0);
  const Appearance& c = g.appearance;
  struct Probe {
    int x, y;
    uint32_t rgb;
  };
  const Probe probes[] = {
      {100, 100, Rgb(c.vertexFillColor)},  // ordinary vertex
      {100 + 50, 100, Rgb(c.vertexOutlineColor)},
      {400, 100, Rgb(c.startFillColor)},  // start vertex
      {400 + 50, 100, Rgb(c.startOutlineColor)},
      {250, 300, Rgb(c.endFillColor)},       // end vertex
      {550, 300, Rgb(c.selectedFillColor)},  // selected vertex
      {550, 300 + 50, Rgb(c.selectedOutlineColor)},
      {400, 300, 0xFF0000},          // the highlighted edge, 20 wide
      {250, 100, Rgb(c.edgeColor)},  // ordinary edge
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(PicturePixel(image, p.x, p.y), p.rgb) << p.x << "," << p.y;
    EXPECT_LE(ColorDistance(j.At(p.x, p.y), p.rgb), 12) << p.x << "," << p.y;
  }
  // The one-pixel black selector outline survives within a loose tolerance.
  EXPECT_LT(static_cast<int>(j.At(300, 20) & 0xFF), 128);
}

TEST(PictureJpeg, BeforeAnyPaintingTheWhitePictureAtTheControlsSize)
{
  TempDir dir;
  Picture image;
  image.Width = 123;
  image.Height = 45;
  const std::string name = dir.Path("white.jpg");
  SaveImageJpeg(image, name);
  const DecodedJpeg j = DecodeJpeg(name);
  EXPECT_EQ(j.width, 123);
  EXPECT_EQ(j.height, 45);
  for (int y = 0; y < j.height; ++y)
    for (int x = 0; x < j.width; ++x)
      ASSERT_EQ(j.At(x, y), 0xFFFFFFu);

  // Painting goes on as usual afterwards.
  Graph g = Points({{60, 20}});
  Scene scene(g);
  scene.picture = &image;
  scene.Draw();
  EXPECT_EQ(PicturePixel(image, 60, 20), Rgb(g.appearance.vertexFillColor));
}
