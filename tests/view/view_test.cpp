// The view on its own: mappings both ways, zoom about a point, the zoom range,
// fitting, the visible area and the generators' site; the picture's device pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "GraphFixtures.h"
#include "Screen.h"
#include "paint/Scene.h"
#include "paint/View.h"
#include "render/Picture.h"

namespace {

struct Mapping {
  const char* name;
  double zoom, panX, panY, ratio;
};

class ViewMapping : public ::testing::TestWithParam<Mapping> {};

TEST_P(ViewMapping, ScreenAndGraphMapBothWaysAndZoomKeepsThePointUnderThePointer)
{
  const Mapping& m = GetParam();
  View v;
  v.SetRatio(m.ratio);
  v.SetZoom(m.zoom);
  v.SetPan(m.panX, m.panY);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {13.0, 711.0}, {-40.5, 3.25}}) {
    const auto [gx, gy] = v.ToGraph(x, y);
    EXPECT_DOUBLE_EQ(gx, x / v.Zoom() + m.panX);
    const auto [sx, sy] = v.ToScreen(gx, gy);
    EXPECT_NEAR(sx, x, 1e-9);
    EXPECT_NEAR(sy, y, 1e-9);
    // The painters' pixel is the device pixel under the view point.
    const auto [px, py] = v.Pixel(gx, gy);
    EXPECT_LE(std::abs(px - x * m.ratio), 1.0);
    EXPECT_LE(std::abs(py - y * m.ratio), 1.0);
  }
  const auto before = v.ToGraph(250, 120);
  v.ZoomAbout(v.Zoom() * 1.7, 250, 120);
  const auto after = v.ToGraph(250, 120);
  EXPECT_NEAR(after.first, before.first, 1e-9);
  EXPECT_NEAR(after.second, before.second, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewMapping,
                         ::testing::Values(Mapping{"Identity", 1, 0, 0, 1}, Mapping{"Zoomed", 2.5, 30, -12, 1},
                                           Mapping{"Out", 0.05, -4000, 900, 1}, Mapping{"Dense", 1.3, 7.5, 2, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(View, IdentityIsTodaysPixelsAndSizes)
{
  const View v;
  EXPECT_TRUE(v.Identity());
  for (double x : {0.0, 0.7, -0.7, 99.999, -1e12, 1e300})
    EXPECT_EQ(v.Pixel(x, x).first, TruncToPixel(x)) << x;
  for (int32_t w : {-3, 0, 1, 14, 50})
    EXPECT_EQ(v.Width(w), w);
  EXPECT_DOUBLE_EQ(v.Dpi(), 96.0);
}

TEST(View, ZoomStaysInItsRangeAndBadNumbersChangeNothing)
{
  View v;
  v.SetZoom(1e-9);
  EXPECT_DOUBLE_EQ(v.Zoom(), View::MinZoom);
  v.SetZoom(1e9);
  EXPECT_DOUBLE_EQ(v.Zoom(), View::MaxZoom);
  v.SetZoom(std::nan(""));
  EXPECT_DOUBLE_EQ(v.Zoom(), View::MaxZoom);
  v.SetPan(5, 6);
  v.SetPan(INFINITY, 1);
  EXPECT_DOUBLE_EQ(v.PanX(), 5);
  v.SetRatio(0);
  EXPECT_DOUBLE_EQ(v.Ratio(), 1);
  // Sizes scale, but 0 (one pixel) and negative settings keep their meaning.
  v.SetZoom(2);
  v.SetRatio(1.5);
  EXPECT_EQ(v.Width(10), 30);
  EXPECT_EQ(v.Width(0), 0);
  EXPECT_EQ(v.Width(-2), -2);
  EXPECT_EQ(v.DeviceWidth(3), 5);  // 4.5 rounds away from zero
  v.Reset();
  EXPECT_DOUBLE_EQ(v.Zoom(), 1);
  EXPECT_DOUBLE_EQ(v.Ratio(), 1.5);
}

TEST(View, FitCentresTheBoundsWithTheMargin)
{
  View v;
  v.Fit({100, 50, 300, 150}, 20, 640, 480);
  // The wider side fills the view less the margins: 600 / 200.
  EXPECT_DOUBLE_EQ(v.Zoom(), 3);
  const auto [cx, cy] = v.ToScreen(200, 100);
  EXPECT_NEAR(cx, 320, 1e-9);
  EXPECT_NEAR(cy, 240, 1e-9);
  // One point: its centre, the zoom kept; a huge box: the smallest zoom.
  v.Fit({7, 8, 7, 8}, 20, 640, 480);
  EXPECT_DOUBLE_EQ(v.Zoom(), 3);
  EXPECT_NEAR(v.ToScreen(7, 8).first, 320, 1e-9);
  v.Fit({0, 0, 1e9, 1e9}, 20, 640, 480);
  EXPECT_DOUBLE_EQ(v.Zoom(), View::MinZoom);
}

TEST(SceneView, SiteIsTheCentreOfTheVisibleAreaAndFitTakesTheWholeGraph)
{
  Screen s(640, 480, false);
  EXPECT_DOUBLE_EQ(s.scene.FamilySite().cx, 320);
  EXPECT_DOUBLE_EQ(s.scene.FamilySite().cy, 240);
  s.scene.view.SetZoom(2);
  s.scene.view.SetPan(100, -50);
  const Site site = s.scene.FamilySite();
  EXPECT_DOUBLE_EQ(site.cx, 100 + 160);
  EXPECT_DOUBLE_EQ(site.cy, -50 + 120);
  s.g.AddVertex(-500, 10);
  s.g.AddVertex(900, 40);
  s.g.AddVertex(NAN, 1e300);  // left out of the bounds
  s.scene.Fit(10);
  const Rect seen = s.scene.VisibleArea();
  // The discs with their outlines, half the radius beyond it.
  const double reach = 1.5 * s.g.appearance.vertexSize;
  EXPECT_NEAR(seen.left, -500 - reach - 10 / s.scene.view.Zoom(), 1e-6);
  EXPECT_NEAR(seen.right, 900 + reach + 10 / s.scene.view.Zoom(), 1e-6);
  EXPECT_LT(seen.top, 10 - reach);
  EXPECT_GT(seen.bottom, 40 + reach);
}

TEST(SceneView, DenseScreensGetDevicePixelsAndTheSameLook)
{
  // At ratio 2 the picture has twice the pixels each way, and is the picture
  // at 100 % scaled up: a vertex twice the size in the same place.
  Screen one(200, 150, true), two(200, 150, true);
  for (Screen* s : {&one, &two}) {
    s->g.AddVertex(60, 70);
    s->g.appearance.vertexSize = 10;
  }
  two.scene.view.SetRatio(2);
  one.scene.Draw();
  two.scene.Draw();
  EXPECT_EQ(two.img.PictureWidth(), 400);
  EXPECT_EQ(two.img.PictureHeight(), 300);
  auto at = [](Picture& p, int32_t x, int32_t y) {
    uint32_t v = 0;
    std::memcpy(&v, p.Data() + static_cast<ptrdiff_t>(y) * p.Stride() + 4 * x, 4);
    return v & 0xFFFFFF;
  };
  // Centre, fill, the middle of the outline, background.
  for (auto [x, y] : {std::pair{60, 70}, {62, 71}, {60, 60}, {70, 70}, {100, 100}, {60, 88}})
    EXPECT_EQ(at(two.img, 2 * x, 2 * y), at(one.img, x, y)) << x << "," << y;
}

TEST(SceneView, ZoomPreviewShowsAScaledPictureAndDrawTheExactOne)
{
  Screen cached(320, 240, false), full(320, 240, true);
  for (Screen* s : {&cached, &full}) {
    Populate(s->g, 4, 30, 60, 20, 20, 280, 200);
    s->scene.Draw();
  }
  cached.scene.PreviewZoom(2, 100, 80);
  EXPECT_DOUBLE_EQ(cached.scene.view.Zoom(), 2);
  EXPECT_GT(Compare(full.img, cached.img).max, 1);  // scaled, not yet exact
  cached.scene.PreviewZoom(3, 100, 80);             // from the same exact picture again
  full.scene.view.ZoomAbout(2, 100, 80);
  full.scene.view.ZoomAbout(3, 100, 80);
  cached.scene.Draw();
  full.scene.Draw();
  EXPECT_LE(Compare(full.img, cached.img).max, 1);
}

}  // namespace
