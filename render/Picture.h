// The drawing area's picture: a cairo image surface with a canvas on it, made at
// the control's size on first use. Usable without any window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/Canvas.h"

typedef struct _cairo_surface cairo_surface_t;

class Picture {
public:
  // Size of the control that shows the picture, set by its owner.
  int32_t Width = 0;
  int32_t Height = 0;
  // Device pixels per control pixel: the picture has Width x Ratio by Height x
  // Ratio pixels (rounded), so that a high-density screen shows it crisp.
  double Ratio = 1.0;

  Picture();
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The picture's canvas; makes the picture at the control's size if there is none.
  Canvas& canvas();
  // Makes the picture anew at the control's size when that size has changed.
  void FollowControl();
  // Columns beyond the left and right sides that whole paintings draw into.
  // cairo gives a shape that a left or right side cuts other pixels near the
  // cut than a whole one; drawn this much wider, the cut lies out of sight for
  // all but shallow lines and large circles, and a picture moved sideways by a
  // few pixels keeps its pixels.
  static constexpr int32_t Guard = 256;
  // The guard columns for a picture width: fewer where cairo's largest surface
  // leaves no room for them.
  static int32_t GuardFor(int32_t width);
  // Runs draw with the canvas on a surface wider by Guard columns on either
  // side (x from -Guard), then takes the picture from its middle.
  void DrawWide(const std::function<void()>& draw);

  bool HasPicture() const;
  int32_t PictureWidth() const;
  int32_t PictureHeight() const;
  // Pixels of the picture as last painted: 32-bit premultiplied ARGB in native
  // byte order (cairo's ARGB32, Qt's Format_ARGB32_Premultiplied), rows Stride() bytes apart.
  const unsigned char* Data();
  int32_t Stride() const;
  cairo_surface_t* Surface() const;

  // What changed since the picture was last shown, so that only that part is
  // shown again. Boxes are [l, r) x [t, b); lines are marked within their width.
  void Changed(int64_t l, int64_t t, int64_t r, int64_t b);
  void ChangedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width);
  // The canvas drawing since its count was from lies within what was marked.
  // Canvas drawing not accounted for makes the whole picture count as changed.
  void Accounted(uint64_t from);
  // The changed part as boxes (x, y, w, h), the whole picture when unsure; starts anew.
  std::vector<int32_t> TakeChanged();

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};
