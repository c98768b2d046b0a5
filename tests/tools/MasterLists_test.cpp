// The master-list family of the generated installation, read back with the
// suite's catalogue readers.
#include <gtest/gtest.h>

#include "common/MasterLists.h"
#include "platform/files/RecordFile.h"
#include "tests/common/LoadedCatalogue.h"

namespace installation {
namespace {

// Loads the master lists through the suite's catalogue reader and compares them with the catalogue
// the installation was generated from, for data sets 0 and 2. Commodities and sort orders are
// compared in memory. The food-form master is then read directly, record by record, and each code
// is looked up in the loaded catalogue for its description.
TEST(MasterListsTest, ReadBackAsTheCatalogueSays) {
  for (int dataSet : {0, 2}) {
    common::LoadedCatalogue loaded(dataSet);
    ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
    const Catalogue& expected = loaded.folder.catalogue();
    const common::Catalogue& read = loaded.catalogue;
    for (const Commodity& m : expected.commodities) {
      // A wrong code ends the test, as the fields compared below would belong to another
      // commodity.
      ASSERT_EQ(read.g_CommodityCode[m.index], m.code) << m.index;
      EXPECT_EQ(read.g_CommodityCropGroup[m.index], m.cropGroup) << m.index;
      EXPECT_EQ(read.g_CommodityAdj1Master[m.index], m.adj1) << m.index;
      EXPECT_EQ(read.g_CommodityFirstFF[m.index], m.firstFoodform) << m.index;
    }
    EXPECT_EQ(read.g_CodeOrder, expected.codeOrder);
    EXPECT_EQ(read.g_AlphaOrder, expected.alphaOrder);

    // Food-form records and the names file's words.
    files::RecordFile file;
    ASSERT_TRUE(file.Open(kFoodformMasterFile, common::kFoodformRecordLength, files::RecordMode::kRead).ok());
    for (size_t f = 0; f < expected.foodforms.size(); ++f) {
      // Record numbers start at 1 and the vector at 0, so the food form at f = 0 is record 1.
      files::Result<std::vector<uint8_t>> bytes = file.Read(static_cast<int64_t>(f + 1));
      ASSERT_TRUE(bytes.ok());
      const common::FoodformMasterRecord record = common::DecodeFoodformRecord(bytes.value);
      ASSERT_EQ(record.code, expected.foodforms[f].code) << f;
      EXPECT_EQ(record.adj1, expected.foodforms[f].adj1) << f;
      std::string code = std::to_string(record.code);
      EXPECT_EQ(common::DescribeFoodForm(read, code), expected.FoodformDescription(record.code)) << code;
    }
    // The number of crop groups depends on the data set: 38 for 0 and 72 for 2.
    EXPECT_EQ(read.g_NCropGroups, dataSet == 0 ? 38 : 72);
    EXPECT_EQ(read.g_CropGroupInAll[9], 0);
    EXPECT_EQ(read.g_CropGroupName[10], "Crop Group 10");
  }
}

}  // namespace
}  // namespace installation
