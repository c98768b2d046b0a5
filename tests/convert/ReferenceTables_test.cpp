/*
 * Pins the loading of the converter's installation data and the ways in which bad data end the
 * program. ReadConverterSupportFile has to run first, since it supplies the file names that
 * ReadCommodityTables and ReadCropGroups open. The files are looked up by bare name in the current
 * directory, so a ConverterFolder has to stand around each load. A failure shows one box and
 * throws ui::ProgramEnded, and the tests check both.
 */
#include "convert/ReferenceTables.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "tests/convert/ConverterFolder.h"

namespace convert {
namespace {

// Builds the transcript of one box answered with OK. It has the information mark even for
// failures, as all the ending boxes here do.
std::string Box(const std::string& title, const std::string& text) {
  return "box \"" + title + "\" information [OK]: " + text + "\nanswer OK\n";
}

// The loads stand in the constructor's body, which runs after the members are built, so the
// folder's files exist by then. The host has no answers: a good load shows no box.
struct Loaded {
  Loaded() {
    ui::ScriptedHost host("");
    ReadConverterSupportFile(host, data);
    ReadCommodityTables(host, data);
  }
  ConverterFolder folder;
  ConverterData data;
};

TEST(ReferenceTablesTest, TheSupportFileGivesTheVersionAndThreeNames) {
  ConverterFolder folder;
  ui::ScriptedHost host("");
  ConverterData data;
  ReadConverterSupportFile(host, data);
  EXPECT_EQ(data.support.g_DataBaseVersionId, "05-10-a");
  EXPECT_EQ(data.support.g_NamesFileName, "names.txt");
  EXPECT_EQ(data.support.g_CommodityMasterFileName, "rac.ran");
  EXPECT_EQ(data.support.g_FoodformMasterFileName, "ff.ran");

  // The file is removed after a good load. The values already in `data` must not let the second
  // call pass.
  std::filesystem::remove("PelqSupport.txt");
  ui::ScriptedHost missing("answer OK\n");
  EXPECT_THROW(ReadConverterSupportFile(missing, data), ui::ProgramEnded);
  EXPECT_EQ(missing.Transcript(),
            Box("Starting Trovex08",
                "File PelqSupport.txt is not located in the current directory, can't proceed without this file."));
}

TEST(ReferenceTablesTest, TheMasterListsFillTheirPositions) {
  Loaded l;
  const CommodityEntry& pear = l.data.commodities[2];
  // A commodity's index is its position in the table.
  EXPECT_TRUE(pear.inMaster);
  EXPECT_EQ(pear.code, "200000002 ");  // as stored, trailing blank kept
  EXPECT_EQ(pear.cropGroup, "2");
  EXPECT_EQ(pear.name, "Pear");
  EXPECT_EQ(pear.nFoodforms, 2);
  // Pear's two food forms are therefore positions 4 and 5 of the food-form table.
  EXPECT_EQ(pear.firstFoodform, 4);
  EXPECT_EQ(l.data.commodities[1].values.adj1, 0.5f);
  EXPECT_EQ(l.data.commodities[1].values.adj2, 1.0f);
  EXPECT_TRUE(l.data.commodities[557].inMaster);
  // Positions the list does not give stay empty.
  EXPECT_FALSE(l.data.commodities[4].inMaster);
  // A factor of 0 marks a position the list leaves out, as a listed food form with a default
  // factor of 0 is refused further down.
  EXPECT_EQ(l.data.commodities[4].values.adj2, 0.0f);
  // Place 0 is unused in both tables, so 558 and 2460 places serve the indices 1..557 and 1..2459.
  ASSERT_EQ(l.data.commodities.size(), 558u);
  ASSERT_EQ(l.data.foodforms.size(), 2460u);
  EXPECT_EQ(l.data.foodforms[2].code, 101);
  EXPECT_EQ(l.data.foodforms[2].values.adj1, 2.0f);
  EXPECT_EQ(l.data.foodforms[2].values.adj2, 1.0f);
  EXPECT_EQ(l.data.foodforms[7].code, 0);
}

// Values of an earlier file would otherwise turn up in the next conversion. The test soils
// residues, a factor, comments and a list slot, and the second load has to clear or restore each
// of them.
TEST(ReferenceTablesTest, EachLoadStartsFromTheMasterValues) {
  Loaded l;
  l.data.commodities[1].values.residue = 3;
  l.data.commodities[1].values.adj1 = 9;
  l.data.foodforms[2].values.comment = "left over";
  l.data.rdl[4].type = 5;
  l.data.headerComment = "left over";
  ui::ScriptedHost host("");
  ReadCommodityTables(host, l.data);
  EXPECT_EQ(l.data.commodities[1].values.residue, 0.0f);
  EXPECT_EQ(l.data.commodities[1].values.adj1, 0.5f);
  EXPECT_EQ(l.data.foodforms[2].values.comment, "");
  EXPECT_EQ(l.data.rdl[4].type, 0);
  EXPECT_EQ(l.data.headerComment, "");
}

TEST(ReferenceTablesTest, AListThatEndsBeforeTheLastIndexIsTakenAsFarAsItGoes) {
  ConverterFolder folder;
  std::vector<common::CommodityMasterRecord> records = FixtureCommodities();
  // Three records remain, none of them with index 557. Reaching the end of the file early is no
  // error; the later positions just stay empty.
  records.resize(3);
  folder.WriteCommodities(records);
  ui::ScriptedHost host("");
  ConverterData data;
  ReadConverterSupportFile(host, data);
  ReadCommodityTables(host, data);
  EXPECT_TRUE(data.commodities[2].inMaster);
  EXPECT_FALSE(data.commodities[557].inMaster);
}

TEST(ReferenceTablesTest, UnnamedMissingOrDamagedListsEndTheProgram) {
  struct Case {
    const char* what;
    // Runs between the support file and the tables, so it can change either the file names already
    // loaded or the files about to be read.
    std::function<void(ConverterFolder&, ConverterData&)> change;
    std::string box;
  };
  const std::string damaged = "The installation data are damaged: ";
  // Messages count records from 1 and the vectors from 0, so r[3] is record 4.
  const Case cases[] = {
      {"no commodity list", [](ConverterFolder&, ConverterData& d) { d.support.g_CommodityMasterFileName.clear(); },
       Box("", "Can't procede without file ")},
      {"no food-form list", [](ConverterFolder&, ConverterData& d) { d.support.g_FoodformMasterFileName.clear(); },
       Box("", "Can't procede without file ")},
      {"missing commodity list", [](ConverterFolder&, ConverterData&) { std::filesystem::remove("rac.ran"); },
       Box("", "Can't procede without file rac.ran")},
      {"missing food-form list", [](ConverterFolder&, ConverterData&) { std::filesystem::remove("ff.ran"); },
       Box("", "Can't procede without file ff.ran")},
      {"index above the last",
       [](ConverterFolder& f, ConverterData&) {
         std::vector<common::CommodityMasterRecord> r = FixtureCommodities();
         // The record with index 600 does no harm in its usual seventh place, as the other loads
         // show. One place earlier it is met and refused.
         std::swap(r[5], r[6]);
         f.WriteCommodities(r);
       },
       Box("", damaged + "rac.ran: record 6 holds the commodity index 600, outside 1..557.   Can't continue.")},
      {"food forms outside the table",
       [](ConverterFolder& f, ConverterData&) {
         std::vector<common::CommodityMasterRecord> r = FixtureCommodities();
         // This is the last position, so the record's second food form would fall on 2460.
         r[1].firstFoodform = 2459;
         f.WriteCommodities(r);
       },
       Box("", damaged + "rac.ran: record 2 gives food forms outside 1..2459.   Can't continue.")},
      {"food forms past the food-form list",
       [](ConverterFolder& f, ConverterData&) {
         std::vector<common::FoodformMasterRecord> r = FixtureFoodforms();
         // The commodity list is left as it is. Apple and Pear use positions 1 to 5, so commodity
         // 557 is the first whose food forms are missing.
         r.resize(5);
         f.WriteFoodforms(r);
       },
       Box("", damaged + "ff.ran: the food forms of commodity 557 run past its 5 records.   Can't continue.")},
      {"default factor 0",
       [](ConverterFolder& f, ConverterData&) {
         std::vector<common::FoodformMasterRecord> r = FixtureFoodforms();
         r[3].adj1 = 0;
         f.WriteFoodforms(r);
       },
       Box("", damaged + "ff.ran: record 4 has a default factor of 0.   Can't continue.")},
  };
  for (const Case& c : cases) {
    ConverterFolder folder;
    ConverterData data;
    ui::ScriptedHost quiet("");
    ReadConverterSupportFile(quiet, data);
    c.change(folder, data);
    ui::ScriptedHost host("answer OK\n");
    EXPECT_THROW(ReadCommodityTables(host, data), ui::ProgramEnded) << c.what;
    EXPECT_EQ(host.Transcript(), c.box) << c.what;
  }
}

TEST(ReferenceTablesTest, TheAttributeNamesComeFromTheNamesFile) {
  Loaded l;
  ui::ScriptedHost host("");
  ReadCropGroups(host, l.data);
  EXPECT_EQ(l.data.attributeNames.g_FoodformAttr1[9], "Other");
  EXPECT_EQ(l.data.attributeNames.g_FoodformAttr2[4], "Peel");
  EXPECT_EQ(l.data.attributeNames.g_FoodformAttr3.size(), 3u);

  // These boxes carry a title, while those of ReadCommodityTables have an empty one.
  const std::string title = "Residue File Conversion";
  struct Case {
    const char* namesFile;
    const char* text;  // written as the names file; nullptr: none
    std::string box;
  };
  const Case cases[] = {
      {"", nullptr, Box(title, "Can't procede without file ")},
      {"gone.txt", nullptr, Box(title, "Can't procede without file gone.txt")},
      {"bad.txt", "\"Cooking\",1\r\n10,\"Ten\"\r\n",
       Box(title, "The installation data are damaged: bad.txt: a digit of list \"Cooking\" is outside its list "
                  "(line 3).   Can't continue.")},
  };
  for (const Case& c : cases) {
    // For "gone.txt" no file is written, as its absence is the case. One loaded object serves all
    // the cases, with only the file name changed.
    if (c.text) l.folder.folder.Write(c.namesFile, c.text);
    l.data.support.g_NamesFileName = c.namesFile;
    ui::ScriptedHost ends("answer OK\n");
    EXPECT_THROW(ReadCropGroups(ends, l.data), ui::ProgramEnded) << c.namesFile;
    EXPECT_EQ(ends.Transcript(), c.box) << c.namesFile;
  }
}

}  // namespace
}  // namespace convert
