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

/// A masked number of a report: the value formatted with the mask
/// (numtext::FormatMask) and lined up under it.
std::string MaskedNumber(std::string_view mask, float v);
std::string MaskedNumber(std::string_view mask, double v);
std::string MaskedNumber(std::string_view mask, int64_t v);

}  // namespace common
