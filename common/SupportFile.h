// The support file "PelqSupport.txt" that comes with an installation of the
// dietary programs, in the program folder: the data set, the data-base
// version, the names of the data files and their counts, the standard
// populations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/FileStatus.h"

namespace common {

inline constexpr const char* kSupportFileName = "PelqSupport.txt";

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
/// M outside 1..N, P below 0), a file that ends early and an empty file are
/// refused with a status whose message says what is wrong and where ("the
/// file is empty" for a file without text).
files::Status ReadSupportSettings(const std::string& fileName, SupportFileSettings& settings);

/// Reads no more than the head of a support file: line 1 passed over, the
/// data-set flag as line 2 gives it (not checked; -1 when it does not fit),
/// the data-base version (line 3), the survey label (line 4) and the
/// first three file names (names file, commodity and food-form master
/// lists); the other members are left as they are.  A file that ends early
/// leaves the names it did not reach empty and returns the reader's status.
files::Status ReadSupportHead(const std::string& fileName, SupportFileSettings& settings);

/// The data files that the support file names and that are not in the
/// current folder, in the order they are tested (names file, commodity and
/// food-form master lists, sort index, the two mean-consumption files).
std::vector<std::string> MissingDataFiles(const SupportFileSettings& settings);

/// The support file's text for `settings`, lines ended by CR LF, in the
/// form the reader takes: the title, keyword lines such as "DataSet=2" for
/// the counts, the data file names three to a line, the two lists of
/// consumption files under their headings, one quoted population a line.
std::string ComposeSupportFile(const SupportFileSettings& settings, const std::string& title);

}  // namespace common
