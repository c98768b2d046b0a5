// The old residue files of the generated installation: converted by the
// residue file converter onto the installation's own master lists, then
// read back by the dietary program's reader.
#include <gtest/gtest.h>

#include "convert/R98File.h"
#include "convert/ReferenceTables.h"
#include "dietary/ResidueFile.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/dietary/LoadedInstallation.h"
#include "tools/make-installation/OldResidueFiles.h"

namespace {

using dietary::LoadedInstallation;

// Everything happens in the constructor, in an order the steps depend on: the converter's support
// file and commodity tables are loaded into data, the old file is converted with them, and the new
// file is read into the installation. The tests then look at status, the host's transcript and
// read.
struct Converted {
  Converted(LoadedInstallation& installation, const char* name, const std::string& answers) : host(answers) {
    convert::ReadConverterSupportFile(host, data);
    convert::ReadCommodityTables(host, data);
    // The converter gets the old file through this path in its data, not as an argument, so it has
    // to be set before ConvertR98File runs.
    data.g_LastPath = installation.folder.folder().File(std::string("residues/") + name);
    status = convert::ConvertR98File(host, data);
    // The conversion leaves the name of the file it wrote in newPath, and the dietary reader takes
    // its file name from g_ResidueFileName. The read below runs whatever status says, so a test
    // must assert status before it trusts read.
    installation.data.g_ResidueFileName = data.newPath;
    read = dietary::ReadResidueFile(installation.support, installation.catalogue, installation.data);
  }
  ui::ScriptedHost host;
  convert::ConverterData data;
  int16_t status = -1;
  dietary::ResidueFileReadOutcome read;
};

// Commodity and food-form numbers count from 1, while i counts from 0 within the commodity. With
// firstFoodform 10 and i 2 the subscript is 10 - 1 + 2 = 11, which is food form 12. The caller
// keeps i below the commodity's nFoodforms.
const installation::Foodform& FoodformOf(const installation::Catalogue& c, int commodity, int i) {
  return c.foodforms[static_cast<size_t>(c.commodities[static_cast<size_t>(commodity - 1)].firstFoodform - 1 + i)];
}

TEST(OldResidueFilesTest, TheMonteCarloFileConvertsAndReadsBack) {
  LoadedInstallation installation(2);
  ASSERT_TRUE(installation.status.ok()) << installation.status.message();
  ASSERT_TRUE(dietary::InitResidueArrays(installation.support, installation.data).ok());
  const installation::Catalogue& cat = installation.folder.catalogue();
  const installation::OldResidueCommodities s = installation::OldResidueSampleCommodities(cat);
  // These are commodity numbers counted from 1 and are lowered by 1 to subscript the catalogue
  // below, so a 0 would reach outside the vector. The assertions stop the test before that.
  ASSERT_GT(s.droppedLine, 0);
  ASSERT_GT(s.droppedFirst, 0);
  ASSERT_GT(s.allMatched, 0);

  Converted c(installation, installation::kOldResidueFile, "answer OK\nanswer OK\n");
  ASSERT_EQ(c.status, convert::kConverted) << c.host.Transcript();
  ASSERT_EQ(c.read.result, 0);
  // The converted file carries the newer list's first token, which this
  // installation reads as an earlier version.
  ASSERT_EQ(c.read.notices.size(), 2u);
  EXPECT_EQ(c.read.notices[0].title, "Reading Residue File");
  EXPECT_NE(c.read.notices[1].text.find("Total number of commodities = 4"), std::string::npos);

  const dietary::ResidueDataSet& d = installation.data;
  EXPECT_EQ(d.g_ChemicalName, "Oldchlor");
  // The comparison is exact, without a tolerance. The f suffix matters: 0.004 as a double is not
  // the value a float holds.
  EXPECT_EQ(d.g_RfDChronic, 0.004f);
  EXPECT_EQ(d.g_NOELAcute, 4.0f);
  EXPECT_EQ(d.g_QStar, 0.001f);
  EXPECT_EQ(d.g_ResidueComment, "Old residue file of the synthetic installation");
  // The empty slot 4 is not written again.
  EXPECT_EQ(d.g_NRdlEntries, 2);
  EXPECT_EQ(d.g_RdlType[1], 1);
  EXPECT_EQ(d.g_RdlComment[1], "Uniform up to the tolerance");
  // The entries keep their slot numbers. The two in use are 1 and 3, so g_NRdlEntries is a count
  // and not the highest slot, and the pointers to 3 checked below still find their entry.
  EXPECT_EQ(d.g_RdlFileName[3], installation::kPlainDistributionFile);
  EXPECT_EQ(d.g_NPointerColumns, 2);

  const int a = s.droppedLine, b = s.droppedFirst;
  // The catalogue's vectors count from 0 and need the minus 1, but the arrays of the residue data
  // are subscripted with the numbers themselves, so fa and fb are used below as they are.
  const int fa = cat.commodities[static_cast<size_t>(a - 1)].firstFoodform;
  const int fb = cat.commodities[static_cast<size_t>(b - 1)].firstFoodform;
  EXPECT_EQ(d.g_CommodityResidue[a], 0.5f);
  EXPECT_EQ(d.g_CommodityRdlPointer[a][1], 1);
  EXPECT_EQ(d.g_CommodityRdlPointer[a][2], 3);
  EXPECT_EQ(d.g_FoodformResidue[fa], 0.2f);
  EXPECT_EQ(d.g_FoodformResidue[fa + 1], 0.2f);  // added from the one before
  EXPECT_EQ(d.g_FoodformRdlPointer[fa + 1][1], 1);
  // This food form keeps its own zero residue and comment, unlike the one before it, which was
  // filled in. The notes below accordingly leave out i = 2.
  EXPECT_EQ(d.g_FoodformResidue[fa + 2], 0.0f);
  EXPECT_EQ(d.g_FoodformComment[fa + 2], "no residue found");
  EXPECT_EQ(d.g_CommodityResidue[b], 0.3f);  // from its dropped first line
  // The first food form of b is itself an added one: residue, pointer and comment come from the
  // dropped line.
  EXPECT_EQ(d.g_FoodformResidue[fb], 0.3f);
  EXPECT_EQ(d.g_FoodformRdlPointer[fb][1], 3);
  EXPECT_EQ(d.g_FoodformComment[fb], "dropped first line");
  EXPECT_EQ(d.g_CommodityResidue[107], 0.0f);
  EXPECT_EQ(d.g_CommodityResidue[534], 0.0f);
  EXPECT_EQ(d.g_CommodityResidue[11], 1.5f);
  EXPECT_EQ(d.g_CommodityComment[11], "Field trials");
  EXPECT_EQ(d.g_CommodityResidue[s.allMatched], 0.3f);

  const std::string code_a = cat.commodities[static_cast<size_t>(a - 1)].code;
  const std::string code_b = cat.commodities[static_cast<size_t>(b - 1)].code;
  // The notes are compared as one whole text, so their order and line ends count: the lines for a,
  // the dropped Casaba line, the lines for b, and last the water codes.
  std::string notes = "Notes on conversion of residue file " + c.data.oldPath + " to " + c.data.newPath + "\r\n" +
                      "RAC " + code_a + ", Food Form  999 dropped, not used in NHANES 2003-2006\r\n";
  const int nA = cat.commodities[static_cast<size_t>(a - 1)].nFoodforms;
  // Food forms 0 and 2 of a were matched in the old file, so the others get a line. With nA = 4
  // that makes two lines, for i = 1 and i = 3. The count comes from the catalogue because the
  // commodity is picked from generated data.
  for (int i = 1; i < nA; ++i)
    if (i != 2) notes += "RAC " + code_a + ", Food Form  " + std::to_string(FoodformOf(cat, a, i).code) + " added\r\n";
  notes += "RAC 9010800 Casaba has no equivalent in VIVU RAC for NHANES, dropped\r\n";
  notes += "RAC " + code_b + ", Food Form  999 dropped, not used in NHANES 2003-2006\r\n";
  const int nB = cat.commodities[static_cast<size_t>(b - 1)].nFoodforms;
  // For b the matched food form is i = 1, so the loop starts at 0 and the first food form is
  // listed as added.
  for (int i = 0; i < nB; ++i)
    if (i != 1) notes += "RAC " + code_b + ", Food Form  " + std::to_string(FoodformOf(cat, b, i).code) + " added\r\n";
  notes += "RAC indices 531, 534, and 535 are obsolete water codes.\r\n";
  EXPECT_EQ(installation.folder.folder().Read("residues/Old.txt"), notes);
}

TEST(OldResidueFilesTest, TheUnreviewedFileConvertsAfterItsNotice) {
  LoadedInstallation installation(2);
  ASSERT_TRUE(installation.status.ok());
  ASSERT_TRUE(dietary::InitResidueArrays(installation.support, installation.data).ok());
  // One answer more than in the test above, for the notice box that comes first.
  Converted c(installation, installation::kUnreviewedResidueFile, "answer OK\nanswer OK\nanswer OK\n");
  ASSERT_EQ(c.status, convert::kConverted);
  // Position 0 means the notice opens the transcript, before any other box. A missing notice gives
  // npos and fails too.
  EXPECT_EQ(c.host.Transcript().find("box \"R98 File Update Not Completed\""), 0u);
  ASSERT_EQ(c.read.result, 0);
  const dietary::ResidueDataSet& d = installation.data;
  EXPECT_EQ(d.g_ChemicalName, "Unreviewed");
  EXPECT_EQ(d.g_NOELChronic, 0.0f);
  EXPECT_EQ(d.g_NRdlEntries, 0);
  // A file without list entries still has one pointer column.
  EXPECT_EQ(d.g_NPointerColumns, 1);
  EXPECT_EQ(d.g_CommodityResidue[1], 0.25f);
  EXPECT_EQ(d.g_CommodityResidue[2], 2.0f);
  EXPECT_EQ(d.g_NIncludedCommodities, 2);
}

}  // namespace
