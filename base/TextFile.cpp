/*
 * Reads a regular file whole into memory, picks an encoding from its first bytes or from whether
 * all of it is valid UTF-8, and splits the text into lines. ReadFileBytes feeds DecodeLines, which
 * keeps the buffer as it is when it already holds valid UTF-8 and otherwise builds a new one.
 * SplitLines runs last, because its views point into the final text. Utf8Length alone judges a
 * sequence, for the check and for the repair, so the two agree on what is valid.
 */
#include "base/TextFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "base/Errors.h"
#include "base/RegularFile.h"
#include "base/SysInfo.h"

namespace {

// A read that fails after the open.
[[noreturn]] void ReadError(const std::string& name, int err)
{
  throw FileReadError("Cannot open file \"" + name + "\". " + std::generic_category().message(err));
}

constexpr char32_t kReplacement = 0xFFFD;

// Picks one to four bytes by the range of c, with six bits in each trailing byte: 0x20AC gives E2
// 82 AC. Surrogates are not tested here, so a caller must replace them first.
void AppendUtf8(std::vector<char>& out, char32_t c)
{
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Length of the valid UTF-8 sequence at p (no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when it is not one.
size_t Utf8Length(const unsigned char* p, const unsigned char* end)
{
  // The first byte is read without a test, so p must be before end.
  const unsigned char c = p[0];
  if (c < 0x80)
    return 1;
  // The bound is tested before the byte, so a sequence cut off by the end counts as invalid and
  // nothing past the end is read.
  const auto cont = [&](size_t k) { return p + k < end && (p[k] & 0xC0) == 0x80; };
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (c >= 0xC2 && c <= 0xDF)
    return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2))
      return 0;
    if (c == 0xE0 && p[1] < 0xA0)
      return 0;  // overlong
    if (c == 0xED && p[1] >= 0xA0)
      return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3))
      return 0;
    if (c == 0xF0 && p[1] < 0x90)
      return 0;  // overlong
    if (c == 0xF4 && p[1] >= 0x90)
      return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

bool IsValidUtf8(const unsigned char* p, const unsigned char* end)
{
  while (p < end) {
    // Runs of ASCII, eight bytes at a time.
    while (end - p >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      // The mask holds the top bit of each byte, so one non-ASCII byte anywhere in the word stops
      // the run, whatever the machine's byte order.
      if (w & 0x8080808080808080ull)
        break;
      p += 8;
    }
    // A run can stop exactly at the end, as with 16 ASCII bytes, and Utf8Length needs a byte to
    // look at.
    if (p == end)
      break;
    const size_t n = Utf8Length(p, end);
    if (n == 0)
      return false;
    p += n;
  }
  return true;
}

// Steps one byte past a failure, not past the whole broken sequence: E2 82 41 gives two U+FFFD and
// then A. The result can outgrow the reserved size, since a bad byte becomes three.
std::vector<char> RepairUtf8(const unsigned char* p, const unsigned char* end)
{
  std::vector<char> out;
  out.reserve(static_cast<size_t>(end - p));
  while (p < end) {
    const size_t n = Utf8Length(p, end);
    if (n == 0) {
      AppendUtf8(out, kReplacement);
      ++p;
    } else {
      out.insert(out.end(), p, p + n);
      p += n;
    }
  }
  return out;
}

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their value,
// as Windows itself maps them.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::vector<char> FromCp1252(const unsigned char* p, const unsigned char* end)
{
  std::vector<char> out;
  out.reserve(static_cast<size_t>(end - p) * 2);
  for (; p < end; ++p) {
    const unsigned char c = *p;
    // Bytes from A0 up equal their code points, so only 80 to 9F need the table: E9 stays U+00E9
    // and is stored as C3 A9, while 80 becomes U+20AC.
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
  }
  return out;
}

std::vector<char> FromUtf16(const unsigned char* p, const unsigned char* end, bool bigEndian)
{
  std::vector<char> out;
  out.reserve(static_cast<size_t>(end - p));
  const auto unit = [&](const unsigned char* q) -> char16_t {
    return static_cast<char16_t>(bigEndian ? (q[0] << 8 | q[1]) : (q[1] << 8 | q[0]));
  };
  while (end - p >= 2) {
    const char16_t u = unit(p);
    p += 2;
    if (u >= 0xD800 && u <= 0xDBFF && end - p >= 2) {
      const char16_t low = unit(p);
      // The second unit is consumed only when it completes the pair; otherwise it stays for the
      // next round and is decoded in its own right.
      if (low >= 0xDC00 && low <= 0xDFFF) {
        p += 2;
        // Each half brings ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
        continue;
      }
    }
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
  }
  if (p != end)
    AppendUtf8(out, kReplacement);  // an odd last byte
  return out;
}

// An empty text gives no lines, and a line end as the last thing in the text starts no further
// line.
std::vector<std::string_view> SplitLines(const std::vector<char>& text, size_t begin)
{
  std::vector<std::string_view> lines;
  const char* const base = text.data();
  const size_t n = text.size();
  lines.reserve((n - begin) / 24 + 1);
  size_t start = begin;
  while (start < n) {
    // The next LF, and a CR before it, which then ends the line itself.
    const auto* lf = static_cast<const char*>(std::memchr(base + start, '\n', n - start));
    const size_t end = lf ? static_cast<size_t>(lf - base) : n;
    const auto* cr = static_cast<const char*>(std::memchr(base + start, '\r', end - start));
    if (cr) {
      const size_t r = static_cast<size_t>(cr - base);
      lines.emplace_back(base + start, r - start);
      // CR LF is passed as one end: in "a\r\nb" the CR is at 1, so the line is "a" and start moves
      // to 3. The bound matters when a CR is the last byte.
      start = r + 1 < n && base[r + 1] == '\n' ? r + 2 : r + 1;
    } else {
      lines.emplace_back(base + start, end - start);
      // Without an LF this is n + 1, which ends the loop just as n would.
      start = end + 1;
    }
  }
  return lines;
}

}  // namespace

TextLines DecodeLines(std::vector<char> bytes)
{
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  const size_t n = bytes.size();
  TextLines t;
  size_t begin = 0;
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
    if (IsValidUtf8(p + 3, end)) {
      t.text = std::move(bytes);
      // The mark stays in the buffer and is skipped by offset, which saves moving the text down
      // three bytes.
      begin = 3;
    } else {
      t.text = RepairUtf8(p + 3, end);
    }
  } else if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    t.text = FromUtf16(p + 2, end, false);
  } else if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
    t.text = FromUtf16(p + 2, end, true);
  } else if (IsValidUtf8(p, end)) {
    t.text = std::move(bytes);
  } else {
    t.text = FromCp1252(p, end);
  }
  t.lines = SplitLines(t.text, begin);
  return t;
}

// Copies the bytes, because the result must own the text its views point into.
TextLines DecodeLines(std::string_view bytes) { return DecodeLines(std::vector<char>(bytes.begin(), bytes.end())); }

std::vector<char> ReadFileBytes(const std::string& filename)
{
  const ReadableFile file = OpenRegularFile(filename);
  const Fd& fd = file.fd;
  // The bytes and their decoded text must both fit; refused before reading,
  // since filling more memory than there is ends in the system's killer.
  if (file.size > AvailableMemory() / 2)
    throw EOutOfMemory();
  std::vector<char> bytes;
  // The size is only a hint: read until the end, whatever the file is.
  size_t capacity = file.size > 0 ? static_cast<size_t>(file.size) + 1 : 4096;
  // The extra byte leaves room for the read that reports the end: 100 bytes fill 100 of 101, and
  // the next read returns 0 without the buffer having doubled.
  bytes.resize(capacity);
  size_t used = 0;
  for (;;) {
    // A full buffer must grow first, since a read of zero bytes would return 0 and pass for the
    // end of the file.
    if (used == bytes.size())
      bytes.resize(bytes.size() * 2);
    const ssize_t r = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (r < 0) {
      if (errno == EINTR)
        continue;
      ReadError(filename, errno);
    }
    if (r == 0)
      break;
    used += static_cast<size_t>(r);
  }
  // Drops the unused tail, whose zero bytes would otherwise count as text.
  bytes.resize(used);
  return bytes;
}

TextLines ReadLines(const std::string& filename) { return DecodeLines(ReadFileBytes(filename)); }

bool IsUtf8(std::string_view text)
{
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  return IsValidUtf8(p, p + text.size());
}

std::string RepairedUtf8(std::string_view text)
{
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::vector<char> out = RepairUtf8(p, p + text.size());
  return std::string(out.begin(), out.end());
}
