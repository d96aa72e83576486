// The appearance keys of the graph file, shared by its reading and writing.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/Appearance.h"

struct AppearanceKey {
  std::string_view name;
  int32_t Appearance::*field;
};

// In the order in which they are written.
inline constexpr AppearanceKey kAppearanceKeys[] = {
    {"vertexpencolor", &Appearance::vertexOutlineColor},
    {"vertexbrushcolor", &Appearance::vertexFillColor},
    {"vertexbrushsize", &Appearance::vertexSize},
    {"initvertexpencolor", &Appearance::startOutlineColor},
    {"initvertexbrushcolor", &Appearance::startFillColor},
    {"finalvertexpencolor", &Appearance::endOutlineColor},
    {"finalvertexbrushcolor", &Appearance::endFillColor},
    {"selectvertexpencolor", &Appearance::selectedOutlineColor},
    {"selectvertexbrushcolor", &Appearance::selectedFillColor},
    {"edgecolor", &Appearance::edgeColor},
    {"edgesize", &Appearance::edgeWidth},
};
