// The residue family of the generated installation: the sample files read
// by the dietary program's reader and written again by its writer.
#include <gtest/gtest.h>

#include "dietary/ResidueFile.h"
#include "tests/dietary/LoadedInstallation.h"

namespace dietary {
namespace {

// A sample file with the data set it belongs to, and the numbers of list entries and pointer
// columns expected after reading.
struct Sample {
  int dataSet;
  const char* name;
  int16_t rdlEntries;
  int16_t pointerColumns;
};

TEST(SampleResidueFilesTest, ReadAndWriteBackByteForByte) {
  for (const Sample& s : {Sample{0, "Sample.R98", 0, 1}, Sample{0, "SampleMC.R98", 6, 2},
                          Sample{0, "SampleCum.R98", 2, 2}, Sample{2, "Sample.R08", 0, 1},
                          Sample{2, "SampleMC.R08", 6, 2}, Sample{2, "SampleCum.R08", 2, 2}}) {
    // A new installation per sample, because the data set changes and the reader fills the
    // installation's own data.
    LoadedInstallation installation(s.dataSet);
    ASSERT_TRUE(installation.status.ok()) << installation.status.message();
    ResidueDataSet& data = installation.data;
    // The arrays are set up from the support settings before the reader fills them.
    ASSERT_TRUE(InitResidueArrays(installation.support, data).ok());
    data.g_ResidueFileName = "residues/" + std::string(s.name);
    const ResidueFileReadOutcome read = ReadResidueFile(installation.support, installation.catalogue, data);
    ASSERT_EQ(read.result, 0) << s.name;
    ASSERT_EQ(read.notices.size(), 1u) << s.name;  // the summary alone
    // Comparing the text from "Total" to its end pins the count, where a search for "= 5" would
    // accept 50 as well. If the word is missing, substr throws.
    EXPECT_EQ(read.notices[0].text.substr(read.notices[0].text.find("Total")), "Total number of commodities = 5");
    EXPECT_EQ(data.g_NRdlEntries, s.rdlEntries);
    EXPECT_EQ(data.g_NPointerColumns, s.pointerColumns);
    EXPECT_EQ(data.g_ResidueComment, "Sample residue file of the synthetic installation");
    EXPECT_EQ(data.g_CommodityResidue[2], 1.5f);
    EXPECT_EQ(data.g_CommodityComment[2], "Field trials");
    // The save time is fixed because the composed text carries it; with the current time the
    // comparison of bytes below could not hold.
    const std::string written =
        ComposeResidueFile(installation.support, installation.catalogue, data, SaveTime{2024, 1, 15, 9, 30, 0});
    // The expected text is the file as generated, so spacing, order and line ends must all survive
    // the reading and writing.
    EXPECT_EQ(written, installation.folder.folder().Read(std::string("residues/") + s.name)) << s.name;
  }
}

TEST(SampleResidueFilesTest, OneDayFilesAreWrittenButRefused) {
  LoadedInstallation installation(1);
  ASSERT_TRUE(installation.status.ok());
  ASSERT_TRUE(InitResidueArrays(installation.support, installation.data).ok());
  // The three names share one installation, as each read is expected to end with result 1 and a
  // single notice.
  for (const char* name : {"residues/Sample.R1D", "residues/SampleMC.R1D", "residues/SampleCum.R1D"}) {
    installation.data.g_ResidueFileName = name;
    const ResidueFileReadOutcome read = ReadResidueFile(installation.support, installation.catalogue, installation.data);
    EXPECT_EQ(read.result, 1) << name;
    ASSERT_EQ(read.notices.size(), 1u);
    EXPECT_EQ(read.notices[0].title, "Reading 1-day NHANES residue file.");
  }
}

}  // namespace
}  // namespace dietary
