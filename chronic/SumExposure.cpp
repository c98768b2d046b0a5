/*
 * Sums the exposure of the open residue file's rows into one total per consumption column.
 * SumExposure zeroes the totals, opens both mean files and gives the rows to Summation in turn; a
 * row reads its commodity record or those of its food forms, checks their codes against the
 * residue tables and adds to the totals through AddColumns and ItemExposure. The first failure
 * sets the status and the message and ends the summation, so the totals then hold only what was
 * added before it.
 */
#include "chronic/SumExposure.h"

#include "common/MasterLists.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace chronic {

namespace {

constexpr const char* kCallSupplier = ". Please call the supplier of this program.";

// Reads one record; a file that ends before it stops the summation.
bool ReadRecord(MeanConsumptionFile& file, int64_t number, MeanConsumptionRecord& record, int16_t& status,
                MeanFileError& error) {
  if (files::Status read = file.Read(number, record); !read.ok()) {
    error.text = "MEAN FILE ERROR: " + read.message() + kCallSupplier;
    status = 1;
    return false;
  }
  return true;
}

// Returns false in every case, so that a caller can set the error and stop in one return
// statement; Mismatch works the same way.
bool Damaged(const MeanConsumptionFile& file, int64_t number, int16_t& status, MeanFileError& error) {
  error.text = "MEAN FILE ERROR: " + file.name() + " is damaged: record " + std::to_string(number) +
               " holds a commodity code that is neither blank nor digits" + kCallSupplier;
  status = 1;
  return false;
}

// A file holds exactly the records the support file counts: one that is
// longer, shorter or empty is not the installation's.
files::Status OpenCounted(MeanConsumptionFile& file, const std::string& name, int16_t flag, int64_t records,
                          const char* kind) {
  if (files::Status opened = file.Open(name, flag); !opened.ok()) return opened;
  // With 100 commodities in the 144-byte layout the file must hold 14400 bytes; a size that can't
  // be had counts as 0.
  const int64_t expected = records * static_cast<int64_t>(MeanConsumptionLayoutOf(flag).recordLength);
  const int64_t size = static_cast<int64_t>(files::FileSize(name).value_or(0));
  if (size == expected) return files::Status::Ok();
  return files::Status::Error(files::ErrorKind::kShortRecord,
                              name + " is damaged: it holds " + std::to_string(size) + " bytes, not the " +
                                  std::to_string(expected) + " bytes of the " + std::to_string(records) + " " + kind +
                                  " records that the support file counts");
}

bool Mismatch(const std::string& found, const std::string& expected, int16_t& status, MeanFileError& error) {
  error.text = "MEAN FILE ERROR: " + found + " <> " + expected + kCallSupplier;
  status = 1;
  return false;
}

// Totals are numbered from 1 and consumption from 0, so entry k goes to k + 1 and totals[0] stays
// untouched. Both lengths are tested, and the shorter one ends the loop.
void AddColumns(std::vector<float>& totals, const MeanConsumptionRecord& record, float residue, float adj1,
                float adj2, bool useAdj2, bool skipZeros) {
  for (size_t k = 0; k < record.consumption.size() && k + 1 < totals.size(); ++k) {
    const float c = record.consumption[k];
    if (skipZeros && c == 0) continue;
    totals[k + 1] += ItemExposure(c, residue, adj1, adj2, useAdj2);
  }
}

class Summation {
 public:
  Summation(ChronicData& data, MeanConsumptionFiles& files, int16_t& status, MeanFileError& error)
      : data_(data), files_(files), status_(status), error_(error) {}

  // False stops the whole summation; true goes on to the next row, even when this one added
  // nothing. A row's food forms stand together in their table: a first index of 5 and a count of 3
  // take 5, 6 and 7.
  bool Row(int i) {
    const ChronicCommodityTable& t = data_.rows;
    if (t.g_RowCommodity[i] == 0) return true;
    if (t.g_RowNFF[i] == 0) return CommodityRow(i);
    for (int j = t.g_RowFirstFf[i]; j < t.g_RowFirstFf[i] + t.g_RowNFF[i]; ++j) {
      bool rowGoesOn = true;
      if (!FoodformRow(i, j, rowGoesOn)) return false;
      if (!rowGoesOn) break;
    }
    return true;
  }

 private:
  bool CommodityRow(int i) {
    const ChronicCommodityTable& t = data_.rows;
    if (!ReadRecord(files_.commodities, t.g_RowCommodity[i], record_, status_, error_)) return false;
    // The kind is settled before the codes are compared, since a blank record could otherwise end
    // the run as a mismatch.
    const MeanCodeKind kind = KindOfMeanCode(record_.code);
    if (kind == MeanCodeKind::kDamaged) return Damaged(files_.commodities, t.g_RowCommodity[i], status_, error_);
    if (kind == MeanCodeKind::kBlank) return true;  // a blank record: no consumption
    const std::string code = common::NormalCommodityCode(record_.code);
    if (code != t.g_RowCode[i]) return Mismatch(code, t.g_RowCode[i], status_, error_);
    AddColumns(data_.g_ExposureByColumn, record_, t.g_RowResidue[i], t.g_RowAdj1[i], t.g_RowAdj2[i],
               data_.run.g_UseSecondAdjustment, false);
    return true;
  }

  // A blank record among a commodity's food forms ends that commodity.
  bool FoodformRow(int i, int j, bool& rowGoesOn) {
    const ChronicFoodformTable& f = data_.foodforms;
    // Without a master record this food form is passed over, and the row's next one is still read.
    if (f.g_FfMasterRecord[j] == 0) return true;
    if (!ReadRecord(files_.foodforms, f.g_FfMasterRecord[j], record_, status_, error_)) return false;
    const MeanCodeKind kind = KindOfMeanCode(record_.code);
    if (kind == MeanCodeKind::kDamaged) return Damaged(files_.foodforms, f.g_FfMasterRecord[j], status_, error_);
    if (kind == MeanCodeKind::kBlank) {
      rowGoesOn = false;
      return true;
    }
    const std::string code = common::NormalCommodityCode(record_.code);
    const std::string& rowCode = data_.rows.g_RowCode[i];
    if (code != rowCode) return Mismatch(code, rowCode, status_, error_);
    // Food forms of one commodity share its code, so the food-form code must match as well.
    if (record_.foodformCode != f.g_FfCode[j])
      return Mismatch(numtext::ShortText(record_.foodformCode), numtext::ShortText(f.g_FfCode[j]), status_, error_);
    AddColumns(data_.g_ExposureByColumn, record_, f.g_FfResidue[j], f.g_FfAdj1[j], f.g_FfAdj2[j],
               data_.run.g_UseSecondAdjustment, true);
    return true;
  }

  ChronicData& data_;
  MeanConsumptionFiles& files_;
  int16_t& status_;
  MeanFileError& error_;
  MeanConsumptionRecord record_;
};

}  // namespace

float ItemExposure(float consumption, float residue, float adj1, float adj2, bool useAdj2) {
  // A ppm is 1 mg per kg of food, and the 1000 turns grams of food into kilograms: 2 g/kg at 0.5
  // ppm with factor 1 gives 0.001 mg/kg, and a second factor of 0.5 then makes it 0.0005.
  float e = static_cast<float>(static_cast<double>(consumption) * residue * adj1 / 1000.0);
  if (useAdj2) e = e * adj2;
  return e;
}

files::Status MeanConsumptionFiles::Open(const ChronicData& data) {
  const common::SupportFileSettings& support = data.support;
  const int16_t flag = support.g_DataSetFlag;
  if (files::Status s = OpenCounted(commodities, support.g_CommodityMeanFileName, flag, support.g_NCommodities,
                                    "commodity");
      !s.ok())
    return s;
  return OpenCounted(foodforms, support.g_FoodformMeanFileName, flag, support.g_NFoodforms, "food-form");
}

void SumExposure(ChronicData& data, int16_t& status, MeanFileError& error) {
  // One entry more than the columns, since index 0 is not used: 34 entries for 33 columns.
  data.g_ExposureByColumn.assign(static_cast<size_t>(MeanConsumptionLayoutOf(data.support.g_DataSetFlag).columns) + 1,
                                 0.0f);
  MeanConsumptionFiles files;
  if (files::Status opened = files.Open(data); !opened.ok()) {
    error.text = "MEAN FILE ERROR: " + opened.message() + kCallSupplier;
    status = 1;
    return;
  }
  Summation sum(data, files, status, error);
  for (int i = 1; i <= data.residue.g_NCommodityRows; ++i)
    if (!sum.Row(i)) return;
}

}  // namespace chronic
