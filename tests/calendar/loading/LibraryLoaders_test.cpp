/*
 * Checks the loaders that read the contact and residue libraries of a treatment row. Each library
 * is read twice: a scan (mode 1) checks the records and raises the table sizes, and a fill (mode
 * 0) stores them once the tables are dimensioned. The fixture's CheckRun follows that order for a
 * number of rows, while LoadContact and LoadResidue run one loader alone. Within a row the contact
 * library goes first, because the residue library's cumulative tables are numbered after its own.
 * A status of 0 means loaded, and anything else comes with a message.
 */
#include "calendar/loading/LibraryLoaders.h"

#include <gtest/gtest.h>

#include "calendar/run/ShowMessage.h"
#include "platform/text/Strings.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

const std::string kResidueHead = "\"Residue subset of the test\"\r\nRESIDUESUBSET\r\n";
const std::string kContactHead = "\"Contact subset of the test\"\r\nCONTACTSUBSET\r\n";

// Holds two rows whose treatment files lie in the test folder, so that bare library and data file
// names are found there.
struct LibraryTest : InputsTest {
  LibraryTest() {
    DimensionRowTables(data.scenario, 2);
    DimensionLibraryCounts(data.library, 2);
    // The scan collects constant references before their number is known, so the list starts at
    // its largest size and is cut down before the fill.
    SizeConstRefList(data.library, kMaxConstRefs);
    data.agm.g_RunRUDNames = {"", folder.File("T.RUD"), folder.File("T2.RUD")};
    data.program.g_AGMFolder = Folder();
  }
  // Writes both libraries under names made from the row number, such as C1.SCN and R1.SRS, and
  // enters them without a folder. Every call replaces the files of that row.
  void Libraries(const std::string& contact, const std::string& residue, int16_t row = 1) {
    const std::string c = "C" + std::to_string(row) + ".SCN";
    const std::string r = "R" + std::to_string(row) + ".SRS";
    folder.Write(c, contact);
    folder.Write(r, residue);
    data.scenario.g_RUDContactLibPath(row) = c;
    data.scenario.g_RUDResidueLibPath(row) = r;
  }
  // The parse of one row's libraries in a mode, as the checker calls them;
  // the status of the first loader that fails.
  int16_t Parse(int16_t row, int16_t mode, const std::string& script = "") {
    // Both loaders show their messages on this one host, so a single transcript holds them in
    // turn.
    Host(script);
    int16_t status = 0;
    int16_t cdf = 0, edf = 0, contactTables = 0, residueTables = 0, time = 0;
    ShowOutcome(*host, LoadContactLibrary(data, row, mode, cdf, contactTables, status, time));
    // A refused contact library ends the parse here, before the residue library is opened.
    if (status != 0) return status;
    // The contact table count is handed on so that the residue tables can be numbered after it.
    ShowOutcome(*host, LoadResidueLibrary(data, row, mode, edf, residueTables, contactTables, status));
    // One row needs room for the tables of both libraries together, and the sizes keep the largest
    // such sum of the rows. A fill leaves the sizes alone, because the tables are already
    // dimensioned.
    if (mode != 0) Raise(data.sizes.g_MaxCumDists, static_cast<int16_t>(contactTables + residueTables));
    return status;
  }
  // Scan, dimension, fill: the run checker's passes over rows 1..rows.
  void CheckRun(int16_t rows = 1, bool timeTags = false) {
    // Every row is scanned before anything is dimensioned, since all rows share tables sized for
    // the largest of them. A failed assertion leaves only this function, and the calling test goes
    // on.
    for (int16_t t = 1; t <= rows; ++t) ASSERT_EQ(Parse(t, 1), 0) << Transcript();
    DimensionLibraryTables(data.library, data.sizes, 2, timeTags);
    // Cuts the reference list to the number the scan found. The fill meets the same references
    // again and must not add to them.
    SizeConstRefList(data.library, data.library.g_NConstRefs);
    for (int16_t t = 1; t <= rows; ++t) ASSERT_EQ(Parse(t, 0), 0) << Transcript();
  }
  // Runs the residue loader without the contact loader, so its cumulative tables are numbered from
  // 1. The default script answers the one box a refusal shows.
  int16_t LoadResidue(int16_t mode, const std::string& script = "answer OK\n") {
    int16_t status = 0, files = 0, tables = 0;
    ShowOutcome(Host(script), LoadResidueLibrary(data, 1, mode, files, tables, 0, status));
    return status;
  }
  // The time flag is the caller's own variable, because the loader both reads and changes it.
  int16_t LoadContact(int16_t mode, int16_t& timeFlag, const std::string& script = "answer OK\n") {
    int16_t status = 0, files = 0, tables = 0;
    ShowOutcome(Host(script), LoadContactLibrary(data, 1, mode, files, tables, status, timeFlag));
    return status;
  }
};

TEST_F(LibraryTest, ScanRaisesTheSizesAndFillStoresTheRecords) {
  // The residue library writes this name as e.edf, so the file has to be found whatever the case.
  folder.Write("E.EDF", "1\r\n");
  folder.Write("Other.MRS", "RESIDUEMASTER\r\n");
  // The first record is cumulative table 1 with two pairs, 0 to 1 and 1 to 5. The second declares
  // table 2 with no pairs, which still takes a table number.
  Libraries(kContactHead + "1,7,1,2,0,1,1,5,\"Table one\",\"\",\"\",0\r\n"
                           "4,7,2,0,\"Table two, no pairs\",\"\",\"\",0\r\n",
            kResidueHead + "3,0,.25,\"Point\",\"A\",\"S\",2\r\n\"doc 1\"\r\n\"doc 2\"\r\n"
                           "5,3,0,1,2.5,\"Triangular\",\"\",\"\",0\r\n"
                           "7,6,\"e.edf\",\"File\",\"\",\"\",0\r\n"
                           "8,7,2,3,0,1,.5,2,1,4,\"Cumulative\",\"\",\"\",0\r\n"
                           "9,13,\"Other.MRS\",4,\"Constant\",\"\",\"\",0\r\n"
                           "10,6,\"" + folder.File("e.edf") + "\",\"Same file\",\"\",\"\",0\r\n");
  CheckRun();
  const ScenarioTableSizes& s = data.sizes;
  // The sizes follow the highest record number and not the number of records: six residue records
  // reach up to 10.
  EXPECT_EQ(s.g_MaxResidueIndex, 10);
  EXPECT_EQ(s.g_MaxContactIndex, 4);
  // Record 5 has the most parameters: 0, 1 and 2.5.
  EXPECT_EQ(s.g_MaxResidueParams, 3);
  EXPECT_EQ(s.g_MaxContactParams, 2);
  // Taken from residue record 8, whose table has three pairs against two in the contact library.
  EXPECT_EQ(s.g_MaxCumPoints, 3);
  EXPECT_EQ(s.g_MaxEDFFiles, 1);  // the same file twice, once bare
  EXPECT_EQ(s.g_MaxCDFFiles, 0);
  EXPECT_EQ(s.g_MaxCumDists, 4);  // contact tables 1, 2 and residue tables 1, 2
  const LibraryTables& l = data.library;
  // A single value is type 0 in the file but is stored as -1. That tells it from record 4, which
  // the file does not have and which stays at 0.
  EXPECT_EQ(l.g_ResidueDistType(1, 3), -1);
  EXPECT_EQ(l.g_ResidueParams(1, 3, 1), 0.25f);
  EXPECT_EQ(l.g_ResidueDistType(1, 4), 0);
  EXPECT_EQ(l.g_ResidueParams(1, 5, 3), 2.5f);
  // For a file distribution the first parameter is the file's number in the row's list. Records 7
  // and 10 name the same file, so both hold 1.
  EXPECT_EQ(l.g_ResidueParams(1, 7, 1), 1.0f);
  EXPECT_EQ(l.g_ResidueParams(1, 10, 1), 1.0f);
  EXPECT_EQ(l.g_NEDFiles(1), 1);
  // Names keep the case they are written in; the second spelling of the
  // same file shares the first one's place.
  EXPECT_EQ(l.g_EDFNames(1, 1), folder.File("e.edf"));
  // The residue tables follow the contact tables of the row.
  EXPECT_EQ(l.g_ContactParams(1, 1, 1), 1.0f);
  EXPECT_EQ(l.g_CumDistNPoints(1, 1), 2);
  EXPECT_EQ(l.g_CumDistValue(1, 1, 2), 5.0f);
  // Table 2 was declared empty, so its number is taken but it has no points.
  EXPECT_EQ(l.g_CumDistNPoints(1, 2), 0);
  // The table's own number 2 is moved up by the two contact tables, so the record points to table
  // 4. Number 3 is left unfilled, because the residue library has no table 1.
  EXPECT_EQ(l.g_ResidueParams(1, 8, 1), 4.0f);
  EXPECT_EQ(l.g_CumDistNPoints(1, 4), 3);
  // The pairs of record 8 are 0 to 1, .5 to 2 and 1 to 4, each a probability followed by its
  // value.
  EXPECT_EQ(l.g_CumDistProb(1, 4, 2), 0.5f);
  EXPECT_EQ(l.g_CumDistValue(1, 4, 3), 4.0f);
  EXPECT_EQ(l.g_NConstRefs, 1);
  // The bare name has been completed with the folder in which the file was found.
  EXPECT_EQ(l.g_ConstRefFile[1], folder.File("Other.MRS"));
  EXPECT_EQ(l.g_ConstRefRecord[1], 4);
  // The parameter is the place in the reference list. The record number 4 inside the other library
  // is kept in that list.
  EXPECT_EQ(l.g_ResidueParams(1, 9, 1), 1.0f);
  EXPECT_EQ(Transcript(), "");
}

// A reference is the pair of file and record, and the list is shared by all rows. Four constants
// give two references here: record 4 is used three times and record 5 once. The other spelling of
// the file name does not make it another file, so the second reference exists only because of its
// record number.
TEST_F(LibraryTest, TheSameConstantOfTwoRowsIsOneReference) {
  folder.Write("Other.MRS", "RESIDUEMASTER\r\n");
  const std::string constant = "1,13,\"Other.MRS\",4,\"Constant\",\"\",\"\",0\r\n";
  Libraries(kContactHead + constant, kResidueHead + "2,13,\"OTHER.mrs\",5,\"Another record\",\"\",\"\",0\r\n", 1);
  Libraries(kContactHead + constant, kResidueHead + constant, 2);
  CheckRun(2);
  const LibraryTables& l = data.library;
  EXPECT_EQ(l.g_NConstRefs, 2);
  EXPECT_EQ(l.g_ConstRefRecord[2], 5);
  EXPECT_EQ(l.g_ContactParams(1, 1, 1), 1.0f);
  EXPECT_EQ(l.g_ResidueParams(1, 2, 1), 2.0f);
  EXPECT_EQ(l.g_ResidueParams(2, 1, 1), 1.0f);
}

TEST_F(LibraryTest, BareNamesAreLookedForBesideTheTreatmentFileOrInTheMasterListsFolder) {
  // The two copies differ in content: this one has record 1 and the one in list has no records, so
  // the highest index tells which of them was read.
  folder.Write("sub/C1.SCN", kContactHead + "1,0,1,\"\",\"\",\"\",0\r\n");
  folder.Write("list/C1.SCN", kContactHead);
  data.scenario.g_RUDContactLibPath(1) = "C1.SCN";
  data.agm.g_RunRUDNames[1] = folder.File("sub/T.RUD");
  int16_t time = 0;
  EXPECT_EQ(LoadContact(1, time), 0);
  EXPECT_EQ(data.sizes.g_MaxContactIndex, 1);
  // Without a folder in the treatment file's name the search moves to the master lists folder.
  data.agm.g_RunRUDNames[1] = "T.RUD";
  data.program.g_AGMFolder = Folder() + "list/";
  // A scan only ever raises the sizes, so the 1 of the first load would hide the 0 expected now.
  data.sizes = ScenarioTableSizes();
  EXPECT_EQ(LoadContact(1, time), 0);
  EXPECT_EQ(data.sizes.g_MaxContactIndex, 0);
  data.program.g_AGMFolder = Folder() + "none/";
  EXPECT_EQ(LoadContact(1, time), 2);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]", "Can't find file " + Folder() + "none/C1.SCN"));
}

TEST_F(LibraryTest, TheKindLineIsMatchedInUpperCaseWithoutTrimming) {
  // The kind is written in lower case and there is no title line before it; both are accepted.
  Libraries("", "residuesubset\r\n1,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 0);
  const std::string invalid = "R1.SRS is not a valid Residue Function Library file.";
  // A space before or after the kind makes it another text, and a master library is not taken for
  // a subset.
  for (const std::string& text : {std::string(" RESIDUESUBSET\r\n"), std::string("RESIDUEMASTER\r\n"),
                                  std::string("RESIDUESUBSET \r\n")}) {
    folder.Write("R1.SRS", text + "1,0,1,\"\",\"\",\"\",0\r\n");
    EXPECT_EQ(LoadResidue(1), 2) << text;
    EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]", invalid));
  }
}

TEST_F(LibraryTest, RecordNumbersAreCheckedInScanMode) {
  // The residue library also holds record 1000, the highest number allowed. Both files end in a
  // blank line, which the two loaders treat differently.
  Libraries(kContactHead + "1,0,1,\"\",\"\",\"\",0\r\n\r\n",
            kResidueHead + "1,0,1,\"\",\"\",\"\",0\r\n1000,0,1,\"\",\"\",\"\",0\r\n\r\n");
  // A blank last line ends a residue library; a contact library reads it as record 0.
  EXPECT_EQ(LoadResidue(1), 0);
  int16_t time = 0;
  EXPECT_EQ(LoadContact(1, time), 2);
  EXPECT_EQ(Transcript(), OkBox("Contact Function File", "information",
                                "Contact file C1.SCN is invalid. Index number must be between 1 and 1000.   Contact "
                                "library was not completely loaded."));
  folder.Write("R1.SRS", kResidueHead + "1001,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  // The size is raised before the number is checked, so a refused scan leaves the sizes too large.
  // They are of use only after a scan that returned 0.
  EXPECT_EQ(data.sizes.g_MaxResidueIndex, 1001);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is invalid. Last valid Function index number was1001  Residue "
                                "library was not completely loaded."));
  // Numbers below 1 are refused as well, with a message of their own. The box is compared after
  // the second of the two loads.
  folder.Write("R1.SRS", kResidueHead + "-1,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  folder.Write("R1.SRS", kResidueHead + "0,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is has a problem. All index numbers must be between 1 and 1000. It "
                                "is possible that you have extra spaces at end of file that are being interpretted as "
                                "0.  Residue library was not completely loaded."));
  // A field that is no number ends a residue library only where blank
  // lines alone follow it: the records after it are not dropped.  A text
  // alone on its line is named with the record before it, whose
  // documentation may run past its count; a broken record line in the
  // loader's own words.
  folder.Write("R1.SRS", kResidueHead + "1,0,1,\"\",\"\",\"\",0\r\nabc\r\n2,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is invalid at line 4, record 1: a line of text stands where the "
                                "next record should begin (is the record's count of documentation lines below its "
                                "lines?).  Residue library was not completely loaded."));
  // This line starts with text but goes on with fields, so it counts as a broken record and gets
  // the shorter message that only gives the place.
  folder.Write("R1.SRS", kResidueHead + "1,0,1,\"\",\"\",\"\",0\r\nabc,0,1\r\n2,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is invalid near line 4.  Residue library was not completely "
                                "loaded."));
  folder.Write("R1.SRS", kResidueHead + "1,0,1,\"\",\"\",\"\",0\r\nabc\r\n\r\n");
  EXPECT_EQ(LoadResidue(1), 0) << Transcript();
  // Residue record numbers are rounded half to even.
  data.sizes = ScenarioTableSizes();
  // The sizes were reset first, because the 1001 from above would hide the 12. Rounding halves
  // upwards would give 13.
  folder.Write("R1.SRS", kResidueHead + "12.5,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 0);
  EXPECT_EQ(data.sizes.g_MaxResidueIndex, 12);
  // Cutting off the fraction would give 13. No reset is needed before this load, as 14 lies above
  // the 12 already there.
  folder.Write("R1.SRS", kResidueHead + "13.5,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 0);
  EXPECT_EQ(data.sizes.g_MaxResidueIndex, 14);
}

TEST_F(LibraryTest, TypesEachLoaderRefuses) {
  // Both libraries hold the same record of type 15; the contact loader takes it and the residue
  // loader refuses it.
  Libraries(kContactHead + "1,15,2,3,\"Subtraction\",\"\",\"\",0\r\n",
            kResidueHead + "1,15,2,3,\"Subtraction\",\"\",\"\",0\r\n");
  int16_t time = 0;
  EXPECT_EQ(LoadContact(1, time), 0);
  EXPECT_EQ(data.sizes.g_MaxContactParams, 2);
  EXPECT_EQ(LoadResidue(1), 2);
  const std::string out = "At index1 in R1.SRS the distribution type is out of bounds (0-16 only).";
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]", out));
  // A fill needs dimensioned tables even when it is about to be refused. The type is checked in
  // both modes, with the same message.
  DimensionLibraryTables(data.library, data.sizes, 2, false);
  EXPECT_EQ(LoadResidue(0), 2);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]", out));
  folder.Write("C1.SCN", kContactHead + "1,17,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadContact(1, time), 2);
  EXPECT_EQ(Transcript(), OkBox("Contact Function File", "information",
                                "Contact file C1.SCN is invalid. Distribution type for index number1 must be between 0 "
                                "and 13.  Contact library was not completely loaded."));
  folder.Write("R1.SRS", kResidueHead + "1,3,1,two,3,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is invalid near line 3.  Residue library was not completely "
                                "loaded."));
}

TEST_F(LibraryTest, ACumulativeTableTheLibraryManagerCouldNotHoldIsRefused) {
  const std::string refused = "Residue file R1.SRS is invalid. The cumulative table of index number2 must be numbered "
                              "1 to 500 and have at most 20 pairs.  Residue library was not completely loaded.";
  // One case for each limit: a table number above 500, one below 1, and a table of 21 pairs. The
  // last gives no pairs at all and still gets this message, so the count is checked before the
  // pairs are read.
  for (const std::string& table : {std::string("501,0"), std::string("0,0"), std::string("1,21")}) {
    Libraries(kContactHead, kResidueHead + "2,7," + table + ",\"\",\"\",\"\",0\r\n");
    EXPECT_EQ(LoadResidue(1), 2) << table;
    EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information", refused)) << table;
  }
  // The highest table number is accepted, and so is a table without pairs.
  Libraries(kContactHead, kResidueHead + "2,7,500,0,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadResidue(1), 0);
}

TEST_F(LibraryTest, TheContactLoadersMessagesNameTheContactLibrary) {
  int16_t time = 0;
  // Each library breaks a rule of its own: the contact record number is above 1000 and the residue
  // type is 17.
  Libraries(kContactHead + "2001,0,1,\"\",\"\",\"\",0\r\n", kResidueHead + "1,17,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(LoadContact(1, time), 2);
  EXPECT_EQ(Transcript(), OkBox("Contact Function File", "information",
                                "Contact file C1.SCN is invalid. Last valid Function index number was2001  Contact "
                                "library was not completely loaded."));
  // Type 17 gets another box than type 15 does in the test above.
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS is invalid. Distribution type for index number1 must be between 0 "
                                "and 15.  Residue library was not completely loaded."));
  folder.Write("C1.SCN", "CONTACTMASTER\r\n");
  EXPECT_EQ(LoadContact(1, time), 2);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]", "C1.SCN is not a valid Contact Function Library file."));
  folder.Write("E.CDF", "1\r\n");
  folder.Write("C1.SCN", kContactHead + "1,6,\"e.cdf\",\"\",\"\",\"\",0\r\n");
  folder.Write("R1.SRS", kResidueHead);
  CheckRun();
  // Sets the count of the scan to 0 while the library still names one file. The fill counts the
  // files again and stops at the difference with status 1, where the refusals above give 2.
  data.library.g_NCDFiles(1) = 0;
  EXPECT_EQ(LoadContact(0, time), 1);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]",
                              "Ncdftest <> g_NCDFiles(t) in Contact Function Library file C1.SCN. Can't continue."));
}

TEST_F(LibraryTest, AConstantOfAMissingLibraryIsRefusedInScanMode) {
  // The contact text is left empty because only the residue loader runs here.
  Libraries("", kResidueHead + "6,13,\"gone.MRS\",2,\"\",\"\",\"\",0\r\n");
  // The scan already looks for the other library, so a missing one is found before any table is
  // filled. The message gives the name with the folder that was searched.
  EXPECT_EQ(LoadResidue(1), 2);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]",
                              "At index6 in R1.SRS distribution type 13 is used with library file " +
                                  Folder() + "gone.MRS, which cannot be located. Can't continue processing RUD files."));
}

TEST_F(LibraryTest, FillModeFindsTheFileCountOfTheScan) {
  folder.Write("E.EDF", "1\r\n");
  Libraries(kContactHead, kResidueHead + "7,6,\"e.edf\",\"File\",\"\",\"\",0\r\n");
  CheckRun();
  // The scan found one file; with 2 in its place the count made by the fill no longer agrees.
  data.library.g_NEDFiles(1) = 2;
  EXPECT_EQ(LoadResidue(0), 1);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]",
                              "Nedftest <> g_NEDFiles(t) in Residue Function Library file R1.SRS. Can't continue."));
  // A library changed after the check: a record the tables do not hold.
  folder.Write("R1.SRS", kResidueHead + "11,0,1,\"\",\"\",\"\",0\r\n");
  // The scan saw no record above 7, so the tables have no place for 11. The fill refuses the
  // record instead of storing it, and the message asks for a new check.
  EXPECT_EQ(LoadResidue(0), 2);
  EXPECT_EQ(Transcript(), OkBox("Residue Function File", "information",
                                "Residue file R1.SRS has changed since it was checked (at index number11). Check the "
                                "analysis again.  Residue library was not completely loaded."));
}

TEST_F(LibraryTest, TimeKeywordsTagContactRecordsOrSwitchTheTimeMode) {
  // The keywords count in any case and anywhere in the description. The second record has both of
  // them.
  Libraries(kContactHead + "1,0,1,\"  Hours time@In \",\"\",\"\",0\r\n"
                           "2,0,1,\"TIME@OUT and TIME@IN\",\"\",\"\",0\r\n"
                           "3,0,1,\"TIME@OUT\",\"\",\"\",0\r\n"
                           "4,0,1,\"no keyword\",\"\",\"\",0\r\n",
            kResidueHead + "1,0,1,\"TIME@IN\",\"\",\"\",0\r\n");
  // The time tables are dimensioned only on request, hence the second argument. Parse gives the
  // loader a local flag of 0 for every library.
  CheckRun(1, true);
  // The checker's local flag of 0: the mode is switched, nothing is tagged.
  EXPECT_EQ(data.library.g_ContactTimeMode, -1);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 1), 0);
  // The run driver passes the mode itself: from -1 every record is tagged.
  EXPECT_EQ(LoadContact(0, data.library.g_ContactTimeMode), 0);
  // The tags are 1 for TIME@IN, 2 for TIME@OUT and 0 for neither. The second record gets 1
  // although TIME@OUT comes first in its text.
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 1), 1);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 2), 1);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 3), 2);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 4), 0);
  EXPECT_EQ(data.library.g_RUDLibFlag(1), 1);
  // From 0 the first keyword record only switches the mode; the later ones are tagged.
  DimensionLibraryTables(data.library, data.sizes, 2, true);
  // The tables were dimensioned anew to drop the tags of the last load, and the mode goes back to
  // 0, so the switch and the tagging happen within one load.
  data.library.g_ContactTimeMode = 0;
  EXPECT_EQ(LoadContact(0, data.library.g_ContactTimeMode), 0);
  // This record turned the mode to -1 and stays untagged itself; records 2 and 3 then get their
  // tags.
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 1), 0);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 2), 1);
  EXPECT_EQ(data.library.g_ContactTimeKind(1, 3), 2);
}

}  // namespace
}  // namespace calendar
