// The names of the distribution files that residue files, treatment
// scenario files and their libraries name.
#include "distdoc/DistributionFileNames.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/Strings.h"
#include "tests/distdoc/DistviewFolder.h"

namespace distdoc {
namespace {

// ------------------------------------------------------------ residue files

std::string Header(const std::string& token, bool noel = true) {
  // The token ends up right in front of the comma, and the tests pick the list layout through it:
  // VIVU3 goes with no list, NEWMCN and NEWMC96 with a plain list of names, VIVUMC3 and
  // 05-10-aMCNH2 with numbered slot entries. Without noel the line is left out altogether, so the
  // date follows the token line directly.
  return "\"Testchlor\"\r\n .01 \r\n" + token + ", .1 \r\n" + (noel ? "NOEL,          .5  5  0 \r\n" : "") +
         "01-15-2024/09:30:00\r\n";
}

// What follows the distribution list, or stands straight after the header when there is none. It
// lets a test see that the reader stops in time: a list read one line too far would run into these
// numbers.
constexpr const char* kMarker = " 999  2 \r\n 1 \"1000944539\",\"O\", .25  1  .6  2  .4  1  1  0 \"Garlic\", \"\"\r\n";

// Slots 1, 2 and 7; the entries of slots 1 and 7 carry comment lines.
constexpr const char* kList =
    " 3 \r\n"
    " 1  1  .01  .1  1 \r\n"
    "Uniform up to the tolerance\r\n"
    " 2 -1  .5  0 \r\n"
    " 7  6 \"Seven.RDF\", 1  \r\n"
    "Field trials\r\n";

// Writes one residue file and reads it at once, so a test only looks at the outcome. Everything is
// done in the constructor, and the answers to expected message boxes must therefore be passed in
// with the text.
struct ResidueRead {
  explicit ResidueRead(const std::string& text, const std::string& answers = "") : host(answers) {
    file = folder.Write("r.R08", text);
    // The name goes in with blanks on both sides, while the first test expects g_SourceFile to
    // equal the bare path. The reader has to trim it before opening the file and before storing
    // it.
    status = ReadResidueFileRDFList(host, "  " + file + " ", source);
  }
  DistviewFolder folder;
  ui::ScriptedHost host;
  DocumentSource source;
  std::string file;
  // No test expects -1, so a status that was never set cannot pass for success (0) or for either
  // of the failures (1 and 2).
  int16_t status = -1;
};

// g_FileCount is the highest slot number, not the number of entries: three entries with slots 1, 2
// and 7 give 7. The list has eight elements because index 0 is unused, and a slot's name sits at
// its own number. Only slot 7 has type 6, so slots 1 to 6 stay empty, whether an entry used them
// or not.
TEST(ReadResidueFileRDFListTest, ASlotOfType6NamesItsPositionTheOthersStayEmpty) {
  ResidueRead r(Header("05-10-aMCNH2") + kList + kMarker);
  ASSERT_EQ(r.status, 0) << r.host.Transcript();
  EXPECT_EQ(r.source.g_SourceFile, r.file);
  EXPECT_EQ(r.source.g_FileCount, 7);
  EXPECT_EQ(r.source.g_FileList, (FileList{"", "", "", "", "", "", "", "Seven.RDF"}));
  EXPECT_EQ(r.host.Transcript(), "");
}

// The marker line follows the header directly here. Taking its 999 for a list count would bring up
// a box or a bad status, so the test holds the reader to success with no names and no message.
TEST(ReadResidueFileRDFListTest, ATokenWithoutMCHasNoList) {
  ResidueRead r(Header("VIVU3") + kMarker);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.source.g_FileCount, 0);
  EXPECT_EQ(r.host.Transcript(), "");
}

// The older layout has a count and then one quoted name a line, without slot or type, so the n-th
// name goes to index n. 300 is the largest count accepted, and the first and last names are
// checked to catch a list shifted by one.
TEST(ReadResidueFileRDFListTest, AnOlderResidueFileListsItsNamesInOrder) {
  std::string names = " 300 \r\n";
  for (int i = 1; i <= 300; ++i) names += "\"F" + std::to_string(i) + ".RDF\"\r\n";
  ResidueRead r(Header("NEWMCN", false) + names);
  ASSERT_EQ(r.status, 0) << r.host.Transcript();
  ASSERT_EQ(r.source.g_FileCount, 300);
  EXPECT_EQ(r.source.g_FileList[1], "F1.RDF");
  EXPECT_EQ(r.source.g_FileList[300], "F300.RDF");

  // The text ends right after the count. Status 2 and the limit message thus show that 301 is
  // refused on the count alone; trying to read the names first would hit the end of the file,
  // which is a different message and status 1.
  ResidueRead more(Header("NEWMC96") + " 301 \r\n", "answer OK\n");
  EXPECT_EQ(more.status, 2);
  EXPECT_EQ(more.host.Transcript(),
            "box \"Warning\" none [OK]: Can't have more than 300 RDF files in a r08 file.\nanswer OK\n");
}

// Slot lists have a limit of their own, 500 instead of 300, with a different message. Again no
// entry follows the count, so the refusal must come before the first entry is read.
TEST(ReadResidueFileRDFListTest, MoreThan500ListEntriesAreRefused) {
  ResidueRead r(Header("VIVUMC3") + " 501 \r\n", "answer OK\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.host.Transcript(),
            "box \"Warning\" none [OK]: Can't have more than 500 RDF files in a residue distribution file.\n"
            "answer OK\n");
}

// The notice does not stop the reading: the status stays 0 and slot 7 is listed as for a reviewed
// file. A caller cannot learn of the notice from the status.
TEST(ReadResidueFileRDFListTest, AnUnreviewedFileIsReadAndNoticed) {
  // Converted from an older file before the NOEL line, as such files are.
  ResidueRead r(Header("VIVUMC", false) + kList + kMarker, "answer OK\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.source.g_FileCount, 7);
  EXPECT_EQ(r.source.g_FileList[7], "Seven.RDF");
  EXPECT_EQ(r.host.Transcript(),
            "box \"Reading R98 file\" information [OK]: This residue file has not yet been reviewed and saved using "
            "the PELQ-VIVU residue file editor. While the RDF files in this R98 file will be documented here, you "
            "still will need to open, review, and resave this R98 file in the PELQ-VIVU file editor as some "
            "commodities and foodforms may not have been converted properly from its source RS7 file.\n"
            "answer OK\n");
}

// Every failure here gives status 1, in contrast to the 2 of a list that is too long. The damaged
// texts stop at different depths: an announced second entry that never comes, a slot number one
// past 500, and a file that ends after the chemical's name.
TEST(ReadResidueFileRDFListTest, FilesThatCannotBeReadAreSaid) {
  DistviewFolder folder;
  // One path serves both the absent and the damaged files, so the expected messages can be put
  // together in the table before any file exists.
  const std::string missing = folder.DataFolder() + "none.R08";
  const struct {
    std::string text;  // empty: no file at all
    std::string message;
    int16_t status;
  } cases[] = {
      {"", "box \"Distview\" critical [OK]: Can't find file " + missing + ". Try another filename.\n", 1},
      {Header("VIVUMC3") + " 2 \r\n 1  6 \"A.RDF\", 0 \r\n",
       "box \"Distview\" critical [OK]: Error reading residue file " + missing +
           ": the file ends early or holds text where a number is expected. Can't continue.\n",
       1},
      {Header("VIVUMC3") + " 1 \r\n 501  6 \"A.RDF\", 0 \r\n",
       "box \"Distview\" critical [OK]: In residue file " + missing +
           " a distribution list entry has the slot number 501; slots run from 1 to 500. Can't continue.\n",
       1},
      {"\"Chem\"\r\n", "box \"Distview\" critical [OK]: Error reading residue file " + missing +
                           ": the file ends early or holds text where a number is expected. Can't continue.\n",
       1},
  };
  for (const auto& c : cases) {
    // Clears away the file of the case before, so that an empty text really means no file.
    // Removing a file that does not exist is no error for std::filesystem::remove.
    std::filesystem::remove(missing);
    if (!c.text.empty()) folder.Write("none.R08", c.text);
    ui::ScriptedHost host("answer OK\n");
    DocumentSource source;
    EXPECT_EQ(ReadResidueFileRDFList(host, missing, source), c.status) << c.text;
    EXPECT_EQ(host.Transcript(), c.message + "answer OK\n");
  }
  // A name of blanks only counts as no name at all. The person is told, but the result is 0 as
  // after a successful read, so status 0 alone does not mean that a file was read.
  ui::ScriptedHost host("answer OK\n");
  DocumentSource source;
  EXPECT_EQ(ReadResidueFileRDFList(host, "   ", source), 0);
  EXPECT_EQ(host.Transcript(),
            "box \"Distview\" critical [OK]: No R08, RS7, or R98 file has been specified for documentation.\n"
            "answer OK\n");
}

// The folder keeps its closing separator and the extension loses its dot, so folder + base + "." +
// extension gives the name back when there is an extension. The last dot counts, but only behind
// the folder: RES.FILE.RDF splits into RES.FILE and RDF, while the dot in "Study 2.1" leaves
// report without an extension. Slash, backslash and a drive's colon each end a folder, also when
// mixed in one name.
TEST(SplitPathNameTest, FolderBaseAndExtension) {
  const struct {
    const char* name;
    const char* folder;
    const char* base;
    const char* extension;
  } cases[] = {
      {"C:\\DATA\\RES.FILE.RDF", "C:\\DATA\\", "RES.FILE", "RDF"},
      {"/x/Study 2.1/report", "/x/Study 2.1/", "report", ""},
      {"A:b.rdf", "A:", "b", "rdf"},
      {"NAME", "", "NAME", ""},
      {"/home/ann/res/plain.rdf", "/home/ann/res/", "plain", "rdf"},
      {"c:\\pelq/Mixed\\x.R08", "c:\\pelq/Mixed\\", "x", "R08"},
  };
  for (const auto& c : cases) {
    std::string folder, base, extension;
    SplitPathName(c.name, folder, base, extension);
    EXPECT_EQ(folder, c.folder) << c.name;
    EXPECT_EQ(base, c.base) << c.name;
    EXPECT_EQ(extension, c.extension) << c.name;
  }
}

// ------------------------------------------------------------ treatment scenario files

// A current file: self and professional schedules, the inhalation and the
// dermal route (with its hand-to-mouth section), populations 1 and 6.  Both
// routes share the residue library A.SRS.
constexpr const char* kScenario =
    "Scenario for the tests\r\n"
    "START\r\n"
    "Version 9.02\r\n"
    "02-03-2001/04:05:06\r\n"
    "Lawn\r\n"
    " 10  0  0  0  0  0  0  0  0  0 \r\n"
    " 1  1  0 \r\n"
    " 0  1  0 \r\n"
    " 1  0  0  0  0  1 \r\n"
    "SA\r\n"
    " .5 \r\n"
    " 1  2  0 \r\n"
    " 1 \r\n"
    " 1  4  .5  1 \r\n"
    "Monthly\r\n"
    "PA\r\n"
    " .5 \r\n"
    " 2  1  1 \r\n"
    " 1 \r\n"
    " 1  3  .6  0 \r\n"
    " 30  150 \r\n"
    "DAYS\r\n"
    " .1  .1  .1  .2  .2  .2  .1 \r\n"
    " 0  .2  .2  .2  .2  .2  0 \r\n"
    "WEEKS.SA\r\n"
    " 0 \r\n"
    "WEEKS.PA\r\n"
    " 1 \r\n"
    " 52  1 \r\n"
    "OCCEXPOS\r\n"
    "ROUTE: Inhalation\r\n"
    "\"A.SCN\"\r\n"
    "\"A.SRS\"\r\n"
    "CONTACT\r\n"
    " 1 \r\n"
    " 1  52 \r\n"
    " 1  1 \r\n"
    " 6  2 \r\n"
    " 3 \r\n"
    " 1  52 \r\n"
    " 1  4 \r\n"
    " 6  4 \r\n"
    " 3 \r\n"
    " 1 \r\n"
    "ASSIGN.1\r\n"
    " 3 \r\n"
    " 1 -1 \r\n"
    " 0 \r\n"
    " 30 \r\n"
    " 0 \r\n"
    " 2  0  7 \r\n"
    " 1  1  2 \r\n"
    "ROUTE: Dermal\r\n"
    "\"B.SCN\"\r\n"
    "\"A.SRS\"\r\n"
    "CONTACT\r\n"
    " 0 \r\n"
    " 1  52 \r\n"
    " 1  1 \r\n"
    " 6  1 \r\n"
    " 1 \r\n"
    " 1 \r\n"
    "ASSIGN.1\r\n"
    " 4 \r\n"
    " 0 \r\n"
    " 1 -1 \r\n"
    " 60 \r\n"
    " 0 \r\n"
    " 1  4  1  7.5 \r\n"
    "ORAL\r\n"
    " 1  0  3 \r\n"
    " 6  12.5  0 \r\n"
    "Testchlor\r\n"
    "For the tests\r\n";

// Type 6 is the record type that names a file, and the last field counts the documentation lines
// that follow, as the 1 of record 2 does. The other records are there to be passed over: record 5
// has another file type, record 6 names a library under type 13, and record 7 repeats record 2 in
// capitals.
constexpr const char* kResidueLibrary =
    "\"Residue subset\"\r\n"
    "RESIDUESUBSET\r\n"
    "1,0,.1,\"Day of application\",\"\",\"\",0\r\n"
    "2,6,\"R1.rdf\",\"From a file\",\"\",\"\",1\r\n"
    "\"A documentation line\"\r\n"
    "3,7,1,2,0,.5,1,1,\"Cumulative\",\"\",\"\",0\r\n"
    "4,6,\"/elsewhere/R3.RDF\",\"Elsewhere\",\"\",\"\",0\r\n"
    "5,6,\"X.CDF\",\"Of another type\",\"\",\"\",0\r\n"
    "6,13,\"Other.SRS\",2,\"Constant\",\"\",\"\",0\r\n"
    "7,6,\"R1.RDF\",\"Again\",\"\",\"\",0\r\n";
// Adds one file name, C1.CDF; the type 14 record holds numbers only and must contribute nothing.
constexpr const char* kContactLibrary =
    "\"Contact subset\"\r\n"
    "CONTACTSUBSET\r\n"
    "1,6,\"C1.CDF\",\"From a file\",\"\",\"\",0\r\n"
    "2,14,.4,1,2,\"Either-or\",\"\",\"\",0\r\n";
// Has no title line before its keyword and fills the two text fields that are empty in the other
// libraries. Its first record repeats C1.CDF in small letters, so a walk over both contact
// libraries meets the same file twice.
constexpr const char* kDermalLibrary =
    "CONTACTMASTER\r\n"
    "1,6,\"c1.cdf\",\"The same file\",\"G\",\"S\",0\r\n"
    "2,6,\"C2.CDF\",\"Another\",\"G\",\"S\",0\r\n";

// Sets up a scenario file with its three libraries and the settings to read it. Unlike ResidueRead
// it does not read yet: a test may first replace a library or add one through folder, and then
// calls Read().
struct RudRead {
  explicit RudRead(const std::string& text, int16_t kind, const std::string& answers = "") : host(answers) {
    folder.Write("A.SRS", kResidueLibrary);
    folder.Write("A.SCN", kContactLibrary);
    folder.Write("B.SCN", kDermalLibrary);
    file = folder.Write("T.RUD", text);
    settings.g_SourceKind = kind;
    settings.g_DefaultPath = folder.DataFolder();
    source.g_FileType = kind == kRDFinRUD ? "RDF" : kind == kCDFinRUD ? "CDF" : "EDF";
  }
  // Passes the bare file name, so the reader has to find the file through g_DefaultPath;
  // g_SourceFile is later compared with the full path.
  int16_t Read() { return status = ReadRUDFileNames(host, settings, "T.RUD", source); }
  // The names without the unused element 0, so that expected lists can be written from the first
  // name on. The list must hold at least g_FileCount + 1 elements, since the range is taken
  // without a check.
  FileList Names() const {
    return FileList(source.g_FileList.begin() + 1, source.g_FileList.begin() + 1 + source.g_FileCount);
  }
  /// A message with the scenario file's name for {f}.
  std::string Box(std::string message) const {
    // The message must contain {f}: only its first occurrence is replaced, and
    // std::string::replace throws when find returns npos.
    message.replace(message.find("{f}"), 3, file);
    return "box \"Warning\" none [OK]: " + message + "\nanswer OK\n";
  }

  DistviewFolder folder;
  ui::ScriptedHost host;
  DistviewSettings settings;
  DocumentSource source;
  std::string file;
  int16_t status = -1;
};

// Changes the first occurrence only, so a pattern has to be long enough to hit the intended place.
// Replacing "A.SRS" in kScenario, for example, alters the inhalation route and leaves the dermal
// route's reference alone. A pattern that is not found fails the test; otherwise a case could run
// on unchanged text unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Of the four type 6 records in A.SRS two names remain. R1.rdf gets the folder of its library, and
// /elsewhere/R3.RDF keeps the folder it came with. X.CDF is of the wrong type, and R1.RDF repeats
// the first. That both routes refer to A.SRS must not double anything either.
TEST(ReadRUDFileNamesTest, ResidueFilesComeFromTheResidueLibrariesOnce) {
  RudRead r(kScenario, kRDFinRUD);
  ASSERT_EQ(r.Read(), 0) << r.host.Transcript();
  EXPECT_EQ(r.source.g_SourceFile, r.file);
  const std::string data = r.folder.DataFolder();
  // Names keep their case; a name listed already in another case is not
  // listed again.
  EXPECT_EQ(r.Names(), (FileList{data + "R1.rdf", "/elsewhere/R3.RDF"}));
  EXPECT_EQ(r.host.Transcript(), "");
}

// A.SCN gives C1.CDF, then B.SCN offers c1.cdf and C2.CDF. Both libraries lie in the same folder,
// so c1.cdf is the file already listed, and the spelling met first is the one kept.
TEST(ReadRUDFileNamesTest, ContactFilesComeFromTheContactLibraries) {
  RudRead r(kScenario, kCDFinRUD);
  ASSERT_EQ(r.Read(), 0) << r.host.Transcript();
  const std::string data = r.folder.DataFolder();
  EXPECT_EQ(r.Names(), (FileList{data + "C1.CDF", data + "C2.CDF"}));
}

// None of the libraries names an EDF file. Finding nothing is a success with a count of 0, not a
// failure.
TEST(ReadRUDFileNamesTest, NoCurrentFileNamesExposureFiles) {
  RudRead r(kScenario, kEDFinRUD);
  EXPECT_EQ(r.Read(), 0);
  EXPECT_EQ(r.source.g_FileCount, 0);
}

// A share of 0 is followed by no schedule, and DAYS then has one row of weights instead of two.
// The reader must follow the shares to know how many lines to expect; one line too many or too few
// would put it out of step with the next section code. Both shortened files still name the same
// two residue files.
TEST(ReadRUDFileNamesTest, TheSelfShareDecidesWhichSchedulesStand) {
  // All self-application: no PA schedule and one group of day weights.
  std::string self = Replaced(kScenario, " .5 \r\n 2  1  1 \r\n 1 \r\n 1  3  .6  0 \r\n 30  150 \r\n", " 0 \r\n");
  // The inner call sets the self share to 1; the outer one takes out the second row of weights,
  // which belongs to the professional schedule dropped above.
  self = Replaced(Replaced(self, "SA\r\n .5 ", "SA\r\n 1 "), " 0  .2  .2  .2  .2  .2  0 \r\n", "");
  RudRead s(self, kRDFinRUD);
  EXPECT_EQ(s.Read(), 0) << s.host.Transcript();
  EXPECT_EQ(s.source.g_FileCount, 2);
  // No self-application: no SA schedule.
  std::string professional = Replaced(kScenario, " .5 \r\n 1  2  0 \r\n 1 \r\n 1  4  .5  1 \r\nMonthly\r\n", " 0 \r\n");
  // This time the first row of weights goes and the second stays. The professional share is still
  // .5 next to a self share of 0, so the reader is not expected to insist that the two add up to
  // 1.
  professional = Replaced(professional, " .1  .1  .1  .2  .2  .2  .1 \r\n", "");
  RudRead p(professional, kRDFinRUD);
  EXPECT_EQ(p.Read(), 0) << p.host.Transcript();
  EXPECT_EQ(p.source.g_FileCount, 2);
}

// Only the version line differs from kScenario. The layout does not simply follow the order of the
// version numbers: 6.04 is read like 9.02, while kVersion605 below, with its higher number, has an
// older layout without ROUTE lines.
TEST(ReadRUDFileNamesTest, Version604IsReadAsACurrentFile) {
  RudRead r(Replaced(kScenario, "Version 9.02", "Version 6.04"), kCDFinRUD);
  EXPECT_EQ(r.Read(), 0) << r.host.Transcript();
  EXPECT_EQ(r.source.g_FileCount, 2);
}

// Each case damages one spot of a good file and expects exactly one box and status 1. The reading
// is for residue files, yet faults in the contact sections are reported too, so the whole file is
// checked and not just the parts that lead to the wanted names.
TEST(ReadRUDFileNamesTest, EachMisplacedSectionIsSaid) {
  // Some patterns take in the number after the code to reach the second route: "CONTACT" followed
  // by 0 and "ASSIGN.1" followed by 4 occur only under Dermal, as the inhalation route has 1 and 3
  // there. STARTS and CONTACTS show that a code must match its whole line, not just the beginning,
  // and oral that case counts.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"SA\r\n .5", "SX\r\n .5", "File {f}: code SA is missing or out of place."},
      {"PA\r\n", "P\r\n", "In file {f} code PA is missing or out of place."},
      {"DAYS", "DAY", "File {f}: code DAYS is missing or out of place."},
      {"WEEKS.SA", "WEEKS", "File {f}: code WEEKS.SA is missing or out of place."},
      {"WEEKS.PA", "WEEKS.XA", "File {f}: code WEEKS.PA is missing or out of place."},
      {"OCCEXPOS", "OCCEXPO", "In file {f} code OCCEXPOS is missing or out of place."},
      {"ROUTE: Dermal", "ROUT: Dermal", "File {f}: ROUTE keyword missing or out of place."},
      {"CONTACT\r\n 0 ", "CONTACTS\r\n 0 ",
       "In file {f} the CONTACT array is missing or out of place (version 6.0 and higher)."},
      {" 6  4 \r\n", " 5  4 \r\n", "In file {f} at ASSIGN.0 the population code for contact weeks is incorrect."},
      {"ASSIGN.1\r\n 4 ", "ASSIGN.2\r\n 4 ", "In file {f} code ASSIGN.1 is missing or out of place."},
      {" 1  1  2 \r\n", " 2  1  2 \r\n",
       "In file {f} at ASSIGN.1 the row of residue values is not ititiated properly."},
      {"ORAL", "oral", "In file {f} code ORAL is missing or out of place."},
      {" 6  12.5", " 5  12.5", "In file {f} at ORAL the population code is incorrect."},
      {"ORAL\r\n 1  0  3 \r\n 6  12.5  0 \r\nTestchlor\r\nFor the tests\r\n", "ORAL\r\n 1  0",
       "In file {f} the data end too early or hold text where a number is expected. Can't continue."},
      {"\"B.SCN\"\r\n\"A.SRS\"\r\nCONTACT\r\n 0 ", "\"B.SCN\"\r\n\"A.SRS\"\r\nCONTACT\r\n x ",
       "In file {f} the data end too early or hold text where a number is expected. Can't continue."},
      {"START", "STARTS", "Reached end of file without encountering START in {f}. Can't continue."},
  };
  for (const auto& c : cases) {
    RudRead r(Replaced(kScenario, c.from, c.to), kRDFinRUD, "answer OK\n");
    EXPECT_EQ(r.Read(), 1) << c.to;
    EXPECT_EQ(r.host.Transcript(), r.Box(c.message)) << c.to;
  }
}

// A version that is refused gets a box with its own title, but the same status 1 as a damaged
// file.
TEST(ReadRUDFileNamesTest, AFileOfVersion601IsNoLongerRead) {
  RudRead r(Replaced(kScenario, "Version 9.02", "Version 6.01"), kRDFinRUD, "answer OK\n");
  EXPECT_EQ(r.Read(), 1);
  EXPECT_EQ(r.host.Transcript(),
            "box \"Reading RUD file\" information [OK]: Sorry, this program no longer supports RUD version 6.01.  "
            "Can't continue.\nanswer OK\n");
}

// An empty name gives 0 and a missing file 1, although both bring up a box. One host takes both
// calls, so its transcript also fixes the order of the boxes, and its script needs two answers.
TEST(ReadRUDFileNamesTest, AMissingOrEmptyNameIsSaid) {
  DistviewFolder folder;
  DistviewSettings settings;
  settings.g_SourceKind = kRDFinRUD;
  settings.g_DefaultPath = folder.DataFolder();
  DocumentSource source;
  ui::ScriptedHost host("answer OK\nanswer OK\n");
  EXPECT_EQ(ReadRUDFileNames(host, settings, "", source), 0);
  EXPECT_EQ(ReadRUDFileNames(host, settings, "None.RUD", source), 1);
  EXPECT_EQ(host.Transcript(),
            "box \"Distview\" critical [OK]: No RUD file has been designated.\nanswer OK\n"
            "box \"Warning\" none [OK]: Can't find file " + folder.DataFolder() + "None.RUD\nanswer OK\n");
}

TEST(ReadLibraryFileNamesTest, MissingAndInvalidLibrariesStopTheWalk) {
  // Only the inhalation route's reference is changed. The dermal route still names A.SRS, which
  // exists, but the first missing library ends the reading with status 1.
  RudRead missing(Replaced(kScenario, "\"A.SRS\"", "\"Gone.SRS\""), kRDFinRUD, "answer OK\n");
  EXPECT_EQ(missing.Read(), 1);
  EXPECT_EQ(missing.host.Transcript(), "box \"Distview\" none [OK]: Can't find Residue Library file = " +
                                           missing.folder.DataFolder() + "Gone.SRS in this RUD file.  \nanswer OK\n");

  // One rule is broken in each: a record number below 1 or above 1000, a number that is text, an
  // unknown type 17, a record with too few fields, and two documentation lines announced where one
  // follows.
  const char* const invalid[] = {"0,0,.1,\"Record zero\",\"\",\"\",0", "1001,0,.1,\"Past 1000\",\"\",\"\",0",
                                 "x,0,.1,\"Not a number\",\"\",\"\",0", "1,17,.1,\"Type 17\",\"\",\"\",0", "1,1,.1",
                                 "1,0,.1,\"Lines\",\"\",\"\",2\r\n\"one\""};
  for (const char* record : invalid) {
    RudRead r(kScenario, kCDFinRUD, "answer OK\n");
    // Takes the place of the good A.SCN that the constructor wrote, which works because nothing is
    // read before Read().
    r.folder.Write("A.SCN", std::string("CONTACTSUBSET\r\n") + record + "\r\n");
    EXPECT_EQ(r.Read(), 1) << record;
    EXPECT_EQ(r.host.Transcript(), "box \"Reading Library File\" information [OK]: Contact  file " +
                                       r.folder.DataFolder() +
                                       "A.SCN has invalid records.  Open this file in the Library Manager to further "
                                       "diagnose this problem.\nanswer OK\n")
        << record;
  }
}

// Calls the library reader directly, with libraries that differ in keyword and record layout. In
// Lib.CON the documentation line after record 1 has to be skipped, or record 2 with L.CDF would be
// missed; the records of Old.CON have no such count at their end.
TEST(ReadLibraryFileNamesTest, LibraryKindsAndFolders) {
  DistviewFolder folder;
  folder.Write("sub/Lib.SRS", "-1 documentation\r\nRESIDUEMASTER\r\n5,6,\"in.rdf\",\"A file\",\"\",\"\",0\r\n");
  folder.Write("Old.CON", "\"Oldest layout\"\r\nSTART\r\n1,7,3,\"Old cumulative\"\r\n2,6,\"Old.CDF\",\"File\"\r\n");
  folder.Write("Lib.CON", "CONTACTLIB\r\n1,7,9,2,0,1,1,5,\"Old table\",\"OG\",1\r\n\"doc\"\r\n2,6,\"L.CDF\",\"F\",\"OG\",0\r\n");
  // No such file is written. The path only tells the reader in which folder to look for a library
  // named without its full path.
  const std::string scenario = folder.DataFolder() + "T.RUD";
  const struct {
    int16_t kind;
    std::string library;
    const char* type;
    FileList names;
  } cases[] = {
      // Beside the scenario file unless named with a folder; a name beside
      // its own library.
      {kRDFinRUD, "sub/Lib.SRS", "RDF", {folder.DataFolder() + "sub/in.rdf"}},
      {kRDFinRUD, folder.DataFolder() + "sub/Lib.SRS", "RDF", {folder.DataFolder() + "sub/in.rdf"}},
      // A contact library where a residue library is expected names nothing.
      {kRDFinRUD, "Lib.CON", "RDF", {}},
      {kCDFinRUD, "Old.CON", "CDF", {folder.DataFolder() + "Old.CDF"}},
      {kCDFinRUD, "Lib.CON", "CDF", {folder.DataFolder() + "L.CDF"}},
  };
  for (const auto& c : cases) {
    ui::ScriptedHost host("");
    DocumentSource source;
    std::string library = c.library;
    EXPECT_EQ(ReadLibraryFileNames(host, c.kind, scenario, library, c.type, source), 0) << c.library;
    // As in RudRead::Names, element 0 is left out. The contact library read as a residue library
    // must come out as an empty list with status 0 and no box.
    EXPECT_EQ(FileList(source.g_FileList.begin() + 1, source.g_FileList.begin() + 1 + source.g_FileCount), c.names)
        << c.library;
    EXPECT_EQ(host.Transcript(), "");
  }
}

// Duplicates are judged by the full path, not by the file name. With B.SCN moved to other/, its
// c1.cdf belongs to that folder and is a different file from C1.CDF beside A.SCN, so three names
// are listed where the same records gave two before.
TEST(ReadLibraryFileNamesTest, TwoLibrariesNamingOneFileInTwoFoldersListBoth) {
  RudRead r(Replaced(kScenario, "\"B.SCN\"", "\"other/B.SCN\""), kCDFinRUD);
  r.folder.Write("other/B.SCN", kDermalLibrary);
  ASSERT_EQ(r.Read(), 0) << r.host.Transcript();
  const std::string data = r.folder.DataFolder();
  EXPECT_EQ(r.Names(), (FileList{data + "C1.CDF", data + "other/c1.cdf", data + "other/C2.CDF"}));
}

// ------------------------------------------------------------ older files

// Version 3: one inhalation route, inline contact and residue lists (the
// residue list names a file), cumulative distributions, a contact block
// at the end of each assignment, applicator records.
constexpr const char* kVersion3 =
    "Version 3 file\r\nSTART\r\nVersion 3\r\n05-06-1995/01:02:03\r\nPet\r\n 5 \r\n 0  0  0  0  0  0  0  0  0 \r\n"
    " 1 \r\n 0 \r\n 1  0  0  0  0  1 \r\nSA\r\n 1 \r\n 1  2  4  0 \r\n 1 \r\n 1  2  1  0 \r\nPA\r\n 0 \r\n"
    "DAYS\r\n .1  .1  .1  .1  .2  .2  .2 \r\nWEEKS.SA\r\n 0 \r\nWEEKS.PA\r\n 0 \r\nOCCEXPOS\r\n"
    " 3 \r\n 1 -1  2.5  1 \r\nFraction contact\r\n 2  7  3  0 \r\n 4  6 \r\n\"Contact.cdf\"\r\n 0 \r\n"
    " 3 \r\n 5  0  0 \r\n 9  4  .1  .2  .3  1 \r\nNormal residue\r\n 12  6 \r\n\"Residue1.RDF\"\r\n 0 \r\n"
    "CUMDIST\r\n 1 \r\n 3  2  1 \r\nContact table\r\n 0  1 \r\n 1  3 \r\n"
    " 1 \r\nASSIGN.1\r\n 3 \r\n 1 -1 \r\n 0 \r\n 1  0 \r\n 1  5 \r\n 6  9 \r\n 1  52 \r\n 1  1 \r\n 6  4 \r\n"
    "APEXPOS\r\n 2 \r\n 1  1 -1  .5  0 \r\n 2  2  6 \"Applicator.RDF\", 0 \r\n";

// Version 2.1: each population's row carries its contact index.
constexpr const char* kVersion21 =
    "Version 2.1 file\r\nSTART\r\nVersion 2.1\r\n07-08-1994/05:06:07\r\nLawn\r\n 0 \r\n 5  5  5  5  5  5  5  5  5 \r\n"
    " 3 \r\n 0 \r\n 1  1  0  0  0  0 \r\nSA\r\n 0 \r\nPA\r\n 1 \r\n 1  2  3  0 \r\n 1 \r\n 1  6  1  0 \r\n"
    "DAYS\r\n .1  .1  .1  .1  .2  .2  .2 \r\nWEEKS.SA\r\n 0 \r\nWEEKS.PA\r\n 0 \r\nOCCEXPOS\r\n"
    " 1 \r\n 1  4  1  2  0 \r\n 1 \r\n 1  5  .1  .2  0 \r\nCUMDIST\r\n 0 \r\n"
    " 1 \r\nASSIGN.1\r\n 4 \r\n 0 \r\n 1  1 \r\n 1  7  1  1  3.5 \r\n 2  8  1  2  4.5 \r\nAPEXPOS\r\n 0 \r\n";

// Version 6.05: library references, the dermal route with hand-to-mouth
// (route code 4).
constexpr const char* kVersion605 =
    "Old dermal file\r\nSTART\r\nVersion 6.05\r\n01-02-1999/10:11:12\r\nGarden Plants\r\n 0 \r\n"
    " 10  20  0  0  0  0  0  0  0 \r\n 4 \r\n 1 \r\n 1  0  0  0  0  1 \r\nSA\r\n .5 \r\n 1  2  60  0 \r\n 1 \r\n"
    " 1  4  1  0 \r\nPA\r\n .5 \r\n 2  1  365  1 \r\n 1 \r\n 1  2  1  0 \r\n 30 \r\nDAYS\r\n"
    " .2  .2  .2  .1  .1  .1  .1 \r\n .2  .2  .2  .1  .1  .1  .1 \r\nWEEKS.SA\r\n 0 \r\nWEEKS.PA\r\n 0 \r\n"
    "OCCEXPOS\r\n\"A.SCN\"\r\n\"A.SRS\"\r\n 1 \r\nASSIGN.1\r\n 3 \r\n 1  1 \r\n 1  1 \r\n 2  0  10 \r\n 1  5  6 \r\n"
    " 6  7  8 \r\n 1  52 \r\n 1  3 \r\n 6  4 \r\nAPEXPOS\r\n 0  2 \r\n 0  9 \r\nORAL\r\n 1  25  0 \r\n 6  0  4 \r\n"
    "Chemical X\r\nA comment\r\n";

// Version 0.2: no inline lists at all.
constexpr const char* kVersion02 =
    "Version 0.2 file\r\nSTART\r\nVersion .2\r\n01-01-1990/00:00:00\r\nLawn\r\n 3 \r\n 0  0  0  0  0  0  0  0  0 \r\n"
    " 4 \r\n 0 \r\n 0  0  0  0  0  1 \r\nSA\r\n 1 \r\n 1  2  1  0 \r\n 1 \r\n 1  1  1  0 \r\nPA\r\n 0 \r\n"
    "DAYS\r\n .1  .1  .1  .1  .2  .2  .2 \r\nWEEKS.SA\r\n 0 \r\nWEEKS.PA\r\n 0 \r\nOCCEXPOS\r\nCUMDIST\r\n 0 \r\n"
    " 0 \r\nAPEXPOS\r\n 0 \r\nORAL\r\n 6 -1  .5  0 \r\n";

// Names written in the scenario file itself are listed as they stand, without a folder, unlike
// those from libraries. Version 3 has residue files in two places, the residue list and the
// applicator records after APEXPOS, and both must be found in that order. Version 2.1 has inline
// lists but no type 6 entry, so it names nothing.
TEST(ReadRUDFileNamesTest, OlderFilesNameTheirFilesInline) {
  const struct {
    const char* text;
    int16_t kind;
    FileList names;
  } cases[] = {
      {kVersion3, kRDFinRUD, {"Residue1.RDF", "Applicator.RDF"}},
      {kVersion3, kCDFinRUD, {"Contact.cdf"}},
      {kVersion21, kRDFinRUD, {}},
      {kVersion02, kRDFinRUD, {}},
  };
  for (const auto& c : cases) {
    // An answer is kept ready in case a box comes up; the transcript is not compared here, only
    // the status and the names.
    RudRead r(c.text, c.kind, "answer OK\n");
    EXPECT_EQ(r.Read(), 0) << r.host.Transcript() << c.text;
    EXPECT_EQ(r.Names(), c.names) << c.text;
  }
  // Version 6.05 refers to libraries instead, so its names come from A.SRS with the same folders
  // and the same removal of duplicates as for a current file.
  RudRead libraries(kVersion605, kRDFinRUD);
  EXPECT_EQ(libraries.Read(), 0) << libraries.host.Transcript();
  EXPECT_EQ(libraries.Names(), (FileList{libraries.folder.DataFolder() + "R1.rdf", "/elsewhere/R3.RDF"}));
}

// Covers the codes and rows that the older layouts have in other places or alone, such as CUMDIST
// and APEXPOS. The population cases work because these files use populations 1 and 6 only: a row
// that starts with 5 or 2 where 6 is due cannot belong to them.
TEST(ReadRUDFileNamesTest, OlderFilesChecksOfTheirOwn) {
  const struct {
    const char* text;
    std::string from, to, message;
  } cases[] = {
      {kVersion3, "CUMDIST", "CUMDIS", "In file {f} code CUMDIST is missing or out of place."},
      {kVersion3, "APEXPOS", "APEXPO", "In file {f} code APEXPOS is missing or out of place."},
      {kVersion3, " 6  9 \r\n", " 5  9 \r\n", "In file {f} at ASSIGN.1 the population code is incorrect."},
      {kVersion3, " 6  4 \r\nAPEXPOS", " 2  4 \r\nAPEXPOS",
       "In file {f} at ASSIGN.1 the population code for contact weeks is incorrect."},
      {kVersion605, " 6  0  4 ", " 2  0  4 ", "In file {f} at ORAL the population code is incorrect."},
      {kVersion02, "ORAL", "ORAL.", "In file {f} code ORAL is missing or out of place."},
  };
  for (const auto& c : cases) {
    RudRead r(Replaced(c.text, c.from, c.to), kRDFinRUD, "answer OK\n");
    EXPECT_EQ(r.Read(), 1) << c.to;
    EXPECT_EQ(r.host.Transcript(), r.Box(c.message)) << c.to;
  }
}

}  // namespace
}  // namespace distdoc
