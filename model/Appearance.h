// The appearance settings. Colours are 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Appearance {
public:
  int32_t vertexOutlineColor = 0x0077003C;
  int32_t vertexFillColor = 0x00FFFF80;
  int32_t vertexSize = 50;
  int32_t startOutlineColor = 0x000000FF;
  int32_t startFillColor = 0x0000FFFF;
  int32_t endOutlineColor = 0x0000FFFF;
  int32_t endFillColor = 0x00800080;
  int32_t selectedOutlineColor = 0x0000FF00;
  int32_t selectedFillColor = 0x00808080;
  int32_t edgeColor = 0x00FF0000;
  int32_t edgeWidth = 10;
  int32_t selectorColor = 0;
  int32_t selectorWidth = 0;
  bool showVertexLabels = false;
  bool showEdgeLabels = false;
  bool showWeights = false;  // edges show their weights where their labels go
  int32_t fontSize = 20;
};
