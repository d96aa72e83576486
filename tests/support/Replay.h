// Mouse events replayed the way the main window's handlers run them, on two
// graphs at once: one painted in full, one from the cache.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "GraphLib.h"
#include "Image.h"

// A graph with its own picture, and the window's selector fields.
struct TScreen {
  TImage img;
  TGraph g;
  int32_t SelectorX1 = 0, SelectorY1 = 0, SelectorX2 = 0, SelectorY2 = 0;
  int mode = 0;  // 0 Vertices, 1 Edges, 2 Select

  TScreen(int32_t w, int32_t h, bool full);
};

enum class TButton { Left, Right, Middle };

// What the handlers do (selection steps written out, as the handlers call them).
void MouseDown(TScreen& s, TButton b, bool ctrl, int32_t X, int32_t Y);
void MouseMove(TScreen& s, bool left, bool shift, int32_t X, int32_t Y);
void MouseUp(TScreen& s);
void SwitchMode(TScreen& s, int mode);

// A seeded graph: n vertices spread uniformly over the box, m random distinct pairs.
void Populate(TGraph& g, uint32_t seed, int32_t n, int32_t m, double left, double top, double width, double height);

// Largest channel difference between the two pictures, and how many pixels differ.
struct TDiff {
  int max = 0;
  int64_t pixels = 0;
  int32_t x = -1, y = -1;  // one pixel with the largest difference
};
TDiff Compare(TImage& a, TImage& b);
