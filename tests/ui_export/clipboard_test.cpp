// The picture on the system clipboard: a copy as last painted, the latest one.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "GraphFixtures.h"
#include "Pixels.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"
#include "ui/ExportActions.h"

namespace {}  // namespace

// Paints a graph into a Picture, copies it to the system clipboard and reads pixels back, to show
// that the clipboard holds its own copy of the last painting and that a later copy replaces it.
TEST(PictureClipboard, HoldsACopyOfThePictureAsLastPainted)
{
  Picture image;
  image.Width = 320;
  image.Height = 200;
  Graph g = Points({{80, 100}, {240, 100}});
  Scene scene(g);
  scene.picture = &image;
  g.edges.Add("", 0, 1);
  g.selection = {1};
  scene.highlightedEdge = 0;
  scene.Draw();
  scene.SetSelector(5, 5, 300, 190);
  scene.Draw();

  CopyPictureToClipboard(image);
  // Painting afterwards does not reach the clipboard's copy.
  g.selection.clear();
  // This repaint gives vertex 1 its ordinary fill in the picture. If the clipboard shared the
  // picture's pixels, the selected colour expected at (240, 100) would be gone.
  scene.Draw();

  const QImage got = QGuiApplication::clipboard()->image();
  ASSERT_EQ(got.size(), QSize(320, 200));
  EXPECT_EQ(got.pixel(80, 100) & 0xFFFFFF, Rgb(g.appearance.vertexFillColor));
  EXPECT_EQ(got.pixel(240, 100) & 0xFFFFFF, Rgb(g.appearance.selectedFillColor));
  EXPECT_EQ(got.pixel(160, 100) & 0xFFFFFF, 0xFF0000u);  // the highlight
  EXPECT_EQ(got.pixel(5, 50) & 0xFFFFFF, 0u);            // the selector outline
  // The selector starts at (5, 5), so (2, 2) lies outside it and shows the plain background.
  EXPECT_EQ(got.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PictureClipboard, TheLatestCopyWinsAndAnUnpaintedPictureIsWhite)
{
  // The two sizes differ, so the size alone tells which copy the clipboard holds.
  Picture first, second;
  first.Width = 50;
  first.Height = 40;
  second.Width = 70;
  second.Height = 30;
  CopyPictureToClipboard(first);
  CopyPictureToClipboard(second);
  const QImage got = QGuiApplication::clipboard()->image();
  ASSERT_EQ(got.size(), QSize(70, 30));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 70; ++x)
      ASSERT_EQ(got.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
}
