/*
 * Reads a residue file in one forward pass into the caller's AcuteResidueData: header and version,
 * distribution list, comment and marker, then commodity rows, each followed by its foodform rows.
 * The order is fixed, because the version token decides whether a list is read, and the list and
 * the marker decide how many pointer pairs a row holds. Each step returns false once it has
 * refused the file, and Read turns that into an outcome with failure set to 1. The tables are
 * filled along the way, so after a refusal they may be partly filled and callers must look at
 * failure first.
 */
#include "acute/inputs/AcuteResidueFile.h"

#include <algorithm>
#include <utility>

#include "common/ResidueFileBounds.h"
#include "common/WaterCommodities.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

using common::kPointerPairs;
using common::kRdlSlots;
using common::ResidueFileNotice;

ResidueFileNotice Info(std::string title, std::string text) { return {std::move(title), std::move(text), false}; }

// A number in a message, after a blank.
std::string Num(int value) { return " " + std::to_string(value); }

// `otherSurvey`: the sentence on a file of another survey, or empty.
ResidueFileNotice OtherVersionNotice(const std::string& version, const std::string& otherSurvey) {
  return Info("Reading Residue File",
              "This residue file was saved with the set of RAC and Foodforms at version " + version +
                  ". Please load this file into the PELQ residue file editor and resave it before you use it to "
                  "perform a dietary exposure assessment.  Review RAC/FF additions since that version. Can't use "
                  "this file until this is done." + otherSurvey);
}

ResidueFileNotice PointerTooHighNotice(int16_t index) {
  return Info("PELQ Residue file error",
              "There is is an RDL pointer in this residue file (" + numtext::LeadingBlankText(index) +
                  ") that is higher than the g_c_Maximum number of RDL pointers allowed (500). Can't use this file "
                  "until this is fixed.");
}

const ResidueFileNotice kPointerZeroNotice{
    "PELQ Residue file error",
    "There is is an RDL pointer in this residue file with a zero value. Can't use this file until this is fixed.",
    false};

const ResidueFileNotice kWaterNotice{
    "Reading Residue File",
    "You cannot include both Direct Water All Sources and Direct Water Tap or Bottled in the same analysis "
    "because you will be double counting part or all of the water intake. Can't use this residue file.",
    false};

// What the reader makes of a text that does not follow the layout.
std::string ReadFault(const files::ItemReader& in) {
  const std::string line = " at line " + std::to_string(in.LineNumber());
  switch (in.status().kind()) {
    case files::ErrorKind::kPastEnd:
      return "it ends inside its header, an entry or a row";
    case files::ErrorKind::kNotANumber:
      return "it holds text where a number is due" + line;
    case files::ErrorKind::kOutOfRange:
      return "it holds a number too large for its field" + line;
    case files::ErrorKind::kUnterminatedQuote:
      return "a quoted text" + line + " is never closed";
    default:
      return "it cannot be read";
  }
}

// Reads one residue file into the tables; every refusal leaves its message
// as the outcome's last notice.
class Reader {
 public:
  Reader(const common::SupportFileSettings& support, const std::string& name, AcuteResidueData& data)
      : support_(support), name_(name), data_(data), t_(data.tables) {}

  AcuteResidueReadOutcome Read(files::ItemReader text) {
    // The bounds fault is found first but held back until the header has been read, so that a file
    // of another version is refused with the advice to resave it and not as a malformed one.
    std::string bounds = common::ResidueFileBoundsFault(text, common::NoelLine::kAlways);
    in_ = std::move(text);
    if (!ReadHeader()) return Refused();
    if (!bounds.empty()) return Malformed(bounds);
    if (!ReadDistributionList() || !ReadCommentAndMarker()) return Refused();
    SizeRowTables();
    while (!in_.AtEnd())
      if (!ReadRow()) return Refused();
    // The loop tests only for the end of the text, so the reader's status is looked at once more
    // before the rows are accepted.
    if (!in_.ok()) return Malformed(ReadFault(in_));
    t_.g_NCommodityRows = rows_;
    // Must wait until the rows are read: PairsPerRow takes the column count from this field, and
    // clearing it earlier would leave the pairs in the text to be taken for the items after them.
    if (token_ == "NEWMC" || token_ == "NEWMCN") t_.g_NPointerColumns = 0;
    // Rows with commodity index 0 are not counted, so a file holding nothing else is also refused
    // as empty.
    if (rows_ == 0) {
      return Refuse(Info("Empty Residue File", "File " + name_ +
                                                   " has no foods or foodforms with residue values. No analysis can "
                                                   "be performed."));
    }
    // An accepted file can still carry notices, those that the version check gave.
    return std::move(outcome_);
  }

 private:
  AcuteResidueReadOutcome Refused() {
    outcome_.failure = 1;
    return std::move(outcome_);
  }
  AcuteResidueReadOutcome Refuse(ResidueFileNotice notice) {
    outcome_.notices.push_back(std::move(notice));
    return Refused();
  }
  AcuteResidueReadOutcome Malformed(const std::string& reason) {
    Fail(reason);
    return Refused();
  }
  // Records the refusal of a file that does not follow the layout.
  bool Fail(const std::string& reason) {
    outcome_.notices.push_back(
        Info("Reading Residue File",
             "File " + name_ + " is not a valid residue file: " + reason + ". Can't use this residue file."));
    return false;
  }
  bool Fail(ResidueFileNotice notice) {
    outcome_.notices.push_back(std::move(notice));
    return false;
  }
  // Tested after a group of reads and before their values are used. A failure adds a notice at
  // each call, so callers return at once; going on to another ReadOk would report the same fault
  // twice.
  bool ReadOk() { return in_.ok() || Fail(ReadFault(in_)); }

  bool ReadHeader() {
    // Starts true and is cleared by the first thing that contradicts it: a list entry of a type
    // other than 6, a commodity row in a file without a list, or a row whose pointers are all zero
    // where one is needed.
    t_.g_AllRdlsFromRdfs = true;
    common::ResidueFileHeader header;
    common::ReadResidueFileStart(in_, header);
    t_.g_ChemicalName = header.chemicalName;
    if (!ReadOk()) return false;
    // The version is judged on the start of the header alone; the remaining header items are read
    // only once it is accepted.
    common::ResidueVersion version =
        common::CheckResidueVersion(support_.g_DataSetFlag, support_.g_DataBaseVersionId, header.versionToken);
    for (ResidueFileNotice& notice : version.notices) outcome_.notices.push_back(std::move(notice));
    token_ = version.token;
    if (version.verdict == common::VersionVerdict::kOtherVersion || version.verdict == common::VersionVerdict::kOtherSurvey)
      return Fail(OtherVersionNotice(version.versionBase, version.otherSurvey));
    // No notice is added here: the ones copied from the version check are all that explains this
    // refusal.
    if (version.verdict != common::VersionVerdict::kAccepted) return false;
    common::ReadResidueFileHeaderRest(in_, header, common::NoelLine::kAlways);
    t_.g_ARfD = header.rfdAcute;
    t_.g_AcuteNoel = header.noelAcute;
    t_.g_ResidueFileDate = header.date;
    return ReadOk();
  }

  bool ReadDistributionList() {
    t_.g_McListCount = 0;
    t_.g_NRdlEntries = 0;
    // Without a list the entry count stays 0, which makes PairsPerRow return 0 and leaves the
    // rows' pointers at their initial values.
    if (!common::IsMonteCarloToken(token_)) return true;
    const int16_t count = common::ReadRdlCount(in_);
    if (!ReadOk()) return false;
    if (count < 0) return Fail("its residue distribution list has a negative number of entries");
    t_.g_NRdlEntries = count;
    if (count == 0) return true;
    AcuteRdlTable& rdl = data_.rdl;
    // One element more than the slots, since slots count from 1 and element 0 stays unused.
    const size_t slots = kRdlSlots + 1;
    rdl.g_RdlType.assign(slots, 0);
    rdl.g_RdlParam.assign(slots, {0, 0, 0, 0});
    rdl.g_RdlRdfName.assign(slots, "");
    rdl.g_RdlComment.assign(slots, "");
    t_.g_HighestRDL = 0;
    for (int e = 0; e < count; ++e)
      if (!ReadEntry(rdl)) return false;
    return true;
  }

  bool ReadEntry(AcuteRdlTable& rdl) {
    common::RdlEntry entry;
    common::ReadRdlEntrySlot(in_, entry);
    if (!ReadOk()) return false;
    // The slot comes from the file and becomes an index into the tables, so it must be shown to
    // lie in 1 to kRdlSlots before anything is stored.
    if (entry.slot > kRdlSlots) return Fail(PointerTooHighNotice(entry.slot));
    if (entry.slot == 0) return Fail(kPointerZeroNotice);
    if (entry.slot < 0) return Fail("the RDL index" + Num(entry.slot) + " is below 0");
    // Any other type would leave its parameters unread and the rest of the
    // file out of step.
    if (entry.type != -1 && (entry.type < 1 || entry.type > 7)) {
      return Fail("RDL entry" + Num(entry.slot) + " has the type" +
                  Num(entry.type) + ", which is no residue distribution type");
    }
    // Entries name their own slots, which may leave gaps: two entries in slots 3 and 7 give
    // g_NRdlEntries 2 but g_HighestRDL 7. Loops over the table need the latter.
    if (entry.slot > t_.g_HighestRDL) t_.g_HighestRDL = entry.slot;
    common::ReadRdlEntryRest(in_, entry);
    if (!ReadOk()) return false;
    const size_t slot = static_cast<size_t>(entry.slot);
    rdl.g_RdlType[slot] = entry.type;
    rdl.g_RdlParam[slot] = entry.param;
    if (entry.type == 6) {
      rdl.g_RdlRdfName[slot] = entry.fileName;
    } else {
      t_.g_AllRdlsFromRdfs = false;
    }
    rdl.g_RdlComment[slot] = entry.hasComment ? entry.comment : std::string();
    return true;
  }

  bool ReadCommentAndMarker() {
    const int16_t pairs = common::ReadCommentAndMarker(in_, t_.g_ResidueComment);
    if (!ReadOk()) return false;
    // The number is used as a count of pairs to read for each row, so a negative one cannot be
    // followed.
    if (pairs < 0) return Fail("its number of pointer pairs per row is below 0");
    t_.g_NPointerColumns = pairs;
    return true;
  }

  void SizeRowTables() {
    // Row numbers and commodity indices both run from 1 to g_NCommodities, so one size fits all
    // commodity tables: 3 commodities give 4 elements. A negative count is taken as 0. The limits
    // in ReadRow and ReadFoodform match these sizes and must change with them.
    const size_t n = static_cast<size_t>(std::max<int16_t>(support_.g_NCommodities, 0)) + 1;
    const size_t k = static_cast<size_t>(std::max<int16_t>(support_.g_NFoodforms, 0)) + 1;
    AcuteCommodityTable& r = data_.rows;
    r.g_RowCommodity.assign(n, 0);
    for (auto* texts : {&r.g_RowCode, &r.g_RowCropGroup, &r.g_RowName, &r.g_RowComment, &r.g_CommodityNameByIndex})
      texts->assign(n, "");
    for (auto* values : {&r.g_RowResidue, &r.g_RowAdj1, &r.g_RowAdj2, &r.g_RowNFF}) values->assign(n, 0.0f);
    r.g_RowRdlPointer.assign(n, PointerArray{});
    r.g_RowRdlRatio.assign(n, RatioArray{});
    AcuteFoodformTable& f = data_.foodforms;
    f.g_FfCode.assign(k, 0);
    for (auto* texts : {&f.g_FfDescription, &f.g_FfComment}) texts->assign(k, "");
    for (auto* values : {&f.g_FfResidue, &f.g_FfAdj1, &f.g_FfAdj2}) values->assign(k, 0.0f);
    f.g_FfRdlPointer.assign(k, PointerArray{});
    f.g_FfRdlRatio.assign(k, RatioArray{});
  }

  // Pairs are read only in files with a distribution list.
  int PairsPerRow() const { return t_.g_NRdlEntries != 0 ? t_.g_NPointerColumns : 0; }

  static bool AllPointersZero(const PointerArray& pointers) {
    for (int k = 1; k <= kPointerPairs; ++k)
      if (pointers[static_cast<size_t>(k)] != 0) return false;
    return true;
  }

  // Both kinds of direct water in one file would count the same water
  // twice.
  bool CheckWater(int16_t c) {
    if (c == common::kDirectWater) allSourcesWater_ = true;
    if (c >= common::kFirstDirectWaterSource && c <= common::kLastDirectWaterSource) sourceWater_ = true;
    return !(allSourcesWater_ && sourceWater_) || Fail(kWaterNotice);
  }

  bool ReadRow() {
    const int16_t c = in_.ReadInteger();
    if (!ReadOk()) return false;
    // A zero index stands alone: nothing more is read for it, and the next item is taken as the
    // start of a new row.
    if (c == 0) return true;
    if (c < 0 || c > support_.g_NCommodities) {
      return Fail("the commodity index" + Num(c) + " at line " +
                  std::to_string(in_.LineNumber()) + " is outside the commodity list (1 to" +
                  Num(support_.g_NCommodities) + ")");
    }
    // The range check on the index does not limit the number of rows, because a commodity may come
    // up again. With 3 commodities, index 2 given four times passes that check each time, and the
    // fourth row is stopped here before it would be stored past the end of the tables.
    if (rows_ >= support_.g_NCommodities) {
      return Fail("it holds more commodity rows than the" + Num(support_.g_NCommodities) +
                  " commodities of the installation");
    }
    const size_t j = static_cast<size_t>(++rows_);
    AcuteCommodityTable& r = data_.rows;
    r.g_RowCommodity[j] = c;
    if (!CheckWater(c)) return false;
    common::CommodityResidueRow row;
    common::ReadCommodityRowRest(in_, PairsPerRow(), row);
    if (!ReadOk()) return false;
    if (row.nFoodforms < 0)
      return Fail("commodity row" + Num(rows_) + " has a negative number of foodform rows");
    r.g_RowCode[j] = row.code;
    r.g_RowCropGroup[j] = row.cropGroup;
    r.g_RowResidue[j] = row.residue;
    r.g_RowAdj1[j] = row.adj1;
    r.g_RowAdj2[j] = row.adj2;
    r.g_RowNFF[j] = row.nFoodforms;
    r.g_RowName[j] = row.name;
    r.g_RowComment[j] = row.comment;
    if (t_.g_NRdlEntries != 0) {
      r.g_RowRdlPointer[j] = row.pointers;
      r.g_RowRdlRatio[j] = row.ratios;
      // Zero pointers count against the flag only when the row has no foodforms; otherwise the
      // foodform rows carry the pointers and ReadFoodform judges them.
      if (row.nFoodforms == 0 && AllPointersZero(row.pointers)) t_.g_AllRdlsFromRdfs = false;
    } else {
      t_.g_AllRdlsFromRdfs = false;
    }
    // Indexed by commodity, not by row; if a commodity comes up twice, the later name stands.
    r.g_CommodityNameByIndex[static_cast<size_t>(c)] = row.name;
    for (int16_t f = 0; f < row.nFoodforms; ++f)
      if (!ReadFoodform()) return false;
    return true;
  }

  // Foodform rows of all commodities go into one running table without a link back. A commodity's
  // share is found by adding up g_RowNFF over the rows before it: if the first two rows have 2 and
  // 3 foodforms, the second row's are elements 3 to 5.
  bool ReadFoodform() {
    if (foodformRows_ >= support_.g_NFoodforms) {
      return Fail("it holds more foodform rows than the" + Num(support_.g_NFoodforms) +
                  " foodforms of the installation");
    }
    common::FoodformResidueRow row;
    common::ReadFoodformRow(in_, PairsPerRow(), row);
    if (!ReadOk()) return false;
    const size_t i = static_cast<size_t>(++foodformRows_);
    AcuteFoodformTable& f = data_.foodforms;
    f.g_FfCode[i] = row.code;
    f.g_FfDescription[i] = row.description;
    f.g_FfResidue[i] = row.residue;
    f.g_FfAdj1[i] = row.adj1;
    f.g_FfAdj2[i] = row.adj2;
    f.g_FfComment[i] = row.comment;
    if (t_.g_NRdlEntries != 0) {
      f.g_FfRdlPointer[i] = row.pointers;
      f.g_FfRdlRatio[i] = row.ratios;
      if (AllPointersZero(row.pointers)) t_.g_AllRdlsFromRdfs = false;
    }
    return true;
  }

  // Held by reference, as are the name and the tables, so the caller's objects must outlive the
  // Reader.
  const common::SupportFileSettings& support_;
  const std::string& name_;
  AcuteResidueData& data_;
  AcuteResidueTables& t_;
  files::ItemReader in_;
  AcuteResidueReadOutcome outcome_;
  std::string token_;
  int16_t rows_ = 0;
  // Not reset between commodities; it is the last element filled in the foodform tables.
  int16_t foodformRows_ = 0;
  bool allSourcesWater_ = false;
  bool sourceWater_ = false;
};

}  // namespace

AcuteResidueReadOutcome ReadAcuteResidueText(const common::SupportFileSettings& support, const std::string& g_ResFl,
                                             files::ItemReader text, AcuteResidueData& data) {
  // A new Reader for each text starts the counters and water flags afresh.
  return Reader(support, g_ResFl, data).Read(std::move(text));
}

AcuteResidueReadOutcome ReadAcuteResidue(const common::SupportFileSettings& support, const std::string& g_ResFl,
                                         AcuteResidueData& data) {
  files::ItemReader text;
  // A file that cannot be opened reads as an empty text: the reader then
  // refuses it as one that ends inside its header.
  text.Open(g_ResFl);
  return ReadAcuteResidueText(support, g_ResFl, std::move(text), data);
}

}  // namespace acute
