// The two-day intake report "VIVURec.tmp": one participant's own survey
// record as the installation's files hold it, its demographics, the total
// intake of each survey day and every food item with its amount per
// kilogram of body weight, its commodity and the names of its food-form
// categories.
//
// It reads, each time anew: the category file "catnamepaNH.txt" (three
// sections, each a heading and a count, then numbered names: the names of
// the first, second and third digit of a food-form code; the reader of the
// names file's attribute lists, common/MasterLists.h), the commodity and
// food-form master lists, the participant index and the participant's
// intake file at the positions the index gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/SurveyIntakeFile.h"
#include "matching/MatchData.h"
#include "platform/ui/Host.h"

namespace matching {

inline constexpr const char* kIntakeRecordReportFile = "VIVURec.tmp";

/// The commodity of each food-form record and the names the report gives
/// its items.
struct FoodformTables {
  common::FoodformAttributeNames categories;
  std::vector<std::string> commodityCode;  ///< [0..g_NRAC], the 10 stored characters
  std::vector<std::string> commodityName;  ///< [0..g_NRAC]
  std::vector<int16_t> owner;              ///< [0..g_NRACFF]: commodity of each food-form record; 0 none
  std::vector<int16_t> foodformCode;       ///< [0..g_NRACFF]
};

/// One participant's survey record.
struct IntakeRecord {
  int16_t pid = 0;
  int32_t seqn = 0;
  common::IntakePersonBlock person;
  common::IntakeDayCounts days;
  std::array<std::vector<common::IntakeFoodItem>, 2> items;  ///< days 1 and 2
};

/// Reads the category file and both master lists; false with the name of
/// the file that is missing or damaged in `problem`.  The commodity list is
/// read from its first record until the record of commodity g_NRAC, or its
/// end; empty records (index 0) are passed over.
bool LoadFoodformTables(const GeneratorSupport& support, FoodformTables& tables, std::string& problem);

/// Reads the record of `pid` through the participant index; false with the
/// name of the index in `problem` when the index has no intake record for
/// the PID, or the intake file holds another household or a person without
/// intake data where the index says.  An intake file that cannot be opened,
/// or is cut short or damaged where the record stands, is named in
/// `problem` the way the size calculation's walk names it.
bool ReadIntakeRecord(const MatchData& data, int16_t pid, IntakeRecord& record, std::string& problem);

/// The report's text.
std::string ComposeIntakeRecordReport(const IntakeRecord& record, const FoodformTables& tables);

/// Writes the report of `pid`.  Status 1 after the message of the loading
/// or reading above ("Error reading file ..." or the intake file's own)
/// when a file it needs is missing or does not hold the participant;
/// nothing is written then.  `status` is left as the caller set it (0)
/// otherwise.
void ShowVIVUIntakeRecord(ui::Host& host, const MatchData& data, int16_t pid, int16_t& status);

}  // namespace matching
