// The picture: made at the control's size on first use, white, and made anew
// when the control's size has changed.
#include <gtest/gtest.h>

#include <cairo.h>

#include "GraphFixtures.h"
#include "Pixels.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"

namespace {

TEST(Picture, PictureIsMadeWhiteAtTheControlSizeOnFirstUse)
{
  Picture img;
  EXPECT_FALSE(img.HasPicture());
  EXPECT_EQ(img.Data(), nullptr);
  img.Width = 120;
  img.Height = 70;
  img.canvas();
  ASSERT_TRUE(img.HasPicture());
  EXPECT_EQ(img.PictureWidth(), 120);
  EXPECT_EQ(img.PictureHeight(), 70);
  EXPECT_GE(img.Stride(), 4 * 120);
  EXPECT_EQ(cairo_image_surface_get_width(img.Surface()), 120);
  EXPECT_EQ(CountColor(img, White), 120 * 70);
}

TEST(Picture, PictureKeepsItsSizeUntilFollowingTheControl)
{
  Picture img;
  img.Width = 100;
  img.Height = 80;
  Canvas& c = img.canvas();
  c.PenColor(0x000000FF);
  c.BrushColor(0x000000FF);
  c.Rectangle(0, 0, 10, 10);
  img.Width = 300;
  img.canvas();
  EXPECT_EQ(img.PictureWidth(), 100);  // exports take the picture at its own size
  img.FollowControl();
  EXPECT_EQ(img.PictureWidth(), 300);
  EXPECT_EQ(img.PictureHeight(), 80);
  EXPECT_EQ(CountColor(img, White), 300 * 80);
  // The canvas keeps its settings on the new picture.
  EXPECT_EQ(img.canvas().PenColor(), 0x000000FF);
  // An unchanged size keeps the picture and what is on it.
  img.canvas().Rectangle(0, 0, 10, 10);
  cairo_surface_t* second = img.Surface();
  img.FollowControl();
  EXPECT_EQ(img.Surface(), second);
  EXPECT_EQ(Pixel(img, 5, 5), 0x000000FF);
}

TEST(Picture, DrawFollowsAnEnlargedControl)
{
  Picture img;
  img.Width = 200;
  img.Height = 100;
  Graph g = Points({{350, 250}});
  Scene scene(g);
  scene.picture = &img;
  scene.Draw();
  EXPECT_EQ(img.PictureWidth(), 200);
  EXPECT_EQ(CountColor(img, White), 200 * 100);
  // The window grows: the vertex placed in the new part shows at the next Draw.
  img.Width = 400;
  img.Height = 300;
  scene.Draw();
  EXPECT_EQ(img.PictureWidth(), 400);
  EXPECT_EQ(img.PictureHeight(), 300);
  EXPECT_EQ(Pixel(img, 350, 250), g.appearance.vertexFillColor);
  // And a shrunk one gives a smaller picture, all painted.
  img.Width = 50;
  img.Height = 40;
  scene.Draw();
  EXPECT_EQ(img.PictureWidth(), 50);
  EXPECT_EQ(CountColor(img, White), 50 * 40);
}

TEST(Picture, EmptyAndNegativeControlSizesGiveAnEmptyPicture)
{
  Picture img;
  img.Width = -5;
  img.Height = 0;
  Graph g = Points({{10, 10}});
  Scene scene(g);
  scene.picture = &img;
  scene.Draw();
  EXPECT_TRUE(img.HasPicture());
  EXPECT_EQ(img.PictureWidth(), 0);
  EXPECT_EQ(img.PictureHeight(), 0);
  img.Width = 30;
  img.Height = 20;
  scene.Draw();
  EXPECT_EQ(img.PictureWidth(), 30);
  EXPECT_EQ(Pixel(img, 10, 10), g.appearance.vertexFillColor);
}

}  // namespace
