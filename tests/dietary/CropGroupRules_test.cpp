/*
 * Checks the lists of crop groups to uncheck when one is picked, from two sources:
 * ChooserExclusions by box number and ToolSubgroupRule by group code. Each has separate tables for
 * NHANES and for the other survey, chosen by the first argument. Two tests pin sample lists and
 * the third sweeps all groups for impossible targets. An empty list means that nothing is
 * unchecked.
 */
#include "dietary/CropGroupRules.h"

#include <gtest/gtest.h>

#include "common/CropGroupCodes.h"

namespace dietary {
namespace {

using Groups = std::vector<int16_t>;

TEST(CropGroupRulesTest, ChooserTablesByBoxNumber) {
  struct Case {
    bool nhanes;
    int box;
    Groups unchecked;
  };
  // Lists are compared as vectors, so the order of the targets counts as well as their values.
  const Case cases[] = {
      {false, 6, {7, 8, 9, 10}}, {false, 33, {30}}, {false, 34, {30}},  {false, 30, {31, 32}},
      {false, 22, {19}},         {false, 5, {}},    {false, 38, {}},    {true, 39, {37}},
      {true, 40, {37}},          {true, 41, {37, 42, 43}},             {true, 37, {38, 39, 40, 41, 42, 43, 44, 45}},
      {true, 20, {}},            {true, 18, {17, 19}},                  {true, 23, {21, 24}},
      {true, 72, {70}},          {true, 56, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooserExclusions(c.nhanes, c.box), c.unchecked) << c.nhanes << " " << c.box;
}

TEST(CropGroupRulesTest, ToolTablesByCode) {
  struct Case {
    bool nhanes;
    int group;
    Groups unchecked;
  };
  // The tool's rules differ from the chooser's for the same number: NHANES 39 unchecks only 37
  // there, but 37 and 40 to 43 here.
  const Case cases[] = {
      {false, 6, {7, 8, 9, 10}},  // 1
      {false, 7, {6, 8}},         // 1A
      {false, 30, {31, 32}},      // 13
      {false, 32, {30}},          // 13B
      {false, 33, {}},            // 14 has no rule in the tool
      {false, 22, {19}},          // 6C
      {true, 39, {37, 40, 41, 42, 43}},  // 13B
      {true, 40, {37, 39}},              // 13C
      {true, 42, {37, 39, 41, 43}},      // 13E
      {true, 22, {21}},                  // 8A
      {true, 23, {21, 24}},              // 8B
      {true, 28, {29, 30, 31}},          // 10
      {true, 55, {52}},                  // 20C
      {true, 70, {71, 72}},              // 86
      {true, 7, {}},                     // 2
  };
  for (const Case& c : cases) EXPECT_EQ(ToolSubgroupRule(c.nhanes, c.group), c.unchecked) << c.nhanes << " " << c.group;
}

TEST(CropGroupRulesTest, EveryRuleNamesOtherGroupsOfItsTable) {
  for (bool nhanes : {false, true}) {
    // Data set 2 stands for the NHANES table and 0 for the other, and group numbers run from 1 to
    // this count.
    const int groups = common::CropGroupCount(nhanes ? 2 : 0);
    for (int g = 1; g <= groups; ++g) {
      for (const Groups& targets : {ChooserExclusions(nhanes, g), ToolSubgroupRule(nhanes, g)}) {
        for (int16_t target : targets) {
          EXPECT_GE(target, 1);
          EXPECT_LE(target, groups);
          // A group that named itself would uncheck the very choice that triggered the rule.
          EXPECT_NE(target, g);
        }
      }
    }
  }
}

}  // namespace
}  // namespace dietary
