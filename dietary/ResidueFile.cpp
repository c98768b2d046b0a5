/*
 * Reads a residue file into the data set and writes the data set back in the same layout.
 * ResidueReader takes the items in file order: the header with its version token, the distribution
 * list if the token announces one, the comment with the pair count, then commodity rows each
 * followed by its food-form rows. ComposeResidueFile works the other way, after PrepareCounts has
 * settled the counts on which the layout depends. The row formats themselves come from the shared
 * layout functions, so both directions have to pass the same number of pairs per row. Reading and
 * composing both change the data set as they go.
 */
#include "dietary/ResidueFile.h"

#include <optional>

#include "common/DataSet.h"
#include "common/ResidueFileBounds.h"
#include "common/ResidueFileLayout.h"
#include "common/ResidueVersion.h"
#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

const char* const kCrLf = "\r\n";

ResidueFileNotice EarlierSetNotice(const std::string& base) {
  return {"Reading Residue File",
          "This residue file was saved with an earlier set of RAC and Foodforms (at version " + base +
              ") . Please resave this file before you use it to perform a dietary exposure "
              "assessment.  Review RAC/FF additions since version " +
              base,
          false};
}

// Reads the items of one file; any content that does not follow the layout
// makes ok() false.
class ResidueReader {
 public:
  // Keeps references to its three arguments, which must outlive the reader. One reader serves one
  // read, as the outcome is moved out at the end.
  ResidueReader(const common::SupportFileSettings& support, const common::Catalogue& catalogue, ResidueDataSet& data)
      : support_(support), catalogue_(catalogue), data_(data) {}

  ResidueFileReadOutcome Read() {
    // A file that cannot be opened gives result 1 with neither a fault text nor a notice.
    if (!in_.Open(data_.g_ResidueFileName).ok()) return Refused();
    return ReadOpened();
  }

  ResidueFileReadOutcome Read(files::ItemReader text) {
    in_ = std::move(text);
    return ReadOpened();
  }

 private:
  // Values go straight into the data set, and a refusal does not take them back: the chemical
  // name, for example, is set before the token is looked at.
  ResidueFileReadOutcome ReadOpened() {
    data_.g_FileVersionBase.clear();
    // The fault found here is held back until the token is accepted, so a file of another data set
    // is refused for its version and not for its bounds.
    std::string bounds = common::ResidueFileBoundsFault(in_);
    common::ResidueFileHeader header;
    common::ReadResidueFileStart(in_, header);
    data_.g_ChemicalName = header.chemicalName;
    data_.g_RfDChronic = header.rfdChronic;
    std::string token = header.versionToken;
    // The order of the three tests matters: the token is judged only if the start could be read,
    // and the fault is reported only for an accepted token.
    if (!in_.ok() || !AcceptToken(token) || !Usable(std::move(bounds))) return Refused();
    common::ReadResidueFileHeaderRest(in_, header);
    data_.g_RfDAcute = header.rfdAcute;
    data_.g_NOELChronic = header.noelChronic;
    data_.g_NOELAcute = header.noelAcute;
    data_.g_QStar = header.qStar;
    data_.g_ResidueFileDate = header.date;
    data_.g_NRdlEntries = 0;
    // Uses the token as AcceptToken left it, which may differ from the one in the file.
    if (common::IsMonteCarloToken(token) && !ReadDistributionList()) return Refused();
    ReadCommentAndPairCount();
    data_.g_NIncludedCommodities = 0;
    while (ok_ && in_.ok() && !in_.AtEnd()) ReadCommodity();
    // ok_ covers content that reads well but breaks a rule, such as too many food forms; in_.ok()
    // covers the reading itself.
    if (!ok_ || !in_.ok()) return Refused();
    // A file that could not be read cannot be resaved either.
    if (resaveNotice_) outcome_.notices.push_back(std::move(*resaveNotice_));
    // The summary comes after the version and resave notices and counts only the commodities read
    // by this call.
    outcome_.notices.push_back(Summary());
    return std::move(outcome_);
  }

  ResidueFileReadOutcome Refused() {
    outcome_.result = 1;
    return std::move(outcome_);
  }

  // The version token decides whether the file belongs to this
  // installation's data set; a two-day file of another data-base version is
  // read, with a notice once it has been read.
  bool AcceptToken(std::string& token) {
    common::ResidueVersion version =
        common::CheckResidueVersion(support_.g_DataSetFlag, support_.g_DataBaseVersionId, token);
    // The notices of the version check reach the caller even when the file is then refused.
    for (ResidueFileNotice& notice : version.notices) outcome_.notices.push_back(std::move(notice));
    token = version.token;
    switch (version.verdict) {
      case common::VersionVerdict::kRefused:
        return false;
      case common::VersionVerdict::kAccepted:
        // For other data sets the base stays empty, as ReadOpened has cleared it.
        if (support_.g_DataSetFlag == 2) data_.g_FileVersionBase = support_.g_DataBaseVersionId;
        return true;
      case common::VersionVerdict::kOtherSurvey:
        outcome_.otherSurvey = version.otherSurvey;
        return false;
      case common::VersionVerdict::kOtherVersion:
        resaveNotice_ = EarlierSetNotice(version.versionBase);
        data_.g_FileVersionBase = version.versionBase;
        return true;
      case common::VersionVerdict::kUnknownDataSet:
        // A data set the version check does not know is no reason to refuse: the file is read,
        // with an empty version base.
        break;
    }
    return true;
  }

  bool ReadDistributionList() {
    const int16_t count = common::ReadRdlCount(in_);
    // An entry names its own slot, so the count limits how many entries follow, not which slots
    // they use. Two entries for one slot are accepted, and the later one replaces type and
    // parameters.
    if (!in_.ok() || count < 0 || count > kRdlSlots) return false;
    data_.g_NRdlEntries = count;
    common::RdlEntry entry;
    for (int e = 0; e < count; ++e) {
      common::ReadRdlEntry(in_, entry);
      if (!in_.ok() || entry.slot < 1 || entry.slot > kRdlSlots) return false;
      const size_t slot = static_cast<size_t>(entry.slot);
      data_.g_RdlType[slot] = entry.type;
      data_.g_RdlParam[slot] = entry.param;
      // `entry` is one variable reused for the whole list, so a file name or comment is copied
      // only where the entry at hand has its own.
      if (entry.type == 6) data_.g_RdlFileName[slot] = entry.fileName;
      if (entry.hasComment) data_.g_RdlComment[slot] = entry.comment;
    }
    return true;
  }

  void ReadCommentAndPairCount() {
    const int16_t pairs = common::ReadCommentAndMarker(in_, data_.g_ResidueComment);
    // A count out of range is still stored, but the cleared ok_ makes ReadOpened refuse the file
    // before any row is read.
    if (pairs < 0 || pairs > kPointerPairs) ok_ = false;
    data_.g_NPointerColumns = pairs;
    // The grid starts with as many pairs shown as the file uses.
    data_.g_NPointerColumnsShown = pairs;
  }

  // Rows carry pointer pairs only when the file has a distribution list.
  int PairsPerRow() const { return data_.g_NRdlEntries == 0 ? 0 : data_.g_NPointerColumns; }

  void ReadCommodity() {
    common::CommodityResidueRow row;
    const common::CommodityRowRead read = common::ReadCommodityRow(in_, support_.g_NCommodities, PairsPerRow(), row);
    if (read == common::CommodityRowRead::kNoIndex) return;  // an empty line
    if (read == common::CommodityRowRead::kRefused) {
      ok_ = false;
      return;
    }
    const int c = row.index;
    const int16_t nff = row.nFoodforms;
    // Without pairs in the file the commodity keeps the pointers and ratios it had before the
    // read.
    if (PairsPerRow() > 0) {
      data_.g_CommodityRdlPointer[c] = row.pointers;
      data_.g_CommodityRdlRatio[c] = row.ratios;
    }

    // These positions hold commodities that the analyses no longer take:
    // their food-form lines are passed over whole.
    if (c == 531 || c == 534 || c == 535) {
      // The lines have to be consumed, or the next commodity read would start on a food-form line.
      // These commodities are not counted as included.
      for (int line = 0; line < nff; ++line) in_.ReadLine();
      data_.g_CommodityResidue[c] = 0;
      data_.g_CommodityAdj1[c] = 0;
      data_.g_CommodityAdj2[c] = 0;
      data_.g_CommodityNFF[c] = 0;
      data_.g_CommodityComment[c].clear();
      return;
    }
    data_.g_CommodityResidue[c] = row.residue;
    data_.g_CommodityAdj1[c] = row.adj1;
    data_.g_CommodityAdj2[c] = row.adj2;
    data_.g_CommodityNFF[c] = nff;
    data_.g_CommodityComment[c] = row.comment;
    ++data_.g_NIncludedCommodities;
    // The master list sets the limit: four food-form lines for a commodity that has three refuse
    // the whole file.
    if (nff > catalogue_.g_CommodityNFFMaster[c]) {
      ok_ = false;
      return;
    }
    // Takes the first food-form residue above 0. A commodity with residue 0 and food forms of 0,
    // 0.5 and 0.2 gets 0.5; left at 0, ComposeResidueFile would drop it together with its food
    // forms.
    float fallback = 0;
    for (int line = 0; line < nff && ok_ && in_.ok(); ++line) {
      const float residue = ReadFoodform(c);
      if (fallback == 0 && residue > 0) fallback = residue;
    }
    if (data_.g_CommodityResidue[c] == 0) data_.g_CommodityResidue[c] = fallback;
  }

  // Reads one food-form line into the matching food form of commodity c (a
  // code that is not one of its food forms is read and discarded); returns
  // the residue stored, 0 for a discarded line.
  float ReadFoodform(int c) {
    common::FoodformResidueRow row;
    common::ReadFoodformRow(in_, PairsPerRow(), row);
    if (!in_.ok()) {
      ok_ = false;
      return 0;
    }
    // The match is by code among the commodity's own food forms, so the lines may come in any
    // order. It needs g_FoodformCode filled beforehand, which InitResidueArrays does; without the
    // codes the lines would find no match. If a code comes twice, the later line replaces the
    // earlier.
    const int first = catalogue_.g_CommodityFirstFF[c];
    for (int i = 0; i < catalogue_.g_CommodityNFFMaster[c]; ++i) {
      const int f = first + i;
      if (data_.g_FoodformCode[f] != row.code) continue;
      data_.g_FoodformResidue[f] = row.residue;
      data_.g_FoodformRdlPointer[f] = row.pointers;
      data_.g_FoodformRdlRatio[f] = row.ratios;
      data_.g_FoodformAdj1[f] = row.adj1;
      data_.g_FoodformAdj2[f] = row.adj2;
      data_.g_FoodformComment[f] = std::move(row.comment);
      return row.residue;
    }
    return 0;
  }

  // A file that breaks a bound of its format is refused, its fault kept for
  // the caller's message.
  bool Usable(std::string fault) {
    if (fault.empty()) return true;
    outcome_.fault = std::move(fault);
    return false;
  }

  ResidueFileNotice Summary() const {
    std::string text = "File name: " + data_.g_ResidueFileName + kCrLf + "Chemical: " +
                       data_.g_ChemicalName + kCrLf + "Date: " + data_.g_ResidueFileDate + kCrLf;
    if (data_.g_NIncludedCommodities != 0) {
      text += "Total number of commodities =" + numtext::LeadingBlankText(data_.g_NIncludedCommodities);
    } else {
      text += "This file has no commodities. It cannot be viewed in the 'View Included only' mode.";
    }
    return {"Current Residue file:", text, false};
  }

  const common::SupportFileSettings& support_;
  const common::Catalogue& catalogue_;
  ResidueDataSet& data_;
  files::ItemReader in_;
  ResidueFileReadOutcome outcome_;
  std::optional<ResidueFileNotice> resaveNotice_;  ///< shown only when the file is read
  bool ok_ = true;
};

// Turns 5" into 5', so the length stays the same. ComposeResidueFile also puts the changed text
// back into the data set.
std::string WithApostrophes(std::string text) {
  for (char& ch : text)
    if (ch == '"') ch = '\'';
  return text;
}

// Any value other than 0 counts, a negative one included.
bool HasFoodformResidue(const common::Catalogue& catalogue, const ResidueDataSet& data, int c) {
  const int first = catalogue.g_CommodityFirstFF[c];
  for (int i = 0; i < catalogue.g_CommodityNFFMaster[c]; ++i)
    if (data.g_FoodformResidue[first + i] != 0) return true;
  return false;
}

// The counts that the file's layout depends on: the list entries, which
// commodities carry their food forms, and the pointer pairs in use.
void PrepareCounts(const common::SupportFileSettings& support, const common::Catalogue& catalogue, ResidueDataSet& data) {
  // Counted afresh from the types, because the count written ahead of the list must equal the
  // number of entries that follow.
  int16_t entries = 0;
  for (int i = 1; i <= kRdlSlots; ++i)
    if (data.g_RdlType[i] != 0) ++entries;
  data.g_NRdlEntries = entries;

  const int n = support.g_NCommodities;
  for (int c = 1; c <= n; ++c) {
    // Food forms are written all or not at all. If one of five has a residue and the commodity's
    // own is above 0, the count becomes 5; if the commodity's own is 0, it becomes 0 whatever its
    // food forms hold.
    const bool written = catalogue.g_CommodityNFFMaster[c] != 0 && data.g_CommodityResidue[c] > 0 &&
                         HasFoodformResidue(catalogue, data, c);
    data.g_CommodityNFF[c] = written ? catalogue.g_CommodityNFFMaster[c] : 0;
  }
  // Without a list the rows carry no pairs, and the pair count in the data set stays as it was.
  if (entries == 0) return;

  int16_t highest = 0;
  auto consider = [&highest](const PointerArray& pointers) {
    // Looks from the last pair down and stops at the highest found so far. Pointers 4, 0, 9, 0, 0
    // give 3: an empty pair in between is still written.
    for (int k = kPointerPairs; k > highest; --k)
      if (pointers[k] != 0) highest = static_cast<int16_t>(k);
  };
  for (int c = 1; c <= n; ++c) {
    // Rows without a residue do not widen the file. g_CommodityNFF must already be settled by the
    // loop above.
    if (data.g_CommodityResidue[c] <= 0 && data.g_CommodityNFF[c] <= 0) continue;
    consider(data.g_CommodityRdlPointer[c]);
    if (data.g_CommodityNFF[c] <= 0) continue;
    const int first = catalogue.g_CommodityFirstFF[c];
    for (int i = 0; i < catalogue.g_CommodityNFFMaster[c]; ++i) consider(data.g_FoodformRdlPointer[first + i]);
  }
  data.g_NPointerColumns = highest;
}

void WriteDistributionList(files::PrintWriter& out, const ResidueDataSet& data) {
  common::WriteRdlCount(out, data.g_NRdlEntries);
  for (int i = 1; i <= kRdlSlots; ++i) {
    // The same test as in PrepareCounts, so the entries written match the count. Slot numbers are
    // kept, and gaps between them stay gaps after a reload.
    if (data.g_RdlType[i] == 0) continue;
    common::RdlEntry entry;
    entry.slot = static_cast<int16_t>(i);
    entry.type = data.g_RdlType[i];
    entry.param = data.g_RdlParam[i];
    entry.fileName = data.g_RdlFileName[i];
    // An empty comment is written as none.
    entry.hasComment = !data.g_RdlComment[i].empty();
    entry.comment = data.g_RdlComment[i];
    common::WriteRdlEntry(out, entry);
  }
}

// Used both for the header and for the data set after a save, so the two dates agree to the
// character.
std::string SaveTimeText(const SaveTime& t) {
  return common::ResidueFileDate(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

// The tables must be sized and emptied first: whatever the file does not mention keeps its former
// value. A result of 1 means refused, with the data set possibly partly filled.
ResidueFileReadOutcome ReadResidueFile(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                                       ResidueDataSet& data) {
  return ResidueReader(support, catalogue, data).Read();
}

// Here the file name in the data set is not opened; it only appears in the summary.
ResidueFileReadOutcome ReadResidueText(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                                       ResidueDataSet& data, files::ItemReader text) {
  return ResidueReader(support, catalogue, data).Read(std::move(text));
}

// ComposeResidueFile writes the list under the same condition, a count other than 0. The two must
// stay in step, since the reader looks for a list only behind a Monte Carlo token.
std::string ResidueVersionToken(const common::SupportFileSettings& support, int16_t nRdlEntries) {
  return common::ResidueVersionToken(common::DataSetOf(support.g_DataSetFlag), support.g_DataBaseVersionId,
                                     nRdlEntries != 0);
}

// Not a pure conversion: it updates the counts and quotes in the data set and the commodity codes
// in the catalogue. PrepareCounts has to run first, because the token, the pair count and the rows
// are all taken from its results.
std::string ComposeResidueFile(const common::SupportFileSettings& support, common::Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now) {
  PrepareCounts(support, catalogue, data);
  files::PrintWriter out;
  data.g_ChemicalName = WithApostrophes(data.g_ChemicalName);
  common::ResidueFileHeader header;
  header.chemicalName = data.g_ChemicalName;
  header.rfdChronic = data.g_RfDChronic;
  header.versionToken = ResidueVersionToken(support, data.g_NRdlEntries);
  header.rfdAcute = data.g_RfDAcute;
  header.noelChronic = data.g_NOELChronic;
  header.noelAcute = data.g_NOELAcute;
  header.qStar = data.g_QStar;
  header.date = SaveTimeText(now);
  common::WriteResidueFileHeader(out, header);
  if (data.g_NRdlEntries != 0) WriteDistributionList(out, data);
  data.g_ResidueComment = WithApostrophes(data.g_ResidueComment);
  common::WriteCommentAndMarker(out, data.g_ResidueComment, data.g_NPointerColumns);

  // The same rule as PairsPerRow in the reader; if they differed, the items of a row would be read
  // out of step.
  const int pairs = data.g_NRdlEntries == 0 ? 0 : data.g_NPointerColumns;
  for (int c = 1; c <= support.g_NCommodities; ++c) {
    // A commodity with residue 0 is left out entirely, so its comment, factors and pairs do not
    // survive a save and reload.
    if (data.g_CommodityResidue[c] == 0) continue;
    data.g_CommodityComment[c] = WithApostrophes(data.g_CommodityComment[c]);
    // A 7-character CSFII code lost its leading zero in older master lists.
    const std::string code = common::NormalCommodityCode(catalogue.g_CommodityCode[c]);
    // The catalogue keeps the normalised code, so later users of the list see it too.
    catalogue.g_CommodityCode[c] = code;
    common::CommodityResidueRow row;
    row.index = static_cast<int16_t>(c);
    row.code = code;
    row.cropGroup = catalogue.g_CommodityCropGroup[c];
    row.residue = data.g_CommodityResidue[c];
    row.pointers = data.g_CommodityRdlPointer[c];
    row.ratios = data.g_CommodityRdlRatio[c];
    row.adj1 = data.g_CommodityAdj1[c];
    row.adj2 = data.g_CommodityAdj2[c];
    row.nFoodforms = data.g_CommodityNFF[c];
    row.name = catalogue.g_CommodityName[c];
    row.comment = data.g_CommodityComment[c];
    common::WriteCommodityRow(out, row, pairs);
    if (data.g_CommodityNFF[c] <= 0) continue;
    const int first = catalogue.g_CommodityFirstFF[c];
    // Writes every food form of the commodity, those with residue 0 included, because the row
    // above has announced the full number from the master list.
    for (int f = first; f < first + catalogue.g_CommodityNFFMaster[c]; ++f) {
      data.g_FoodformComment[f] = WithApostrophes(data.g_FoodformComment[f]);
      const std::string ffCode = numtext::ShortText(data.g_FoodformCode[f]);
      common::FoodformResidueRow line;
      line.code = data.g_FoodformCode[f];
      line.description = common::DescribeFoodForm(catalogue, ffCode);
      line.residue = data.g_FoodformResidue[f];
      line.pointers = data.g_FoodformRdlPointer[f];
      line.ratios = data.g_FoodformRdlRatio[f];
      line.adj1 = data.g_FoodformAdj1[f];
      line.adj2 = data.g_FoodformAdj2[f];
      line.comment = data.g_FoodformComment[f];
      common::WriteFoodformRow(out, line, pairs);
    }
  }
  return out.text();
}

// The text is composed before anything is committed, so the changes ComposeResidueFile makes to
// the data set and the catalogue remain even if the write fails.
files::Status WriteResidueFile(const common::SupportFileSettings& support, common::Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now) {
  files::PrintWriter out;
  out.Open(data.g_ResidueFileName);
  out.Text(ComposeResidueFile(support, catalogue, data, now));
  // Only the status of the commit is returned; it stands for the whole write, and the date in the
  // data set changes only if it is good.
  files::Status written = out.Commit();
  // The data set holds what the file now holds, its date included (the
  // listing prints that date).
  if (written.ok()) data.g_ResidueFileDate = SaveTimeText(now);
  return written;
}

}  // namespace dietary
