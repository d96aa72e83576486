// Colours of the program are 0x00BBGGRR (red in the low byte); Qt wants RGB.
#pragma once

#include <QColor>
#include <cstdint>

inline QColor FromBGR(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

inline int32_t ToBGR(const QColor& c) { return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16)); }
