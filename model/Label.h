// A vertex's or an edge's label in eight bytes. A label of one character and
// a number written plainly ("V12", "E0": the labels the program gives) is
// kept as that number, with no string; any other text is kept on the heap.
// Equal texts always have the same form, so comparing never formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class Label {
public:
  // Room for the text of any numbered label.
  using Buffer = char[24];

  Label() noexcept = default;  // the empty label
  Label(std::string_view text);
  Label(const std::string& text) : Label(std::string_view(text)) {}
  Label(const char* text) : Label(std::string_view(text)) {}
  // The label prefix + number, such as Numbered('E', 7) for "E7".
  static Label Numbered(char prefix, uint64_t number) noexcept;

  Label(const Label& other);
  Label(Label&& other) noexcept : bits(other.bits) { other.bits = 0; }
  Label& operator=(const Label& other);
  Label& operator=(Label&& other) noexcept;
  ~Label() { Free(); }

  bool empty() const noexcept { return bits == 0; }
  size_t size() const noexcept;
  // The text, in buffer when the label is a number.
  std::string_view View(Buffer& buffer) const noexcept;
  std::string str() const;
  operator std::string() const { return str(); }
  void AppendTo(std::string& out) const;

  // Whether the label is prefix + number, without formatting it.
  bool Is(char prefix, uint64_t number) const noexcept;
  // Equal labels hash alike.
  uint64_t Hash() const noexcept;
  // Heap bytes held, the allocator's block included.
  size_t HeapBytes() const noexcept;

  friend bool operator==(const Label& a, const Label& b) noexcept;
  friend bool operator==(const Label& a, std::string_view b) noexcept;
  friend bool operator==(const Label& a, const std::string& b) noexcept { return a == std::string_view(b); }
  friend bool operator==(const Label& a, const char* b) noexcept { return a == std::string_view(b); }

private:
  // 0: empty. Odd: number << 8 | prefix << 1 | 1. Else: a heap block of the
  // size, then the characters.
  uint64_t bits = 0;

  bool IsNumber() const noexcept { return (bits & 1) != 0; }
  const size_t* Block() const noexcept { return reinterpret_cast<const size_t*>(static_cast<uintptr_t>(bits)); }
  void Free() noexcept;
};

std::ostream& operator<<(std::ostream& out, const Label& label);
