/*
 * Stores a label in one 64-bit word, either as a packed prefix and number or as the address of a
 * heap block it owns. Construction tries the number form first and falls back to a block, so a
 * text has just one form. Comparison, hashing and copying rely on that: they work on the bare word
 * where they can and touch the block only for other texts.
 */
#include "model/Label.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>

namespace {

// The number gets 56 of the 64 bits; the low eight hold the prefix and the tag.
constexpr uint64_t kLargestNumber = (uint64_t{1} << 56) - 1;

// A prefix the number form can hold: printable ASCII other than a digit.
bool NumberPrefix(char c) { return c > ' ' && c < 0x7F && (c < '0' || c > '9'); }

uint64_t NumberBits(char prefix, uint64_t number)
{
  // "V12" gives 12 * 256 + 86 * 2 + 1 = 3245. A prefix below 0x7F fits the seven bits above the
  // tag.
  return number << 8 | static_cast<uint64_t>(static_cast<unsigned char>(prefix)) << 1 | 1;
}

// The number form of text, or 0 when it has none: a prefix, then digits
// without a leading zero (but "0" itself), short of the largest number.
uint64_t NumberForm(std::string_view text)
{
  // The largest number has 17 digits, so 18 characters are enough, and 17 digits cannot overflow n
  // below.
  if (text.size() < 2 || text.size() > 18 || !NumberPrefix(text[0]))
    return 0;
  // "V07" has to stay text: as the number 7 it would read back as "V7".
  if (text[1] == '0' && text.size() > 2)
    return 0;
  uint64_t n = 0;
  for (size_t k = 1; k < text.size(); ++k) {
    const char c = text[k];
    if (c < '0' || c > '9')
      return 0;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n <= kLargestNumber ? NumberBits(text[0], n) : 0;
}

uint64_t CopyText(std::string_view text)
{
  // The block is aligned for a size_t, so its address is even and the low bit can tell it from a
  // number.
  void* block = ::operator new(sizeof(size_t) + text.size());
  *static_cast<size_t*>(block) = text.size();
  std::memcpy(static_cast<char*>(block) + sizeof(size_t), text.data(), text.size());
  return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(block));
}

}  // namespace

Label::Label(std::string_view text)
{
  if (text.empty())
    return;
  bits = NumberForm(text);
  if (bits == 0)
    bits = CopyText(text);
}

Label Label::Numbered(char prefix, uint64_t number) noexcept
{
  Label l;
  if (NumberPrefix(prefix) && number <= kLargestNumber) {
    l.bits = NumberBits(prefix, number);
  } else {
    // Beyond the number form: as text, or empty when even that fails.
    char text[24];
    // The prefix and the up to 20 digits of a 64-bit number fit in 24 characters.
    text[0] = prefix;
    const auto end = std::to_chars(text + 1, text + sizeof text, number).ptr;
    try {
      l.bits = CopyText(std::string_view(text, static_cast<size_t>(end - text)));
    } catch (const std::bad_alloc&) {
      l.bits = 0;
    }
  }
  return l;
}

Label::Label(const Label& other) : bits(other.bits)
{
  // Each label frees its own block, so a copy needs a new one; a number is copied with the word.
  if (bits != 0 && !IsNumber()) {
    Buffer unused;
    bits = CopyText(other.View(unused));
  }
}

Label& Label::operator=(const Label& other)
{
  if (this != &other) {
    // The copy is made before the old text is freed, so a failed allocation leaves this label as
    // it was.
    Label copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Label& Label::operator=(Label&& other) noexcept
{
  if (this != &other) {
    Free();
    bits = other.bits;
    // Emptied, or both labels would free the same block.
    other.bits = 0;
  }
  return *this;
}

void Label::Free() noexcept
{
  if (bits != 0 && !IsNumber())
    ::operator delete(reinterpret_cast<void*>(static_cast<uintptr_t>(bits)));
  bits = 0;
}

size_t Label::size() const noexcept
{
  if (bits == 0)
    return 0;
  if (!IsNumber())
    return *Block();
  size_t digits = 1;
  // Counts digits without formatting: 12 is divided once, giving two digits and a size of 3 with
  // the prefix.
  for (uint64_t n = bits >> 8; n >= 10; n /= 10)
    ++digits;
  return 1 + digits;
}

std::string_view Label::View(Buffer& buffer) const noexcept
{
  if (bits == 0)
    return {};
  if (!IsNumber())
    return {reinterpret_cast<const char*>(Block() + 1), *Block()};
  buffer[0] = static_cast<char>((bits >> 1) & 0x7F);
  const auto end = std::to_chars(buffer + 1, buffer + sizeof(Buffer), bits >> 8).ptr;
  return {buffer, static_cast<size_t>(end - buffer)};
}

std::string Label::str() const
{
  Buffer b;
  return std::string(View(b));
}

void Label::AppendTo(std::string& out) const
{
  Buffer b;
  out += View(b);
}

bool Label::Is(char prefix, uint64_t number) const noexcept
{
  // Without the range check the shift would drop high bits, and 2^56 would match the number 0.
  return IsNumber() && NumberPrefix(prefix) && number <= kLargestNumber && bits == NumberBits(prefix, number);
}

uint64_t Label::Hash() const noexcept
{
  if (bits == 0 || IsNumber())
    return bits;
  Buffer unused;
  return std::hash<std::string_view>()(View(unused));
}

size_t Label::HeapBytes() const noexcept
{
  if (bits == 0 || IsNumber())
    return 0;
  // glibc's blocks: the request and a size word, in steps of 16, at least 32.
  const size_t request = sizeof(size_t) + *Block() + sizeof(size_t);
  // With an eight-byte size_t, a text of 20 characters asks for 36 bytes and takes 48.
  const size_t block = (request + 15) / 16 * 16;
  return block < 32 ? 32 : block;
}

bool operator==(const Label& a, const Label& b) noexcept
{
  if (a.bits == b.bits)
    return true;
  // Past the first test, only two heap texts can still be equal.
  if (a.IsNumber() || b.IsNumber() || a.bits == 0 || b.bits == 0)
    return false;  // one form per text
  Label::Buffer x, y;
  return a.View(x) == b.View(y);
}

bool operator==(const Label& a, std::string_view b) noexcept
{
  Label::Buffer x;
  return a.View(x) == b;
}

std::ostream& operator<<(std::ostream& out, const Label& label)
{
  Label::Buffer b;
  return out << label.View(b);
}
