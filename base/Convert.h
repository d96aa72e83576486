// Conversions between numbers and text, with the messages the user sees.
//
// They never consult the C or C++ locale: the decimal separator is an
// argument, so the graph file always uses a point while an edit field can use
// the separator of the user's locale.
//
// Reading accepts blanks (spaces and tabs) before and after the number, an
// optional sign, and for floating point an optional fraction after the
// separator and an optional exponent ("1E-6", "2.5e+3"). Anything else is
// refused, among it grouping, hexadecimal, "inf" and "nan". A floating-point
// value too large for a double is refused; one too small becomes zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text from outside as a message quotes it: at most kQuoteMax bytes, cut at a
// character boundary and ended with "..." when longer, so that a huge field
// gives a message of a readable size; a control character, a character that
// reorders the text around it and a byte that is not UTF-8 shows as its bytes
// in "\xHH" form, so that only printable text reaches a message.
constexpr size_t kQuoteMax = 100;
std::string QuoteText(std::string_view s);

// "'TEXT' is not a valid integer value" unless s is a 32-bit signed integer;
// TEXT is s as QuoteText gives it.
int32_t StrToInt(std::string_view s);
bool TryStrToInt(std::string_view s, int32_t& value);

// "'TEXT' is not a valid floating point value" unless s is a finite number.
double StrToFloat(std::string_view s, char decimal = '.');
bool TryStrToFloat(std::string_view s, double& value, char decimal = '.');

// The general form with at most 15 significant digits: "120", "412.5",
// "33.3333333333333", "1E-6", "1.5E15". Exponent form for magnitudes below
// 1E-5 (zero excepted) and from 1E15 on. Non-finite values give "NAN", "INF"
// and "-INF".
std::string FloatToStr(double v, char decimal = '.');
void AppendFloat(std::string& out, double v, char decimal = '.');
// Writes the same text at out, which has room for kFloatTextMax characters,
// and returns its end.
constexpr size_t kFloatTextMax = 24;
char* FormatFloat(char* out, double v, char decimal = '.');

// Decimal digits of v with a minus sign when negative; FormatInt needs room
// for kIntTextMax characters.
constexpr size_t kIntTextMax = 20;
void AppendInt(std::string& out, int64_t v);
char* FormatInt(char* out, int64_t v);
