// The installation's catalogue: the names file (food-form attribute words
// and crop groups), the commodity master list, the sort index and the
// crop-group membership worked out from them at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dietary/CropGroupCodes.h"
#include "dietary/SupportFile.h"
#include "platform/files/FileStatus.h"

namespace dietary {

struct ResidueDataSet;

struct Catalogue {
  std::array<std::string, 4> g_FoodformAttrTitle;  ///< [1..3]
  std::vector<std::string> g_FoodformAttr1;        ///< [0..9]
  std::vector<std::string> g_FoodformAttr2;        ///< [0..c2]
  std::vector<std::string> g_FoodformAttr3;        ///< [0..c3]
  int16_t g_NCropGroups = 0;
  std::vector<std::string> g_CropGroupName;   ///< [0..G+1]; 0 is "All crop groups"
  std::vector<int16_t> g_CropGroupInAll;      ///< [0..G]
  std::vector<int16_t> g_CodeOrder;           ///< [0..N]: position -> commodity index
  std::vector<int16_t> g_AlphaOrder;          ///< [0..N]
  std::vector<std::string> g_CommodityCode;   ///< [0..N], as stored (8 or 10 characters)
  std::vector<std::string> g_CommodityCropGroup;  ///< [0..N], trimmed
  std::vector<std::string> g_CommodityName;   ///< [0..N], without trailing blanks
  std::vector<int16_t> g_CommodityNFFMaster;  ///< [0..N]
  std::vector<int16_t> g_CommodityFirstFF;    ///< [0..N]
  CropGroupMembership g_CatNo;                ///< slots 0..3 of commodities 0..N
  std::vector<int16_t> g_CropGroupSize;       ///< [0..G]
};

/// Record lengths of the master lists.
constexpr size_t kCsfiiCommodityRecordLength = 60;
constexpr size_t kNhanesCommodityRecordLength = 62;
constexpr size_t kFoodformRecordLength = 6;
constexpr size_t kSortIndexRecordLength = 4;

/// The commodity master record length of a data set.
size_t CommodityRecordLength(int16_t dataSetFlag);

/// One commodity master record, decoded.
struct CommodityMasterRecord {
  int16_t index = 0;  ///< 0: the record holds no commodity
  std::string code;
  std::string cropGroupCode;  ///< trimmed
  float adj1 = 0;
  std::string name;  ///< without trailing blanks
  int16_t nFoodforms = 0;
  int16_t firstFoodform = 0;
};
CommodityMasterRecord DecodeCommodityRecord(int16_t dataSetFlag, const std::vector<uint8_t>& bytes);

/// The status of an installation file whose contents are damaged: the
/// message names the file and says what is wrong.
files::Status Damaged(const std::string& fileName, const std::string& what);

/// Reads the names file. The digits of the attribute lists must lie in
/// their ranges and the crop-group count must be the data set's (38 or 72);
/// anything else is refused with a status that says what is wrong.
files::Status ReadCropGroupNames(const SupportFileSettings& support, Catalogue& catalogue);

/// Reads sort index records 1..N; an index outside 1..N is refused.
files::Status LoadSortIndex(const SupportFileSettings& support, Catalogue& catalogue);

/// Sizes the catalogue tables to [0..N] and the data set's value tables
/// (commodities [0..N], food forms [0..K]), then reads the commodity master
/// list until M commodity records have been counted. A list that ends
/// early, an index outside 1..N or a food-form range outside 1..K is refused.
files::Status LoadCommodityMasterList(const SupportFileSettings& support, Catalogue& catalogue,
                                      ResidueDataSet& data);

/// Works out g_CatNo and g_CropGroupSize from the crop-group codes.
void CountCropGroupMembers(const SupportFileSettings& support, Catalogue& catalogue);

/// The words of a food-form code: `code` (a decimal text) is padded to three
/// digits in place; the description joins the three attribute words with
/// single blanks. A digit without a word gives an empty word.
std::string DescribeFoodForm(const Catalogue& catalogue, std::string& code);

}  // namespace dietary
