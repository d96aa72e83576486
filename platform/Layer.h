// A painting layer cut into bands: each band has its own cairo surface
// objects over the layer's pixels and its own context and canvas, so that
// threads can paint bands at once (cairo objects are not shared between threads).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CairoPtr.h"
#include "Canvas.h"

// One band of a layer: its own surface object over the layer's pixels (cairo
// objects are not shared between threads), a context and a canvas to draw with,
// and a second surface object to read the layer as a source.
struct Band {
  SurfacePtr target, source;
  CairoPtr cr;
  Canvas canvas{nullptr};
  int32_t top = 0, bottom = 0;
};

struct Layer {
  SurfacePtr own;  // the layer's pixels; null for the picture, which the image owns
  cairo_surface_t* surface = nullptr;
  std::vector<std::unique_ptr<Band>> bands;

  // count bands over the pixels of s (not owned).
  void Make(cairo_surface_t* s, int count);
  // count bands over a new surface of w x h pixels that the layer owns.
  void MakeOwn(int32_t w, int32_t h, int count);
};
