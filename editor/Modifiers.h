// Mouse buttons and the held modifier keys as the drawing area reports them.
#pragma once

#include <cstdint>

enum class Button { Left, Right, Middle };

// One held modifier key or button, or the double-click flag.
enum class Modifier : uint32_t {
  Shift = 1u << 0,
  Alt = 1u << 1,
  Ctrl = 1u << 2,
  Left = 1u << 3,
  Right = 1u << 4,
  Middle = 1u << 5,
  Double = 1u << 6,
  // Space held: a drag pans the view.
  Space = 1u << 7,
};

// The set of modifiers held during a pointer event.
class Modifiers {
public:
  constexpr Modifiers() = default;
  constexpr Modifiers(Modifier m) : bits_(static_cast<uint32_t>(m)) {}

  constexpr bool Has(Modifier m) const { return (bits_ & static_cast<uint32_t>(m)) != 0; }
  constexpr Modifiers Without(Modifier m) const { return FromBits(bits_ & ~static_cast<uint32_t>(m)); }
  constexpr Modifiers operator|(Modifiers o) const { return FromBits(bits_ | o.bits_); }
  constexpr Modifiers& operator|=(Modifiers o)
  {
    bits_ |= o.bits_;
    return *this;
  }
  constexpr bool operator==(const Modifiers&) const = default;

  // The buttons held, the keys left out.
  constexpr Modifiers Buttons() const
  {
    return FromBits(bits_ & (static_cast<uint32_t>(Modifier::Left) | static_cast<uint32_t>(Modifier::Right) |
                             static_cast<uint32_t>(Modifier::Middle)));
  }
  // The flag of a held button.
  static constexpr Modifiers Held(Button b)
  {
    return b == Button::Left ? Modifier::Left : b == Button::Right ? Modifier::Right : Modifier::Middle;
  }

private:
  static constexpr Modifiers FromBits(uint32_t bits)
  {
    Modifiers m;
    m.bits_ = bits;
    return m;
  }
  uint32_t bits_ = 0;
};

constexpr Modifiers operator|(Modifier a, Modifier b) { return Modifiers(a) | b; }
