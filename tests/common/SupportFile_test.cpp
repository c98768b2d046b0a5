/*
 * Checks the reading of the support file that names an installation's data files and counts.
 * ReadSupportSettings takes the whole file and refuses values out of range, while ReadSupportHead
 * takes the first items and does not judge the flag. The tests share one sample text and change or
 * cut it to get each case. MissingDataFiles then works on settings that were read before and looks
 * for the named files on disk.
 */
#include "common/SupportFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

using testing_support::TempFolder;
using testing_support::TempInstallation;

// Numbers stand after an equal sign, and the text before it does not matter to the reader. First
// and Last give files 1 to 2, so two daily and two occasion names follow; P=2 is followed by two
// population names. A changed count therefore changes how many items are read after it.
const char* kCsfiiSupport =
    "Title\r\n"
    "DataSet=0\r\n"
    "VIVU 1998\r\n"
    "CSFII\r\n"
    "names.txt, rac.ran, ff.ran\r\n"
    "sort.ran\r\n"
    "cm.ran, fm.ran, pers.ran\r\n"
    "First=1\r\n"
    "Last=2\r\n"
    "Daily:\r\n"
    "a1.1, a2.1\r\n"
    "Occasions:\r\n"
    "o1.1\r\n"
    "o2.1\r\n"
    "N=560\r\n"
    "M=552\r\n"
    "K=900\r\n"
    "P=2\r\n"
    "\"U.S. Population\", \"Infants\"\r\n";

TEST(SupportFileTest, ReadsItemsSpreadOverLines) {
  TempFolder folder;
  folder.Write("PelqSupport.txt", kCsfiiSupport);
  SupportFileSettings s;
  ASSERT_TRUE(ReadSupportSettings(folder.File("PelqSupport.txt"), s).ok());
  EXPECT_EQ(s.g_DataSetFlag, 0);
  EXPECT_EQ(s.g_DataBaseVersionId, "VIVU 1998");
  EXPECT_EQ(s.g_SortIndexFileName, "sort.ran");
  EXPECT_EQ(s.g_FoodformMeanFileName, "fm.ran");
  EXPECT_EQ(s.g_PersonNumberFileName, "pers.ran");
  // The two occasion names stand on separate lines while the daily ones share a line; items are
  // counted, not lines. This list starts at element 0, unlike the population names below.
  EXPECT_EQ(s.g_ConsumptionFilesOccasion, (std::vector<std::string>{"o1.1", "o2.1"}));
  EXPECT_EQ(s.g_NCommodities, 560);
  EXPECT_EQ(s.g_NMasterCommodities, 552);
  // For data set 0 the last index is M, here 552, and not N, here 560.
  EXPECT_EQ(s.g_LastCommodityIndex, 552);
  EXPECT_EQ(s.g_StdPopulationName, (std::vector<std::string>{"", "U.S. Population", "Infants"}));
}

TEST(SupportFileTest, NhanesReadsSixNamesAndLastIndexIsN) {
  TempFolder folder;
  std::string text = kCsfiiSupport;
  // The 9 is the length of "DataSet=0", and the 24 below is that of the three names replaced.
  text.replace(text.find("DataSet=0"), 9, "DataSet=2");
  // With data set 2 the seventh name is not read: "pers.ran" is taken as the
  // first consumption count line, which has no "=" and counts 0.
  text.replace(text.find("cm.ran, fm.ran, pers.ran"), 24, "cm.ran, fm.ran");
  folder.Write("PelqSupport.txt", text);
  SupportFileSettings s;
  ASSERT_TRUE(ReadSupportSettings(folder.File("PelqSupport.txt"), s).ok());
  EXPECT_EQ(s.g_PersonNumberFileName, "");
  // The same counts as in the sample, but data set 2 takes N=560 as the last index where data set
  // 0 took M=552.
  EXPECT_EQ(s.g_LastCommodityIndex, 560);
}

TEST(SupportFileTest, RefusesDamagedFiles) {
  struct Case {
    const char* from;
    const char* to;
    const char* says;
  };
  // Each case damages one value and names a part of the message it must cause. M=600 is above
  // N=560, so the two contradict each other although neither is too large alone. P=5 asks for five
  // names where two are left, which shows up as an early end.
  for (const Case& c : {Case{"DataSet=0", "DataSet=7", "data-set flag"},
                        Case{"N=560", "N=99999", "commodities"},
                        Case{"M=552", "M=600", "do not fit together"},
                        Case{"Last=2", "Last=9", "consumption file numbers"},
                        Case{"P=2", "P=5", "ends early"}}) {
    TempFolder folder;
    std::string text = kCsfiiSupport;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    folder.Write("PelqSupport.txt", text);
    SupportFileSettings s;
    files::Status status = ReadSupportSettings(folder.File("PelqSupport.txt"), s);
    ASSERT_FALSE(status.ok()) << c.to;
    EXPECT_NE(status.message().find(c.says), std::string::npos) << status.message();
    // Whatever the reason, the message must also point to a line.
    EXPECT_NE(status.message().find("line"), std::string::npos) << status.message();
  }
}

// A file without text, or one cut short, is refused for what it is, not for
// the values that the reads past its end gave.
TEST(SupportFileTest, AnEmptyOrCutFileSaysSo) {
  const std::string text = kCsfiiSupport;
  struct Case {
    std::string text;
    const char* says;
  };
  for (const Case& c : {Case{"", "the file is empty"},
                        Case{text.substr(0, text.find("VIVU")), "the file ends early (line 3)"},
                        Case{text.substr(0, text.find("First=")), "the file ends early"}}) {
    TempFolder folder;
    folder.Write("PelqSupport.txt", c.text);
    SupportFileSettings s;
    const files::Status status = ReadSupportSettings(folder.File("PelqSupport.txt"), s);
    ASSERT_FALSE(status.ok()) << c.says;
    EXPECT_EQ(status.message().substr(0, std::string(c.says).size()), c.says) << status.message();
  }
}

TEST(SupportFileTest, TheHeadIsTheFlagTheVersionTheLabelAndThreeNames) {
  TempFolder folder;
  // The head reader takes a support file whose counts would be refused.
  std::string text = kCsfiiSupport;
  text.replace(text.find("DataSet=0"), 9, "DataSet=7");
  folder.Write("PelqSupport.txt", text);
  SupportFileSettings s;
  ASSERT_TRUE(ReadSupportHead(folder.File("PelqSupport.txt"), s).ok());
  EXPECT_EQ(s.g_DataBaseVersionId, "VIVU 1998");
  EXPECT_EQ(s.g_SurveyLabel, "CSFII");
  EXPECT_EQ(s.g_NamesFileName, "names.txt");
  EXPECT_EQ(s.g_CommodityMasterFileName, "rac.ran");
  EXPECT_EQ(s.g_FoodformMasterFileName, "ff.ran");
  EXPECT_EQ(s.g_SortIndexFileName, "");
  // The full reader refuses flag 7, but the head reader hands it over as it stands.
  EXPECT_EQ(s.g_DataSetFlag, 7);

  // A file that ends after the first name leaves the others empty.
  folder.Write("Short.txt", "Title\r\nDataSet=2\r\n05-10-a\r\nNHANES\r\nnames.txt\r\n");
  SupportFileSettings shortHead;
  // The read reports failure and still keeps what it found before the end, so a caller can use the
  // flag and the first name.
  EXPECT_FALSE(ReadSupportHead(folder.File("Short.txt"), shortHead).ok());
  EXPECT_EQ(shortHead.g_NamesFileName, "names.txt");
  EXPECT_EQ(shortHead.g_CommodityMasterFileName, "");
  EXPECT_EQ(shortHead.g_FoodformMasterFileName, "");
  EXPECT_EQ(shortHead.g_DataSetFlag, 2);
}

TEST(SupportFileTest, ListsMissingDataFilesInOrder) {
  TempInstallation folder(2);
  SupportFileSettings s;
  ASSERT_TRUE(ReadSupportSettings(kSupportFileName, s).ok());
  // The files are removed in the opposite order to the expected list, so the order comes from
  // MissingDataFiles and not from the removal.
  std::filesystem::remove(s.g_FoodformMasterFileName);
  std::filesystem::remove(s.g_NamesFileName);
  EXPECT_EQ(MissingDataFiles(s), (std::vector<std::string>{s.g_NamesFileName, s.g_FoodformMasterFileName}));
}

}  // namespace
}  // namespace common
