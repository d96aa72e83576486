// Number conversions: the forms read and written, and their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "base/Convert.h"
#include "base/Errors.h"

namespace {

struct IntCase {
  const char* text;
  int32_t value;
};

TEST(Convert, IntegersAccepted)
{
  // The table covers a sign, leading zeros, blanks and tabs at the ends, and both limits of
  // int32_t. The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit a 32-bit
  // int, so the minus would be applied to a wider type.
  const IntCase cases[] = {
      {"0", 0},
      {"7", 7},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {" 12", 12},
      {"12 ", 12},
      {"\t-3\t", -3},
      {"16711680", 16711680},
  };
  for (const IntCase& c : cases)
    EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(Convert, IntegersRefusedWithTheirText)
{
  // Form and range are both tested: 2147483648 is one above the highest value and -2147483649 one
  // below the lowest. "1 000" and "1 2" show that a blank is accepted at the ends but not between
  // digits.
  const char* cases[] = {
      "",    " ",   "+",    "-",   "2147483648", "-2147483649", "99999999999999999999",
      "1.0", "1e3", "0x10", "$10", "1 000",      "1,000",       "+-1",
      "-+1", "--1", "12a",  "a12", "1 2",
  };
  for (const char* text : cases) {
    // The 42 stands for a caller's default. A refused text must leave the output untouched, so a
    // half-read number such as the 12 of "12a" must not show up here.
    int32_t v = 42;
    EXPECT_FALSE(TryStrToInt(text, v)) << "'" << text << "'";
    EXPECT_EQ(v, 42);
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

struct FloatCase {
  const char* text;
  double value;
};

TEST(Convert, FloatsAcceptedWithPoint)
{
  // The comparison is exact, not within a tolerance, so the conversion has to give the same double
  // the compiler gives for the literal. Digits may be missing on one side of the point, as in ".5"
  // and "5.".
  const FloatCase cases[] = {
      {"0", 0},
      {"120", 120},
      {"-412.5", -412.5},
      {"+2.5", 2.5},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"1E-6", 1e-6},
      {"1e-6", 1e-6},
      {"2.5E+3", 2500},
      {"1E15", 1e15},
      {" 10.5 ", 10.5},
      {"\t3\t", 3},
      {"33.3333333333333", 33.3333333333333},
      {"1.7976931348623157E308", std::numeric_limits<double>::max()},
      {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
      // Too small for a double: the nearest value, zero.
      {"1E-400", 0.0},
      {"0.0000000000000000000000000000000000000000000000000000000000001E-300", 0.0},
      {"0E999999999999", 0.0},
  };
  for (const FloatCase& c : cases)
    EXPECT_EQ(StrToFloat(c.text), c.value) << "'" << c.text << "'";
  // -0.0 compares equal to 0.0, so the table could not tell whether the sign survives when the
  // value becomes zero; signbit can.
  EXPECT_TRUE(std::signbit(StrToFloat("-1E-400")));
}

TEST(Convert, FloatsRefusedWithTheirText)
{
  // Too large is refused although too small is accepted as zero: 1E309 lies above the highest
  // double, about 1.8E308. The names of infinity and not-a-number are refused too, so the INF and
  // NAN that FloatToStr writes do not read back.
  const char* cases[] = {
      "",       " ",     ".",     "-",    "+",   "e5",  "1e",      "1e+",      "1E-",   "2,5",
      "1.2.3",  "1..2",  "inf",   "-inf", "INF", "nan", "NAN",     "infinity", "0x1p3", "1E400",
      "-1E400", "1E309", "1 000", "1.5f", "--1", "+-1", "1.5e2.5", "12a",      "ab",
  };
  for (const char* text : cases) {
    double v = 42;
    EXPECT_FALSE(TryStrToFloat(text, v)) << "'" << text << "'";
    EXPECT_EQ(v, 42);
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const NumberFormatError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
  double v = 0;
  // Range counts without an exponent as well: 400 nines are about 1E400 and are refused, while the
  // next text is 1E-401 and reads as zero.
  EXPECT_FALSE(TryStrToFloat(std::string(400, '9'), v));
  EXPECT_TRUE(TryStrToFloat("0." + std::string(400, '0') + "1", v));
  EXPECT_EQ(v, 0.0);
}

TEST(Convert, CommaSeparatorReadsCommaAndRefusesPoint)
{
  // The given separator replaces the point instead of joining it, so "2.5" is refused below. The
  // exponent is read as usual: "+1,5E3" is 1.5 times 1000, which is 1500.
  EXPECT_EQ(StrToFloat("2,5", ','), 2.5);
  EXPECT_EQ(StrToFloat("-,5", ','), -0.5);
  EXPECT_EQ(StrToFloat("+1,5E3", ','), 1500);
  EXPECT_EQ(StrToFloat("7", ','), 7);
  double v = 0;
  EXPECT_FALSE(TryStrToFloat("2.5", v, ','));
  EXPECT_FALSE(TryStrToFloat("1,2,3", v, ','));
  EXPECT_THROW(StrToFloat("2.5", ','), NumberFormatError);
  EXPECT_EQ(FloatToStr(412.5, ','), "412,5");
  EXPECT_EQ(FloatToStr(1.5e-7, ','), "1,5E-7");
  EXPECT_EQ(FloatToStr(120, ','), "120");
}

// Long texts are quoted by their first 100 bytes, cut at a character
// boundary and marked as cut, so that a message stays readable.
TEST(Convert, LongTextsAreQuotedCut)
{
  const std::string digits(1 << 20, '7');
  const std::string e = "\xC3\xA9";
  std::string accents = "a";
  // The leading "a" shifts the two-byte characters to odd offsets: they start at 1, 3 and so on up
  // to 99, so a cut at 100 would split one. Without the "a" the cut would fall between two
  // characters and test nothing.
  for (int i = 0; i < 60; ++i)
    accents += e;
  struct Case {
    std::string text, quoted;
  };
  // Exactly 100 bytes are quoted whole: the third text has 1 + 98 + 1 bytes and gets no dots,
  // while the first has 101 and does. The texts are invalid for both converters; the run of sevens
  // is out of range even for a double.
  const Case cases[] = {
      {std::string(100, '1') + "x", std::string(100, '1') + "..."},
      {digits, digits.substr(0, 100) + "..."},
      {"1" + std::string(98, ' ') + "x", "1" + std::string(98, ' ') + "x"},
      // Byte 100 is the second byte of an "e acute": the cut comes before it.
      {accents, accents.substr(0, 99) + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    EXPECT_EQ(QuoteText(c.text), c.quoted);
    try {
      StrToInt(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const NumberFormatError& err) {
      EXPECT_EQ(err.what(), "'" + c.quoted + "' is not a valid integer value");
    }
    try {
      StrToFloat(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const NumberFormatError& err) {
      EXPECT_EQ(err.what(), "'" + c.quoted + "' is not a valid floating point value");
    }
  }
}

struct WriteCase {
  double value;
  const char* text;
};

TEST(Convert, GeneralFormWithFifteenDigits)
{
  // Plain notation reaches from 0.00001 to fifteen digits before the point; 9.9e-6 and 1e15 lie
  // just outside and get an exponent. The form follows the rounded value: 999999999999999.9 rounds
  // to 1E15 at fifteen digits. Negative zero loses its sign.
  const WriteCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {120, "120"},
      {-120, "-120"},
      {412.5, "412.5"},
      {100.0 / 3, "33.3333333333333"},
      {-200.0 / 3, "-66.6666666666667"},
      {0.1, "0.1"},
      {1e-6, "1E-6"},
      {0.00001, "0.00001"},
      {0.000012345, "0.000012345"},
      {9.9e-6, "9.9E-6"},
      {1.25e-10, "1.25E-10"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {1.5e15, "1.5E15"},
      {-2.5e20, "-2.5E20"},
      {999999999999999.9, "1E15"},
      {1e100, "1E100"},
      {1e-100, "1E-100"},
      {0.30000000000000004, "0.3"},
      {1e14, "100000000000000"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const WriteCase& c : cases)
    EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

// Written text reads back to a value that writes the same text, and reads
// back exactly when the value has at most 15 significant digits.
TEST(Convert, WrittenFormReadsBack)
{
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<uint64_t> bits;
  std::uniform_real_distribution<double> pixel(-5000, 5000);
  for (int i = 0; i < 20000; ++i) {
    double v;
    // Even rounds take random bit patterns, which reach very large and very small exponents; odd
    // rounds take ordinary coordinates. Infinity and not-a-number are skipped because their
    // written names are refused by StrToFloat.
    if (i % 2 == 0) {
      const uint64_t b = bits(rng);
      std::memcpy(&v, &b, sizeof v);
      if (!std::isfinite(v))
        continue;
    } else {
      v = pixel(rng);
    }
    const std::string text = FloatToStr(v);
    const double back = StrToFloat(text);
    EXPECT_EQ(FloatToStr(back), text);
    EXPECT_EQ(StrToFloat(FloatToStr(back)), back);
    // Rounding to fifteen digits changes a value by at most 5e-15 of its size, so 1e-14 leaves
    // room. The ends of the range are left out because the smallest doubles carry too few bits for
    // a relative bound.
    if (std::abs(v) > 1e-300 && std::abs(v) < 1e300) {
      EXPECT_LE(std::abs(back - v), std::abs(v) * 1e-14) << text;
    }
  }
  for (double v : {120.0, 412.5, 0.000001, 33.3333333333333, -7.25, 1e300})
    EXPECT_EQ(StrToFloat(FloatToStr(v)), v);
}

}  // namespace

namespace {

std::string Repeat(const std::string& s, int n)
{
  std::string out;
  for (int i = 0; i < n; ++i)
    out += s;
  return out;
}

// Only printable text reaches a message: control characters, characters that
// reorder the text and bytes that are not UTF-8 show as their bytes.
TEST(Convert, QuotesShowUnprintableBytes)
{
  struct Case {
    std::string text, quoted;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: "\xFE"
  // directly before "bytes" would swallow the "b". One escape is four bytes, so 25 of them fill
  // the hundred; after 98 letters a further escape would end at 102 and is dropped whole.
  const Case cases[] = {
      {"tab\there", "tab\\x09here"},
      {"a\x1B[2Jb\x07", "a\\x1B[2Jb\\x07"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"\xFF\xFE"
       "bytes \x80",
       "\\xFF\\xFEbytes \\x80"},
      {"C1 \xC2\x9B"
       "31m",
       "C1 \\xC2\\x9B31m"},
      {"right-to-left \xE2\x80\xAE"
       "txt",
       "right-to-left \\xE2\\x80\\xAEtxt"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      // Escapes count in the hundred bytes and are never cut.
      {std::string(30, '\x01'), Repeat("\\x01", 25) + "..."},
      {std::string(98, 'a') + "\x01", std::string(98, 'a') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(QuoteText(c.text), c.quoted);
  }
}

}  // namespace
