// The master lists that come with an installation, and the catalogue that
// the programs build from them at start-up: the names file (food-form
// attribute words and crop groups), the commodity master list, the
// food-form master list, the sort index, and the crop-group membership
// worked out from the commodities' crop-group codes.
//
// Record files are numbered from 1, little-endian:
//  - commodity master record (60 bytes for CSFII, 62 for NHANES, whose code
//    field is two bytes wider and moves every later field by two): 16-bit
//    index at 0 (0: the record holds no commodity), code (8 or 10
//    characters), crop-group code (3), single default factor #1, name (39),
//    16-bit food-form count, 16-bit first food-form record;
//  - food-form master record (6 bytes): 16-bit food-form code, single
//    default factor #1;
//  - sort index record (4 bytes): the commodity index at position r of the
//    code order, then of the alphabetical order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/CropGroupCodes.h"
#include "common/SupportFile.h"
#include "platform/files/FileStatus.h"

namespace common {

/// The three food-form attribute lists of the names file: the word of
/// digit k in place n of a three-digit food-form code is entry k of list n.
struct FoodformAttributeNames {
  std::array<std::string, 4> g_FoodformAttrTitle;  ///< [1..3]
  std::vector<std::string> g_FoodformAttr1;        ///< [0..9]
  std::vector<std::string> g_FoodformAttr2;        ///< [0..c2]
  std::vector<std::string> g_FoodformAttr3;        ///< [0..c3]
};

struct Catalogue : FoodformAttributeNames {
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
  std::vector<float> g_CommodityAdj1Master;   ///< [0..N]: the master list's default factor #1
  std::vector<uint8_t> g_CommodityInMaster;   ///< [0..N]: 1 when a master record gave the index
  CropGroupMembership g_CatNo;                ///< slots 0..3 of commodities 0..N
  std::vector<int16_t> g_CropGroupSize;       ///< [0..G]
};

/// Record lengths of the master lists (the commodity record's is the data
/// set's, DataSetFacts::commodityRecordLength).
constexpr size_t kCsfiiCommodityRecordLength = 60;
constexpr size_t kNhanesCommodityRecordLength = 62;
constexpr size_t kFoodformRecordLength = 6;
constexpr size_t kSortIndexRecordLength = 4;

/// The commodity master record length of a data set.
size_t CommodityRecordLength(int16_t dataSetFlag);

/// One commodity master record.
struct CommodityMasterRecord {
  int16_t index = 0;  ///< 0: the record holds no commodity
  std::string code;
  std::string cropGroupCode;  ///< trimmed on decoding
  float adj1 = 0;
  std::string name;  ///< without trailing blanks on decoding
  int16_t nFoodforms = 0;
  int16_t firstFoodform = 0;
};
CommodityMasterRecord DecodeCommodityRecord(int16_t dataSetFlag, const std::vector<uint8_t>& bytes);
/// The record's bytes; texts are padded with blanks or cut to their fields.
std::vector<uint8_t> EncodeCommodityRecord(int16_t dataSetFlag, const CommodityMasterRecord& record);

/// One food-form master record.
struct FoodformMasterRecord {
  int16_t code = 0;
  float adj1 = 0;  ///< default factor #1
};
FoodformMasterRecord DecodeFoodformRecord(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodeFoodformRecord(const FoodformMasterRecord& record);

/// One sort index record: the commodity indices at one position.
struct SortIndexRecord {
  int16_t byCode = 0;
  int16_t byName = 0;
};
SortIndexRecord DecodeSortIndexRecord(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodeSortIndexRecord(const SortIndexRecord& record);

/// The status of an installation file whose contents are damaged: the
/// message names the file and says what is wrong.
files::Status Damaged(const std::string& fileName, const std::string& what);

/// Reads the three attribute lists at the start of the named names file
/// (what follows them is not read). A count or digit outside its list
/// (list 1 holds the digits 0..9, lists 2 and 3 the digits 0..count) is
/// refused with a status that says what is wrong and where.
files::Status ReadFoodformAttributeNames(const std::string& namesFileName, FoodformAttributeNames& names);

/// Reads the names file. The digits of the attribute lists must lie in
/// their ranges and the crop-group count must be the data set's (38 or 72);
/// anything else is refused with a status that says what is wrong.
files::Status ReadCropGroupNames(const SupportFileSettings& support, Catalogue& catalogue);

/// The names file: three attribute lists, each a title and count line and
/// then one (digit, word) line a word, then the crop-group count and one
/// (number, in-all flag, name) line a group.
struct NamesFileList {
  std::string title;
  std::vector<std::pair<int16_t, std::string>> words;  ///< in file order
};
struct NamesFileCropGroup {
  int16_t number = 0;
  int16_t inAll = 0;
  std::string name;
};
/// The three attribute lists alone (the food-form category file of the
/// matching-file generator), lines ended by CR LF, items in the write form.
std::string ComposeFoodformAttributeNames(const std::array<NamesFileList, 3>& lists);
/// The names file's text: the attribute lists, then the crop groups.
std::string ComposeNamesFile(const std::array<NamesFileList, 3>& lists,
                             const std::vector<NamesFileCropGroup>& cropGroups);

/// Reads sort index records 1..N; an index outside 1..N is refused.
files::Status LoadSortIndex(const SupportFileSettings& support, Catalogue& catalogue);

/// Sizes the catalogue's commodity tables to [0..N], then reads the
/// commodity master list until M commodity records have been counted. A
/// list that ends early, an index outside 1..N or a food-form range outside
/// 1..K is refused.
files::Status LoadCommodityMasterList(const SupportFileSettings& support, Catalogue& catalogue);

/// Reads food-form master records 1..K into `records` (entry 0 empty); a
/// list that ends early is refused.
files::Status ReadFoodformMasterList(const SupportFileSettings& support, std::vector<FoodformMasterRecord>& records);

/// Works out g_CatNo and g_CropGroupSize from the crop-group codes.
void CountCropGroupMembers(const SupportFileSettings& support, Catalogue& catalogue);

/// The whole catalogue in start-up order: names file, sort index, commodity
/// master list, crop-group membership. The first failure is returned.
files::Status LoadCatalogue(const SupportFileSettings& support, Catalogue& catalogue);

/// A commodity code as residue files and mean-consumption files compare
/// it: blanks removed at both ends, and a code of 7 characters given its
/// leading "0" (older master lists lost it).
std::string NormalCommodityCode(std::string_view code);

/// A food-form code given as a decimal text, padded with leading zeros to
/// three digits ("7" is "007"); a code of three digits or more as given.
std::string PaddedFoodformCode(std::string_view code);

/// The words of a food-form code given as a decimal text: the attribute
/// words of the three digits of its padded form, joined with single blanks.
/// A digit without a word gives an empty word.  The code is read only, so
/// an expression may show the code and its words side by side.
std::string DescribeFoodForm(const FoodformAttributeNames& names, std::string_view code);

}  // namespace common
