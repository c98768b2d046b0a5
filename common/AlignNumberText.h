// Report column alignment of numbers already formatted with a digit mask.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

/// Lines a masked number up under its mask: the result has the mask's width
/// with its point under the mask's first ".", a "0" before a point that
/// would otherwise lead, and every decimal place written (surplus decimals
/// are cut, not rounded). A mask without a point right-aligns the number
/// ("" counts as "0"). A number too wide for the mask comes back unchanged.
/// `number` is the value formatted with the same mask (no leading blanks,
/// no trailing zeros).
std::string AlignNumberText(std::string_view mask, std::string_view number);

/// A single formatted with the digit mask and lined up under it (the
/// platform's Format, then AlignNumberText).
std::string AlignedNumber(std::string_view mask, float value);
/// A double or an integer likewise.
std::string AlignedNumber(std::string_view mask, double value);
std::string AlignedNumber(std::string_view mask, int64_t value);
/// A single in scientific form ("1.23E-05") lined up under `mask`.
std::string AlignedScientific(std::string_view mask, float value);

}  // namespace common
