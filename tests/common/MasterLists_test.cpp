/*
 * Checks that a generated installation loads with the values its generator recorded, and that
 * damaged ones are refused. Loading goes from the support settings to the catalogue, because the
 * second step takes the settings as input. The damage tests build an installation, change one file
 * in it by its bare name, load, and look for a telling word in the message. The two tests that
 * describe food form codes need no installation: their lists are filled by hand or read from a
 * small names file.
 */
#include "common/MasterLists.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/SupportFile.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/common/LoadedCatalogue.h"
#include "tests/support/TempFolder.h"

namespace common {
namespace {

using testing_support::TempInstallation;

// Returns the first failure of the two steps. The settings and the catalogue are dropped on
// return, as the callers look at the status alone.
files::Status LoadAll() {
  SupportFileSettings support;
  Catalogue catalogue;
  files::Status status = ReadSupportSettings(kSupportFileName, support);
  return status.ok() ? LoadCatalogue(support, catalogue) : status;
}

using Loaded = LoadedCatalogue;

// GoogleTest registers the parameterised test as DataSets/CatalogueTest, so the plain TEST cases
// below can share the name without using this class.
class CatalogueTest : public ::testing::TestWithParam<int> {};

TEST_P(CatalogueTest, ReadsTheGeneratedInstallation) {
  Loaded l(GetParam());
  const installation::Catalogue& expected = l.folder.catalogue();
  ASSERT_TRUE(l.status.ok()) << l.status.message();

  EXPECT_EQ(l.support.g_DataSetFlag, GetParam());
  EXPECT_EQ(l.support.g_NCommodities, expected.nCommodities());
  EXPECT_EQ(l.support.g_NFoodforms, expected.nFoodforms());
  EXPECT_EQ(l.support.g_StdPopulationName.size(), expected.populations.size() + 1);
  // Data set 0 must name a file here and data set 2 must leave the name empty.
  EXPECT_EQ(l.support.g_PersonNumberFileName.empty(), GetParam() != 0);
  EXPECT_TRUE(MissingDataFiles(l.support).empty());

  for (const installation::Commodity& m : expected.commodities) {
    // An assertion, so that a list shifted by one record stops at the first wrong code instead of
    // failing for each commodity after it.
    ASSERT_EQ(l.catalogue.g_CommodityCode[m.index], m.code) << m.index;
    EXPECT_EQ(l.catalogue.g_CommodityName[m.index], m.name) << m.index;
    EXPECT_EQ(l.catalogue.g_CommodityNFFMaster[m.index], m.nFoodforms) << m.index;
    EXPECT_EQ(l.catalogue.g_CommodityFirstFF[m.index], m.firstFoodform) << m.index;
    EXPECT_EQ(l.catalogue.g_CommodityAdj1Master[m.index], m.adj1) << m.index;
    EXPECT_EQ(l.catalogue.g_CommodityInMaster[m.index], 1) << m.index;
  }
  EXPECT_EQ(l.catalogue.g_CodeOrder, expected.codeOrder);
  EXPECT_EQ(l.catalogue.g_AlphaOrder, expected.alphaOrder);
  EXPECT_EQ(l.catalogue.g_CropGroupName[0], "All crop groups");
  EXPECT_EQ(l.catalogue.g_CropGroupName[1], "Crop Group 1");

  // Every commodity counts once in each of its groups.
  int memberships = 0;
  // Row 0 of g_CatNo holds the number of groups a commodity is in. A commodity in three groups
  // adds 3 here and 1 to each of three group sizes, so the two sums must agree.
  for (int c = 1; c <= l.support.g_NCommodities; ++c) memberships += l.catalogue.g_CatNo.at(0, c);
  int sizes = 0;
  for (int16_t size : l.catalogue.g_CropGroupSize) sizes += size;
  EXPECT_EQ(sizes, memberships);
  // Two empty tables would agree as well; this bound rules that out.
  EXPECT_GT(memberships, l.support.g_NCommodities / 2);
}

INSTANTIATE_TEST_SUITE_P(DataSets, CatalogueTest, ::testing::Values(0, 2));

TEST(CatalogueTest, CrossChecksOneCommodityByHand) {
  Loaded l(0);
  ASSERT_TRUE(l.status.ok()) << l.status.message();
  // The generator hands the CSFII codes out in turn: commodity 8 gets "1AB"
  // (groups 6, 7 and 8) and commodity 28 gets "18", which names no group.
  EXPECT_EQ(l.catalogue.g_CommodityCropGroup[8], "1AB");
  EXPECT_EQ(l.catalogue.g_CatNo.at(0, 8), 3);
  // The group numbers start in row 1, so row 3 holds the last of the three.
  EXPECT_EQ(l.catalogue.g_CatNo.at(3, 8), 8);
  EXPECT_EQ(l.catalogue.g_CommodityCropGroup[28], "18");
  EXPECT_EQ(l.catalogue.g_CatNo.at(0, 28), 0);
  // Water commodities carry their fixed codes.
  EXPECT_EQ(l.catalogue.g_CommodityCode[532], "86010000");
  EXPECT_EQ(l.catalogue.g_CommodityCode[552], "86014000");
}

TEST(DescribeFoodFormTest, PadsTheCodeAndJoinsTheWords) {
  Catalogue c;
  // The lists differ in length on purpose: the second ends at digit 2, so a middle digit of 4 has
  // no entry.
  c.g_FoodformAttr1 = {"Uncooked", "Cooked", "", "", "", "", "", "", "", ""};
  c.g_FoodformAttr2 = {"", "Dried", "Juice"};
  c.g_FoodformAttr3 = {"NFS", "Peeled", "", "", "", "", "", "Whole"};
  struct Case {
    const char* code;
    const char* padded;
    const char* words;
  };
  // Each digit of the padded code picks a word from its own list. Code 7 becomes 007 and gives
  // Uncooked, an empty word and Whole, hence the two blanks; the 4 of 045 lies past its list and
  // gives an empty word too.
  for (const Case& k : {Case{"7", "007", "Uncooked  Whole"}, Case{"45", "045", "Uncooked  "},
                        Case{"123", "123", "Cooked Juice "}, Case{"0", "000", "Uncooked  NFS"},
                        Case{"110", "110", "Cooked Dried NFS"}}) {
    EXPECT_EQ(DescribeFoodForm(c, k.code), k.words) << k.code;
    EXPECT_EQ(PaddedFoodformCode(k.code), k.padded);
  }
}

// Damaged installations are refused with a message that names the file.
TEST(CatalogueTest, MasterListShorterThanItsCount) {
  TempInstallation folder(2);
  // Leaves 100 whole records of 62 bytes, so it is the count that fails, not a broken record.
  std::filesystem::resize_file("RacMaster.ran", 62 * 100);
  const files::Status status = LoadAll();
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("RacMaster.ran"), std::string::npos) << status.message();
}

TEST(CatalogueTest, MasterIndexOutsideTheCatalogue) {
  TempInstallation folder(2);
  files::RecordFile file;
  ASSERT_TRUE(file.Open("RacMaster.ran", 62, files::RecordMode::kReadWrite).ok());
  files::Result<std::vector<uint8_t>> record = file.Read(5);
  ASSERT_TRUE(record.ok());
  std::vector<uint8_t> bytes = record.value;
  // The low byte comes first: 0x02 x 256 + 0x59 = 512 + 89 = 601.
  bytes[0] = 0x59;  // index 601 (0x0259), above N = 600
  bytes[1] = 0x02;
  ASSERT_TRUE(file.Write(5, bytes).ok());
  // Closed before loading, so that the loader meets the finished change.
  ASSERT_TRUE(file.Close().ok());
  const files::Status status = LoadAll();
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("601"), std::string::npos) << status.message();
}

TEST(CatalogueTest, SortIndexOutsideTheCatalogue) {
  TempInstallation folder(2);
  files::RecordFile file;
  ASSERT_TRUE(file.Open("RacSort.ran", 4, files::RecordMode::kReadWrite).ok());
  // The first integer becomes 0, just below the first valid index, while the second stays valid at
  // 1.
  ASSERT_TRUE(file.Write(10, files::RecordBuilder(4).SetInteger(0, 0).SetInteger(2, 1).bytes()).ok());
  ASSERT_TRUE(file.Close().ok());
  const files::Status status = LoadAll();
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("RacSort.ran"), std::string::npos) << status.message();
}

TEST(CatalogueTest, NamesFileDigitOutsideItsList) {
  TempInstallation folder(2);
  // A list is picked from by one digit of a code, so an entry numbered 12 can have no place.
  folder.folder().Write("Pelqnames.txt", "\"A\",1\r\n12,\"x\"\r\n");
  const files::Status status = LoadAll();
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("Pelqnames.txt"), std::string::npos) << status.message();
}

TEST(CatalogueTest, AttributeNamesAloneStopBeforeTheCropGroups) {
  testing_support::TempFolder folder;
  // No crop-group list follows: the attribute lists are all that is read.
  folder.Write("names.txt",
               "\"Cooking\",2\r\n9,\"Other\"\r\n0,\"Raw\"\r\n\"Form\",1\r\n1,\"Juice\"\r\n"
               "\"Status\",2\r\n2,\"Peeled\"\r\n1,\"NFS\"\r\n");
  FoodformAttributeNames names;
  ASSERT_TRUE(ReadFoodformAttributeNames(folder.File("names.txt"), names).ok());
  EXPECT_EQ(names.g_FoodformAttrTitle[3], "Status");
  // A list reaches up to its highest digit whatever the order of its entries: 9 and 0 give ten
  // slots, with the unnamed ones empty.
  EXPECT_EQ(names.g_FoodformAttr1.size(), 10u);
  EXPECT_EQ(names.g_FoodformAttr2, (std::vector<std::string>{"", "Juice"}));
  EXPECT_EQ(names.g_FoodformAttr3, (std::vector<std::string>{"", "NFS", "Peeled"}));
  // Padded to 012, the code takes entry 0 of the first list, 1 of the second and 2 of the third.
  EXPECT_EQ(DescribeFoodForm(names, "12"), "Raw Juice Peeled");

  // 10 is the first number that no single digit can reach.
  folder.Write("bad.txt", "\"Cooking\",1\r\n10,\"Ten\"\r\n");
  const files::Status status = ReadFoodformAttributeNames(folder.File("bad.txt"), names);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("outside its list"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace common
