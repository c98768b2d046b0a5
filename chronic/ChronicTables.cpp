/*
 * Loads the installation's settings and lists and turns what goes wrong into a start-up message or
 * a status. ReadChronicSupportFile comes first, because the other readers take file names and
 * record counts from the support settings it fills. Its checks run one after another and the first
 * failure is the one reported.
 */
#include "chronic/ChronicTables.h"

#include <vector>

#include "chronic/MeanConsumptionFile.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/Constants.h"

namespace chronic {

namespace {

// Used for damaged files and missing data files; a missing support or set-up file gets an
// information icon and its own title instead.
StartUpMessage Fatal(const std::string& text) { return {text, ui::vbCritical, "Fatal error!"}; }

}  // namespace

std::optional<StartUpMessage> ReadChronicSupportFile(ChronicData& data) {
  common::SupportFileSettings& support = data.support;
  if (!files::FileExists(common::kSupportFileName))
    return StartUpMessage{std::string("File ") + common::kSupportFileName +
                              " is not located in the current directory, can't proceed without this file.",
                          ui::vbInformation, "Starting PELQ-VIVU"};
  if (files::Status read = common::ReadSupportSettings(common::kSupportFileName, support); !read.ok())
    return Fatal(std::string("The support file ") + common::kSupportFileName + " cannot be used: " + read.message() +
                 ".   Can't continue.");
  // Every population reads its own column of the mean-consumption records.
  const int columns = MeanConsumptionLayoutOf(support.g_DataSetFlag).columns;
  // With 30 populations and 26 columns, population 27 would have no column to read, so the program
  // stops here instead of failing in the middle of a report.
  if (support.g_NStdPopulations > columns)
    return Fatal(std::string("The support file ") + common::kSupportFileName + " names " +
                 std::to_string(support.g_NStdPopulations) + " populations; the mean consumption files hold " +
                 std::to_string(columns) + ".   Can't continue.");
  // Possible only now, since the support file names the files to look for. All missing ones are
  // gathered, so the user sees them in one message.
  const std::vector<std::string> missing = common::MissingDataFiles(support);
  if (!missing.empty()) {
    std::string list;
    for (const std::string& name : missing) list += " " + name;
    return Fatal("The following support file(s) are missing from the PELQ directory: " + list +
                 ".   Can't continue.");
  }
  if (!common::SetupFileExists())
    return StartUpMessage{std::string("Can't find file ") + common::kSetupFileName +
                              "in ZEVURUDU folder. Run ZEVURUDU and use File|Setup feature to create this file.",
                          ui::vbInformation, "Missing Set Up File"};
  if (files::Status read = ReadChronicSetupFile(data); !read.ok())
    return Fatal(std::string("The set-up file ") + common::kSetupFileName + " cannot be used: " + read.message() +
                 ".   Can't continue.");
  return std::nullopt;
}

files::Status ReadChronicSetupFile(ChronicData& data) { return common::ReadSetupFile(data.setup); }

files::Status ReadCodeTables(ChronicData& data) { return common::ReadCropGroupNames(data.support, data.catalogue); }

files::Status ReadFoodAttributes(ChronicData& data) {
  const common::SupportFileSettings& support = data.support;
  const std::string& name = support.g_FoodformMasterFileName;
  // Indexed by record number from 1, with element 0 spare.
  data.g_FoodformMasterCode.assign(static_cast<size_t>(support.g_NFoodforms) + 1, 0);
  files::RecordFile file;
  if (files::Status s = file.Open(name, common::kFoodformRecordLength, files::RecordMode::kRead); !s.ok()) return s;
  std::vector<uint8_t> bytes(common::kFoodformRecordLength);
  for (int r = 1; r <= support.g_NFoodforms; ++r) {
    // A list shorter than the support file's count fails at the first record it lacks. The codes
    // read before it stay in the table, so callers must look at the status.
    if (!file.Read(r, bytes).ok()) return common::Damaged(name, "the list ends before record " + std::to_string(r));
    data.g_FoodformMasterCode[static_cast<size_t>(r)] = common::DecodeFoodformRecord(bytes).code;
  }
  // Reached only when the food-form list was read in full.
  return common::LoadCommodityMasterList(support, data.catalogue);
}

void FillPopulationColumns(ChronicData& data) {
  // Three populations give 0, 1, 2, 3, with element 0 unused. Code that reads exposures goes
  // through this table, so it must be filled before any report is composed.
  const int p = data.support.g_NStdPopulations;
  data.g_PopulationColumn.assign(static_cast<size_t>(p) + 1, 0);
  for (int k = 1; k <= p; ++k) data.g_PopulationColumn[static_cast<size_t>(k)] = static_cast<int16_t>(k);
}

std::string DescribeChronicFoodForm(const common::Catalogue& catalogue, std::string_view code) {
  return common::PaddedFoodformCode(code) + "-" + common::DescribeFoodForm(catalogue, code);
}

}  // namespace chronic
