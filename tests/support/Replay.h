// Mouse events replayed the way the main window's handlers run them, on two
// graphs at once: one painted in full, one from the cache.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "GraphLib.h"
#include "Image.h"
#include "Scene.h"

// A graph with its own picture and scene, and the window's selector fields.
struct Screen {
  Picture img;
  Graph g;
  Scene scene{g};
  int32_t SelectorX1 = 0, SelectorY1 = 0, SelectorX2 = 0, SelectorY2 = 0;
  int mode = 0;  // 0 Vertices, 1 Edges, 2 Select

  Screen(int32_t w, int32_t h, bool full);
};

enum class Button { Left, Right, Middle };

// What the handlers do (selection steps written out, as the handlers call them).
void MouseDown(Screen& s, Button b, bool ctrl, int32_t X, int32_t Y);
void MouseMove(Screen& s, bool left, bool shift, int32_t X, int32_t Y);
void MouseUp(Screen& s);
void SwitchMode(Screen& s, int mode);

// A seeded graph: n vertices spread uniformly over the box, m random distinct pairs.
void Populate(Graph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height);

// Largest channel difference between the two pictures, and how many pixels differ.
struct FrameDiff {
  int max = 0;
  int64_t pixels = 0;
  int32_t x = -1, y = -1;  // one pixel with the largest difference
};
FrameDiff Compare(Picture& a, Picture& b);
