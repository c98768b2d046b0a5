#include "dietary/ResidueListing.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/dietary/LoadedInstallation.h"

namespace dietary {
namespace {

// A catalogue of five commodities, four food forms and four crop groups,
// small enough that every listing line can be worked out by hand.
//
//  c  code (CSFII; NHANES adds "00")  crop  name                      food forms   crop groups
//  1  01010000                        1     Carrot, roots             1 (100), 2 (121)  1, 2, 3
//  2  01020000                        4A    Apple, juice concentrate,.. 3 (12)       4
//  3  01030000                        O     Beef, meat                4 (200)      2, 2
//  4  01040000                                Water, direct             none         none
//  5  01050000                        X     Cheese                    none         3
//
// Alphabetical order: 2, 3, 1, 5, 4. Crop group 3 is not in "all crop
// groups", so the crop-group order of all commodities is 1 (group 1),
// 3 and 1 (group 2), 2 (group 4).
struct SmallInstallation {
  explicit SmallInstallation(int16_t dataSet) {
    support.g_DataSetFlag = dataSet;
    support.g_DataBaseVersionId = "VIVU 1998";
    support.g_NCommodities = 5;
    support.g_NFoodforms = 4;
    setup.g_PrintCommentsYN = "Y";

    common::Catalogue& k = catalogue;
    k.g_FoodformAttr1 = {"Uncooked", "Cooked", "Baked", "Boiled", "Fried",
                         "Canned",   "Frozen", "Smoked", "Dried", "Other"};
    k.g_FoodformAttr2 = {"Fresh", "Dried", "Juice"};
    k.g_FoodformAttr3 = {"NFS", "Peeled", "Whole, with skin and seeds removed"};
    k.g_NCropGroups = 4;
    k.g_CropGroupInAll = {0, 1, 1, 0, 1};
    k.g_CodeOrder = {0, 1, 2, 3, 4, 5};
    k.g_AlphaOrder = {0, 2, 3, 1, 5, 4};
    const std::string tail = dataSet == 0 ? "" : "00";
    k.g_CommodityCode = {"", "01010000" + tail, "01020000" + tail, "01030000" + tail, "01040000" + tail,
                         "01050000" + tail};
    k.g_CommodityCropGroup = {"", "1", "4A", "O", "", "X"};
    k.g_CommodityName = {"", "Carrot, roots", "Apple, juice concentrate, from fresh fruit", "Beef, meat",
                         "Water, direct", "Cheese"};
    k.g_CommodityNFFMaster = {0, 2, 1, 1, 0, 0};
    k.g_CommodityFirstFF = {0, 1, 3, 4, 0, 0};
    k.g_CatNo.slots = {{0, 0, 0, 0}, {3, 1, 2, 3}, {1, 4, 0, 0}, {2, 2, 2, 0}, {0, 0, 0, 0}, {1, 3, 0, 0}};

    data.SizeTables(5, 4);
    data.g_FoodformCode = {0, 100, 121, 12, 200};
    for (int c = 1; c <= 5; ++c) data.g_CommodityAdj1[c] = data.g_CommodityAdj2[c] = 1;
    for (int f = 1; f <= 4; ++f) data.g_FoodformAdj1[f] = data.g_FoodformAdj2[f] = 1;
    data.g_ResidueFileDate = "02-03-2001/04:05:06";
    data.g_NPointerColumns = 1;  // as after New
  }

  ResidueListingInputs Inputs(int16_t printOrder) const {
    return ResidueListingInputs{support, setup, catalogue, data, "3.16", printOrder};
  }
  std::string Compose(int16_t printOrder) const { return ComposeResidueListing(Inputs(printOrder)); }

  void SetHeader(std::string file, std::string chemical, float rfdChronic, float noelChronic, float rfdAcute,
                 float noelAcute) {
    data.g_ResidueFileName = std::move(file);
    data.g_ChemicalName = std::move(chemical);
    data.g_RfDChronic = rfdChronic;
    data.g_NOELChronic = noelChronic;
    data.g_RfDAcute = rfdAcute;
    data.g_NOELAcute = noelAcute;
  }
  /// Puts a food form on the listing with its residue and comment.
  void SetFoodform(int f, float residue, std::string comment = "") {
    data.g_FoodformResidue[f] = residue;
    data.g_FoodformComment[f] = std::move(comment);
  }
  void SetCommodityPair(int c, int k, int16_t pointer, float ratio) {
    data.g_CommodityRdlPointer[c][k] = pointer;
    data.g_CommodityRdlRatio[c][k] = ratio;
  }
  void SetFoodformPair(int f, int k, int16_t pointer, float ratio) {
    data.g_FoodformRdlPointer[f][k] = pointer;
    data.g_FoodformRdlRatio[f][k] = ratio;
  }
  void AddSlot(int slot, int16_t type, std::array<float, 4> params, std::string comment) {
    data.g_RdlType[slot] = type;
    data.g_RdlParam[slot] = params;
    data.g_RdlComment[slot] = std::move(comment);
    ++data.g_NRdlEntries;
  }

  common::SupportFileSettings support;
  common::SetupFileSettings setup;
  common::Catalogue catalogue;
  ResidueDataSet data;
};

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/listing/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
  return lines;
}

// Whole-text equality, reported line by line so that a failure names the
// line and shows its blanks.
void ExpectListing(const std::string& actual, const std::string& fixture) {
  const std::string expected = ReadFixture(fixture);
  ASSERT_FALSE(expected.empty()) << fixture;
  const std::vector<std::string> a = Lines(actual);
  const std::vector<std::string> e = Lines(expected);
  for (size_t i = 0; i < a.size() && i < e.size(); ++i) {
    EXPECT_EQ("[" + a[i] + "]", "[" + e[i] + "]") << fixture << " line " << i + 1;
  }
  EXPECT_EQ(a.size(), e.size()) << fixture;
  EXPECT_EQ(actual, expected) << fixture;
}

// Layout A (no distribution list), comments on, all commodities in code
// order: food-form rows with descriptions, a description long enough to
// push the values to the next line, residue 1000 and factor 100 beyond
// their masks, comments of 6 and 7 characters, an empty comment, and the
// file and chemical names of 59 characters on one line.
TEST(ResidueListingTest, CsfiiLayoutA) {
  SmallInstallation s(0);
  ResidueDataSet& d = s.data;
  s.SetHeader("/data/residues/listing-a.R98", "Chlorpyrifos-methyl (technical)", 0.003f, 0.3f, 0.005f, 0.5f);
  d.g_QStar = 0.0000125f;
  d.g_ResidueComment = "Tolerance levels, 2001";
  d.g_CommodityResidue[1] = 3;  // not printed: the commodity has food-form rows
  d.g_CommodityNFF[1] = 2;
  s.SetFoodform(1, 0.05f, "abcdef");
  s.SetFoodform(2, 0, "abcdefg");
  d.g_FoodformAdj1[2] = 0.5f;
  d.g_CommodityResidue[2] = 1000;
  d.g_CommodityNFF[2] = 1;
  s.SetFoodform(3, 1000);
  d.g_FoodformAdj1[3] = 100;
  d.g_FoodformAdj2[3] = 2.5f;
  d.g_CommodityResidue[3] = 0.25f;
  d.g_CommodityAdj1[3] = 1.1f;
  d.g_CommodityComment[3] = "Import";
  d.g_CommodityResidue[5] = 12.5f;
  d.g_CommodityComment[5] = "Field trial data";
  ExpectListing(s.Compose(1), "csfii_layout_a.txt");
}

// Layout B, comments on, included commodities in alphabetical order: the
// distribution list with every slot type, a file name that pushes its
// comment to the next line, the chemical name cut at "~^~" and, with the
// file name, 60 characters long so on two lines; pointer 1 without ratio.
TEST(ResidueListingTest, NhanesLayoutB) {
  SmallInstallation s(2);
  ResidueDataSet& d = s.data;
  s.SetHeader("/home/assessor/residue files/2008/captan-tolerance.R08", "Captan~^~from the converter", 0.13f,
              12.5f, 0.1f, 10);
  d.g_FileVersionBase = "05-10-a";
  s.AddSlot(1, -1, {0, 0.5f, 0, 0}, "constant");
  s.AddSlot(2, 1, {0, 0.1f, 2, 0}, "");
  s.AddSlot(3, 4, {0, 1.5f, 0.25f, -1}, "normal");
  s.AddSlot(10, 6, {0, 0, 0, 0}, "from file");
  d.g_RdlFileName[10] = "C:\\rdf\\a very long residue distribution file.rdf";
  s.AddSlot(120, 7, {0, 3, 0, 0}, "library");
  s.AddSlot(121, 7, {0, 4, 0, 0}, "");
  d.g_CommodityResidue[1] = 0.1f;
  d.g_CommodityNFF[1] = 2;
  s.SetFoodform(1, 0.05f);
  s.SetFoodformPair(1, 1, 1, 1);
  s.SetFoodform(2, 0.1f, "fresh market");
  d.g_CommodityResidue[3] = 2;
  d.g_CommodityAdj2[3] = 0.75f;
  s.SetCommodityPair(3, 1, 120, 0.5f);
  d.g_CommodityComment[3] = "meat and fat";
  d.g_CommodityResidue[4] = 0.001f;
  d.g_CommodityComment[4] = "tap";
  ExpectListing(s.Compose(4), "nhanes_layout_b.txt");
}

// Layout C with two pairs, comments on, all commodities in alphabetical
// order: a second pair left empty, a comment of blanks only, food-form
// lines without description and their comment lines at column 13.
TEST(ResidueListingTest, CsfiiLayoutC2) {
  SmallInstallation s(0);
  ResidueDataSet& d = s.data;
  s.SetHeader("c:\\res\\c2.R98", "Iprodione", 0.04f, 4, 0.06f, 6);
  s.AddSlot(1, 5, {0, 0.2f, 0.05f, 1}, "lognormal");
  s.AddSlot(2, 2, {0, 1, 0.5f, 2}, "");
  d.g_NPointerColumns = 2;
  d.g_CommodityResidue[2] = 0.5f;
  d.g_CommodityNFF[2] = 1;
  s.SetFoodform(3, 0.5f, "  concentrate  ");
  s.SetFoodformPair(3, 1, 1, 0.5f);
  s.SetFoodformPair(3, 2, 2, 0.5f);
  d.g_CommodityResidue[3] = 1.25f;
  d.g_CommodityAdj1[3] = 2;
  s.SetCommodityPair(3, 1, 2, 1);
  d.g_CommodityComment[3] = "   ";
  d.g_CommodityResidue[5] = 0.01f;
  d.g_CommodityComment[5] = "aged";
  ExpectListing(s.Compose(2), "csfii_layout_c2.txt");
}

// Layout C with five pairs (3-decimal ratios), comments off, included
// commodities by crop group: commodity 1 stands in three groups, two of
// them taken, and is listed under each; commodity 3 names group 2 twice and
// is listed once; commodity 5's only group is not taken.
TEST(ResidueListingTest, NhanesLayoutC5ByCropGroup) {
  SmallInstallation s(2);
  ResidueDataSet& d = s.data;
  s.setup.g_PrintCommentsYN = "y";
  s.SetHeader("c5.R08", "Thiram", 0.015f, 1.5f, 0.06f, 6);
  d.g_FileVersionBase = "05-10-a";
  d.g_ResidueComment = "all five pairs";
  s.AddSlot(1, 3, {0, 0, 1, 0.5f}, "triangular");
  d.g_NPointerColumns = 5;
  d.g_CommodityResidue[1] = 0.3f;
  d.g_CommodityNFF[1] = 2;
  s.SetFoodform(1, 0.3f, "not printed");
  for (int k = 1; k <= 5; ++k) s.SetFoodformPair(1, k, 1, 0.2f);
  s.SetFoodform(2, 0);
  d.g_CommodityResidue[3] = 4;
  s.SetCommodityPair(3, 1, 1, 0.125f);
  s.SetCommodityPair(3, 5, 1, 0.875f);
  d.g_CommodityResidue[5] = 1;  // included, but in no taken crop group
  ExpectListing(s.Compose(6), "nhanes_layout_c5.txt");
}

TEST(ResidueListingTest, FileAndChemicalShareALineBelowSixtyCharacters) {
  struct Case {
    std::string file;
    std::string chemical;
    std::string expected;
  };
  const std::string file30 = "/res/abcdefghijklmnopqrstu.R98";  // 30 characters
  for (const Case& c : {
           Case{file30, std::string(29, 'n'),
                "Filename: " + file30 + "Chemical: " + std::string(29, 'n') + "\r\nRfD"},
           Case{file30, std::string(30, 'n'),
                "Filename: " + file30 + "\r\nChemical: " + std::string(30, 'n') + "\r\nRfD"},
           Case{"a.R98", "Diazinon",
                "Filename: a.R98" + std::string(46, ' ') + "Chemical: Diazinon\r\nRfD"},
       }) {
    SmallInstallation s(0);
    s.data.g_ResidueFileName = c.file;
    s.data.g_ChemicalName = c.chemical;
    const std::string text = s.Compose(1);
    EXPECT_EQ(text.substr(0, c.expected.size()), c.expected) << c.chemical.size();
  }
}

TEST(ResidueListingTest, NhanesChemicalNameIsCutAtTheMarkerOnly) {
  for (const auto& [dataSet, name, printed] :
       {std::tuple<int16_t, std::string, std::string>{2, "~^~later", ""},
        {2, "Folpet", "Folpet"},
        {0, "Folpet~^~x", "Folpet~^~x"}}) {
    SmallInstallation s(dataSet);
    s.data.g_ResidueFileName = "f.R08";
    s.data.g_ChemicalName = name;
    const std::string chemical = "Chemical: " + printed + "\r\n";
    const std::string text = s.Compose(1);
    EXPECT_NE(text.find(chemical), std::string::npos) << name << "\n" << text;
    EXPECT_EQ(s.data.g_ChemicalName, name);
  }
}

TEST(ResidueListingTest, ListsCommoditiesInEachOrder) {
  SmallInstallation s(0);
  ResidueDataSet& d = s.data;
  d.g_CommodityResidue[2] = 1;  // included by its residue
  d.g_CommodityNFF[1] = 2;      // included by its food-form rows, residue 0
  d.g_CommodityResidue[5] = -1; // never stored, but not included
  const std::vector<std::vector<int16_t>> expected = {
      {1, 2, 3, 4, 5}, {2, 3, 1, 5, 4}, {1, 2}, {2, 1}, {1, 3, 1, 2}, {1, 1, 2}};
  for (int16_t order = 1; order <= 6; ++order) {
    EXPECT_EQ(ListedCommodities(s.Inputs(order)), expected[order - 1]) << order;
  }
  EXPECT_EQ(ListedCommodities(s.Inputs(0)), expected[0]);
}

TEST(ResidueListingTest, IndicesOutsideTheTablesArePassedOver) {
  SmallInstallation s(0);
  s.catalogue.g_AlphaOrder = {0, 2, 9, -1, 5};  // one position short as well
  s.catalogue.g_CatNo.slots.resize(3);          // commodities 3.. have no membership
  s.catalogue.g_CatNo.slots[2] = {7, 4, 4, 4};  // count beyond the three slots
  EXPECT_EQ(ListedCommodities(s.Inputs(2)), (std::vector<int16_t>{2, 5}));
  EXPECT_EQ(ListedCommodities(s.Inputs(5)), (std::vector<int16_t>{2}));

  s.data.g_CommodityNFF[2] = 3;  // food forms 3..5: 5 lies past the table
  s.data.g_NRdlEntries = 1;
  s.data.g_RdlType[1] = 1;
  s.data.g_NPointerColumns = 9;  // listed as five pairs
  const std::string text = s.Compose(2);
  EXPECT_NE(text.find("P#5 Rat#5\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n" + std::string(17, ' ') + "200"), std::string::npos) << text;
}

// No distribution list: the rule is followed directly by the layout A
// header; a list without pointer pairs in use adds the note and layout A.
TEST(ResidueListingTest, NoteWhenNoDistributionIsAssigned) {
  SmallInstallation s(0);
  s.setup.g_PrintCommentsYN = "N";
  const std::string rule = std::string(83, '-') + "\r\n";
  const std::string layoutA = "  ORV    Crop" + std::string(34, ' ') + " Def Res     Adj.Factors \r\n";
  EXPECT_NE(s.Compose(3).find(rule + layoutA), std::string::npos);

  s.AddSlot(4, 1, {0, 1, 2, 0}, "c");
  s.data.g_NPointerColumns = 0;
  const std::string expected = "  4    1    1 " + std::string(17, ' ') + " 2 \r\n\r\n\r\n"
                               "Note: No residue distributions have been assigned to Commodities/FoodForms "
                               "below\r\n\r\n" +
                               layoutA;
  EXPECT_NE(s.Compose(3).find(expected), std::string::npos) << s.Compose(3);
}

// Just after New: the included-only orders list no commodity.
TEST(ResidueListingTest, EmptyDataSetOfAnInstallation) {
  LoadedInstallation loaded(0);
  ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
  ASSERT_TRUE(InitResidueArrays(loaded.support, loaded.data).ok());
  common::SetupFileSettings setup;
  setup.g_PrintCommentsYN = "Y";
  const ResidueListingInputs in{loaded.support, setup, loaded.catalogue, loaded.data, "3.16", 6};
  const std::string expected =
      "Filename: " + std::string(59, ' ') + "Chemical: \r\n"
      "RfD(Chronic): 0 mg/kg bw/day  NOEL(Chronic): 0 mg/kg bw/day\r\n"
      "RfD(Acute): 0 mg/kg bw/day  NOEL(Acute):  0 mg/kg bw/day\r\n"
      "Date created/last modified: " + std::string(26, ' ') + "Program ver. 3.16, VIVU 1998\r\n" +
      std::string(83, '-') + "\r\n"
      "  ORV    Crop" + std::string(34, ' ') + " Def Res     Adj.Factors   Comment\r\n"
      "  Code    Grp  Commodity Name" + std::string(20, ' ') + "(ppm)" + std::string(7, ' ') + "#1    #2   \r\n"
      "-------- ---- " + std::string(31, '-') + "  " + std::string(10, '-') + "  ------ ------  -------\r\n";
  for (int16_t order : {3, 4, 6}) {
    ResidueListingInputs orderIn{loaded.support, setup, loaded.catalogue, loaded.data, "3.16", order};
    EXPECT_EQ(ComposeResidueListing(orderIn), expected) << order;
  }
  // The all-commodities order by code lists every commodity with residue 0.
  ResidueListingInputs all{loaded.support, setup, loaded.catalogue, loaded.data, "3.16", 1};
  const std::vector<std::string> lines = Lines(ComposeResidueListing(all));
  EXPECT_EQ(ListedCommodities(all).size(), 600u);
  EXPECT_EQ(lines.size(), 5u + 3u + 600u);  // header block, table header, one line each

  ASSERT_TRUE(WriteResidueListing(in).ok());
  EXPECT_EQ(loaded.folder.folder().Read(kResidueListingFileName), expected);
}

TEST(ResidueListingTest, WriteReplacesAnOlderListingWhole) {
  LoadedInstallation loaded(2);
  ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
  ASSERT_TRUE(InitResidueArrays(loaded.support, loaded.data).ok());
  loaded.folder.folder().Write(kResidueListingFileName, std::string(100000, 'x'));
  common::SetupFileSettings setup;
  loaded.data.g_ChemicalName = "C";
  loaded.data.g_CommodityResidue[2] = 1.5f;
  const ResidueListingInputs in{loaded.support, setup, loaded.catalogue, loaded.data, "3.16", 3};
  ASSERT_TRUE(WriteResidueListing(in).ok());
  const std::string written = loaded.folder.folder().Read(kResidueListingFileName);
  EXPECT_EQ(written, ComposeResidueListing(in));
  EXPECT_EQ(written.find('x' + std::string(20, 'x')), std::string::npos);
  const std::string row = loaded.catalogue.g_CommodityCode[2] + " " + loaded.catalogue.g_CommodityCropGroup[2];
  EXPECT_NE(written.find("\r\n" + row), std::string::npos) << written;
}

TEST(ResidueListingTest, WriteFailureLeavesNoFile) {
  LoadedInstallation loaded(2);
  ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
  // A folder of the listing's name cannot be replaced by the file.
  std::filesystem::create_directory(loaded.folder.folder().File(kResidueListingFileName));
  common::SetupFileSettings setup;
  const ResidueListingInputs in{loaded.support, setup, loaded.catalogue, loaded.data, "3.16", 3};
  const files::Status status = WriteResidueListing(in);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(kResidueListingFileName), std::string::npos) << status.message();
  EXPECT_TRUE(std::filesystem::is_directory(loaded.folder.folder().File(kResidueListingFileName)));
}

}  // namespace
}  // namespace dietary
