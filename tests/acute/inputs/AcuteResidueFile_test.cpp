/*
 * Feeds residue file texts to ReadAcuteResidueText and checks the tables it fills or the notice it
 * gives, then drives OpenAcuteResidueFile through scripted dialogs. Header, Row and FileFor
 * assemble texts piece by piece, and ReadText parses them from memory, so most cases need no file
 * on disk. The order of the pieces is fixed: header, distribution list if the version token has
 * one, the 999 line, then commodity rows with their food forms. Line numbers in the expected
 * messages follow from that order. The later tests cover what the file dialog leaves on the form
 * and in the context.
 */
#include "acute/AcuteFileCommands.h"
#include "acute/inputs/AcuteResidueFile.h"

#include <gtest/gtest.h>

#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

common::SupportFileSettings Support(int16_t dataSet, const std::string& id = "05-10-a") {
  common::SupportFileSettings s;
  s.g_DataSetFlag = dataSet;
  s.g_DataBaseVersionId = id;
  // These two sizes are the limits the reader checks against: commodity 601 is out of range, and a
  // file may not hold more food form rows than the installation has food forms.
  s.g_NCommodities = 600;
  s.g_NFoodforms = 40;
  return s;
}

std::string Header(const std::string& token) {
  return "\"Chlor\"\r\n .005 \r\n" + token + ", .05 \r\nNOEL,          .5  5  0 \r\n01-15-2024/09:30:00\r\n";
}

// A commodity row of index c without food forms; `pairs` pointer/ratio
// pairs, each pointing at `pointer`.
std::string Row(int c, int pairs = 0, int pointer = 1) {
  std::string row = " " + std::to_string(c) + " \"0101\",\"1\", .25 ";
  for (int k = 0; k < pairs; ++k) row += " " + std::to_string(pointer) + "  1 ";
  // The last number before the name is the count of food form rows that follow. It is 0 here, so
  // the next line is read as another commodity.
  return row + " 1  1  0 \"Name " + std::to_string(c) + "\", \"\"\r\n";
}

struct Read {
  AcuteResidueData data;
  AcuteResidueReadOutcome outcome;
  // The empty text for a read without notices lets the assertions print LastText whether or not
  // the read failed.
  std::string LastText() const { return outcome.notices.empty() ? "" : outcome.notices.back().text; }
  std::string LastTitle() const { return outcome.notices.empty() ? "" : outcome.notices.back().title; }
};

Read ReadText(const std::string& text, const common::SupportFileSettings& support = Support(2)) {
  Read r;
  // The path is never opened, since the items come from the text; it only supplies the name that
  // messages quote.
  r.outcome = ReadAcuteResidueText(support, "c:\\res\\a.R08", files::ItemReader::FromText(text, "a.R08"), r.data);
  return r;
}

// A plain file or, for a token with "MC", one with a one-entry list.
std::string FileFor(const std::string& token) {
  // Rows of a plain file carry no pointer pairs, even though the 999 line still gives a number of
  // them.
  if (token.find("MC") == std::string::npos) return Header(token) + " 999  1 \r\n" + Row(1);
  // The list is a count of 1 and then slot 1 with type -1, a constant of .5. The row's single pair
  // points at that slot.
  return Header(token) + " 1 \r\n 1 -1  .5  0 \r\n 999  1 \r\n" + Row(1, 1);
}

TEST(AcuteResidueFileTest, VersionTokensOfTheThreeDataSets) {
  struct Case {
    int16_t dataSet;
    const char* id;
    const char* token;
    int16_t failure;
    // The titles are compared as a whole list, so an extra notice fails the case as much as a
    // missing one. A notice doesn't have to mean failure: VIVU and VIVUMC are read with a warning.
    std::vector<std::string> titles;
    int16_t rdlEntries;
  };
  const std::string oldR98 = "R98 File Update Not Completed";
  // Acceptance depends on both the data set and the installation's version. VIVU3 is read by data
  // set 2 at version 03-08-d but refused at 05-10-a, and 05-10-aNH2 is refused by data set 0 even
  // though data set 2 reads it.
  const Case cases[] = {
      {0, "", "VIVU1", 0, {}, 0},
      {0, "", "VIVUMC1", 0, {}, 1},
      {0, "", "VIVU", 0, {oldR98}, 0},
      {0, "", "VIVUMC", 0, {oldR98}, 1},
      {0, "", "VIVU3", 1, {"Reading R98 file"}, 0},
      {0, "", "05-10-aNH2", 1, {"Reading R98 file"}, 0},
      {1, "05-10-a", "05-10-aNH1", 1, {"Reading 1-day NHANES residue file."}, 0},
      {1, "05-10-a", "VIVU1", 1, {"Reading 1-day NHANES residue file."}, 0},
      {2, "05-10-a", "05-10-aNH2", 0, {}, 0},
      {2, "05-10-a", "05-10-aMCNH2", 0, {}, 1},
      {2, "05-10-a", "04-01-cMCNH2", 1, {"Reading Residue File"}, 0},
      {2, "03-08-d", "VIVUMC3", 0, {}, 1},
      {2, "03-08-d", "VIVU3", 0, {}, 0},
      {2, "05-10-a", "VIVU3", 1, {"Reading Residue File"}, 0},
      {2, "05-10-a", "VIVU1", 1, {"Reading Residue File"}, 0},
      {2, "05-10-a", "05-10-aNH1", 1, {"Reading Residue File"}, 0},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(FileFor(c.token), Support(c.dataSet, c.id));
    EXPECT_EQ(r.outcome.failure, c.failure) << c.dataSet << " " << c.token << " " << r.LastText();
    std::vector<std::string> titles;
    for (const common::ResidueFileNotice& n : r.outcome.notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles) << c.token;
    // The tables are compared only after a successful read; after a refusal their contents are not
    // part of what is tested.
    if (c.failure == 0) {
      EXPECT_EQ(r.data.tables.g_NRdlEntries, c.rdlEntries) << c.token;
      EXPECT_EQ(r.data.tables.g_NCommodityRows, 1) << c.token;
    }
  }
}

TEST(AcuteResidueFileTest, AnotherDataBaseVersionIsRefusedNamingOnlyThatVersion) {
  // The message names the version as 04-01-c: the MC and NH2 parts of the token are dropped,
  // because they tell the kind of file and the survey, not the version.
  const Read r = ReadText(FileFor("04-01-cMCNH2"));
  ASSERT_EQ(r.outcome.notices.size(), 1u);
  EXPECT_EQ(r.LastText(),
            "This residue file was saved with the set of RAC and Foodforms at version 04-01-c. Please load this file "
            "into the PELQ residue file editor and resave it before you use it to perform a dietary exposure "
            "assessment.  Review RAC/FF additions since that version. Can't use this file until this is done.");
  EXPECT_FALSE(r.outcome.notices[0].exclamation);
  const Read invalid = ReadText(FileFor("VIVU3"), Support(0));
  EXPECT_EQ(invalid.LastText(),
            "This is an invalid R98 file. This file is of the NHANES two-day survey (data set 2); this installation "
            "is of the CSFII survey (data set 0).");
  EXPECT_TRUE(invalid.outcome.notices.back().exclamation);
  // A file of the other survey keeps the refusal and says whose it is.
  const Read csfii = ReadText(FileFor("VIVU1"), Support(2, "05-10-a"));
  EXPECT_EQ(csfii.outcome.failure, 1);
  // The text is the same refusal as for another version, with the two surveys added at the end.
  // VIVU1 has no parts to drop and is quoted whole.
  EXPECT_EQ(csfii.LastText(),
            "This residue file was saved with the set of RAC and Foodforms at version VIVU1. Please load this file "
            "into the PELQ residue file editor and resave it before you use it to perform a dietary exposure "
            "assessment.  Review RAC/FF additions since that version. Can't use this file until this is done. "
            "This file is of the CSFII survey (data set 0); this installation is of the NHANES two-day survey "
            "(data set 2).");
}

TEST(AcuteResidueFileTest, HeaderValuesAndTheNoelLineWhateverItsWord) {
  // The comma inside the quoted name must not split it. The NOEL line is known by its position, so
  // NOELS serves as well, and the value kept is its second number, 5. The line starting with -1 is
  // an optional comment ahead of the 999 line.
  const Read r = ReadText("\"Chlor, x\"\r\n .005 \r\n05-10-aNH2, .05 \r\nNOELS,  .5  5  0 \r\n"
                          "01-15-2024/09:30:00\r\n-1  \"A comment\"\r\n 999  1 \r\n" +
                          Row(7));
  ASSERT_EQ(r.outcome.failure, 0) << r.LastText();
  const AcuteResidueTables& t = r.data.tables;
  EXPECT_EQ(t.g_ARfD, 0.05f);
  EXPECT_EQ(t.g_AcuteNoel, 5.0f);
  EXPECT_EQ(t.g_ResidueFileDate, "01-15-2024/09:30:00");
  EXPECT_EQ(t.g_ResidueComment, "A comment");
  EXPECT_EQ(t.g_NPointerColumns, 1);
  // Without a distribution list the flag is false, not true for want of a counterexample.
  EXPECT_FALSE(t.g_AllRdlsFromRdfs);
  // Rows are stored by position from 1, while names are stored by commodity index. The only row is
  // therefore row 1, and its name is found at 7.
  EXPECT_EQ(r.data.rows.g_RowCommodity[1], 7);
  EXPECT_EQ(r.data.rows.g_CommodityNameByIndex[7], "Name 7");
}

TEST(AcuteResidueFileTest, RdlIndexChecks) {
  // The row points at the same index as the entry, so the index itself is the only thing that
  // varies between the calls.
  const auto file = [](int index) {
    return Header("05-10-aMCNH2") + " 1 \r\n " + std::to_string(index) + "  4  .5  .1  0  0 \r\n 999  1 \r\n" +
           Row(1, 1, index);
  };
  // The highest allowed index must be usable as a slot, which needs tables of 501 elements because
  // slot 0 is not used.
  const Read highest = ReadText(file(500));
  EXPECT_EQ(highest.outcome.failure, 0) << highest.LastText();
  EXPECT_EQ(highest.data.tables.g_HighestRDL, 500);
  EXPECT_EQ(highest.data.rdl.g_RdlType[500], 4);

  const Read above = ReadText(file(501));
  EXPECT_EQ(above.outcome.failure, 1);
  EXPECT_EQ(above.LastTitle(), "PELQ Residue file error");
  EXPECT_EQ(above.LastText(),
            "There is is an RDL pointer in this residue file ( 501) that is higher than the g_c_Maximum number of "
            "RDL pointers allowed (500). Can't use this file until this is fixed.");

  // Zero has a message of its own, apart from the one for negative indexes, and neither is taken
  // for an empty slot.
  const Read zero = ReadText(file(0));
  EXPECT_EQ(zero.outcome.failure, 1);
  EXPECT_EQ(zero.LastText(),
            "There is is an RDL pointer in this residue file with a zero value. Can't use this file until this is "
            "fixed.");

  const Read negative = ReadText(file(-3));
  EXPECT_EQ(negative.outcome.failure, 1);
  EXPECT_EQ(negative.LastText(), "File c:\\res\\a.R08 is not a valid residue file: the RDL index -3 is below 0. "
                                 "Can't use this residue file.");
}

TEST(AcuteResidueFileTest, WaterCheck) {
  struct Case {
    std::vector<int> rows;
    int16_t failure;
  };
  // Commodity 532 clashes with 549 and with 552, whichever comes first and with other rows between
  // them. It may stand beside 553, and both 532 and 550 are accepted alone.
  const Case cases[] = {{{532}, 0}, {{550}, 0}, {{532, 553}, 0}, {{532, 10, 549}, 1}, {{552, 532}, 1}};
  for (const Case& c : cases) {
    std::string text = Header("05-10-aNH2") + " 999  1 \r\n";
    for (int row : c.rows) text += Row(row);
    const Read r = ReadText(text);
    EXPECT_EQ(r.outcome.failure, c.failure) << c.rows.size();
    if (c.failure == 1) {
      EXPECT_EQ(r.LastTitle(), "Reading Residue File");
      EXPECT_EQ(r.LastText(),
                "You cannot include both Direct Water All Sources and Direct Water Tap or Bottled in the same "
                "analysis because you will be double counting part or all of the water intake. Can't use this "
                "residue file.");
    }
  }
}

TEST(AcuteResidueFileTest, AFileWithoutRowsIsEmpty) {
  // In the second text a row with index 0 and a blank line follow the 999 line. Neither counts as
  // a commodity, so the file is as empty as the first.
  for (const std::string& text : {Header("05-10-aNH2") + " 999  1 \r\n", Header("05-10-aNH2") + " 999  1 \r\n 0 \r\n\r\n"}) {
    const Read r = ReadText(text);
    EXPECT_EQ(r.outcome.failure, 1);
    EXPECT_EQ(r.LastTitle(), "Empty Residue File");
    EXPECT_EQ(r.LastText(),
              "File c:\\res\\a.R08 has no foods or foodforms with residue values. No analysis can be performed.");
  }
}

TEST(AcuteResidueFileTest, ZeroByteTruncatedAndWordyFilesAreRefusedWithAMessage) {
  const std::string whole = Header("05-10-aNH2") + " 999  1 \r\n" + Row(1);
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"", "it ends inside its header, an entry or a row"},
      {whole.substr(0, whole.find("\"Name")), "it ends inside its header, an entry or a row"},
      {whole.substr(0, whole.size() - 7), "a quoted text at line 7 is never closed"},
      {Header("05-10-aNH2") + " 999  1 \r\n 1 \"0101\",\"1\", lots  1  1  0 \"N\", \"\"\r\n",
       "it holds text where a number is due at line 7"},
      {Header("05-10-aNH2") + " 999  1 \r\n" + Row(601),
       "the commodity index 601 at line 7 is outside the commodity list (1 to 600)"},
      {Header("05-10-aNH2") + " 999 -1 \r\n" + Row(1), "its number of pointer pairs per row is below 0"},
      {Header("05-10-aMCNH2") + " 1 \r\n 3  9  0 \r\n 999  1 \r\n" + Row(1, 1, 3),
       "line 7, entry 3 of the residue distribution list: its type is 9; a distribution type must be -1 (a "
       "constant), 0 (an empty slot) or 1 to 7"},
      {Header("05-10-aNH2") + " 999  1 \r\n 1 \"0101\",\"1\", -.5  1  1  0 \"N\", \"\"\r\n",
       "line 7, commodity 1: the residue is -.5; residues must be between 0 and 1000"},
      {Header("05-10-aMCNH2") + " 1 \r\n 1 -1  .5  0 \r\n 999  1 \r\n" +
           " 1 \"0101\",\"1\", .25  1  1  1  1  1 \"N\", \"\"\r\n     201 \"Baked  Peeled\", -2  1  1  1.1  1 \"\"\r\n",
       "line 10, food form 201 of commodity 1: the residue is -2; residues must be between 0 and 1000"},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.text);
    EXPECT_EQ(r.outcome.failure, 1) << c.reason;
    EXPECT_EQ(r.LastTitle(), "Reading Residue File");
    EXPECT_EQ(r.LastText(),
              std::string("File c:\\res\\a.R08 is not a valid residue file: ") + c.reason + ". Can't use this residue file.");
  }
}

TEST(AcuteResidueFileTest, RowsBeyondTheMasterListsAreRefused) {
  common::SupportFileSettings small = Support(2);
  small.g_NCommodities = 2;
  small.g_NFoodforms = 1;
  // The commodity announces two food forms where the installation has one, so the file total is
  // over the limit.
  const std::string withFoodforms = " 1 \"0101\",\"1\", .25  1  1  2 \"N\", \"\"\r\n     101 \"a\", .1  1  1 \"\"\r\n"
                                    "     102 \"b\", .1  1  1 \"\"\r\n";
  const Read foodforms = ReadText(Header("05-10-aNH2") + " 999  1 \r\n" + withFoodforms, small);
  EXPECT_EQ(foodforms.outcome.failure, 1);
  EXPECT_NE(foodforms.LastText().find("it holds more foodform rows than the 1 foodforms of the installation"),
            std::string::npos);
  const Read rows = ReadText(Header("05-10-aNH2") + " 999  1 \r\n" + Row(1) + Row(2) + Row(1), small);
  EXPECT_EQ(rows.outcome.failure, 1);
  // More rows than commodities stand a commodity twice, which names both lines.
  EXPECT_NE(rows.LastText().find("lines 7 and 9 both hold commodity 1"), std::string::npos) << rows.LastText();
  // A negative count is refused outright and not treated as zero food forms.
  const Read negative = ReadText(Header("05-10-aNH2") + " 999  1 \r\n 1 \"0101\",\"1\", .25  1  1 -1 \"N\", \"\"\r\n");
  EXPECT_NE(negative.LastText().find("commodity row 1 has a negative number of foodform rows"), std::string::npos);
}

TEST(AcuteResidueFileTest, RowsAndFoodformsInFileOrderWithTheirPointers) {
  const std::string text = Header("05-10-aMCNH2") +
                           " 2 \r\n 3  6 \"a.rdf\", 1 \r\nthe a file\r\n 7  6 \"b.rdf\", 0 \r\n 999  2 \r\n"
                           " 12 \"0101\",\"1\", .25  3  .6  7  .4  1  1  2 \"Twelve\", \"c12\"\r\n"
                           "     101 \"a\", .1  7  1  0  0  1.5  1 \"f1\"\r\n"
                           "     202 \"b\", .2  3  .5  7  .5  1  2 \"f2\"\r\n"
                           " 0 \r\n"
                           " 5 \"0505\",\"2\", .5  7  1  0  0  1  1  0 \"Five\", \"\"\r\n"
                           " 9 \"0909\",\"3\", .9  3  1  0  0  1  1  1 \"Nine\", \"\"\r\n"
                           "     303 \"c\", .3  3  1  0  0  1  1 \"\"\r\n";
  const Read r = ReadText(text);
  ASSERT_EQ(r.outcome.failure, 0) << r.LastText();
  const AcuteResidueTables& t = r.data.tables;
  EXPECT_EQ(t.g_NRdlEntries, 2);
  // Entries are counted, but the highest slot is tracked separately: slots 3 and 7 give 2 entries
  // and a highest of 7. Loops over the slots need the second number.
  EXPECT_EQ(t.g_HighestRDL, 7);
  EXPECT_EQ(t.g_NCommodityRows, 3);
  EXPECT_TRUE(t.g_AllRdlsFromRdfs);
  EXPECT_EQ(r.data.rdl.g_RdlRdfName[3], "a.rdf");
  EXPECT_EQ(r.data.rdl.g_RdlComment[3], "the a file");
  const AcuteCommodityTable& rows = r.data.rows;
  EXPECT_EQ((std::vector<int16_t>(rows.g_RowCommodity.begin() + 1, rows.g_RowCommodity.begin() + 4)),
            (std::vector<int16_t>{12, 5, 9}));
  EXPECT_EQ((std::vector<float>(rows.g_RowNFF.begin() + 1, rows.g_RowNFF.begin() + 4)),
            (std::vector<float>{2, 0, 1}));
  EXPECT_EQ(rows.g_RowRdlPointer[1][2], 7);
  EXPECT_EQ(rows.g_RowRdlRatio[1][2], 0.4f);
  EXPECT_EQ(rows.g_RowComment[1], "c12");
  EXPECT_EQ(rows.g_CommodityNameByIndex[9], "Nine");
  const AcuteFoodformTable& ff = r.data.foodforms;
  // Food forms of all rows share one table in file order, and the counts 2, 0, 1 tell where each
  // row's part lies. Row 3 starts after 2 + 0 entries, so 303 is at position 3.
  EXPECT_EQ((std::vector<int16_t>(ff.g_FfCode.begin() + 1, ff.g_FfCode.begin() + 4)),
            (std::vector<int16_t>{101, 202, 303}));
  EXPECT_EQ(ff.g_FfAdj1[1], 1.5f);
  EXPECT_EQ(ff.g_FfAdj2[2], 2.0f);
  EXPECT_EQ(ff.g_FfRdlPointer[2][1], 3);
  EXPECT_EQ(ff.g_FfComment[2], "f2");

  // One parametric entry: not every residue comes from a distribution file.
  std::string parametric = text;
  parametric.replace(parametric.find(" 7  6 \"b.rdf\", 0 "), 18, " 7  4  .5  .1  0  0 ");
  const Read mixed = ReadText(parametric);
  ASSERT_EQ(mixed.outcome.failure, 0) << mixed.LastText();
  EXPECT_FALSE(mixed.data.tables.g_AllRdlsFromRdfs);
}

TEST(AcuteResidueFileTest, APlainFileAfterAMonteCarloOneLeavesTheListAside) {
  Read r;
  const common::SupportFileSettings support = Support(2);
  // The same data object goes through both reads, as happens when a user opens a second file.
  ReadAcuteResidueText(support, "a.R08", files::ItemReader::FromText(FileFor("05-10-aMCNH2")), r.data);
  ASSERT_EQ(r.data.tables.g_NRdlEntries, 1);
  r.outcome = ReadAcuteResidueText(support, "b.R08", files::ItemReader::FromText(FileFor("05-10-aNH2")), r.data);
  ASSERT_EQ(r.outcome.failure, 0);
  EXPECT_EQ(r.data.tables.g_NRdlEntries, 0);
  // Only the entry count is reset; the highest slot and the old entry stay as they were. Code that
  // uses the list has to look at the entry count first.
  EXPECT_EQ(r.data.tables.g_HighestRDL, 1);
  EXPECT_EQ(r.data.rdl.g_RdlType[1], -1);
}

TEST(AcuteResidueFileTest, TheOldestMonteCarloTokensHaveNoPointerColumns) {
  const Read r = ReadText(FileFor("NEWMC"), Support(2, "NEW"));
  ASSERT_EQ(r.outcome.failure, 0) << r.LastText();
  EXPECT_EQ(r.data.tables.g_NRdlEntries, 1);
  // The text has the usual 999 line with a 1, yet this token yields no pointer columns, while its
  // list entry is still read.
  EXPECT_EQ(r.data.tables.g_NPointerColumns, 0);
}

const char* const kResidueFilter = "Residue files (*.R08)|*.R08;*.r08";

TEST(OpenAcuteResidueFileTest, FillsTheResidueFilePanel) {
  AcuteProgram p("file \"SampleMC.R08\"\n");
  int16_t failure = 0;
  OpenAcuteResidueFile(*p.context, 4, failure);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(p.Transcript(), OpenDialog("Open Residue File", p.Residues(), "", kResidueFilter) + "file \"SampleMC.R08\"\n");
  frmAcute& form = p.context->acuteForm;
  EXPECT_EQ(p.context->names.g_ResFl, p.Residues() + "SampleMC.R08");
  EXPECT_EQ(p.context->options.g_FileOpen, 1);
  EXPECT_TRUE(form.fraResFile.Visible());
  EXPECT_EQ(form.lblResfl1.Caption(), "Filename:");
  EXPECT_EQ(form.lblResfl2.Caption(), "SampleMC.R08");
  EXPECT_EQ(form.lblChemName2.Caption(), "Samplechlor (Monte Carlo)");
  EXPECT_EQ(form.lblDate2.Caption(), PanelFileDate(p.Residues() + "SampleMC.R08"));
  // The line above could also hold with two empty texts. Nineteen characters is the length of a
  // date and time such as 01-15-2024/09:30:00.
  EXPECT_EQ(form.lblDate2.Caption().size(), 19u);
  EXPECT_EQ(form.txtComment.Text(), "Sample residue file of the synthetic installation");
  EXPECT_EQ(form.frmParam.Caption(), "Acute Analysis Parameters");
  // Numbers are shown with a blank where a minus sign would go and without a zero before the
  // decimal point.
  EXPECT_EQ(form.txtMOE.Text(), " 5");
  EXPECT_EQ(form.txtMOE2.Text(), " .05");
  EXPECT_EQ(form.lblDefault.Caption(), p.Residues());
  EXPECT_TRUE(form.fraLineItem.Visible());
  EXPECT_EQ(p.context->residue.tables.g_NRdlEntries, 6);
  EXPECT_EQ(p.context->residue.tables.g_HighestRDL, 7);
}

TEST(OpenAcuteResidueFileTest, AMissingFileAsksAgainAndCancelIsAFailure) {
  AcuteProgram p("file \"Nothing.R08\"\nanswer OK\nfile \"Nothing.R08\"\nanswer Cancel\n");
  int16_t failure = 0;
  OpenAcuteResidueFile(*p.context, 4, failure);
  EXPECT_EQ(failure, 1);
  const std::string missing = Box("Path Error", "information [OK]/Cancel",
                                  "Can't find file " + p.Residues() +
                                      "Nothing.R08. The pathname is probably incorrect. Press 'OK' to return to dialog "
                                      "box and make sure that the path name and file name are correctly matched, or "
                                      "press 'Cancel' to return to main menu.");
  // The first dialog opens with no file name, and the second offers the path that was not found.
  // OK leads back to the dialog, and Cancel ends the command as a failure with no file marked
  // open.
  EXPECT_EQ(p.Transcript(), OpenDialog("Open Residue File", p.Residues(), "", kResidueFilter) +
                                "file \"Nothing.R08\"\n" + missing + "answer OK\n" +
                                OpenDialog("Open Residue File", p.Residues(), p.Residues() + "Nothing.R08",
                                           kResidueFilter) +
                                "file \"Nothing.R08\"\n" + missing + "answer Cancel\n");
  EXPECT_EQ(p.context->options.g_FileOpen, 0);
}

TEST(OpenAcuteResidueFileTest, ARefusedFileShowsItsMessageAndLeavesThePanel) {
  AcuteProgram p("file \"Bad.R08\"\nanswer OK\n");
  // The text has a valid header and no rows, so the refusal comes from the reader and not from the
  // file dialog.
  p.WriteResidueFolderFile("Bad.R08", Header("05-10-aNH2") + " 999  1 \r\n");
  int16_t failure = 0;
  OpenAcuteResidueFile(*p.context, 4, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_NE(p.Transcript().find(Box("Empty Residue File", "information [OK]",
                                    "File " + p.Residues() +
                                        "Bad.R08 has no foods or foodforms with residue values. No analysis can be "
                                        "performed.")),
            std::string::npos)
      << p.Transcript();
  EXPECT_FALSE(p.context->acuteForm.fraResFile.Visible());
  // The open flag stays 0, so other commands don't take the refused file for a loaded one.
  EXPECT_EQ(p.context->options.g_FileOpen, 0);
}

TEST(PanelFileNameTest, FoldersGoAndLongNamesKeepTheirEnd) {
  const std::string sixty = std::string(56, 'a') + ".R08";
  // The limit is 50 characters. Of the 60 in this name the first 13 go and three dots take their
  // place, giving 3 + 47 = 50, and the extension stays visible.
  EXPECT_EQ(PanelFileName("c:\\pelq\\res\\" + sixty), "..." + sixty.substr(13));
  // With 46 letters and the extension the name is exactly 50 long and is shown whole. Forward
  // slashes end a folder just as backslashes do.
  EXPECT_EQ(PanelFileName("/home/u/" + std::string(46, 'b') + ".R08"), std::string(46, 'b') + ".R08");
  // A drive letter without a slash is removed too.
  EXPECT_EQ(PanelFileName("c:x.R08"), "x.R08");
}

}  // namespace
}  // namespace acute
