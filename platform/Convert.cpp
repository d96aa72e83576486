/*
 * Converts between text and numbers without using the locale; the caller names the decimal
 * separator. The Try functions trim the text, must consume all of it, and write the result only on
 * success. StrToInt and StrToFloat wrap them and turn a refusal into EConvertError quoting the
 * untrimmed text. In the other direction, AppendInt and AppendFloat add to the end of a caller's
 * string, and FloatToStr wraps AppendFloat.
 */
#include "Convert.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Errors.h"

namespace {

// Only space and tab count as blank, so a trailing line break makes a number invalid.
bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s)
{
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

}  // namespace

bool TryStrToInt(std::string_view s, int32_t& value)
{
  s = Trim(s);
  // from_chars takes a minus sign but no plus sign.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // Without this check "+-5" would pass, since from_chars accepts the minus that is left.
    if (!s.empty() && s.front() == '-')
      return false;
  }
  if (s.empty())
    return false;
  const char* end = s.data() + s.size();
  int32_t v = 0;
  const auto r = std::from_chars(s.data(), end, v, 10);
  // Rejects values outside 32 bits as well as trailing characters such as the "x" in "12x".
  if (r.ec != std::errc() || r.ptr != end)
    return false;
  value = v;
  return true;
}

int32_t StrToInt(std::string_view s)
{
  int32_t v = 0;
  if (!TryStrToInt(s, v))
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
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
  // One side of the separator may be empty, as in "5." or ".5", but not both. This also refuses
  // "INF" and "NAN", which AppendFloat can write.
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
  std::string copy;
  if (hasSeparator && decimal != '.') {
    copy.assign(number);
    // fracBegin counts from the start of t, but copy lacks a leading plus. For "+1,5" fracBegin is
    // 3, so index 1 of "1,5" becomes the point.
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
    // The value is 0.d... times ten to the power magnitude + exponent. "1e400" gives 1 + 400 and
    // is refused; "0.001e-400" gives -2 - 400 and becomes zero, keeping its sign.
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
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
  return v;
}

void AppendInt(std::string& out, int64_t v)
{
  char buf[24];
  // The longest int64_t takes 20 characters with its sign, so the buffer always suffices.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendFloat(std::string& out, double v, char decimal)
{
  if (std::isnan(v)) {
    out += "NAN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
    return;
  }
  // Negative zero also compares equal here and is written without a sign.
  if (v == 0.0) {
    out += '0';
    return;
  }
  // Rounded to 15 significant digits: "-d.dddddddddddddde+XX".
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  const char* p = buf;
  if (*p == '-') {
    out += '-';
    ++p;
  }
  char digits[16];
  int nd = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (IsDigit(*p))
      digits[nd++] = *p;
  int e10 = 0;
  // p stands on the 'e'; from_chars would stop at a plus sign, so it is skipped.
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e10);
  while (nd > 1 && digits[nd - 1] == '0')
    --nd;

  // Plain notation covers exponents -5 to 14: 0.00001 stays as it is, while 0.000001 becomes
  // "1E-6" and 1e15 becomes "1E15".
  if (e10 < -5 || e10 >= 15) {
    out += digits[0];
    if (nd > 1) {
      out += decimal;
      out.append(digits + 1, static_cast<size_t>(nd - 1));
    }
    out += 'E';
    AppendInt(out, e10);
  } else if (e10 >= 0) {
    const int whole = e10 + 1;
    // 1200 has digits "12" and whole 4, so two zeros are added; 12.5 has "125" and whole 2, so the
    // separator goes after "12".
    if (nd <= whole) {
      out.append(digits, static_cast<size_t>(nd));
      out.append(static_cast<size_t>(whole - nd), '0');
    } else {
      out.append(digits, static_cast<size_t>(whole));
      out += decimal;
      out.append(digits + whole, static_cast<size_t>(nd - whole));
    }
  } else {
    out += '0';
    out += decimal;
    // For 0.05 e10 is -2, which puts one zero between the separator and the 5.
    out.append(static_cast<size_t>(-e10 - 1), '0');
    out.append(digits, static_cast<size_t>(nd));
  }
}

std::string FloatToStr(double v, char decimal)
{
  std::string s;
  AppendFloat(s, v, decimal);
  return s;
}
