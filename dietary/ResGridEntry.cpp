/*
 * Decides whether a text typed into the residue grid is acceptable for its column. CheckCellEntry
 * trims the text, picks one check by column number and returns that check's refusal or nullopt.
 * The checks keep no state and change nothing, so they can run in any order or repeatedly.
 */
#include "dietary/ResGridEntry.h"

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

constexpr size_t kCommentLength = 50;
constexpr size_t kResidueDecimals = 6;

// Text that is not a number counts as out of range, and both limits are included.
bool InRange(std::string_view t, double low, double high) {
  const std::optional<double> value = numtext::ParseNumber(t);
  return value && *value >= low && *value <= high;
}

// Pointers and ratios alternate: 8 and 9 are the first pair, 16 and 17 the fifth.
bool IsPointerColumn(int column) { return column >= 8 && column <= 16 && column % 2 == 0; }
bool IsRatioColumn(int column) { return column >= 9 && column <= 17 && column % 2 == 1; }

std::optional<EntryRefusal> CheckResidue(const std::string& t) {
  const char* title = "Residue input error";
  if (t.empty()) return std::nullopt;
  if (!numtext::IsNumeric(t)) return EntryRefusal{"Non-numeric values (" + t + ") are illegal.", title};
  if (!InRange(t, 0, 1000)) {
    return EntryRefusal{"Residue value (" + t + ") must be 0 or between 0.000001 and 1000", title};
  }
  // Counts the characters after the point, so trailing zeros count too: 0.1234500 has seven and is
  // refused.
  const size_t point = t.find('.');
  if (point != std::string::npos && t.size() - point - 1 > kResidueDecimals) {
    return EntryRefusal{
        "Residue value (" + t + ") cannot have more than 6 digits to the right of the decimal point.", title};
  }
  return std::nullopt;
}

std::optional<EntryRefusal> CheckPointer(const std::string& t) {
  const char* title = "Distribution index error";
  if (t.empty()) return std::nullopt;
  if (!InRange(t, 0, 500)) {
    return EntryRefusal{"RDL pointer (" + t + ") is out of bounds (Must be 0-500).  Please correct now.", title};
  }
  // Refuses 12.0 as well, although its value is whole and in range.
  if (t.find('.') != std::string::npos) return EntryRefusal{"No decimal point allowed in RDL pointer.", title};
  return std::nullopt;
}

std::optional<EntryRefusal> CheckRatio(const std::string& t) {
  if (t.empty() || InRange(t, 0, 1)) return std::nullopt;
  return EntryRefusal{"RDL ratio (" + t + ") must be in the range of 0-1. Please correct.",
                      "Distribution ratio error."};
}

}  // namespace

std::optional<EntryRefusal> CheckCellEntry(int column, int commentColumn, std::string_view text) {
  const std::string t = strings::Trim(text);
  if (column == 5) return CheckResidue(t);
  if (column == 6 || column == 7) {
    // Blank text has no early acceptance here, unlike in the residue, pointer and ratio checks.
    if (InRange(t, 0, 1000)) return std::nullopt;
    return EntryRefusal{"Adjustment factors must be between 0 and 1000", "Adjustment factor error"};
  }
  // The comment comes before the pointer and ratio columns: with one pair
  // shown, column 9 is the comment.
  if (column == commentColumn) {
    if (text.size() <= kCommentLength) return std::nullopt;
    return EntryRefusal{"Source comment cannot exceed 50 characters.", "Warning"};
  }
  if (IsPointerColumn(column)) return CheckPointer(t);
  if (IsRatioColumn(column)) return CheckRatio(t);
  // Columns without a rule accept whatever is typed.
  return std::nullopt;
}

}  // namespace dietary
