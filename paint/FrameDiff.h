// How this Draw's scene differs from the last frame, before anything is marked.
#pragma once

struct FrameDiff {
  // Something changed that only a whole repaint shows exactly: drawing the
  // painter did not do, the surface, its size, the look, the zoom, the
  // vertices, edges, labels, grid or own looks in anything but place.
  bool whole = false;
  // The view's pan changed.
  bool panned = false;
};
