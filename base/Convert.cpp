/*
 * Parses and prints integers and doubles, and escapes foreign text for messages. The Try readers
 * check the whole text by hand and store a result only on success; StrToInt and StrToFloat wrap
 * them and throw NumberFormatError, with the text passed through QuoteText. The Format functions
 * write into the caller's buffer, add no terminating zero and return the end, which the Append
 * functions use to copy out of a stack buffer. Nothing is kept between calls.
 */
#include "base/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/Errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s)
{
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

}  // namespace

namespace {

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 when invalid.
size_t Utf8At(std::string_view s, size_t i, uint32_t& cp)
{
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // The bounds test comes first, so a sequence cut off by the end of the text is refused and not
  // read past it.
  const auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
  const unsigned char c = b(i);
  size_t n = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start an overlong form of
  // ASCII, so two-byte leads begin at 0xC2.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0Fu;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  for (size_t k = 1; k < n; ++k) {
    if (!cont(i + k))
      return 0;
    cp = cp << 6 | (b(i + k) & 0x3Fu);
  }
  // The smallest code point for each length, indexed by n, refuses overlong forms: E0 80 80
  // decodes to 0, below 0x800. Surrogates are refused too. cp may already be changed when 0 is
  // returned, so callers must go by the length.
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

// Control characters and the ones that reorder the text around them: a
// message shows them as the bytes they are.
bool Printable(uint32_t cp)
{
  return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && !(cp >= 0x202A && cp <= 0x202E) &&
         !(cp >= 0x2066 && cp <= 0x2069);
}

void AppendEscaped(std::string& out, std::string_view bytes)
{
  static const char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    // Unsigned, as a negative char would index before the start of kHex.
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

}  // namespace

std::string QuoteText(std::string_view s)
{
  std::string out;
  out.reserve(std::min(s.size(), kQuoteMax) + 3);
  size_t i = 0;
  std::string piece;
  while (i < s.size()) {
    uint32_t cp = 0;
    const size_t n = Utf8At(s, i, cp);
    piece.clear();
    // A valid but unprintable character is escaped whole, an invalid byte alone, so that decoding
    // resumes at the very next byte. U+202E turns from 3 bytes into the 12 of "\xE2\x80\xAE".
    if (n > 0 && Printable(cp))
      piece = s.substr(i, n);
    else
      AppendEscaped(piece, s.substr(i, n > 0 ? n : 1));
    // Tested on the whole piece, so neither a character nor an escape is split: after 98 bytes a
    // 4-byte escape no longer fits and the dots follow. A text of exactly kQuoteMax bytes gets
    // none.
    if (out.size() + piece.size() > kQuoteMax)
      return out + "...";
    out += piece;
    i += n > 0 ? n : 1;
  }
  return out;
}

bool TryStrToInt(std::string_view s, int32_t& value)
{
  s = Trim(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Refuses an empty or blank text and also a sign standing alone.
  if (s.empty())
    return false;
  // Accumulated in 64 bits; past 2^31 the text is out of range whatever follows.
  int64_t v = 0;
  for (const char c : s) {
    if (!IsDigit(c))
      return false;
    v = v * 10 + (c - '0');
    // 2^31 itself passes here because "-2147483648" needs it; without the minus it is refused
    // below. Testing after each digit also keeps a long row of digits from overflowing v.
    if (v > int64_t{1} << 31)
      return false;
  }
  if (negative)
    v = -v;
  if (v > INT32_MAX)
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(std::string_view s)
{
  int32_t v = 0;
  // TryStrToInt trims its own copy of the view, so the message quotes the text with its blanks.
  if (!TryStrToInt(s, v))
    throw NumberFormatError("'" + QuoteText(s) + "' is not a valid integer value");
  return v;
}

bool TryStrToFloat(std::string_view s, double& value, char decimal)
{
  const std::string_view t = Trim(s);
  const size_t n = t.size();
  size_t i = 0;
  bool negative = false;
  bool plus = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    plus = !negative;
    ++i;
  }
  const size_t intBegin = i;
  while (i < n && IsDigit(t[i]))
    ++i;
  const size_t intEnd = i;
  size_t fracBegin = i;
  size_t fracEnd = i;
  bool hasSeparator = false;
  if (i < n && t[i] == decimal) {
    hasSeparator = true;
    fracBegin = ++i;
    while (i < n && IsDigit(t[i]))
      ++i;
    fracEnd = i;
  }
  // One side of the separator may be empty, not both: "5." and ".5" pass, "." does not.
  if (intEnd == intBegin && fracEnd == fracBegin)
    return false;
  int64_t exponent = 0;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
      expNegative = t[i] == '-';
      ++i;
    }
    // An exponent mark must be followed by a digit, so "1e" is refused and not read as 1.
    if (i == n || !IsDigit(t[i]))
      return false;
    while (i < n && IsDigit(t[i])) {
      // Clamped: beyond this every value has overflowed or underflowed anyway.
      if (exponent < 1000000)
        exponent = exponent * 10 + (t[i] - '0');
      ++i;
    }
    if (expNegative)
      exponent = -exponent;
  }
  if (i != n)
    return false;

  // The text is now known to be of the accepted form; from_chars reads it
  // with a point and without a plus sign.
  std::string_view number = t.substr(plus ? 1 : 0);
  // Declared outside the block because number may view it until from_chars is done.
  std::string copy;
  if (hasSeparator && decimal != '.') {
    copy.assign(number);
    // fracBegin counts in t and lies one past the separator; a dropped plus shifts the copy by one
    // more. For "+1,5" that is 3 - 1 - 1 = 1, the comma in "1,5".
    copy[fracBegin - 1 - (plus ? 1 : 0)] = '.';
    number = copy;
  }
  double v = 0.0;
  const char* end = number.data() + number.size();
  const auto r = std::from_chars(number.data(), end, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range either way: find the decimal magnitude of the first
    // significant digit to tell overflow (refused) from underflow (zero).
    int64_t magnitude = 0;
    // "12e400" gives magnitude 2 and a sum of 402, an overflow; "0.001e-400" gives -2 and -402, an
    // underflow. v is no help, as from_chars leaves it unchanged in both cases.
    bool found = false;
    for (size_t k = intBegin; k < intEnd && !found; ++k)
      if (t[k] != '0') {
        magnitude = static_cast<int64_t>(intEnd - k);
        found = true;
      }
    for (size_t k = fracBegin; k < fracEnd && !found; ++k)
      if (t[k] != '0') {
        magnitude = -static_cast<int64_t>(k - fracBegin);
        found = true;
      }
    if (magnitude + exponent > 0)
      return false;
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
    return false;
  value = v;
  return true;
}

double StrToFloat(std::string_view s, char decimal)
{
  double v = 0.0;
  if (!TryStrToFloat(s, v, decimal))
    throw NumberFormatError("'" + QuoteText(s) + "' is not a valid floating point value");
  return v;
}

namespace {

constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// Writes the digits of u at out, two at a time from the right.
template <class U>
char* PutDigits(char* out, U u)
{
  // Counting first fixes the end, so the digits can be filled in from the right: 12345 has five
  // places, taking 45, then 23, then 1.
  int digits = 1;
  for (U rest = u; rest >= 10; rest /= 10)
    ++digits;
  char* q = out + digits;
  while (u >= 100) {
    // The digits of n stand at 2n and 2n + 1 in kPairs, those of 42 at 84 and 85.
    const auto pair = static_cast<size_t>(u % 100) * 2;
    u /= 100;
    q -= 2;
    q[0] = kPairs[pair];
    q[1] = kPairs[pair + 1];
  }
  if (u >= 10) {
    q[-2] = kPairs[u * 2];
    q[-1] = kPairs[u * 2 + 1];
  } else {
    q[-1] = static_cast<char>('0' + u);
  }
  return out + digits;
}

}  // namespace

char* FormatInt(char* out, int64_t v)
{
  uint64_t u = static_cast<uint64_t>(v);
  if (v < 0) {
    *out++ = '-';
    // Negated as unsigned, since -v would overflow for INT64_MIN; the result is 2^63, whose 19
    // digits and the sign just fill kIntTextMax.
    u = 0 - u;
  }
  // 32-bit arithmetic is the faster, and nearly every value fits.
  if (u <= UINT32_MAX)
    return PutDigits(out, static_cast<uint32_t>(u));
  return PutDigits(out, u);
}

void AppendInt(std::string& out, int64_t v)
{
  char buf[kIntTextMax];
  out.append(buf, FormatInt(buf, v));
}

char* FormatFloat(char* out, double v, char decimal)
{
  const auto put = [&](const char* s, size_t n) {
    std::memcpy(out, s, n);
    out += n;
  };
  if (std::isnan(v)) {
    put("NAN", 3);
    return out;
  }
  if (std::isinf(v)) {
    if (v < 0)
      *out++ = '-';
    put("INF", 3);
    return out;
  }
  // Catches -0.0 as well, so zero is never written with a minus.
  if (v == 0.0) {
    *out++ = '0';
    return out;
  }
  // Rounded to 15 significant digits: "-d.dddddddddddddde+XX".
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  const char* p = buf;
  if (*p == '-') {
    *out++ = '-';
    ++p;
  }
  char digits[16];
  int nd = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p))
      digits[nd++] = *p;
  int e10 = 0;
  // from_chars takes a minus but no plus, hence the skip: "e+02" gives 2, "e-06" gives -6.
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e10);
  // Dropping trailing zeros leaves e10 valid, as it belongs to the first digit: 412.5 becomes
  // "4125" with e10 = 2.
  while (nd > 1 && digits[nd - 1] == '0')
    --nd;

  // Chosen after rounding, so 999999999999999.9 already counts as 1E15.
  if (e10 < -5 || e10 >= 15) {
    // At most "-d." + 14 digits + "E-324": 22 characters.
    *out++ = digits[0];
    if (nd > 1) {
      *out++ = decimal;
      put(digits + 1, static_cast<size_t>(nd - 1));
    }
    *out++ = 'E';
    out = FormatInt(out, e10);
  } else if (e10 >= 0) {
    // At most "-" + 15 digits + ".": 17 characters.
    const int whole = e10 + 1;
    // 120 has digits "12" and whole = 3, so one zero is added; 412.5 is split after its third
    // digit.
    if (nd <= whole) {
      put(digits, static_cast<size_t>(nd));
      std::memset(out, '0', static_cast<size_t>(whole - nd));
      out += whole - nd;
    } else {
      put(digits, static_cast<size_t>(whole));
      *out++ = decimal;
      put(digits + whole, static_cast<size_t>(nd - whole));
    }
  } else {
    // At most "-0.0000" + 15 digits: 22 characters.
    *out++ = '0';
    *out++ = decimal;
    // For 0.00012 e10 is -4, which puts three zeros between the separator and "12".
    std::memset(out, '0', static_cast<size_t>(-e10 - 1));
    out += -e10 - 1;
    put(digits, static_cast<size_t>(nd));
  }
  return out;
}

void AppendFloat(std::string& out, double v, char decimal)
{
  char buf[kFloatTextMax];
  out.append(buf, FormatFloat(buf, v, decimal));
}

std::string FloatToStr(double v, char decimal)
{
  std::string s;
  AppendFloat(s, v, decimal);
  return s;
}
