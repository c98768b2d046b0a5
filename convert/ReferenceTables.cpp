#include "convert/ReferenceTables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/DataSet.h"
#include "common/ResidueVersion.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"

namespace convert {
namespace {

// The newer survey's commodity records have the two-day survey's layout.
constexpr int16_t kNewerDataSet = 2;

const char* const kNamesFileTitle = "Residue File Conversion";

[[noreturn]] void CannotProceed(ui::Host& host, const std::string& name, const std::string& title) {
  host.MsgBox("Can't procede without file " + name, ui::vbInformation, title);
  host.End();
}

// A file that is there but cannot be used: what is wrong, then the end.
[[noreturn]] void Damaged(ui::Host& host, const files::Status& status, const std::string& title) {
  host.MsgBox("The installation data are damaged: " + status.message() + ".   Can't continue.", ui::vbInformation,
              title);
  host.End();
}

// A list that cannot be opened is as good as none; one that opens but is
// damaged says what is wrong with it.
void Require(ui::Host& host, const files::Status& status, const std::string& name, const std::string& title) {
  if (status.ok()) return;
  if (status.kind() == files::ErrorKind::kNotFound) CannotProceed(host, name, title);
  Damaged(host, status, title);
}

void TakeCommodity(CommodityEntry& entry, const common::CommodityMasterRecord& m) {
  entry.inMaster = true;
  entry.code = m.code;
  entry.cropGroup = m.cropGroupCode;
  entry.name = m.name;
  entry.nFoodforms = m.nFoodforms;
  entry.firstFoodform = m.firstFoodform;
  entry.values.adj1 = m.adj1;
  entry.values.adj2 = 1.0f;
}

files::Status LoadCommodityList(const std::string& name, ConverterData& d) {
  files::RecordFile file;
  if (files::Status s = file.Open(name, common::kNhanesCommodityRecordLength, files::RecordMode::kRead); !s.ok())
    return s;
  std::vector<uint8_t> bytes(common::kNhanesCommodityRecordLength);
  // A list that ends before the last index leaves the positions it lacks
  // empty; a row of the old file for one of them is refused later.
  for (int64_t r = 1;; ++r) {
    const files::Status read = file.Read(r, bytes);
    if (read.kind() == files::ErrorKind::kPastEnd) return files::Status::Ok();
    if (!read.ok()) return common::Damaged(name, "record " + std::to_string(r) + " is incomplete");
    const common::CommodityMasterRecord m = common::DecodeCommodityRecord(kNewerDataSet, bytes);
    if (m.index == 0) continue;
    if (m.index < 0 || m.index > kLastCommodity)
      return common::Damaged(name, "record " + std::to_string(r) + " holds the commodity index " +
                                       std::to_string(m.index) + ", outside 1.." + std::to_string(kLastCommodity));
    const int last = m.firstFoodform + m.nFoodforms - 1;
    if (m.nFoodforms < 0 || (m.nFoodforms > 0 && (m.firstFoodform < 1 || last > kLastFoodform)))
      return common::Damaged(name, "record " + std::to_string(r) + " gives food forms outside 1.." +
                                       std::to_string(kLastFoodform));
    TakeCommodity(d.commodities[static_cast<size_t>(m.index)], m);
    if (m.index == kLastCommodity) return files::Status::Ok();
  }
}

// Reads records 1..kLastFoodform as far as the list has them; returns how
// many it read in `records`.
files::Status LoadFoodformList(const std::string& name, ConverterData& d, int& records) {
  files::RecordFile file;
  if (files::Status s = file.Open(name, common::kFoodformRecordLength, files::RecordMode::kRead); !s.ok()) return s;
  records = static_cast<int>(std::min<int64_t>(file.RecordCount(), kLastFoodform));
  std::vector<uint8_t> bytes(common::kFoodformRecordLength);
  for (int f = 1; f <= records; ++f) {
    if (files::Status s = file.Read(f, bytes); !s.ok()) return s;
    const common::FoodformMasterRecord record = common::DecodeFoodformRecord(bytes);
    if (record.adj1 == 0)
      return common::Damaged(name, "record " + std::to_string(f) + " has a default factor of 0");
    FoodformEntry& entry = d.foodforms[static_cast<size_t>(f)];
    entry.code = record.code;
    entry.values.adj1 = record.adj1;
    entry.values.adj2 = 1.0f;
  }
  return files::Status::Ok();
}

// Every commodity's food forms must be records that the food-form list has.
files::Status CheckFoodformRanges(const std::string& name, const ConverterData& d, int records) {
  for (int c = 1; c <= kLastCommodity; ++c) {
    const CommodityEntry& entry = d.commodities[static_cast<size_t>(c)];
    if (entry.nFoodforms > 0 && entry.firstFoodform + entry.nFoodforms - 1 > records)
      return common::Damaged(name, "the food forms of commodity " + std::to_string(c) + " run past its " +
                                       std::to_string(records) + " records");
  }
  return files::Status::Ok();
}

}  // namespace

void ReadConverterSupportFile(ui::Host& host, ConverterData& data) {
  if (!files::FileExists(common::kSupportFileName)) {
    host.MsgBox(std::string("File ") + common::kSupportFileName +
                    " is not located in the current directory, can't proceed without this file.",
                ui::vbInformation, "Starting Trovex08");
    host.End();
  }
  // A file that ends early leaves the names it lacks empty, and the
  // conversion that needs one says so.
  common::ReadSupportHead(common::kSupportFileName, data.support);
  // The converter writes files for the two-day survey's lists, which only
  // an installation of that survey holds.
  const common::DataSet dataSet = common::DataSetOf(data.support.g_DataSetFlag);
  if (dataSet != common::DataSet::kNhanesTwoDay) {
    host.MsgBox("The residue file converter needs an installation of " +
                    common::SurveyText(common::DataSet::kNhanesTwoDay) + "; this installation is of " +
                    common::SurveyText(dataSet) + ".   Can't continue.",
                ui::vbInformation, "Starting Trovex08");
    host.End();
  }
}

void ReadCommodityTables(ui::Host& host, ConverterData& data) {
  ClearConversion(data);
  const std::string& commodities = data.support.g_CommodityMasterFileName;
  const std::string& foodforms = data.support.g_FoodformMasterFileName;
  if (commodities.empty()) CannotProceed(host, commodities, "");
  if (foodforms.empty()) CannotProceed(host, foodforms, "");
  Require(host, LoadCommodityList(commodities, data), commodities, "");
  int records = 0;
  Require(host, LoadFoodformList(foodforms, data, records), foodforms, "");
  Require(host, CheckFoodformRanges(foodforms, data, records), foodforms, "");
}

void ReadCropGroups(ui::Host& host, ConverterData& data) {
  const std::string& name = data.support.g_NamesFileName;
  if (name.empty()) CannotProceed(host, name, kNamesFileTitle);
  Require(host, common::ReadFoodformAttributeNames(name, data.attributeNames), name, kNamesFileTitle);
}

}  // namespace convert
