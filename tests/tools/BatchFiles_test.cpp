// The batch family of the generated installation, read back with the acute
// program's batch file reader.
#include <gtest/gtest.h>

#include "acute/inputs/BatchFile.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(BatchFilesTest, TheSampleBatchNamesTheSampleResidueFiles) {
  struct Case {
    int dataSet;
    const char* batch;
    const char* residueExt;
  };
  for (const Case& c : {Case{0, "Sample.B98", "R98"}, Case{2, "Sample.B08", "R08"}}) {
    // Made anew in each pass and destroyed at its end, so the earlier current folder is back
    // before the next installation is generated.
    testing_support::TempInstallation folder(c.dataSet);
    const std::string name = folder.folder().path() + "/residues/" + c.batch;
    files::ItemReader text;
    ASSERT_TRUE(text.Open(name).ok()) << name;
    acute::AcuteBatchList list;
    const acute::BatchReadOutcome read = acute::ReadBatchText(std::move(text), name, c.residueExt, 4, list);
    ASSERT_EQ(read.failure, 0) << read.message.text;
    // The line break stands before each documentation line, the first included, and none follows
    // the last.
    EXPECT_EQ(read.documentation,
              "\r\nSample batch of the synthetic installation\r\nThe three sample residue files, one report each");
    EXPECT_EQ(list.g_BatchFolder, folder.folder().path() + "/residues/");
    ASSERT_EQ(list.g_BatchCount, 3);
    const std::string ext = std::string(".") + c.residueExt;
    // Entries count from 1 with element 0 left empty, so three files give four elements; for data
    // set 0, element 1 is "Sample.R98" and element 3 "SampleCum.R98".
    EXPECT_EQ(list.g_BatchResidueFile, (std::vector<std::string>{"", "Sample" + ext, "SampleMC" + ext, "SampleCum" + ext}));
    EXPECT_EQ(list.g_BatchReportName, (std::vector<std::string>{"", "SampleRpt", "SampleMCRpt", "SampleCumRpt"}));
  }
}

}  // namespace
}  // namespace installation
