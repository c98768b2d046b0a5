/*
 * Converts distribution slots between grid texts and stored values. CheckRdlRow runs a RowCheck
 * that trims and tests the cells of one row, fills the slot as it goes and finally clears the
 * cells the type does not use. StoreRdl copies a list of slots into the data set, and RdlSlotCells
 * leads from there back to grid texts. RdlNumberText and RdlSingle are counterparts: the first
 * picks its digits by reading them back through the second.
 */
#include "dietary/RdlRows.h"

#include <cmath>
#include <cstdio>

#include "dietary/RdfLoader.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

// Checks a single row and works directly on the caller's cells and slot, which must outlive it.
// Run sets type_ before it calls the other steps, since they choose their rules by it.
class RowCheck {
 public:
  RowCheck(int n, RdlRowCells& cells, RdlSlot& slot) : n_(std::to_string(n)), cells_(cells), slot_(slot) {}

  RdlRowFailure Run(const std::string& folder);

 private:
  RdlRowFailure Fail(int16_t status, int col, const std::string& text, const std::string& title = "Warning") {
    return RdlRowFailure{status, col, text, title};
  }
  std::string Index() const { return "In Residue Distribution List, index " + n_; }
  std::string AtIndex() const { return "In Residue Distribution List, at index " + n_; }
  /// Trims the cell in place and reads it.
  std::optional<float> Cell(int col) {
    cells_[col] = strings::Trim(cells_[col]);
    return RdlSingle(cells_[col]);
  }
  RdlRowFailure FileName(const std::string& folder);
  RdlRowFailure Parameters();
  void ClearUnused();

  std::string n_;
  RdlRowCells& cells_;
  RdlSlot& slot_;
  int16_t type_ = 0;
};

RdlRowFailure RowCheck::Run(const std::string& folder) {
  // Starting from an empty slot means that a blank or failed row leaves type 0, even if some
  // parameters were already filled in.
  slot_ = RdlSlot();
  cells_[kRdlColType] = strings::Trim(cells_[kRdlColType]);
  if (cells_[kRdlColType].empty()) {
    for (int col = kRdlColParam1; col <= kRdlColComment; ++col) cells_[col].clear();
    return {};
  }
  const std::optional<double> type = numtext::ParseNumber(cells_[kRdlColType]);
  // The limits apply to the value before rounding, so 6.4 is refused although it would round to 6.
  if (!type || *type < 0 || *type > 6)
    return Fail(2, kRdlColType, Index() + ", a valid distribution type (0-6) must be provided.");
  // Only an exact 0 becomes the constant's code -1. Other values round half to even: 2.5 gives 2,
  // 3.5 gives 4, and 0.4 gives 0, which stands for an empty slot.
  type_ = *type == 0 ? int16_t{-1} : static_cast<int16_t>(numtext::RoundHalfEven(*type));
  const RdlRowFailure failure = type_ == 6 ? FileName(folder) : Parameters();
  if (failure.failed()) return failure;
  ClearUnused();
  // A type that rounded to 0 had its first parameter checked like a constant's, but the slot keeps
  // type 0 and StoreRdl then zeroes its parameters.
  if (type_ != 0) {
    slot_.type = type_;
    slot_.comment = strings::Trim(cells_[kRdlColComment]);
  }
  return {};
}

RdlRowFailure RowCheck::FileName(const std::string& folder) {
  std::string& name = cells_[kRdlColParam1];
  name = strings::Trim(name);
  if (name.empty()) return Fail(2, kRdlColParam1, Index() + ", Param #1, a valid RDF filename must be provided.");
  // Comes before the extension is added, as a number with .RDF behind it would no longer be
  // recognised as a number.
  if (numtext::IsNumeric(name))
    return Fail(2, kRdlColParam1, Index() + ", a valid filename (with extension .RDF) must be provided.");
  // name refers to the grid cell itself, so the added extension shows in the grid. The folder goes
  // only into the path tested below; the slot keeps the name as entered.
  if (!files::HasExtension(name, "RDF")) name += ".RDF";
  const std::string path = RdfPathInFolder(folder, name);
  if (!files::FileExists(path))
    return Fail(2, kRdlColParam1,
                Index() + ", a RDF file " + path + " does not exist. This must be corrected before continuing.");
  slot_.fileName = name;
  return {};
}

RdlRowFailure RowCheck::Parameters() {
  const std::optional<float> p1 = Cell(kRdlColParam1);
  if (!p1 || *p1 < 0)
    return Fail(2, kRdlColParam1, Index() + ", Param #1, a valid parameter value ( >0) must be provided.");
  slot_.param[1] = *p1;
  // Constants, and types that rounded to 0, need only the first parameter.
  if (type_ < 1 || type_ > 5) return {};

  const std::optional<float> p2 = Cell(kRdlColParam2);
  if (!p2 || *p2 <= 0)
    return Fail(2, kRdlColParam2, Index() + ", at param #2, a valid parameter value ( >0 ) must be provided.");
  slot_.param[2] = *p2;
  if (type_ == 1) {
    // Equal bounds pass.
    if (*p2 < *p1)
      return Fail(1, kRdlColParam2,
                  "For  index" + n_ + ", distribution type 1, lower bound cannot be less than upper bound.",
                  "Checking RDL");
    return {};
  }

  // RdlSingle yields no value for a blank and for bad text alike; this flag tells the two apart,
  // because types 2, 4 and 5 may leave the third parameter blank.
  const bool blank = strings::Trim(cells_[kRdlColParam3]).empty();
  const std::optional<float> p3 = Cell(kRdlColParam3);
  if (type_ == 3) {
    if (!p3 || *p3 <= 0)
      return Fail(2, kRdlColParam3, Index() + " at param #3, a valid parameter value ( >0 ) must be provided.");
    // Neighbouring values may be equal: 1, 1, 4 passes, while 1, 5, 4 fails.
    if (!(*p1 <= *p2 && *p2 <= *p3))
      return Fail(1, kRdlColParam3,
                  AtIndex() + " (distribution type 3) the param values must be entered in increasing order.");
  } else if (!blank) {
    if (!p3)
      return Fail(1, kRdlColParam3,
                  AtIndex() +
                      " (distribution type 2, 4 or 5) param value #3 (the upper bound) must be blank, zero "
                      "or a real number.");
    // A bound of 0 or below is not compared with the first parameter.
    if (*p3 > 0 && *p3 < *p1)
      return Fail(1, kRdlColParam3,
                  AtIndex() +
                      " (distribution type 2, 4 or 5) param value #3 (the upper bound) must be zero or at "
                      "least as large as param #1.");
  }
  // Without a value only when types 2, 4 or 5 left the cell blank, so a blank and a 0 are stored
  // alike.
  slot_.param[3] = p3.value_or(0.0f);
  return {};
}

// A constant keeps whatever its Param #2 cell shows (it stores 0); a type
// that rounded to 0 loses both.
void RowCheck::ClearUnused() {
  if (type_ == 0 || type_ == 6 || type_ == 7) cells_[kRdlColParam2].clear();
  // Covers constants, uniform, files and types that rounded to 0.
  if (type_ < 2 || type_ > 5) cells_[kRdlColParam3].clear();
}

// The comparison is exact on purpose: one differing bit means that the text needs more digits.
bool ReadsBack(const std::string& text, float v) {
  const std::optional<float> back = RdlSingle(text);
  return back && *back == v;
}

}  // namespace

RdlRowFailure CheckRdlRow(int n, RdlRowCells& cells, const std::string& residueFileFolder, RdlSlot& slot) {
  return RowCheck(n, cells, slot).Run(residueFileFolder);
}

RdlRowCells RdlSlotCells(const ResidueDataSet& data, int i) {
  RdlRowCells cells;
  const int16_t type = data.g_RdlType[static_cast<size_t>(i)];
  // An empty slot gives blank cells without a look at its other fields.
  if (type == 0) return cells;
  const std::array<float, 4>& p = data.g_RdlParam[static_cast<size_t>(i)];
  cells[kRdlColType] = type == -1 ? "0" : std::to_string(type);
  cells[kRdlColParam1] = type == 6 ? data.g_RdlFileName[static_cast<size_t>(i)] : RdlNumberText(p[1], true);
  if (type >= 1 && type <= 5) cells[kRdlColParam2] = RdlNumberText(p[2], true);
  if (type >= 2 && type <= 5) cells[kRdlColParam3] = RdlNumberText(p[3], true);
  cells[kRdlColComment] = data.g_RdlComment[static_cast<size_t>(i)];
  return cells;
}

void StoreRdl(const std::vector<RdlSlot>& slots, ResidueDataSet& data) {
  int16_t entries = 0;
  for (size_t i = 1; i <= static_cast<size_t>(kRdlSlots); ++i) {
    // Slots beyond the end of the vector become empty, so entries of a longer, earlier list do not
    // survive.
    const RdlSlot slot = i < slots.size() ? slots[i] : RdlSlot();
    data.g_RdlType[i] = slot.type;
    data.g_RdlParam[i] = slot.type == 0 ? std::array<float, 4>{0, 0, 0, 0} : slot.param;
    data.g_RdlFileName[i] = slot.type == 6 ? slot.fileName : "";
    data.g_RdlComment[i] = slot.type == 0 ? "" : slot.comment;
    // Counts used slots, not the highest one: slots 1 and 4 give 2.
    if (slot.type != 0) ++entries;
  }
  data.g_NRdlEntries = entries;
}

std::string RdlNumberText(float v, bool leadingZero) {
  std::string text = leadingZero ? numtext::PlainText(v) : numtext::ShortText(v);
  // Infinities and NaN are returned as they are, since more digits would not help them.
  if (!std::isfinite(v) || ReadsBack(text, v)) return text;
  // Nine significant digits identify any single, so the loop needs no failure case. 16777216 needs
  // eight: seven would give 1.677722E+07, which is a different number.
  for (int digits = 8; digits <= 9; ++digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, static_cast<double>(v));
    text = buffer;
    if (ReadsBack(text, v)) break;
  }
  if (!leadingZero) {
    // Looks past a minus sign, so that -0.12345678 becomes -.12345678.
    const size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  }
  return text;
}

std::optional<float> RdlSingle(std::string_view text) {
  // The whole text must be a number before the item reader, which takes one item at a time, gets
  // to see it.
  if (!numtext::IsNumeric(text)) return std::nullopt;
  files::ItemReader reader = files::ItemReader::FromText(std::string(text));
  const float v = reader.ReadSingle();
  if (!reader.ok()) return std::nullopt;
  return v;
}

}  // namespace dietary
