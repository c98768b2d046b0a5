/*
 * Pins how ReadR98 turns the text of an old file into converter data, and how ConvertR98File
 * surrounds that reading with notes, boxes and files. The reading tests join OldHeader, Row and
 * Line into a text and check the outcome, the values left in `data` and the note lines in their
 * order. The conversion tests write such a text into the test's folder, put its path in
 * g_LastPath, script the answers and compare the host's transcript and the files that remain. The
 * line count given to Row has to match the food-form lines after it, except where a case is about
 * a mismatch.
 */
#include "convert/R98File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/text/Strings.h"
#include "tests/convert/Converting.h"

namespace convert {
namespace {

using Notes = std::vector<std::string>;

TEST(ReadR98Test, VersionTokens) {
  struct Case {
    const char* token;
    const char* noticeTitle;  // nullptr: none
    int16_t status;
  };
  // There are three groups: tokens ending in 1 are read silently, VIVU and VIVUMC without a number
  // are read with a notice, and the others are refused with a notice. A notice therefore does not
  // mean failure; the status decides.
  for (const Case& c : {Case{"VIVU1", nullptr, kConverted}, Case{"VIVUMC1", nullptr, kConverted},
                        Case{"VIVU", "R98 File Update Not Completed", kConverted},
                        Case{"VIVUMC", "R98 File Update Not Completed", kConverted},
                        Case{"VIVU3", "Reading R98 file", kNotAnR98File},
                        Case{"VIVUMC3", "Reading R98 file", kNotAnR98File},
                        Case{"NEW96", "Reading R98 file", kNotAnR98File},
                        Case{"NEWMC96", "Reading R98 file", kNotAnR98File}}) {
    Converting t;
    // A token with MC is followed by the count of the distribution list even when the list is
    // empty, so these cases need the " 0 " line before the marker.
    const std::string list = std::string(c.token).find("MC") != std::string::npos ? " 0 \r\n" : "";
    const R98ReadOutcome outcome = t.Read(OldHeader(c.token, list) + Row(3, ".5", 0));
    EXPECT_EQ(outcome.status, c.status) << c.token;
    // Asserted and not just expected, because the lines below take notices[0].
    ASSERT_EQ(outcome.notices.size(), c.noticeTitle ? 1u : 0u) << c.token;
    if (!c.noticeTitle) continue;
    EXPECT_EQ(outcome.notices[0].title, c.noticeTitle);
    if (c.status == kNotAnR98File) {
      // The newer survey's own tokens are said to be so.
      const bool newer = std::string(c.token).back() == '3';
      // VIVU3 and VIVUMC3 get the sentence about the survey as well; NEW96 and NEWMC96 are refused
      // with the first sentence alone.
      EXPECT_EQ(outcome.notices[0].text,
                std::string("This is an invalid R98 file.") +
                    (newer ? " This file is of the NHANES two-day survey (data set 2); the converter reads files of "
                             "the CSFII survey (data set 0)."
                           : ""))
          << c.token;
      EXPECT_TRUE(outcome.notices[0].exclamation);
    } else {
      EXPECT_EQ(t.Commodity(3).residue, 0.5f) << c.token;
    }
  }
}

TEST(ReadR98Test, TheHeaderWithAndWithoutItsNoelLine) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader() + Row(3, ".5", 0)).status, kConverted);
  EXPECT_EQ(t.data.header.chemicalName, "Testchlor");
  EXPECT_EQ(t.data.header.rfdChronic, 0.01f);
  EXPECT_EQ(t.data.header.rfdAcute, 0.1f);
  EXPECT_EQ(t.data.header.noelChronic, 1.0f);
  EXPECT_EQ(t.data.header.qStar, 3.0f);

  // This file goes from the token line straight to the date, so the reader has to tell the two
  // kinds of line apart; the three NOEL line values then stay 0. The name ends at the first ~^~,
  // whatever follows. The -1 line before the marker gives the header comment even though the file
  // has no distribution list.
  Converting older;
  ASSERT_EQ(older.Read("\"ABC~^~note~^~more\"\r\n .01 \r\nVIVU1, .1 \r\n01-15-1998/10:00:00\r\n-1 \"a comment\"\r\n"
                       " 999  1 \r\n" + Row(3, ".5", 0))
                .status,
            kConverted);
  EXPECT_EQ(older.data.header.chemicalName, "ABC");
  EXPECT_EQ(older.data.header.noelChronic, 0.0f);
  EXPECT_EQ(older.data.header.noelAcute, 0.0f);
  EXPECT_EQ(older.data.header.qStar, 0.0f);
  EXPECT_EQ(older.data.header.date, "01-15-1998/10:00:00");
  EXPECT_EQ(older.data.headerComment, "a comment");
  // The marker's 1 is kept, but the row above carries no pairs: the token VIVU1 brings no list,
  // and without one no pairs are read.
  EXPECT_EQ(older.data.nPointerColumns, 1);
}

// A dropped row takes its food-form lines with it. If the two lines after row 107 were not passed
// over, their code 100 would be taken for the index of the next commodity.
TEST(ReadR98Test, CommoditiesTheNewerListLacksAreDroppedWithANote) {
  Converting t;
  const R98ReadOutcome outcome =
      t.Read(OldHeader() + Row(107, ".7", 2) + Line(100, ".7") + Line(101, ".7") + Row(534, ".9", 0) +
             Row(535, ".9", 1) + Line(100, ".9") + Row(3, ".5", 0, "kept") + Row(192, "1", 0) + Row(218, "1", 0) +
             Row(252, "1", 0) + Row(531, "1", 0));
  ASSERT_EQ(outcome.status, kConverted);
  // The notes stand in the order of the rows. The water note names three indices but comes once
  // for each such row, so rows 534, 535 and 531 give it three times. Row 3 is kept and gives none.
  EXPECT_EQ(t.notes, (Notes{"RAC 9010800 Casaba has no equivalent in VIVU RAC for NHANES, dropped",
                            "RAC indices 531, 534, and 535 are obsolete water codes.",
                            "RAC indices 531, 534, and 535 are obsolete water codes.",
                            "RAC 13011420 Dewberry has no equivalent in VIVU RAC for NHANES, dropped",
                            "RAC 03001650 Garlic has no equivalent in VIVU RAC for NHANES, dropped",
                            "RAC 95001920 Jaboticaba has no equivalent in VIVU RAC for NHANES, dropped",
                            "RAC indices 531, 534, and 535 are obsolete water codes."}));
  // Of the eight rows only row 3 counts as converted.
  EXPECT_EQ(t.data.nConverted, 1);
  // Row 107 gave .7 and a factor of 1. Neither may reach the table, nor may its line count, or the
  // dropped commodity would show up in the new file.
  EXPECT_EQ(t.Commodity(107).residue, 0.0f);
  EXPECT_EQ(t.Commodity(107).adj1, 0.0f);
  EXPECT_EQ(t.data.commodities[107].nLines, 0);
  EXPECT_EQ(t.Commodity(3).residue, 0.5f);
  EXPECT_EQ(t.Commodity(3).comment, "kept");
}

TEST(ReadR98Test, FoodformLinesMatchByCodeAndMissingOnesAreAdded) {
  // Apple has food forms 1..3 (codes 100, 101, 102), Pear 4..5 (5, 42).
  Converting t;
  // The row announces three lines, and the unknown code 777 is one of them: a dropped line still
  // uses up its place in the count. Apple has three food forms as well, so equal counts do not
  // show that the codes match.
  const R98ReadOutcome outcome =
      t.Read(OldHeader() + Row(1, ".5", 3) + Line(100, ".2", "lab", "1.5  2") + Line(777, ".9") +
             Line(102, ".35", "again") + Row(2, ".4", 2) + Line(5, ".1") + Line(42, ".3"));
  ASSERT_EQ(outcome.status, kConverted);
  // The drop is noted before the addition, as form 101 can be known to be missing only after the
  // last line of the row.
  EXPECT_EQ(t.notes, (Notes{"RAC 1000000001, Food Form  777 dropped, not used in NHANES 2003-2006",
                            "RAC 1000000001, Food Form  101 added"}));
  // The added food form takes all of the one before it.
  EXPECT_EQ(t.Foodform(2).residue, 0.2f);
  EXPECT_EQ(t.Foodform(2).adj1, 1.5f);
  EXPECT_EQ(t.Foodform(2).adj2, 2.0f);
  EXPECT_EQ(t.Foodform(2).comment, "lab");
  EXPECT_EQ(t.Foodform(3).residue, 0.35f);
  EXPECT_EQ(t.Foodform(3).comment, "again");
  EXPECT_EQ(t.Foodform(4).residue, 0.1f);
  EXPECT_EQ(t.Foodform(5).residue, 0.3f);
  EXPECT_EQ(t.data.nConverted, 2);
}

// A row without residue, and food forms missing before the first one given, take their values from
// a template line. The first line of the row is the template at first, even if its code is
// dropped. It gives way to a later line with a residue if it has none itself or was dropped.
TEST(ReadR98Test, TheTemplateOfACommodity) {
  struct Case {
    const char* what;
    std::string lines;
    float commodity;   // the commodity's residue after the read (its row gives 0)
    float first;       // food form 100, its first
    // The comment shows which line the values came from.
    std::string firstComment;
    Notes notes;
  };
  const std::string apple = "RAC 1000000001, Food Form ";
  const Case cases[] = {
      {"a dropped first line without a later residue",
       Line(777, ".4", "gone", "3  1") + Line(101, "0"), 0.4f, 0.4f, "gone",
       {apple + " 777 dropped, not used in NHANES 2003-2006", apple + " 100 added", apple + " 102 added"}},
      {"a dropped first line before a line with a residue",
       Line(777, ".4", "gone") + Line(102, ".6", "six"), 0.6f, 0.6f, "six",
       {apple + " 777 dropped, not used in NHANES 2003-2006", apple + " 100 added", apple + " 101 added"}},
      {"a first line without a residue stands until one with a residue",
       Line(101, "0", "first") + Line(102, ".6", "six"), 0.6f, 0.6f, "six", {apple + " 100 added"}},
      {"a first line without a residue and none after",
       Line(101, "0", "first") + Line(102, "0"), 0.0f, 0.0f, "first", {apple + " 100 added"}},
  };
  for (const Case& c : cases) {
    // Each case needs fresh tables, since reading writes residues and comments into them.
    Converting t;
    ASSERT_EQ(t.Read(OldHeader() + Row(1, "0", 2) + c.lines).status, kConverted) << c.what;
    EXPECT_EQ(t.Commodity(1).residue, c.commodity) << c.what;
    EXPECT_EQ(t.Foodform(1).residue, c.first) << c.what;
    EXPECT_EQ(t.Foodform(1).comment, c.firstComment) << c.what;
    EXPECT_EQ(t.notes, c.notes) << c.what;
  }
}

TEST(ReadR98Test, PointerColumnsComeWithADistributionList) {
  Converting t;
  // The number of values depends on the type: two for type 1 in slot 1, one for type -1 in slot 7.
  // The last number tells whether a comment line follows, which is why only slot 7 has one.
  const std::string list = " 2 \r\n 1  1  .01  .1  0 \r\n 7 -1  .05  1 \r\nconstant comment\r\n";
  // Pear's first line is dropped: its pointers go with its values to the
  // food form 5 that no line gives.
  const R98ReadOutcome outcome =
      t.Read(OldHeader("VIVUMC1", list, 2) + " 2 \"0\",\"X\", .4  1  .6  7  .4  1  1  2 \"n\", \"\"\r\n" +
             "     777 \"w\", .3  7  1  0  0  1  1 \"\"\r\n     42 \"w\", 0  0  0  1  1  1  1 \"\"\r\n");
  ASSERT_EQ(outcome.status, kConverted);
  // This counts entries, not the highest slot: slots 1 and 7 make 2.
  EXPECT_EQ(t.data.nRdlEntries, 2);
  EXPECT_EQ(t.data.rdl[7].type, -1);
  EXPECT_EQ(t.data.rdl[7].param[1], 0.05f);
  EXPECT_EQ(t.data.rdl[7].comment, "constant comment");
  EXPECT_EQ(t.data.rdl[1].param[2], 0.1f);
  // Place 0 stays unused, so the pairs "1  .6" and "7  .4" land in places 1 and 2 of the pointers
  // and ratios.
  EXPECT_EQ(t.Commodity(2).pointers, (common::PointerArray{0, 1, 7, 0, 0, 0}));
  EXPECT_EQ(t.Commodity(2).ratios[2], 0.4f);
  EXPECT_EQ(t.Foodform(4).pointers, (common::PointerArray{0, 7, 0, 0, 0, 0}));
  EXPECT_EQ(t.Foodform(4).ratios[1], 1.0f);
  // The first pair of this line is 0 and the second is not. Pointers keep their column and do not
  // move up to fill the gap.
  EXPECT_EQ(t.Foodform(5).pointers, (common::PointerArray{0, 0, 1, 0, 0, 0}));
}

TEST(ReadR98Test, ContentOutsideTheLayoutOrTheTablesIsRefused) {
  const std::string header = OldHeader();
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text has one defect. The limits are tried just outside: 501 for a list count or slot, 0
  // for a slot, 558 for an index. Six pointer columns are one more than the array holds, as its
  // place 0 is unused, and they are refused even though VIVU1 brings no pairs. Index 4 lies within
  // the range but is not in the master list, and it is not one of those dropped with a note.
  const Case cases[] = {
      {"text for an index", header + " x \"0\",\"X\", .5  1  1  0 \"n\", \"\"\r\n"},
      {"text for a residue", header + " 3 \"0\",\"X\", abc  1  1  0 \"n\", \"\"\r\n"},
      {"a file that ends inside a row", header + Row(1, ".5", 3) + Line(100, ".2")},
      {"a file that ends inside a dropped row", header + Row(107, ".5", 2) + Line(100, ".2")},
      // A line cut short, in what the converter reads and in what it passes over.
      {"a file that ends inside a food-form line", header + Row(1, ".5", 1) + "     100 \"old words\", .2  1"},
      {"a file that ends inside a dropped row's line",
       header + Row(1, ".5", 0) + Row(107, ".7", 2) + Line(100, ".7") + "     101 \"old words\", .7  1  1"},
      {"a file that ends inside a dropped food-form line",
       header + Row(1, ".5", 2) + Line(100, ".2") + "     777 \"old words\", .2  1  1 \"no"},
      {"a file that ends inside a commodity row", header + Row(1, ".5", 0) + " 3 \"0000000000\",\"X\", .5  1"},
      {"an unterminated quote", header + " 3 \"0000\r\n"},
      {"a list count above 500", OldHeader("VIVUMC1", " 501 \r\n")},
      {"a negative list count", OldHeader("VIVUMC1", "-1 \r\n")},
      {"slot 0", OldHeader("VIVUMC1", " 1 \r\n 0  1  .01  .1  0 \r\n")},
      {"slot 501", OldHeader("VIVUMC1", " 1 \r\n 501  1  .01  .1  0 \r\n")},
      {"six pointer columns", OldHeader("VIVU1", "", 6) + Row(3, ".5", 0)},
      {"negative pointer columns", OldHeader("VIVU1", "", -2) + Row(3, ".5", 0)},
      {"an index that is not whole", header + Row(3, ".5", 0) + " 2.5 \"0\",\"X\", .5  1  1  0 \"n\", \"\"\r\n"},
      {"an index past the newer list", header + Row(558, ".5", 0)},
      {"an index the newer list does not give", header + Row(4, ".5", 0)},
      {"a negative food-form count", header + Row(1, ".5", -1)},
  };
  for (const Case& c : cases) {
    Converting t;
    const R98ReadOutcome outcome = t.Read(c.text);
    EXPECT_EQ(outcome.status, kNotAnR98File) << c.what;
    // Unlike a wrong token, a fault in the content leaves the notices empty; what is wrong stands
    // in the outcome's `fault`.
    EXPECT_TRUE(outcome.notices.empty()) << c.what;
  }
}

// Lines the converter takes, drops or passes over: a negative residue in
// any of them refuses the file with its line named, and so does a food-form
// code that stands twice under its commodity (which would lose a line).
TEST(ReadR98Test, ANegativeResidueOrACodeTwiceRefusesTheFile) {
  const std::string header = OldHeader();
  struct Case {
    const char* what;
    std::string text;
    // This is the beginning of the fault text.
    const char* where;
  };
  const Case cases[] = {
      {"a commodity row", header + Row(1, ".5", 0) + Row(3, "-2", 0), "line 8,"},
      {"a food-form line", header + Row(1, ".5", 2) + Line(100, ".2") + Line(102, "-2"), "line 9,"},
      {"a dropped food-form line", header + Row(1, ".5", 2) + Line(100, ".2") + Line(777, "-.5"), "line 9,"},
      {"a dropped commodity's line", header + Row(107, ".5", 1) + Line(100, "-1"), "line 8,"},
      {"a food-form code twice", header + Row(1, ".5", 2) + Line(102, ".3") + Line(102, ".35"), "lines 8 and 9 "},
      // A commodity without residue takes its first food form's on
      // conversion: its pointers would reach the runs.
      {"a pointer to an empty slot on a row without residue",
       OldHeader("VIVUMC1", " 1 \r\n 1 -1  .5  0 \r\n", 1) + " 1 \"0\",\"X\", 0  9  1  1  1  1 \"n\", \"\"\r\n" +
           "     100 \"w\", .5  1  1  1  1 \"\"\r\n",
       "line 9,"},
  };
  for (const Case& c : cases) {
    Converting t;
    const R98ReadOutcome outcome = t.Read(c.text);
    EXPECT_EQ(outcome.status, kNotAnR98File) << c.what;
    // A position of 0 means that the fault begins with the place and does not just mention it
    // somewhere.
    EXPECT_EQ(outcome.fault.find(c.where), 0u) << outcome.fault;
  }
}

// The 0 and the -3 stand on the same line as row 3, so the reader goes item by item and not line
// by line. An index below 1 is skipped by itself, with no row expected behind it. The empty line
// at the end starts no further row.
TEST(ReadR98Test, IndicesBelowOneAndEmptyLinesArePassedOver) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader() + "\r\n 0 -3 " + Row(3, ".5", 0) + "\r\n").status, kConverted);
  EXPECT_EQ(t.data.nConverted, 1);
  EXPECT_EQ(t.Commodity(3).residue, 0.5f);
}

// ConvertR98File on a file of the folder; the answers are all OK.
struct Conversion {
  // The whole conversion runs in the constructor; the tests look only at what it left. The object
  // keeps the folder alive, so the files can still be read afterwards.
  explicit Conversion(const std::string& name, const std::string& text, const std::string& answers = "")
      : host(answers) {
    t.data.g_LastPath = t.folder.folder.Write(name, text);
    // The path is copied before the call, so that a test can see whether ConvertR98File changes
    // g_LastPath.
    path = t.data.g_LastPath;
    status = ConvertR98File(host, t.data);
  }
  Converting t;
  ui::ScriptedHost host;
  std::string path;  ///< as chosen, in its own case
  int16_t status = -1;
};

TEST(ConvertR98FileTest, NotesSummaryAndTheNewFileBesideTheOld) {
  // Two boxes come up, the summary and the closing one, so two answers are scripted. Rows 1 and 3
  // are converted and 534 is dropped, which makes the total 2.
  Conversion c("old.r98", OldHeader() + Row(1, ".5", 2) + Line(100, ".2") + Line(777, ".1") + Row(534, "1", 0) +
                              Row(3, "1.5", 0),
               "answer OK\nanswer OK\n");
  ASSERT_EQ(c.status, kConverted);
  // The four characters of ".r98" are cut off. The extension is found in lower case too, and both
  // new names are built on what stands before it.
  const std::string base = c.path.substr(0, c.path.size() - 4);
  EXPECT_EQ(c.t.data.g_LastPath, c.path);
  // The transcript writes a line break inside a box as a backslash and an n, hence the doubled
  // backslashes.
  EXPECT_EQ(c.host.Transcript(),
            "box \"Current Residue file:\" information [OK]: File name: " + c.path +
                "\\nChemical: Testchlor\\nDate: 01-15-2004/09:30:00\\nTotal number of commodities = 2\nanswer OK\n"
                "box \"File saved\" information [OK]: Residue file saved as " + base +
                ".R08; Conversion notes saved as " + base + ".txt\nanswer OK\n");
  EXPECT_EQ(c.t.folder.folder.Read("old.txt"),
            "Notes on conversion of residue file " + c.path + " to " + base + ".R08\r\n"
            "RAC 1000000001, Food Form  777 dropped, not used in NHANES 2003-2006\r\n"
            "RAC 1000000001, Food Form  101 added\r\n"
            "RAC 1000000001, Food Form  102 added\r\n"
            "RAC indices 531, 534, and 535 are obsolete water codes.\r\n");
  EXPECT_NE(c.t.folder.folder.Read("old.R08"), "");
  // The base name keeps its own case. Where the file system tells cases apart, an upper-case
  // OLD.R08 would be a second file.
  EXPECT_FALSE(std::filesystem::exists(c.t.folder.Path("OLD.R08")));
}

TEST(ConvertR98FileTest, ARefusedFileLeavesTheNotesFirstLineAndNoResidueFile) {
  // The refusal by token shows one box, so one answer is enough.
  Conversion c("Bad.R98", OldHeader("VIVU3") + Row(1, ".5", 0), "answer OK\n");
  EXPECT_EQ(c.status, kNotAnR98File);
  EXPECT_EQ(c.host.Transcript(),
            "box \"Reading R98 file\" exclamation [OK]: This is an invalid R98 file. This file is of the NHANES "
            "two-day survey (data set 2); the converter reads files of the CSFII survey (data set 0).\nanswer OK\n");
  const std::string base = c.path.substr(0, c.path.size() - 4);
  // The notes file is begun before the old file is read, so its first line stays after a refusal.
  EXPECT_EQ(c.t.folder.folder.Read("Bad.txt"),
            "Notes on conversion of residue file " + c.path + " to " + base + ".R08\r\n");
  EXPECT_FALSE(std::filesystem::exists(c.t.folder.Path("Bad.R08")));

  // Refused part way: the notes of the rows before are not kept either.
  Conversion late("Late.R98", OldHeader() + Row(107, "1", 0) + Row(4, ".5", 0));
  EXPECT_EQ(late.status, kNotAnR98File);
  EXPECT_EQ(late.host.Transcript(), "");
  EXPECT_EQ(late.t.folder.folder.Read("Late.txt").find("Casaba"), std::string::npos);

  // Cut inside a line that is passed over: no summary, no residue file.
  Conversion cut("Cut.R98", OldHeader() + Row(1, ".5", 0) + Row(107, ".7", 1) + "     101 \"old words\", .7  1");
  EXPECT_EQ(cut.status, kNotAnR98File);
  EXPECT_EQ(cut.host.Transcript(), "");
  EXPECT_FALSE(std::filesystem::exists(cut.t.folder.Path("Cut.R08")));
}

TEST(ConvertR98FileTest, APathWithoutTheExtensionAtItsEndIsRefusedBeforeAnythingIsWritten) {
  // ".R98" inside a folder's name names no place beside the file.
  Conversion c("a.R98files/old.txt", OldHeader() + Row(1, ".5", 0));
  EXPECT_EQ(c.status, kNotAnR98File);
  EXPECT_EQ(c.host.Transcript(), "");
  EXPECT_FALSE(std::filesystem::exists(c.t.folder.Path("a.txt")));
  EXPECT_FALSE(std::filesystem::exists(c.t.folder.Path("a.R08")));
}

TEST(ConvertR98FileTest, NotesThatCannotBeWrittenStopTheConversion) {
  Converting t;
  // A folder that already has the name of the notes file makes opening it for writing fail.
  std::filesystem::create_directory(t.folder.Path("old.txt"));
  t.data.g_LastPath = t.folder.folder.Write("old.R98", OldHeader() + Row(3, ".5", 0));
  ui::ScriptedHost host("answer OK\n");
  EXPECT_EQ(ConvertR98File(host, t.data), kNotWritten);
  const std::string notes = t.folder.folder.path() + "/old.txt";
  // This is the only box: the summary does not appear, because the conversion stops before it gets
  // that far.
  EXPECT_EQ(host.Transcript(), "box \"File not saved\" exclamation [OK]: The conversion notes file " + notes +
                                   " could not be written. Nothing was converted: check that the folder exists and "
                                   "that files may be written there, then try again.\nanswer OK\n");
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path("old.R08")));
}

TEST(ConvertR98FileTest, AResidueFileThatCannotBeWrittenLeavesTheNotesAsTheyWere) {
  // A folder in the converted file's place; notes of an earlier conversion.
  for (const bool earlierNotes : {false, true}) {
    Converting t;
    // The folder under the new file's name lets the reading and the summary succeed, so that the
    // failure comes only at the saving. Hence the two answers below.
    std::filesystem::create_directory(t.folder.Path("T3.R08"));
    if (earlierNotes) t.folder.folder.Write("T3.txt", "earlier notes\r\n");
    // Code 777 is dropped and missing forms are added, so this conversion has notes of its own
    // that could overwrite the earlier ones.
    t.data.g_LastPath = t.folder.folder.Write("T3.R98", OldHeader() + Row(1, ".5", 1) + Line(777, ".2"));
    ui::ScriptedHost host("answer OK\nanswer OK\n");
    EXPECT_EQ(ConvertR98File(host, t.data), kNotWritten);
    EXPECT_NE(host.Transcript().find("box \"File not saved\" exclamation [OK]: Residue file " + t.data.newPath +
                                     " could not be written. Nothing was saved"),
              std::string::npos)
        << host.Transcript();
    // The earlier notes must come through unchanged: they may be replaced only once the residue
    // file has been written.
    if (earlierNotes) {
      EXPECT_EQ(t.folder.folder.Read("T3.txt"), "earlier notes\r\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(t.folder.Path("T3.txt")));
    }
    // No temporary file is left beside them either.
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.folder.path()))
      EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace convert
