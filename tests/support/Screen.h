// A graph on a picture of its own, driven by the program's tools, and the
// comparison of two pictures: for the cached-against-full painting tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/Document.h"
#include "editor/Tools.h"
#include "model/GraphLib.h"
#include "paint/Scene.h"
#include "render/Picture.h"

// A document with a picture of its own, driven through the document's pointer
// events as the window drives it.
struct Screen {
  Picture img;
  Document doc;
  Graph& g = doc.graph();
  Scene& scene = doc.scene();
  Tools& tools = doc.tools();

  Screen(int32_t w, int32_t h, bool full);

  // The drawing area's events, as the window hands them to the document.
  void Press(Button button, Modifiers shift, int32_t x, int32_t y);
  void Move(Modifiers shift, int32_t x, int32_t y);
  void Release();
  // What a click on the mode switch does.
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
