/*
 * Runs tables of crop group codes through getcg and CropGroupsOfCode and compares the group
 * numbers they yield, in order. getcg reports in two places: a flag for each group number, and a
 * numbered slot of the membership table holding a count followed by the groups. CropGroupsOfCode
 * returns the groups as a list, under either the editor's rules or those of the commodity
 * contribution analysis. The later tests tie the two functions and the label table together.
 */
#include "common/CropGroupCodes.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace common {
namespace {

struct Case {
  // 0 selects the CSFII groups; the NHANES tables below use 1 and 2.
  int16_t dataSet;
  const char* code;
  std::vector<int16_t> groups;  // in the order found
};

class GetcgTest : public ::testing::TestWithParam<Case> {};

TEST_P(GetcgTest, CodeYieldsGroups) {
  const Case& c = GetParam();
  std::string catx = c.code;
  // Flags are indexed directly by group number, so the vector must reach past the highest one
  // expected, 72 here. The CSFII numbers end at 38, which is why 40 is enough in later tests.
  std::vector<int16_t> flags(80, 0);
  // Each slot has four numbers, the count and up to three groups. In at(k, 2) the position comes
  // first and the slot second.
  CropGroupMembership catNo{std::vector<std::array<int16_t, 4>>(3, {0, 0, 0, 0})};
  getcg(c.dataSet, catx, flags, 2, catNo);

  ASSERT_EQ(catNo.at(0, 2), static_cast<int16_t>(c.groups.size())) << c.code;
  for (size_t k = 0; k < c.groups.size(); ++k) EXPECT_EQ(catNo.at(k + 1, 2), c.groups[k]) << c.code;
  // Comparing the whole vector also catches flags set for groups that the code does not name.
  std::vector<int16_t> expectedFlags(80, 0);
  for (int16_t g : c.groups) expectedFlags[g] = 1;
  EXPECT_EQ(flags, expectedFlags) << c.code;
}

// A number gives its base group and each capital letter adds a subgroup: "1AB" gives 6, 7 and 8,
// and "1BA" the same in the same order. A small letter adds nothing, so "1a" gives just 6. "14A"
// does not build on "14": it gives 6 and 7 instead of 33.
INSTANTIATE_TEST_SUITE_P(
    Csfii, GetcgTest,
    ::testing::Values(Case{0, "1", {6}}, Case{0, "1A", {6, 7}}, Case{0, "1AB", {6, 7, 8}},
                      Case{0, "1BA", {6, 7, 8}}, Case{0, "18", {}}, Case{0, "18A", {}},
                      Case{0, "14", {33}}, Case{0, "14A", {6, 7}}, Case{0, "13B", {30, 32}},
                      Case{0, "19A", {35, 36}}, Case{0, "1a", {6}}, Case{0, " O ", {1}},
                      Case{0, "20", {38}}, Case{0, "6C", {19, 22}}, Case{0, "9B", {24, 26}},
                      Case{0, "X", {}}, Case{0, "", {}}));

// Several bare numbers give nothing here although their lettered forms do: "8" is empty, while
// "8BC" gives base 21 with 23 and 24.
INSTANTIATE_TEST_SUITE_P(
    Nhanes, GetcgTest,
    ::testing::Values(Case{2, "1", {}}, Case{2, "3", {}}, Case{2, "4", {}}, Case{2, "5", {}},
                      Case{2, "8", {}}, Case{2, "9", {}}, Case{2, "6", {17}},
                      Case{2, "1CD", {2, 5, 6}}, Case{2, "8BC", {21, 23, 24}},
                      Case{2, "13F", {37, 43}}, Case{2, "86", {70}}, Case{2, "86B", {70, 72}},
                      Case{2, "O", {1}}, Case{2, "18", {48}}, Case{2, "10C", {28, 31}},
                      Case{1, "2", {7}}));

// The commodity contribution analysis reads codes with its own rules.
class ContributionRulesTest : public ::testing::TestWithParam<Case> {};

TEST_P(ContributionRulesTest, CodeYieldsGroups) {
  const Case& c = GetParam();
  EXPECT_EQ(CropGroupsOfCode(c.dataSet, c.code, CropGroupCodeRules::kCommodityContribution), c.groups) << c.code;
}

// "18" shows the difference from getcg: group 6 here, none there.
INSTANTIATE_TEST_SUITE_P(
    Csfii, ContributionRulesTest,
    ::testing::Values(Case{0, "13A", {30, 31}}, Case{0, "1AB", {6, 7, 8}}, Case{0, "1CD", {6, 9, 10}},
                      Case{0, "4", {13}}, Case{0, "10", {27}}, Case{0, "18", {6}}, Case{0, "1B", {6, 8}},
                      Case{0, "13a", {30}}, Case{0, "19B", {35, 37}}, Case{0, "X", {}}, Case{0, "", {}}));

// Under these rules "6" and "8BC" give nothing, while getcg finds 17 for the first and three
// groups for the second.
INSTANTIATE_TEST_SUITE_P(
    Nhanes, ContributionRulesTest,
    ::testing::Values(Case{2, "6B", {17, 19}}, Case{2, "1B", {}}, Case{2, "1", {}}, Case{2, "7", {}},
                      Case{2, "1AB", {2, 3, 4}}, Case{2, "1CD", {2, 5, 6}}, Case{2, "86A", {70, 71}},
                      Case{2, "6", {}}, Case{2, "8BC", {}}, Case{2, "8C", {21, 24}}, Case{2, "13H", {37, 45}},
                      Case{2, "11", {32}}, Case{2, "80", {69}}));

TEST(ContributionRulesTest, EditorRulesThroughTheSameCallMatchGetcg) {
  for (const char* code : {"18", "6", "1B", "8BC", "13B"}) {
    std::string catx = code;
    std::vector<int16_t> flags(80, 0);
    CropGroupMembership catNo{std::vector<std::array<int16_t, 4>>(2, {0, 0, 0, 0})};
    for (int16_t dataSet : {0, 2}) {
      // The slot is used again for the second data set, so it is emptied first to keep old groups
      // from passing as new ones.
      catNo.slots[1] = {0, 0, 0, 0};
      getcg(dataSet, catx, flags, 1, catNo);
      const std::vector<int16_t> groups = CropGroupsOfCode(dataSet, code, CropGroupCodeRules::kEditor);
      ASSERT_EQ(catNo.at(0, 1), static_cast<int16_t>(groups.size())) << code;
      for (size_t k = 0; k < groups.size(); ++k) EXPECT_EQ(catNo.at(k + 1, 1), groups[k]) << code;
    }
  }
}

TEST(GetcgTest, TrimsTheCallersText) {
  std::string catx = " O ";
  std::vector<int16_t> flags(40, 0);
  CropGroupMembership catNo{std::vector<std::array<int16_t, 4>>(2, {0, 0, 0, 0})};
  // The text is passed by reference and changed in place, so a caller that needs the original
  // spacing must keep a copy.
  getcg(0, catx, flags, 1, catNo);
  EXPECT_EQ(catx, "O");
}

TEST(GetcgTest, IndexZeroOnlyMarksAndMarksAccumulate) {
  // Shared by both calls without a reset: "1A" marks 6 and 7, then "13B" adds 30 and 32.
  std::vector<int16_t> flags(40, 0);
  CropGroupMembership catNo{std::vector<std::array<int16_t, 4>>(2, {0, 0, 0, 0})};
  std::string a = "1A", b = "13B";
  getcg(0, a, flags, 0, catNo);
  getcg(0, b, flags, 0, catNo);
  for (int g : {6, 7, 30, 32}) EXPECT_EQ(flags[g], 1) << g;
  EXPECT_EQ(flags[8], 0);
  EXPECT_EQ(catNo.at(0, 0), 0);
  EXPECT_EQ(catNo.at(0, 1), 0);
}

TEST(GetcgTest, CodeLabelsMatchTheTables) {
  EXPECT_EQ(CropGroupCodeLabel(0, 1), "O");
  EXPECT_EQ(CropGroupCodeLabel(0, 38), "20");
  // One past the last CSFII group gives an empty label rather than a failure.
  EXPECT_EQ(CropGroupCodeLabel(0, 39), "");
  EXPECT_EQ(CropGroupCodeLabel(2, 72), "86B");
  EXPECT_EQ(CropGroupCodeLabel(2, 43), "13F");
  // Every label of a table names its own group through getcg, but for the
  // NHANES base groups whose bare number is no code of its own.
  const std::vector<int> nhanesBareBases = {2, 8, 11, 14, 21, 25};
  for (int16_t dataSet : {0, 2}) {
    for (int k = 1; k <= CropGroupCount(dataSet); ++k) {
      if (dataSet == 2 && std::count(nhanesBareBases.begin(), nhanesBareBases.end(), k)) continue;
      std::string catx = CropGroupCodeLabel(dataSet, k);
      std::vector<int16_t> flags(80, 0);
      CropGroupMembership catNo{std::vector<std::array<int16_t, 4>>(2, {0, 0, 0, 0})};
      getcg(dataSet, catx, flags, 1, catNo);
      // Only the label's own flag is checked, since a lettered code marks its base group too.
      EXPECT_EQ(flags[k], 1) << "data set " << dataSet << " group " << k << " " << catx;
    }
  }
}

}  // namespace
}  // namespace common
