// Number <-> text conversions in the suite's own forms: the short form, the
// leading-blank form and the format masks of its files and reports.
//
// The stored files, reports and messages of the suite hold numbers in these
// forms, so files read back and reports line up only when numbers are
// written exactly so.  Every function here is pure,
// thread-safe, independent of the process locale, and never throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace numtext {

// ---------------------------------------------------------------- writing

/// The short form of a single: at most 7 significant digits, correctly
/// rounded from the single's exact value (an exact half goes to the even
/// digit), no leading zero (".5", "-.5"), no trailing zeros, no point for
/// whole values ("3").  Plain digits from 1E-04 in magnitude up to below
/// 1E+07 (".0001", "1234568"); exponent form outside that range ("1E-05",
/// "1.234568E+07": the exponent's sign always, at least two exponent
/// digits).  The range is decided on the rounded value, so 9999999.7f gives
/// "1E+07".  A text with 6 or fewer significant digits read back (strtof)
/// gives the same single it was written from; 7 digits cannot tell every
/// single apart, as on the platform.  0 and -0 give "0"; NaN and infinities,
/// never produced by the suite, give "NaN", "Inf" and "-Inf".
std::string ShortText(float v);
/// The short form of a double: as for a single with at most 15 significant
/// digits; plain from 1E-04 up to below 1E+15, exponent form outside
/// (1/3 gives ".333333333333333", 1E+15 gives "1E+15").
std::string ShortText(double v);
/// The short form of an integer: plain digits, "-" for negatives.
std::string ShortText(int64_t v);
/// Every other integer type (int, int16_t, long long, size_t...) is written
/// as an integer, not through the ambiguous float and double forms.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string ShortText(T v) { return ShortText(static_cast<int64_t>(v)); }

/// The short form with a zero before a leading point ("0.5", "-0.5"), as
/// text written into a cell by a block fill.  Otherwise as ShortText.
std::string PlainText(float v);
std::string PlainText(double v);

/// The short form with as many significant digits as the single needs to
/// read back (strtof) to exactly itself: the short form when its 7 digits
/// do, else 8 or 9 digits (".1" for 0.1f, "1.0000001" for the single
/// after 1, "1.6777215E+07" for 16777215.0f).  For files that store singles.
std::string RoundTripText(float v);

/// The print/message form: one blank before a value that is not negative
/// (zero and -0 included), then the short form (" .5", "-2", " 0").
std::string LeadingBlankText(float v);
std::string LeadingBlankText(double v);
std::string LeadingBlankText(int64_t v);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string LeadingBlankText(T v) { return LeadingBlankText(static_cast<int64_t>(v)); }

/// The platform's Format with a digit mask.  Mask characters:
///   "#"  before the point: a digit only where significant (a value below 1
///        gets no digit before the point); after the point: a decimal place
///        that is dropped when it would be a trailing zero.
///   "0"  a digit always: before the point it forces the integer digits from
///        its place on ("0.#0" writes 0 as "0.00"); after the point it keeps
///        every decimal place up to it ("###.#####0": .5 -> ".500000").
///   ","  anywhere before the point: group the integer digits by thousands.
///   "."  the decimal point, always written when the mask has one
///        ("##.###": 1 -> "1.", 0 -> ".", 1.5 -> "1.5", .5 -> ".5").
///   any other character is literal text and is written where it stands
///   ("  #######" keeps its two leading blanks).
/// The value is rounded half away from zero to the mask's decimal places,
/// decided on its decimal form of 15 significant digits (7 for the single
/// overload), the way the platform's Format worked on the decimal value:
/// 0.125 with "#.##" gives ".13", 2.675 gives "2.68", 2.5 with "#" gives "3".
/// A mask without a point gives the rounded integer ("#,###,###": 12345.6 ->
/// "12,346"; 0 -> ""). A value wider than the mask is written in full
/// (1234567 with "###" -> "1234567"); the platform never truncated.  A
/// negative value gets "-" in front of the whole text, unless it rounds to
/// zero (-0.001 with "#.##" gives ".", not "-.").
/// The named format "Scientific" (any letter case) gives one digit, the
/// point, two decimals, "E", the exponent's sign and at least two exponent
/// digits ("1.23E-05", 0 -> "0.00E+00").  The empty mask gives the short
/// form.  NaN and infinities give "NaN", "Inf" and "-Inf".
std::string FormatMask(double v, std::string_view mask);
/// A single, rounded on its own 7-digit decimal form: 2.675f (held as
/// 2.67499995...) with "#.##" gives "2.68", as the value that was typed.
std::string FormatMask(float v, std::string_view mask);
/// An integer, exactly.
std::string FormatMask(int64_t v, std::string_view mask);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string FormatMask(T v, std::string_view mask) {
  return FormatMask(static_cast<int64_t>(v), mask);
}

// ---------------------------------------------------------------- reading

/// The value of a text that is, as a whole, a number: blanks and tabs
/// around it, an optional sign, digits with at most one point (at least one
/// digit: "5.", ".5"), an optional exponent "E", "e", "D" or "d" with an
/// optional sign and at least one digit.  nullopt for anything else ("",
/// "1.2.3", "1e", "1 2", "abc") and for values beyond the double's range;
/// values too small for a double read as 0.
std::optional<double> ParseNumber(std::string_view s);
/// True when ParseNumber gives a value (the empty text is not numeric).
bool IsNumeric(std::string_view s);

/// The leading number of a text: leading blanks and tabs skipped, then the
/// longest prefix that spells a number in the form ParseNumber accepts;
/// reading stops at the first character that cannot continue it, a blank
/// included (" 1 2" is 1, "0.05abc" is .05, "1.5E" is 1.5).  0 when the
/// text does not begin with a number ("", "abc", "-", ".") and when the
/// number is beyond the double's range.
double LeadingNumber(std::string_view s);

// ------------------------------------------------------------ conversions

/// v rounded to the nearest whole value, an exact half to the even one
/// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating rounding mode.
double RoundHalfEven(double v);
/// The platform's lenient reading of a number typed into a box: blanks and
/// tabs anywhere are ignored, then LeadingNumber ("1,5" is 1, "abc" is 0,
/// " 1 2" is 12).
double LenientNumber(std::string_view s);

/// Conversion to a 16-bit and a 32-bit integer, rounded by RoundHalfEven;
/// nullopt when the rounded value does not fit or v is NaN (the platform's
/// "Overflow"): 32767.4 -> 32767, 32767.5 -> nullopt, -32768.5 -> -32768.
std::optional<int16_t> ToInt16(double v);
std::optional<int32_t> ToInt32(double v);

/// The platform's Int: the greatest whole value not above v (Int(-1.5) = -2).
double Int(double v);
/// The platform's Fix: v with its fraction dropped (Fix(-1.5) = -1).
double Fix(double v);

}  // namespace numtext
