/*
 * Checks that the files an analysis needs are present, and loads commodity and food-form records
 * into arrays indexed by record number. Loading reports no failure: a record that can't be read
 * leaves its entry at 0. Telling the user about missing files therefore rests on
 * CheckRequiredFiles.
 */
#include "calendar/inputs/LookupFiles.h"

#include <algorithm>

#include "calendar/inputs/InputMessage.h"
#include "common/MasterLists.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "Sorvane Computational Module";

// An index past the end of the list gives an empty name instead of an out-of-range read.
std::string LookupName(const SupportSettings& support, size_t i) {
  return i < support.g_Flx.size() ? support.g_Flx[i] : std::string();
}

// Record r of an open list, or nothing when the list does not hold it.
std::vector<uint8_t> RecordOrEmpty(files::RecordFile& file, int64_t r) {
  // Covers a failed Open too, since LoadLookupFiles drops its status.
  if (!file.is_open()) return {};
  files::Result<std::vector<uint8_t>> read = file.Read(r);
  return read.ok() ? read.value : std::vector<uint8_t>();
}

// Entry 0 is counted in, so a highest number of 5 gives 6 entries; 0 or a negative number gives 1.
size_t EntriesFor(int16_t highest) { return static_cast<size_t>(std::max<int16_t>(highest, 0)) + 1; }

}  // namespace

EngineOutcome CheckRequiredFiles(const SupportSettings& support, const std::string& consumptionFolder) {
  // Checked first and fatal: when one of these is missing, the intake files are not looked at.
  std::string missing = common::MissingLookupFiles(support);
  if (!missing.empty()) {
    return EngineOutcome::Fatal("Can't find the following files needed to run a Sorvane analysis (they should be in "
                                "same folder as the Sorvane program): " + missing,
                                ui::vbInformation, kTitle);
  }
  missing = common::MissingIntakeFiles(support, consumptionFolder);
  if (missing.empty()) return EngineOutcome::Done();
  return EngineOutcome::Failed(std::string("Can't find the following files needed to run analysis:") +
                                   " (These should be located in the directory designated for the NHANES dietary "
                                   "consumption files in the setup form.)" + missing,
                               ui::vbInformation, kTitle);
}

void LoadLookupFiles(const SupportSettings& support, LookupTables& lookup) {
  lookup.g_RACIndex1.assign(EntriesFor(support.g_HighRACIndex), 0);
  lookup.g_RACIndex2.assign(EntriesFor(support.g_HighRACIndex), 0);
  files::RecordFile commodities;
  (void)commodities.Open(LookupName(support, 1), common::kNhanesCommodityRecordLength, files::RecordMode::kRead);
  for (int i = 1; i <= support.g_HighRACIndex; ++i) {
    const std::vector<uint8_t> bytes = RecordOrEmpty(commodities, i);
    if (bytes.empty()) continue;
    const common::CommodityMasterRecord record = common::DecodeCommodityRecord(2, bytes);
    // A record whose index is 0 is passed over, leaving both entries at 0.
    if (record.index == 0) continue;
    lookup.g_RACIndex1[static_cast<size_t>(i)] = record.nFoodforms;
    lookup.g_RACIndex2[static_cast<size_t>(i)] = record.firstFoodform;
  }
  lookup.g_RACFFCode.assign(EntriesFor(support.g_NRACFF), 0);
  files::RecordFile foodforms;
  (void)foodforms.Open(LookupName(support, 2), common::kFoodformRecordLength, files::RecordMode::kRead);
  for (int j = 1; j <= support.g_NRACFF; ++j) {
    const std::vector<uint8_t> bytes = RecordOrEmpty(foodforms, j);
    if (!bytes.empty()) lookup.g_RACFFCode[static_cast<size_t>(j)] = common::DecodeFoodformRecord(bytes).code;
  }
  // Must follow the loop: 11 replaces whatever code was read for the last record, so with 120
  // records entry 120 holds 11. A count of 0 sets entry 0; a negative one is skipped, as the cast
  // would make it a huge index.
  if (support.g_NRACFF >= 0) lookup.g_RACFFCode[static_cast<size_t>(support.g_NRACFF)] = 11;
}

}  // namespace calendar
