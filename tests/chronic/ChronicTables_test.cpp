/*
 * Checks the text made for a food-form code and the tables that loading an installation fills. The
 * first test needs only a small hand-made catalogue; the second compares loaded data with the
 * fixture's own catalogue. Several loaded tables count from 1 while the fixture's vectors count
 * from 0, which explains the shifted indexes.
 */
#include "chronic/ChronicTables.h"

#include <gtest/gtest.h>

#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

// Each digit of the padded code picks a word from its own list. 25 becomes 025: entry 0 is
// Uncooked, entry 2 Dried, entry 5 Whole. An empty word keeps its blank, hence the two blanks in
// 005.
TEST(ChronicTablesTest, FoodFormDescriptionsArePaddedCodesAndTheirWords) {
  common::Catalogue k;
  k.g_FoodformAttr1 = {"Uncooked", "Cooked", "", "", "", "", "", "", "", ""};
  k.g_FoodformAttr2 = {"", "Fresh", "Dried"};
  k.g_FoodformAttr3 = {"", "NFS", "Peeled", "x", "y", "Whole"};
  const struct {
    const char* code;
    const char* description;
  } cases[] = {
      {"5", "005-Uncooked  Whole"},
      {"25", "025-Uncooked Dried Whole"},
      {"112", "112-Cooked Fresh Peeled"},
      {"1125", "1125-Cooked Fresh Peeled"},  // the first three digits
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeChronicFoodForm(k, c.code), c.description) << c.code;
}

TEST(ChronicTablesTest, StartUpReadsTheInstallation) {
  ChronicFixture fixture(0);
  const ChronicData data = fixture.Loaded();
  const installation::Catalogue& c = fixture.catalogue();
  EXPECT_EQ(data.support.g_StdPopulationName[2], "Children");
  EXPECT_EQ(data.setup.g_CompanyName, "Synthetic Installation Inc.");
  EXPECT_EQ(data.catalogue.g_NCropGroups, 38);
  EXPECT_EQ(data.catalogue.g_CropGroupName[0], "All crop groups");
  EXPECT_EQ(data.catalogue.g_CropGroupInAll[9], 0);  // the names file's total flag
  EXPECT_EQ(data.catalogue.g_CropGroupInAll[10], 1);
  // One entry more than there are food forms, because codes start at entry 1.
  ASSERT_EQ(data.g_FoodformMasterCode.size(), static_cast<size_t>(c.nFoodforms()) + 1);
  EXPECT_EQ(data.g_FoodformMasterCode[1], c.foodforms[0].code);
  EXPECT_EQ(data.g_FoodformMasterCode.back(), c.foodforms.back().code);
  // Attributes stand under each commodity's own index, past the empty records.
  const installation::Commodity& last = c.commodities.back();
  EXPECT_EQ(data.catalogue.g_CommodityFirstFF[last.index], last.firstFoodform);
  EXPECT_EQ(data.catalogue.g_CommodityNFFMaster[last.index], last.nFoodforms);
  EXPECT_EQ(data.catalogue.g_CommodityCropGroup[1], c.commodities[0].cropGroup);
  // Each entry equals its own index here.
  EXPECT_EQ(data.g_PopulationColumn, (std::vector<int16_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace chronic
