/*
 * Reads small subset libraries from text and from files, and checks what lands in a LibraryTable,
 * in the outcome and in the boxes shown. The first tests call the record reader alone: a checking
 * pass yields the counts that size the table for a storing pass over the same text. The later ones
 * import by file name in a scripted editor, where the import may ask for a folder, rewrites the
 * name it was given and fills the model's contact or residue library. The last test shows two such
 * libraries in their grids and clears one.
 */
#include "treatment/SubsetLibraryImport.h"

#include <gtest/gtest.h>

#include "tests/treatment/VarnelScript.h"

namespace treatment {
namespace {

constexpr int16_t kContactKind = 1;
constexpr int16_t kResidueKind = 2;

// Runs one pass over text held in memory. The name "L.SCN" stands in the expected messages, for
// the residue kind too. With `check` left true this is the checking pass; the storing pass is a
// second call with false, on a table sized in between.
LibraryPassOutcome Pass(LibraryTable& t, int16_t kind, const std::string& text, bool check = true) {
  files::ItemReader in = files::ItemReader::FromText(text, "L.SCN");
  return ReadLibraryRecords(t, kind, in, "L.SCN", check);
}

// The default `rest` is a distribution of type 0 with its one parameter, three texts, and last the
// number of documentation lines that follow the record. Record(1) gives 1,0,1.5,"d","","",0 and a
// line end.
std::string Record(int n, const std::string& rest = "0,1.5,\"d\",\"\",\"\",0") {
  return std::to_string(n) + "," + rest + "\r\n";
}

TEST(SubsetLibraryImportTest, RecordNumbersAndTypesAreChecked) {
  const std::string tail = "  Contact library was not completely loaded.";
  // "Last valid" names the last record number that could be read, even when the rest of its record
  // fails: the record cut short after "5,1,2" is reported as 5, while "five" is no number and
  // leaves 4 in the message.
  const struct {
    std::string records;
    std::string message;
  } cases[] = {
      {Record(1) + Record(0), "Contact file L.SCN is invalid. Index number must be between 1 and1000. " + tail},
      {Record(1) + Record(1001), "Contact file L.SCN is invalid. Last valid Function index number was1001" + tail},
      // Both lines of a record number used twice are named.
      {Record(7) + Record(3) + Record(7),
       "Contact file L.SCN is invalid at line 5, record 7: record 7 is used already at line 3." + tail},
      {Record(2, "15,3,4,\"d\",\"\",\"\",0"),
       "Contact file L.SCN is invalid. Distribution type for index number2 must be between 0 and 14." + tail},
      // A record cut short, a word where a number stands, too many pairs.
      {Record(4) + "5,1,2", "Contact file L.SCN is invalid. Last valid Function index number was5" + tail},
      {Record(4) + "five,0,1,\"d\",\"\",\"\",0\r\n", "Contact file L.SCN is invalid. Last valid Function index number was4" + tail},
      {Record(4) + Record(6, "7,1,21,0,1,\"d\",\"\",\"\",0"),
       "Contact file L.SCN is invalid. Last valid Function index number was6" + tail},
  };
  for (const auto& c : cases) {
    LibraryTable t;
    // A count no case could reach by reading, so a pass that changed it before failing would show.
    t.Count = 9;
    const LibraryPassOutcome o = Pass(t, kContactKind, "doc\r\nCONTACTSUBSET\r\n" + c.records);
    EXPECT_EQ(o.status, 1) << c.message;
    EXPECT_EQ(o.message, c.message);
    EXPECT_EQ(o.title, "Contact Function File");
    EXPECT_EQ(o.style, ui::vbCritical);
    EXPECT_EQ(t.Count, 9);  // a failed pass leaves the count
  }
  LibraryTable t;
  // 1000 is the highest number accepted. The two records show that rows follow the file's order
  // and not the record numbers: record 3 is in row 2, MaxRec stays at 1000, and the last record
  // read is 3.
  const LibraryPassOutcome o = Pass(t, kContactKind, "CONTACTSUBSET\r\n" + Record(1000) + Record(3));
  EXPECT_EQ(o.status, 0) << o.message;
  EXPECT_EQ(t.Count, 2);
  EXPECT_EQ(t.MaxRec, 1000);
  EXPECT_EQ(t.RowOfRec[3], 2);
  EXPECT_EQ(o.lastRecordRead, 3);
}

// A master library gets status 2 and its own warning. The keyword may be in lower case, since
// "contactsubset" gets as far as the complaint about missing distributions, but a blank before it
// makes the file invalid.
TEST(SubsetLibraryImportTest, KeywordsAndEmptyLibraries) {
  LibraryTable t;
  const LibraryPassOutcome master = Pass(t, kResidueKind, "RESIDUEMASTER\r\n" + Record(1));
  EXPECT_EQ(master.status, 2);
  EXPECT_EQ(master.title, "Warning: Master Library File");
  EXPECT_EQ(master.message.substr(0, 44), "L.SCN is a Master Residue Function Library f");
  const LibraryPassOutcome blank = Pass(t, kContactKind, " CONTACTSUBSET\r\n" + Record(1));
  EXPECT_EQ(blank.message, "L.SCN is not a valid Contact Function Library file.");
  EXPECT_EQ(blank.title, "Warning");
  EXPECT_EQ(Pass(t, kResidueKind, "RESIDUESUBSET\r\n").message,
            "L.SCN is not a valid Residue Function Library. It has no residue distributions.");
  EXPECT_EQ(Pass(t, kContactKind, "contactsubset\r\n").message,
            "L.SCN is not a valid Contact Function Library file. It has no contact distributions.");
}

TEST(SubsetLibraryImportTest, TheLoadingPassStoresEveryRecord) {
  // Four layouts in one file: type 6 puts a file name where parameters stand and is followed by
  // one documentation line; type 7 gives table 3 and two pairs, (0, 1) and (1, 4); type 13 has a
  // file name and then a number; type 14 has three parameters. They land in rows 1 to 4 in this
  // order.
  const std::string text = "CONTACTSUBSET\r\n" + Record(5, "6,\"A.CDF\",\"  file \",\"g\",\"s\",1\r\none doc line") +
                           Record(2, "7,3,2,0,1,1,4,\"table\",\"\",\"\",0") +
                           Record(9, "13,\"Other.MCN\",4,\"constant\",\"\",\"\",0") +
                           Record(1, "14,.4,1,2,\"either\",\"\",\"\",0");
  LibraryTable t;
  LibraryPassOutcome o = Pass(t, kContactKind, text);
  ASSERT_EQ(o.status, 0) << o.message;
  EXPECT_EQ(o.numCumDists, 3);  // tables 1 and 2 sized, left empty
  // Both sizes come from the checking pass: four records, and 3 as the highest table number used,
  // not the number of tables. Without this step the storing pass would have no room made for table
  // 3.
  t.Size(t.Count, o.numCumDists);
  o = Pass(t, kContactKind, text, false);
  ASSERT_EQ(o.status, 0) << o.message;
  // Tables are indexed by their number, so 3 tables need entries 0 to 3.
  EXPECT_EQ(t.CumPct.size(), 4u);
  EXPECT_EQ(t.RecNo[1], 5);
  EXPECT_EQ(t.FileName[1], "A.CDF");
  EXPECT_EQ(t.Desc[1], "file");  // blanks trimmed
  EXPECT_EQ(t.Param[2][2], 2);
  EXPECT_EQ(t.CumAmt[3][2], 4);
  EXPECT_EQ(t.FileName[3], "Other.MCN");
  // The file name takes the first parameter's place, so the 4 after it is parameter 2.
  EXPECT_EQ(t.Param[3][2], 4);
  EXPECT_EQ(t.Type[4], 14);
  EXPECT_EQ(t.RowOfRec[1], 4);
  EXPECT_EQ(o.lastRecordRead, 1);
  EXPECT_EQ(t.MaxRec, 9);
}

// The extension is compared without regard to case, so "lower.scn" passes. No "lib.SRS" is written
// here: the contact reader refuses it by its name, with status 2, and the transcript holds that
// box alone.
TEST(SubsetLibraryImportTest, TheExtensionIsCheckedFirst) {
  VarnelScript run("answer OK\n");
  run.folder().Write("work/lower.scn", "CONTACTSUBSET\r\n" + Record(1));
  std::string name = "lower.scn";
  EXPECT_EQ(ImportLibrary(*run.cx, kContactKind, name, true), 0);
  EXPECT_EQ(name, "lower.scn");  // found in the project folder, not rewritten
  EXPECT_EQ(run.model().g_ConLib.Count, 1);
  std::string residue = "lib.SRS";
  std::string folder;
  int16_t status = 0;
  ReadContactLibraryFile(*run.cx, residue, 1, folder, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(run.host->Transcript(),
            Box("CONTACT LIBRARY File Error", "information [OK]",
                "The contact library file 'lib.SRS' referenced in the current RUD file does not have the extension "
                "'SCN' and is therefore invalid.") +
                "answer OK\n");
}

TEST(SubsetLibraryImportTest, AMissingFolderIsAskedFor) {
  VarnelScript run("answer Yes\ninput \"" + std::string() + "\"\n");
  run.folder().Write("work/sub/A.SCN", "CONTACTSUBSET\r\n" + Record(1) + Record(2));
  // A script is given when its editor is built, so the path to type must be known before `asked`
  // exists. It is taken from the folder of `run`, which is why A.SCN is written there as well.
  const std::string typed = run.Work().substr(1) + "sub";  // no drive, no leading separator
  VarnelScript asked("answer Yes\ninput \"" + typed + "\"\n");
  asked.folder().Write("work/sub/A.SCN", "CONTACTSUBSET\r\n" + Record(1) + Record(2));
  std::string name = "c:\\gone\\A.SCN";
  EXPECT_EQ(ImportLibrary(*asked.cx, kContactKind, name, true), 0);
  // The import splits "c:\gone\A.SCN" into folder and file name, keeps the file name, and
  // completes the typed path with a separator at both ends. The caller's string is rewritten to
  // the place where the file was found.
  EXPECT_EQ(name, "/" + typed + "/A.SCN");
  EXPECT_EQ(asked.state().g_LastLibraryPath, "/" + typed + "/");
  EXPECT_EQ(asked.model().g_ConLib.Count, 2);
  EXPECT_EQ(asked.host->Transcript(),
            Box("CONTACT LIBRARY File Error", "question [Yes]/No",
                "Path 'c:\\gone\\' used with contact library file 'A.SCN' specified in the current RUD file is not a "
                "valid path. Do you want to try another path?") +
                "answer Yes\n" + "inputbox \"Enter Contact Library File Path\" default \"\": Enter complete path (e.g., "
                "d:\\path1\\path2) for contact library file 'A.SCN' or leave blank to cancel the current RUD file. \n" +
                "input \"" + typed + "\"\n");
  // A blank answer, or No, gives up.
  std::string missing = "Missing.SCN";
  // A name without a folder is looked for in the working folder, which the box then names as the
  // designated path. Giving up returns 2, where a loaded library returns 0.
  EXPECT_EQ(ImportLibrary(*run.cx, kContactKind, missing, true), 2);
  EXPECT_EQ(run.host->Transcript().substr(0, 120),
            Box("CONTACT LIBRARY File Error", "question [Yes]/No",
                "Can't find contact library file 'Missing.SCN' in the designated path (" + run.Work() +
                    "). Do you want to try another path?")
                .substr(0, 120));
}

// The path typed is kept in the treatment file, whose texts cannot hold a
// double quote: such a path is refused and asked for again.
TEST(SubsetLibraryImportTest, ATypedPathWithADoubleQuoteIsRefused) {
  VarnelScript run("");
  run.folder().Write("work/sub/A.SCN", "CONTACTSUBSET\r\n" + Record(1));
  const std::string typed = run.Work().substr(1) + "sub";
  // Inside a script text a doubled quote stands for one quote. The first answer is therefore the
  // path with a double quote at its end, the second the path alone.
  VarnelScript asked("answer Yes\ninput \"" + typed + "\"\"\"\nanswer OK\ninput \"" + typed + "\"\n");
  asked.folder().Write("work/sub/A.SCN", "CONTACTSUBSET\r\n" + Record(1));
  std::string name = "c:\\gone\\A.SCN";
  EXPECT_EQ(ImportLibrary(*asked.cx, kContactKind, name, true), 0);
  EXPECT_EQ(asked.state().g_LastLibraryPath, "/" + typed + "/");
  const std::string transcript = asked.host->Transcript();
  EXPECT_NE(transcript.find("input \"" + typed + "\"\"\"\nbox \"File Name\" exclamation [OK]: The name " + typed +
                            "\" cannot be used"),
            std::string::npos)
      << transcript;
  // The refused answer comes back as the default of the next input box, so the user can correct it
  // instead of typing it again.
  EXPECT_NE(transcript.find("answer OK\ninputbox \"Enter Contact Library File Path\" default \"" + typed + "\"\"\": "),
            std::string::npos)
      << transcript;
}

TEST(SubsetLibraryImportTest, TheResidueReaderTriesTheFolderTypedLast) {
  VarnelScript run("");
  run.folder().Write("kept/R.SRS", "RESIDUESUBSET\r\n" + Record(4));
  // The folder in `name` does not exist, and the script holds no answers, so the import has to
  // find the file through this path without asking.
  run.state().g_LastLibraryPath = run.folder() / "kept/";
  std::string name = "c:\\gone\\R.SRS";
  EXPECT_EQ(ImportLibrary(*run.cx, kResidueKind, name, true), 0);
  EXPECT_EQ(name, run.folder() / "kept/R.SRS");
  EXPECT_EQ(run.model().g_ResLib.RecNo[1], 4);
}

// A read that stops part-way, wherever it stops, leaves either the library
// from before or none: never the record numbers read before the stop.
TEST(SubsetLibraryImportTest, AFailedImportLeavesTheLibraryBeforeOrNone) {
  // The four stops are a record number used twice, a type out of range, a record cut short and a
  // wrong keyword. None of these texts uses record 3 or 7, so a number left over from them cannot
  // pass for one of the good library's.
  const std::string failing[] = {
      "CONTACTSUBSET\r\n" + Record(1) + Record(50) + Record(50),
      "CONTACTSUBSET\r\n" + Record(40) + Record(2, "16,1,2,\"d\",\"\",\"\",0"),
      "CONTACTSUBSET\r\n" + Record(40) + "41,0",
      "CONTACTMASTER\r\n" + Record(40),
  };
  for (const std::string& text : failing) {
    for (OnFailure failure : {OnFailure::kKeep, OnFailure::kNoLibrary}) {
      VarnelScript run("answer OK\n");
      // Record 3 carries a cumulative table, so the test can also see that table values, and not
      // only record numbers, survive a failed import.
      run.folder().Write("work/Good.SCN", "CONTACTSUBSET\r\n" + Record(7) + Record(3, "7,1,2,0,1,1,2,\"c\",\"\",\"\",0"));
      run.folder().Write("work/Bad.SCN", text);
      std::string good = "Good.SCN", bad = "Bad.SCN";
      ASSERT_EQ(ImportLibrary(*run.cx, kContactKind, good, true), 0);
      EXPECT_NE(ImportLibrary(*run.cx, kContactKind, bad, false, failure), 0) << text;
      const LibraryTable& t = run.model().g_ConLib;
      std::vector<int> held;
      // Row 0 means that the record number is not in the library. The scan goes up by record
      // number, so the kept library gives 3, 7 although its file lists 7 first.
      for (int n = 0; n <= kMaxLibRecords; ++n)
        if (t.RowOfRec[n] != 0) held.push_back(n);
      const bool kept = failure == OnFailure::kKeep;
      EXPECT_EQ(held, (kept ? std::vector<int>{3, 7} : std::vector<int>{})) << text;
      EXPECT_EQ(t.Count, kept ? 2 : 0);
      EXPECT_EQ(t.MaxRec, kept ? 7 : 0);
      if (kept) {
        EXPECT_EQ(t.CumAmt[1][1], 1);
      }
    }
  }
}

TEST(SubsetLibraryImportTest, GridsShowTheTablesAndClearOneKind) {
  VarnelScript run("");
  run.folder().Write("work/G.SCN", "CONTACTSUBSET\r\n" + Record(3, "0,.5,\"half\",\"\",\"\",0") +
                                       Record(4, "8,1,2,0,\"product\",\"\",\"\",0") +
                                       Record(5, "9,1,2,3,\"sum\",\"\",\"\",0"));
  run.folder().Write("work/G.SRS", "RESIDUESUBSET\r\n" + Record(1, "14,.4,1,2,\"\",\"\",\"\",0") +
                                       Record(2, "8,1,1,0,\"product\",\"\",\"\",0"));
  std::string contact = "G.SCN", residue = "G.SRS";
  ASSERT_EQ(ImportLibrary(*run.cx, kContactKind, contact, true), 0);
  ASSERT_EQ(ImportLibrary(*run.cx, kResidueKind, residue, true), 0);
  FillContactLibraryGrid(*run.cx);
  FillResidueLibraryGrid(*run.cx);
  ui::FlexGrid& c = run.cx->contact.grdContactLib;
  ui::FlexGrid& r = run.cx->contact.grdExposLib;
  // Row 0 holds the headings, so three records make four rows. The columns are record number,
  // description, type and, from column 3, the parameters; type 0 has only one, which leaves column
  // 4 blank.
  EXPECT_EQ(c.Rows(), 4);
  EXPECT_EQ(c.TextMatrix(0, 2), "Dist.Type");
  EXPECT_EQ(c.TextMatrix(1, 0), "3");
  EXPECT_EQ(c.TextMatrix(1, 3), "0.5");
  EXPECT_EQ(c.TextMatrix(1, 4), "");
  EXPECT_EQ(c.TextMatrix(2, 5), "");  // a third parameter of 0 is not shown
  EXPECT_EQ(c.TextMatrix(3, 5), "3");
  EXPECT_EQ(r.TextMatrix(1, 1), "");
  EXPECT_EQ(r.TextMatrix(1, 5), "2");  // type 14: always in the residue grid
  EXPECT_EQ(r.TextMatrix(2, 5), "");
  // 2 is the residue kind. Its grid shrinks to the heading row and its library is emptied in the
  // model as well, while the contact grid and library stay.
  ClearLibraryGrids(*run.cx, 2);
  EXPECT_EQ(r.Rows(), 1);
  EXPECT_EQ(run.model().g_ResLib.Count, 0);
  EXPECT_EQ(run.model().g_ConLib.Count, 3);
  EXPECT_EQ(c.Rows(), 4);
  EXPECT_EQ(c.TextMatrix(3, 1), "sum");
}

}  // namespace
}  // namespace treatment
