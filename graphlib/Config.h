// The appearance settings. Colours are 0x00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TConfig {
public:
  std::string id;
  int32_t vertexpencolor = 0x0077003C;
  int32_t vertexbrushcolor = 0x00FFFF80;
  int32_t vertexbrushsize = 50;
  int32_t initvertexpencolor = 0x000000FF;
  int32_t initvertexbrushcolor = 0x0000FFFF;
  int32_t finalvertexpencolor = 0x0000FFFF;
  int32_t finalvertexbrushcolor = 0x00800080;
  int32_t selectvertexpencolor = 0x0000FF00;
  int32_t selectvertexbrushcolor = 0x00808080;
  int32_t edgecolor = 0x00FF0000;
  int32_t edgesize = 10;
  int32_t selectorcolor = 0;
  int32_t selectorsize = 0;
  bool showvertexlabels = false;
  bool showedgelabels = false;
  int32_t fontsize = 20;

  // The eleven appearance lines of the graph file, and their reading.
  std::vector<std::string> astext() const;
  void fromtext(const std::vector<std::string>& list);
};
