// The drawing area's picture: a cairo image surface with a canvas on it, made at
// the control's size on first use. Usable without any window.
#pragma once

#include <cstdint>
#include <memory>

#include "Canvas.h"

typedef struct _cairo_surface cairo_surface_t;

class TImage {
public:
  // Size of the control that shows the picture, set by its owner.
  int32_t Width = 0;
  int32_t Height = 0;

  TImage();
  ~TImage();
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  // The picture's canvas; makes the picture at the control's size if there is none.
  TCanvas& Canvas();
  // Makes the picture anew at the control's size when that size has changed.
  void FollowControl();

  bool HasPicture() const;
  int32_t PictureWidth() const;
  int32_t PictureHeight() const;
  // Pixels of the picture as last painted: 32-bit premultiplied ARGB in native
  // byte order (cairo's ARGB32, Qt's Format_ARGB32_Premultiplied), rows Stride() bytes apart.
  const unsigned char* Data();
  int32_t Stride() const;
  cairo_surface_t* Surface() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};
