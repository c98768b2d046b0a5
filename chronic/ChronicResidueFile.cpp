/*
 * Reads a residue file into the commodity and food-form tables that the chronic analyses work
 * from. Each public call makes a reader for one file, which checks the version token, takes the
 * header values, skips the lists it has no use for and then stores the rows. The steps must keep
 * the order of the file, as each one starts where the last stopped reading. A fault ends in
 * Damaged, which empties the tables, or in Refused, which only sets the status. The two tables are
 * linked: a commodity row holds the number of its first food-form row and how many follow.
 */
#include "chronic/ChronicResidueFile.h"

#include "common/ResidueFileBounds.h"
#include "common/ResidueFileLayout.h"
#include "common/ResidueVersion.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"

namespace chronic {

namespace {

// One element more than `last`, so that 1..last are valid indexes and 0 stays spare: 3 gives four
// elements. A negative size counts as 0, and assign wipes what an earlier file left.
template <typename T>
void Fresh(std::vector<T>& table, int last) {
  table.assign(static_cast<size_t>(last < 0 ? 0 : last) + 1, T{});
}

// Serves one read only: the outcome is moved out on return, so a second read needs a new reader.
class ChronicResidueReader {
 public:
  explicit ChronicResidueReader(ChronicData& data) : data_(data) {}

  ChronicResidueReadOutcome Read(files::ItemReader text) {
    // Found before the text is moved into the reader but reported only after the version check, so
    // a file with an unsuitable version gets the version message first.
    std::string bounds = common::ResidueFileBoundsFault(text);
    in_ = std::move(text);
    common::ResidueFileHeader header;
    common::ReadResidueFileStart(in_, header);
    if (!in_.ok()) return Damaged();
    // Nothing in the data has been changed up to here, which is why a refused token leaves the
    // earlier tables and header values in place.
    if (!Accepted(header.versionToken)) return Refused();
    if (!Usable(bounds)) return Damaged();
    const std::string& token = token_;

    ChronicRunOptions& run = data_.run;
    data_.residue.g_ChemicalName = header.chemicalName;
    run.g_ChronicRfD = header.rfdChronic;
    common::ReadResidueFileHeaderRest(in_, header);
    run.g_ChronicNoel = header.noelChronic;
    run.g_QStar = header.qStar;
    data_.residue.g_ResidueFileDate = header.date;

    int entries = 0;
    // Files with such a token hold a list of entries between the header and the comment. It has to
    // be read past, or the comment would be taken from the wrong lines; the ok() test ends the
    // loop early when the text runs out.
    if (common::IsMonteCarloToken(token)) {
      entries = in_.ReadInteger();
      for (int e = 0; e < entries && in_.ok(); ++e) common::SkipRdlEntryLines(in_);
    }
    const int pairs = common::ReadCommentAndMarker(in_, run.g_RunComment);
    if (!in_.ok() || entries < 0 || pairs < 0) return Damaged();
    // Has to come before ReadRows, whose store functions index the tables without growing them.
    SizeChronicResidueTables(data_);
    // Without list entries the rows are read as having no pointer pairs, whatever the marker says.
    if (!ReadRows(entries == 0 ? 0 : pairs)) return Damaged();
    if (data_.residue.g_NCommodityRows == 0) {
      Notice("Empty Residue File",
             "File " + data_.residue.g_ResidueFileName +
                 " has no foods or foodforms with residue values. No analysis can be performed.",
             ui::vbInformation);
      return Refused();
    }
    return std::move(outcome_);
  }

  ChronicResidueReadOutcome Unreadable(const files::Status& status) {
    Notice("Reading Residue File",
           "File " + data_.residue.g_ResidueFileName + " cannot be read (" + status.message() + ").",
           ui::vbExclamation);
    return Refused();
  }

 private:
  void Notice(const std::string& title, const std::string& text, int style) {
    outcome_.notices.push_back({title, text, style});
  }

  ChronicResidueReadOutcome Refused() {
    outcome_.status = 1;
    return std::move(outcome_);
  }

  // A file that does not follow the layout, or does not fit the tables,
  // leaves nothing behind.
  ChronicResidueReadOutcome Damaged() {
    // When reading itself failed, the reader's status names the cause; otherwise the text is sound
    // but a rule was broken, and problem_ holds which.
    const std::string where = in_.ok() ? problem_ : in_.status().message();
    SizeChronicResidueTables(data_);
    Notice("Reading Residue File",
           "File " + data_.residue.g_ResidueFileName + " is not a valid residue file (" + where +
               "). No analysis can be performed.",
           ui::vbExclamation);
    return Refused();
  }

  // The installation's rules for the token; a two-day file of another
  // data-base version is refused here, with its version named.
  bool Accepted(const std::string& found) {
    // The check's own notices are passed on first, whatever the verdict. Every verdict but
    // kAccepted refuses the file, also where no further message is added here.
    common::ResidueVersion version =
        common::CheckResidueVersion(data_.support.g_DataSetFlag, data_.support.g_DataBaseVersionId, found);
    for (const common::ResidueFileNotice& n : version.notices)
      Notice(n.title, n.text, n.exclamation ? ui::vbExclamation : ui::vbInformation);
    token_ = version.token;
    if (version.verdict == common::VersionVerdict::kOtherVersion || version.verdict == common::VersionVerdict::kOtherSurvey)
      Notice("Reading Residue File",
             "This residue file was saved with the set of RAC and Foodforms at version " + version.versionBase +
                 ". Please load this file into the PELQ residue file editor and resave it before you use it to "
                 "perform a dietary exposure assessment.  Review RAC/FF additions since that version. Can't use "
                 "this file until this is done." + version.otherSurvey,
             ui::vbInformation);
    return version.verdict == common::VersionVerdict::kAccepted;
  }

  // Returns false in each case, so a check can record its problem and leave in one statement.
  bool Fail(const std::string& problem) {
    problem_ = problem + " (line " + std::to_string(in_.LineNumber()) + ")";
    return false;
  }

  // A bound of the format broken; the fault names its line.
  bool Usable(const std::string& fault) {
    if (fault.empty()) return true;
    problem_ = fault;
    return false;
  }

  // The food forms of all commodities share one table, and `next` runs on from row to row.
  // Commodities with 2, 0 and 3 food forms get the first rows 1, 0 and 3, and `next` ends at 6.
  bool ReadRows(int pairs) {
    const int n = data_.support.g_NCommodities;
    int16_t rows = 0;
    int16_t next = 1;  // the next food-form row
    while (!in_.AtEnd()) {
      const double index = in_.ReadNumber();
      if (!in_.ok()) return false;
      if (index == 0) continue;  // an empty line
      // Tested as a double before it is narrowed to int16_t: 3.5 is caught because its whole part
      // is 3, and a huge number by the upper bound.
      if (index < 1 || index > n || index != numtext::Int(index)) return Fail("a commodity index outside 1..N");
      // Only the number of rows is limited; a commodity that occurs twice gets two rows.
      if (rows >= n) return Fail("more commodity rows than the installation has commodities");
      common::CommodityResidueRow row;
      common::ReadCommodityRowRest(in_, pairs, row);
      if (!in_.ok()) return false;
      if (row.nFoodforms < 0) return Fail("a negative food-form count, " + std::to_string(row.nFoodforms));
      // Checked before anything of the row is stored. With `next` at 5 and three food forms, rows
      // 5 to 7 are needed, so the installation must have at least 7.
      if (next + row.nFoodforms - 1 > data_.support.g_NFoodforms)
        return Fail("more food-form rows than the installation has food forms");
      ++rows;
      StoreRow(rows, static_cast<int16_t>(index), row, row.nFoodforms > 0 ? next : int16_t{0});
      for (int f = 0; f < row.nFoodforms; ++f, ++next) {
        common::FoodformResidueRow line;
        common::ReadFoodformRow(in_, pairs, line);
        if (!in_.ok()) return false;
        StoreFoodform(next, static_cast<int16_t>(index), line);
      }
    }
    // Set only once all rows are in; a failure on the way leaves the 0 set when the tables were
    // sized.
    data_.residue.g_NCommodityRows = rows;
    return true;
  }

  // The columns are parallel vectors, so all of them must be filled at the same index. A first
  // food-form row of 0 means that the commodity has none.
  void StoreRow(int16_t i, int16_t c, const common::CommodityResidueRow& row, int16_t first) {
    ChronicCommodityTable& t = data_.rows;
    t.g_RowCommodity[i] = c;
    t.g_RowCode[i] = common::NormalCommodityCode(row.code);
    t.g_RowName[i] = row.name;
    t.g_RowResidue[i] = row.residue;
    t.g_RowAdj1[i] = row.adj1;
    t.g_RowAdj2[i] = row.adj2;
    t.g_RowNFF[i] = row.nFoodforms;
    t.g_RowFirstFf[i] = first;
    t.g_RowComment[i] = row.comment;
  }

  // The master record of a food form is looked for among its commodity's
  // own food forms only; another commodity's record of that code is none
  // of its business.
  int16_t MasterRecord(int16_t c, int16_t code) const {
    const common::Catalogue& k = data_.catalogue;
    if (static_cast<size_t>(c) >= k.g_CommodityFirstFF.size()) return 0;
    const int first = k.g_CommodityFirstFF[c];
    // Three food forms from record 10 on means records 10, 11 and 12; the first match wins. Record
    // 0 is never a match, so 0 can stand for "not found".
    for (int r = first; r < first + k.g_CommodityNFFMaster[c]; ++r) {
      if (r >= 1 && static_cast<size_t>(r) < data_.g_FoodformMasterCode.size() && data_.g_FoodformMasterCode[r] == code)
        return static_cast<int16_t>(r);
    }
    return 0;
  }

  // A food form without a master record is kept all the same, with 0 as its record number.
  void StoreFoodform(int16_t j, int16_t c, const common::FoodformResidueRow& line) {
    ChronicFoodformTable& t = data_.foodforms;
    t.g_FfCode[j] = line.code;
    t.g_FfMasterRecord[j] = MasterRecord(c, line.code);
    t.g_FfResidue[j] = line.residue;
    t.g_FfAdj1[j] = line.adj1;
    t.g_FfAdj2[j] = line.adj2;
    t.g_FfComment[j] = line.comment;
  }

  ChronicData& data_;
  files::ItemReader in_;
  ChronicResidueReadOutcome outcome_;
  std::string token_;  // the version token as the rules take it
  std::string problem_;
};

}  // namespace

// The sizes come from the support settings, which must be loaded by then. The row count goes to 0
// along with the tables, so no old count can point at blank rows.
void SizeChronicResidueTables(ChronicData& data) {
  const int n = data.support.g_NCommodities, k = data.support.g_NFoodforms;
  ChronicCommodityTable& r = data.rows;
  Fresh(r.g_RowCommodity, n);
  Fresh(r.g_RowCode, n);
  Fresh(r.g_RowName, n);
  Fresh(r.g_RowResidue, n);
  Fresh(r.g_RowAdj1, n);
  Fresh(r.g_RowAdj2, n);
  Fresh(r.g_RowNFF, n);
  Fresh(r.g_RowFirstFf, n);
  Fresh(r.g_RowComment, n);
  ChronicFoodformTable& f = data.foodforms;
  Fresh(f.g_FfCode, k);
  Fresh(f.g_FfMasterRecord, k);
  Fresh(f.g_FfResidue, k);
  Fresh(f.g_FfAdj1, k);
  Fresh(f.g_FfAdj2, k);
  Fresh(f.g_FfComment, k);
  data.residue.g_NCommodityRows = 0;
}

ChronicResidueReadOutcome ReadChronicResidueFile(ChronicData& data) {
  files::ItemReader text;
  if (files::Status opened = text.Open(data.residue.g_ResidueFileName); !opened.ok()) {
    // Unreadable only composes the message, so the tables are emptied here.
    SizeChronicResidueTables(data);
    return ChronicResidueReader(data).Unreadable(opened);
  }
  return ChronicResidueReader(data).Read(std::move(text));
}

ChronicResidueReadOutcome ReadChronicResidueText(ChronicData& data, files::ItemReader text) {
  return ChronicResidueReader(data).Read(std::move(text));
}

}  // namespace chronic
