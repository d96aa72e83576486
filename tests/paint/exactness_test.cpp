// The cached painting against the full repaint: the same recorded events on two
// copies of a graph, the pictures compared after every event (equal, or within
// one step per channel on antialiased fringes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <tuple>

#include <cairo.h>

#include "Screen.h"
#include "paint/Painter.h"

namespace {

constexpr int32_t W = 640, H = 480;

// The button held during its own press, as the drawing area reports it.
Modifiers Held(Button b)
{
  return b == Button::Left ? Modifier::Left : b == Button::Right ? Modifier::Right : Modifier::Middle;
}

struct Pair {
  Screen full{W, H, true}, cached{W, H, false};
  int events = 0;
  int tolerance = 1;  // per channel

  // Runs the event on both and compares the pictures.
  void Do(const std::string& what, const std::function<void(Screen&)>& event)
  {
    if (::testing::Test::HasFatalFailure())
      return;  // the first difference tells; the events after it would repeat it
    event(full);
    event(cached);
    ++events;
    ASSERT_EQ(full.img.HasPicture(), cached.img.HasPicture()) << what;
    if (!full.img.HasPicture())
      return;
    const FrameDiff d = Compare(full.img, cached.img);
    ASSERT_LE(d.max, tolerance) << "after event " << events << " (" << what << "): " << d.pixels
                                << " pixels differ, the most at (" << d.x << ", " << d.y << ")";
  }

  void Draw()
  {
    Do("Draw", [](Screen& s) { s.scene.Draw(); });
  }
  void Mode(int m)
  {
    Do("mode " + std::to_string(m), [m](Screen& s) { s.SwitchMode(static_cast<::Mode>(m)); });
  }
  void Down(Button b, int32_t x, int32_t y, bool ctrl = false)
  {
    const Modifiers shift = (ctrl ? Modifiers{Modifier::Ctrl} : Modifiers{}) | Held(b);
    Do("press " + std::to_string(x) + "," + std::to_string(y), [=](Screen& s) { s.Press(b, shift, x, y); });
  }
  void Move(int32_t x, int32_t y, bool left = false, bool shift = false)
  {
    Do("move " + std::to_string(x) + "," + std::to_string(y), [=](Screen& s) {
      s.Move((left ? Modifiers{Modifier::Left} : Modifiers{}) | (shift ? Modifiers{Modifier::Shift} : Modifiers{}), x,
             y);
    });
  }
  void Up()
  {
    Do("release", [](Screen& s) { s.Release(); });
  }
  void Settings(const std::string& what, const std::function<void(Appearance&)>& change)
  {
    Do(what, [&](Screen& s) {
      change(s.g.appearance);
      s.scene.Draw();
    });
  }
  // The same change of the view on both, then a Draw.
  void ViewStep(const std::string& what, const std::function<void(View&)>& change)
  {
    Do(what, [&](Screen& s) {
      change(s.scene.view);
      s.scene.Draw();
    });
  }
  // The centre of vertex i, as the pointer would find it.
  std::pair<int32_t, int32_t> At(int32_t i) const
  {
    const Vertex& v = *full.g.vertices.vertices[static_cast<size_t>(i)];
    const auto [x, y] = full.scene.view.ToScreen(v.x, v.y);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
  }
};

void Build(Pair& p, uint32_t seed, int32_t n, int32_t m, bool labels)
{
  if (const char* t = std::getenv("PAINT_THREADS"))
    p.cached.scene.paint.Use(std::atoi(t));
  for (Screen* s : {&p.full, &p.cached}) {
    Populate(s->g, seed, n, m, 20, 20, W - 40, H - 40);
    s->g.appearance.vertexSize = 14;  // a readable picture at this size; the defaults are tried below
    s->g.appearance.edgeWidth = 4;
    s->g.appearance.fontSize = 9;
    s->g.appearance.showVertexLabels = labels;
    s->g.appearance.showEdgeLabels = labels;
  }
  p.Draw();
}

class Exactness : public ::testing::TestWithParam<bool> {};

TEST_P(Exactness, EdgesModeMovesPressesAndTheRubberBand)
{
  Pair p;
  Build(p, 11, 50, 120, GetParam());
  p.Mode(1);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int32_t> x(-30, W + 30), y(-30, H + 30);
  for (int i = 0; i < 25; ++i)
    p.Move(x(rng), y(rng));
  // Pending start vertex, rubber band on every move, then an edge to another vertex.
  auto [ax, ay] = p.At(3);
  p.Down(Button::Left, ax, ay);
  for (int i = 0; i < 15; ++i)
    p.Move(x(rng), y(rng));
  auto [bx, by] = p.At(17);
  p.Down(Button::Left, bx, by);
  p.Move(bx + 3, by + 2);
  // Pending again, then a new vertex on empty space joined to it.
  p.Down(Button::Left, ax, ay);
  p.Move(5, 5);
  p.Down(Button::Middle, 2, 3);
  // Right presses delete the nearest edge; a pending start vertex is only cancelled.
  for (int i = 0; i < 6; ++i) {
    const int32_t px = x(rng), py = y(rng);
    p.Move(px, py);
    p.Down(Button::Right, px, py);
  }
  p.Down(Button::Left, bx, by);
  p.Down(Button::Right, bx, by);
  p.Move(bx, by);
  p.Mode(2);
  p.Mode(1);
  p.Move(100, 100);
}

TEST_P(Exactness, RectanglesAndDragsOfSmallAndLargeSelections)
{
  Pair p;
  Build(p, 23, 60, 150, GetParam());
  p.Mode(2);
  // A rectangle drawn over empty space, then the selection of what it holds.
  p.Down(Button::Left, 3, 3);
  for (int i = 1; i <= 12; ++i)
    p.Move(3 + 18 * i, 3 + 11 * i, true);
  p.Up();
  // The group dragged by one of its vertices, in whole and fractional steps.
  const int32_t grab = p.full.g.selection.empty() ? 0 : p.full.g.selection[0];
  auto [gx, gy] = p.At(grab);
  p.Down(Button::Left, gx, gy);
  for (int i = 1; i <= 14; ++i)
    p.Move(gx + 13 * i, gy + 7 * i - (i % 3) * 5, true);
  p.Move(gx + 400, gy + 500, true, true);  // Shift held: nothing moves
  p.Move(-200, -200, true);                // out of the picture and back
  p.Move(gx, gy, true);
  p.Up();
  // Ctrl keeps the selection and adds to it; then a large group dragged.
  p.Down(Button::Left, W - 2, H - 2, true);
  for (int i = 1; i <= 6; ++i)
    p.Move(W - 2 - 100 * i, H - 2 - 75 * i, true);
  p.Up();
  const int32_t big = p.full.g.selection.back();
  auto [hx, hy] = p.At(big);
  p.Down(Button::Left, hx, hy);
  for (int i = 1; i <= 8; ++i)
    p.Move(hx - 9 * i, hy + 6 * i, true);
  p.Up();
  // A press and release without a move empties the selection.
  p.Down(Button::Left, 1, H - 1);
  p.Up();
  // The grabbed vertex stays the start vertex in Edges mode.
  p.Down(Button::Left, hx, hy);
  p.Mode(1);
  p.Move(50, 60);
  p.Move(400, 300);
}

TEST_P(Exactness, SettingsSizesAndEditsRepaintInFull)
{
  Pair p;
  Build(p, 31, 40, 90, GetParam());
  p.Mode(1);
  p.Move(200, 200);
  p.Settings("labels", [](Appearance& c) { c.showVertexLabels = !c.showVertexLabels; });
  p.Move(210, 190);
  p.Settings("edge labels", [](Appearance& c) { c.showEdgeLabels = !c.showEdgeLabels; });
  p.Move(300, 100);
  p.Settings("colours", [](Appearance& c) {
    c.edgeColor = 0x00336699;
    c.vertexOutlineColor = 0x00102030;
    c.selectedFillColor = 0x00AA00AA;
  });
  p.Settings("thin edges", [](Appearance& c) { c.edgeWidth = 1; });
  p.Move(320, 120);
  p.Settings("hairline edges", [](Appearance& c) { c.edgeWidth = 0; });
  p.Move(100, 400);
  p.Settings("default sizes", [](Appearance& c) {
    c.edgeWidth = 10;
    c.vertexSize = 50;
    c.fontSize = 20;
  });
  p.Move(101, 402);
  p.Settings("negative size", [](Appearance& c) { c.edgeWidth = -3; });
  p.Move(10, 10);
  p.Settings("back", [](Appearance& c) {
    c.edgeWidth = 3;
    c.vertexSize = 9;
  });
  p.Settings("selector", [](Appearance& c) {
    c.selectorWidth = 5;
    c.selectorColor = 0x000000FF;
  });
  // A new control size: the picture follows it.
  p.Do("resize", [](Screen& s) {
    s.img.Width = W - 100;
    s.img.Height = H + 40;
    s.scene.Draw();
  });
  p.Move(500, 500);
  p.Mode(2);
  p.Down(Button::Left, 1, 1);
  p.Move(300, 250, true);
  p.Move(200, 260, true);
  p.Up();
  // Vertices mode: add on top of others, delete the one within reach.
  p.Mode(0);
  p.Down(Button::Left, 150, 150);
  auto [vx, vy] = p.At(4);
  p.Down(Button::Right, vx, vy);
  p.Down(Button::Right, 1, 1);
  // The model changed outside any handler.
  p.Do("edits", [](Screen& s) {
    s.g.vertices.vertices[2]->label = "renamed";
    s.g.edges.labels[0] = "e!";
    s.scene.Draw();
  });
  p.Do("empty", [](Screen& s) {
    while (s.g.vertices.size() > 0)
      s.g.DeleteVertex(0);
    s.scene.Draw();
  });
}

// A long random walk over every kind of event.
TEST_P(Exactness, RandomSessions)
{
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Pair p;
    Build(p, 100 + seed, 45, 110, GetParam());
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> x(-20, W + 20), y(-20, H + 20), kind(0, 99);
    bool held = false;
    for (int i = 0; i < 120; ++i) {
      const int k = kind(rng);
      if (k < 4) {
        p.Mode(static_cast<int>(rng() % 3));
      } else if (k < 20) {
        const int32_t n = p.full.g.vertices.size();
        if (n > 0 && rng() % 2) {
          auto [vx, vy] = p.At(static_cast<int32_t>(rng() % static_cast<uint32_t>(n)));
          p.Down(rng() % 4 ? Button::Left : Button::Right, vx, vy, rng() % 3 == 0);
        } else {
          p.Down(rng() % 4 ? Button::Left : Button::Right, x(rng), y(rng), rng() % 3 == 0);
        }
        held = true;
      } else if (k < 26) {
        p.Up();
        held = false;
      } else if (k < 28) {
        p.Settings("labels", [](Appearance& c) { c.showVertexLabels = !c.showVertexLabels; });
      } else {
        p.Move(x(rng), y(rng), held, rng() % 20 == 0);
      }
      if (HasFatalFailure())
        return;
    }
  }
}

// Default sizes on a crowded picture: vertices lie on each other many times over,
// so most changes lie under some later vertex.
TEST_P(Exactness, CrowdedPictureAtDefaultSizes)
{
  Pair p;
  Build(p, 41, 90, 260, GetParam());
  p.Settings("defaults", [](Appearance& c) {
    const bool labels = c.showVertexLabels;
    c = Appearance();
    c.showVertexLabels = c.showEdgeLabels = labels;
  });
  p.Mode(1);
  for (int i = 0; i < 20; ++i)
    p.Move(40 + 27 * i, 30 + 21 * i);
  auto [ax, ay] = p.At(7);
  p.Down(Button::Left, ax, ay);
  for (int i = 0; i < 10; ++i)
    p.Move(600 - 31 * i, 40 + 17 * i);
  p.Down(Button::Right, 0, 0);
  p.Mode(2);
  p.Down(Button::Left, 200, 150);
  p.Move(330, 260, true);
  p.Up();
  for (int32_t k : {3, 50}) {
    auto [gx, gy] = p.At(k);
    p.Down(Button::Left, gx, gy, true);
    for (int i = 1; i <= 10; ++i)
      p.Move(gx + 11 * i, gy - 6 * i, true);
    p.Up();
  }
  p.Mode(1);
  p.Move(320, 240);
}

// Edge labels stack between the edges before and after them in the list, so a
// drag with labels on repaints the edges in order where they show. Named edges
// (the generated ones have empty labels), readable and default sizes.
TEST(LabelledDrags, SmallAndLargeSelectionsWholeAndFractionalSteps)
{
  for (bool defaults : {false, true}) {
    SCOPED_TRACE(defaults ? "default sizes" : "readable sizes");
    Pair p;
    Build(p, 57, defaults ? 110 : 60, defaults ? 300 : 150, true);
    p.Do("names", [defaults](Screen& s) {
      for (size_t k = 0; k < s.g.edges.labels.size(); ++k)
        s.g.edges.labels[k] = (k % 5 == 0 ? "" : "edge ") + std::to_string(k);
      if (defaults) {
        s.g.appearance = Appearance();
        s.g.appearance.showVertexLabels = s.g.appearance.showEdgeLabels = true;
      }
      s.scene.Draw();
    });
    p.Mode(2);
    // A small group: two vertices picked, dragged by the first.
    p.Down(Button::Left, p.At(5).first, p.At(5).second);
    p.Up();
    p.Down(Button::Left, p.At(9).first, p.At(9).second, true);
    p.Up();
    auto [gx, gy] = p.At(9);
    p.Down(Button::Left, gx, gy);
    for (int i = 1; i <= 10; ++i)
      p.Move(gx + 17 * i - (i % 2) * 40, gy - 9 * i + (i % 3) * 11, true);
    p.Move(-300, 900, true);  // far out of the picture and back
    p.Move(gx, gy, true);
    p.Up();
    // Steps under a pixel: the vertices keep their pixel, the edge labels at
    // the midpoints may not.
    for (int i = 0; i < 6; ++i)
      p.Do("nudge", [](Screen& s) {
        for (int32_t k : s.g.selection)
          s.g.vertices.vertices[static_cast<size_t>(k)]->move(0.35, -0.45);
        s.scene.Draw();
      });
    // Edges-mode moves over the picture that the drag left.
    p.Mode(1);
    for (int i = 0; i < 8; ++i)
      p.Move(30 + 71 * i, 400 - 43 * i);
    // A large group from a rectangle over most of the picture.
    p.Mode(2);
    p.Down(Button::Left, 2, 2);
    p.Move(W / 2, H - 2, true);
    p.Up();
    const int32_t big = p.full.g.selection.empty() ? 0 : p.full.g.selection.back();
    auto [hx, hy] = p.At(big);
    p.Down(Button::Left, hx, hy, true);
    for (int i = 1; i <= 6; ++i)
      p.Move(hx + 23 * i, hy - 14 * i, true);
    p.Up();
  }
}

// Sessions under other views: zoomed in and out, panned, on a screen of twice
// and one and a half the density; the picture scales and the tools map the pointer.
struct ViewCase {
  const char* name;
  double zoom, panX, panY, ratio;
};

class ViewedExactness : public ::testing::TestWithParam<std::tuple<ViewCase, bool>> {};

// Edits, drags, pans and a zoom under the view; the grid shown from the start when asked.
void ViewedSession(Pair& p, const ViewCase& vc, bool labels, const Grid& grid = {})
{
  for (Screen* s : {&p.full, &p.cached}) {
    s->scene.view.SetRatio(vc.ratio);
    s->scene.view.SetZoom(vc.zoom);
    s->scene.view.SetPan(vc.panX, vc.panY);
    s->scene.grid = grid;
  }
  Build(p, 77, 50, 130, labels);
  if (labels)
    p.Do("names", [](Screen& s) {
      for (size_t k = 0; k < s.g.edges.labels.size(); ++k)
        s.g.edges.labels[k] = k % 4 ? "e" + std::to_string(k) : "";
      s.scene.Draw();
    });
  // Edges mode: the highlight, the rubber band, an edge and a new vertex.
  p.Mode(1);
  for (int i = 0; i < 8; ++i)
    p.Move(40 + 67 * i, 30 + 51 * i);
  auto [ax, ay] = p.At(2);
  p.Down(Button::Left, ax, ay);
  p.Move(ax + 90, ay + 40);
  auto [bx, by] = p.At(11);
  p.Down(Button::Left, bx, by);
  p.Down(Button::Left, ax, ay);
  p.Move(300, 200);
  p.Down(Button::Left, 310, 210);
  // Select mode: a rectangle, a small drag, then the whole graph dragged.
  p.Mode(2);
  p.Down(Button::Left, 5, 5);
  p.Move(200, 150, true);
  p.Move(330, 260, true);
  p.Up();
  auto [gx, gy] = p.At(p.full.g.selection.empty() ? 0 : p.full.g.selection[0]);
  p.Down(Button::Left, gx, gy);
  for (int i = 1; i <= 5; ++i)
    p.Move(gx + 9 * i, gy - 4 * i, true);
  p.Up();
  p.Do("select all", [](Screen& s) {
    s.g.SelectAll();
    s.scene.Draw();
  });
  auto [hx, hy] = p.At(0);
  p.Down(Button::Left, hx, hy);
  for (int i = 1; i <= 6; ++i)
    p.Move(hx + 7 * i, hy + (i % 2 ? 3 : -5) * i, true);
  p.Move(hx - 500, hy + 300, true);  // most of it out of the picture and back
  p.Move(hx, hy, true);
  p.Up();
  // Pans in whole and fractional steps, with a rectangle shown.
  p.Down(Button::Left, 600, 20);
  p.Move(400, 300, true);
  for (int i = 0; i < 4; ++i)
    p.ViewStep("pan", [i](View& v) { v.PanBy(i % 2 ? -13 : 21, i < 2 ? 8 : -17); });
  p.ViewStep("pan a fraction", [](View& v) { v.PanBy(0.4, -2.7); });
  p.Up();
  // A zoom preview on the cached side, then the exact picture on both.
  p.Do("zoom", [](Screen& s) {
    if (!s.scene.fullRepaint)
      s.scene.PreviewZoom(s.scene.view.Zoom() * 1.25, 320, 240);
    else
      s.scene.view.ZoomAbout(s.scene.view.Zoom() * 1.25, 320, 240);
    s.scene.Draw();
  });
  p.Mode(1);
  p.Move(100, 100);
  p.Mode(0);
  p.Down(Button::Left, 222, 111);
  p.Down(Button::Right, 222, 111);
}

TEST_P(ViewedExactness, EditsDragsPansAndZooms)
{
  const auto& [vc, labels] = GetParam();
  Pair p;
  ViewedSession(p, vc, labels);
}

class GriddedExactness : public ::testing::TestWithParam<std::tuple<ViewCase, bool>> {};

TEST_P(GriddedExactness, GridUnderEditsDragsPansAndZooms)
{
  const auto& [vc, labels] = GetParam();
  Pair p;
  Grid grid;
  grid.shown = true;
  grid.spacing = 20;  // lines under many vertices and edges, thinned when zoomed out
  ViewedSession(p, vc, labels, grid);
  if (::testing::Test::HasFatalFailure())
    return;
  // The grid's settings change, and the view with it shown.
  auto setGrid = [&p](const std::string& what, const std::function<void(Grid&)>& change) {
    p.Do(what, [&](Screen& s) {
      change(s.scene.grid);
      s.scene.Draw();
    });
  };
  setGrid("spacing 50", [](Grid& g) { g.spacing = 50; });
  p.ViewStep("pan with the grid", [](View& v) { v.PanBy(-17, 9); });
  setGrid("hidden", [](Grid& g) { g.shown = false; });
  p.ViewStep("pan without it", [](View& v) { v.PanBy(5, -3); });
  setGrid("shown", [](Grid& g) { g.shown = true; });
  setGrid("spacing 7.5", [](Grid& g) { g.spacing = 7.5; });
  for (const double zoom : {0.3, 0.07, 0.02, 3.3})
    p.ViewStep("zoom " + std::to_string(zoom), [zoom](View& v) { v.ZoomAbout(zoom, 300, 200); });
  p.Do("select all", [](Screen& s) {
    s.g.SelectAll();
    s.scene.Draw();
  });
  // The whole graph dragged: the grid stays where it is.
  p.Mode(2);
  auto [hx, hy] = p.At(0);
  p.Down(Button::Left, hx, hy);
  for (int i = 1; i <= 4; ++i)
    p.Move(hx + 6 * i, hy - 3 * i, true);
  p.Up();
  for (int i = 0; i < 4; ++i)
    p.ViewStep("pan " + std::to_string(i), [i](View& v) { v.PanBy(i % 2 ? -7 : 12, i < 2 ? 5 : -4); });
}

const ViewCase Views[] = {
    {"ZoomedIn", 2.5, 40, 30, 1},  {"ZoomedOut", 0.45, -300, -200, 1},        {"OddZoomAndPan", 1.37, -33.3, 12.7, 1},
    {"DoubleDensity", 1, 0, 0, 2}, {"DensityAndZoom", 0.8, 10.5, -4.25, 1.5},
};

// An algorithm's marks over the picture: set, changed step by step, under
// hovers, presses and pans, then gone again.
TEST_P(Exactness, MarksOfAStepOverThePicture)
{
  Pair p;
  Build(p, 21, 40, 90, GetParam());
  Marks shown(p.full.g.vertices.size(), p.full.g.edges.size());
  std::mt19937 rng(9);
  const Mark kinds[] = {Mark::None,   Mark::Visited, Mark::Current,   Mark::Frontier,
                        Mark::Result, Mark::Refused, Mark::Considered};
  // Both scenes show the same marks, as the runner's one recording does.
  auto show = [&](const std::string& what) {
    p.Do(what, [&](Screen& s) {
      s.scene.marks = &shown;
      s.scene.Draw();
    });
  };
  show("marks on");
  for (int step = 0; step < 25; ++step) {
    for (int i = 0; i < 6; ++i) {
      const size_t v = rng() % shown.vertices.size(), k = rng() % shown.edges.size();
      shown.vertices[v] = {kinds[rng() % 7], static_cast<int32_t>(rng() % 5) - 1};
      shown.edges[k] = {kinds[rng() % 7], static_cast<int32_t>(rng() % 5) - 1};
      shown.texts[rng() % shown.texts.size()] = rng() % 3 ? std::to_string(rng() % 100) : "";
    }
    show("step " + std::to_string(step));
    if (step % 5 == 0) {
      auto [vx, vy] = p.At(static_cast<int32_t>(rng() % 40));
      p.Move(vx, vy);
      p.Move(vx + 40, vy - 15);
    }
  }
  p.ViewStep("pan", [](View& v) { v.SetPan(v.PanX() + 13, v.PanY() - 7); });
  p.Settings("labels", [](Appearance& c) { c.showVertexLabels = !c.showVertexLabels; });
  p.Do("marks off", [](Screen& s) {
    s.scene.marks = nullptr;
    s.scene.Draw();
  });
  p.Move(10, 10);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewedExactness, ::testing::Combine(::testing::ValuesIn(Views), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "LabelsOn" : "LabelsOff");
                         });

INSTANTIATE_TEST_SUITE_P(Views, GriddedExactness, ::testing::Combine(::testing::ValuesIn(Views), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "LabelsOn" : "LabelsOff");
                         });

INSTANTIATE_TEST_SUITE_P(Labels, Exactness, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "LabelsOn" : "LabelsOff"; });

TEST(ShiftExactness, WholeGraphStepsWithShapesCutAtTheSides)
{
  // A graph reaching well beyond the picture's sides, moved whole by small
  // steps and panned: shapes cut beside the picture (shallow lines, wide pens,
  // circles larger than the guard columns) keep the pixels of a full repaint.
  struct Look {
    int32_t vertexSize, edgeWidth;
    bool labels;
    bool grid = false;  // shown, spacing 30: it stays while the graph steps
  };
  for (const Look look : {Look{14, 1, false}, Look{14, 10, true}, Look{40, 33, false}, Look{220, 4, false},
                          Look{14, 10, true, true}, Look{40, 33, false, true}, Look{6, 1, false, true}}) {
    SCOPED_TRACE(look.vertexSize);
    SCOPED_TRACE(look.edgeWidth);
    SCOPED_TRACE(look.grid);
    Pair p;
    for (Screen* s : {&p.full, &p.cached}) {
      Populate(s->g, 31, 90, 360, -420, 10, W + 840, H - 20);
      // Nearly level lines across a side cut long stretches of their rows.
      for (int32_t i = 0; i < 12; ++i) {
        const int32_t a = s->g.vertices.size();
        s->g.AddVertex(-300 + 13 * i, 40 + 37 * i);
        s->g.AddVertex(W + 200 - 11 * i, 40 + 37 * i + (i % 4) * 9 - 13);
        s->g.AddEdge(*s->g.vertices.vertices[static_cast<size_t>(a)],
                     *s->g.vertices.vertices[static_cast<size_t>(a) + 1]);
      }
      s->g.appearance.vertexSize = look.vertexSize;
      s->g.appearance.edgeWidth = look.edgeWidth;
      s->g.appearance.showVertexLabels = s->g.appearance.showEdgeLabels = look.labels;
      s->scene.grid.shown = look.grid;
      s->scene.grid.spacing = 30;
      s->g.SelectAll();
    }
    p.Draw();
    for (int i = 0; i < 14; ++i)
      p.Do("step " + std::to_string(i), [i](Screen& s) {
        s.g.MoveSelection(i < 7 ? 7 : -9, i % 3 - 1);
        s.scene.Draw();
      });
    for (int i = 0; i < 10; ++i)
      p.ViewStep("pan " + std::to_string(i), [i](View& v) { v.PanBy(i < 5 ? -11 : 6, i % 2 ? 2 : -3); });
  }
}

TEST(ShiftExactness, PictureTooWideForTheGuardColumns)
{
  // Near cairo's largest surface there is no room beside the picture: both
  // painters draw with fewer guard columns, and still agree.
  Screen full(32700, 60, true), cached(32700, 60, false);
  for (Screen* s : {&full, &cached}) {
    Populate(s->g, 5, 40, 80, -200, 5, 33100, 50);
    s->g.SelectAll();
    s->scene.Draw();
  }
  for (int i = 0; i < 3; ++i)
    for (Screen* s : {&full, &cached}) {
      s->g.MoveSelection(9, 0);
      s->scene.Draw();
    }
  ASSERT_TRUE(full.img.HasPicture() && cached.img.HasPicture());
  EXPECT_LE(Compare(full.img, cached.img).max, 1);
}

TEST(Painter, PaintsOnlyWhatChanged)
{
  // The cache does real work only where needed: a repeated Draw paints nothing,
  // a move paints parts, a new setting paints the whole.
  Screen s(W, H, false);
  Populate(s.g, 3, 30, 60, 0, 0, W, H);
  s.scene.Draw();
  Painter& painter = s.scene.paint.Get();
  EXPECT_EQ(painter.LastResult, DrawResult::Whole);
  s.scene.Draw();
  EXPECT_EQ(painter.LastResult, DrawResult::Nothing);
  s.SwitchMode(Mode::Edges);
  s.Move({}, 100, 100);
  EXPECT_TRUE(painter.LastResult == DrawResult::Nothing || painter.LastResult == DrawResult::Parts);
  s.g.appearance.edgeColor = 0x00123456;
  s.scene.Draw();
  EXPECT_EQ(painter.LastResult, DrawResult::Whole);
  // Drawing on the picture past the graph: the next Draw paints it all anew.
  s.img.canvas().Rectangle(0, 0, 50, 50);
  s.scene.Draw();
  EXPECT_EQ(painter.LastResult, DrawResult::Whole);
  Picture cached;
  cached.Width = W;
  cached.Height = H;
  cairo_t* cr = cached.canvas().Context();
  cairo_set_source_surface(cr, s.img.Surface(), 0, 0);
  cairo_paint(cr);
  s.scene.fullRepaint = true;
  s.scene.Draw();
  EXPECT_LE(Compare(cached, s.img).max, 1);
}

TEST(Painter, LabelledDragOfAFewVerticesPaintsParts)
{
  // A crowded picture at the default sizes, labels on: a drag step of a few
  // vertices repaints parts of it, not the whole.
  Screen s(W, H, false);
  Populate(s.g, 8, 150, 600, 0, 0, W, H);
  for (size_t k = 0; k < s.g.edges.labels.size(); ++k)
    s.g.edges.labels[k] = std::to_string(k);
  s.g.appearance.showVertexLabels = s.g.appearance.showEdgeLabels = true;
  s.g.selection = {3, 4, 5};
  s.scene.Draw();
  Painter& painter = s.scene.paint.Get();
  for (int i = 1; i <= 3; ++i) {
    for (int32_t k : s.g.selection)
      s.g.vertices.vertices[static_cast<size_t>(k)]->move(6, 4);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Parts) << "step " << i;
  }
}

TEST(GuideExactness, DragsPastOtherVerticesShowTheGuidesOverThePicture)
{
  // A few vertices dragged in small steps across the picture come near other
  // vertices' x and y again and again: the guides come and go over the
  // cached picture as over a full repaint, with the grid shown and snapping too.
  for (const bool gridded : {false, true}) {
    for (const bool labels : {false, true}) {
      SCOPED_TRACE(gridded);
      SCOPED_TRACE(labels);
      Pair p;
      for (Screen* s : {&p.full, &p.cached}) {
        s->scene.grid.shown = s->scene.grid.snap = gridded;
        s->scene.grid.spacing = 25;
      }
      Build(p, 41, 70, 160, labels);
      p.Mode(2);
      p.Do("select three", [](Screen& s) {
        s.g.selection = {4, 9, 30};
        s.scene.Draw();
      });
      auto [gx, gy] = p.At(4);
      p.Down(Button::Left, gx, gy);
      int shown = 0;
      for (int i = 1; i <= 60; ++i) {
        p.Move(gx + (i * 7) % 300 - 150, gy + (i * 5) % 200 - 100, true);
        shown += !p.full.scene.overlays.Guides().empty();
        ASSERT_EQ(p.full.scene.overlays.Guides(), p.cached.scene.overlays.Guides());
      }
      p.Up();
      EXPECT_GT(shown, 5);
      EXPECT_TRUE(p.cached.scene.overlays.Guides().empty());
    }
  }
}

TEST(Painter, WithTheGridPansAndWholeGraphDragsShiftThePicture)
{
  // The grid moves with the view, not with the graph: a pan by whole pixels
  // moves the picture along; a drag of the whole graph does too, and paints
  // the grid's lines again where no vertex covers them.
  Screen s(W, H, false);
  Populate(s.g, 9, 80, 160, 40, 40, W - 80, H - 80);
  s.scene.grid.shown = true;
  s.g.SelectAll();
  s.scene.Draw();
  Painter& painter = s.scene.paint.Get();
  s.scene.view.PanBy(-30, 4);
  s.scene.Draw();
  EXPECT_EQ(painter.LastResult, DrawResult::Shifted);
  s.g.MoveSelection(12, -7);
  s.scene.Draw();
  EXPECT_EQ(painter.LastResult, DrawResult::Shifted);
  Screen full(W, H, true);
  Populate(full.g, 9, 80, 160, 40, 40, W - 80, H - 80);
  full.scene.grid.shown = true;
  full.scene.view.PanBy(-30, 4);
  full.g.SelectAll();
  full.g.MoveSelection(12, -7);
  full.scene.Draw();
  EXPECT_LE(Compare(full.img, s.img).max, 1);
}

TEST(Painter, WholeGraphDragsAndPansShiftThePicture)
{
  // Everything moves by one whole-pixel step: the picture moves along and only
  // the strips that come into view are painted; a fractional pan cannot.
  for (bool labels : {false, true}) {
    SCOPED_TRACE(labels);
    Screen s(W, H, false);
    Populate(s.g, 9, 80, 160, 40, 40, W - 80, H - 80);  // no vertex crosses a side
    s.g.appearance.showVertexLabels = s.g.appearance.showEdgeLabels = labels;
    s.g.SelectAll();
    s.scene.Draw();
    Painter& painter = s.scene.paint.Get();
    s.g.MoveSelection(12, -7);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Shifted);
    s.scene.view.PanBy(-30, 4);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Shifted);
    s.scene.view.PanBy(0.5, 0);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Whole);
  }
}

}  // namespace

namespace {

// Vertices and edges with styles of their own (colours, sizes, shapes, widths,
// dashes) mixed with plain ones: covers, reaches and masks differ by element.
void BuildStyled(Pair& p, uint32_t seed, int32_t n, int32_t m, bool labels, double share)
{
  if (const char* t = std::getenv("PAINT_THREADS"))
    p.cached.scene.paint.Use(std::atoi(t));
  for (Screen* s : {&p.full, &p.cached}) {
    Populate(s->g, seed, n, m, 20, 20, W - 40, H - 40);
    Stylize(s->g, seed, share);
    s->g.appearance.vertexSize = 14;
    s->g.appearance.edgeWidth = 4;
    s->g.appearance.fontSize = 9;
    s->g.appearance.showVertexLabels = labels;
    s->g.appearance.showEdgeLabels = labels;
    if (labels)
      for (size_t k = 0; k < s->g.edges.labels.size(); ++k)
        s->g.edges.labels[k] = k % 3 ? "e" + std::to_string(k) : "";
  }
  p.Draw();
}

struct StyledCase {
  const char* name;
  double share;  // of the elements with a style of their own
  bool labels;
};

void PrintTo(const StyledCase& c, std::ostream* os) { *os << c.name; }

class StyledExactness : public ::testing::TestWithParam<StyledCase> {};

TEST_P(StyledExactness, HoversDragsShiftsAndStyleChanges)
{
  const StyledCase& sc = GetParam();
  Pair p;
  BuildStyled(p, 211, 55, 140, sc.labels, sc.share);
  // Edges mode: highlights at twice each edge's width, a rubber band from a
  // styled start vertex, a new edge and a new plain vertex.
  p.Mode(1);
  std::mt19937 rng(9);
  std::uniform_int_distribution<int32_t> x(-20, W + 20), y(-20, H + 20);
  for (int i = 0; i < 15; ++i)
    p.Move(x(rng), y(rng));
  auto [ax, ay] = p.At(4);
  p.Down(Button::Left, ax, ay);
  for (int i = 0; i < 6; ++i)
    p.Move(x(rng), y(rng));
  auto [bx, by] = p.At(21);
  p.Down(Button::Left, bx, by);
  p.Down(Button::Left, ax, ay);
  p.Down(Button::Middle, 300, 33);
  // Select mode: a small group dragged, then the whole graph (a shift).
  p.Mode(2);
  p.Down(Button::Left, 4, 4);
  p.Move(220, 170, true);
  p.Up();
  const int32_t grab = p.full.g.selection.empty() ? 0 : p.full.g.selection[0];
  auto [gx, gy] = p.At(grab);
  p.Down(Button::Left, gx, gy);
  for (int i = 1; i <= 10; ++i)
    p.Move(gx + 11 * i, gy + 6 * i - (i % 3) * 7, true);
  p.Up();
  p.Do("select all", [](Screen& s) {
    s.g.SelectAll();
    s.scene.Draw();
  });
  auto [hx, hy] = p.At(0);
  p.Down(Button::Left, hx, hy);
  for (int i = 1; i <= 6; ++i)
    p.Move(hx + 8 * i, hy - 5 * i, true);
  p.Move(hx - 400, hy + 200, true);
  p.Move(hx, hy, true);
  p.Up();
  for (int i = 0; i < 4; ++i)
    p.ViewStep("pan", [i](View& v) { v.PanBy(i % 2 ? -14 : 19, i < 2 ? 7 : -12); });
  // Styles changed, added and dropped between frames.
  p.Do("vertex styles", [](Screen& s) {
    VertexStyle& a = s.g.vertices.vertices[3]->EditData().style;
    a.size = 27;
    a.shape = VertexShape::Diamond;
    s.g.vertices.vertices[5]->ClearData();
    s.g.vertices.vertices[8]->EditData().style.fillColor = 0x000000FF;
    s.scene.Draw();
  });
  p.Do("edge styles", [](Screen& s) {
    s.g.edges.EditData(2).style = EdgeStyle{0x0000AA00, 9, EdgeDash::Dotted};
    s.g.edges.ClearData(7);
    s.g.edges.EditData(11).style.dash = EdgeDash::Dashed;
    s.scene.Draw();
  });
  p.Do("deselect", [](Screen& s) {
    s.g.selection.clear();
    s.scene.Draw();
  });
  // Deleting a vertex moves the last edges into the freed places, styles along.
  p.Mode(0);
  auto [vx, vy] = p.At(6);
  p.Down(Button::Right, vx, vy);
  p.Mode(1);
  for (int i = 0; i < 8; ++i)
    p.Move(x(rng), y(rng));
}

TEST_P(StyledExactness, RandomSessions)
{
  const StyledCase& sc = GetParam();
  for (uint32_t seed : {4u, 5u}) {
    SCOPED_TRACE(seed);
    Pair p;
    BuildStyled(p, 300 + seed, 45, 110, sc.labels, sc.share);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> x(-20, W + 20), y(-20, H + 20), kind(0, 99);
    bool held = false;
    for (int i = 0; i < 100; ++i) {
      const int k = kind(rng);
      if (k < 4) {
        p.Mode(static_cast<int>(rng() % 3));
      } else if (k < 20) {
        const int32_t n = p.full.g.vertices.size();
        if (n > 0 && rng() % 2) {
          auto [vx, vy] = p.At(static_cast<int32_t>(rng() % static_cast<uint32_t>(n)));
          p.Down(rng() % 4 ? Button::Left : Button::Right, vx, vy, rng() % 3 == 0);
        } else {
          p.Down(rng() % 4 ? Button::Left : Button::Right, x(rng), y(rng), rng() % 3 == 0);
        }
        held = true;
      } else if (k < 26) {
        p.Up();
        held = false;
      } else if (k < 29) {
        const auto restyle = static_cast<uint32_t>(rng());
        p.Do("restyle", [restyle](Screen& s) {
          Stylize(s.g, restyle, 0.1);
          s.scene.Draw();
        });
      } else {
        p.Move(x(rng), y(rng), held, rng() % 20 == 0);
      }
      if (HasFatalFailure())
        return;
    }
  }
}

// Under other views: sizes and widths scale, the pointer maps.
TEST_P(StyledExactness, ZoomedAndDenseViews)
{
  const StyledCase& sc = GetParam();
  for (const ViewCase& vc : {ViewCase{"ZoomedIn", 2.5, 40, 30, 1}, ViewCase{"DensityAndZoom", 0.8, 10.5, -4.25, 1.5}}) {
    SCOPED_TRACE(vc.name);
    Pair p;
    for (Screen* s : {&p.full, &p.cached}) {
      s->scene.view.SetRatio(vc.ratio);
      s->scene.view.SetZoom(vc.zoom);
      s->scene.view.SetPan(vc.panX, vc.panY);
    }
    BuildStyled(p, 91, 50, 120, sc.labels, sc.share);
    p.Mode(1);
    for (int i = 0; i < 8; ++i)
      p.Move(40 + 67 * i, 30 + 51 * i);
    p.Mode(2);
    p.Down(Button::Left, 5, 5);
    p.Move(260, 200, true);
    p.Up();
    auto [gx, gy] = p.At(p.full.g.selection.empty() ? 0 : p.full.g.selection[0]);
    p.Down(Button::Left, gx, gy);
    for (int i = 1; i <= 5; ++i)
      p.Move(gx + 9 * i, gy - 4 * i, true);
    p.Up();
    for (int i = 0; i < 3; ++i)
      p.ViewStep("pan", [i](View& v) { v.PanBy(i % 2 ? -13 : 21, 8); });
  }
}

const StyledCase StyledCases[] = {
    {"SomeStyledLabelsOff", 0.4, false},
    {"SomeStyledLabelsOn", 0.4, true},
    {"AllStyledLabelsOff", 1.0, false},
    {"AllStyledLabelsOn", 1.0, true},
};

INSTANTIATE_TEST_SUITE_P(Styles, StyledExactness, ::testing::ValuesIn(StyledCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StyledShiftExactness, WholeGraphStepsWithStyledShapesCutAtTheSides)
{
  // Large squares and diamonds, wide dashed and dotted lines reaching beyond
  // the picture's sides, moved whole and panned.
  Pair p;
  for (Screen* s : {&p.full, &p.cached}) {
    Populate(s->g, 37, 70, 260, -420, 10, W + 840, H - 20);
    std::mt19937 rng(3);
    for (const VertexPtr& v : s->g.vertices.vertices) {
      VertexStyle& st = v->EditData().style;
      st.size = std::uniform_int_distribution<int32_t>(6, 60)(rng);
      st.shape = static_cast<VertexShape>(rng() % 3);
    }
    for (int32_t k = 0; k < s->g.edges.size(); ++k)
      s->g.edges.EditData(k).style =
          EdgeStyle{std::nullopt, std::uniform_int_distribution<int32_t>(0, 33)(rng), static_cast<EdgeDash>(rng() % 3)};
    s->g.SelectAll();
  }
  p.Draw();
  for (int i = 0; i < 12; ++i)
    p.Do("step " + std::to_string(i), [i](Screen& s) {
      s.g.MoveSelection(i < 6 ? 7 : -9, i % 3 - 1);
      s.scene.Draw();
    });
  for (int i = 0; i < 8; ++i)
    p.ViewStep("pan " + std::to_string(i), [i](View& v) { v.PanBy(i < 4 ? -11 : 6, i % 2 ? 2 : -3); });
}

TEST(Painter, StyledGraphsStillPaintPartsAndShift)
{
  // Own styles everywhere: a drag step of a few vertices repaints parts, a
  // step of everything moves the picture, and a changed style paints the whole.
  for (bool labels : {false, true}) {
    SCOPED_TRACE(labels);
    Screen s(W, H, false);
    Populate(s.g, 12, 80, 160, 40, 40, W - 80, H - 80);
    Stylize(s.g, 12, 1.0);
    s.g.appearance.showVertexLabels = s.g.appearance.showEdgeLabels = labels;
    s.g.selection = {3, 4, 5};
    s.scene.Draw();
    Painter& painter = s.scene.paint.Get();
    for (int32_t k : s.g.selection)
      s.g.vertices.vertices[static_cast<size_t>(k)]->move(6, 4);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Parts);
    s.g.SelectAll();
    s.scene.Draw();
    s.g.MoveSelection(12, -7);
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Shifted);
    s.g.edges.EditData(0).style.width = 7;
    s.scene.Draw();
    EXPECT_EQ(painter.LastResult, DrawResult::Whole);
  }
}

}  // namespace

TEST(PinExactness, PinMarksFollowDragsPansAndChangesOverThePicture)
{
  // Pinned vertices carry a mark while the grid or the labels are shown: it
  // follows them through drags and pans, comes and goes with their pins and
  // with the labels, over the cached picture as over a full repaint.
  for (const bool gridded : {false, true}) {
    for (const bool labels : {false, true}) {
      SCOPED_TRACE(gridded);
      SCOPED_TRACE(labels);
      Pair p;
      for (Screen* s : {&p.full, &p.cached}) {
        s->scene.grid.shown = gridded;
        s->scene.grid.spacing = 25;
      }
      Build(p, 43, 60, 120, labels);
      Screen plain(W, H, true);
      plain.scene.grid = p.full.scene.grid;
      Populate(plain.g, 43, 60, 120, 20, 20, W - 40, H - 40);
      plain.g.appearance = p.full.g.appearance;
      plain.scene.Draw();
      ASSERT_EQ(Compare(plain.img, p.full.img).max, 0);

      p.Do("pin four", [](Screen& s) {
        for (int32_t i : {3, 8, 15, 22})
          s.g.vertices.Get(i)->EditData().pinned = true;
        s.scene.Draw();
      });
      const bool shown = gridded || labels;
      EXPECT_EQ(PinMarkLines(p.full.g, p.full.scene.view, p.full.scene.PinsShown()).size(), shown ? 8u : 0u);
      EXPECT_EQ(Compare(plain.img, p.full.img).max > 0, shown);

      p.Mode(2);
      p.Do("select three", [](Screen& s) {
        s.g.selection = {3, 5, 8};
        s.scene.Draw();
      });
      auto [gx, gy] = p.At(3);
      p.Down(Button::Left, gx, gy);
      for (int i = 1; i <= 20; ++i)
        p.Move(gx + (i * 9) % 200 - 100, gy + (i * 7) % 160 - 80, true);
      p.Up();
      p.ViewStep("pan", [](View& v) { v.PanBy(17, -9); });
      p.ViewStep("pan by a fraction", [](View& v) { v.PanBy(0.5, 0.25); });
      p.Do("unpin one", [](Screen& s) {
        s.g.vertices.Get(8)->EditData().pinned = false;
        s.scene.Draw();
      });
      p.Settings("labels switched", [](Appearance& a) { a.showVertexLabels = !a.showVertexLabels; });
      p.Do("whole graph moved", [](Screen& s) {
        s.g.SelectAll();
        s.g.MoveSelection(6, 4);
        s.scene.Draw();
      });
    }
  }
}

namespace {

// A whole repaint of a picture crossed by long thin lines (the graph spread
// over it as after Fit): each line rasterized about once, not again in every
// band it crosses, with the full repaint's pixels; also when the lines' masks
// are taken in many small batches.
struct WholeCase {
  const char* name;
  int threads;
  int32_t width;      // edge width
  int64_t batchRows;  // rows of masks held at once
  bool labels;
};

class WholeRepaint : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeRepaint, StrokesEachLongLineOnceWithTheFullPixels)
{
  const WholeCase& w = GetParam();
  Pair p;
  p.cached.scene.paint.Use(w.threads);
  p.cached.scene.paint.Get().maskBatchRows = w.batchRows;
  constexpr int32_t m = 400;
  for (Screen* s : {&p.full, &p.cached}) {
    Populate(s->g, 23, 120, m, 10, 10, W - 20, H - 20);
    s->g.appearance.vertexSize = 3;
    s->g.appearance.edgeWidth = w.width;
    s->g.appearance.fontSize = 6;
    s->g.appearance.showVertexLabels = w.labels;
    s->g.appearance.showEdgeLabels = w.labels;
  }
  p.Draw();
  const uint64_t before = p.cached.scene.paint.Get().Strokes();
  for (int32_t colour : {0x00FF0000, 0x0000AA00, 0x00123456})
    p.Settings("edge colour", [&](Appearance& c) { c.edgeColor = colour; });
  ASSERT_EQ(p.cached.scene.paint.Get().LastResult, DrawResult::Whole) << "not a whole repaint";
  const double perEdge = static_cast<double>(p.cached.scene.paint.Get().Strokes() - before) / (3.0 * m);
  EXPECT_LE(perEdge, 1.3) << "lines stroked per edge in a whole repaint";
  EXPECT_GE(perEdge, 0.5) << "the lines were not painted";
  // Pans and zooms after it still match.
  p.ViewStep("pan", [](View& v) { v.PanBy(9, -4); });
  p.ViewStep("zoom", [](View& v) { v.ZoomAbout(0.8, 300, 200); });
}

const WholeCase WholeCases[] = {
    {"FourThreads", 4, 1, int64_t{1} << 21, false},
    {"TwelveThreadsWide", 12, 3, int64_t{1} << 21, false},
    {"SmallBatches", 4, 1, 300, false},
    {"SmallBatchesLabels", 6, 0, 300, true},
};

INSTANTIATE_TEST_SUITE_P(Spread, WholeRepaint, ::testing::ValuesIn(WholeCases),
                         [](const ::testing::TestParamInfo<WholeCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Tiny discs hide no edge ends: where a dragged vertex's lines cross the still
// ones, the drag blends the moving lines over the layer of still ones, out of
// the full repaint's list order. One colour blended in another order rounds
// otherwise, by at most two steps where three or more thin lines cross; a
// drag that repaints such tiles in list order costs a whole repaint a step
// after Fit, so this bound is what the drag keeps.
struct TinyCase {
  const char* name;
  int threads;
  int32_t size, width;  // vertex size, edge width
  int32_t n, m;
};

class TinyVertices : public ::testing::TestWithParam<TinyCase> {};

TEST_P(TinyVertices, DragsMatchTheFullRepaint)
{
  const TinyCase& t = GetParam();
  Pair p;
  p.tolerance = 2;
  p.cached.scene.paint.Use(t.threads);
  for (Screen* s : {&p.full, &p.cached}) {
    Populate(s->g, 31, t.n, t.m, 10, 10, W - 20, H - 20);
    s->g.appearance.vertexSize = t.size;
    s->g.appearance.edgeWidth = t.width;
  }
  p.Draw();
  p.Mode(2);
  for (int32_t k : {0, 7, 19}) {
    auto [gx, gy] = p.At(k);
    p.Down(Button::Left, gx, gy);
    for (int i = 1; i <= 12; ++i)
      p.Move(gx + 5 * i - (i % 4) * 7, gy + 3 * i - (i % 3) * 4, true);
    p.Up();
  }
}

const TinyCase TinyCases[] = {
    {"ThreePixelsOneWide", 4, 3, 1, 150, 1200},
    {"ThreePixelsHairlines", 1, 3, 0, 150, 1200},
    {"FivePixelsTwoWide", 6, 5, 2, 120, 900},
};

INSTANTIATE_TEST_SUITE_P(Small, TinyVertices, ::testing::ValuesIn(TinyCases),
                         [](const ::testing::TestParamInfo<TinyCase>& i) { return std::string(i.param.name); });

}  // namespace

TEST(GroundExactness, WholeGraphDragsUnderTheGridBackAndForth)
{
  // The whole graph dragged to and fro under the grid, which stays: lines
  // under vertices and edges, thinned when zoomed out; the steps bring
  // shapes into view and cut them at the sides, a hover between paints parts
  // (and the next steps start again), and a fractional step repaints it all.
  struct Case {
    double spacing, zoom;
    bool labels;
  };
  for (const Case c : {Case{30, 1, false}, Case{9, 1, true}, Case{20, 0.45, false}, Case{12, 1.6, true}}) {
    SCOPED_TRACE(c.spacing);
    SCOPED_TRACE(c.labels);
    Pair p;
    for (Screen* s : {&p.full, &p.cached}) {
      s->scene.grid.shown = true;
      s->scene.grid.spacing = c.spacing;
      s->scene.view.ZoomAbout(c.zoom, W / 2, H / 2);
    }
    Build(p, 63, 70, 200, c.labels);
    p.Do("select all", [](Screen& s) {
      s.g.SelectAll();
      s.scene.Draw();
    });
    auto steps = [&](const std::string& what, int count, double dx, double dy) {
      for (int i = 0; i < count; ++i)
        p.Do(what + " " + std::to_string(i), [&](Screen& s) {
          s.g.MoveSelection(dx / s.scene.view.Zoom(), dy / s.scene.view.Zoom());
          s.scene.Draw();
        });
    };
    steps("right", 12, 7, -3);
    steps("left", 20, -11, 2);
    p.Mode(1);
    p.Move(200, 200);
    p.Mode(2);
    steps("down", 8, 0, 9);
    steps("fraction", 1, 0.5, 0.25);
    steps("up", 8, 3, -13);
  }
}

TEST(Painter, WholeGraphStepsUnderTheGridStrokeNoLine)
{
  // A graph well inside the picture stepped whole under the grid: nothing
  // comes into view, so the picture moves along and the grid's lines, which
  // no vertex covers, are mended without stroking any edge again, as without
  // the grid.
  for (const bool grid : {false, true}) {
    SCOPED_TRACE(grid);
    Screen s(W, H, false);
    Populate(s.g, 9, 80, 300, 120, 100, W - 240, H - 200);
    s.g.appearance.vertexSize = 6;  // small discs: the grid's lines show between them
    s.g.appearance.edgeWidth = 1;
    s.scene.grid.shown = grid;
    s.g.SelectAll();
    s.scene.Draw();
    Painter& painter = s.scene.paint.Get();
    const uint64_t before = painter.Strokes();
    for (int i = 0; i < 6; ++i) {
      s.g.MoveSelection(i % 2 ? -5 : 4, 3);
      s.scene.Draw();
      EXPECT_EQ(painter.LastResult, DrawResult::Shifted) << "step " << i;
    }
    EXPECT_EQ(painter.Strokes(), before);
  }
}
