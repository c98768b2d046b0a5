/*
 * Checks the conversions between numbers and text, and the rounding to whole numbers, against
 * literal results. Tables of cases run through one function at a time, and the message names the
 * case that failed. Random singles from fixed seeds test properties instead of literals, such as
 * the distance from the value or an exact read-back. Written text is also fed to the readers, so a
 * change to a writer can fail a reading test too. The argument's type matters everywhere: a single
 * is written with 7 significant digits, a double with 15, an integer in full.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace numtext {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ------------------------------------------------------------ short form

struct SingleCase {
  // Must stay a float: as a double, 0.1f would be written with 15 digits, as .100000001490116.
  float value;
  const char* text;
};

TEST(ShortTextSingle, Table) {
  // Negative zero loses its sign, no zero stands before a leading point, and an exponent has its
  // sign and at least two digits.
  const SingleCase cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {100.0f, "100"},
      {0.5f, ".5"},
      {-0.5f, "-.5"},
      {0.25f, ".25"},
      {12.5f, "12.5"},
      {-2.0f, "-2"},
      {0.1f, ".1"},
      {123.456f, "123.456"},
      {1.0f / 3.0f, ".3333333"},
      {2.0f / 3.0f, ".6666667"},
      // Plain digits down to .0001, exponent form below.
      {0.001f, ".001"},
      {0.0001f, ".0001"},
      {0.00012345f, ".00012345"},
      {0.00001f, "1E-05"},
      {-0.00001f, "-1E-05"},
      {0.00003f, "3E-05"},
      {1.5e-10f, "1.5E-10"},
      // Rounded to 7 digits first: this one becomes .0001 and stays plain.
      {0.0000999999999f, ".0001"},
      // Plain digits up to 9999999, exponent form from 1E+07.
      {1000000.0f, "1000000"},
      {1234567.8f, "1234568"},
      {9999999.0f, "9999999"},
      {9999999.5f, "1E+07"},  // the single itself is 10000000
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {-1.5e10f, "-1.5E+10"},
      // An exact half at the 8th digit goes to the even 7th digit.
      {1234567.5f, "1234568"},
      {1234568.5f, "1234568"},
      // Range ends.
      {1e38f, "1E+38"},
      {FLT_MAX, "3.402823E+38"},
      {FLT_MIN, "1.175494E-38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const SingleCase& c : cases) {
    EXPECT_EQ(ShortText(c.value), c.text) << c.text;
  }
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(ShortTextDouble, Table) {
  // Rounding to 15 digits hides binary noise: 0.1 + 0.2 is held as 0.30000000000000004 and comes
  // out as .3. The same limit sets the end of the plain form: 999999999999999 has 15 digits and
  // stays plain, 1e15 would need 16 and takes an exponent.
  const DoubleCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.5, ".5"},
      {-2.5, "-2.5"},
      {0.1, ".1"},
      {0.1 + 0.2, ".3"},
      {1.0 / 3.0, ".333333333333333"},
      {2.0 / 3.0, ".666666666666667"},
      {0.0001, ".0001"},
      {0.00001, "1E-05"},
      {123456789012345.6, "123456789012346"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E+15"},
      {1e100, "1E+100"},
      {1e-300, "1E-300"},
      {DBL_MAX, "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      // A single widened to double shows its binary tail.
      {static_cast<double>(0.1f), ".100000001490116"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(ShortText(c.value), c.text) << c.text;
  }
}

TEST(ShortTextInteger, PlainDigits) {
  EXPECT_EQ(ShortText(int64_t{0}), "0");
  EXPECT_EQ(ShortText(int64_t{-12}), "-12");
  // This value has no positive counterpart in int64_t, so code that negates first and then writes
  // the digits would overflow here.
  EXPECT_EQ(ShortText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  // Other integer types take the integer form, not the single's 7 digits.
  EXPECT_EQ(ShortText(int16_t{-32768}), "-32768");
  // Taken as a single this would read 1.234568E+08.
  EXPECT_EQ(ShortText(123456789), "123456789");
  // Too large for a signed 32-bit integer, so it shows that a size_t is not narrowed on its way.
  EXPECT_EQ(ShortText(std::size_t{4000000000u}), "4000000000");
}

TEST(ShortText, NonFiniteDoesNotCrash) {
  EXPECT_EQ(ShortText(kNaN), "NaN");
  EXPECT_EQ(ShortText(std::numeric_limits<float>::infinity()), "Inf");
  EXPECT_EQ(ShortText(-kInf), "-Inf");
  // NaN counts as non-negative here and gets the blank.
  EXPECT_EQ(LeadingBlankText(kNaN), " NaN");
}

// The zero goes between the sign and the point, and only where no digit stands before the point:
// -.5 becomes -0.5, while 12.5 and 1E-05 stay as they are.
TEST(PlainText, ZeroBeforeLeadingPoint) {
  EXPECT_EQ(PlainText(0.5f), "0.5");
  EXPECT_EQ(PlainText(-0.5f), "-0.5");
  EXPECT_EQ(PlainText(0.0001f), "0.0001");
  EXPECT_EQ(PlainText(12.5f), "12.5");
  EXPECT_EQ(PlainText(0.0f), "0");
  EXPECT_EQ(PlainText(0.00001f), "1E-05");
  EXPECT_EQ(PlainText(1.0 / 3.0), "0.333333333333333");
}

// The blank stands where a minus sign would, so 7 and -7 take the same width. Negative zero,
// single or double, gets the blank and no sign.
TEST(LeadingBlankText, BlankBeforeNonNegative) {
  EXPECT_EQ(LeadingBlankText(0.5f), " .5");
  EXPECT_EQ(LeadingBlankText(-2.0f), "-2");
  EXPECT_EQ(LeadingBlankText(0.0f), " 0");
  EXPECT_EQ(LeadingBlankText(-0.0f), " 0");
  EXPECT_EQ(LeadingBlankText(-0.0), " 0");
  EXPECT_EQ(LeadingBlankText(0.00001f), " 1E-05");
  EXPECT_EQ(LeadingBlankText(1.0 / 3.0), " .333333333333333");
  EXPECT_EQ(LeadingBlankText(int64_t{500}), " 500");
  EXPECT_EQ(LeadingBlankText(int16_t{5}), " 5");
  EXPECT_EQ(LeadingBlankText(-7), "-7");
  EXPECT_EQ(LeadingBlankText(0), " 0");
}

// Every decimal of up to 6 significant digits survives text -> single ->
// text -> single, across the plain and the exponent ranges.
TEST(ShortTextSingle, SixDigitDecimalsReadBack) {
  char typed[32];
  // The mantissa is a whole number of six digits, so 5 is taken off the exponent to make exp10 the
  // power of the leading digit: 100000e-17 is 1E-12.
  for (int exp10 = -12; exp10 <= 12; ++exp10) {
    // The step of 997 gives 903 mantissas for each exponent and keeps the last digits changing.
    for (int mantissa = 100000; mantissa <= 999999; mantissa += 997) {
      std::snprintf(typed, sizeof typed, "%de%d", mantissa, exp10 - 5);
      const float value = std::strtof(typed, nullptr);
      const std::string text = ShortText(value);
      EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << typed << " -> " << text;
      EXPECT_EQ(ShortText(std::strtof(text.c_str(), nullptr)), text) << typed;
    }
  }
}

// Calls `check` on `count` finite singles of random bits (0 left out).
template <typename Check>
void ForRandomSingles(uint32_t seed, int count, Check check) {
  // The fixed seed repeats the same values on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 gen(seed);
  // Without arguments the distribution covers all 32-bit patterns, which brings in negative, very
  // small and very large singles alike.
  std::uniform_int_distribution<uint32_t> bits;
  // The count goes up only for values that are used, so `check` runs exactly `count` times however
  // many patterns are skipped.
  for (int checked = 0; checked < count;) {
    uint32_t raw = bits(gen);
    float value;
    // Copying the bytes reads the pattern as a float without breaking the aliasing rules, as a
    // pointer cast would.
    std::memcpy(&value, &raw, sizeof value);
    // Negative zero equals 0 and is skipped too; a caller takes the logarithm of the value, which
    // is not finite for zero.
    if (!std::isfinite(value) || value == 0) continue;
    ++checked;
    check(value);
  }
}

// Any single's text lies within half a unit of its 7th digit of the value.
TEST(ShortTextSingle, RandomSinglesStayWithinSevenDigits) {
  // A failed ASSERT returns from this lambda only, so the values after it are still checked.
  ForRandomSingles(12345, 20000, [](float value) {
    const std::string text = ShortText(value);
    // Read as a double, so that rounding to a single does not hide or add to the error being
    // measured.
    const double back = std::strtod(text.c_str(), nullptr);
    // The weight of the 7th significant digit: for 123.456 the logarithm's floor is 2, and 2 - 6
    // gives a unit of 0.0001.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(value)))) - 6);
    // The small excess over one half allows for rounding in this arithmetic. The smallest singles
    // have a unit near 1E-51, so 1e-300 does not loosen the bound.
    ASSERT_LE(std::fabs(back - value), 0.5000001 * unit + 1e-300) << text;
    // No trailing zeros, no zero before a leading point.
    ASSERT_EQ(text.find("0E"), std::string::npos) << text;
    // Only a plain text with a point can have a needless last zero; in 100 or 1E+10 the zero
    // belongs to the number.
    if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
      ASSERT_NE(text.back(), '0') << text;
    }
    // Searching backwards from position 0 finds a match only at the very start, so 10.5 passes
    // although it contains "0.".
    ASSERT_NE(text.rfind("0.", 0), 0u) << text;
    ASSERT_NE(text.rfind("-0.", 0), 0u) << text;
  });
}

TEST(RoundTripText, ShortFormWhenItReadsBackElseMoreDigits) {
  EXPECT_EQ(RoundTripText(0.1f), ".1");
  EXPECT_EQ(RoundTripText(-2.5f), "-2.5");
  EXPECT_EQ(RoundTripText(0.0f), "0");
  // The next single after 1 is about 1.00000012. Seven digits give 1, which reads back as a
  // different single, so an eighth digit is needed.
  EXPECT_EQ(RoundTripText(std::nextafter(1.0f, 2.0f)), "1.0000001");
  // Seven digits would give 1.677722E+07, which is 16777220. The longer text keeps the exponent
  // form that the short form has at this size.
  EXPECT_EQ(RoundTripText(16777215.0f), "1.6777215E+07");
  EXPECT_EQ(RoundTripText(1e-5f), "1E-05");
}

// Every single, through its text and the item reader's conversion, is the
// same single again, with never more than 9 significant digits.
TEST(RoundTripText, RandomSinglesReadBackExactly) {
  ForRandomSingles(777, 20000, [](float value) {
    const std::string text = RoundTripText(value);
    // Nine significant digits are enough to tell any single from its neighbours, which is why the
    // limit below can hold together with this exact comparison.
    ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    // Leaves the exponent's digits out of the count; without an E the whole text is taken.
    const std::string mantissa = text.substr(0, text.find('E'));
    int digits = 0;
    for (char c : mantissa) {
      if (c >= '1' && c <= '9') ++digits;
      else if (c == '0' && digits > 0) ++digits;  // zeros after the first significant digit
    }
    ASSERT_LE(digits, 9) << text;
  });
}

// ------------------------------------------------------------ masks

struct MaskCase {
  double value;
  const char* mask;
  const char* text;
};

// GoogleTest finds this function through the namespace of MaskCase, so it must stay beside the
// type; otherwise a failing parameter is shown as raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << ShortText(c.value) << " with \"" << c.mask << '"';
}

class FormatMaskTest : public ::testing::TestWithParam<MaskCase> {};

// Runs once for each MaskCase in the INSTANTIATE lists that follow; a new case needs only a line
// in one of them.
TEST_P(FormatMaskTest, Formats) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(FormatMask(c.value, c.mask), c.text) << c.value << " with " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(
    PointAlwaysWritten, FormatMaskTest,
    ::testing::Values(MaskCase{1, "##.###", "1."}, MaskCase{0, "##.###", "."},
                      MaskCase{1.5, "##.###", "1.5"}, MaskCase{0.5, "##.###", ".5"},
                      MaskCase{12.25, "##.###", "12.25"}, MaskCase{-1.5, "##.###", "-1.5"},
                      MaskCase{0.0523, "##.#######", ".0523"}, MaskCase{0, "##.#######", "."},
                      MaskCase{0.05, "###.######", ".05"}, MaskCase{1.23456789, "###.######", "1.234568"},
                      // Wider than the mask: written in full, never cut.
                      MaskCase{1000, "###.######", "1000."}, MaskCase{123.5, "##.###", "123.5"},
                      MaskCase{100, "##.###", "100."}, MaskCase{99.995, "##.##", "100."},
                      // A mask that begins with its point still shows the whole digits.
                      MaskCase{0.25, ".####", ".25"}, MaskCase{1.25, ".####", "1.25"}));

// The half is judged on the 15-digit decimal text, not on the binary value: 1.005 is held slightly
// below itself, yet becomes 1.01. Halves go away from zero, so 2.5 gives 3 here where ToInt16
// gives 2. The sign is settled after rounding, which is why -0.4 gives 0.
INSTANTIATE_TEST_SUITE_P(
    RoundsHalfAwayOnTheDecimal, FormatMaskTest,
    ::testing::Values(MaskCase{0.125, "#.##", ".13"}, MaskCase{-0.125, "#.##", "-.13"},
                      // Held as 2.67499999999999982..., written as 2.675.
                      MaskCase{2.675, "#.##", "2.68"}, MaskCase{1.005, "#.##", "1.01"},
                      MaskCase{1.0005, "##.###", "1.001"}, MaskCase{0.995, "#.##", "1."},
                      MaskCase{0.12345, "#.####", ".1235"}, MaskCase{5.25, "  #######.#", "  5.3"},
                      MaskCase{2.5, "0", "3"}, MaskCase{3.5, "0", "4"}, MaskCase{-2.5, "0", "-3"},
                      MaskCase{0.5, "#", "1"}, MaskCase{0.49, "#", ""},
                      // Rounded to zero: no sign.
                      MaskCase{-0.0004, "##.###", "."}, MaskCase{-0.4, "0", "0"},
                      MaskCase{-0.4, "#", ""}));

// A comma among the whole places turns on grouping by threes for the entire number, also beyond
// the mask's width. Grouping follows rounding: 999.5 becomes 1000 and then 1,000. A 0 place always
// shows a digit, so 5 under 00 is 05, while zero under # places alone is empty.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbersAndGrouping, FormatMaskTest,
    ::testing::Values(MaskCase{12345.6, "#,###,###", "12,346"}, MaskCase{0, "#,###,###", ""},
                      MaskCase{1234567, "##,###,###", "1,234,567"},
                      MaskCase{999.5, "#,###,###", "1,000"},
                      MaskCase{1234567890, "#,###,###", "1,234,567,890"},
                      MaskCase{-1234567, "#,###,###", "-1,234,567"},
                      MaskCase{999, "#,###,###", "999"}, MaskCase{123456, "###,###", "123,456"},
                      MaskCase{12345.678, "##,###.##", "12,345.68"},
                      MaskCase{1234.5, "#,###.##", "1,234.5"}, MaskCase{100, "##,###.#", "100."},
                      MaskCase{1234567.89, "###,###.#", "1,234,567.9"},
                      MaskCase{1e20, "#,###", "100,000,000,000,000,000,000"},
                      MaskCase{1234567, "###", "1234567"}, MaskCase{0, "#", ""},
                      MaskCase{0, "0", "0"}, MaskCase{0.4, "0", "0"}, MaskCase{5, "00", "05"},
                      MaskCase{42, "000000", "000042"}));

// A 0 in the last decimal place also fills the # places before it: 0.5 under ###.#####0 has six
// decimals. The minus sign goes ahead of literal blanks, giving "- 1.5", and a mask without digit
// places returns its own text whatever the value.
INSTANTIATE_TEST_SUITE_P(
    ForcedDecimalsAndLiterals, FormatMaskTest,
    ::testing::Values(MaskCase{0.5, "###.#####0", ".500000"},
                      MaskCase{12.5, "###.#####0", "12.500000"},
                      MaskCase{0, "###.#####0", ".000000"},
                      MaskCase{0.0000004, "###.#####0", ".000000"},
                      MaskCase{1.23456789, "###.#####0", "1.234568"},
                      MaskCase{0.25, "##.###0", ".2500"}, MaskCase{1.23456, "##.###0", "1.2346"},
                      // "0.#0": 0.00, 0.01 ... 0.99 as the bin table writes them.
                      MaskCase{0, "0.#0", "0.00"}, MaskCase{0.01, "0.#0", "0.01"},
                      MaskCase{0.1, "0.#0", "0.10"}, MaskCase{0.99, "0.#0", "0.99"},
                      MaskCase{1, "0.#0", "1.00"}, MaskCase{0.1, "0.00000000", "0.10000000"},
                      // Blanks of the mask are literal text.
                      MaskCase{12, "   #######", "   12"}, MaskCase{0, "   #######", "   "},
                      MaskCase{12, " ####### ", " 12 "}, MaskCase{1.5, " ###.##", " 1.5"},
                      MaskCase{-1.5, " ###.##", "- 1.5"}, MaskCase{7, "abc", "abc"}));

// The name is matched without regard to case and stands for two decimals. Rounding can raise the
// exponent: 9.995 becomes 10.00 and is written 1.00E+01.
INSTANTIATE_TEST_SUITE_P(
    ScientificFormat, FormatMaskTest,
    ::testing::Values(MaskCase{1.23e-5, "Scientific", "1.23E-05"},
                      MaskCase{0.0000123456, "Scientific", "1.23E-05"},
                      MaskCase{1.235e-5, "Scientific", "1.24E-05"},
                      MaskCase{9.995, "Scientific", "1.00E+01"},
                      MaskCase{0, "Scientific", "0.00E+00"},
                      MaskCase{-1234.5, "Scientific", "-1.23E+03"},
                      MaskCase{12345, "scientific", "1.23E+04"},
                      MaskCase{1e100, "Scientific", "1.00E+100"},
                      MaskCase{5, "Scientific", "5.00E+00"}));

TEST(FormatMask, SingleRoundsOnItsSevenDigits) {
  // 2.675f is held as 2.67499995..., 1.005f as 1.00499999...: the single's
  // own text decides, as it was typed.
  EXPECT_EQ(FormatMask(2.675f, "#.##"), "2.68");
  EXPECT_EQ(FormatMask(1.005f, "#.##"), "1.01");
  EXPECT_EQ(FormatMask(0.125f, "#.##"), ".13");
  // Places beyond the single's seven digits are filled with zeros, not with its binary tail.
  EXPECT_EQ(FormatMask(0.1f, "0.00000000"), "0.10000000");
  EXPECT_EQ(FormatMask(0.05f, "###.######"), ".05");
  EXPECT_EQ(FormatMask(3.5e-7f, "Scientific"), "3.50E-07");
  // Widened to double the single's tail shows at 8 places.
  EXPECT_EQ(FormatMask(static_cast<double>(0.1f), "0.000000000"), "0.100000001");
}

TEST(FormatMask, IntegersExactly) {
  EXPECT_EQ(FormatMask(int64_t{1234567}, "#,###,###"), "1,234,567");
  // The sign takes none of the mask's places: three forced digits follow it.
  EXPECT_EQ(FormatMask(-5, "000"), "-005");
  EXPECT_EQ(FormatMask(0, "#"), "");
  EXPECT_EQ(FormatMask(int16_t{12}, "####.##"), "12.");
  // A double would turn this into 9223372036854775808, so integers must not pass through one.
  EXPECT_EQ(FormatMask(std::numeric_limits<int64_t>::max(), "#"), "9223372036854775807");
  EXPECT_EQ(FormatMask(int64_t{-1}, "Scientific"), "-1.00E+00");
}

TEST(FormatMask, EdgeInputs) {
  // An empty mask gives the short form.
  EXPECT_EQ(FormatMask(0.5, ""), ".5");
  EXPECT_EQ(FormatMask(kNaN, "##.##"), "NaN");
  EXPECT_EQ(FormatMask(-kInf, "Scientific"), "-Inf");
  // Written out in full this number has 301 digits, more than a small fixed buffer would hold;
  // only the length is compared.
  EXPECT_EQ(FormatMask(1.5e300, "#").size(), 301u);
  EXPECT_EQ(FormatMask(std::numeric_limits<double>::denorm_min(), "#.##"), ".");
  EXPECT_EQ(FormatMask(DBL_MAX, "Scientific"), "1.80E+308");
}

// ------------------------------------------------------------ reading

struct ParseCase {
  const char* text;
  double value;
};

TEST(ParseNumber, Accepts) {
  // Blanks and tabs around the number are allowed, and D works as an exponent letter like E. A
  // value too small for a double is accepted as 0, while one too large is refused. The case "-0"
  // does not test the sign, since negative zero equals 0.
  const ParseCase cases[] = {
      {"12", 12},         {" 12 ", 12},       {"\t7\t", 7},      {"-.5", -0.5},
      {"+3", 3},          {"5.", 5},          {".5", 0.5},       {"1E-05", 1e-5},
      {"1e5", 1e5},       {"1e+5", 1e5},      {"1D2", 100},      {"1d-2", 0.01},
      {"-0", 0},          {"00012", 12},      {"1E+308", 1e308}, {"1e-400", 0},
      {"0e99999", 0},     {"-1.5E3", -1500},
  };
  for (const ParseCase& c : cases) {
    std::optional<double> v = ParseNumber(c.text);
    // Stops the test here on an empty result, because reading the value of an empty optional is
    // undefined.
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    EXPECT_TRUE(IsNumeric(c.text)) << c.text;
  }
}

TEST(ParseNumber, Rejects) {
  // The whole text has to be a number, with at least one digit and a complete exponent. strtod
  // alone would accept inf, nan and 0x10, so the parser cannot leave the decision to it.
  for (const char* text : {"", " ", "1.2.3", "abc", "1e", "1e+", ".", "-", "+", "1 2", "12a",
                           "e5", "--1", "+-1", "1e400", "0x10", "inf", "nan", "1,000", "1e5.5",
                           "- 5", "1 e5", "&H10"}) {
    EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
    // IsNumeric must agree with ParseNumber on what counts as a number.
    EXPECT_FALSE(IsNumeric(text)) << '"' << text << '"';
  }
}

TEST(ParseNumber, ExtremeLengthsDoNotOverflow) {
  EXPECT_FALSE(ParseNumber(std::string(5000, '9')).has_value());
  // Comparing with 0.0 also shows that a value came back, as an empty optional equals no number.
  EXPECT_EQ(ParseNumber("0." + std::string(5000, '0') + "1"), 0.0);
  // The exponent itself is too long for any built-in integer, so its digits cannot simply be added
  // up.
  EXPECT_EQ(ParseNumber("1e99999999999999999999999"), std::nullopt);
  EXPECT_EQ(ParseNumber("1e-99999999999999999999999"), 0.0);
  EXPECT_EQ(ParseNumber(std::string(400, '0') + "1.5"), 1.5);
  // The 1 stands in the 304th decimal place, so the value is 1e-304 times 1e303. Neither the
  // length nor the exponent may be judged alone.
  EXPECT_EQ(ParseNumber(".000" + std::string(300, '0') + "1e303"), 0.1);
}

TEST(LeadingNumber, LongestNumericPrefix) {
  // Blanks are skipped only in front, so " 1 2" gives 1 and "- 5" gives 0. An exponent without
  // digits is dropped: "1.5E+" is 1.5 and "3D" is 3. The result 0 also stands for no number at all
  // and for one out of range.
  const ParseCase cases[] = {
      {" 12abc", 12},  {"0.05abc", 0.05}, {"abc", 0},      {"", 0},        {"-", 0},
      {".", 0},        {" 1 2", 1},       {"1.2.3", 1.2},  {"1.5E", 1.5},  {"1.5E+", 1.5},
      {"2e3x", 2000},  {"\t-3.5", -3.5},  {"+.5e1", 5},    {"- 5", 0},     {"1d2", 100},
      {"12 DOC", 12},  {"3D", 3},         {"1e400", 0},    {"  .25,", 0.25}, {"7'", 7},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadBack, ShortTextsParse) {
  for (float v : {0.5f, -0.5f, 1e-5f, 1.234568e7f, 1e38f, 1.175494e-38f, 123.456f}) {
    const std::string text = ShortText(v);
    ASSERT_TRUE(ParseNumber(text).has_value()) << text;
    // The parser returns a double, and 123.456 as a double is not 123.456f; the cast brings both
    // to the same single.
    EXPECT_EQ(static_cast<float>(*ParseNumber(text)), v) << text;
    EXPECT_EQ(static_cast<float>(LeadingNumber(LeadingBlankText(v))), v) << text;
  }
}

// ------------------------------------------------------------ conversions

TEST(ToInt16, RoundsHalfToEvenAndRefusesOverflow) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(-3.5), -4);
  EXPECT_EQ(ToInt16(0.5), 0);
  EXPECT_EQ(ToInt16(1.5), 2);
  EXPECT_EQ(ToInt16(-0.5), 0);
  EXPECT_EQ(ToInt16(2.5000001), 3);
  // Just below a half: adding 0.5 and cutting would give 1.
  EXPECT_EQ(ToInt16(0.49999999999999994), 0);
  EXPECT_EQ(ToInt16(32767.4), 32767);
  // The range is checked after rounding: this half goes to the even 32768, which does not fit,
  // while -32768.5 goes to -32768, which does.
  EXPECT_EQ(ToInt16(32767.5), std::nullopt);
  EXPECT_EQ(ToInt16(-32768.5), -32768);
  EXPECT_EQ(ToInt16(-32768.6), std::nullopt);
  EXPECT_EQ(ToInt16(1e300), std::nullopt);
  // NaN compares false with both limits, so a test for "too small or too large" alone would let it
  // through.
  EXPECT_EQ(ToInt16(kNaN), std::nullopt);
  EXPECT_EQ(ToInt16(-kInf), std::nullopt);
  EXPECT_EQ(ToInt16(0.5f), 0);
}

TEST(ToInt32, RoundsHalfToEvenAndRefusesOverflow) {
  EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
  // Rounds to 2147483648, one past the largest value; the matching half at the lower end rounds to
  // the limit itself and is accepted.
  EXPECT_EQ(ToInt32(2147483647.5), std::nullopt);
  EXPECT_EQ(ToInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToInt32(-2147483648.6), std::nullopt);
  EXPECT_EQ(ToInt32(40000.5), 40000);
  EXPECT_EQ(ToInt32(kInf), std::nullopt);
  EXPECT_EQ(ToInt32(kNaN), std::nullopt);
}

TEST(RoundHalfEven, LargeValuesAreAlreadyWhole) {
  // Doubles of this size have no fraction. Adding 0.5 and taking the floor would give ...498 here,
  // because the sum itself is rounded to an even number.
  EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0);  // 2^52 + 1
  EXPECT_EQ(RoundHalfEven(4503599627370495.5), 4503599627370496.0);
  EXPECT_EQ(RoundHalfEven(-4503599627370494.5), -4503599627370494.0);
  // NaN is unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
}

// Int goes down and Fix goes towards zero, so they differ only for negative numbers with a
// fraction: -1.5 gives -2 and -1.
TEST(IntAndFix, FloorAndTruncation) {
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Int(1.5), 1);
  EXPECT_EQ(Int(-2), -2);
  EXPECT_EQ(Fix(-1.5), -1);
  EXPECT_EQ(Fix(1.9), 1);
  EXPECT_EQ(Int(-0.1), -1);
  EXPECT_EQ(Fix(-0.1), 0);
}

}  // namespace
}  // namespace numtext

namespace numtext {
namespace {

// Blanks are passed over inside the number too, so " 1 2" is 12 where LeadingNumber reads 1. Other
// foreign characters still end the number: "1,5" gives 1.
TEST(LenientNumberTest, IgnoresBlanksAnywhere) {
  EXPECT_EQ(LenientNumber(" 1 2"), 12.0);
  EXPECT_EQ(LenientNumber("2 5"), 25.0);
  EXPECT_EQ(LenientNumber("1,5"), 1.0);
  EXPECT_EQ(LenientNumber("abc"), 0.0);
  EXPECT_EQ(LenientNumber(" - . 5"), -0.5);
}

}  // namespace
}  // namespace numtext
