// The graph's hold on its cached painting. A copied graph starts without a
// cache: the layers belong to the picture that the original painted.
#pragma once

#include <cstdint>
#include <memory>

class Painter;

class PaintCache {
public:
  PaintCache();
  ~PaintCache();
  PaintCache(const PaintCache&);
  PaintCache& operator=(const PaintCache&);
  PaintCache(PaintCache&&) noexcept;
  PaintCache& operator=(PaintCache&&) noexcept;

  // The painter, made on first use.
  Painter& Get();
  // A new painter that paints with this many threads (0: as many as help).
  void Use(int threads);
  // Drops what the cache knows of the picture: the next Draw paints it whole.
  void Forget();
  // An overlay line painted onto the picture outside Draw, erased by the next
  // one; painted is the picture canvas's count after it.
  void Overlay(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint64_t painted);

private:
  std::unique_ptr<Painter> painter;
};
