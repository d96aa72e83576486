// A painting layer cut into bands: each band has its own cairo surface
// objects over the layer's pixels and its own context and canvas, so that
// threads can paint bands at once (cairo objects are not shared between threads).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/CairoPtr.h"
#include "render/Canvas.h"

// One band of a layer: its own surface object over the layer's pixels (cairo
// objects are not shared between threads), a context and a canvas to draw with,
// and a second surface object to read the layer as a source.
struct Band {
  SurfacePtr target, source;
  CairoPtr cr;
  Canvas canvas{nullptr};
  int32_t top = 0, bottom = 0;
  // Where a point of the picture lies in target: column x + guard, row y - firstRow.
  int32_t guard = 0, firstRow = 0;

  // A band of its own pixels, rows pixels high over the whole width of a
  // picture of width x height with guard columns, to paint parts of bands on
  // (see Aim) before their boxes are copied out.
  static std::unique_ptr<Band> Work(int32_t width, int32_t height, int32_t rows, int32_t guard);
  // Makes this work band stand for rows [top, bottom) of the picture.
  void Aim(int32_t top, int32_t bottom);

  // Limits drawing to rows [y0, y1) until Unclip.
  void ClipRows(int32_t y0, int32_t y1);
  // Limits drawing further to the box [x0, x1) x [y0, y1) until the next Unclip.
  void ClipBox(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
  void Unclip();
  // Fills the boxes (x, y, w, h each) with the colour (0x00BBGGRR).
  void Fill(const std::vector<int32_t>& boxes, int32_t color);
  // Copies the boxes over from another band's pixels. Touches nothing but the
  // two bands' pixels, so that parts of one band can be copied by several threads.
  void Copy(const Band& from, const std::vector<int32_t>& boxes);
  // The rows of this band: white, then from's pixels scaled by k and moved by
  // (tx, ty) device pixels over it (a quick, smoothed preview).
  void DrawScaled(const Band& from, double k, double tx, double ty);
};

struct Layer {
  SurfacePtr own;  // the layer's pixels; null for the picture, which the image owns
  cairo_surface_t* surface = nullptr;
  std::vector<std::unique_ptr<Band>> bands;

  // count bands over the pixels of s (not owned).
  void Make(cairo_surface_t* s, int count);
  // count bands over a new surface of w x h pixels that the layer owns.
  void MakeOwn(int32_t w, int32_t h, int count);

  int32_t Width() const;
  int32_t Height() const;
  // Before and after the bands paint: cairo's own caches of the pixels.
  void Flush();
  void MarkDirty();
  // Moves every pixel by (dx, dy); what comes into view keeps old pixels, to be painted.
  void Shift(int32_t dx, int32_t dy);
  // The pixels of another layer of the same size.
  void CopyFrom(const Layer& other);
  // The dots per inch of every band's canvas.
  void Dpi(double dpi);
};
