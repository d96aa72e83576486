// A graph on a picture of its own, driven by the program's tools, and the
// comparison of two pictures: for the cached-against-full painting tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "GraphLib.h"
#include "Image.h"
#include "Scene.h"
#include "Tools.h"

// A graph with its own picture and scene, and the program's tools to drive it.
struct Screen {
  Picture img;
  Graph g;
  Scene scene{g};
  Tools tools;
  Mode mode = Mode::Vertices;

  Screen(int32_t w, int32_t h, bool full);

  // The drawing area's events, as the main window hands them to the tool.
  void Press(Button button, Modifiers shift, int32_t x, int32_t y);
  void Move(Modifiers shift, int32_t x, int32_t y);
  void Release();
  // The mode switch's reaction.
  void SwitchMode(Mode m);
};

// A seeded graph: n vertices spread uniformly over the box, m random distinct pairs.
void Populate(Graph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height);

// Gives about share of the vertices and edges random styles of their own, each
// value set or left to the appearance by chance: colours, sizes from 3 to 30,
// shapes, widths from 0 to 12, dashes.
void Stylize(Graph& g, uint32_t seed, double share);

// Largest channel difference between the two pictures, and how many pixels differ.
struct FrameDiff {
  int max = 0;
  int64_t pixels = 0;
  int32_t x = -1, y = -1;  // one pixel with the largest difference
};
FrameDiff Compare(Picture& a, Picture& b);
