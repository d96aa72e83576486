// The scene's hold on its cached painter. A copied scene starts without one,
// and a scene assigned over forgets what its painter knew: the layers belong
// to the picture that the original painted.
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

private:
  std::unique_ptr<Painter> painter;
};
