// The drawing area's picture: the surface that the graph paints into.
#pragma once

#include <cstdint>

class TImage {
public:
  // Size of the control that shows the picture, set by its owner.
  int32_t Width = 0;
  int32_t Height = 0;
};
