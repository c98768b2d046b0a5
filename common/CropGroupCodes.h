// Crop-group codes of the commodity master list and the crop-group numbers
// they stand for, for the two food-code systems.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Membership table: slot 0 of commodity c is its number of crop groups
/// (0 to 3), slots 1 to 3 its crop-group numbers in the order found.
struct CropGroupMembership {
  std::vector<std::array<int16_t, 4>> slots;  // [0..N]
  int16_t& at(int slot, int c) { return slots.at(c)[slot]; }
  int16_t at(int slot, int c) const { return slots.at(c)[slot]; }
};

/// Number of crop groups of the CSFII (data set 0) and NHANES tables.
constexpr int kCsfiiCropGroups = 38;
constexpr int kNhanesCropGroups = 72;

/// The crop-group count of a data set's table: 38 for data set 0, else 72.
int CropGroupCount(int16_t dataSetFlag);

/// The code label of crop group k (1..count) of a data set's table, as the
/// crop-group tool shows it ("1A", "13B"); empty outside the range.
std::string CropGroupCodeLabel(int16_t dataSetFlag, int k);

/// The two readings of a crop-group code. The editor's is the one the
/// crop-group tools and listings use. The commodity contribution analysis
/// has its own: for CSFII a code containing "18" counts as group 1 like any
/// other code containing "1"; for NHANES only the codes "1A", "1AB", "1C",
/// "1CD", "6A" to "6C" and "8A" to "8C" of those families name a group, so
/// "1B", "6" and "8BC" name none there.
enum class CropGroupCodeRules { kEditor, kCommodityContribution };

/// The crop groups a code names under the rules of a data set's table:
/// the main group first, then its letter subgroups in the table's order,
/// at most three in all (a code has at most three characters). Tests are
/// case-sensitive; a code that names no group gives none.
std::vector<int16_t> CropGroupsOfCode(int16_t dataSetFlag, std::string_view code, CropGroupCodeRules rules);

/// Turns one commodity's crop-group code into crop-group numbers: `catx` is
/// trimmed in place; FlagCG(k) is set to 1 for every group k found (never
/// cleared; FlagCG must reach the table's count); when i is not 0 the slots
/// of commodity i in g_CatNo are written. A code that names no group changes
/// nothing. The CSFII table is used for data set 0, the NHANES table
/// otherwise.
void getcg(int16_t dataSetFlag, std::string& catx, std::vector<int16_t>& FlagCG, int16_t i,
           CropGroupMembership& g_CatNo);

}  // namespace common
