// The support family of the generated installation, read back with the
// suite's readers of the support and set-up files.
#include <gtest/gtest.h>

#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

// Makes an installation for each of three data sets and reads its support and set-up files back
// through the common readers. The expected values come from the installation's own catalogue where
// it has them, and from fixed figures elsewhere. Each pass makes a fresh folder, so nothing
// carries over between data sets.
TEST(SupportFilesTest, ReadBackAsTheCatalogueSaysForEachDataSet) {
  for (int dataSet : {0, 1, 2}) {
    testing_support::TempInstallation folder(dataSet);
    const Catalogue& c = folder.catalogue();
    common::SupportFileSettings support;
    ASSERT_TRUE(common::ReadSupportSettings(common::kSupportFileName, support).ok()) << dataSet;
    EXPECT_EQ(support.g_DataSetFlag, dataSet);
    EXPECT_EQ(support.g_DataBaseVersionId, c.versionId);
    EXPECT_EQ(support.g_CommodityMasterFileName, kCommodityMasterFile);
    // Data set 0 alone names a person number file; for the other two the entry must be empty.
    EXPECT_EQ(support.g_PersonNumberFileName, dataSet == 0 ? kPersonNumberFile : "");
    EXPECT_EQ(support.g_ConsumptionFilesOccasion, (std::vector<std::string>{"Acuto1.1", "Acuto2.1"}));
    EXPECT_EQ(support.g_NCommodities, c.nCommodities());
    EXPECT_EQ(support.g_NFoodforms, c.nFoodforms());
    // The standard populations of the data set's fixed population table.
    EXPECT_EQ(support.g_NStdPopulations, dataSet == 0 ? 33 : 24);
    // Names are held from index 1, so the vector is one longer than the catalogue's populations.
    // The assertion comes first because the next lines index [1] and back().
    ASSERT_EQ(support.g_StdPopulationName.size(), c.populations.size() + 1);
    EXPECT_EQ(support.g_StdPopulationName[1], "Total U.S. Population");
    EXPECT_EQ(support.g_StdPopulationName.back(), "Females 13-49 yrs");
    EXPECT_TRUE(common::MissingDataFiles(support).empty());

    common::SetupFileSettings setup;
    ASSERT_TRUE(common::ReadSetupFile(setup).ok());
    EXPECT_EQ(setup.g_ResidueFolder, folder.folder().path() + "/residues/");
    EXPECT_EQ(setup.g_LinesPerPage, 60);
    EXPECT_EQ(setup.g_PrintCommentsYN, "Y");
  }
}

}  // namespace
}  // namespace installation
