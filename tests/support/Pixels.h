// Reading and comparing the pixels of pictures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/Picture.h"

constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Black = 0x00000000;

// The colour at (x, y), -1 outside the picture; the picture is opaque, so
// premultiplying changes nothing.
inline int32_t Pixel(Picture& img, int32_t x, int32_t y)
{
  if (x < 0 || y < 0 || x >= img.PictureWidth() || y >= img.PictureHeight())
    return -1;
  uint32_t p = 0;
  std::memcpy(&p, img.Data() + static_cast<ptrdiff_t>(y) * img.Stride() + 4 * x, 4);
  const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return static_cast<int32_t>(r | (g << 8) | (b << 16));
}

// A 0x00BBGGRR colour in the 0x00RRGGBB order of decoded and Qt pixels.
inline uint32_t Rgb(int32_t bgr)
{
  const auto c = static_cast<uint32_t>(bgr);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Largest difference of the three channels (in either channel order).
inline int ColorDistance(int32_t a, int32_t b)
{
  int d = 0;
  for (int shift = 0; shift < 24; shift += 8)
    d = std::max(d, std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)));
  return d;
}

// Number of pixels of the picture with exactly this colour.
inline int CountColor(Picture& img, int32_t color)
{
  int n = 0;
  for (int32_t y = 0; y < img.PictureHeight(); ++y)
    for (int32_t x = 0; x < img.PictureWidth(); ++x)
      n += Pixel(img, x, y) == color;
  return n;
}

// True when both pictures hold the same pixels.
inline bool SamePixels(Picture& a, Picture& b)
{
  if (a.PictureWidth() != b.PictureWidth() || a.PictureHeight() != b.PictureHeight())
    return false;
  for (int32_t y = 0; y < a.PictureHeight(); ++y)
    if (std::memcmp(a.Data() + static_cast<ptrdiff_t>(y) * a.Stride(),
                    b.Data() + static_cast<ptrdiff_t>(y) * b.Stride(), 4 * static_cast<size_t>(a.PictureWidth())) != 0)
      return false;
  return true;
}
