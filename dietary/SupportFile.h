// The dietary programs' configuration: the support file "PelqSupport.txt"
// that comes with an installation, and the user's set-up file
// "SetupPELQNH.txt", both in the program folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/FileStatus.h"

namespace dietary {

inline constexpr const char* kSupportFileName = "PelqSupport.txt";
inline constexpr const char* kSetupFileName = "SetupPELQNH.txt";

struct SupportFileSettings {
  int16_t g_DataSetFlag = 0;  ///< 0 CSFII, 1 NHANES 1-day, 2 NHANES 2-day
  std::string g_DataBaseVersionId;
  std::string g_SurveyLabel;
  std::string g_NamesFileName;
  std::string g_CommodityMasterFileName;
  std::string g_FoodformMasterFileName;
  std::string g_SortIndexFileName;
  std::string g_CommodityMeanFileName;
  std::string g_FoodformMeanFileName;
  std::string g_PersonNumberFileName;  ///< data set 0 only
  int16_t g_ConsumptionFirst = 0;
  int16_t g_ConsumptionLast = 0;
  std::vector<std::string> g_ConsumptionFilesDaily;     ///< first list, in file order
  std::vector<std::string> g_ConsumptionFilesOccasion;  ///< second list
  int16_t g_NCommodities = 0;        ///< N
  int16_t g_NMasterCommodities = 0;  ///< M
  int16_t g_NFoodforms = 0;          ///< K
  int16_t g_NStdPopulations = 0;     ///< P
  std::vector<std::string> g_StdPopulationName;  ///< [1..P]; entry 0 unused
  int16_t g_LastCommodityIndex = 0;  ///< N when the data set is not 0, else M
};

/// Reads a support file into `settings`. Counts that do not fit, a data-set
/// flag other than 0, 1 and 2, sizes that make no catalogue (N or K below 1,
/// M outside 1..N, P below 0) and a file that ends early are refused with a
/// status whose message says what is wrong and where.
files::Status ReadSupportSettings(const std::string& fileName, SupportFileSettings& settings);

/// The data files that the support file names and that are not in the
/// current folder, in the order they are tested (names file, commodity and
/// food-form master lists, sort index, the two mean-consumption files).
std::vector<std::string> MissingDataFiles(const SupportFileSettings& settings);

struct SetupFileSettings {
  std::string g_ResidueFolder;       ///< 1: ends with "\" (or "/") unless empty
  int16_t g_LinesPerPage = 0;        ///< 2: 50..70
  std::string g_PercentileOrder;     ///< 3: "A" or "D"
  std::string g_CompanyName;         ///< 4
  std::string g_ConsumptionFolder;   ///< 5
  std::string g_SetupItem6;          ///< 6: carried through
  std::string g_PageNumbersYN;       ///< 7: "Y" or "N"
  std::string g_SetupItem8;          ///< 8: carried through
  std::string g_SetupItem9;          ///< 9: carried through
  std::string g_PrintCommentsYN;     ///< 10: "Y" or "N"
};

/// True when the set-up file is in the current folder (any case).
bool SetupFileExists();

/// Reads the set-up file when it exists (nothing happens otherwise): lines
/// 1 and 3 to 9 whole, line 2 as a number item, line 10 only when the file
/// goes on after line 9. A line-2 value outside the 16-bit range reads 0.
files::Status ReadSetupFile(SetupFileSettings& settings);

/// Writes all ten lines, beside the old file and then over it (whatever the
/// case of its name), so a failed write keeps the old file.
files::Status WriteSetupFile(const SetupFileSettings& settings);

}  // namespace dietary
