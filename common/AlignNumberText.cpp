/*
 * Formats a value by a digit mask, then overlays the text on a template built from that mask, so
 * that the points of a report column fall under each other.
 */
#include "common/AlignNumberText.h"

#include "platform/text/NumberText.h"

namespace common {

std::string AlignNumberText(std::string_view mask, std::string_view number) {
  const size_t maskPoint = mask.find('.');
  if (maskPoint == std::string_view::npos) {
    std::string digits = number.empty() ? "0" : std::string(number);
    // Leaving here also keeps the unsigned subtraction below from wrapping round.
    if (mask.size() < digits.size()) return digits;
    return std::string(mask.size() - digits.size(), ' ') + digits;
  }

  // Template as wide as the mask: blanks, "0." and zeros, the point where
  // the mask has it.
  std::string result = maskPoint == 0 ? "." + std::string(mask.size() - 1, '0')
                                      : std::string(maskPoint - 1, ' ') + "0." +
                                            std::string(mask.size() - maskPoint - 1, '0');
  const std::string text = number == "." ? ".0" : std::string(number);
  const size_t numberPoint = text.find('.');
  // A number without a point is treated as if its point followed it.
  const size_t point = numberPoint == std::string::npos ? text.size() : numberPoint;
  // 1234.5 under ##0.00 has its point at 4, past the mask's 3, so it can't be lined up; going on
  // would wrap the unsigned subtraction.
  if (maskPoint < point) return text;
  const size_t start = maskPoint - point;
  // 1.5 under ##0.00 starts at 3 - 1 = 2 and turns "  0.00" into "  1.50": template zeros it
  // doesn't reach stay, and decimals past the mask's width are dropped.
  for (size_t i = 0; i < text.size() && start + i < result.size(); ++i) result[start + i] = text[i];
  return result;
}

std::string AlignedNumber(std::string_view mask, float value) {
  return AlignNumberText(mask, numtext::FormatMask(value, mask));
}

std::string AlignedNumber(std::string_view mask, double value) {
  return AlignNumberText(mask, numtext::FormatMask(value, mask));
}

std::string AlignedNumber(std::string_view mask, int64_t value) {
  return AlignNumberText(mask, numtext::FormatMask(value, mask));
}

std::string AlignedScientific(std::string_view mask, float value) {
  return AlignNumberText(mask, numtext::FormatMask(value, "Scientific"));
}

}  // namespace common
