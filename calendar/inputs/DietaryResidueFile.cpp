/*
 * Reads a residue file in two ways and turns refusals into messages. The full read goes through
 * FullReader, which checks version, bounds and pair count before it fills the caller's tables row
 * by row, and steps over the distribution list. The list read stores that list in the RDL table
 * and then walks the rows only to see that they follow the layout. Both move strictly forward
 * through one ItemReader, so each part must be consumed in file order even when its values are
 * dropped. The caller dimensions the tables before a full read.
 */
#include "calendar/inputs/DietaryResidueFile.h"

#include <algorithm>
#include <optional>

#include "common/ResidueFileBounds.h"
#include "common/ResidueFileLayout.h"
#include "common/ResidueVersion.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

constexpr const char* kRdlTitle = "Pelq residue file error:";

// The entry count of a table indexed 0..highest, so 500 gives 501. A negative highest counts as 0
// and leaves one entry, where a plain cast to size_t would wrap to a huge size.
size_t Entries(int16_t highest) { return static_cast<size_t>(std::max<int16_t>(highest, 0)) + 1; }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

InputMessage Refusal(const std::string& text, const char* title) { return {text, ui::vbInformation, title}; }

// A refused read: the message to show.
using Outcome = std::optional<InputMessage>;

// The entry count and entries of a distribution list that the full read
// passes over: a type-6 entry ends with its name and comment flag, any other
// type but 0 with the rest of its line, whose last number is the flag; a
// flag of 1 is followed by the comment line.
void SkipRdlEntries(files::ItemReader& in, int16_t count) {
  for (int e = 1; e <= count && in.ok(); ++e) {
    in.ReadInteger();
    const int16_t type = in.ReadInteger();
    // The type decides how much of the entry is left to consume. Type 0 matches neither branch:
    // nothing follows it, and the next entry starts right after.
    if (type == 6) {
      in.ReadItem();
      if (in.ReadInteger() != 0) in.ReadLine();
    } else if (type != 0) {
      const std::string rest = in.ReadLine();
      // The start is held at 0 for a rest shorter than two characters, because size() - 2 would
      // wrap and substr would throw.
      const std::string last = rest.substr(rest.size() >= 2 ? rest.size() - 2 : 0);
      if (numtext::LeadingNumber(last) == 1) in.ReadLine();
    }
  }
}

// One full read, built and run within a single call. The pair count and the water flags carry over
// from row to row, and Run() does not reset the flags, so each file needs its own reader.
class FullReader {
 public:
  FullReader(const SupportSettings& support, const LookupTables& lookup, const std::string& path,
             const std::string& label, DietaryResidueState& state, DietaryResidueTables& tables, bool keepTexts)
      : support_(support), lookup_(lookup), path_(path), label_(label), state_(state), t_(tables),
        keepTexts_(keepTexts) {}

  // Stops at the first refusal. Rows stored before it stay in the tables and rowCount keeps its
  // old value, so the tables count only when no message comes back.
  Outcome Run(int16_t& rowCount) {
    if (files::Status opened = in_.Open(path_); !opened.ok()) return UnopenedResidueFile(path_, opened);
    // A copy that stays at the start of the file: the bounds check further down reads from the
    // start, while in_ has moved on by then.
    const files::ItemReader whole = in_;
    common::ResidueFileHeader header;
    common::ReadResidueFileStart(in_, header);
    state_.g_ChemicalName = header.chemicalName;
    const std::string version = CalendarVersionText(header.versionToken);
    common::ReadResidueFileHeaderRest(in_, header, common::NoelLine::kAlways);
    int16_t entries = 0;
    // The list is stepped over, not stored, so an RDL table filled earlier by the list read stays
    // as it is; only g_NRDLs changes.
    if (Contains(version, "MC")) {
      entries = in_.ReadInteger();
      state_.g_NRDLs = entries;
      SkipRdlEntries(in_, entries);
    }
    std::string comment;
    const int16_t pairs = common::ReadCommentAndMarker(in_, comment);
    // Judged before the reader's state, so that a file of another version, which may not fit this
    // layout at all, gets the version message and not one about a damaged line.
    if (!Contains(version, support_.g_MakeCode)) {
      return Refusal("This residue file " + label_ + " was created before the final format for these files was "
                     "completed and cannot be used here. Can't continue." + OtherSurveySentence(header.versionToken),
                     "Opening Residue File");
    }
    if (!in_.ok()) return DamagedResidueFile(path_, in_);
    if (Outcome refused = OutOfBoundsResidueFile(path_, whole)) return refused;
    state_.g_NRDLPairs = pairs;
    // Must come before the dimensioning and the rows, since the count sizes the pointer tables and
    // bounds the pair loops.
    if (pairs < 0 || pairs > kMostRdlPairs) return TooManyPairs();
    if (pairs != 0) DimensionPointers(pairs);
    // The marker's pair count holds only for a file whose list has entries. With 0 entries and a
    // marker of 3 the rows are read with 0 pairs.
    pairsPerRow_ = entries != 0 ? pairs : 0;
    int16_t rows = 0;
    while (!in_.AtEnd()) {
      const int16_t c = in_.ReadInteger();
      if (!in_.ok()) return DamagedResidueFile(path_, in_);
      // A zero index is passed over without counting as a row, so the positions in commodityIndex
      // stay consecutive.
      if (c == 0) continue;
      if (Outcome refused = Row(c, ++rows)) return refused;
    }
    rowCount = rows;
    return std::nullopt;
  }

 private:
  Outcome TooManyPairs() const {
    return Refusal("The residue file " + path_ + " gives" + numtext::LeadingBlankText(state_.g_NRDLPairs) +
                       " RDL pointers per row; a residue file has 0 to 5. Can't use this residue file.",
                   "Reading Residue File");
  }

  void DimensionPointers(int16_t pairs) {
    const int32_t high = support_.g_HighRACIndex;
    const int32_t positions = support_.g_NRACFF;
    t_.commodityPointer.Dim({{0, high}, {1, pairs}});
    t_.commodityRatio.Dim({{0, high}, {1, pairs}});
    t_.foodformPointer.Dim({{0, positions}, {1, pairs}});
    t_.foodformRatio.Dim({{0, positions}, {1, pairs}});
  }

  // Commodity row `row` of the file, with commodity index c.
  Outcome Row(int16_t c, int16_t row) {
    // The lower bound is tested before the casts, which would turn a negative index into a huge
    // one. The row test also limits repeated commodities: with a highest index of 600
    // commodityIndex has 601 entries, so row 601 is refused.
    if (c < 1 || c > support_.g_HighRACIndex || static_cast<size_t>(c) >= t_.commodityResidue.size() ||
        static_cast<size_t>(row) >= t_.commodityIndex.size()) {
      return Refusal("The residue file " + path_ + " holds commodity index" + numtext::LeadingBlankText(c) +
                         " in its row" + numtext::LeadingBlankText(row) + "; this installation has commodities 1 to " +
                         numtext::ShortText(support_.g_HighRACIndex) + ". Can't use this residue file.",
                     "Reading Residue File");
    }
    // Both flags last for the whole file, so the conflict is found whichever kind of water comes
    // first; the row that completes the pair is refused.
    if (c == support_.g_WaterFFCode) allSources_ = true;
    if (c >= support_.g_WaterFFRangeLow && c <= support_.g_WaterFFRangeHigh) tapOrBottled_ = true;
    if (allSources_ && tapOrBottled_) {
      return Refusal("You cannot include both Direct Water All Sources and Direct Water Tap or Bottled in the same "
                     "analysis because you will be double counting part or all of the water intake. Can't use this "
                     "residue file.",
                     "Reading Residue File");
    }
    const size_t i = static_cast<size_t>(c);
    // This table is indexed by row, the others by commodity. A commodity listed twice keeps both
    // positions here, while its values are those of the later row.
    t_.commodityIndex[static_cast<size_t>(row)] = c;
    common::CommodityResidueRow r;
    common::ReadCommodityRowRest(in_, pairsPerRow_, r);
    // Tested before the values are stored, so a row that breaks off does not reach the value
    // tables.
    if (!in_.ok()) return DamagedResidueFile(path_, in_);
    t_.commodityResidue[i] = r.residue;
    t_.commodityAdj1[i] = r.adj1;
    t_.commodityAdj2[i] = r.adj2;
    t_.commodityNFF[i] = r.nFoodforms;
    for (int k = 1; k <= pairsPerRow_; ++k) {
      t_.commodityPointer(c, k) = r.pointers[static_cast<size_t>(k)];
      t_.commodityRatio(c, k) = r.ratios[static_cast<size_t>(k)];
    }
    if (keepTexts_) {
      t_.cropGroup[i] = r.cropGroup;
      t_.commodityName[i] = r.name;
      t_.commodityComment[i] = r.comment;
    }
    // A code of 01001 becomes the number 1001 and then the text "1001".
    t_.commodityCode[i] = numtext::ShortText(numtext::LeadingNumber(r.code));
    for (int f = 1; f <= r.nFoodforms; ++f) {
      common::FoodformResidueRow ff;
      // The food form is read whole before its code is looked up, because the next one begins
      // where it ends. Without this, an unknown code would put the reader out of step.
      common::ReadFoodformRow(in_, pairsPerRow_, ff);
      if (!in_.ok()) return DamagedResidueFile(path_, in_);
      if (const std::optional<size_t> k = Position(c, ff.code)) Store(*k, ff);
    }
    return std::nullopt;
  }

  // The position of the commodity's food form of that code in the lookup
  // tables; none when the commodity has no such food form.
  std::optional<size_t> Position(int16_t c, int16_t code) const {
    const size_t i = static_cast<size_t>(c);
    if (i >= lookup_.g_RACIndex1.size() || i >= lookup_.g_RACIndex2.size()) return std::nullopt;
    // g_RACIndex2 holds the commodity's first position and g_RACIndex1 the number of its
    // positions. With 40 and 3, positions 40, 41 and 42 are searched and the first match is taken;
    // a count of 0 finds none.
    const int32_t first = lookup_.g_RACIndex2[i];
    for (int32_t k = first; k < first + lookup_.g_RACIndex1[i]; ++k) {
      if (k < 0 || static_cast<size_t>(k) >= lookup_.g_RACFFCode.size()) continue;
      if (lookup_.g_RACFFCode[static_cast<size_t>(k)] == code) return static_cast<size_t>(k);
    }
    return std::nullopt;
  }

  void Store(size_t k, const common::FoodformResidueRow& ff) {
    if (k >= t_.foodformResidue.size()) return;
    t_.foodformResidue[k] = ff.residue;
    t_.foodformAdj1[k] = ff.adj1;
    t_.foodformAdj2[k] = ff.adj2;
    for (int p = 1; p <= pairsPerRow_; ++p) {
      // The pointer tables are dimensioned apart from the value tables, so the test of k above
      // does not cover them.
      if (!t_.foodformPointer.Contains(k, p)) continue;
      t_.foodformPointer(k, p) = ff.pointers[static_cast<size_t>(p)];
      t_.foodformRatio(k, p) = ff.ratios[static_cast<size_t>(p)];
    }
    if (keepTexts_ && k < t_.foodformComment.size()) t_.foodformComment[k] = ff.comment;
  }

  // References to the caller's arguments, which must outlive the reader.
  const SupportSettings& support_;
  const LookupTables& lookup_;
  const std::string& path_;
  const std::string& label_;
  DietaryResidueState& state_;
  DietaryResidueTables& t_;
  bool keepTexts_;
  files::ItemReader in_;
  int pairsPerRow_ = 0;
  bool allSources_ = false;
  bool tapOrBottled_ = false;
};

// Does not compare the version with a make code as the full read does; only an empty version text
// is refused.
Outcome ReadRdlList(const std::string& path, DietaryResidueState& state) {
  files::ItemReader in;
  if (files::Status opened = in.Open(path); !opened.ok()) return UnopenedResidueFile(path, opened);
  const files::ItemReader whole = in;
  common::ResidueFileHeader header;
  common::ReadResidueFileStart(in, header);
  state.g_ChemicalName = header.chemicalName;
  const std::string version = CalendarVersionText(header.versionToken);
  if (version.empty()) return InputMessage{"Error @ 9", ui::vbOKOnly, ""};
  // Judged before the list is touched, so a file that breaks a bound leaves the RDL table and its
  // counts as they were. The chemical name is already replaced by then.
  if (Outcome refused = OutOfBoundsResidueFile(path, whole)) return refused;
  common::ReadResidueFileHeaderRest(in, header, common::NoelLine::kAlways);
  // ReadRdlEntries() only raises the maximum, so it has to start from 0 here.
  state.g_MaxRDL = 0;
  state.g_RDLCount = 0;
  if (Contains(version, "MC")) {
    state.g_RDLCount = in.ReadInteger();
    state.g_NRDLs = state.g_RDLCount;
    InputMessage refused;
    if (in.ok() && !ReadRdlEntries(in, state.g_RDLCount, state, refused)) return refused;
  }
  std::string comment;
  state.g_NRDLPairs = common::ReadCommentAndMarker(in, comment);
  const int pairs = state.g_RDLCount != 0 ? state.g_NRDLPairs : 0;
  // The rows are read with the same pair rule as in the full read and dropped. A failure ends
  // either loop and is reported by the one check after them.
  while (in.ok() && !in.AtEnd()) {
    if (in.ReadInteger() == 0) continue;
    common::CommodityResidueRow row;
    common::ReadCommodityRowRest(in, pairs, row);
    for (int f = 1; f <= row.nFoodforms && in.ok(); ++f) {
      common::FoodformResidueRow ff;
      common::ReadFoodformRow(in, pairs, ff);
    }
  }
  if (!in.ok()) return DamagedResidueFile(path, in);
  return std::nullopt;
}

}  // namespace

void ClearRdlTable(DietaryResidueState& state) {
  state.g_RDLDistType.assign(kRdlIndexes + 1, 0);
  state.g_RDLParams.Dim({{0, kRdlIndexes}, {0, 3}});
  state.g_RDLFileNames.assign(kRdlIndexes + 1, "");
  state.g_RDLComments.assign(kRdlIndexes + 1, "");
}

void DimensionDietaryResidueTables(const SupportSettings& support, DietaryResidueTables& t) {
  const size_t commodities = Entries(support.g_HighRACIndex);
  const size_t positions = Entries(support.g_NRACFF);
  t.commodityIndex.assign(commodities, 0);
  t.commodityResidue.assign(commodities, 0);
  t.commodityAdj1.assign(commodities, 0);
  t.commodityAdj2.assign(commodities, 0);
  t.commodityNFF.assign(commodities, 0);
  t.foodformResidue.assign(positions, 0);
  t.foodformAdj1.assign(positions, 0);
  t.foodformAdj2.assign(positions, 0);
  // Taken from the sizes and not from the settings, so a negative setting gives the upper bound 0
  // here as well.
  const int32_t high = static_cast<int32_t>(commodities) - 1;
  const int32_t last = static_cast<int32_t>(positions) - 1;
  // One pair per row until the file is known; the full read dimensions these again when its marker
  // gives pairs.
  t.commodityPointer.Dim({{0, high}, {1, 1}});
  t.commodityRatio.Dim({{0, high}, {1, 1}});
  t.foodformPointer.Dim({{0, last}, {1, 1}});
  t.foodformRatio.Dim({{0, last}, {1, 1}});
  t.cropGroup.assign(commodities, "");
  t.commodityName.assign(commodities, "");
  t.commodityComment.assign(commodities, "");
  t.foodformComment.assign(positions, "");
  t.commodityCode.assign(commodities, "");
}

// The mapped text decides whether a list is expected: the one for VIVUMC3 holds "MC", the one for
// VIVU3 does not. Other tokens pass unchanged, so an empty one stays empty.
std::string CalendarVersionText(const std::string& token) {
  if (token == "VIVU3") return "03-08-dNH2";
  if (token == "VIVUMC3") return "03-08-dMCNH2";
  return token;
}

std::string OtherSurveySentence(const std::string& token) {
  return common::OtherSurveySentence(token, common::DataSet::kNhanesTwoDay);
}

bool ReadRdlEntries(files::ItemReader& in, int16_t count, DietaryResidueState& state, InputMessage& message) {
  // With a count of 0 the table keeps what an earlier file left in it.
  if (count != 0) ClearRdlTable(state);
  for (int e = 1; e <= count; ++e) {
    common::RdlEntry entry;
    common::ReadRdlEntrySlot(in, entry);
    // Tested before the slot is judged, so a file that breaks off is reported as damaged and not
    // as holding a bad pointer.
    if (!in.ok()) {
      message = DamagedResidueFile(in.name(), in);
      return false;
    }
    if (entry.slot > kRdlIndexes) {
      message = {"There is an RDL pointer in this residue file (" + numtext::LeadingBlankText(entry.slot) +
                     ") that is higher than the maximum number of RDL pointers allowed (" +
                     numtext::LeadingBlankText(kRdlIndexes) + "). Can't use this file until this is fixed.",
                 ui::vbCritical, kRdlTitle};
      return false;
    }
    if (entry.slot == 0) {
      message = {"There is an RDL pointer in this residue file with a zero value. Can't use this file until this is "
                 "fixed.",
                 ui::vbCritical, kRdlTitle};
      return false;
    }
    if (entry.slot < 0) {
      message = {"There is an RDL pointer in this residue file with a negative value (" +
                     numtext::ShortText(entry.slot) + "). Can't use this file until this is fixed.",
                 ui::vbCritical, kRdlTitle};
      return false;
    }
    // From here the slot is within 1..500 and can index the table. A slot listed twice keeps the
    // type and parameters of its later entry.
    const size_t i = static_cast<size_t>(entry.slot);
    state.g_MaxRDL = std::max(state.g_MaxRDL, entry.slot);
    state.g_RDLDistType[i] = entry.type;
    // A failure in this part is noticed by the test at the next entry or, after the last entry, by
    // the caller's own check.
    common::ReadRdlEntryRest(in, entry);
    for (int k = 1; k <= 3; ++k) state.g_RDLParams(entry.slot, k) = entry.param[static_cast<size_t>(k)];
    if (entry.type == 6) state.g_RDLFileNames[i] = entry.fileName;
    if (entry.hasComment) state.g_RDLComments[i] = entry.comment;
  }
  return true;
}

InputMessage UnopenedResidueFile(const std::string& path, const files::Status& opened) {
  // A file that is not there is missing, not damaged.
  const char* what = opened.kind() == files::ErrorKind::kNotFound ? " cannot be found" : " cannot be read";
  return {"The residue file " + path + what + ". Can't continue.", ui::vbInformation, "Reading Residue File"};
}

std::optional<InputMessage> OutOfBoundsResidueFile(const std::string& path, const files::ItemReader& in) {
  const std::string fault = common::ResidueFileBoundsFault(in, common::NoelLine::kAlways);
  if (fault.empty()) return std::nullopt;
  return Refusal("The residue file " + path + " cannot be used here: " + fault + ". Can't continue.",
                 "Reading Residue File");
}

// Needs the reader that failed, not a copy left at the start, because its line number goes into
// the message.
InputMessage DamagedResidueFile(const std::string& path, const files::ItemReader& in) {
  return {"The residue file " + path + " does not follow the residue file layout (line" +
              numtext::LeadingBlankText(in.LineNumber()) + ") and cannot be used here. Can't continue.",
          ui::vbInformation, "Reading Residue File"};
}

EngineOutcome ReadDietaryResidueFile(const SupportSettings& support, const LookupTables& lookup,
                                     const std::string& residueFile, const std::string& residueFileLabel,
                                     DietaryResidueState& state, DietaryResidueTables& tables, int16_t keepTexts,
                                     int16_t& rowCount) {
  FullReader reader(support, lookup, residueFile, residueFileLabel, state, tables, keepTexts != 0);
  return RefusalOutcome(reader.Run(rowCount));
}

EngineOutcome ReadDietaryResidueFileRdlList(const std::string& residueFile, DietaryResidueState& state) {
  return RefusalOutcome(ReadRdlList(residueFile, state));
}

}  // namespace calendar
