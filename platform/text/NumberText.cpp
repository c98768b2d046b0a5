#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace numtext {
namespace {

// Significant digits of the platform's short forms.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
// Significant digits that tell every single apart.
constexpr int kRoundTripDigits = 9;
// Largest decimal exponent still written in plain digits.
constexpr int kSinglePlainMaxExp = 6;   // below 1E+07
constexpr int kDoublePlainMaxExp = 14;  // below 1E+15
// Smallest decimal exponent written in plain digits, for both: .0001.
constexpr int kPlainMinExp = -4;

// A decimal number d1.d2d3... x 10^exp.  `digits` has no leading and no
// trailing zeros; it is empty for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp = 0;
};

std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

void TrimTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

// Splits a "d.ddde+xx" text of to_chars' scientific form into a Decimal.
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  std::string_view expText = text.substr(e + 1);
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), d.exp);
  TrimTrailingZeros(d.digits);
  if (d.digits.empty()) d.exp = 0;
  return d;
}

// The value correctly rounded to `sig` significant digits.  to_chars gives
// the exact binary value rounded once, independent of the locale.
template <typename Float>
Decimal ToDecimal(Float v, int sig) {
  if (v == 0) return Decimal{};
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                              std::chars_format::scientific, sig - 1);
  return FromScientific(std::string_view(buf, result.ptr - buf), v < 0);
}

Decimal ToDecimal(int64_t v) {
  Decimal d;
  if (v == 0) return d;
  d.negative = v < 0;
  // Through the unsigned magnitude, so the most negative value works too.
  uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  d.digits = std::to_string(magnitude);
  d.exp = static_cast<int>(d.digits.size()) - 1;
  TrimTrailingZeros(d.digits);
  return d;
}

// Adds one unit in the last place of a digit string; "99" becomes "100".
void IncrementDigits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// ------------------------------------------------------------ short form

std::string ShortFromDecimal(const Decimal& d, int plainMaxExp, bool leadingZero) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exp < kPlainMinExp || d.exp > plainMaxExp) {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += 'E';
    out += d.exp < 0 ? '-' : '+';
    std::string expDigits = std::to_string(std::abs(d.exp));
    if (expDigits.size() < 2) out += '0';
    out += expDigits;
  } else if (d.exp < 0) {
    if (leadingZero) out += '0';
    out += '.';
    out.append(static_cast<std::size_t>(-d.exp - 1), '0');
    out += d.digits;
  } else {
    const int intDigits = d.exp + 1;
    if (n <= intDigits) {
      out += d.digits;
      out.append(static_cast<std::size_t>(intDigits - n), '0');
    } else {
      out.append(d.digits, 0, intDigits);
      out += '.';
      out.append(d.digits, intDigits);
    }
  }
  return out;
}

template <typename Float>
std::string ShortOf(Float v, int sig, int plainMaxExp, bool leadingZero) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  return ShortFromDecimal(ToDecimal(v, sig), plainMaxExp, leadingZero);
}

std::string WithLeadingBlank(std::string text) {
  if (text.front() != '-') text.insert(text.begin(), ' ');
  return text;
}

// ------------------------------------------------------------ masks

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The value scaled by 10^places and rounded half away from zero, as the
// digits of a whole number ("" for zero).  Rounding is done on the decimal
// digits, so a decimal half always goes up in magnitude.
std::string RoundedScaled(const Decimal& d, int places) {
  if (d.digits.empty()) return "";
  const long wholeDigits = static_cast<long>(d.exp) + 1 + places;
  const long n = static_cast<long>(d.digits.size());
  if (wholeDigits <= 0) {
    // Only the first digit can reach the rounding place.
    return wholeDigits == 0 && d.digits[0] >= '5' ? "1" : "";
  }
  std::string scaled = d.digits.substr(0, static_cast<std::size_t>(std::min(wholeDigits, n)));
  if (wholeDigits > n) scaled.append(static_cast<std::size_t>(wholeDigits - n), '0');
  if (wholeDigits < n && d.digits[static_cast<std::size_t>(wholeDigits)] >= '5') {
    IncrementDigits(scaled);
  }
  return scaled;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Lays the integer digits (grouping commas included) into the mask part
// before the point, right to left: each placeholder takes one digit, the
// leftmost placeholder takes all that remain, literals stay where they are.
std::string LayOutInteger(std::string_view intMask, const std::string& digits, bool hasPoint) {
  std::size_t leftmost = intMask.size();
  for (std::size_t i = 0; i < intMask.size(); ++i) {
    if (IsPlaceholder(intMask[i])) {
      leftmost = i;
      break;
    }
  }
  std::string out;
  if (leftmost == intMask.size()) {
    // No digit place before the point: the integer digits, if any, still
    // stand in front of it.
    for (char c : intMask) {
      if (c != ',') out += c;
    }
    if (hasPoint) out += digits;
    return out;
  }
  std::size_t remaining = digits.size();
  for (std::size_t i = intMask.size(); i-- > 0;) {
    const char c = intMask[i];
    if (c == ',') continue;
    if (!IsPlaceholder(c)) {
      out.insert(out.begin(), c);
    } else if (i == leftmost) {
      out.insert(0, digits, 0, remaining);
      remaining = 0;
    } else if (remaining > 0) {
      // A grouping comma left of this digit belongs with it.
      std::size_t take = remaining >= 2 && digits[remaining - 2] == ',' ? 2 : 1;
      out.insert(0, digits, remaining - take, take);
      remaining -= take;
    }
  }
  return out;
}

std::string LayOutFraction(std::string_view fracMask, const std::string& fraction) {
  std::string out;
  std::size_t k = 0;
  for (char c : fracMask) {
    if (IsPlaceholder(c)) {
      if (k < fraction.size()) out += fraction[k];
      ++k;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Scientific(const Decimal& d) {
  std::string mantissa = "000";
  int exp = 0;
  if (!d.digits.empty()) {
    // Three significant digits, a decimal half away from zero.
    Decimal unit = d;
    unit.exp = 0;
    mantissa = RoundedScaled(unit, 2);
    exp = d.exp;
    if (mantissa.size() > 3) {  // 9.995 became 10.00
      mantissa.pop_back();
      ++exp;
    }
  }
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  out += mantissa[0];
  out += '.';
  out.append(mantissa, 1, 2);
  out += 'E';
  out += exp < 0 ? '-' : '+';
  std::string expDigits = std::to_string(std::abs(exp));
  if (expDigits.size() < 2) out += '0';
  out += expDigits;
  return out;
}

std::string FormatDecimal(const Decimal& d, std::string_view mask) {
  const std::size_t point = mask.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const std::string_view intMask = hasPoint ? mask.substr(0, point) : mask;
  const std::string_view fracMask = hasPoint ? mask.substr(point + 1) : std::string_view{};

  int places = 0;
  int keptPlaces = 0;  // decimal places up to the last "0" are always written
  for (char c : fracMask) {
    if (IsPlaceholder(c)) {
      ++places;
      if (c == '0') keptPlaces = places;
    }
  }
  std::size_t forcedIntDigits = 0;
  bool grouping = false;
  bool seenZero = false;
  bool anyPlaceholder = places > 0;
  for (char c : intMask) {
    if (c == ',') grouping = true;
    if (!IsPlaceholder(c)) continue;
    anyPlaceholder = true;
    if (c == '0') seenZero = true;
    if (seenZero) ++forcedIntDigits;
  }
  if (!anyPlaceholder && !hasPoint) return std::string(mask);

  std::string scaled = RoundedScaled(d, places);
  if (scaled.size() < static_cast<std::size_t>(places)) {
    scaled.insert(0, static_cast<std::size_t>(places) - scaled.size(), '0');
  }
  std::string whole = scaled.substr(0, scaled.size() - places);
  std::string fraction = scaled.substr(scaled.size() - places);
  const bool isZero = scaled.find_first_not_of('0') == std::string::npos;

  std::size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
  if (whole.size() < forcedIntDigits) whole.insert(0, forcedIntDigits - whole.size(), '0');
  if (grouping) whole = GroupThousands(whole);
  while (fraction.size() > static_cast<std::size_t>(keptPlaces) && fraction.back() == '0') {
    fraction.pop_back();
  }

  std::string out = d.negative && !isZero ? "-" : "";
  out += LayOutInteger(intMask, whole, hasPoint);
  if (hasPoint) {
    out += '.';
    out += LayOutFraction(fracMask, fraction);
  }
  return out;
}

// ------------------------------------------------------------ reading

// The longest number at the start of `s`, in the form the platform read:
// [sign] digits [. digits] [E|e|D|d [sign] digits], at least one mantissa
// digit.
struct NumberScan {
  std::size_t length = 0;  // 0 when `s` does not start with a number
  bool inRange = true;
  double value = 0;
};

NumberScan ScanNumber(std::string_view s) {
  NumberScan scan;
  std::size_t i = 0;
  const std::size_t n = s.size();
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string mantissa;  // digits with the point, for from_chars
  long intDigits = 0;    // digits before the point
  long leadingZeros = 0; // zeros before the first non-zero digit
  bool nonZeroSeen = false;
  bool afterPoint = false;
  std::size_t digitCount = 0;
  for (; i < n; ++i) {
    const char c = s[i];
    if (isDigit(c)) {
      ++digitCount;
      if (!afterPoint) ++intDigits;
      if (c != '0') nonZeroSeen = true;
      if (!nonZeroSeen) ++leadingZeros;
      mantissa += c;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      mantissa += '.';
    } else {
      break;
    }
  }
  if (digitCount == 0) return scan;

  long exponent = 0;
  if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < n && isDigit(s[j])) {
      for (; j < n && isDigit(s[j]); ++j) {
        // Saturate: far beyond any double's range, and no overflow here.
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      }
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  scan.length = i;
  if (!nonZeroSeen) return scan;  // zero, whatever its exponent

  std::string text = mantissa + "e" + std::to_string(exponent);
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal exponent of the first non-zero digit tells overflow from
    // underflow; an underflow is a value too small to hold: 0.
    const long firstDigitExp = intDigits > leadingZeros
                                   ? intDigits - leadingZeros - 1
                                   : -(leadingZeros - intDigits) - 1;
    if (firstDigitExp + exponent >= 0) {
      scan.inRange = false;
      return scan;
    }
    value = 0;
  }
  scan.value = negative && value != 0 ? -value : value;
  return scan;
}

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

}  // namespace

std::string ShortText(float v) { return ShortOf(v, kSingleDigits, kSinglePlainMaxExp, false); }
std::string ShortText(double v) { return ShortOf(v, kDoubleDigits, kDoublePlainMaxExp, false); }
std::string ShortText(int64_t v) { return std::to_string(v); }

std::string PlainText(float v) { return ShortOf(v, kSingleDigits, kSinglePlainMaxExp, true); }

std::string RoundTripText(float v) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  // The short form whenever it reads back; 8 or 9 digits only for the
  // singles that seven cannot tell apart (9 always suffice).
  for (int sig = kSingleDigits; sig < kRoundTripDigits; ++sig) {
    std::string text = ShortOf(v, sig, kSinglePlainMaxExp, false);
    float back = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    if (ec == std::errc() && end == text.data() + text.size() && back == v) return text;
  }
  return ShortOf(v, kRoundTripDigits, kSinglePlainMaxExp, false);
}
std::string PlainText(double v) { return ShortOf(v, kDoubleDigits, kDoublePlainMaxExp, true); }

std::string LeadingBlankText(float v) { return WithLeadingBlank(ShortText(v)); }
std::string LeadingBlankText(double v) { return WithLeadingBlank(ShortText(v)); }
std::string LeadingBlankText(int64_t v) { return WithLeadingBlank(ShortText(v)); }

std::string FormatMask(double v, std::string_view mask) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (mask.empty()) return ShortText(v);
  Decimal d = ToDecimal(v, kDoubleDigits);
  return EqualsNoCase(mask, "Scientific") ? Scientific(d) : FormatDecimal(d, mask);
}

std::string FormatMask(float v, std::string_view mask) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (mask.empty()) return ShortText(v);
  Decimal d = ToDecimal(v, kSingleDigits);
  return EqualsNoCase(mask, "Scientific") ? Scientific(d) : FormatDecimal(d, mask);
}

std::string FormatMask(int64_t v, std::string_view mask) {
  if (mask.empty()) return ShortText(v);
  Decimal d = ToDecimal(v);
  return EqualsNoCase(mask, "Scientific") ? Scientific(d) : FormatDecimal(d, mask);
}

std::optional<double> ParseNumber(std::string_view s) {
  const std::size_t start = SkipBlanks(s, 0);
  NumberScan scan = ScanNumber(s.substr(start));
  if (scan.length == 0 || !scan.inRange) return std::nullopt;
  if (SkipBlanks(s, start + scan.length) != s.size()) return std::nullopt;
  return scan.value;
}

bool IsNumeric(std::string_view s) { return ParseNumber(s).has_value(); }

double LeadingNumber(std::string_view s) {
  NumberScan scan = ScanNumber(s.substr(SkipBlanks(s, 0)));
  return scan.inRange ? scan.value : 0;
}

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double below = std::floor(v);
  const double fraction = v - below;  // exact for every double
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
  return rounded == 0 ? 0.0 : rounded;
}

std::optional<int16_t> ToInt16(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(r);
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

double LenientNumber(std::string_view s) {
  std::string packed;
  for (char c : s)
    if (c != ' ' && c != '\t') packed += c;
  return LeadingNumber(packed);
}

}  // namespace numtext
