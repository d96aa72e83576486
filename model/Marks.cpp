/*
 * Turns a cell's colour class and mark into two colours, one for filling and one for lines,
 * written as 0x00BBGGRR. The two functions rank their inputs differently: for the fill a colour
 * class goes before the mark, while for the line the mark goes first and the class counts only
 * without one.
 */
#include "model/Marks.h"

#include <iterator>

namespace {

// Colour classes: distinct and light enough for the black texts beside them.
constexpr int32_t kClasses[] = {0x004B4BE6, 0x0048B43C, 0x0019E1FF, 0x00D86343, 0x003182F5, 0x00B41E91,
                                0x00F4D442, 0x00E632F0, 0x0045EFBF, 0x00D4BEFA, 0x00909946, 0x00FFBEDC};

}  // namespace

int32_t MarkFill(const MarkCell& cell)
{
  // Classes repeat after the twelve entries: colour 13 gets the same fill as colour 1. A negative
  // colour means no class.
  if (cell.colour >= 0)
    return kClasses[static_cast<size_t>(cell.colour) % std::size(kClasses)];
  switch (cell.mark) {
  case Mark::None:
    return 0x00FFFFFF;
  case Mark::Visited:
    return 0x00E0C8A8;  // grey blue
  case Mark::Current:
    return 0x000080FF;  // orange
  case Mark::Frontier:
    return 0x0080FFFF;  // yellow
  case Mark::Result:
    return 0x0040C040;  // green
  case Mark::Refused:
    return 0x004040E0;  // red
  case Mark::Considered:
    return 0x00E0A0C0;  // lilac
  }
  return 0x00FFFFFF;
}

int32_t MarkLine(const MarkCell& cell)
{
  switch (cell.mark) {
  case Mark::None:
    // An unmarked cell with a class has its line in the fill colour; without a class the line is
    // black.
    return cell.colour >= 0 ? MarkFill(cell) : 0;
  case Mark::Visited:
    return 0x00A07850;
  case Mark::Current:
    return 0x000050C0;
  case Mark::Frontier:
    return 0x0000A0C0;
  case Mark::Result:
    return 0x00008000;
  case Mark::Refused:
    return 0x000000B0;
  case Mark::Considered:
    return 0x00A06090;
  }
  return 0;
}
